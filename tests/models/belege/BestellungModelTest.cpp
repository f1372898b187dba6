#include "models/belege/BestellungModel.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace bestellungmodeltest {

BestellungModel lies(const char *text)
{
    return json::lese<BestellungModel>(json::lies(QByteArray(text)));
}

BestellPositionModel zeile(double menge, double geliefert, bool storniert = false)
{
    BestellPositionModel p = BestellPositionModel::neu(u"Leuchte"_s, menge, 100);
    p.gelieferteMenge = geliefert;
    p.storniert = storniert;
    return p;
}

} // namespace bestellungmodeltest

// What the lines say of an order: sums leave cancelled lines and free goods out, delivery
// counts every line; a draft, a cancelled and an archived order keep their state.
TEST(BestellungModel, LieferstandUndVorschlag)
{
    using bestellungmodeltest::zeile;
    using S = BestellungStatus;
    struct Fall
    {
        const char *name;
        QList<BestellPositionModel> positionen;
        S status;
        qsizetype offen;
        bool voll;
        bool teil;
        S vorschlag;
    };
    const Fall faelle[] = {
        {"ohne Zeilen", {}, S::bestellt, 0, false, false, S::bestellt},
        {"ohne Zeilen, Entwurf", {}, S::entwurf, 0, false, false, S::entwurf},
        {"mehr als bestellt", {zeile(3, 3.5)}, S::bestaetigt, 0, true, false, S::geliefert},
        {"nichts geliefert", {zeile(3, 0)}, S::bestaetigt, 1, false, false, S::bestellt},
        {"eine von zwei",
         {zeile(10, 10), zeile(2, 1)},
         S::bestellt,
         1,
         false,
         true,
         S::teilgeliefert},
        // a cancelled line that never came keeps the order open
        {"stornierte Zeile offen",
         {zeile(10, 10), zeile(2, 0, true)},
         S::teilgeliefert,
         1,
         false,
         true,
         S::teilgeliefert},
        {"storniert bleibt", {zeile(1, 1)}, S::storniert, 0, true, false, S::storniert},
        {"archiviert bleibt", {zeile(1, 0)}, S::archiviert, 1, false, false, S::archiviert},
        {"Entwurf bleibt", {zeile(1, 1)}, S::entwurf, 0, true, false, S::entwurf},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        BestellungModel b;
        b.positionen = f.positionen;
        b.status = f.status;
        EXPECT_EQ(b.anzahlOffenePositionen(), f.offen);
        EXPECT_EQ(b.istVollstaendigGeliefert(), f.voll);
        EXPECT_EQ(b.istTeilweiseGeliefert(), f.teil);
        EXPECT_EQ(b.statusVorschlagAusPositionen(), f.vorschlag);
    }

    BestellPositionModel p = BestellPositionModel::neu(u"Kabel"_s, 2.5, 199);
    EXPECT_EQ(p.gesamtSummeInCent(), 498); // 497.5 half away from zero
    BestellPositionModel gratis = p;
    gratis.istNaturalrabatt = true;
    BestellPositionModel weg = p;
    weg.storniert = true;
    BestellungModel b;
    b.positionen = {p, gratis, weg};
    EXPECT_EQ(gratis.gesamtSummeInCent(), 0);
    EXPECT_EQ(b.nettoSummeInCent(), 498);
}

// Stored orders as other builds and devices leave them: unknown states read as a draft, the
// message states as "offen", flags only as 1 or true, a note without tags through its older
// audience, an unreadable change time as the oldest (it must never win a merge), a line
// without quantity as 1 "Stk" in pieces.
TEST(BestellungModel, NachsichtigGelesen)
{
    using bestellungmodeltest::lies;
    const BestellungModel a = lies(R"({"id":"B","status":"unbekannt","datum":"2026-03-05T10:00:00",
        "erstelltAm":"2026-03-05T10:00:00","geaendertAm":"kaputt","lieferadresseAbweichend":2,
        "ediOrdrspEingegangen":true,
        "kopfNotizen":"[{\"text\":\"an Lieferant\",\"zielgruppe\":\"lieferant\"},{\"tags\":[],\"text\":\"leer\"},{\"text\":\"alt\"}]",
        "positionen":[{"id":"p1","bezeichnung":"Panel","bestellEinheit":"gibtsnicht","storniert":1},
                      {"bezeichnung":"ohne id"}, 7]})");
    EXPECT_EQ(a.status, BestellungStatus::entwurf);
    EXPECT_EQ(a.ediOrdrspStatus, u"offen"_s);
    EXPECT_EQ(a.ediMatchStatus, u"offen"_s);
    EXPECT_TRUE(a.ediOrdrspEingegangen);
    EXPECT_FALSE(a.lieferadresseAbweichend);
    EXPECT_EQ(a.geaendertAm, QDateTime::fromMSecsSinceEpoch(0));
    ASSERT_EQ(a.kopfNotizen.size(), 3);
    EXPECT_EQ(a.kopfNotizen[0].tags, BelegNotizTags {BelegNotizZielgruppe::lieferantBestellung});
    EXPECT_TRUE(a.kopfNotizen[1].tags.isEmpty());
    EXPECT_EQ(a.kopfNotizen[2].tags, BelegNotizTags {BelegNotizZielgruppe::intern});
    EXPECT_FALSE(a.kopfNotizen[0].id.isEmpty());
    ASSERT_EQ(a.positionen.size(), 1);
    EXPECT_EQ(a.positionen[0].menge, 1.0);
    EXPECT_EQ(a.positionen[0].einheit, u"Stk"_s);
    EXPECT_EQ(a.positionen[0].bestellEinheit, BestellEinheit::stueck);
    EXPECT_TRUE(a.positionen[0].storniert);

    const BestellungModel b = lies(R"({"id":"B","status":"bestaetigt","datum":"2026-03-05T10:00:00",
        "erstelltAm":"2026-03-05T10:00:00","geaendertAm":"2026-03-05T14:05:00.123456",
        "lieferadresseAbweichend":1})");
    EXPECT_EQ(b.status, BestellungStatus::bestaetigt);
    EXPECT_TRUE(b.lieferadresseAbweichend);
    EXPECT_EQ(b.geaendertAm, QDateTime(QDate(2026, 3, 5), QTime(14, 5, 0, 123)));
}

