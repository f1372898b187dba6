#include "provider/belege/Nummernkreis.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Two devices draw from one company counter and never get the same number; offline a device
// uses its reserved block, and with none left it has no number to give.
TEST(Nummernkreis, ZaehlerReserveUndKeineNummer)
{
    QTemporaryDir tmp;
    ProtokollDokumente dokumente;
    TestUhr uhr(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    auto dbA = Datenbank::oeffne(tmp.filePath(u"a.db"_s), {});
    auto dbB = Datenbank::oeffne(tmp.filePath(u"b.db"_s), {});
    const auto nutzer = [] { return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s}; };
    Nummernkreis a({*dbA, dokumente, uhr, nutzer});
    Nummernkreis b({*dbB, dokumente, uhr, nutzer});

    EXPECT_EQ(cloudtest::warte(a.naechste(u"WV"_s)), u"WV-2025-0000001"_s);
    EXPECT_EQ(cloudtest::warte(b.naechste(u"WV"_s)), u"WV-2025-0000002"_s);
    cloudtest::warte(a.reserviere(u"WV"_s, 2));
    EXPECT_EQ(a.reserviert(u"WV"_s), 2);
    EXPECT_EQ(cloudtest::warte(b.naechste(u"WV"_s)), u"WV-2025-0000005"_s);

    dokumente.stoerung = [](const QString &) {
        return std::optional(CloudFehler(u"unavailable"_s, u"offline"_s));
    };
    EXPECT_EQ(cloudtest::warte(a.naechste(u"WV"_s)), u"WV-2025-0000003"_s);
    EXPECT_EQ(cloudtest::warte(a.naechste(u"WV"_s)), u"WV-2025-0000004"_s);
    EXPECT_EQ(cloudtest::warte(a.naechste(u"WV"_s)), std::nullopt);
    EXPECT_EQ(cloudtest::warte(b.naechste(u"WV"_s)), std::nullopt);
}

// The counter's stand is read as the cloud's rules accept it: a whole number up to seven
// digits, also written as a real. Anything else gives no number and is not overwritten.
TEST(Nummernkreis, StandWieDieRegelnIhnNehmen)
{
    struct Fall
    {
        const char *name;
        CloudWert stand;
        std::optional<QString> nummer;
    };
    const Fall faelle[] = {
        {"ganze Zahl", CloudWert(5), u"RE-2025-0000006"_s},
        {"ganze Zahl als Real", CloudWert(5.0), u"RE-2025-0000006"_s},
        {"letzte Nummer", CloudWert(9'999'998), u"RE-2025-9999999"_s},
        {"Folge erschöpft", CloudWert(9'999'999), std::nullopt},
        {"1e300", CloudWert(1e300), std::nullopt},
        {"halbe Nummer", CloudWert(5.5), std::nullopt},
        {"Text", CloudWert(u"5"_s), std::nullopt},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir tmp;
        ProtokollDokumente dokumente;
        TestUhr uhr(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
        auto db = Datenbank::oeffne(tmp.filePath(u"a.db"_s), {});
        const auto nutzer = [] { return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s}; };
        Nummernkreis n({*db, dokumente, uhr, nutzer});
        const QString pfad = Nummernkreis::zaehlerPfad(nutzer(), u"RE"_s, 2025);
        dokumente.lege(pfad, {{u"stand"_s, f.stand}});
        EXPECT_EQ(cloudtest::warte(n.naechste(u"RE"_s)), f.nummer);
        if (!f.nummer) {
            EXPECT_EQ(dokumente.daten(pfad)->value(u"stand"_s), f.stand);
        }
    }
}

// An owner who issued numbers on his own goes on with them once his company exists: the
// company's counter starts after his own, and his own follows, so leaving repeats nothing.
TEST(Nummernkreis, EigeneFolgeGehtInDieFirmaMit)
{
    QTemporaryDir tmp;
    ProtokollDokumente dokumente;
    TestUhr uhr(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    auto db = Datenbank::oeffne(tmp.filePath(u"a.db"_s), {});
    BereichsNutzer wer {u"U1"_s, {}, {}};
    Nummernkreis n({*db, dokumente, uhr, [&wer] { return wer; }});
    EXPECT_EQ(cloudtest::warte(n.naechste(u"RE"_s)), u"RE-2025-0000001"_s);
    EXPECT_EQ(cloudtest::warte(n.naechste(u"RE"_s)), u"RE-2025-0000002"_s);

    wer = {u"U1"_s, u"K1"_s, u"F1"_s};
    EXPECT_EQ(cloudtest::warte(n.naechste(u"RE"_s)), u"RE-2025-0000003"_s);
    EXPECT_EQ(dokumente.daten(u"firmen/F1/nummernkreise/nummernkreis_RE-2025"_s)
                  ->value(u"stand"_s)
                  .ganz(),
              3);
    wer = {u"U1"_s, {}, {}};
    EXPECT_EQ(cloudtest::warte(n.naechste(u"RE"_s)), u"RE-2025-0000004"_s);
}
