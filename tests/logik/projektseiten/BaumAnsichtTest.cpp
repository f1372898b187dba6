#include "logik/projektseiten/BaumAnsicht.h"

#include "kern/json/Json.h"
#include "models/elemente/AkzentflaecheInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <gtest/gtest.h>

namespace baumansichttest {

using namespace Qt::StringLiterals;

namespace {

RaumModel raum(const QString &id, bool schnell = false)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = id;
    r.schnellErfasst = schnell;
    return r;
}

} // namespace

// The head lines of the tree: counts with their singular, the use type only when stored, the
// ceiling height with a decimal point, and rooms captured on the go not counted in their floor.
TEST(BaumAnsicht, UntertitelDerEbenen)
{
    GebaeudeModel b;
    b.etagen.resize(1);
    EXPECT_EQ(projektseiten::gebaeudeUntertitel(b), u"1 Etage"_s);
    b.nutzungstyp = GebaeudeNutzungstyp::buero;
    b.etagen.resize(3);
    EXPECT_EQ(projektseiten::gebaeudeUntertitel(b), u"Büro  ·  3 Etagen"_s);
    b.etagen.clear();
    b.nutzungstyp = GebaeudeNutzungstyp::efh;
    EXPECT_EQ(projektseiten::gebaeudeUntertitel(b), u"Einfamilienhaus (EFH)  ·  0 Etagen"_s);

    GrundstueckModel g;
    EXPECT_EQ(projektseiten::grundstueckUntertitel(g), u"0 Gebäude"_s);

    EtageModel e;
    e.deckenhoehe = 3;
    e.raeume = {raum(u"a"_s), raum(u"b"_s), raum(u"schnell"_s, true)};
    EXPECT_EQ(projektseiten::etageUntertitel(e), u"3,0 m  ·  2 Räume"_s);
    EXPECT_EQ(projektseiten::gelisteteRaeume(e).size(), 2);
    e.deckenhoehe = 2.75;
    e.raeume = {raum(u"a"_s)};
    EXPECT_EQ(projektseiten::etageUntertitel(e), u"2,8 m  ·  1 Raum"_s);
    e.raeume = {raum(u"nur-schnell"_s, true)};
    EXPECT_EQ(projektseiten::etageUntertitel(e), u"2,8 m  ·  0 Räume"_s);
}

// Which nodes start open: a site without buildings stays closed, a floor whose only room was
// captured on the go opens (it has rooms), and above the room limit every floor starts closed.
TEST(BaumAnsicht, StartOffenNachInhalt)
{
    ProjektModel p;
    GrundstueckModel leer;
    leer.id = u"leer"_s;
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel ohneEtagen;
    ohneEtagen.id = u"ohne"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    EtageModel e;
    e.id = u"e"_s;
    e.raeume = {raum(u"s"_s, true)};
    EtageModel ohneRaeume;
    ohneRaeume.id = u"e0"_s;
    b.etagen = {e, ohneRaeume};
    g.gebaeude = {ohneEtagen, b};
    p.grundstuecke = {leer, g};
    EXPECT_EQ(projektseiten::baumStartOffen(p, 100), (QSet<QString> {u"g"_s, u"b"_s, u"e"_s}));
    EXPECT_EQ(projektseiten::baumStartOffen(p, 0), (QSet<QString> {u"g"_s, u"b"_s}));
}

