#include "provider/wartung/WartungsvertragAusProjekt.h"

#include "hilfen/TestHilfen.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/wartung/KeinRechnungsAussteller.h"
#include "provider/wartung/WartungsDatenbank.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The project page's proposal: named after the project, addressed to the project's customer,
// yearly, stored with a number from the counter and with zero prices, so that the due check
// issues no invoice for it before the user has priced it.
TEST(WartungsvertragAusProjekt, EntwurfWirdNummeriertUndNichtAbgerechnet)
{
    QTemporaryDir tmp;
    TestUhr uhr(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    ProtokollDokumente dokumente;
    KeinRechnungsAussteller aussteller;
    const auto db = Datenbank::oeffne(tmp.filePath(wartungsdb::dateiName), wartungsdb::schema());
    WartungsvertragNotifier vertraege({*db,
                                       dokumente,
                                       uhr,
                                       [] {
                                           return BereichsNutzer {u"U1"_s, u"K1"_s, {}};
                                       },
                                       aussteller});
    vertraege.ladeJetzt();
    const WartungsvertragAusProjekt ausProjekt({vertraege, uhr, nullptr, {}});

    ProjektModel p = neuesProjekt(u"Halle Nord"_s, Zeitpunkt(uhr.jetzt()));
    p.kundenname = u"Huber GmbH"_s;
    p.kundenEmail = u"info@huber.de"_s;
    const WartungsvertragModel v = cloudtest::warte(ausProjekt.erstelle(p));
    EXPECT_EQ(v.bezeichnung, u"Wartung Beleuchtung - Halle Nord"_s);
    EXPECT_EQ(v.kundenname, u"Huber GmbH"_s);
    EXPECT_EQ(v.kundenEmail, u"info@huber.de"_s);
    EXPECT_EQ(v.projektId, p.id);
    EXPECT_EQ(v.intervall, VertragsIntervall::jaehrlich);
    EXPECT_EQ(v.nummer, u"WV-2025-0000001"_s);
    EXPECT_EQ(v.nettoSummeInCent(), 0);
    ASSERT_TRUE(vertraege.vertrag(v.id));
    EXPECT_EQ(cloudtest::warte(vertraege.vertraegePruefenUndGenerieren()).erzeugt, 0);
}
