#include "logik/projektseiten/Cie97Auswahl.h"

#include <gtest/gtest.h>

namespace cie97auswahltest {

using namespace Qt::StringLiterals;
using projektseiten::MassgeblicheLebensdauer;

namespace {

LeuchteModel typ(const QString &id, int lxx, int stunden, Bauart bauart)
{
    LeuchteModel l;
    l.id = id;
    l.lebensdauerLxx = lxx;
    l.lebensdauerStunden = stunden;
    l.bauart = bauart;
    return l;
}

RaumModel raumMit(const QStringList &typen)
{
    RaumModel r;
    for (const QString &t : typen) {
        LeuchtenInstanz l;
        l.leuchtenId = t;
        r.leuchten.append(l);
    }
    return r;
}

} // namespace

// The placement of the smallest Lx governs, the first of equals; a type not in the catalogue
// counts as L80, 50000 h, closed; an empty room gives those defaults too.
TEST(Cie97Auswahl, MassgeblicheLebensdauer)
{
    const QList<LeuchteModel> katalog {
        typ(u"band"_s, 90, 60000, Bauart::lichtband),
        typ(u"feucht"_s, 70, 35000, Bauart::feuchtraumleuchte),
        typ(u"panel"_s, 70, 40000, Bauart::ledPanel),
    };
    const MassgeblicheLebensdauer vorgabe;
    struct Fall
    {
        const char *name;
        QStringList typen;
        MassgeblicheLebensdauer erwartet;
    };
    const Fall faelle[] = {
        {"leer", {}, vorgabe},
        {"ein Band", {u"band"_s}, {60000, 90, LeuchtenWartungsTyp::direktOffen}},
        {"kleinstes Lx gewinnt, erstes von gleichen",
         {u"band"_s, u"feucht"_s, u"panel"_s},
         {35000, 70, LeuchtenWartungsTyp::dichtIP6x}},
        {"unbekannter Typ", {u"band"_s, u"fehlt"_s}, vorgabe},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(projektseiten::massgeblicheLebensdauer(raumMit(f.typen), katalog), f.erwartet);
    }
    EXPECT_EQ(projektseiten::wartungsTypAus(Bauart::unknown),
              LeuchtenWartungsTyp::direktGeschlossen);
}

} // namespace cie97auswahltest
