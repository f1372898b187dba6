#pragma once

#include "kern/Ergebnis.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/belege/IncotermsAuswahl.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"
#include "plattform/Fortsetzung.h"
#include "provider/belege/FolgebelegRegister.h"
#include "provider/kollaboration/Sperren.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

class BelegPositionsTabelle;
class BelegStatusKopf;
struct BelegKopf;
class Karte;
class KollaborationsBereich;
class LockGuard;
class QColor;
class QLabel;
class QMenu;
class QTableWidget;
class QVBoxLayout;
class Router;
class Uhr;
class Wecker;
namespace design {
class UmbruchReihe;
}

// One line of the positions table as a document shows it, whatever its kind stores.
struct BelegTabellenZeile
{
    // "10"; the column is left out where the kind numbers nothing
    QString nummer;
    QString bezeichnung;
    double menge = 0;
    QString einheit;
    qint64 einzelpreisInCent = 0;
    qint64 gesamtInCent = 0;
    // a heading or subtotal: bold, without amounts
    bool ueberschrift = false;
    bool storniert = false;
    // shown instead of the unit price and without a total ("Naturalrabatt", "storniert")
    QString preisText = {};
};

namespace belegeditor {

// The customer rows and the business-data rows of the head form, filled from the head.
[[nodiscard]] QList<FormularZeile> kundenZeilen(const BelegKopf &kopf);
[[nodiscard]] QList<FormularZeile> geschaeftsZeilen(const BelegKopf &kopf);
// Writes what the two forms read back into the head; keys a form does not hold stay.
void uebernimm(BelegKopf &kopf, const QHash<QString, QVariant> &werte);
// "3" for whole quantities, "2,5" otherwise: the German form the papers print
[[nodiscard]] QString menge(double menge);
// The recipient as the head card shows it: name, address, "z.Hd. …", contacts.
[[nodiscard]] QString empfaenger(const BelegKopf &kopf);
} // namespace belegeditor

// The back arrow's question while work is unsaved: its title, its text and the two answers
// (stay, drop); by default the documents' own words.
struct UngespeichertFrage
{
    QString titel = QStringLiteral("Ungespeicherte Änderungen");
    QString text =
        QStringLiteral("Sie haben Änderungen, die noch nicht gespeichert wurden. Trotzdem zurück?");
    QString bleiben = QStringLiteral("Bleiben");
    QString verwerfen = QStringLiteral("Verwerfen");
};

// The frame every document page is built on: the status head, a row of actions with PDF and
// mail, the head (a form built from rows, or the recipient read-only), the kind's own
// sections, the positions and the sums. Cancelling and blocking ask for their reason in the
// one StornoDialog; a missing right and a failed store call are reported the same way on every
// kind. Each kind adds only what is its own.
//
// The frame also owns the edit cycle of a page that works on a copy: the page opens its copy
// and edits it, the frame holds the document's lock (read-only while another user has it),
// whether the copy has unsaved edits (the back arrow asks about those), the one save at a time
// and what waits for it. A kind supplies its copy, its store call and its redraw.
class BelegEditor : public SeitenRahmen
{
public:
    struct Optionen
    {
        QString titel;
        QString symbol;
        Ton ton = Ton::primaer;
        int maxBreite = 1100;
        Router *router = nullptr;
        // the prefix of the frame's object names: "rechnung" names rechnungPdf,
        // rechnungMail, rechnungPositionen and rechnungSummen
        QString name;
        // the notice when a save or action meets another user's lock
        QString gesperrtText = {};
        // false: the page keeps a scrolling body of its own, and what stays in sight below it
        bool scrollen = true;
        // the back arrow's question while work is unsaved
        UngespeichertFrage ungespeichert = {};
    };

    explicit BelegEditor(const Optionen &optionen, QWidget *parent = nullptr);
    ~BelegEditor() override;

