#include "logik/belege/AngebotZeile.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using angebotzeile::Feld;

namespace {

AngebotPosition azLinie(qint64 ek, double aufschlag, std::optional<qint64> vk = std::nullopt)
{
    AngebotPosition p = AngebotPosition::neu(u"Leuchte"_s, AngebotKategorie::sonstiges, 2);
    p.ekProEinheitInCent = ek;
    p.aufschlagProzent = aufschlag;
    p.vkProEinheitInCentOverride = vk;
    return p;
}

} // namespace

// Each field's commit: what the line keeps, and that a text that does not read (or a sale price
// of 0) leaves the line untouched with a reason instead of passing as 0.
TEST(AngebotZeile, FeldUebernahme)
{
    const struct
    {
        const char *fall;
        AngebotPosition vorher;
        Feld feld;
        QString text;
        qint64 ek;
        double aufschlag;
        std::optional<qint64> vk;
        bool abgelehnt;
    } faelle[] = {
        // a purchase price with the sale price fixed keeps price and markup
        {"ek fest", azLinie(800, 25, 1200), Feld::ek, u"9,00"_s, 900, 25, 1200, false},
        {"ek frei", azLinie(800, 25), Feld::ek, u"10"_s, 1000, 25, std::nullopt, false},
        {"ek leer", azLinie(800, 25), Feld::ek, u""_s, 0, 25, std::nullopt, false},
        {"ek deutsch", azLinie(800, 25), Feld::ek, u"1.234,56"_s, 123456, 25, std::nullopt, false},
        {"ek unlesbar", azLinie(800, 25), Feld::ek, u"12,5x"_s, 800, 25, std::nullopt, true},
        {"ek zu gross", azLinie(800, 25), Feld::ek, u"1e300"_s, 800, 25, std::nullopt, true},
        // a markup releases the fixed price
        {"aufschlag",
         azLinie(800, 25, 1200),
         Feld::aufschlag,
         u"30"_s,
         800,
         30,
         std::nullopt,
         false},
        {"aufschlag gleich",
         azLinie(800, 25, 1200),
         Feld::aufschlag,
         u"25"_s,
         800,
         25,
         1200,
         false},
        {"aufschlag unlesbar",
         azLinie(800, 25),
         Feld::aufschlag,
         u"viel"_s,
         800,
         25,
         std::nullopt,
         true},
        // the sale price works the markup back: 8,00 → 10,00 is 25 %
        {"vk", azLinie(800, 0), Feld::vk, u"10,00"_s, 800, 25, 1000, false},
        {"vk ohne ek", azLinie(0, 15), Feld::vk, u"12,00"_s, 0, 15, 1200, false},
        {"vk null", azLinie(800, 25), Feld::vk, u"0"_s, 800, 25, std::nullopt, true},
        {"vk negativ", azLinie(800, 25), Feld::vk, u"-3"_s, 800, 25, std::nullopt, true},
        {"vk leer", azLinie(800, 25, 1200), Feld::vk, u""_s, 800, 25, 1200, false},
        {"vk unlesbar", azLinie(800, 25), Feld::vk, u"abc"_s, 800, 25, std::nullopt, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto u = angebotzeile::uebernimm(f.vorher, f.feld, f.text);
        EXPECT_EQ(u.position.ekProEinheitInCent, f.ek);
        EXPECT_DOUBLE_EQ(u.position.aufschlagProzent, f.aufschlag);
        EXPECT_EQ(u.position.vkProEinheitInCentOverride, f.vk);
        EXPECT_EQ(!u.abgelehnt.isEmpty(), f.abgelehnt) << u.abgelehnt.toStdString();
        if (f.abgelehnt) {
            EXPECT_EQ(u.position, f.vorher);
        }
    }

    // 3,00 → 4,00 keeps 33,33… % unrounded, shown as 33
    const auto drittel = angebotzeile::uebernimm(azLinie(300, 0), Feld::vk, u"4"_s);
    EXPECT_NEAR(drittel.position.aufschlagProzent, 100.0 / 3.0, 1e-12);
    EXPECT_EQ(angebotzeile::text(drittel.position, Feld::aufschlag), u"33"_s);
    EXPECT_EQ(angebotzeile::text(drittel.position, Feld::vk), u"4,00"_s);

    AngebotPosition p = azLinie(100, 0);
    p.menge = 0.333;
    EXPECT_EQ(angebotzeile::text(p, Feld::menge), u"0,33"_s);
    p.menge = 3;
    EXPECT_EQ(angebotzeile::text(p, Feld::menge), u"3"_s);
    EXPECT_DOUBLE_EQ(angebotzeile::uebernimm(p, Feld::menge, u"2,5"_s).position.menge, 2.5);
    EXPECT_DOUBLE_EQ(angebotzeile::uebernimm(p, Feld::menge, u""_s).position.menge, 3);
    EXPECT_FALSE(angebotzeile::uebernimm(p, Feld::menge, u"1e9"_s).abgelehnt.isEmpty());
    EXPECT_EQ(angebotzeile::uebernimm(p, Feld::porto, u"12,50"_s).position.portoFrachtInCent, 1250);
    EXPECT_FALSE(angebotzeile::uebernimm(p, Feld::porto, u"-1"_s).abgelehnt.isEmpty());
    EXPECT_EQ(angebotzeile::uebernimm(p, Feld::zeilentext, u"  Flur  "_s).position.bezeichnung,
              u"Flur"_s);
}

// The lock fixes the price the line has at that moment, also 0 without a purchase price, and
// opened lets it follow purchase price and markup; the order unit brings its short label.
TEST(AngebotZeile, SperreUndBestellEinheit)
{
    const AngebotPosition frei = azLinie(800, 25);
    const AngebotPosition fest = angebotzeile::mitVkSperre(frei, true);
    EXPECT_EQ(fest.vkProEinheitInCentOverride, 1000);
    EXPECT_EQ(angebotzeile::uebernimm(fest, Feld::ek, u"20"_s).position.vkProEinheitInCent(), 1000);
    EXPECT_EQ(angebotzeile::mitVkSperre(fest, false).vkProEinheitInCent(), 1000);
    EXPECT_FALSE(angebotzeile::mitVkSperre(fest, false).vkProEinheitInCentOverride);
    EXPECT_EQ(angebotzeile::mitVkSperre(azLinie(0, 25), true).vkProEinheitInCentOverride, 0);

    const AngebotPosition karton = angebotzeile::mitBestellEinheit(frei, BestellEinheit::karton);
    EXPECT_EQ(karton.bestellEinheit, u"karton"_s);
    EXPECT_EQ(karton.einheit, u"Krt"_s);
    EXPECT_EQ(karton.menge, frei.menge);
    EXPECT_EQ(karton.gesamtSummeInCent(), frei.gesamtSummeInCent());
}
