// The task form's later parts: the series end, the section headings and the busy ring, the
// project that brings its customer, and a new task started from its address.

#include "../../FensterDruck.h"
#include "AufgabeSeitenHilfen.h"
#include "AufgabenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/aufgaben/AufgabeModel.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/aufgaben/AufgabeDetailSeite.h"
#include "plattform/TestUhr.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTime>
#include <QTimeEdit>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace aufgabenseitentest {

// The end of a series: hidden while the task does not recur; "Enddatum (optional)" opens a
// calendar a month ahead, the picked day shows as "Ende: dd.MM.yyyy" and is the last day the
// series may fall on. Reopened and saved again it stays that day (it once moved on by a day
// per save); "Enddatum entfernen" and "Keine Wiederholung" both drop it from the store.
TEST(AufgabenSeiten, WiederholungsEndeAlsKnopf)
{
    AufgabenUmgebung w;
    QWidget *seite = ueberDerListe(w, u"/todo/neu"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QPushButton *>(u"aufgabeEnde"_s) != nullptr; }));
    auto *ende = teil<QPushButton>(seite, u"aufgabeEnde"_s);
    auto *entfernen = teil<QPushButton>(seite, u"aufgabeEndeEntfernen"_s);
    EXPECT_FALSE(ende->isVisible()) << "no end without a recurrence";
    EXPECT_FALSE(entfernen->isVisible());
    fensterdruck::tippe(teil<QLineEdit>(seite, u"aufgabeTitel"_s), u"Notlicht prüfen"_s);
    fensterdruck::waehle(teil<QComboBox>(seite, u"aufgabeWiederholung"_s), u"Monatlich"_s);
    EXPECT_TRUE(ende->isVisible());
    EXPECT_EQ(ende->text(), u"Enddatum (optional)"_s);
    EXPECT_FALSE(entfernen->isVisible());

    const QDate heute = w.store->jetzt().date();
    fensterdruck::druecke(ende);
    auto *kalender = imDialog<QCalendarWidget>(u"personalKalender"_s);
    ASSERT_TRUE(kalender);
    EXPECT_EQ(kalender->selectedDate(), heute.addDays(30));
    EXPECT_EQ(kalender->minimumDate(), heute);
    EXPECT_EQ(kalender->maximumDate(), heute.addDays(3650));
    for (int i = 0; i < 5; ++i)
        fensterdruck::taste(kalender, Qt::Key_Right);
    fensterdruck::druecke(imDialog<QPushButton>(u"personalDatumOk"_s));
    const QDate letzter = heute.addDays(35);
    EXPECT_EQ(ende->text(), u"Ende: "_s + letzter.toString(u"dd.MM.yyyy"_s));
    EXPECT_TRUE(entfernen->isVisible());
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeUntenSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->liste().size() == 1; }));
    const QString id = w.store->liste().first().id;
    // an occurrence on the last day at any hour still comes, none on the day after
    const std::optional<QDateTime> gespeichert = w.store->finde(id)->wiederholungEnde;
    ASSERT_TRUE(gespeichert);
    EXPECT_LT(QDateTime(letzter, QTime(23, 59)), *gespeichert);
    EXPECT_GE(QDateTime(letzter.addDays(1), QTime(0, 0)), *gespeichert);

    const auto oeffne = [&] {
        seite = ueberDerListe(w, u"/todo/"_s + id);
        EXPECT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return seite->findChild<QPushButton *>(u"aufgabeEnde"_s) != nullptr; }));
        QTest::qWait(100);
    };
    oeffne();
    EXPECT_EQ(teil<QPushButton>(seite, u"aufgabeEnde"_s)->text(),
              u"Ende: "_s + letzter.toString(u"dd.MM.yyyy"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"prioritaet_hoch"_s));
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return w.store->finde(id)->prioritaet == TodoPrioritaet::hoch; }));
    EXPECT_EQ(w.store->finde(id)->wiederholungEnde, gespeichert) << "saved again, same end";

    oeffne();
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeEndeEntfernen"_s));
    EXPECT_EQ(teil<QPushButton>(seite, u"aufgabeEnde"_s)->text(), u"Enddatum (optional)"_s);
    EXPECT_FALSE(teil<QPushButton>(seite, u"aufgabeEndeEntfernen"_s)->isVisible());
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeSpeichern"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return !w.store->finde(id)->wiederholungEnde; }));
    EXPECT_EQ(w.store->finde(id)->wiederholungsTyp, WiederholungsTyp::monatlich);

    // an end set again, then "Keine Wiederholung": the controls go and the end with them
    oeffne();
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeEnde"_s));
    fensterdruck::druecke(imDialog<QPushButton>(u"personalDatumOk"_s));
    EXPECT_TRUE(teil<QPushButton>(seite, u"aufgabeEndeEntfernen"_s)->isVisible());
    fensterdruck::waehle(teil<QComboBox>(seite, u"aufgabeWiederholung"_s), u"Keine Wiederholung"_s);
    EXPECT_FALSE(teil<QPushButton>(seite, u"aufgabeEnde"_s)->isVisible());
    EXPECT_FALSE(teil<QPushButton>(seite, u"aufgabeEndeEntfernen"_s)->isVisible());
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return w.store->finde(id)->wiederholungsTyp == WiederholungsTyp::kein; }));
    EXPECT_FALSE(w.store->finde(id)->wiederholungEnde);
    EXPECT_NE(w.u.router->aktuelleSeite(), seite);
}