    // The back arrow: leaves at once, or asks (`Optionen::ungespeichert`) while work is unsaved.
    void zurueck();

protected:
    // Typed work the page has not stored; the back arrow asks before dropping it.
    [[nodiscard]] virtual bool hatUngespeicherte() const { return m_geaendert; }
    [[nodiscard]] BelegStatusKopf *statusKopf() const { return m_status; }
    [[nodiscard]] design::UmbruchReihe *aktionen() const { return m_aktionen; }
    // defined where the router is complete: a guarded pointer converts only to a known class
    [[nodiscard]] Router *router() const;
    // "PDF öffnen" and the mail hand-over in the action row; the kind connects them
    void bauePapiere(bool mitMail);
    [[nodiscard]] QPushButton *pdfKnopf() const { return m_pdf; }
    [[nodiscard]] QPushButton *mailKnopf() const { return m_mail; }
    // Builds a paper in a worker, so the page goes on answering while hundreds of lines are
    // set: `bauen` gets only copies and runs there; `fertig` gets the bytes on the page's
    // thread, never once the page is gone. The pressed `knopf` (may be null) waits greyed
    // meanwhile, so a second press builds nothing twice. A failure, also one thrown, is shown
    // as "<fehlerText>: <reason>".
    void papierBauen(QPushButton *knopf,
                     std::function<Ergebnis<QByteArray>()> bauen,
                     std::function<void(const QByteArray &)> fertig,
                     const QString &fehlerText);
    // a button of the action row, named `<name><suffix>`
    QPushButton *aktion(QPushButton *knopf, const QString &suffix);

    // The editable head: customer and business data side by side, each a form from rows;
    // `zusatz` are rows of the kind's own below the business data, and under them the delivery
    // terms, whose choice goes to `incoterms`.
    void baueKopfFormular(const BelegKopf &kopf,
                          IncotermsAuswahl::Gewaehlt incoterms,
                          const QList<FormularZeile> &zusatz = {});
    [[nodiscard]] QList<Formular *> kopfFormulare() const { return m_kopfFormulare; }
    [[nodiscard]] IncotermsAuswahl *kopfIncoterms() const { return m_incoterms; }
    // The read-only head of a stored document: the recipient and one line of facts.
    Karte *baueEmpfaenger(const QString &titel = QStringLiteral("Empfänger"));
    void zeigeEmpfaenger(const BelegKopf &kopf, const QString &ohneEmpfaenger, QString fakten);

    // A titled section of the kind's own, added below what is there.
    Karte *abschnitt(const QString &titel, const QString &symbol, Ton ton = Ton::primaer);
    // The card of the positions with the read-only table (`mitNummer`: a "Pos." column) and
    // the sums under it.
    Karte *bauePositionen(const QString &titel, const QString &symbol, bool mitNummer);
    [[nodiscard]] QTableWidget *positionsTabelle() const;
    void zeigePositionen(const QList<BelegTabellenZeile> &zeilen);
    // the sums on a line of their own, right-aligned, so no button beside them cuts them
    QLabel *baueSummen(Karte *karte, TextStil stil = TextStil::koerper, QString name = {});
    void zeigeSummen(const QStringList &zeilen);

    // The bar of a page that edits a copy: the document flow as a symbol (a stored document of
    // flow kind `flussArt` only; none without one), "Speichern" (`<name>Speichern`, runs
    // `speichern`, greyed while a save runs) and "Mehr" (`<name>Mehr`) with its menu
    // (`<name>Menue`) filled by `fuellen` as it opens. They stay in sight while the body scrolls.
    struct Leiste
    {
        QPushButton *fluss = nullptr;
        QPushButton *speichern = nullptr;
        QPushButton *mehr = nullptr;
        QMenu *menue = nullptr;
    };
    const Leiste &
    baueLeiste(const QString &flussArt, const QString &id, std::function<void()> fuellen);
    // The bar belongs to a document: the waiting page has none, and "Speichern" needs `darf`.
    void zeigeLeiste(bool da, bool darf);
    // "Belegfluss anzeigen" in `menue` for the document's project, when it has one.
    void belegflussEintrag(QMenu *menue, const QString &projektId);
    // Asks for the reason, then runs the store call `tun` with it; a failure shows `fehlerText`
    // and the reason, success runs `danach`.
    void mitGrund(const StornoDialog::Texte &texte,
                  std::function<QFuture<void>(const QString &)> tun,
                  const QString &fehlerText,
                  std::function<void()> danach);

    // Asks for the reason and hands it to `weiter`; nothing happens on "Abbrechen".
    void grundFragen(const StornoDialog::Texte &texte, std::function<void(QString)> weiter);
    void
    stornoFragen(const QString &beleg, const QString &hinweis, std::function<void(QString)> weiter);

