#include "logik/elektro/SonderverbrauchAufnahme.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"

#include <gtest/gtest.h>

namespace sonderverbrauchaufnahmetest {

using namespace Qt::StringLiterals;
using T = SonderverbraucherTyp;

namespace {

RaumModel raum(const QString &id, const QString &normBereich)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = id;
    r.normBereich = normBereich;
    return r;
}

} // namespace

// The lighting task is searched for parts of words, rule by rule, so one room may take the
// types of several rules, in rule order and each once.
TEST(SonderverbrauchAufnahme, VorschlaegeNachNormbereich)
{
    struct Fall
    {
        QString bereich;
        QList<T> typen;
    };
    const QList<Fall> faelle {
        {u"Küche – Kochen"_s, {T::kochfeld, T::backofen, T::geschirrspueler}},
        {u"KUECHE"_s, {T::kochfeld, T::backofen, T::geschirrspueler}},
        {u"Waschküche"_s,
         {T::kochfeld, T::backofen, T::geschirrspueler, T::waschmaschine, T::trockner}},
        {u"Maschinenkeller"_s, {T::wallbox, T::waermepumpe}},
        {u"Bad – Allgemeinbeleuchtung"_s, {T::warmwasserspeicher}},
        {u"Wellness / Sauna"_s, {T::sauna}},
        {u"Heizraum"_s, {T::waermepumpe}},
        {u"Wohnen – Lesen"_s, {}},
        {{}, {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.bereich.toStdString());
        EXPECT_EQ(sonderverbrauch::vorschlaege(raum(u"r"_s, f.bereich), {}), f.typen);
    }
    // a type the room has already leaves the suggestions
    const auto kueche = raum(u"k"_s, u"Küche"_s);
    EXPECT_EQ(
        sonderverbrauch::vorschlaege(kueche, {SonderverbraucherInstanz::neu(u"k"_s, T::kochfeld)}),
        (QList<T> {T::backofen, T::geschirrspueler}));
}

// The row texts: the summary of a fixed type, the fuse the selection shows, and the warning
// below the type's minimum.
TEST(SonderverbrauchAufnahme, ZusammenfassungAbsicherungUndWarnung)
{
    const auto wallbox = SonderverbraucherInstanz::neu(u"g"_s, T::wallbox);
    EXPECT_EQ(sonderverbrauch::zusammenfassung(wallbox), u"32 A · 3-phasig · FI/LS"_s);
    auto klima = SonderverbraucherInstanz::neu(u"r"_s, T::klimaanlage);
    EXPECT_EQ(sonderverbrauch::zusammenfassung(klima), u"16 A"_s);
    EXPECT_FALSE(sonderverbrauch::warnung(klima));

    auto eigener = SonderverbraucherInstanz::neu(u"r"_s, T::benutzerdefiniert);
    eigener.absicherungA = 35;
    EXPECT_EQ(sonderverbrauch::angezeigteAbsicherung(35), 16);
    EXPECT_EQ(sonderverbrauch::angezeigteAbsicherung(25), 25);
    EXPECT_FALSE(sonderverbrauch::warnung(eigener));
    eigener.absicherungA = 4;
    EXPECT_EQ(sonderverbrauch::warnung(eigener),
              std::optional<QString>(u"Empfehlung: mind. 6 A (Eigener Verbraucher)"_s));
    eigener.absicherungA = 6;
    EXPECT_FALSE(sonderverbrauch::warnung(eigener));
    // the cable page's line: a custom consumer left without a name is named by its type
    eigener.bezeichnung = u"  "_s;
    eigener.anzahl = 2;
    EXPECT_EQ(sonderverbrauch::listenText(eigener), u"2 × Eigener Verbraucher · 6 A"_s);
    EXPECT_EQ(sonderverbrauch::listenText(wallbox),
              u"1 × Wallbox / E-Auto · 32 A · 3-phasig · FI/LS"_s);
    EXPECT_EQ(sonderverbrauch::menueReihenfolge().size(), 13);
}

// Rooms follow the tree in stored order with "building · floor · room"; only rooms whose list
// differs from the stored one count as changed.
TEST(SonderverbrauchAufnahme, RaeumeInBaumOrdnungUndNurGeaenderte)
{
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {raum(u"Küche"_s, u"Küche"_s), raum(u"Bad"_s, u"Bad"_s)};
    eg.raeume[1].sonderverbraucher = {SonderverbraucherInstanz::neu(u"Bad"_s, T::sauna)};
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"OG"_s;
    og.raeume = {raum(u"Kind"_s, {})};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {eg, og};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    ProjektModel p;
    p.grundstuecke = {g};

    const auto raeume = sonderverbrauch::alleRaeume(p);
    ASSERT_EQ(raeume.size(), 3);
    EXPECT_EQ(raeume[0].label, u"Haus · EG · Küche"_s);
    EXPECT_EQ(raeume[2].label, u"Haus · OG · Kind"_s);
    EXPECT_EQ(raeume[2].etId, u"og"_s);
    EXPECT_EQ(raeume[2].gsId, u"g"_s);

    QHash<QString, QList<SonderverbraucherInstanz>> liste;
    for (const auto &e : raeume)
        liste.insert(e.raum.id, e.raum.sonderverbraucher);
    EXPECT_TRUE(sonderverbrauch::geaenderteRaeume(raeume, liste).isEmpty());
    liste[u"Kind"_s].append(SonderverbraucherInstanz::neu(u"Kind"_s, T::klimaanlage));
    liste[u"Bad"_s].clear();
    const auto geaendert = sonderverbrauch::geaenderteRaeume(raeume, liste);
    ASSERT_EQ(geaendert.size(), 2);
    EXPECT_EQ(geaendert[0].raum.id, u"Bad"_s);
    EXPECT_EQ(geaendert[1].raum.id, u"Kind"_s);
}

} // namespace sonderverbrauchaufnahmetest