// Times that do not read are mended in a chain: the change time first (the epoch, so that it
// wins no merge), the creation from it, then the order date from the creation, and a receipt's
// date from its own creation or else the order's; a receipt without its order's id gets it.
TEST(BestellungModel, UnlesbareZeitenWerdenDerReiheNachErsetzt)
{
    using bestellungmodeltest::lies;
    const QDateTime epoche = QDateTime::fromMSecsSinceEpoch(0);
    const BestellungModel a = lies(R"({"id":"B","datum":"kaputt","erstelltAm":"kaputt",
        "geaendertAm":"auch","lieferungen":[
            {"id":"L1","lieferdatum":"nie","erstelltAm":"2026-03-06T08:00:00"},
            {"id":"L2","bestellungId":"andere"}]})");
    EXPECT_EQ(a.geaendertAm, epoche);
    EXPECT_EQ(a.erstelltAm, epoche);
    EXPECT_EQ(a.datum, epoche);
    ASSERT_EQ(a.lieferungen.size(), 2);
    EXPECT_EQ(a.lieferungen[0].lieferdatum, QDateTime(QDate(2026, 3, 6), QTime(8, 0)));
    EXPECT_EQ(a.lieferungen[0].bestellungId, u"B"_s);
    EXPECT_EQ(a.lieferungen[1].lieferdatum, epoche);
    EXPECT_EQ(a.lieferungen[1].bestellungId, u"andere"_s);

    const BestellungModel b = lies(R"({"id":"B","datum":"kaputt","erstelltAm":"kaputt",
        "geaendertAm":"2026-03-05T14:00:00","lieferungen":[{"id":"L"}]})");
    const QDateTime geaendert(QDate(2026, 3, 5), QTime(14, 0));
    EXPECT_EQ(b.erstelltAm, geaendert);
    EXPECT_EQ(b.datum, geaendert);
    EXPECT_EQ(b.lieferungen[0].lieferdatum, geaendert);
}

// The cloud form embeds lines and receipts, and writes flags as booleans; read back it is the
// same order.
TEST(BestellungModel, CloudFormRundlauf)
{
    BestellungModel b = BestellungModel::entwurf(
        u"L1"_s, u"Elektro Nord"_s, QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    b.nummer = u"BE-2026-0000042"_s;
    b.lieferadresseAbweichend = true;
    b.lieferadresseAdresse = u"Baustelle 1\n12345 Ort"_s;
    BestellPositionModel p = BestellPositionModel::neu(u"Panel"_s, 10, 1234);
    p.appArtikelId = u"QV-1"_s;
    p.gelieferteMenge = 4;
    b.positionen = {p};
    BestellLieferungModel l;
    l.id = u"W1"_s;
    l.bestellungId = b.id;
    l.lieferdatum = QDateTime(QDate(2026, 3, 6), QTime(8, 0));
    l.erstelltAm = l.lieferdatum;
    l.geaendertAm = l.lieferdatum;
    l.lieferscheinNummer = u"4711"_s;
    l.positionen = {{u"WP1"_s, p.id, 4, {}, {}}};
    b.lieferungen = {l};
    const json::Json j = json::schreibe(b);
    EXPECT_TRUE(j["lieferadresseAbweichend"].is_boolean());
    ASSERT_TRUE(j["positionen"].is_array());
    EXPECT_FALSE(j["positionen"][0].contains("bestellungId"));
    EXPECT_TRUE(j["positionen"][0]["storniert"].is_boolean());
    ASSERT_TRUE(j["lieferungen"][0]["positionen"].is_array());
    EXPECT_EQ(json::lese<BestellungModel>(j), b);
}

// Receipts of another copy come in once, add their quantities and move the state; newest
// delivery first.
TEST(BestellungModel, LieferungenAufnehmen)
{
    BestellungModel b;
    b.status = BestellungStatus::bestaetigt;
    b.positionen = {BestellPositionModel::neu(u"Panel"_s, 10)};
    const QString pid = b.positionen[0].id;
    const auto lieferung = [&](const char *id, int tag, double menge) {
        BestellLieferungModel l;
        l.id = QString::fromLatin1(id);
        l.lieferdatum = QDateTime(QDate(2026, 3, tag), QTime(8, 0));
        l.positionen = {{l.id + u"-1"_s, pid, menge, {}, {}}};
        return l;
    };
    EXPECT_TRUE(bestellung::nimmLieferungenAuf(b, {lieferung("W1", 5, 4)}));
    EXPECT_EQ(b.status, BestellungStatus::teilgeliefert);
    EXPECT_FALSE(bestellung::nimmLieferungenAuf(b, {lieferung("W1", 5, 4)}));
    EXPECT_EQ(b.positionen[0].gelieferteMenge, 4);
    EXPECT_TRUE(bestellung::nimmLieferungenAuf(b, {lieferung("W2", 7, 6), lieferung("W1", 5, 4)}));
    EXPECT_EQ(b.positionen[0].gelieferteMenge, 10);
    EXPECT_EQ(b.status, BestellungStatus::geliefert);
    ASSERT_EQ(b.lieferungen.size(), 2);
    EXPECT_EQ(b.lieferungen[0].id, u"W2"_s);
}
