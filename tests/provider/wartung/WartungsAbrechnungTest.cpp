#include "provider/wartung/WartungsAbrechnung.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/ProtokollDokumente.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Issues numbered invoices and keeps them; fails while `stoerung` is set.
class ZaehlenderAussteller final : public RechnungsAussteller
{
public:
    QFuture<QString> stelleAus(const WartungsPeriode &periode) override
    {
        if (stoerung)
            return QtFuture::makeExceptionalFuture<QString>(
                std::make_exception_ptr(Fehler(u"Rechnungsnummer belegt"_s)));
        ausgestellt << periode;
        return QtFuture::makeReadyFuture(u"RE-%1"_s.arg(ausgestellt.size()));
    }

    QList<WartungsPeriode> ausgestellt;
    bool stoerung = false;
};

struct AbrechnungsGeraet
{
    TestUhr uhr {QDateTime(QDate(2025, 6, 1), QTime(9, 0))};
    WartungsAbrechnung abrechnung;

    AbrechnungsGeraet(Dokumente &dokumente, RechnungsAussteller &aussteller)
        : abrechnung({dokumente,
                      uhr,
                      [] {
                          return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                      },
                      aussteller})
    {}
};

const WartungsPeriode jahresPeriode {u"WV-1"_s, QDate(2025, 6, 1)};

} // namespace

// One yearly contract due on two devices: both try, exactly one invoice is issued; the next
// period is a period of its own.
TEST(WartungsAbrechnung, ZweiGeraeteEineRechnung)
{
    ProtokollDokumente dokumente;
    ZaehlenderAussteller aussteller;
    AbrechnungsGeraet a(dokumente, aussteller), b(dokumente, aussteller);
    auto vonA = a.abrechnung.rechneAb(jahresPeriode);
    auto vonB = b.abrechnung.rechneAb(jahresPeriode);
    const auto rechnungA = cloudtest::warte(vonA);
    const auto rechnungB = cloudtest::warte(vonB);
    EXPECT_EQ(aussteller.ausgestellt.size(), 1);
    EXPECT_NE(rechnungA.has_value(), rechnungB.has_value());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        const auto d = dokumente.daten(
            WartungsAbrechnung::reservierungsPfad({u"U1"_s, u"K1"_s, u"F1"_s}, jahresPeriode));
        return d && d->value(u"status"_s) == CloudWert(u"abgerechnet"_s);
    }));
    EXPECT_EQ(cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode)), std::nullopt);

    const WartungsPeriode naechste {u"WV-1"_s, QDate(2026, 6, 1)};
    EXPECT_EQ(cloudtest::warte(b.abrechnung.rechneAb(naechste)), u"RE-2"_s);
}

// Offline there is no reservation and so no invoice; a failed invoice gives the period back,
// and the next attempt issues it.
TEST(WartungsAbrechnung, OfflineKeineUndFehlschlagGibtFrei)
{
    ProtokollDokumente dokumente;
    ZaehlenderAussteller aussteller;
    AbrechnungsGeraet a(dokumente, aussteller);
    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
    };
    EXPECT_EQ(cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode)), std::nullopt);
    EXPECT_TRUE(aussteller.ausgestellt.isEmpty());

    dokumente.stoerung = {};
    aussteller.stoerung = true;
    EXPECT_EQ(cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode)), std::nullopt);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !dokumente.daten(
            WartungsAbrechnung::reservierungsPfad({u"U1"_s, u"K1"_s, u"F1"_s}, jahresPeriode));
    }));

    aussteller.stoerung = false;
    EXPECT_EQ(cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode)), u"RE-1"_s);
    EXPECT_EQ(aussteller.ausgestellt, QList<WartungsPeriode> {jahresPeriode});
}