    // True when the right is held; else the notice "Keine Berechtigung: <bereich> <tun>".
    bool pruefeRecht(bool darf, const QString &bereich, const QString &tun);
    void erfolg(const QString &text);
    void fehler(const QString &text);
    // The end of a store call: its notice when it worked, "Fehler: " and the reason when not.
    void meldeEnde(QFuture<void> zukunft, const QString &erfolgText);
    // The end of a deletion: once it worked `erfolgText` is told (none when empty) and the page
    // is left; when not, `fehlerVorsatz` and the reason, and the page stays.
    void
    verlasseNachLoeschen(QFuture<void> loeschen,
                         const QString &erfolgText = {},
                         const QString &fehlerVorsatz = QStringLiteral("Löschen fehlgeschlagen: "));

    // The edit cycle.
    // Wraps `koerper` in the document's lock (with the banner that offers a take-over when
    // `mitBanner`) and returns what the page places; `koerper` itself without collaboration or
    // before the document has an id.
    QWidget *baueSperre(KollaborationsBereich *bereich,
                        DokumentArt art,
                        const QString &id,
                        QWidget *koerper,
                        bool mitBanner);
    // The body of a page that builds it straight in the page, for a stored document: from here
    // the head form, the sections and the positions go into one body in the document's lock
    // with its banner (as `baueSperre`), below the status head and the action row, which stay
    // reachable. Returns the body's column for what the page adds of its own.
    QVBoxLayout *
    baueSperrInhalt(KollaborationsBereich *bereich, DokumentArt art, const QString &id);
    // what `baueSperrInhalt` placed, banner and all: a page that finds no document hides it
    [[nodiscard]] QWidget *sperrInhalt() const { return m_sperrInhalt; }
    // A page that opened on a document without an id (`baueSperrInhalt` with none) and now
    // knows it: its body goes into that document's lock from here. Returns the banner around
    // it, null when nothing changed (no collaboration, no id, a lock there already).
    QWidget *sperreNachtragen(KollaborationsBereich *bereich, DokumentArt art, const QString &id);
    // The body of a page that waits for its document: "Wird geladen oder nicht gefunden …"
    // (`<name>Laden`) until `zeigeKoerper`, then the body in the document's lock with its banner
    // (as `baueSperre`) in a scroll area (`<name>Rollen`) with room at its end, so the last tile
    // does not end against what stays in sight below it (`unten`: the sums). `kopfImKoerper`
    // puts the status head at the body's top, to scroll with it. Returns the body's column.
    QVBoxLayout *baueKoerper(KollaborationsBereich *bereich,
                             DokumentArt art,
                             const QString &id,
                             bool kopfImKoerper = false);
    // what stays in sight below the scrolling body, shown with it
    void unten(QWidget *unten);
    // The document is there: the waiting line goes, the head, the body and what is below show.
    void zeigeKoerper();
    // The waiting line's words, for a kind that tells a document still loading from one that
    // is not there.
    void setzeLadeText(const QString &text);
    [[nodiscard]] bool koerperDa() const { return m_koerperDa; }
    // The page's copy from `finde`, now and at each change `signal` of `quelle` until it finds
    // the document (a new one is found at once); then the body shows and `da` fills the page.
    template <typename T, typename Q, typename S, typename F>
    void
    ladeKopie(std::optional<T> &kopie, const Q *quelle, S signal, F finde, std::function<void()> da)
    {
        const auto laden = [this, &kopie, finde, da] {
            if (m_koerperDa)
                return;
            if (std::optional<T> gefunden = finde()) {
                kopie = std::move(gefunden);
                zeigeKoerper();
                da();
            }
        };
        connect(quelle, signal, this, laden);
        laden();
    }
    // another user holds the lock: the page shows the document read-only
    [[nodiscard]] bool fremdGesperrt() const;
    // true and the kind's notice when another user holds the lock
    bool meldeFremdGesperrt();
    [[nodiscard]] bool geaendert() const { return m_geaendert; }
    // an edit of the copy: marked unsaved, the page drawn anew
    void bearbeitet()
    {
        m_geaendert = true;
        aktualisiere();
    }
    void setzeGeaendert(bool geaendert) { m_geaendert = geaendert; }
    [[nodiscard]] bool speichert() const { return m_speichert; }
    // the kind's save; the frame calls it when an action waits for pending edits
    virtual void speichern() {}
    // the kind redraws the page from its copy
    virtual void aktualisiere() {}
    // while a save runs; the bar's "Speichern" where the frame built it, else the whole page
    virtual void zeigeSpeichert();
    // Runs `weiter` once pending edits are stored, at once when there are none; not when the
    // save is refused or fails, so no action runs on a copy the store lacks.
    void nachSpeichern(std::function<void()> weiter);
    // What one save is: the store call, the notice when it worked (may name the stored
    // record; none when empty), the prefix of the reason when not, and the page's end (the
    // stored record, null when it failed). A store call that answers nothing hands on a
    // `std::monostate`.
    template <typename T>
    using Gespeichert = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    template <typename T> struct Speicherung
    {
        std::function<QFuture<T>()> speichere;
        std::function<QString(const Gespeichert<T> &)> erfolgText;
        QString fehlerText = QStringLiteral("Speichern fehlgeschlagen: ");
        std::function<void(const Gespeichert<T> *)> fertig = {};
    };
    // The one save: hands the copy to the store and, when it answers, clears the unsaved mark,
    // reports the outcome, hands the page its end and then runs what waited for the save.
    template <typename T> void speichereKopie(Speicherung<T> s)
    {
        if (m_speichert)
            return;
        m_speichert = true;
        zeigeSpeichert();
        // A store call that fails before it hands back its future fails the save as its
        // future would: the page must not stay in "saving" with the button locked.
        QFuture<T> zukunft;
        try {
            zukunft = s.speichere();
        } catch (...) {
            QPromise<T> gescheitert;
            gescheitert.start();
            gescheitert.setException(std::current_exception());
            gescheitert.finish();
            zukunft = gescheitert.future();
        }
        fortsetzung::wennFertig(
            std::move(zukunft), this, [this, s = std::move(s)](const QFuture<T> &f) {
                m_speichert = false;
                // The bar's "Speichern" is free again: left disabled, every later save of the
                // page was a press that did nothing.
                if (m_leiste.speichern)
                    m_leiste.speichern->setEnabled(true);
                auto weiter = std::exchange(m_nachSpeichern, {});
                std::optional<Gespeichert<T>> gespeichert;
                try {
                    if constexpr (std::is_void_v<T>) {
                        QFuture<T>(f).waitForFinished();
                        gespeichert.emplace();
                    } else {
                        gespeichert = f.result();
                    }
                } catch (...) {
                    weiter = {};
                    fehler(s.fehlerText + fortsetzung::fehlerTextVon(std::current_exception()));
                }
                if (gespeichert) {
                    m_geaendert = false;
                    if (const QString text = s.erfolgText ? s.erfolgText(*gespeichert) : QString();
                        !text.isEmpty())
                        erfolg(text);
                }
                if (s.fertig)
                    s.fertig(gespeichert ? &*gespeichert : nullptr);
                if (weiter)
                    weiter();
            });
    }
    template <typename T>
    void speichereKopie(std::function<QFuture<T>()> speichere,
                        const QString &erfolgText,
                        std::function<void(const T *)> fertig)
    {
        speichereKopie(Speicherung<T> {std::move(speichere),
                                       [erfolgText](const T &) { return erfolgText; },
                                       QStringLiteral("Speichern fehlgeschlagen: "),
                                       std::move(fertig)});
    }

