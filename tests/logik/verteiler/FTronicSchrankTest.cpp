#include "logik/stueckliste/AngebotPositionen.h"
#include "logik/stueckliste/VerteilungPositionen.h"
#include "logik/verteiler/SchrankKatalog.h"

#include <gtest/gtest.h>

namespace ftronicschranktest {

using namespace Qt::StringLiterals;
using namespace verteiler;
using T = SchaltschrankElementTyp;
using M = FTronicModulTyp;

SchaltschrankElement in(T typ, int reihe)
{
    SchaltschrankElement e = SchaltschrankElement::neu(typ);
    e.reiheIndex = reihe;
    e.slotIndex = 0;
    return e;
}

QList<SchaltschrankElement> reihen(int n)
{
    QList<SchaltschrankElement> l;
    for (int i = 0; i < n; ++i)
        l << in(T::lssB16, i);
    return l;
}

HakKonfiguration hak(ZaehlerTyp zaehler, bool apz)
{
    HakKonfiguration k;
    k.zaehlerTyp = zaehler;
    k.apzFeld = apz;
    return k;
}

// The accessory rows as numbered in the maker's catalogue: 1–6 always, 7/8 per eHZ field, 9
// per three-point field, 10–13 per distribution field, 14 with a meter field, 15/16 with the APZ
// field, 17/18 with the communication field.
QList<int> zubehoerNummern(const FTronicZusammenstellung &z)
{
    const QStringList suche {u"Sammelschiene 5-polig 40 eHZ"_s,
                             u"Sammelschiene Isolierung 5-polig"_s,
                             u"Sammelschiene Endkappe 5-polig"_s,
                             u"Hauptklemme 5-polig fingersicher"_s,
                             u"Beschriftungsstreifen Schaltschrank"_s,
                             u"F-TRONIC Plombierset"_s,
                             u"F-TRONIC eHZ Verdrahtungssatz"_s,
                             u"F-TRONIC eHZ Tragschiene"_s,
                             u"F-TRONIC 3.HZ Verdrahtungssatz"_s,
                             u"N-Klemmenblock 14-polig blau"_s,
                             u"PE-Klemmenblock 14-polig"_s,
                             u"DIN Tragschiene 35 mm"_s,
                             u"F-TRONIC Abdeckblende Reihe"_s,
                             u"SLS Adapter 5-polig 40"_s,
                             u"F-TRONIC APZ Anschlussklemmen"_s,
                             u"F-TRONIC APZ Hutschiene"_s,
                             u"F-TRONIC Multimedia Montageplatte"_s,
                             u"Steckdose REG Reiheneinbau"_s};
    QList<int> n;
    for (const FTronicZubehoer &zu : z.zubehoer)
        n << static_cast<int>(suche.indexOf(zu.suchbegriff)) + 1;
    return n;
}

QList<M> typen(const FTronicZusammenstellung &z)
{
    QList<M> t;
    for (const FTronicModul &m : z.module)
        t << m.typ;
    return t;
}

TEST(FTronicSchrank, ZusammenstellungJeBoard)
{
    struct Fall
    {
        const char *name;
        bool kombiniert;
        std::optional<HakKonfiguration> konfiguration;
        QList<SchaltschrankElement> besteckung;
        QList<M> module;
        QString gehaeuse;
        QList<int> zubehoer;
    };
    QList<SchaltschrankElement> medien {in(T::lssB16, 0),
                                        in(T::lssB16, 1),
                                        in(T::fi2pol, 3),
                                        SchaltschrankElement::neu(T::medienverteiler),
                                        // field markers in a row add none
                                        in(T::verteilerFeld, 5),
                                        in(T::leerStelle, 6)};
    QList<SchaltschrankElement> unplatziert {SchaltschrankElement::neu(T::lssB16)};
    const Fall faelle[] = {
        {"UV mit Medienfeld",
         false,
         {},
         medien,
         {M::v17, M::kommunikationsfeld},
         u"ZA112"_s,
         {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 17, 18}},
        {"HAK eHZ mit APZ, 12 Reihen",
         true,
         hak(ZaehlerTyp::ehz, true),
         reihen(12),
         {M::e316, M::v17apz, M::v17},
         u"ZA113"_s,
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}},
        {"HAK Dreipunkt ohne APZ",
         true,
         hak(ZaehlerTyp::dreiPunkt, false),
         reihen(3),
         {M::e216, M::v17},
         u"ZA112"_s,
         {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14}},
        {"HAK ohne Konfiguration, leer",
         true,
         {},
         {},
         {M::e316, M::v17apz},
         u"ZA112"_s,
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}},
        {"UV unplatziert", false, {}, unplatziert, {}, u"ZA111"_s, {1, 2, 3, 4, 5, 6}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        UnterverteilungInstanz uv;
        uv.istHakErsatz = f.kombiniert;
        uv.hakKonfiguration = f.konfiguration;
        uv.besteckung = f.besteckung;
        const FTronicZusammenstellung z = waehleFTronicSchrank(uv);
        EXPECT_EQ(typen(z), f.module);
        EXPECT_EQ(z.gehaeuse.typ, f.gehaeuse);
        EXPECT_EQ(zubehoerNummern(z), f.zubehoer);
        EXPECT_TRUE(z.warnungen.isEmpty());
    }
}

