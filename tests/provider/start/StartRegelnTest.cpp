#include "provider/start/StartRegeln.h"

#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A Wednesday in a common year: 29 February does not exist in it.
const QDateTime regelJetzt(QDate(2027, 2, 17), QTime(9, 30));

ProjektModel regelProjekt(const QString &id,
                          ProjektStatus status,
                          std::optional<QDateTime> abschluss,
                          std::optional<QDateTime> angebot = {},
                          std::optional<QDateTime> vergabe = {})
{
    ProjektModel p;
    p.id = id;
    p.name = u"Projekt "_s + id;
    p.status = status;
    p.planungsAbschluss = abschluss;
    p.angebotsAbgabe = angebot;
    p.vergabeDatum = vergabe;
    return p;
}

KundeModel
regelKunde(const QString &id, QList<std::optional<QDate>> geburtstage, bool archiviert = false)
{
    KundeModel k;
    k.id = id;
    k.firma = u"Firma "_s + id;
    k.archiviert = archiviert;
    int n = 0;
    for (const auto &tag : geburtstage) {
        AnsprechpartnerModel a;
        a.id = id + QString::number(++n);
        a.name = u"Kontakt "_s + a.id;
        if (tag)
            a.geburtstag = tag->startOfDay();
        k.ansprechpartner << a;
    }
    return k;
}

StartAufgabe regelAufgabe(const QString &id,
                          std::optional<QDateTime> faellig,
                          AufgabenPrioritaet p = AufgabenPrioritaet::mittel,
                          bool erledigt = false)
{
    return {id, u"Aufgabe "_s + id, faellig, erledigt, p};
}

QStringList aufgabenIds(const QList<StartAufgabe> &aufgaben)
{
    QStringList liste;
    for (const auto &a : aufgaben)
        liste << a.id;
    return liste;
}

} // namespace

TEST(StartRegeln, SpaltenNachVerfuegbarerBreite)
{
    struct Fall
    {
        int breite;
        start::Spalten spalten;
    };
    const Fall faelle[] = {{320, {2, 1.1}},
                           {599, {2, 1.1}},
                           {600, {3, 1.4}},
                           {899, {3, 1.4}},
                           {900, {4, 1.4}},
                           {1399, {4, 1.4}},
                           {1400, {5, 1.4}},
                           {1800, {6, 1.4}}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.breite);
        EXPECT_EQ(start::spaltenRegel(f.breite), f.spalten);
    }
}

// The panel takes 38 % of the body within 300 to 440; the grid gets the rest minus the divider,
// and the column rule counts that width, not the window's.
TEST(StartRegeln, SeitenPanelUndRasterBreite)
{
    struct Fall
    {
        int breite;
        int panel;
        int raster;
        int spalten;
    };
    const Fall faelle[] = {
        {600, 300, 299, 2}, {1000, 380, 619, 3}, {1400, 440, 959, 4}, {2000, 440, 1559, 5}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.breite);
        EXPECT_EQ(start::seitenPanelBreite(f.breite), f.panel);
        EXPECT_EQ(start::rasterBreite(f.breite), f.raster);
        EXPECT_EQ(start::spaltenRegel(start::rasterBreite(f.breite)).anzahl, f.spalten);
    }
}

