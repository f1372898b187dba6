#include "oberflaeche/konto/ProjektStempelKarte.h"

#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/seiten/personal/PersonalSeiten.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/baustelle/StempelNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaDatenbank.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projektstempelkartetest {

// The owner of a company with one project, on the site start page.
struct AmArbeitsplatz
{
    SeitenUmgebung u;
    QString schluessel;

    AmArbeitsplatz()
    {
        AppKontext &k = *u.kontext;
        cloudtest::warte(k.anmeldung().registrieren(u"chef@licht.de"_s, u"geheim123"_s));
        schluessel = cloudtest::firmaAnlegen(k.funktionen(), "Lichtbau", "handwerksbetrieb")
                         .lizenzSchluessel;
        cloudtest::warte(k.anmeldung().abmelden());
        cloudtest::warte(k.anmeldung().anmelden(u"chef@licht.de"_s, u"geheim123"_s));
        cloudtest::warteBis([&] { return k.personal().kreis().lizenzSchluessel() == schluessel; });
        cloudtest::warte(k.projekte().liste().projektHinzufuegen(
            neuesProjekt(u"Halle Nord"_s, k.uhr().jetzt())));
    }

    QList<QVariantMap> zeilen() const
    {
        return u.kontext->firma().datenbank().firmaDbOeffnen().abfrage(
            u"SELECT * FROM stempel_eintraege ORDER BY start_iso"_s);
    }
};

// Clocking in on a project from the start page, switching to general work and clocking out:
// the rows stand in the company database as the next start reads them, the totals and today's
// list follow, and "Ausstempeln" is offered only while a stamp runs.
TEST(ProjektStempelKarte, EinstempelnWechselnAusstempeln)
{
    AmArbeitsplatz a;
    personalseiten::registriereSeiten(*a.u.router, *a.u.kontext);
    a.u.router->gehe(u"/personal/stempeln"_s);
    QWidget *seite = a.u.router->aktuelleSeite();
    a.u.zeige(seite, 1280, 900);
    auto *karte = seite->findChild<ProjektStempelKarte *>(u"projektStempelKarte"_s);
    ASSERT_TRUE(karte && karte->isVisible());
    auto *wahl = karte->findChild<QComboBox *>(u"stempelProjektWahl"_s);
    auto *ein = karte->findChild<QPushButton *>(u"stempelEin"_s);
    auto *aus = karte->findChild<QPushButton *>(u"stempelAus"_s);
    auto *status = karte->findChild<QLabel *>(u"stempelStatus"_s);
    auto *summen = karte->findChild<QLabel *>(u"stempelSummen"_s);
    ASSERT_TRUE(wahl && ein && aus && status && summen);
    EXPECT_EQ(status->text(), u"Nicht eingestempelt"_s);
    EXPECT_FALSE(aus->isEnabled());
    ASSERT_EQ(wahl->itemText(0), u"Allgemeine Arbeit"_s);
    ASSERT_GE(wahl->findText(u"Halle Nord"_s), 0);

    fensterdruck::waehle(wahl, u"Halle Nord"_s);
    fensterdruck::druecke(ein);
    EXPECT_TRUE(status->text().startsWith(u"Eingestempelt auf „Halle Nord“ seit 09:00"_s))
        << status->text().toStdString();
    EXPECT_TRUE(aus->isEnabled());

    auto &uhr = dynamic_cast<TestUhr &>(a.u.kontext->uhr());
    uhr.vorspulen(90 * 60 * 1000);
    fensterdruck::waehle(wahl, u"Allgemeine Arbeit"_s);
    fensterdruck::druecke(ein);
    uhr.vorspulen(30 * 60 * 1000);
    fensterdruck::druecke(aus);
    EXPECT_EQ(status->text(), u"Nicht eingestempelt"_s);
    EXPECT_EQ(summen->text(), u"Heute: 2,00 h · Woche: 2,00 h"_s);
    EXPECT_EQ(karte->findChildren<QLabel *>(QRegularExpression(u"^stempelHeute_"_s)).size(), 2);
    EXPECT_EQ(wahl->itemText(1), u"Halle Nord"_s) << "the recent project comes first";

    const QList<QVariantMap> z = a.zeilen();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].value(u"projekt_name"_s), u"Halle Nord"_s);
    EXPECT_FALSE(z[0].value(u"projekt_id"_s).toString().isEmpty());
    EXPECT_EQ(z[0].value(u"ende_iso"_s), z[1].value(u"start_iso"_s));
    EXPECT_EQ(z[1].value(u"projekt_name"_s), u"Allgemeine Arbeit"_s);
    EXPECT_TRUE(z[1].value(u"projekt_id"_s).isNull());
    EXPECT_EQ(z[0].value(u"firmen_lizenz_schluessel"_s), a.schluessel);
    a.u.foto(u"baustelle_projektzeit"_s);
}

} // namespace projektstempelkartetest
