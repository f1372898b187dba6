#include "provider/zeichnen/WandauslassAssistent.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using T = WandauslassFeldTyp;
using A = WandauslassAssistent;
using Liste = QList<T>;

} // namespace

TEST(WandauslassAssistent, StartebeneFolgtDenGegebenenListen)
{
    struct Fall
    {
        const char *name;
        std::optional<Liste> oben;
        std::optional<Liste> unten;
        A::Ebene ebene;
        Liste erwartetUnten;
    };
    const Fall faelle[] = {
        {"neuer Auslass", std::nullopt, std::nullopt, A::Ebene::unten, {T::steckdose230V}},
        // an empty list given is no absent one: no default socket
        {"beide leer", Liste {}, Liste {}, A::Ebene::unten, {}},
        {"beide Höhen",
         Liste {T::taster},
         Liste {T::koaxAnschluss},
         A::Ebene::beide,
         {T::koaxAnschluss}},
        {"nur oben", Liste {T::taster}, Liste {}, A::Ebene::oben, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const A a = A::start(f.oben, f.unten);
        EXPECT_EQ(a.ebene, f.ebene);
        EXPECT_EQ(a.unten, f.erwartetUnten);
    }
    // "Fertig" at once on a new outlet
    EXPECT_EQ(A::start(std::nullopt, std::nullopt).ergebnis(),
              std::make_pair(Liste {}, Liste {T::steckdose230V}));
}

TEST(WandauslassAssistent, VerborgeneHoeheBleibtErhaltenWirdAberNichtZurueckgegeben)
{
    A a = A::start(Liste {T::taster}, Liste {T::steckdose230V});
    a.ebene = A::Ebene::unten;
    EXPECT_EQ(a.ergebnis(), std::make_pair(Liste {}, Liste {T::steckdose230V}));
    a.ebene = A::Ebene::oben;
    EXPECT_EQ(a.ergebnis(), std::make_pair(Liste {T::taster}, Liste {}));
    a.ebene = A::Ebene::beide;
    EXPECT_EQ(a.ergebnis(), std::make_pair(Liste {T::taster}, Liste {T::steckdose230V}));
}

TEST(WandauslassAssistent, NeuesFeldNimmtDasErsteAngeboteneUndHoechstensFuenf)
{
    struct Fall
    {
        const char *name;
        bool oben;
        QList<A::Filter> filter;
        T erwartet;
    };
    const Fall faelle[] = {
        {"oben ohne Filter", true, {}, T::wippschalter},
        {"unten ohne Filter", false, {}, T::steckdose230V},
        {"oben Steckdosen", true, {A::Filter::steckdosen}, T::steckdose230V},
        {"oben Medien", true, {A::Filter::medien}, T::koaxAnschluss},
        {"unten Netzwerk", false, {A::Filter::netzwerk}, T::netzwerkdoseRj45},
        // a switch category among the socket filters admits nothing but `leer` below
        {"unten nur fremde Kategorie", false, {A::Filter::knx}, T::leer},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        A a = A::start(Liste {}, Liste {});
        for (const A::Filter k : f.filter)
            a.filterUmschalten(f.oben, k);
        a.feldHinzufuegen(f.oben);
        EXPECT_EQ(f.oben ? a.oben : a.unten, Liste {f.erwartet});
    }

    A a = A::start(std::nullopt, std::nullopt);
    for (int i = 0; i < 7; ++i)
        a.feldHinzufuegen(false);
    EXPECT_EQ(a.unten.size(), A::maxFelder);
}

TEST(WandauslassAssistent, FilterBestimmenDieAngeboteUndEigeneTypenBleibenWaehlbar)
{
    A a = A::start(Liste {T::jalousieMotor, T::raumthermostat}, Liste {});
    const Liste ohneFilter = a.optionen(true);
    EXPECT_TRUE(ohneFilter.contains(T::raumthermostat));
    EXPECT_FALSE(ohneFilter.contains(T::jalousieMotor));
    EXPECT_FALSE(ohneFilter.contains(T::daliPille));
    // the upper height offers the sockets after the switches, `leer` only once
    EXPECT_EQ(ohneFilter.count(T::leer), 1);
    EXPECT_LT(ohneFilter.indexOf(T::praesenzmelderWand), ohneFilter.indexOf(T::steckdose230V));

    // a field keeps its own type selectable, and only while it holds it
    EXPECT_EQ(a.optionenFuerFeld(true, 0).first(), T::jalousieMotor);
    a.feldAendern(true, 0, T::taster);
    EXPECT_FALSE(a.optionenFuerFeld(true, 0).contains(T::jalousieMotor));

    // no category admits the plain thermostat
    a.filterUmschalten(true, A::Filter::knx);
    EXPECT_FALSE(a.optionen(true).contains(T::raumthermostat));
    EXPECT_EQ(a.optionen(true), (Liste {T::knxTaster, T::knxRaumthermostat, T::leer}));
    a.filterUmschalten(true, A::Filter::knx);
    EXPECT_TRUE(a.filterOben.isEmpty());

    // a filter leaves chosen fields alone; removing closes up
    a.filterUmschalten(true, A::Filter::medien);
    EXPECT_EQ(a.oben, (Liste {T::taster, T::raumthermostat}));
    a.feldEntfernen(true, 0);
    EXPECT_EQ(a.oben, Liste {T::raumthermostat});
    a.feldEntfernen(true, 5);
    EXPECT_EQ(a.oben.size(), 1);
}