TEST(StartRegeln, KachelnZaehlenIhreBereiche)
{
    const QList<ProjektModel> projekte {
        regelProjekt(u"1"_s, ProjektStatus::inBearbeitung, {}),
        regelProjekt(u"2"_s, ProjektStatus::archiviert, {}),
        regelProjekt(u"3"_s, ProjektStatus::inBearbeitung, {}),
    };
    const QList<KundeModel> kunden {regelKunde(u"a"_s, {}), regelKunde(u"b"_s, {}, true)};
    struct Fall
    {
        const char *titel;
        QList<StartAufgabe> aufgaben;
        BereichsZahlen bereiche;
        QString schluessel;
        QString untertitel;
        quint32 farbe;
    };
    const QDateTime gestern = regelJetzt.addDays(-1);
    const Fall faelle[] = {
        {"aktive Projekte", {}, {}, u"tile_projekte"_s, u"2 aktive Projekte"_s, akzentFarbe::teal},
        {"Kunden ohne Archiv", {}, {}, u"tile_kunden"_s, u"1 Kunde"_s, akzentFarbe::teal},
        {"offen, keine überfällig",
         {regelAufgabe(u"a"_s, {}), regelAufgabe(u"b"_s, regelJetzt.addDays(2))},
         {},
         u"tile_aufgaben"_s,
         u"2 offen"_s,
         akzentFarbe::teal},
        {"eine überfällig",
         {regelAufgabe(u"a"_s, {}), regelAufgabe(u"b"_s, gestern)},
         {},
         u"tile_aufgaben"_s,
         u"1 überfällig"_s,
         akzentFarbe::rot},
        {"erledigte zählen nicht",
         {regelAufgabe(u"a"_s, gestern, AufgabenPrioritaet::hoch, true)},
         {},
         u"tile_aufgaben"_s,
         u"0 offen"_s,
         akzentFarbe::teal},
        {"Vertrieb leer",
         {},
         {},
         u"tile_hub_vertrieb"_s,
         u"Angebote · Aufträge · Rechnungen"_s,
         akzentFarbe::orange},
        {"Vertrieb ohne offenen Auftrag",
         {},
         {.angebote = 3, .auftraege = {2, 0}},
         u"tile_hub_vertrieb"_s,
         u"3 Angebote · 2 Aufträge"_s,
         akzentFarbe::orange},
        {"Vertrieb mit offenen",
         {},
         {.angebote = 3, .auftraege = {4, 1}},
         u"tile_hub_vertrieb"_s,
         u"3 Angebote · 1 offen"_s,
         akzentFarbe::orange},
        {"eine offene Bestellung",
         {},
         {.offeneBestellungen = 1},
         u"tile_hub_einkauf"_s,
         u"1 offene Bestellung"_s,
         akzentFarbe::teal},
        {"zwei offene Bestellungen",
         {},
         {.offeneBestellungen = 2},
         u"tile_hub_einkauf"_s,
         u"2 offene Bestellungen"_s,
         akzentFarbe::teal},
        {"Lager unter Mindestbestand",
         {},
         {.unterMindestbestand = 4},
         u"tile_hub_lager"_s,
         u"4 unter Mindest"_s,
         akzentFarbe::rot},
        {"Lager in Ordnung",
         {},
         {},
         u"tile_hub_lager"_s,
         u"Bestand · Artikelkatalog"_s,
         akzentFarbe::teal},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        const QList<Kachel> kacheln = start::startKacheln(
            start::zaehle(projekte, kunden, f.aufgaben, f.bereiche, regelJetzt));
        ASSERT_EQ(kacheln.size(), 9);
        const auto it = std::find_if(kacheln.begin(), kacheln.end(), [&](const Kachel &k) {
            return k.schluessel == f.schluessel;
        });
        ASSERT_NE(it, kacheln.end());
        EXPECT_EQ(it->untertitel, f.untertitel);
        EXPECT_EQ(it->farbe, f.farbe);
    }
}

// From three days back to thirty ahead, counted in whole days from today's midnight and cut
// toward zero; only projects in progress; earliest first.
TEST(StartRegeln, TermineVonMinusDreiBisDreissigTagen)
{
    const QDateTime heute = regelJetzt.date().startOfDay();
    struct Fall
    {
        const char *titel;
        QDateTime datum;
        std::optional<int> tage;
    };
    const Fall faelle[] = {
        {"drei Tage zurück, Mitternacht", heute.addDays(-3), -3},
        {"vier Tage zurück, Mitternacht", heute.addDays(-4), std::nullopt},
        {"vier Tage zurück, 10 Uhr", heute.addDays(-4).addSecs(10 * 3600), -3},
        {"heute", heute.addSecs(15 * 3600), 0},
        {"morgen", heute.addDays(1), 1},
        {"dreißig Tage voraus", heute.addDays(30), 30},
        {"einunddreißig Tage voraus", heute.addDays(31), std::nullopt},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        const auto liste = start::termine(
            {regelProjekt(u"p"_s, ProjektStatus::inBearbeitung, f.datum)}, regelJetzt);
        if (!f.tage) {
            EXPECT_TRUE(liste.isEmpty());
            continue;
        }
        ASSERT_EQ(liste.size(), 1);
        EXPECT_EQ(liste[0].tage, *f.tage);
        EXPECT_EQ(liste[0].terminTyp, u"Planungsabschluss"_s);
    }
    EXPECT_TRUE(start::termine({regelProjekt(u"x"_s, ProjektStatus::archiviert, heute)}, regelJetzt)
                    .isEmpty());

    const auto sortiert = start::termine(
        {regelProjekt(u"a"_s, ProjektStatus::inBearbeitung, heute.addDays(9), heute.addDays(2)),
         regelProjekt(u"b"_s, ProjektStatus::inBearbeitung, {}, {}, heute.addDays(-1))},
        regelJetzt);
    ASSERT_EQ(sortiert.size(), 3);
    EXPECT_EQ(sortiert[0].terminTyp, u"Vergabe"_s);
    EXPECT_EQ(sortiert[1].terminTyp, u"Angebotsabgabe"_s);
    EXPECT_EQ(sortiert[2].terminTyp, u"Planungsabschluss"_s);
}

TEST(StartRegeln, TagesTexte)
{
    const std::pair<int, QString> faelle[] = {
        {-3, u"vor 3 T."_s}, {0, u"heute"_s}, {1, u"morgen"_s}, {12, u"in 12 T."_s}};
    for (const auto &[tage, text] : faelle)
        EXPECT_EQ(start::tagesText(tage), text);
}

