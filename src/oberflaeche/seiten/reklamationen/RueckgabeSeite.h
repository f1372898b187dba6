#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/reklamationen/RekPositionsZeile.h"
#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"
#include "provider/kollaboration/Sperren.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class OeffnendeKarte;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;

// What a complaint's page and a return's page differ in besides their head: names, the
// module whose rights govern the kind, the reasons and (for a complaint) the solutions of a
// line, and its paper. A line's price is the one its kind counts the credit by (`P::preis`).
template <typename A, typename P> struct RueckgabeArt
{
    // "Reklamation": the bar's title, the paper's file name, the notices
    QString titel;
    QString symbol;
    // the prefix of the object names and the route: "reklamation"
    QString name;
    DokumentArt dokument;
    // the head card's partner line is `<name><partner>`: "reklamationKunde"
    QString partner;
    QString zeilenTitel;
    QString keineZeilen;
    // below the lines; none: no hint
    QString hinweis;
    Modul modul;
    // "Reklamationen", as the notice of a missing right names the kind
    QString rechtBereich;
    RekPositionsZeile::Art zeilenArt;
    // a line's reason (and solution) as the index of the row's choice, and back
    std::function<int(const P &)> grund;
    std::function<void(P &, int)> setzeGrund;
    std::function<int(const P &)> loesung;
    std::function<void(P &, int)> setzeLoesung;
    std::function<Ergebnis<QByteArray>(const A &, const pdf::Absender &)> papier;
};

// The page of one complaint or one return on a working copy: the bar ("Belegfluss", paper,
// "Speichern", "Mehr"), the head card with the partner, a line of facts and "Bearbeiten", the
// lines edited in place, and the sum. Every edit goes to the copy; all is stored only by
// "Speichern", before the paper and with every step. The kind adds its head, its menu, its
// sheet and its steps. `N` is the kind's notifier.
template <typename A, typename P, typename N> class RueckgabeSeite : public BelegEditor
{
public:
    [[nodiscard]] const std::optional<A> &kopie() const { return m_kopie; }

protected:
    RueckgabeSeite(const RueckgabeArt<A, P> &art,
                   N &notifier,
                   const ReklamationSeitenDienste &dienste,
                   QString id,
                   Router *router,
                   QWidget *parent);

    // the kind's menu, filled as it opens
    virtual void baueMenue() = 0;
    // The kind's head sheet on `kopfStand()`, handing its changes to `kopfZurueck()`; the page
    // opens it from the card and the menu, one at a time.
    [[nodiscard]] virtual QDialog *neuerKopfBogen() = 0;
    // what the kind takes from the sheet's copy `bogen` into `r` besides the main reason, the
    // texts and notes
    virtual void uebernimmKopf(A &r, const A &bogen) const = 0;
    // the kind's part of the page drawn from `r`: the status head, the card's texts, the sum
    virtual void zeigeKopf(const A &r) = 0;
    // why the copy may not be stored now; none: it may
    [[nodiscard]] virtual std::optional<QString> speichernVerweigert() const
    {
        return std::nullopt;
    }

    // The stored document, until the first edit; the kind calls it once it is built.
    void laden();
    // The sheet edits the head of the page's copy; every change marks the page changed,
    // nothing is stored before the page saves.
    void kopfBearbeiten();
    [[nodiscard]] std::function<A()> kopfStand() const;
    [[nodiscard]] std::function<void(const A &)> kopfZurueck();
    // an entry of the menu, greyed where `aktiv` is not
    void eintrag(const QString &text, const QString &name, bool aktiv, std::function<void()> tun);
    // Whether a status step may run now: a press while a save is under way runs `nochmal` once
    // the save is done, and a copy another user locks takes none.
    [[nodiscard]] bool schrittBereit(std::function<void()> nochmal);
    // the status head: the kind's title, the number, the state and what the kind says of it
    void zeigeStatus(const QString &status,
                     Ton ton,
                     const QString &symbol,
                     const QStringList &fakten,
                     const QString &betrag,
                     const QString &ueberBetrag);
    // The partner on the card: name, address, "z.Hd. …" and mail, each that is set; a document
    // without partner shows `ohne` instead and is marked on the card.
    void zeigePartner(const QString &name,
                      const QString &anschrift,
                      const QString &an,
                      const QString &mail,
                      const QString &ohne);
    // The card's line of facts: `text`, then after `trenner` "Best. B-1 · WE W-2" for each
    // reference with a number, in the given order.
    void zeigeLeiste(QString text,
                     const QString &trenner,
                     std::initializer_list<std::pair<QString, QString>> bezuege);
    void aendere(const std::function<void(A &)> &aenderung);
    void loeschen();
    [[nodiscard]] bool darf(Recht recht) const;
    void aktualisiere() override;
    void speichern() override;
    // the answer of a store call that stored the copy: the page shows it as stored
    void gespeichert(const A *r);

    [[nodiscard]] const ReklamationSeitenDienste &dienste() const { return m_dienste; }
    [[nodiscard]] N &notifier() const { return m_notifier; }
    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] std::optional<A> &kopieZumAendern() { return m_kopie; }
    [[nodiscard]] QMenu *menue() const { return m_menue; }
    [[nodiscard]] OeffnendeKarte *kopfKarte() const { return m_kopfKarte; }
    [[nodiscard]] QLabel *summe() const { return m_summe; }
    // the sheet's two texts, filled once from the document first shown
    [[nodiscard]] QString &einleitung() { return m_einleitung; }
    [[nodiscard]] QString &schluss() { return m_schluss; }
    // "Versendet: 01.06.2026" for each date that is set, in the given order
    [[nodiscard]] static QStringList
    datumsFakten(std::initializer_list<std::pair<QString, std::optional<QDateTime>>> daten);

private:
    void zeigeZeilen();

    const RueckgabeArt<A, P> &m_art;
    N &m_notifier;
    ReklamationSeitenDienste m_dienste;
    QString m_id;
    std::optional<A> m_kopie;
    QLabel *m_fehlt;
    QLabel *m_ungespeichert;
    QWidget *m_koerper;
    OeffnendeKarte *m_kopfKarte;
    QLabel *m_partner;
    QLabel *m_kopfLeiste;
    QPushButton *m_kopfBearbeiten;
    QPointer<QDialog> m_kopfBogen;
    QString m_einleitung;
    QString m_schluss;
    bool m_texteGefuellt = false;
    QVBoxLayout *m_zeilenSpalte;
    QLabel *m_keineZeilen;
    QLabel *m_zeilenTitel;
    QLabel *m_summe;
    QHash<QString, QPointer<RekPositionsZeile>> m_zeilen;
    QStringList m_zeilenFolge;
    QPushButton *m_speichern;
    QPushButton *m_fluss;
    QPushButton *m_mehr;
    QMenu *m_menue;
    QPushButton *m_neueZeile;
};
