#include "models/belege/BelegListe.h"

#include "kern/json/Json.h"
#include "kern/json/Knoten.h"
#include "kern/json/Schema.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/RechnungModel.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <optional>

namespace beleglistetest {

namespace {

// The record as the tape reader gives it and as the tree reader gives it; nothing when the
// reader refuses the text.
template <typename T> std::optional<T> vomBand(const QByteArray &text)
{
    json::Dokument band;
    if (!band.lies(text))
        ADD_FAILURE() << "der Bandleser nimmt den Text nicht";
    try {
        return json::detail::mitForm<json::Art<T>>(band.wurzel(), {});
    } catch (const json::LeseFehler &) {
        return std::nullopt;
    }
}

template <typename T> std::optional<T> vomBaum(const QByteArray &text)
{
    try {
        return json::lese<T>(json::lies(text));
    } catch (const json::LeseFehler &) {
        return std::nullopt;
    }
}

template <typename T> void wieDerBaum(const QByteArray &text)
{
    SCOPED_TRACE(text.toStdString());
    const std::optional<T> band = vomBand<T>(text);
    const std::optional<T> baum = vomBaum<T>(text);
    ASSERT_EQ(band.has_value(), baum.has_value());
    if (band) {
        EXPECT_TRUE(*band == *baum);
    }
}

} // namespace

// A document's lines read where they lie on the tape give what the tree reader gives: a line
// without its required id or not an object is passed over alone, lines stored as JSON text
// (older rows), a text that is no JSON and a value that is no list read as no lines, and the
// repairs after reading (an unreadable change time, an invoice's overdue status, its dunning
// level) apply as before.
TEST(BelegListe, BandWieBaum)
{
    const QByteArray kopf = R"("id":"A1","erstelltAm":"2026-03-02T09:00:00.000",)";
    const QByteArray auftraege[] = {
        R"({"id":"A1","erstelltAm":"2026-03-02T09:00:00.000","geaendertAm":"2026-03-02T10:00:00.000","positionen":[{"id":"p1","bezeichnung":"Panel","menge":2,"vkProEinheitInCent":1990,"unbekannt":[1,{"a":2}]},{"bezeichnung":"ohne id"},7,{"id":"p3","menge":"x","istNaturalrabatt":1}]})",
        "{" + kopf + R"("geaendertAm":"kaputt","positionen":"[{\"id\":\"p1\",\"menge\":3}]"})",
        "{" + kopf + R"("geaendertAm":"2026-03-02T10:00:00.000","positionen":"kein json"})",
        "{" + kopf + R"("geaendertAm":"2026-03-02T10:00:00.000","positionen":{"id":"p1"}})",
        "{" + kopf + R"("positionen":[]})",
        R"({"erstelltAm":"2026-03-02T09:00:00.000","positionen":[]})",
    };
    for (const QByteArray &text : auftraege)
        wieDerBaum<AuftragModel>(text);
    const auto erster = vomBand<AuftragModel>(auftraege[0]);
    ASSERT_TRUE(erster);
    ASSERT_EQ(erster->positionen.size(), 2);
    EXPECT_EQ(erster->positionen[1].id, QStringLiteral("p3"));

    // the dunning letter carries its date: one without is dated at the moment it is read, which
    // two reads a millisecond apart would not share
    const QByteArray rechnungen[] = {
        R"({"id":"R1","erstelltAm":"2026-03-02T09:00:00.000","geaendertAm":"2026-03-02T10:00:00.000","status":"ueberfaellig","mahnstufe":7,"positionen":[{"id":"p1","menge":1},{"menge":2}],"zahlungen":[{"id":"z1","betragInCent":500},"x"],"mahnungen":[{"id":"m1","stufe":1,"datum":"2026-03-05T08:00:00.000"}]})",
        R"({"id":"R2","erstelltAm":"2026-03-02T09:00:00.000","geaendertAm":"2026-03-02T10:00:00.000","mahnstufe":-2,"zahlungen":"[]","mahnungen":null})",
    };
    for (const QByteArray &text : rechnungen)
        wieDerBaum<RechnungModel>(text);
}

} // namespace beleglistetest
