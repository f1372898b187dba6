#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace auftragkopfbogentest {

using namespace Qt::StringLiterals;
using fenstereingabe::klicke;

namespace {

// Keys into whatever window holds the field, as the user types them.
void akbTaste(QWidget *feld, Qt::Key taste, Qt::KeyboardModifiers mit = {})
{
    QTest::keyClick(feld->window()->windowHandle(), taste, mit);
    QApplication::processEvents();
}

// Scrolled into view first, as the user would; a switch is hit on its box, not at the centre
// of its full-width row.
void akbKlicke(QWidget *w)
{
    ASSERT_TRUE(w);
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *s = qobject_cast<QScrollArea *>(p))
            s->ensureWidgetVisible(w);
    QApplication::processEvents();
    QWidget *fenster = w->window();
    const QPoint ziel =
        qobject_cast<QCheckBox *>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenster, ziel));
    QApplication::processEvents();
}

void akbTippe(QWidget *feld, const QString &text)
{
    // the sheet grows while its roles open; its scroll range follows only once the content's
    // layout has run, so that runs first and the field is reached where the user sees it
    for (QWidget *p = feld->parentWidget(); p; p = p->parentWidget())
        if (auto *s = qobject_cast<QScrollArea *>(p); s && s->widget() && s->widget()->layout())
            s->widget()->layout()->activate();
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(fensterdruck::druecke(feld));
    akbTaste(feld, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        akbTaste(feld, Qt::Key_Delete);
    for (const QChar c : text)
        QTest::keyClick(feld->window()->windowHandle(), c.toLatin1());
    QApplication::processEvents();
}

} // namespace

