#include "provider/wartung/WartungsAbrechnung.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Issues numbered invoices and keeps them, as the invoice area all devices share; fails while
// `stoerung` is set; while `anhalten` is set an invoice waits in `gehalten` for the test.
class ZaehlenderAussteller final : public RechnungsAussteller
{
public:
    QFuture<QString> stelleAus(const WartungsPeriode &periode) override
    {
        if (anhalten) {
            gehalten.push_back(std::make_shared<QPromise<QString>>());
            gehalten.back()->start();
            return gehalten.back()->future();
        }
        if (stoerung)
            return QtFuture::makeExceptionalFuture<QString>(
                std::make_exception_ptr(Fehler(u"Rechnungsnummer belegt"_s)));
        ausgestellt << periode;
        return QtFuture::makeReadyFuture(u"RE-%1"_s.arg(ausgestellt.size()));
    }

    QFuture<std::optional<QString>> vorhandene(const WartungsPeriode &periode) override
    {
        const qsizetype i = ausgestellt.indexOf(periode);
        return QtFuture::makeReadyFuture(i < 0 ? std::nullopt
                                               : std::optional(u"RE-%1"_s.arg(i + 1)));
    }

    QList<WartungsPeriode> ausgestellt;
    bool stoerung = false;
    bool anhalten = false;
    QList<std::shared_ptr<QPromise<QString>>> gehalten;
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

// A function, not a global: the path is built from names another file initialises, which a
// global of this file may run before.
QString reservierungF1()
{
    return WartungsAbrechnung::reservierungsPfad({u"U1"_s, u"K1"_s, u"F1"_s}, jahresPeriode);
}

constexpr qint64 reservierungsFristMs = WartungsAbrechnung::reservierungsFristS * 1000;

QString reservierungsStatus(ProtokollDokumente &dokumente)
{
    const auto d = dokumente.daten(reservierungF1());
    return d ? d->value(u"status"_s).textOder() : QString();
}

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
    const auto rechnungA = cloudtest::warte(vonA).rechnungId;
    const auto rechnungB = cloudtest::warte(vonB).rechnungId;
    EXPECT_EQ(aussteller.ausgestellt.size(), 1);
    EXPECT_NE(rechnungA.has_value(), rechnungB.has_value());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        const auto d = dokumente.daten(
            WartungsAbrechnung::reservierungsPfad({u"U1"_s, u"K1"_s, u"F1"_s}, jahresPeriode));
        return d && d->value(u"status"_s) == CloudWert(u"abgerechnet"_s);
    }));
    EXPECT_EQ(cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode)).rechnungId, std::nullopt);

    const WartungsPeriode naechste {u"WV-1"_s, QDate(2026, 6, 1)};
    EXPECT_EQ(cloudtest::warte(b.abrechnung.rechneAb(naechste)).rechnungId, u"RE-2"_s);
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
    EXPECT_EQ(cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode)).rechnungId, std::nullopt);
    EXPECT_TRUE(aussteller.ausgestellt.isEmpty());

    dokumente.stoerung = {};
    aussteller.stoerung = true;
    const AbrechnungsAusgang fehlgeschlagen =
        cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode));
    EXPECT_EQ(fehlgeschlagen.rechnungId, std::nullopt);
    EXPECT_FALSE(fehlgeschlagen.fehler.isEmpty()) << "der Fehlschlag wird genannt";
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !dokumente.daten(
            WartungsAbrechnung::reservierungsPfad({u"U1"_s, u"K1"_s, u"F1"_s}, jahresPeriode));
    }));

    aussteller.stoerung = false;
    EXPECT_EQ(cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode)).rechnungId, u"RE-1"_s);
    EXPECT_EQ(aussteller.ausgestellt, QList<WartungsPeriode> {jahresPeriode});
}

namespace {

std::unique_ptr<AppKontext> wartungsKontext(const QString &wurzel, const QString &heim)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    return kontext;
}

} // namespace

