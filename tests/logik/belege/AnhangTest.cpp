#include "logik/belege/Anhang.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The file's place: the company's folder or the user's, the extension as typed; a part that
// would leave its folder gives no path at all.
TEST(Anhang, StoragePfad)
{
    struct Fall
    {
        QString schluessel;
        QString uid;
        QString belegId;
        QString dateiname;
        std::optional<QString> pfad;
    };
    const Fall faelle[] = {
        {{}, u"U1"_s, u"P"_s, u"AB.PDF"_s, u"belege/u_U1/bestellung/P/A1.PDF"_s},
        {u"K1"_s, u"U1"_s, u"P"_s, u"plan.v2.dwg"_s, u"belege/K1/bestellung/P/A1.dwg"_s},
        {{}, u"U1"_s, u"P"_s, u"ohnepunkt"_s, u"belege/u_U1/bestellung/P/A1"_s},
        {{}, u"U1"_s, u"P"_s, u"x.b/../../y"_s, u"belege/u_U1/bestellung/P/A1"_s},
        {{}, u"U1"_s, u"../Q"_s, u"a.pdf"_s, std::nullopt},
        {{}, u"U1"_s, u".."_s, u"a.pdf"_s, std::nullopt},
        {u"K1/../K2"_s, u"U1"_s, u"P"_s, u"a.pdf"_s, std::nullopt},
        {{}, {}, u"P"_s, u"a.pdf"_s, std::nullopt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.dateiname.toStdString() + " " + fall.belegId.toStdString());
        EXPECT_EQ(
            anhang::storagePfad(
                fall.schluessel, fall.uid, u"bestellung"_s, fall.belegId, u"A1"_s, fall.dateiname),
            fall.pfad);
    }
}

TEST(Anhang, GroesseUndGrenze)
{
    const std::pair<qint64, QString> faelle[] = {
        {1023, u"1023 B"_s},
        {1024, u"1 KB"_s},
        {1'048'575, u"1024 KB"_s},
        {1'048'576, u"1.0 MB"_s},
    };
    for (const auto &[bytes, text] : faelle)
        EXPECT_EQ(anhang::groesseText(bytes), text) << bytes;
    EXPECT_EQ(anhang::zuGross(20'971'520), std::nullopt);
    EXPECT_EQ(anhang::zuGross(20'971'521), u"Maximalgröße 20 MB überschritten."_s);
}