// The next birthday is counted from today's midnight; 29 February falls on 1 March in a common
// year; archived customers and contacts without a date never appear.
TEST(StartRegeln, GeburtstageDerNaechstenDreissigTage)
{
    struct Fall
    {
        const char *titel;
        QDate geboren;
        std::optional<int> tage;
    };
    const Fall faelle[] = {
        {"heute", QDate(1980, 2, 17), 0},
        {"gestern: erst in einem Jahr", QDate(1980, 2, 16), std::nullopt},
        {"29. Februar im Gemeinjahr am 1. März", QDate(1984, 2, 29), 12},
        {"in dreißig Tagen", QDate(1990, 3, 19), 30},
        {"in einunddreißig Tagen", QDate(1990, 3, 20), std::nullopt},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        const auto liste = start::geburtstage({regelKunde(u"k"_s, {f.geboren})}, regelJetzt);
        if (!f.tage) {
            EXPECT_TRUE(liste.isEmpty());
            continue;
        }
        ASSERT_EQ(liste.size(), 1);
        EXPECT_EQ(liste[0].tage, *f.tage);
        EXPECT_EQ(liste[0].firma, u"Firma k"_s);
    }
    // In a leap year the same contact comes on the 29th itself.
    const auto schaltjahr = start::geburtstage({regelKunde(u"k"_s, {QDate(1984, 2, 29)})},
                                               QDateTime(QDate(2028, 2, 17), QTime(8, 0)));
    ASSERT_EQ(schaltjahr.size(), 1);
    EXPECT_EQ(schaltjahr[0].tage, 12);

    const auto gemischt = start::geburtstage({regelKunde(u"a"_s, {QDate(1970, 3, 1), std::nullopt}),
                                              regelKunde(u"b"_s, {QDate(1970, 2, 18)}, true),
                                              regelKunde(u"c"_s, {QDate(1970, 2, 20)})},
                                             regelJetzt);
    ASSERT_EQ(gemischt.size(), 2);
    EXPECT_EQ(gemischt[0].kundeId, u"c"_s);
    EXPECT_EQ(gemischt[1].kundeId, u"a"_s);
}

TEST(StartRegeln, OffeneAufgabenUeberfaelligZuerstDannFaelligkeitDannPrioritaet)
{
    const QList<StartAufgabe> ohneDatum {
        regelAufgabe(u"niedrig"_s, {}, AufgabenPrioritaet::niedrig),
        regelAufgabe(u"hoch"_s, {}, AufgabenPrioritaet::hoch),
        regelAufgabe(u"mittel"_s, {}, AufgabenPrioritaet::mittel)};
    EXPECT_EQ(aufgabenIds(start::offeneAufgabenSortiert(ohneDatum, regelJetzt)),
              (QStringList {u"hoch"_s, u"mittel"_s, u"niedrig"_s}));

    const QList<StartAufgabe> gemischt {
        regelAufgabe(u"spaeter"_s, regelJetzt.addDays(5), AufgabenPrioritaet::hoch),
        regelAufgabe(u"ohne"_s, {}, AufgabenPrioritaet::hoch),
        regelAufgabe(u"bald"_s, regelJetzt.addDays(1), AufgabenPrioritaet::niedrig),
        regelAufgabe(u"erledigt"_s, regelJetzt.addDays(-9), AufgabenPrioritaet::hoch, true),
        regelAufgabe(u"ueberfaellig"_s, regelJetzt.addDays(-2), AufgabenPrioritaet::niedrig),
    };
    EXPECT_EQ(aufgabenIds(start::offeneAufgabenSortiert(gemischt, regelJetzt)),
              (QStringList {u"ueberfaellig"_s, u"bald"_s, u"spaeter"_s, u"ohne"_s}));
}

// The preview shows the three most recently created open tasks, in the list's order.
TEST(StartRegeln, VorschauNimmtDieErstenDreiOffenen)
{
    const QList<StartAufgabe> aufgaben {
        regelAufgabe(u"1"_s, {}, AufgabenPrioritaet::niedrig),
        regelAufgabe(u"2"_s, {}, AufgabenPrioritaet::niedrig, true),
        regelAufgabe(u"3"_s, {}, AufgabenPrioritaet::niedrig),
        regelAufgabe(u"4"_s, {}, AufgabenPrioritaet::niedrig),
        regelAufgabe(u"5"_s, regelJetzt.addDays(-3), AufgabenPrioritaet::hoch),
        regelAufgabe(u"6"_s, {}, AufgabenPrioritaet::hoch),
    };
    EXPECT_EQ(aufgabenIds(start::aufgabenVorschau(aufgaben)),
              (QStringList {u"1"_s, u"3"_s, u"4"_s}));
}

TEST(StartRegeln, EinladungsText)
{
    EXPECT_EQ(start::einladungsText(1), u"1 offene Einladung"_s);
    EXPECT_EQ(start::einladungsText(2), u"2 offene Einladungen"_s);
}
