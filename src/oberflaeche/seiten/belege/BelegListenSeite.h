#pragma once

#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;
class RechteStore;
class Router;

// The frame of a document list page: the title with its counts, the search, the filter chips,
// the tiles, the empty text and the "+" action; every keystroke and chip narrows the list
// again. A kind supplies its table (`BelegListenTabelle`: what it lists, how a filter and a
// search choose and order, a row's tile and page) and its filters only.
class BelegListenSeite final : public SeitenRahmen
{
public:
    // The "+" action; none without a text.
    struct Neu
    {
        QString text;
        QString name;
        QString symbol = QStringLiteral("add");
        // in the app bar; else right-aligned below the list
        bool inLeiste = true;
        // the user's right to add one; asked again on every redraw
        std::function<bool()> darf = {};
        std::function<void(BelegListenSeite &)> aktion = {};
        // at the end of the kind's row (`reihe`) instead of the bar or below the list
        bool inReihe = false;
    };
    struct Optionen
    {
        QString titel;
        QString symbol;
        // the widest the page's content grows
        int breite = 1500;
        Ton ton = Ton::primaer;
        // the page's object name
        QString name;
        // the list's object names ("<liste>Liste", "<liste>Suche" …)
        QString liste;
        ListenAnsicht::Leer leer;
        // the empty text while a search or filter hides every document; `leer` when empty
        QString leerMitFilter = {};
        QString suchHinweis = {};
        QString ladeText = QStringLiteral("Wird geladen …");
        // the chips; the first is chosen at the start
        QList<ListenAnsicht::Filter> filter = {};
        // the counts under the title, whatever the search hides; none when unset. A label of
        // its own with that object name where `zaehlerName` is set (hidden while it says
        // nothing), else the bar's subtitle.
        std::function<QString(qsizetype alle)> zaehler = {};
        QString zaehlerName = {};
        Neu neu = {};
        // a control of the kind's own at the end of the search row ("nur offen")
        QWidget *nebenSuche = {};
        // bar actions of the kind's own before the "+" action
        QList<QWidget *> leiste = {};
        // controls of the kind's own in a row below the counts ("Nur meine", "Datum"), broken
        // onto the next line where the width ends
        QList<QWidget *> reihe = {};
        // controls of the kind's own between the counts and the list (a date range)
        QWidget *ueberListe = {};
        // the empty text's button (`leer.knopf`)
        std::function<void(BelegListenSeite &)> leerAktion = {};
        // after every read: the kind's own controls follow their filter
        std::function<void()> nachLesen = {};
    };
    // What the kind's table gives for one filter and search.
    struct Zeilen
    {
        qsizetype alle = 0;
        qsizetype anzahl = 0;
        std::function<BelegListenModell::Kachel(int)> kachel;
        // a row's lines beyond the tile's three; from its tile when unset
        std::function<int(int)> zusatzZeilen = {};
        // what a screen reader reads for a row
        std::function<QString(int)> text;
        // the page a row opens
        std::function<QString(int)> route;
        // a row's menu at a point of the screen (pause, delete …); none when unset
        std::function<void(int, const QPoint &)> menue = {};
        bool laedt = false;
        QString fehler;
        // told which row the keyboard or mouse chose (-1: none), so the kind's own controls
        // act on it; after every read none is chosen
        std::function<void(int)> gewaehlt = {};
    };
    using Quelle = std::function<Zeilen(const QString &filter, const QString &suche)>;

    BelegListenSeite(Optionen optionen, Quelle quelle, Router *router, QWidget *parent = nullptr);

    // Reads the table again with the filter and search as they stand.
    void aktualisiere();
    // Redraws whenever `quelle` sends `signal`.
    template <typename Q, typename S> void beobachte(const Q *quelle, S signal)
    {
        if (quelle)
            connect(quelle, signal, this, [this] { aktualisiere(); });
    }
    [[nodiscard]] Router *router() const { return m_router; }
    [[nodiscard]] ListenAnsicht *ansicht() const { return m_ansicht; }
    [[nodiscard]] QString filter() const;
    [[nodiscard]] QString suche() const { return m_suche; }
    // the "+" action's button (to hold it while its work runs); none without `Neu::text`
    [[nodiscard]] QPushButton *neuKnopf() const { return m_neu; }

private:
    class Modell;

    Optionen m_optionen;
    Quelle m_quelle;
    Router *m_router;
    QString m_suche;
    Modell *m_modell;
    ListenAnsicht *m_ansicht = nullptr;
    QLabel *m_zaehler = nullptr;
    QPushButton *m_neu = nullptr;
};