// Records whether the ring was shown while the bar's "Speichern" and the form's own save
// were out of reach.
class RingBeobachter final : public QObject
{
public:
    RingBeobachter(QPushButton *leiste, QPushButton *unten)
        : m_leiste(leiste)
        , m_unten(unten)
    {}
    bool gesehen = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            gesehen = gesehen || (m_leiste->isHidden() && !m_unten->isEnabled());
        return QObject::eventFilter(o, e);
    }

private:
    QPushButton *m_leiste;
    QPushButton *m_unten;
};

// The form's sections carry their headings in the small grey style, in the page's order; while
// a save runs a small ring stands in the bar where "Speichern" was.
TEST(AufgabenSeiten, AbschnitteUndRingBeimSpeichern)
{
    AufgabenUmgebung w;
    QWidget *seite = ueberDerListe(w, u"/todo/neu"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QWidget *>(u"aufgabeFormular"_s) != nullptr; }));
    QStringList koepfe;
    for (QLabel *kopf : teil<QWidget>(seite, u"aufgabeFormular"_s)
                            ->findChildren<QLabel *>(u"aufgabeSektionTitel"_s)) {
        if (!kopf->isVisibleTo(seite))
            continue;
        koepfe << kopf->text();
        EXPECT_EQ(kopf->font().pointSize(), 11);
        EXPECT_EQ(kopf->font().weight(), QFont::DemiBold);
        EXPECT_DOUBLE_EQ(kopf->font().letterSpacing(), 0.5);
        EXPECT_EQ(kopf->palette().color(QPalette::WindowText), AppDesign::textSekundaer(kopf));
    }
    // without projects there is no project to choose, and no section for it
    EXPECT_EQ(
        koepfe,
        (QStringList {u"Aufgabe"_s, u"Fälligkeitsdatum"_s, u"Priorität"_s, u"Wiederholung"_s}));

    auto *leiste = teil<QPushButton>(seite, u"aufgabeSpeichern"_s);
    auto *unten = teil<QPushButton>(seite, u"aufgabeUntenSpeichern"_s);
    auto *ring = teil<QWidget>(seite, u"aufgabeSpeichertRing"_s);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_LE(ring->width(), 24);
    RingBeobachter beobachter(leiste, unten);
    ring->installEventFilter(&beobachter);
    fensterdruck::tippe(teil<QLineEdit>(seite, u"aufgabeTitel"_s), u"Zähler tauschen"_s);
    fensterdruck::druecke(unten);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->liste().size() == 1; }));
    EXPECT_TRUE(beobachter.gesehen);

    // stored, the lower sections follow: sharing, and the attachments with their count
    AufgabeModel mit = w.store->liste().first();
    mit.anhaenge = {aufgabe::neuerAnhang(TodoAnhangTyp::link, u"https://licht.de/plan"_s)};
    cloudtest::warte(w.store->speichern(mit));
    seite = ueberDerListe(w, u"/todo/"_s + mit.id);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QWidget *>(u"aufgabeTeilenKarte"_s) != nullptr; }));
    EXPECT_EQ(teil<QWidget>(seite, u"aufgabeTeilenKarte"_s)
                  ->findChild<QLabel *>(u"aufgabeSektionTitel"_s)
                  ->text(),
              u"Aufgabe teilen"_s);
    EXPECT_EQ(teil<QWidget>(seite, u"aufgabeAnhaenge"_s)
                  ->findChild<QLabel *>(u"aufgabeSektionTitel"_s)
                  ->text(),
              u"Anhänge (1)"_s);
}