// 60 rows on a combined board: ten fields, the largest housing and the warning.
TEST(FTronicSchrank, ZuGrossFuerDenKatalog)
{
    UnterverteilungInstanz uv;
    uv.istHakErsatz = true;
    uv.besteckung = reihen(60);
    const FTronicZusammenstellung z = waehleFTronicSchrank(uv);
    EXPECT_EQ(z.module.size(), 10);
    EXPECT_EQ(z.gehaeuse.typ, u"ZA117"_s);
    EXPECT_EQ(z.gehaeuse.anzeigeName(), u"F-Tronic ZA117 — Leergehäuse 7-feldrig"_s);
    EXPECT_EQ(z.warnungen,
              QStringList {u"Konfiguration benötigt 10 Felder, größtes katalogisiertes Gehäuse hat "
                           u"7 Felder. Bitte mit Großhändler individuell konfigurieren."_s});
    // the eHZ wiring comes once per eHZ field, the terminal blocks once per distribution field
    EXPECT_EQ(z.zubehoer[6].menge, 1);
    EXPECT_EQ(z.zubehoer[8].menge, 9);
}

TEST(FTronicSchrank, SuchbegriffeUndStandardteile)
{
    EXPECT_FALSE(fTronicSuchbegriffFuer(T::lssB16));
    EXPECT_EQ(fTronicSuchbegriffFuer(T::zaehlerPlatz3P), u"F-TRONIC 3-Punkt-Zählerplatz"_s);
    const auto lss = schrankStandardFuer(T::lssB16);
    ASSERT_TRUE(lss);
    EXPECT_EQ(lss->anzeigeName(), u"ABB S201-B16"_s);
    EXPECT_EQ(lss->datanormSuchbegriff(), u"2CDS251001R0165"_s);
    EXPECT_EQ(schrankStandardFuer(T::ussTyp1und2)->datanormSuchbegriff(), u"DEHN DSH TNS 255"_s);
    EXPECT_FALSE(schrankStandardFuer(T::zaehlerPlatz));
    EXPECT_FALSE(schrankStandardFuer(T::medienverteiler));
}

// A combined board named by blanks only and an ordinary one without a name; the empty combined
// one is proposed automatically, and its meter place is the cabinet maker's.
TEST(FTronicSchrank, PositionenImAngebot)
{
    UnterverteilungInstanz hakUv;
    hakUv.bezeichnung = u"   "_s;
    hakUv.istHakErsatz = true;
    HakKonfiguration k = hak(ZaehlerTyp::ehz, true);
    k.nennstrom = HakNennstrom::a50;
    hakUv.hakKonfiguration = k;
    UnterverteilungInstanz uv;
    uv.besteckung = {in(T::lssB16, 0)};
    EtageModel e;
    e.unterverteilungen = {hakUv, uv};
    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};
    const QList<AngebotPosition> pos =
        stueckliste::verteilungPositionen(p, 30, {}, stueckliste::ArtikelIndex({}));
    ASSERT_GE(pos.size(), 3);
    EXPECT_EQ(pos[0].bezeichnung,
              u"HAK + UV (kombiniert) — F-Tronic ZA112 — Leergehäuse 2-feldrig"_s);
    EXPECT_EQ(pos[0].beschreibung,
              u"mit Hausanschlusskasten · Maße: 550×1100×210 (auto-Vorschlag)"_s);
    EXPECT_EQ(pos[1].bezeichnung, u"F-Tronic E316 — eHZ-Doppelfeld (2 Zähler)"_s);
    EXPECT_EQ(pos[1].quellArtikelnummer, u"E316"_s);
    EXPECT_EQ(pos[2].bezeichnung,
              u"F-Tronic V17APZ — Verteilerfeld 5-reihig + APZ-Anschlussraum"_s);
    const auto mit = [&pos](const QString &anfang) {
        for (const AngebotPosition &x : pos)
            if (x.bezeichnung.startsWith(anfang))
                return &x;
        return static_cast<const AngebotPosition *>(nullptr);
    };
    const AngebotPosition *zweite = mit(u"Unterverteilung — F-Tronic ZA111"_s);
    ASSERT_TRUE(zweite);
    EXPECT_EQ(zweite->beschreibung, u"Maße: 300×1100×210"_s);
    const AngebotPosition *endkappen = mit(u"Sammelschienen-Endkappen-Set"_s);
    ASSERT_TRUE(endkappen);
    EXPECT_EQ(endkappen->menge, 2);
    EXPECT_EQ(endkappen->beschreibung, u"links + rechts, fingersicherer Abschluss IP2X"_s);
    for (const AngebotPosition &x : pos) {
        EXPECT_EQ(x.kategorie, AngebotKategorie::verteiler);
        EXPECT_EQ(x.aufschlagProzent, 30);
    }
    const AngebotPosition *zaehler = mit(u"F-Tronic Zähler"_s);
    ASSERT_TRUE(zaehler) << "the automatic equipment's meter place";
    EXPECT_EQ(zaehler->quellArtikelnummer, u"F-TRONIC eHZ-Zählerplatz"_s);
    EXPECT_EQ(zaehler->beschreibung, u"Fabrikat F-Tronic — Bestellung über Großhändler"_s);
}

} // namespace ftronicschranktest
