#include "logik/projektseiten/ProjektListenLogik.h"

#include "hilfen/TestHilfen.h"
#include "kern/Zeitpunkt.h"

#include <gtest/gtest.h>
#include <numbers>

namespace projektlistenlogiktest {

using namespace Qt::StringLiterals;

namespace {

ProjektModel listenProjekt(const QString &name,
                           ProjektStatus status = ProjektStatus::inBearbeitung,
                           std::optional<double> breite = {},
                           std::optional<double> laenge = {})
{
    ProjektModel p;
    p.id = name;
    p.name = name;
    p.status = status;
    p.breitengrad = breite;
    p.laengengrad = laenge;
    return p;
}

QStringList namen(const QList<ProjektModel> &liste, const QList<qsizetype> &stellen)
{
    QStringList n;
    for (const qsizetype i : stellen)
        n << liste[i].name;
    return n;
}

// One metre north along a meridian, in degrees, on the sphere the distances use.
const double gradJeMeter = 180.0 / (std::numbers::pi * projektseiten::erdRadiusM);

} // namespace

TEST(ProjektListenLogik, StatusFilterJeStatus)
{
    struct Fall
    {
        ProjektStatus status;
        bool inArbeit;
        bool erledigt;
    };
    using S = ProjektStatus;
    const Fall faelle[] = {
        {S::inBearbeitung, true, false},
        {S::angebotErstellt, false, false},
        {S::beauftragt, false, false},
        {S::inAusfuehrung, false, false},
        {S::abgerechnet, false, false},
        {S::abgeschlossen, false, false},
        {S::archiviert, false, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(namensTabelle(f.status).name(f.status).toStdString());
        EXPECT_EQ(projektseiten::zugelassen(StatusFilter::inArbeit, f.status), f.inArbeit);
        EXPECT_EQ(projektseiten::zugelassen(StatusFilter::abgeschlossen, f.status), f.erledigt);
        EXPECT_TRUE(projektseiten::zugelassen(StatusFilter::alle, f.status));
    }
    EXPECT_EQ(projektseiten::bezeichnung(StatusFilter::abgeschlossen), u"Erledigt"_s);
}

TEST(ProjektListenLogik, SucheInVersteckteFelderUndWieGetippt)
{
    ProjektModel p = listenProjekt(u"Halle"_s);
    p.kundennummer = u"K-2024-001"_s;
    p.kundenAnsprechpartner = u"Frau Meier"_s;
    p.ort = u"Bad Tölz"_s;
    struct Fall
    {
        QString suche;
        bool treffer;
    };
    const Fall faelle[] = {
        {u""_s, true},
        {u"k-2024"_s, true},
        {u"MEIER"_s, true},
        {u"tölz"_s, true},
        // typed as is: a single blank finds only fields with a blank
        {u" "_s, true},
        {u"halle "_s, false},
        {u"Schule"_s, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.suche.toStdString());
        EXPECT_EQ(projektseiten::passtZurSuche(p, f.suche), f.treffer);
    }
    EXPECT_FALSE(projektseiten::passtZurSuche(listenProjekt(u"Halle"_s), u" "_s));
}

TEST(ProjektListenLogik, DistanzText)
{
    struct Fall
    {
        std::optional<double> meter;
        QString text;
    };
    const Fall faelle[] = {
        {std::nullopt, u"Standort unbekannt"_s},
        {0.0, u"0 m"_s},
        {850.2, u"850 m"_s},
        {999.6, u"1000 m"_s},
        {1000.0, u"1,0 km"_s},
        {1540.0, u"1,5 km"_s},
        {123456.0, u"123,5 km"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(projektseiten::distanzText(f.meter), f.text);
    }
}

TEST(ProjektListenLogik, HaversineAufDerKugelDerKarte)
{
    // A quarter meridian is a quarter of the circumference.
    const double viertel = projektseiten::haversineMeter({0, 0}, {90, 0});
    constexpr double rundungsToleranzM = 1e-6;
    EXPECT_NEAR(viertel, std::numbers::pi / 2 * projektseiten::erdRadiusM, rundungsToleranzM);
    EXPECT_FALSE(
        projektseiten::distanzMeter(GeoPosition {48, 11}, listenProjekt(u"a"_s, {}, 48.0)));
    EXPECT_FALSE(projektseiten::distanzMeter(std::nullopt, listenProjekt(u"a"_s, {}, 48.0, 11.0)));
}

TEST(ProjektListenLogik, SortierungNachNameOderDistanz)
{
    const GeoPosition hier {48.0, 11.0};
    const QList<ProjektModel> liste {
        listenProjekt(u"apfel"_s),
        listenProjekt(u"Birne"_s, ProjektStatus::inBearbeitung, 48.0 + 999.6 * gradJeMeter, 11.0),
        listenProjekt(u"Zitrone"_s, ProjektStatus::inBearbeitung, 48.0 + 10 * gradJeMeter, 11.0),
        listenProjekt(u"Alt"_s, ProjektStatus::archiviert, 48.0, 11.0),
        listenProjekt(u"Dattel"_s, ProjektStatus::inBearbeitung, 48.0),
    };
    // capitals before small letters without a position
    EXPECT_EQ(namen(liste, projektseiten::gefiltertSortiert(liste, StatusFilter::inArbeit, {}, {})),
              (QStringList {u"Birne"_s, u"Dattel"_s, u"Zitrone"_s, u"apfel"_s}));
    // by distance; without coordinates last, among them by name
    const auto nahe = projektseiten::gefiltertSortiert(liste, StatusFilter::inArbeit, {}, hier);
    EXPECT_EQ(namen(liste, nahe),
              (QStringList {u"Zitrone"_s, u"Birne"_s, u"Dattel"_s, u"apfel"_s}));
    EXPECT_EQ(projektseiten::distanzText(projektseiten::distanzMeter(hier, liste[1])), u"1000 m"_s);
    EXPECT_EQ(
        namen(liste, projektseiten::gefiltertSortiert(liste, StatusFilter::alle, u"t"_s, hier)),
        (QStringList {u"Alt"_s, u"Zitrone"_s, u"Dattel"_s}));
}

TEST(ProjektListenLogik, PickerSucheUndRaumzahl)
{
    ProjektModel a = listenProjekt(u"Schule Nord"_s);
    a.kundenname = u"Stadt Ulm"_s;
    ProjektModel b = listenProjekt(u"Halle"_s);
    b.grundstuecke.append(GrundstueckModel {});
    b.grundstuecke[0].gebaeude.append(GebaeudeModel {});
    b.grundstuecke[0].gebaeude[0].etagen = {EtageModel {}, EtageModel {}};
    b.grundstuecke[0].gebaeude[0].etagen[0].raeume = {RaumModel {}, RaumModel {}};
    b.grundstuecke[0].gebaeude[0].etagen[1].raeume = {RaumModel {}};
    const QList<ProjektModel> liste {a, b};
    EXPECT_EQ(projektseiten::pickerTreffer(liste, u"   "_s), (QList<qsizetype> {0, 1}));
    EXPECT_EQ(projektseiten::pickerTreffer(liste, u" ulm "_s), (QList<qsizetype> {0}));
    EXPECT_EQ(projektseiten::pickerUntertitel(a), u"Stadt Ulm · 0 Räume"_s);
    EXPECT_EQ(projektseiten::pickerUntertitel(b), u"3 Räume"_s);
}

} // namespace projektlistenlogiktest