// The parts below the tree: captured rooms with their floor's path and escape routes, accent
// areas by room with a blank name shown as "Akzentfläche".
TEST(BaumAnsicht, SchnellerfassteRaeumeUndAkzentflaechen)
{
    ProjektModel p;
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    EtageModel e;
    e.id = u"e"_s;
    e.rettungswege.resize(2);
    RaumModel foyer = raum(u"Foyer"_s);
    AkzentflaecheInstanz bild;
    bild.bezeichnung = u"Bildwand"_s;
    AkzentflaecheInstanz ohneName;
    ohneName.bezeichnung = u"  "_s;
    foyer.akzentflaechen = elemente::alsJson(QList<AkzentflaecheInstanz> {bild, ohneName});
    RaumModel laden = raum(u"Laden"_s);
    laden.akzentflaechen = elemente::alsJson(QList<AkzentflaecheInstanz> {bild});
    e.raeume = {foyer, raum(u"Abstellraum"_s, true), laden};
    b.etagen = {e};
    g.gebaeude = {b};
    p.grundstuecke = {g};

    const QList<projektseiten::SchnellerfassterRaum> schnell =
        projektseiten::schnellerfassteRaeume(p);
    ASSERT_EQ(schnell.size(), 1);
    EXPECT_EQ(schnell[0].raum.id, u"Abstellraum"_s);
    EXPECT_EQ((QStringList {schnell[0].gsId, schnell[0].gebId, schnell[0].etageId}),
              (QStringList {u"g"_s, u"b"_s, u"e"_s}));
    EXPECT_EQ(schnell[0].rettungswege.size(), 2);
    EXPECT_EQ(projektseiten::akzentEintraege(p),
              (QList<projektseiten::AkzentEintrag> {{u"Bildwand"_s, u"Foyer"_s},
                                                    {u"Akzentfläche"_s, u"Foyer"_s},
                                                    {u"Bildwand"_s, u"Laden"_s}}));
}

// The bill-of-materials tile: a band of six placements of an ordinary type and two single
// placements of that type count 3; an emergency band's first member still marks its band, so
// its other members are not counted either; exit signs are left out; a type the library lacks is
// named by the first eight characters of its id, a short id as it stands.
TEST(BaumAnsicht, StuecklistenKachel)
{
    const auto platz = [](const QString &typ,
                          std::optional<QString> band = std::nullopt,
                          LeuchtenKontext kontext = LeuchtenKontext::allgemein) {
        LeuchtenInstanz l;
        l.leuchtenId = typ;
        l.lichtbandGruppenId = std::move(band);
        l.kontext = kontext;
        return l;
    };
    RaumModel r = raum(u"r"_s);
    for (int i = 0; i < 6; ++i)
        r.leuchten.append(platz(u"panel"_s, u"band-1"_s));
    r.leuchten.append(platz(u"panel"_s));
    r.leuchten.append(platz(u"0123456789abcdef"_s));
    r.leuchten.append(platz(u"panel"_s));
    r.leuchten.append(platz(u"not"_s, u"band-n"_s, LeuchtenKontext::notbeleuchtung));
    r.leuchten.append(platz(u"not"_s, u"band-n"_s, LeuchtenKontext::allgemein));
    r.leuchten.append(platz(u"rzl"_s, std::nullopt, LeuchtenKontext::rettungszeichen));
    r.leuchten.append(platz(u"kurz"_s));
    EtageModel e;
    e.raeume = {r};
    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lumen"_s;
    panel.modellName = u"Panel 600"_s;
    EXPECT_EQ(projektseiten::stuecklistenDigest(p, {{u"panel"_s, panel}}),
              (QList<projektseiten::KachelLeuchte> {{u"panel"_s, u"Lumen Panel 600"_s, 3},
                                                    {u"0123456789abcdef"_s, u"01234567"_s, 1},
                                                    {u"kurz"_s, u"kurz"_s, 1}}));
    EXPECT_TRUE(projektseiten::stuecklistenDigest(ProjektModel {}, {}).isEmpty());
}

TEST(BaumAnsicht, EnergieklassenFarbe)
{
    using projektseiten::KlassenTon;
    const QList<QPair<QString, KlassenTon>> faelle {{u"A"_s, KlassenTon::gut},
                                                    {u"B"_s, KlassenTon::gut},
                                                    {u"C"_s, KlassenTon::mittel},
                                                    {u"D"_s, KlassenTon::mittel},
                                                    {u"E"_s, KlassenTon::schlecht},
                                                    {u"G"_s, KlassenTon::schlecht},
                                                    {u"–"_s, KlassenTon::schlecht}};
    for (const auto &[klasse, ton] : faelle)
        EXPECT_EQ(projektseiten::energieklassenTon(klasse), ton) << klasse.toStdString();
}

} // namespace baumansichttest
