#include "kern/EnumTabelle.h"

#include "hilfen/TestHilfen.h"
#include "kern/EigeneNamen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum class Schutz { lssB16, fiLs2pol, reserve };

struct SchutzDaten
{
    int te = 1;
    bool fi = false;
};

const EnumTabelle<Schutz, SchutzDaten> &schutzTabelle()
{
    using T = Schutz;
    static const EnumTabelle<T, SchutzDaten> t {
        {enumWert<T::lssB16>, u"LSS B16"_s},
        {enumWert<T::fiLs2pol>, u"FI/LS 2p"_s, {2, true}, {u"rcbo"_s, u"fiLs"_s}},
        {enumWert<T::reserve>},
    };
    return t;
}

// Enumerations declared in other scopes, as the compiler spells them differently.
struct Schrank
{
    enum class Feld { apzFeld, zaehlerPlatz3P };
};
namespace bereich {
enum class Lage : unsigned char { oben, unten };
} // namespace bereich

} // namespace

TEST(EnumTabelle, NameIstDieSchreibweiseDesEnumerators)
{
    EXPECT_EQ(enumWert<Schutz::fiLs2pol>.name, "fiLs2pol");
    EXPECT_EQ(enumWert<Schrank::Feld::zaehlerPlatz3P>.name, "zaehlerPlatz3P");
    EXPECT_EQ(enumWert<bereich::Lage::unten>.name, "unten");
    EXPECT_EQ(enumWert<bereich::Lage::unten>.wert, bereich::Lage::unten);
}

TEST(EnumTabelle, NamenHinUndZurueck)
{
    const auto &namen = schutzTabelle().namen();
    struct Fall
    {
        Schutz wert;
        QString name;
    };
    const Fall faelle[] = {
        {Schutz::lssB16, u"lssB16"_s},
        {Schutz::fiLs2pol, u"fiLs2pol"_s},
        {Schutz::reserve, u"reserve"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        EXPECT_EQ(namen.name(fall.wert), fall.name);
        EXPECT_EQ(namen.finde(fall.name), fall.wert);
        EXPECT_EQ(schutzTabelle().name(fall.wert), fall.name);
    }
}

TEST(EnumTabelle, AeltereNamenWerdenGelesenAberNieGeschrieben)
{
    const auto &namen = schutzTabelle().namen();
    EXPECT_EQ(namen.finde(u"rcbo"_s), Schutz::fiLs2pol);
    EXPECT_EQ(namen.finde(u"fiLs"_s), Schutz::fiLs2pol);
    EXPECT_EQ(namen.name(Schutz::fiLs2pol), u"fiLs2pol"_s);

    // own names first in row order, then the older ones
    const QList<std::pair<Schutz, QString>> erwartet {
        {Schutz::lssB16, u"lssB16"_s},
        {Schutz::fiLs2pol, u"fiLs2pol"_s},
        {Schutz::reserve, u"reserve"_s},
        {Schutz::fiLs2pol, u"rcbo"_s},
        {Schutz::fiLs2pol, u"fiLs"_s},
    };
    EXPECT_EQ(namen.eintraege(), erwartet);
    EXPECT_EQ(namen.anzahlWerte(), 3);
}

TEST(EnumTabelle, UnbekannterNameGibtDenErsatz)
{
    const auto &namen = schutzTabelle().namen();
    const QString unbekannt[] = {u"lssB32"_s, u""_s, u"LSSB16"_s, u"LSS B16"_s, u" lssB16"_s};
    for (const QString &text : unbekannt) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(namen.finde(text), std::nullopt);
        EXPECT_EQ(namen.aus(text, Schutz::reserve), Schutz::reserve);
    }
    EXPECT_EQ(namen.aus(u"lssB16"_s, Schutz::reserve), Schutz::lssB16);
}

TEST(EnumTabelle, BezeichnungUndDatenJeZeile)
{
    const auto &t = schutzTabelle();
    EXPECT_EQ(t.bezeichnung(Schutz::lssB16), u"LSS B16"_s);
    EXPECT_EQ(t.bezeichnung(Schutz::fiLs2pol), u"FI/LS 2p"_s);
    EXPECT_EQ(t.bezeichnung(Schutz::reserve), QString());
    EXPECT_EQ(t.daten(Schutz::fiLs2pol).te, 2);
    EXPECT_TRUE(t.daten(Schutz::fiLs2pol).fi);
    EXPECT_EQ(t.daten(Schutz::lssB16).te, 1);
    EXPECT_FALSE(t.daten(Schutz::lssB16).fi);
}

