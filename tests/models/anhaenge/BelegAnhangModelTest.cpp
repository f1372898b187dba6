#include "models/anhaenge/BelegAnhangModel.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

BelegAnhangModel liesAnhang(const QByteArray &text)
{
    return json::lese<BelegAnhangModel>(json::lies(text));
}

} // namespace

// The stored forms of other devices and older builds: unknown or miscased kinds fall back,
// a German date is no date, numbers are cut, lists that are no arrays are empty.
TEST(BelegAnhangModel, LeserFaelle)
{
    const auto a = liesAnhang(R"({"id":"A1","belegTyp":"Bestellung","kategorie":"Foto",
        "groesseBytes":2048.7,"bezugsDatum":"01.07.2025","hochgeladenAm":"2025-06-20T10:00:00.000",
        "freigegebeneUids":"U2","vollzugriffUids":["U3",7]})");
    EXPECT_EQ(a.belegTyp, AnhangBelegTyp::bestellung);
    EXPECT_EQ(a.kategorie, AnhangKategorie::sonstiges);
    EXPECT_EQ(a.groesseBytes, 2048);
    EXPECT_EQ(a.bezugsDatum, std::nullopt);
    EXPECT_EQ(a.mimeTyp, u"application/octet-stream"_s);
    EXPECT_TRUE(a.freigegebeneUids.isEmpty());
    EXPECT_EQ(a.vollzugriffUids, (QList<QString> {u"U3"_s, u"7"_s}));
    // without a change time of its own the upload time decides a merge
    EXPECT_EQ(a.geaendertAm, QDateTime(QDate(2025, 6, 20), QTime(10, 0)));

    const auto b = liesAnhang(R"({"id":"A2","kategorie":"foto",
        "belegTyp":null,"bezugsDatum":"2025-07-01T00:00:00.000"})");
    EXPECT_EQ(b.kategorie, AnhangKategorie::foto);
    EXPECT_EQ(b.bezugsDatum, std::optional(QDateTime(QDate(2025, 7, 1), QTime(0, 0))));
    EXPECT_TRUE(b.hochgeladenAm.isValid());
    // an unreadable change time never wins a merge
    EXPECT_EQ(liesAnhang(R"({"id":"A3","hochgeladenAm":"kaputt"})").geaendertAm,
              QDateTime::fromMSecsSinceEpoch(0));

    EXPECT_THROW(liesAnhang(R"({"belegId":"P"})"), json::LeseFehler);
    EXPECT_THROW(liesAnhang(R"({"id":"A4","dateiname":12})"), json::LeseFehler);
}

// A record without line and date writes both as null, so that a merge write clears them in the
// cloud; its times carry their zone; written and read back it is equal.
TEST(BelegAnhangModel, SchreibenUndZurueck)
{
    BelegAnhangModel a;
    a.id = u"A1"_s;
    a.belegId = u"P"_s;
    a.dateiname = u"AB.pdf"_s;
    a.kategorie = AnhangKategorie::auftragsbestaetigung;
    a.hochgeladenAm = QDateTime(QDate(2025, 6, 20), QTime(10, 0, 0, 123));
    a.geaendertAm = a.hochgeladenAm;
    a.freigegebeneUids = {u"U2"_s};
    const json::Json j = json::schreibe(a);
    EXPECT_TRUE(j.at("belegPositionId").is_null());
    EXPECT_TRUE(j.at("bezugsDatum").is_null());
    EXPECT_EQ(j.at("belegTyp"), "bestellung");
    EXPECT_EQ(j.at("kategorie"), "auftragsbestaetigung");
    // the devices merge by the change time: one instant wherever it is read
    EXPECT_EQ(j.at("geaendertAm").get<std::string>(),
              a.geaendertAm.toUTC().toString(Qt::ISODateWithMs).toStdString());
    EXPECT_TRUE(j.at("hochgeladenAm").get<std::string>().ends_with('Z'));
    EXPECT_EQ(json::lese<BelegAnhangModel>(j), a);
    // an earlier build's time without zone is written back as it stood
    const json::Json alt = json::schreibe(liesAnhang(
        R"({"id":"A9","hochgeladenAm":"2025-06-20T10:00:00.000","geaendertAm":"2025-06-21T08:00:00.000"})"));
    EXPECT_EQ(alt.at("geaendertAm"), "2025-06-21T08:00:00.000");
    EXPECT_EQ(alt.at("hochgeladenAm"), "2025-06-20T10:00:00.000");

    a.belegPositionId = u"L"_s;
    a.bezugsDatum = QDateTime(QDate(2025, 7, 1), QTime(0, 0));
    EXPECT_EQ(json::lese<BelegAnhangModel>(json::schreibe(a)), a);
}

TEST(BelegAnhangModel, Kategorien)
{
    EXPECT_EQ(anhangkategorie::alle().size(), 6);
    EXPECT_EQ(bezeichnung(AnhangKategorie::auftragsbestaetigung), u"Auftragsbestätigung"_s);
    EXPECT_EQ(anhangkategorie::kuerzel(AnhangKategorie::zeichnung), u"Plan"_s);
    EXPECT_EQ(anhangkategorie::vonKey(u"foto"_s), AnhangKategorie::foto);
    EXPECT_EQ(anhangkategorie::vonKey(u"Foto"_s), std::nullopt);
}