// Two application contexts of one user on one cloud home, with the home's access rules: the
// contract due on both is invoiced once.
TEST(WartungsAbrechnung, ZweiKontexteEinCloudHeim)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto a = wartungsKontext(tmp.filePath(u"a"_s), heim);
    auto b = wartungsKontext(tmp.filePath(u"b"_s), heim);
    const QString uid =
        cloudtest::warte(a->anmeldung().registrieren(u"wartung@licht.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(b->anmeldung().anmelden(u"wartung@licht.de"_s, u"geheim123"_s));
    ZaehlenderAussteller aussteller;
    const auto nutzer = [uid] { return BereichsNutzer {uid, {}, {}}; };
    WartungsAbrechnung vonA({a->dokumente(), a->uhr(), nutzer, aussteller});
    WartungsAbrechnung vonB({b->dokumente(), b->uhr(), nutzer, aussteller});

    auto erst = vonA.rechneAb(jahresPeriode);
    auto zweit = vonB.rechneAb(jahresPeriode);
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return erst.isFinished() && zweit.isFinished(); }));
    EXPECT_EQ(aussteller.ausgestellt.size(), 1);
    EXPECT_NE(erst.result().rechnungId.has_value(), zweit.result().rechnungId.has_value());
}

// A device that reserved a period and then stopped answering holds it only for a while: within
// the time limit another device leaves it alone, after it the period is taken over and invoiced
// once, and the late failure of the first device releases nothing it no longer holds.
TEST(WartungsAbrechnung, VerwaisteReservierungLaeuftAb)
{
    ProtokollDokumente dokumente;
    ZaehlenderAussteller aussteller;
    AbrechnungsGeraet a(dokumente, aussteller), b(dokumente, aussteller);
    aussteller.anhalten = true;
    auto vonA = a.abrechnung.rechneAb(jahresPeriode);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return aussteller.gehalten.size() == 1; }));
    aussteller.anhalten = false;

    b.uhr.vorspulen(reservierungsFristMs - 60 * 1000);
    EXPECT_EQ(cloudtest::warte(b.abrechnung.rechneAb(jahresPeriode)).rechnungId, std::nullopt);
    EXPECT_TRUE(aussteller.ausgestellt.isEmpty());

    b.uhr.vorspulen(60 * 1000);
    EXPECT_EQ(cloudtest::warte(b.abrechnung.rechneAb(jahresPeriode)).rechnungId, u"RE-1"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return reservierungsStatus(dokumente) == u"abgerechnet"_s; }));

    dokumente.protokollLeeren();
    aussteller.gehalten.front()->setException(
        std::make_exception_ptr(Fehler(u"Zeitüberschreitung"_s)));
    aussteller.gehalten.front()->finish();
    EXPECT_EQ(cloudtest::warte(vonA).rechnungId, std::nullopt);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return dokumente.protokoll().contains(u"transaktion"_s); }));
    EXPECT_EQ(reservierungsStatus(dokumente), u"abgerechnet"_s);

    b.uhr.vorspulen(reservierungsFristMs);
    EXPECT_EQ(cloudtest::warte(b.abrechnung.rechneAb(jahresPeriode)).rechnungId, std::nullopt);
    EXPECT_EQ(aussteller.ausgestellt, QList<WartungsPeriode> {jahresPeriode});
}

// A device issued the invoice but could not note it, so its reservation went stale: the device
// taking the period over finds the invoice, notes it and issues none of its own.
TEST(WartungsAbrechnung, UebernahmeFindetAusgestellteRechnung)
{
    ProtokollDokumente dokumente;
    ZaehlenderAussteller aussteller;
    AbrechnungsGeraet a(dokumente, aussteller), b(dokumente, aussteller);
    dokumente.stoerung = [](const QString &zeile) {
        return zeile.startsWith(u"aktualisiere"_s)
            ? std::optional(CloudFehler(u"unavailable"_s, u"offline"_s))
            : std::nullopt;
    };
    EXPECT_EQ(cloudtest::warte(a.abrechnung.rechneAb(jahresPeriode)).rechnungId, u"RE-1"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return dokumente.protokoll().contains(u"aktualisiere "_s + reservierungF1()); }));
    EXPECT_EQ(reservierungsStatus(dokumente), u"reserviert"_s);
    dokumente.stoerung = {};

    b.uhr.vorspulen(reservierungsFristMs);
    EXPECT_EQ(cloudtest::warte(b.abrechnung.rechneAb(jahresPeriode)).rechnungId, std::nullopt);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return reservierungsStatus(dokumente) == u"abgerechnet"_s; }));
    EXPECT_EQ(dokumente.daten(reservierungF1())->value(u"rechnungId"_s), CloudWert(u"RE-1"_s));
    EXPECT_EQ(aussteller.ausgestellt.size(), 1);
}