    // The one save of a page that leaves once its copy is stored: `speichere` the store call,
    // `erfolgText` its notice; the page stays with its copy when the store refuses.
    template <typename T>
    void speichereUndGehe(std::function<QFuture<T>()> speichere, const QString &erfolgText)
    {
        speichereKopie(Speicherung<T> {std::move(speichere),
                                       [erfolgText](const Gespeichert<T> &) { return erfolgText; },
                                       QStringLiteral("Speichern fehlgeschlagen: "),
                                       [this](const Gespeichert<T> *gespeichert) {
                                           zeigeSpeichert();
                                           if (gespeichert)
                                               geheZurueck();
                                       }});
    }

    // The follow-up documents: the register's operation makes them, the page only asks.
    void setzeFolgebelege(const FolgebelegRegister *folgebelege) { m_folgebelege = folgebelege; }
    [[nodiscard]] bool bietetFolgeschritt(const QString &schluessel) const
    {
        return m_folgebelege && m_folgebelege->bietet(schluessel);
    }
    // Runs `neuZeichnen` each time the documents step `schluessel` makes change in their
    // store: a button that opens the follow-up made already says so when the page comes back
    // from it, also where this page's own document stayed as it was.
    void beiFolgebelegAenderung(const QString &schluessel, std::function<void()> neuZeichnen)
    {
        if (m_folgebelege)
            m_folgebelege->beiZielAenderung(schluessel, this, std::move(neuZeichnen));
    }
    // Runs step `schluessel` from this page's document, one store call at a time as a save:
    // the page waits meanwhile (`zeigeSpeichert`), the step's notice shows once it made or
    // updated a document, a failure as `fehlerText` and the reason. `fertig` gets what was
    // made or found (null on a failure); without it that document's page opens on the stack,
    // so "Zurück" leads here again, or its notice stays where no such page is.
    void folgeschritt(const QString &schluessel,
                      Folgeauftrag auftrag,
                      const QString &fehlerText,
                      std::function<void(const Folgebeleg *)> fertig = {});
    // What `folgeschritt` does without `fertig`: the document's page, or its notice.
    void oeffneFolgebeleg(const Folgebeleg &beleg);