TEST(EnumTabelle, WertOhneZeile)
{
    const auto &t = schutzTabelle();
    const auto fremd = static_cast<Schutz>(7);
    EXPECT_EQ(t.name(fremd), QString());
    EXPECT_EQ(t.bezeichnung(fremd), QString());
    EXPECT_EQ(t.zeile(fremd), nullptr);
    EXPECT_EQ(t.daten(fremd).te, 1);

    const EnumTabelle<Schutz, SchutzDaten> mitErsatz({{enumWert<Schutz::lssB16>}}, {0, true});
    EXPECT_EQ(mitErsatz.daten(Schutz::reserve).te, 0);
    EXPECT_TRUE(mitErsatz.daten(Schutz::reserve).fi);
    EXPECT_EQ(mitErsatz.name(Schutz::reserve), QString());
}

// Rows out of declaration order are still found, by value and by name.
TEST(EnumTabelle, ZeilenInFremderReihenfolge)
{
    using T = Schutz;
    const EnumTabelle<T, SchutzDaten> t {
        {enumWert<T::reserve>, u"Reserve"_s},
        {enumWert<T::lssB16>, u"LSS"_s, {1, false}},
        {enumWert<T::fiLs2pol>, u"FI/LS"_s, {2, true}},
    };
    EXPECT_EQ(t.bezeichnung(T::lssB16), u"LSS"_s);
    EXPECT_EQ(t.bezeichnung(T::reserve), u"Reserve"_s);
    EXPECT_EQ(t.daten(T::fiLs2pol).te, 2);
    EXPECT_EQ(t.namen().finde(u"lssB16"_s), T::lssB16);
    EXPECT_EQ(t.namen().name(T::fiLs2pol), u"fiLs2pol"_s);
    EXPECT_TRUE(t.namen().konflikte().isEmpty());
}

