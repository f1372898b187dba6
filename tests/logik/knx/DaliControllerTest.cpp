#include "logik/knx/DaliController.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace dalicontrollertest {

TEST(DaliController, KapazitaetJeTyp)
{
    using T = DaliControllerTyp;
    struct Fall
    {
        T typ;
        int leuchten;
        QString text;
        bool warnung;
    };
    const QList<Fall> faelle {
        {T::ledvanceDaliPcu,
         25,
         u"Eine Einheit reicht für bis zu 25 Leuchten. Integrierte DALI-Busversorgung."_s,
         false},
        {T::ledvanceDaliPcu,
         26,
         u"26 Leuchten — 2 parallele Einheiten werden synchronisiert."_s,
         false},
        {T::ledvanceDaliPcuG2Tw,
         100,
         u"100 Leuchten — 4 parallele Einheiten werden synchronisiert."_s,
         false},
        {T::ledvanceDaliPcu,
         101,
         u"101 Leuchten übersteigen PCU-Reichweite (max. 100). Details-Modus → "
         u"Enterprise-Controller."_s,
         true},
        {T::giraDaliPower3000, 72, {}, false},
        {T::giraDaliPower3000, 73, u"73 Leuchten — Controller unterstützt max. 72."_s, true},
        {T::lunatone, 500, {}, false},
        {T::generisch, 500, {}, false},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(knx::kapazitaet(f.typ, f.leuchten), (knx::KapazitaetsHinweis {f.text, f.warnung}))
            << int(f.typ) << ' ' << f.leuchten;
    EXPECT_EQ(knx::controllerAuswahl().size(), 12);
    EXPECT_FALSE(knx::controllerAuswahl().contains(T::keiner));
    EXPECT_EQ(knx::controllerVonName(u"casambi"_s, T::generisch), T::casambi);
    EXPECT_EQ(knx::controllerVonName(u"gibtsnicht"_s, T::generisch), T::generisch);
    EXPECT_EQ(knx::controllerName(T::casambi), u"Casambi CBU-DCS"_s);
}

} // namespace dalicontrollertest
