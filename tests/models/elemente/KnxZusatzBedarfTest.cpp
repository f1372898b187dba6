#include "models/elemente/KnxZusatzBedarf.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(KnxZusatzBedarf, LesenUndFehler)
{
    const auto k = json::lese<KnxZusatzBedarf>(parse(R"({"id":"k"})"));
    EXPECT_EQ(k.funktion, KnxZusatzFunktion::heizungAktor);
    EXPECT_EQ(k.anzahl, 1);
    EXPECT_EQ(elementtest::fehlerPfad<KnxZusatzBedarf>(parse(R"({"funktion":"wetterstation"})")),
              u"$.id"_s);
    EXPECT_EQ(elementtest::fehlerPfad<KnxZusatzBedarf>(parse(R"({"id":"k","funktion":"sauna"})")),
              u"$.funktion"_s);
}

TEST(KnxZusatzBedarf, GruppenadressObjekte)
{
    const QStringList wetter = elemente::knxZusatzGaObjekte(KnxZusatzFunktion::wetterstation);
    EXPECT_EQ(wetter.size(), 5);
    EXPECT_EQ(wetter.last(), u"Dämmerung"_s);
    EXPECT_EQ(elemente::knxZusatzGaObjekte(KnxZusatzFunktion::heizungAktor).first(),
              u"Ventil Auf/Zu"_s);
}
