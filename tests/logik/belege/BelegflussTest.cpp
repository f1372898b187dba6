#include "logik/belege/Belegfluss.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Ten kinds linked as the business runs: inquiry → supplier quote → purchase order → incoming
// invoice and return; quote → order → delivery note and invoice; complaint on an order.
QList<BelegArt> zehnArten()
{
    const auto art = [](const QString &name, QList<BelegReferenz> refs) {
        BelegArt a;
        a.art = name;
        a.referenzen = std::move(refs);
        return a;
    };
    return {
        art(u"Angebot"_s, {}),
        art(u"Auftrag"_s, {{u"referenzAngebotId"_s, u"Angebot"_s}}),
        art(u"Lieferschein"_s, {{u"auftragId"_s, u"Auftrag"_s}, {u"rechnungId"_s, u"Rechnung"_s}}),
        art(u"Rechnung"_s, {{u"auftragId"_s, u"Auftrag"_s}}),
        art(u"Anfrage"_s, {{u"bestellungId"_s, u"Bestellung"_s}}),
        art(u"LieferantAngebot"_s, {{u"anfrageId"_s, u"Anfrage"_s}}),
        art(u"Bestellung"_s, {{u"auftragId"_s, u"Auftrag"_s}}),
        art(u"Eingangsrechnung"_s, {{u"bestellungId"_s, u"Bestellung"_s}}),
        art(u"Reklamation"_s, {{u"bezugAuftragId"_s, u"Auftrag"_s}}),
        art(u"Retoure"_s, {{u"bezugBestellungId"_s, u"Bestellung"_s}}),
    };
}

QStringList ids(const QList<BelegKnoten> &knoten)
{
    QStringList l;
    for (const auto &k : knoten)
        l << k.art + u':' + k.id;
    l.sort();
    return l;
}

} // namespace

TEST(Belegfluss, ZusammenhangUeberZehnArten)
{
    const QList<BelegKnoten> belege {
        {u"Angebot"_s, u"AN1"_s, {}},
        {u"Auftrag"_s, u"AB1"_s, {{u"referenzAngebotId"_s, u"AN1"_s}}},
        {u"Rechnung"_s, u"RE1"_s, {{u"auftragId"_s, u"AB1"_s}}},
        {u"Lieferschein"_s, u"LS1"_s, {{u"auftragId"_s, u"AB1"_s}, {u"rechnungId"_s, u"RE1"_s}}},
        {u"Bestellung"_s, u"BE1"_s, {{u"auftragId"_s, u"AB1"_s}}},
        {u"Retoure"_s, u"RT1"_s, {{u"bezugBestellungId"_s, u"BE1"_s}}},
        {u"Anfrage"_s, u"AF1"_s, {{u"bestellungId"_s, u"BE1"_s}}},
        {u"LieferantAngebot"_s, u"LA1"_s, {{u"anfrageId"_s, u"AF1"_s}}},
        {u"Eingangsrechnung"_s, u"ER1"_s, {{u"bestellungId"_s, u"BE1"_s}}},
        {u"Reklamation"_s, u"RK1"_s, {{u"bezugAuftragId"_s, u"AB1"_s}}},
        // another project's order and a field no descriptor names
        {u"Auftrag"_s, u"AB2"_s, {{u"fremdesFeld"_s, u"AN1"_s}}},
    };
    const auto fluss = belegfluss::zusammenhang(zehnArten(), belege, u"Rechnung"_s, u"RE1"_s);
    EXPECT_EQ(fluss.size(), 10);
    EXPECT_EQ(fluss.first().id, u"RE1"_s);
    EXPECT_FALSE(ids(fluss).contains(u"Auftrag:AB2"_s));
    EXPECT_TRUE(ids(fluss).contains(u"Retoure:RT1"_s));
    EXPECT_EQ(ids(belegfluss::zusammenhang(zehnArten(), belege, u"Auftrag"_s, u"AB2"_s)),
              QStringList {u"Auftrag:AB2"_s});
    EXPECT_TRUE(belegfluss::zusammenhang(zehnArten(), belege, u"Auftrag"_s, u"fehlt"_s).isEmpty());
}