TEST(EnumTabelle, KonflikteEinerKopiertenZeile)
{
    using T = Schutz;
    EXPECT_EQ(schutzTabelle().namen().konflikte(), QStringList());

    struct Fall
    {
        const char *was;
        EnumTabelle<T> tabelle;
        QStringList konflikte;
    };
    const Fall faelle[] = {
        {"Wert doppelt",
         {{enumWert<T::lssB16>}, {enumWert<T::fiLs2pol>}, {enumWert<T::fiLs2pol>}},
         {u"Name \"fiLs2pol\" doppelt"_s, u"Wert 1 hat zwei Namen"_s}},
        {"alter Name gleich einem eigenen",
         {{enumWert<T::lssB16>, {}, {}, {u"fiLs2pol"_s}}, {enumWert<T::fiLs2pol>}},
         {u"Name \"fiLs2pol\" doppelt"_s}},
        {"alter Name zweimal",
         {{enumWert<T::lssB16>, {}, {}, {u"alt"_s}}, {enumWert<T::fiLs2pol>, {}, {}, {u"alt"_s}}},
         {u"Name \"alt\" doppelt"_s}},
        {"gesund", {{enumWert<T::lssB16>}, {enumWert<T::reserve>}}, {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(fall.tabelle.namen().konflikte(), fall.konflikte);
    }
    // the first name of a doubled one is the one read
    EXPECT_EQ(faelle[2].tabelle.namen().finde(u"alt"_s), T::lssB16);
}

// Tables written as plain name lists read the same way.
TEST(NamensTabelle, ListeMitAeltererNamenAmEnde)
{
    const NamensTabelle<Schutz> t {
        {Schutz::lssB16, u"lssB16"_s},
        {Schutz::fiLs2pol, u"fiLs2pol"_s},
        {Schutz::fiLs2pol, u"rcd"_s},
    };
    EXPECT_EQ(t.name(Schutz::fiLs2pol), u"fiLs2pol"_s);
    EXPECT_EQ(t.finde(u"rcd"_s), Schutz::fiLs2pol);
    EXPECT_EQ(t.name(Schutz::reserve), QString());
    EXPECT_EQ(t.finde(u"reserve"_s), std::nullopt);

    const NamensTabelle<Schutz> verwaist(
        {{Schutz::lssB16, u"lssB16"_s}, {Schutz::reserve, u"alt"_s}}, 1);
    EXPECT_EQ(verwaist.konflikte(),
              QStringList {u"Alter Name \"alt\" für einen Wert ohne eigenen Namen"_s});
}

// A name read from a stored row's bytes finds what the same name as text finds: older names,
// the first of a doubled name, names beyond ASCII, and nothing for names that differ only in
// case, by a byte more or less, or are empty.
TEST(NamensTabelle, NamenAusUtf8WieAusText)
{
    const NamensTabelle<Schutz> t({{Schutz::lssB16, u"lssB16"_s},
                                   {Schutz::fiLs2pol, u"fiLs2pol"_s},
                                   {Schutz::reserve, u"Größe"_s},
                                   {Schutz::fiLs2pol, u"rcd"_s},
                                   {Schutz::reserve, u"rcd"_s},
                                   {Schutz::lssB16, u"lss"_s}},
                                  3);
    const char *namen[] = {"lssB16",
                           "fiLs2pol",
                           "Größe",
                           "rcd",
                           "lss",
                           "LSSB16",
                           "lssB1",
                           "lssB16 ",
                           "",
                           "Gr\xc3",
                           "fi"};
    for (const char *name : namen) {
        SCOPED_TRACE(name);
        EXPECT_EQ(t.findeUtf8(name), t.finde(QString::fromUtf8(name)));
    }
    EXPECT_EQ(t.findeUtf8("rcd"), Schutz::fiLs2pol);
    EXPECT_EQ(t.findeUtf8("Größe"), Schutz::reserve);
    EXPECT_EQ(t.findeUtf8("lss"), Schutz::lssB16);
    EXPECT_EQ(t.findeUtf8("LSSB16"), std::nullopt);
}

// A table of bare enumerators: their spellings in the order given, no labels, and the choice
// in that order; the scoped enumeration's names carry no scope.
TEST(EnumTabelle, EigeneNamenInGegebenerReihenfolge)
{
    using F = Schrank::Feld;
    const auto &t = eigeneTabelle<F::zaehlerPlatz3P, F::apzFeld>();
    EXPECT_EQ(t.werte(), (QList<F> {F::zaehlerPlatz3P, F::apzFeld}));
    EXPECT_EQ(t.name(F::apzFeld), u"apzFeld"_s);
    EXPECT_EQ(t.name(F::zaehlerPlatz3P), u"zaehlerPlatz3P"_s);
    EXPECT_EQ(t.bezeichnung(F::apzFeld), QString());
    const auto &nochmal = eigeneTabelle<F::zaehlerPlatz3P, F::apzFeld>();
    EXPECT_EQ(&t, &nochmal);

    const auto &namen = eigeneNamen<Schutz::lssB16, Schutz::fiLs2pol, Schutz::reserve>();
    EXPECT_EQ(namen.finde(u"fiLs2pol"_s), Schutz::fiLs2pol);
    EXPECT_EQ(namen.finde(u"FiLs2pol"_s), std::nullopt);
    EXPECT_EQ(namen.aus(u"rcbo"_s, Schutz::reserve), Schutz::reserve);
    EXPECT_TRUE(namen.konflikte().isEmpty());
    EXPECT_EQ(namen.anzahlWerte(), 3);
}

// Every enumerator up to the last one named, in declaration order, read from the declaration
// alone: the same table as listing them by hand, and a name that is no enumerator's is unknown.
TEST(EnumTabelle, EigeneNamenBisZumLetzten)
{
    const auto &namen = eigeneNamenBis<Schutz::reserve>();
    EXPECT_EQ(&namen, &(eigeneNamen<Schutz::lssB16, Schutz::fiLs2pol, Schutz::reserve>()));
    EXPECT_EQ(namen.anzahlWerte(), 3);
    EXPECT_EQ(namen.name(Schutz::lssB16), u"lssB16"_s);
    EXPECT_EQ(namen.finde(u"reserve"_s), Schutz::reserve);
    EXPECT_EQ(namen.finde(u"Schutz::reserve"_s), std::nullopt);

    const auto &lage = eigeneNamenBis<bereich::Lage::unten>();
    EXPECT_EQ(lage.name(bereich::Lage::oben), u"oben"_s);
    EXPECT_EQ(lage.name(bereich::Lage::unten), u"unten"_s);
}