// The sheet as the user works it on a stored order: numbers typed the German way, a field
// emptied keeps its value, the business case sets and clears the reverse charge, a role
// switched off and on again shows its address, a date is cleared; after the pause the order
// as stored carries it all, while its lines and status stay as they were.
TEST(AuftragKopfBogen, FelderMitDerTastaturUndGespeichertNachDerPause)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    auftragseiten::registriereSeiten(*u.router,
                                     {auftraege,
                                      u.kontext->rechnungen().liste(),
                                      u.kontext->uhr(),
                                      &u.kontext->firma().rechte()});
    auto &uhr = static_cast<TestUhr &>(u.kontext->uhr());
    AuftragModel a;
    a.id = u"auftrag-kopf"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.status = AuftragStatus::bestaetigt;
    a.erstelltAm = uhr.jetzt();
    a.kundenBestelldatum = QDateTime(QDate(2026, 1, 10), QTime(0, 0));
    a.mehrwertsteuerProzent = 19;
    a.zahlungszielTage = 14;
    AuftragPosition p;
    p.id = u"z1"_s;
    p.bezeichnung = u"Panel LED"_s;
    p.vkProEinheitInCent = 10000;
    a.positionen << p;
    a = cloudtest::warte(auftraege.auftragSpeichern(a));

    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 900);
    klicke(seite->findChild<QPushButton *>(u"auftragKopfBearbeiten"_s));
    QApplication::processEvents();
    auto *bogen = seite->findChild<AuftragKopfBogen *>();
    ASSERT_TRUE(bogen);
    ASSERT_TRUE(bogen->isVisible());
    const auto feld = [&](const QString &name) { return bogen->findChild<QWidget *>(name); };

    akbTippe(feld(u"skontoProzent"_s), u"12,5"_s);
    QTest::keyClick(feld(u"skontoProzent"_s)->window()->windowHandle(), ',');
    akbTippe(feld(u"zahlungszielTage"_s), u"10.5"_s);
    akbTippe(feld(u"mehrwertsteuerProzent"_s), QString());
    akbTippe(feld(u"kundenBestellnummer"_s), u"PO-4711"_s);

    // the business case: three steps down to construction work, then back up to delivery only
    auto *typ = qobject_cast<QComboBox *>(feld(u"bestelltyp"_s));
    auto *reverse = qobject_cast<QCheckBox *>(feld(u"reverseCharge"_s));
    ASSERT_TRUE(typ && reverse);
    akbKlicke(typ);
    if (QWidget *liste = QApplication::activePopupWidget())
        QTest::keyClick(liste->windowHandle(), Qt::Key_Escape);
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i)
        akbTaste(typ, Qt::Key_Down);
    EXPECT_EQ(typ->currentText(), u"Bauleistung (§13b)"_s);
    EXPECT_TRUE(reverse->isChecked());
    for (int i = 0; i < 2; ++i)
        akbTaste(typ, Qt::Key_Up);
    EXPECT_EQ(typ->currentText(), u"Nur Lieferung"_s);
    EXPECT_FALSE(reverse->isChecked());

    // a role: on, an address typed, off hides it, on again shows it as typed
    auto *lieferung = feld(u"lieferadresseAbweichend"_s);
    QWidget *lieferFelder = feld(u"lieferadresseAbweichendFelder"_s);
    EXPECT_FALSE(lieferFelder->isVisible());
    akbKlicke(lieferung);
    ASSERT_TRUE(lieferFelder->isVisible());
    akbTippe(feld(u"lieferadresseName"_s), u"Baustelle Nord"_s);
    akbKlicke(lieferung);
    EXPECT_FALSE(lieferFelder->isVisible());
    akbKlicke(lieferung);
    EXPECT_TRUE(lieferFelder->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit *>(feld(u"lieferadresseName"_s))->text(), u"Baustelle Nord"_s);

    // a date cleared
    auto *bestelldatum = bogen->findChild<AuftragDatumFeld *>(u"kundenBestelldatum"_s);
    ASSERT_TRUE(bestelldatum);
    EXPECT_EQ(bestelldatum->findChild<QLabel *>(u"datumText"_s)->text(), u"10.01.2026"_s);
    // a press on the set date opens the picker at it; another day is taken in one go
    akbKlicke(bestelldatum->findChild<QLabel *>(u"datumText"_s));
    QCalendarWidget *kalender = bestelldatum->kalender();
    cloudtest::warteBis([&] { return kalender->isVisible(); });
    EXPECT_EQ(kalender->selectedDate(), QDate(2026, 1, 10));
    kalender->setSelectedDate(QDate(2026, 1, 12));
    QTest::keyClick(kalender->window()->windowHandle(), Qt::Key_Return);
    cloudtest::warteBis([&] { return !kalender->isVisible(); });
    EXPECT_EQ(bestelldatum->findChild<QLabel *>(u"datumText"_s)->text(), u"12.01.2026"_s);
    akbKlicke(bestelldatum->findChild<QToolButton *>(u"datumKnopf"_s));
    EXPECT_EQ(bestelldatum->findChild<QLabel *>(u"datumText"_s)->text(), u"— nicht gesetzt —"_s);
    EXPECT_EQ(bestelldatum->findChild<QToolButton *>(u"datumKnopf"_s)->toolTip(),
              u"Datum wählen"_s);

    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
                !ordner.isEmpty())
                bogen->grab().save(
                    ordner
                    + (dunkel ? u"/auftrag-kopf-dunkel.png"_s : u"/auftrag-kopf-hell.png"_s));
        }
    testthema::anwenden();

    EXPECT_EQ(auftraege.auftrag(a.id)->kundenBestellnummer, QString()) << "before the pause";
    uhr.vorspulen(600);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->kundenBestellnummer == u"PO-4711"_s; }));
    const AuftragModel gespeichert = *auftraege.auftrag(a.id);
    EXPECT_DOUBLE_EQ(gespeichert.skontoProzent, 12.5);
    EXPECT_EQ(gespeichert.zahlungszielTage, 11);
    EXPECT_DOUBLE_EQ(gespeichert.mehrwertsteuerProzent, 19.0);
    EXPECT_EQ(gespeichert.bestelltyp, AuftragBestelltyp::nurLieferung);
    EXPECT_FALSE(gespeichert.reverseCharge);
    EXPECT_TRUE(gespeichert.lieferadresseAbweichend);
    EXPECT_EQ(gespeichert.lieferadresseName, u"Baustelle Nord"_s);
    EXPECT_FALSE(gespeichert.kundenBestelldatum.has_value());
    EXPECT_EQ(gespeichert.positionen, a.positionen);
    EXPECT_EQ(gespeichert.status, AuftragStatus::bestaetigt);

    // a change younger than the pause is stored when the sheet closes
    akbTippe(feld(u"schlussText"_s), u"Danke"_s);
    klicke(bogen->findChild<QToolButton *>(u"auftragKopfSchliessen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->schlussText == u"Danke"_s; }));
}

} // namespace auftragkopfbogentest

// The calendar's span follows today: today, a term four weeks on and an order five years old
// lie inside it in December 2029 and after 2035 as they do now.
TEST(AuftragKopfBogen, DatumsSpanneFolgtDemHeutigenTag)
{
    for (const QDate heute :
         {QDate(2026, 3, 5), QDate(2029, 12, 4), QDate(2034, 12, 31), QDate(2051, 6, 1)}) {
        SCOPED_TRACE(heute.toString(Qt::ISODate).toStdString());
        const auto [von, bis] = auftragkopf::datumsSpanne(heute);
        for (const QDate tag : {heute, heute.addDays(28), heute.addYears(-5), heute.addYears(9)}) {
            EXPECT_LE(von, tag);
            EXPECT_GE(bis, tag);
        }
    }
}
