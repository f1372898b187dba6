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