    // Saving as the user types, one part of the page at a time (its lines, its head): a
    // planned write waits `ruheMs` after the last change on the one timer of the page, one
    // write per part is in flight, and what changes meanwhile is written once after it from
    // the copy as it then stands, so writes never overtake each other. `schreibe` reads the
    // copy when the write starts and is asked only while `darf` holds; a failure shows
    // `fehlerText` and the reason and keeps the copy, so the next change tries again.
    struct Sicherung
    {
        std::function<QFuture<void>()> schreibe;
        std::function<bool()> darf = {};
        QString fehlerText = QStringLiteral("Nicht gespeichert: ");
        // after each write: whether it was stored
        std::function<void(bool)> fertig = {};
    };
    void richteSicherungEin(Uhr &uhr, int ruheMs);
    // after the quiet time; each call restarts the wait for every planned part
    void sichereSpaeter(const QString &teil, Sicherung s);
    // at once, still one write at a time
    void sichereJetzt(const QString &teil, Sicherung s);
    // the planned write of `teil` now, if one waits
    void sichereGeplantes(const QString &teil);
    void verwirfSicherung(const QString &teil);
    // An edit of `teil` begins: what it discards later goes back to the document as it is now.
    void beginneSicherung(const QString &teil);
    // Discards the edit of `teil` since `beginneSicherung`: what is planned is dropped, and
    // when a write has already gone to the store meanwhile, `zurueck` (the part as it stood
    // then) is written after it, so "Verwerfen" leaves nothing of the edit behind.
    void nimmZurueck(const QString &teil, Sicherung zurueck);
    // planned, in flight or waiting behind the one in flight
    [[nodiscard]] bool sicherungOffen(const QString &teil) const;
    [[nodiscard]] bool sicherungGeplant(const QString &teil) const;
    // Hands what is still planned to the store without hearing the answer: the store outlives
    // the page and finishes the write. A kind's destructor calls it while its copies live.
    void sichereZumSchluss();

private:
    struct SicherungsTeil
    {
        Sicherung sicherung;
        bool geplant = false;
        bool laeuft = false;
        bool nochmal = false;
        // a write went to the store since the edit began
        bool geschrieben = false;
    };
    void schreibeTeil(const QString &teil);
    void geheZurueck();
    // where the head form and the sections go: the locked body once there is one
    [[nodiscard]] QVBoxLayout *ziel() const;
    void sichereAllesGeplante();

    QHash<QString, SicherungsTeil> m_sicherungen;
    const FolgebelegRegister *m_folgebelege = nullptr;
    Uhr *m_uhr = nullptr;
    int m_ruheMs = 0;
    std::unique_ptr<Wecker> m_wecker;
    QString m_name;
    QPointer<Router> m_router;
    QString m_gesperrtText;
    UngespeichertFrage m_ungespeichert;
    QPointer<LockGuard> m_guard;
    bool m_geaendert = false;
    bool m_speichert = false;
    bool m_koerperDa = false;
    QLabel *m_laden = nullptr;
    QWidget *m_koerper = nullptr;
    QVBoxLayout *m_ziel = nullptr;
    QWidget *m_sperrInhalt = nullptr;
    QList<QWidget *> m_unten;
    Leiste m_leiste;
    std::function<void()> m_nachSpeichern;
    BelegStatusKopf *m_status = nullptr;
    design::UmbruchReihe *m_aktionen = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_mail = nullptr;
    QList<Formular *> m_kopfFormulare;
    IncotermsAuswahl *m_incoterms = nullptr;
    QLabel *m_empfaenger = nullptr;
    QLabel *m_kopfFakten = nullptr;
    BelegPositionsTabelle *m_tabelle = nullptr;
    bool m_mitNummer = false;
    QLabel *m_summen = nullptr;
};
