#include "logik/planung/ErgebnisStatus.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using ergebnisstatus::Status;

// EN 1838:2013, 4.2.1 and 4.2.3: on an escape route's centre line the least illuminance is at
// least 1 lx and Emax/Emin at most 40:1; 4.3.1 and 4.3.3: in an anti-panic (open) area at least
// 0.5 lx, the same 40:1. The limits themselves pass, the next value past them fails.
TEST(ErgebnisStatus, NotlichtNachMinimumUndVerhaeltnis)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall
    {
        const char *name;
        ergebnisstatus::NotlichtWerte w;
        Status status;
        Status gleich;
        QString text;
    };
    const QList<Fall> faelle {
        // a mean of 1 lx and Emin/Em = 0.03 looked fine; the darkest point has 0.03 lx and the
        // ratio is 67
        {"Mittelwert erreicht, Minimum nicht",
         {1.0, 0.03, 2.0, 1.0},
         Status::verfehlt,
         Status::verfehlt,
         u"≥ 1 lx Emin ✗"_s},
        {"erfüllt", {5.0, 1.0, 30.0, 1.0}, Status::erfuellt, Status::erfuellt, u"≥ 1 lx Emin ✓"_s},
        {"Minimum knapp darunter",
         {5.0, 0.99, 20.0, 1.0},
         Status::verfehlt,
         Status::erfuellt,
         u"≥ 1 lx Emin ✗"_s},
        {"Minimum erreicht, zu ungleichmäßig",
         {8.0, 1.2, 60.0, 1.0},
         Status::erfuellt,
         Status::verfehlt,
         u"≥ 1 lx Emin ✓"_s},
        {"Verhältnis genau 40",
         {8.0, 1.0, 40.0, 1.0},
         Status::erfuellt,
         Status::erfuellt,
         u"≥ 1 lx Emin ✓"_s},
        {"Verhältnis 41", {8.0, 1.0, 41.0, 1.0}, Status::erfuellt, Status::verfehlt, {}},
        {"Minimum genau 1,00 lx",
         {5.0, 1.00, 20.0, 1.0},
         Status::erfuellt,
         Status::erfuellt,
         u"≥ 1 lx Emin ✓"_s},
        {"nicht berechnet",
         {{}, {}, {}, 1.0},
         Status::ohneWert,
         Status::ohneWert,
         u"≥ 1 lx Emin"_s},
        {"nur Mittelwert darüber", {3.0, {}, {}, 1.0}, Status::ohneWert, Status::ohneWert, {}},
        {"nur Mittelwert darunter", {0.8, {}, {}, 1.0}, Status::verfehlt, Status::ohneWert, {}},
        {"dunkler Punkt", {2.0, 0.0, 2.0, 1.0}, Status::verfehlt, Status::verfehlt, {}},
        {"Antipanik genau 0,50 lx",
         {0.9, 0.5, 1.5, 0.5},
         Status::erfuellt,
         Status::erfuellt,
         u"≥ 0,5 lx Emin ✓"_s},
        {"Antipanik 0,49 lx",
         {0.9, 0.49, 1.5, 0.5},
         Status::verfehlt,
         Status::erfuellt,
         u"≥ 0,5 lx Emin ✗"_s},
        {"ungültige Zahl", {nan, nan, 2.0, 1.0}, Status::ohneWert, Status::ohneWert, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto u = ergebnisstatus::urteileNotlicht(f.w);
        EXPECT_EQ(u.status, f.status);
        EXPECT_EQ(u.gleichmaessigkeit, f.gleich);
        if (!f.text.isEmpty()) {
            EXPECT_EQ(u.text, f.text);
        }
    }
    EXPECT_EQ(ergebnisstatus::urteileNotlicht({1.0, 0.03, 2.0, 1.0}).gleichmaessigkeitText,
              u"Emax/Emin 66,7 ≤ 40 ✗"_s);
    EXPECT_EQ(ergebnisstatus::urteileNotlicht({2.0, 0.0, 2.0, 1.0}).gleichmaessigkeitText,
              u"Emax/Emin ∞ ≤ 40 ✗"_s);
}

TEST(ErgebnisStatus, IstSollUndFarben)
{
    const auto genau = ergebnisstatus::mindestens(500, 500, 1, u"lx"_s);
    EXPECT_EQ(genau.status, Status::erfuellt);
    EXPECT_EQ(genau.wert, u"500,0 lx"_s);
    EXPECT_EQ(genau.soll, u"≥ 500 lx"_s);
    EXPECT_EQ(ergebnisstatus::mindestens(499.94, 500, 1, u"lx"_s).status, Status::verfehlt);
    // a failing value never reads as its target: EN 1838's 1 lx on an escape route showed
    // "1,0 lx" for 0.99 lx beside "≥ 1 lx"
    const struct
    {
        double ist;
        double soll;
        QString wert;
    } knapp[] = {{0.99, 1.0, u"0,99 lx"_s},
                 {0.999, 1.0, u"0,999 lx"_s},
                 {0.49, 0.5, u"0,49 lx"_s},
                 {499.96, 500, u"499,96 lx"_s},
                 {1.0, 1.0, u"1,0 lx"_s},
                 {0.94, 1.0, u"0,9 lx"_s}};
    for (const auto &k : knapp) {
        SCOPED_TRACE(k.ist);
        EXPECT_EQ(ergebnisstatus::mindestens(k.ist, k.soll, 1, u"lx"_s).wert, k.wert);
    }
    const auto leer = ergebnisstatus::mindestens(std::nullopt, 500, 1, u"lx"_s);
    EXPECT_EQ(leer.status, Status::ohneWert);
    EXPECT_TRUE(leer.wert.isEmpty());
    EXPECT_EQ(ergebnisstatus::farbe(Status::erfuellt), 0xFF2ECC71u);
    EXPECT_EQ(ergebnisstatus::farbe(Status::verfehlt), 0xFFE74C3Cu);
    EXPECT_EQ(ergebnisstatus::farbe(Status::ohneWert), 0xFF95A5B5u);
}
