#include "models/belege/WartungsvertragModel.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

WartungsvertragModel liesVertrag(const char *text)
{
    return json::lese<WartungsvertragModel>(json::lies(QByteArray(text)));
}

} // namespace

// Calendar arithmetic without clamping: a day beyond the target month carries on, and the
// carried day stays for the later steps.
TEST(Wartungsvertrag, NaechsteFaelligkeit)
{
    struct Fall
    {
        VertragsIntervall intervall;
        QDate von;
        QDate bis;
    };
    const Fall faelle[] = {
        {VertragsIntervall::monatlich, QDate(2025, 1, 31), QDate(2025, 3, 3)},
        {VertragsIntervall::monatlich, QDate(2024, 1, 31), QDate(2024, 3, 2)},
        {VertragsIntervall::monatlich, QDate(2025, 3, 3), QDate(2025, 4, 3)},
        {VertragsIntervall::vierteljaehrlich, QDate(2025, 8, 31), QDate(2025, 12, 1)},
        {VertragsIntervall::halbjaehrlich, QDate(2025, 9, 15), QDate(2026, 3, 15)},
        {VertragsIntervall::jaehrlich, QDate(2024, 2, 29), QDate(2025, 3, 1)},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.von.toString(Qt::ISODate).toStdString());
        const auto naechste = wartungsvertrag::naechsteFaelligkeit(
            fall.intervall, QDateTime(fall.von, QTime(14, 30)));
        EXPECT_EQ(naechste, QDateTime(fall.bis, QTime(0, 0)));
    }
}

TEST(Wartungsvertrag, FaelligNurAktivImZeitraum)
{
    const QDateTime jetzt(QDate(2025, 6, 1), QTime(9, 0));
    auto v =
        WartungsvertragModel::neu(u"Wartung"_s,
                                  VertragsIntervall::jaehrlich,
                                  {},
                                  u"Huber"_s,
                                  {RechnungPosition::neu(u"Pauschale"_s, 1, u"pauschal"_s, 4990)},
                                  jetzt);
    EXPECT_TRUE(v.istFaelligZu(jetzt));
    EXPECT_FALSE(v.istFaelligZu(jetzt.addSecs(-1)));
    EXPECT_EQ(v.nettoSummeInCent(), 4990);
    v.endeDatum = jetzt.addDays(-1);
    EXPECT_FALSE(v.istFaelligZu(jetzt));
    v.endeDatum.reset();
    for (const auto status : {VertragsStatus::pausiert, VertragsStatus::beendet}) {
        v.status = status;
        EXPECT_FALSE(v.istFaelligZu(jetzt));
    }
    v.status = VertragsStatus::aktiv;
    v.naechsteFaelligkeit = QDateTime();
    EXPECT_FALSE(v.istFaelligZu(jetzt));
}

// The row and the cloud form read back to the same contract, flags as 0/1 or booleans and lists
// as JSON text or arrays alike.
TEST(Wartungsvertrag, ZeileUndCloudForm)
{
    auto v = WartungsvertragModel::neu(u"Notbeleuchtung"_s,
                                       VertragsIntervall::vierteljaehrlich,
                                       u"a@b.de"_s,
                                       u"Huber; Söhne"_s,
                                       {RechnungPosition::neu(u"Prüfung"_s, 2.5, u"h"_s, 1250)},
                                       QDateTime(QDate(2025, 1, 31), QTime(8, 0)));
    v.kleinunternehmer = true;
    v.freigegebeneUids = {u"U2"_s, u"U3"_s};
    v.endeDatum = QDateTime(QDate(2027, 12, 31), QTime(0, 0));
    const json::Json cloud = json::schreibe(v);
    EXPECT_EQ(json::lese<WartungsvertragModel>(cloud), v);
    EXPECT_EQ(v.vorlagePositionen.front().gesamtInCent, 3125);

    json::Json zeile = cloud;
    zeile["kleinunternehmer"] = 1;
    zeile["freigegebeneUids"] = cloud["freigegebeneUids"].dump();
    zeile.erase("vorlagePositionen");
    zeile["vorlagePositionenJson"] = cloud["vorlagePositionen"].dump();
    EXPECT_EQ(json::lese<WartungsvertragModel>(zeile), v);
}

// What cannot be read falls back to what is safe: an unknown state never makes a contract
// billable, an unreadable due date is never due, a bad line costs only itself.
TEST(Wartungsvertrag, NachsichtigesLesen)
{
    const auto v = liesVertrag(R"({"id":"V1","status":"storniert","intervall":"woechentlich",
        "naechsteFaelligkeit":"morgen","geaendertAm":"kaputt",
        "vorlagePositionen":[{"id":"P1","bezeichnung":"A"},{"id":"P2"},7,{"bezeichnung":"ohne"},
                             {"id":"P4","menge":"2,5","einzelpreisInCent":100}]})");
    EXPECT_EQ(v.status, VertragsStatus::pausiert);
    EXPECT_EQ(v.intervall, VertragsIntervall::jaehrlich);
    EXPECT_FALSE(v.naechsteFaelligkeit.isValid());
    EXPECT_FALSE(v.istFaelligZu(QDateTime(QDate(2030, 1, 1), QTime(0, 0))));
    EXPECT_EQ(v.geaendertAm, QDateTime::fromMSecsSinceEpoch(0));
    QStringList ids;
    for (const auto &p : v.vorlagePositionen)
        ids << p.id;
    EXPECT_EQ(ids, (QStringList {u"P1"_s, u"P2"_s, u"P4"_s}));
    EXPECT_EQ(v.vorlagePositionen.back().menge, 2.5);
    EXPECT_EQ(v.vorlagePositionen.back().einheit, u"Stk"_s);

    EXPECT_TRUE(liesVertrag(R"({"id":"V2","vorlagePositionen":"{}"})").vorlagePositionen.isEmpty());
    EXPECT_TRUE(
        liesVertrag(R"({"id":"V3","vorlagePositionen":"kein json"})").vorlagePositionen.isEmpty());
    EXPECT_THROW(liesVertrag(R"({"id":7})"), json::LeseFehler);
}

TEST(Wartungsvertrag, PositionsSummenUndNummern)
{
    struct Fall
    {
        qint64 preis;
        double menge;
        qint64 gesamt;
    };
    for (const Fall fall : {Fall {33, 3, 99}, Fall {1250, 2.5, 3125}, Fall {15, 0.5, 8}}) {
        SCOPED_TRACE(fall.preis);
        EXPECT_EQ(rechnungsposition::gesamt(fall.preis, fall.menge), fall.gesamt);
    }
    QList<RechnungPosition> liste {RechnungPosition::neu(u"a"_s), RechnungPosition::neu(u"b"_s)};
    liste[0].positionsNummer = 5;
    liste[1].positionsNummer = 40;
    liste << RechnungPosition::neu(u"c"_s);
    rechnungsposition::nummeriere(liste);
    EXPECT_EQ(liste[0].positionsNummer, 10);
    EXPECT_EQ(liste[2].positionsNummer, 30);
}