// A project picked for a new task brings the customer whose number it names, in any letter
// case; a project without a customer number leaves the chosen customer as it is.
TEST(AufgabenSeiten, ProjektBringtSeinenKunden)
{
    AufgabenUmgebung w;
    const KundeModel muster = KundeModel::neu(u"K-1001"_s, u"Elektro Muster"_s, w.store->jetzt());
    // a customer is written once the account's rights are known
    cloudtest::warteAufRechte(*w.u.kontext);
    cloudtest::warte(w.u.kontext->kunden().liste().kundeHinzufuegen(muster));
    ProjektModel halle;
    halle.id = u"P-halle"_s;
    halle.name = u"Halle Nord"_s;
    halle.kundennummer = u" k-1001 "_s;
    ProjektModel ohne;
    ohne.id = u"P-ohne"_s;
    ohne.name = u"Lager Süd"_s;
    cloudtest::warte(w.u.kontext->projekte().liste().projektHinzufuegen(halle));
    cloudtest::warte(w.u.kontext->projekte().liste().projektHinzufuegen(ohne));

    // the customer's task tab hands its customer over, which the new task starts with
    QWidget *seite = ueberDerListe(w, u"/todo/neu?kundeId="_s + muster.id);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QComboBox *>(u"aufgabeKunde"_s) != nullptr; }));
    EXPECT_EQ(teil<QComboBox>(seite, u"aufgabeKunde"_s)->currentText(),
              u"Elektro Muster · K-1001"_s);
    w.u.router->pop();

    seite = ueberDerListe(w, u"/todo/neu"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QComboBox *>(u"aufgabeProjekt"_s) != nullptr; }));
    auto *projekt = teil<QComboBox>(seite, u"aufgabeProjekt"_s);
    auto *kunde = teil<QComboBox>(seite, u"aufgabeKunde"_s);
    EXPECT_TRUE(projekt->isVisible());
    EXPECT_EQ(kunde->currentText(), u"Kein Kunde"_s);
    fensterdruck::tippe(teil<QLineEdit>(seite, u"aufgabeTitel"_s), u"Hallenlicht messen"_s);
    fensterdruck::waehle(projekt, u"Halle Nord"_s);
    EXPECT_EQ(kunde->currentText(), u"Elektro Muster · K-1001"_s);
    fensterdruck::waehle(projekt, u"Lager Süd"_s);
    EXPECT_EQ(kunde->currentText(), u"Elektro Muster · K-1001"_s) << "no number, no change";
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeUntenSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->liste().size() == 1; }));
    EXPECT_EQ(w.store->liste().first().projektId, ohne.id);
    EXPECT_EQ(w.store->liste().first().kundeId, muster.id);
}

// "/todo/neu" with a proposed title and an ISO-8601 day: the title counts as an edit (going
// back asks), the day is due at 09:00 and saved so; a day that does not parse gives none.
TEST(AufgabenSeiten, NeuMitTitelUndDatum)
{
    AufgabenUmgebung w;
    struct Fall
    {
        QString datum;
        std::optional<QDate> tag;
    };
    const QDate pi(2025, 3, 14);
    for (const Fall &f : {Fall {u"2025-03-14T00:00:00.000"_s, pi},
                          Fall {u"2025-03-14T10:00:00Z"_s, pi},
                          Fall {u"2025-03-14"_s, pi},
                          Fall {u"14.03.2025"_s, std::nullopt}}) {
        SCOPED_TRACE(f.datum.toStdString());
        QWidget *seite = ueberDerListe(w,
                                       u"/todo/neu?titel=Z%C3%A4hler%20ablesen&datum="_s
                                           + QString::fromUtf8(QUrl::toPercentEncoding(f.datum)));
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return seite->findChild<QPushButton *>(u"aufgabeTag"_s) != nullptr; }));
        EXPECT_EQ(teil<QLineEdit>(seite, u"aufgabeTitel"_s)->text(), u"Zähler ablesen"_s);
        EXPECT_EQ(teil<QPushButton>(seite, u"aufgabeTag"_s)->text(),
                  f.tag ? f.tag->toString(u"dd.MM.yyyy"_s) : u"Datum wählen"_s);
        EXPECT_EQ(teil<QPushButton>(seite, u"aufgabeUhrzeit"_s)->text(),
                  f.tag ? u"09:00"_s : u"Uhrzeit (opt.)"_s);
        fensterdruck::druecke(teil<QWidget>(seite, u"zurueckKnopf"_s));
        QWidget *frage = zurueckFrage();
        ASSERT_TRUE(frage) << "a proposed title is an edit";
        fensterdruck::druecke(teil<QPushButton>(frage, u"frageVerwerfen"_s));
        EXPECT_NE(w.u.router->aktuelleSeite(), seite);
    }
    EXPECT_TRUE(w.store->liste().isEmpty());

    QWidget *seite = ueberDerListe(w, u"/todo/neu?titel=Zaehler&datum=2025-03-14"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QPushButton *>(u"aufgabeUntenSpeichern"_s) != nullptr; }));
    fensterdruck::druecke(teil<QPushButton>(seite, u"aufgabeUntenSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return w.store->liste().size() == 1; }));
    EXPECT_EQ(w.store->liste().first().faelligkeitDatum, QDateTime(pi, QTime(9, 0)));
}

} // namespace aufgabenseitentest
