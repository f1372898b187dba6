#include "oberflaeche/seiten/bibliothek/BibliothekSeite.h"

#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "oberflaeche/seiten/bibliothek/BibliotheksSeiten.h"
#include "oberflaeche/seiten/bibliothek/Einreichung.h"
#include "oberflaeche/seiten/leuchten/LeuchtenSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace bibliothekseitetest {

using namespace Qt::StringLiterals;

namespace {

CloudWert zeitAm(int jahr, int monat, int tag)
{
    // midday, so the local date is that day in every time zone the tests run in
    return Zeitstempel::aus(QDateTime(QDate(jahr, monat, tag), QTime(12, 0)));
}

QStringList texte(QWidget *wurzel, const QString &objektName)
{
    QStringList ergebnis;
    for (auto *label : wurzel->findChildren<QLabel *>(objektName))
        ergebnis << label->text();
    return ergebnis;
}

} // namespace

TEST(Einreichung, DatumMitFuehrendenNullen)
{
    EXPECT_EQ(einreichung::formatDatum(QDate(2025, 3, 5)), u"05.03.2025"_s);
    EXPECT_EQ(einreichung::formatDatum(QDate(2024, 12, 31)), u"31.12.2024"_s);
}

TEST(Einreichung, KarteAusDokument)
{
    using einreichung::Status;
    struct Fall
    {
        const char *name;
        CloudMap daten;
        QString titel;
        Status status;
        QString info;
        QString grund;
    };
    const Fall faelle[] = {
        {"beide Prüfflags: abgelehnt gewinnt",
         {{u"bezeichnung"_s, u"Sessel"_s},
          {u"abgelehnt"_s, true},
          {u"verifiziert"_s, true},
          {u"ablehnungsGrund"_s, u"Textur fehlt"_s}},
         u"Sessel"_s,
         Status::abgelehnt,
         {},
         u"Textur fehlt"_s},
        {"abgelehnt ohne Grund",
         {{u"bezeichnung"_s, u"Tisch"_s}, {u"abgelehnt"_s, true}},
         u"Tisch"_s,
         Status::abgelehnt,
         {},
         {}},
        {"abgelehnt mit leerem Grund",
         {{u"bezeichnung"_s, u"Tisch"_s}, {u"abgelehnt"_s, true}, {u"ablehnungsGrund"_s, u""_s}},
         u"Tisch"_s,
         Status::abgelehnt,
         {},
         {}},
        {"Grund ohne Ablehnung bleibt verborgen",
         {{u"verifiziert"_s, true}, {u"ablehnungsGrund"_s, u"alt"_s}},
         u"(ohne Namen)"_s,
         Status::freigegeben,
         {},
         {}},
        {"leere Bezeichnung bleibt leer",
         {{u"bezeichnung"_s, u""_s}, {u"kategorie"_s, u"Stuhl"_s}},
         u""_s,
         Status::wartet,
         u"Stuhl"_s,
         {}},
        {"nur Datum",
         {{u"bezeichnung"_s, u"Bank"_s}, {u"eingereichtAm"_s, zeitAm(2025, 3, 5)}},
         u"Bank"_s,
         Status::wartet,
         u"05.03.2025"_s,
         {}},
        {"Kategorie und Datum",
         {{u"kategorie"_s, u"Holz"_s}, {u"eingereichtAm"_s, zeitAm(2025, 3, 5)}},
         u"(ohne Namen)"_s,
         Status::wartet,
         u"Holz · 05.03.2025"_s,
         {}},
        {"Prüfflag als Text zählt nicht",
         {{u"bezeichnung"_s, u"Regal"_s}, {u"verifiziert"_s, u"true"_s}},
         u"Regal"_s,
         Status::wartet,
         {},
         {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto karte = einreichung::karteAus(fall.daten);
        EXPECT_EQ(karte.titel, fall.titel);
        EXPECT_EQ(karte.status, fall.status);
        EXPECT_EQ(karte.info, fall.info);
        EXPECT_EQ(karte.grund, fall.grund);
    }
    EXPECT_EQ(einreichung::statusText(Status::abgelehnt), u"Abgelehnt"_s);
    EXPECT_EQ(einreichung::statusText(Status::freigegeben), u"Freigegeben"_s);
    EXPECT_EQ(einreichung::statusText(Status::wartet), u"Wartet auf Prüfung"_s);
}

// The user opens the library from the start screen: the luminaires first; signed out the
// submission tabs ask for a sign-in, signed in they list his own submissions live, newest first.
TEST(BibliothekSeite, TabsAnmeldungUndLiveListe)
{
    for (const bool dunkel : {true, false}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        SeitenUmgebung u;
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        const QString thema = dunkel ? u"dunkel"_s : u"hell"_s;
        AppKontext *k = u.kontext.get();
        bool leuchtenGebaut = false;
        bibliotheksseiten::registriereSeiten(
            *u.router,
            {&k->dokumente(),
             [k] {
                 const auto nutzer = k->anmeldung().nutzer();
                 return nutzer ? nutzer->uid : QString();
             },
             [&leuchtenGebaut](Router *, QWidget *eltern) -> QWidget * {
                 leuchtenGebaut = true;
                 auto *platz = new QLabel(u"Leuchten-Datenbank"_s, eltern);
                 platz->setObjectName(u"leuchtenPlatz"_s);
                 return platz;
             },
             [](QWidget *, const QString &) {},
             {},
             {}});
        u.fenster.resize(1200, 800);
        u.fenster.show();
        u.router->gehe(u"/bibliothek"_s);
        QApplication::processEvents();
        auto *seite = dynamic_cast<BibliothekSeite *>(u.router->aktuelleSeite());
        ASSERT_NE(seite, nullptr);
        QTabWidget *tabs = seite->tabs();
        ASSERT_EQ(tabs->count(), 3);
        EXPECT_EQ(tabs->tabText(0), u"Leuchten"_s);
        EXPECT_EQ(tabs->tabText(1), u"Möbel"_s);
        EXPECT_EQ(tabs->tabText(2), u"Texturen"_s);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_TRUE(leuchtenGebaut);
        u.foto(u"bibliothek_leuchten_"_s + thema);

        // Signed out: the hint, and no submit button.
        fensterdruck::drueckeReiter(tabs, 1);
        QApplication::processEvents();
        EXPECT_EQ(texte(tabs->widget(1), u"hinweisTitel"_s),
                  QStringList {u"Anmeldung erforderlich"_s});
        EXPECT_TRUE(tabs->widget(1)->findChildren<QPushButton *>(u"einreichenKnopf"_s).isEmpty());
        u.foto(u"bibliothek_abgemeldet_"_s + thema);

        const QString uid =
            cloudtest::warte(k->anmeldung().registrieren(u"moebel@lichtbau.de"_s, u"geheim123"_s))
                .uid;
        // Signed in: read again when the tab is built again.
        fensterdruck::drueckeReiter(tabs, 2);
        fensterdruck::drueckeReiter(tabs, 1);
        cloudtest::warteBis([&] { return !texte(tabs->widget(1), u"hinweisTitel"_s).isEmpty(); });
        EXPECT_EQ(texte(tabs->widget(1), u"hinweisTitel"_s),
                  QStringList {u"Noch keine Möbel eingereicht"_s});
        EXPECT_EQ(tabs->widget(1)->findChildren<QPushButton *>(u"einreichenKnopf"_s).size(), 1);

        // New submissions appear without a reload, newest first.
        cloudtest::warte(k->dokumente().setze(u"community_moebel/alt"_s,
                                              {
                                                  {u"bezeichnung"_s, u"Sessel Oslo"_s},
                                                  {u"kategorie"_s, u"Sitzmöbel"_s},
                                                  {u"eingereichtVon"_s, uid},
                                                  {u"eigentuemerId"_s, uid},
                                                  {u"eingereichtAm"_s, zeitAm(2025, 3, 5)},
                                              },
                                              Schreibart::ersetzen));
        cloudtest::warte(
            k->dokumente().setze(u"community_moebel/neu"_s,
                                 {
                                     {u"bezeichnung"_s, u"Esstisch Bergen"_s},
                                     {u"eingereichtVon"_s, uid},
                                     {u"eigentuemerId"_s, uid},
                                     {u"eingereichtAm"_s, zeitAm(2025, 4, 12)},
                                     {u"notiz"_s, u"Eiche massiv, 4 Varianten der Tischplatte"_s},
                                 },
                                 Schreibart::ersetzen));
        cloudtest::warteBis([&] {
            QApplication::processEvents();
            return texte(tabs->widget(1), u"einreichungTitel"_s).size() == 2;
        });
        EXPECT_EQ(texte(tabs->widget(1), u"einreichungTitel"_s),
                  (QStringList {u"Esstisch Bergen"_s, u"Sessel Oslo"_s}));
        EXPECT_EQ(texte(tabs->widget(1), u"einreichungInfo"_s),
                  (QStringList {u"12.04.2025"_s, u"Sitzmöbel · 05.03.2025"_s}));
        EXPECT_EQ(texte(tabs->widget(1), u"einreichungStatus"_s),
                  (QStringList {u"Wartet auf Prüfung"_s, u"Wartet auf Prüfung"_s}));
        QApplication::processEvents();
        u.foto(u"bibliothek_moebel_"_s + thema);

        // The texture tab lists only textures; the luminaire tab still works.
        fensterdruck::drueckeReiter(tabs, 2);
        cloudtest::warteBis([&] { return !texte(tabs->widget(2), u"hinweisTitel"_s).isEmpty(); });
        EXPECT_EQ(texte(tabs->widget(2), u"hinweisTitel"_s),
                  QStringList {u"Noch keine Texturen eingereicht"_s});
        u.foto(u"bibliothek_texturen_"_s + thema);
        fensterdruck::drueckeReiter(tabs, 0);
        EXPECT_FALSE(tabs->widget(0)->findChildren<QLabel *>(u"leuchtenPlatz"_s).isEmpty());
    }
}

// The luminaire tab shows the real luminaire database under the library's title bar, with its
// import button and without a title bar of its own.
TEST(BibliothekSeite, LeuchtenEingebettet)
{
    for (const bool dunkel : {true, false}) {
        SeitenUmgebung u;
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        AppKontext *k = u.kontext.get();
        bibliotheksseiten::registriereSeiten(
            *u.router,
            {&k->dokumente(),
             [] { return QString(); },
             leuchtenseiten::eingebetteteDatenbank(k->leuchten(), &k->projekte().liste()),
             {},
             {},
             {}});
        u.fenster.resize(1200, 800);
        u.fenster.show();
        u.router->gehe(u"/bibliothek"_s);
        QApplication::processEvents();
        auto *seite = dynamic_cast<BibliothekSeite *>(u.router->aktuelleSeite());
        ASSERT_NE(seite, nullptr);
        auto *leuchten = seite->findChild<SeitenRahmen *>(u"leuchtenDatenbankSeite"_s);
        ASSERT_NE(leuchten, nullptr);
        EXPECT_FALSE(leuchten->appBar()->isVisible());
        EXPECT_TRUE(seite->appBar()->isVisible());
        EXPECT_NE(leuchten->findChild<QPushButton *>(u"leuchtenImport"_s), nullptr);
        u.foto(u"bibliothek_leuchten_echt_"_s + (dunkel ? u"dunkel"_s : u"hell"_s));
    }
}

} // namespace bibliothekseitetest