// A kind's list as a table of functions over its records.
template <typename T> struct BelegListenTabelle
{
    std::function<const QList<T> &()> alle;
    // filter and search choose, and the order they stand in: the records, or (for lists of
    // thousands, so a keystroke copies no record) their places in `alle`
    std::function<QList<T>(const QList<T> &alle, const QString &filter, const QString &suche)>
        waehle = {};
    std::function<QList<qsizetype>(
        const QList<T> &alle, const QString &filter, const QString &suche)>
        stellen = {};
    std::function<BelegListenModell::Kachel(const T &)> kachel;
    // the tile's lines beyond its three, told without building it (lists of thousands); from
    // the tile when unset
    std::function<int(const T &)> zusatzZeilen = {};
    std::function<QString(const T &)> text;
    std::function<QString(const T &)> route;
    // the record's menu on the right mouse button, at that point of the screen
    std::function<void(const T &, const QPoint &)> menue = {};
    std::function<bool(const QList<T> &alle)> laedt = {};
    std::function<QString(const QList<T> &alle)> fehler = {};

    // Loading and its failure as the kind's store tells them; with `nurOhneZeilen` only while
    // nothing is listed yet, so a reload keeps the rows on the page.
    template <typename S> void ladenAus(const S *store, bool nurOhneZeilen = false)
    {
        laedt = [store, nurOhneZeilen](const QList<T> &liste) {
            return store->laedt() && (!nurOhneZeilen || liste.isEmpty());
        };
        fehler = [store, nurOhneZeilen](const QList<T> &liste) {
            return !nurOhneZeilen || liste.isEmpty() ? store->ladeFehler() : QString();
        };
    }
    // the record the keyboard or mouse stands on; none after every read
    std::function<void(const T *)> gewaehlt = {};
};

namespace belegliste {

// The frame's source from a kind's table: the rows the table chooses, kept until the next read.
template <typename T> BelegListenSeite::Quelle quelle(BelegListenTabelle<T> t)
{
    return [t = std::move(t)](const QString &filter, const QString &suche) {
        const QList<T> &alle = t.alle();
        BelegListenSeite::Zeilen z;
        z.alle = alle.size();
        z.laedt = t.laedt && t.laedt(alle);
        z.fehler = t.fehler ? t.fehler(alle) : QString();
        std::function<const T &(int)> zeile;
        if (t.stellen) {
            // a shared copy of the list, kept with the places chosen
            auto liste = std::make_shared<const QList<T>>(alle);
            auto stellen = std::make_shared<const QList<qsizetype>>(t.stellen(alle, filter, suche));
            z.anzahl = stellen->size();
            zeile = [liste, stellen](int i) -> const T & { return (*liste)[(*stellen)[i]]; };
        } else {
            auto treffer = std::make_shared<const QList<T>>(t.waehle(alle, filter, suche));
            z.anzahl = treffer->size();
            zeile = [treffer](int i) -> const T & { return (*treffer)[i]; };
        }
        z.kachel = [zeile, k = t.kachel](int i) { return k(zeile(i)); };
        if (t.zusatzZeilen)
            z.zusatzZeilen = [zeile, f = t.zusatzZeilen](int i) { return f(zeile(i)); };
        z.text = [zeile, f = t.text](int i) { return f(zeile(i)); };
        z.route = [zeile, f = t.route](int i) { return f(zeile(i)); };
        if (t.menue)
            z.menue = [zeile, f = t.menue](int i, const QPoint &wo) { f(zeile(i), wo); };
        if (t.gewaehlt)
            z.gewaehlt = [zeile, n = z.anzahl, f = t.gewaehlt](int i) {
                f(i >= 0 && i < n ? &zeile(i) : nullptr);
            };
        return z;
    };
}

// Whether the user may do `recht` in `modul`, asked anew each time; without a rights store (a
// page built alone) it allows, and the document store's own checks still refuse.
[[nodiscard]] std::function<bool()> darf(const RechteStore *rechte, Modul modul, Recht recht);

// The action that opens the page `route` ("+" or the empty text's button).
[[nodiscard]] std::function<void(BelegListenSeite &)> oeffne(QString route);

// Whether `suche` (any case, trimmed) stands in one of `felder`; an empty search keeps all.
[[nodiscard]] bool passt(const QString &suche, std::initializer_list<QString> felder);

// The list's page for a user without the right to see its kind: its title, symbol and back
// arrow, and "Kein Zugriff auf <bereich>." with whom to ask.
[[nodiscard]] QWidget *keinZugriff(const QString &titel,
                                   const QString &seitenName,
                                   const QString &symbol,
                                   const QString &bereich,
                                   Router *router,
                                   QWidget *eltern);

// The period a list is narrowed to, chosen on two calendars from five years back to the start
// of next year whatever the year is now; `von` and `bis` keep what they hold on "Abbrechen".
// `name` names the dialog; `vorschlagVon` is the start shown while none is chosen.
void waehleZeitraum(QWidget *seite,
                    const QString &name,
                    const QDate &heute,
                    const QDate &vorschlagVon,
                    std::optional<QDate> &von,
                    std::optional<QDate> &bis);

} // namespace belegliste
