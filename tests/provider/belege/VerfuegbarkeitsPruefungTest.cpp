#include "provider/belege/VerfuegbarkeitsPruefung.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/cloud/CloudWarten.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace verfuegbarkeitspruefungtest {

using namespace Qt::StringLiterals;
using namespace verfuegbarkeit;

namespace {

// The article, supplier and wholesaler areas as the price check sees them; it records what it
// was asked and what it stored.
class KatalogAttrappe final : public VerfuegbarkeitsQuelle
{
public:
    QList<Zugang> zugaenge() const override { return {zugang}; }
    QList<Lieferant> lieferanten() const override
    {
        return {{u"L1"_s, u"Elektro Großhandel Süd"_s, u"Z1"_s},
                {u"L2"_s, u"Leuchten Maier"_s, {}}};
    }
    QFuture<QList<KatalogTreffer>> artikelMitEan(const QString &ean) override
    {
        anfragen << u"ean "_s + ean;
        return antwort();
    }
    QFuture<QList<KatalogTreffer>> sucheArtikel(const QString &text, int limit) override
    {
        anfragen << u"suche %1 %2"_s.arg(text).arg(limit);
        return antwort();
    }
    QFuture<void> standardSetzen(const QString &artikelId, const StandardLieferant &wahl) override
    {
        gesetzt << std::pair(artikelId, wahl);
        return QtFuture::makeReadyFuture();
    }

    Zugang zugang {u"Z1"_s, u"Großhandel Süd"_s, {3000, 1000, 200}, {}};
    QList<KatalogTreffer> katalog;
    bool kaputt = false;
    QStringList anfragen;
    QList<std::pair<QString, StandardLieferant>> gesetzt;

private:
    QFuture<QList<KatalogTreffer>> antwort()
    {
        QPromise<QList<KatalogTreffer>> p;
        p.start();
        if (kaputt)
            p.setException(std::make_exception_ptr(Fehler(u"Netz weg"_s)));
        else
            p.addResult(katalog);
        p.finish();
        return p.future();
    }
};

VerfuegbarkeitsArtikel artikel(const QString &ean, const QString &nr, bool mitManueller)
{
    VerfuegbarkeitsArtikel a {u"A1"_s, u"LED-Panel 62x62"_s, ean, nr, {}, {}};
    if (mitManueller)
        a.quellen = {{true, u"L2"_s, 0, {}, 5500}, {false, u"L1"_s, 9000, {}, 1}};
    return a;
}

void warteAuf(VerfuegbarkeitsPruefung &p)
{
    cloudtest::warteBis([&] { return !p.laedt(); });
}

} // namespace

// Which catalogue question is asked and what the dialog is left to show: the EAN alone when
// there is one, else the manufacturer number; the manual sources whatever the answer; a message
// only when no row is there, or the failure.
TEST(VerfuegbarkeitsPruefung, AbfrageUndMeldung)
{
    struct Fall
    {
        const char *name;
        QString ean;
        QString nr;
        bool mitManueller;
        bool kaputt;
        QStringList anfragen;
        qsizetype zeilen;
        std::optional<QString> meldung;
    };
    const QString keinKatalog = u"Bei keinem deiner Großhändler-Kataloge gefunden. Importiere "
                                u"DATANORM-Kataloge oder pflege einen Lieferanten manuell."_s;
    const Fall faelle[] = {
        {"EAN vor Nummer", u"4001"_s, u"PX-1"_s, false, false, {u"ean 4001"_s}, 0, keinKatalog},
        {"Nummer", {}, u"PX-1"_s, true, false, {u"suche PX-1 100"_s}, 1, std::nullopt},
        {"nichts am Artikel",
         {},
         {},
         true,
         false,
         {},
         1,
         u"Kein EAN/Hersteller-Artnr. am Artikel — keine automatische Abfrage möglich."_s},
        {"Abfrage scheitert",
         u"4001"_s,
         {},
         true,
         true,
         {u"ean 4001"_s},
         1,
         u"Abfrage fehlgeschlagen: Netz weg"_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        KatalogAttrappe quelle;
        quelle.kaputt = fall.kaputt;
        VerfuegbarkeitsPruefung p(quelle, artikel(fall.ean, fall.nr, fall.mitManueller));
        p.suchen();
        warteAuf(p);
        EXPECT_EQ(quelle.anfragen, fall.anfragen);
        EXPECT_EQ(p.treffer().size(), fall.zeilen);
        EXPECT_EQ(p.meldung(), fall.meldung);
    }
}

// Hits priced by the access's conditions, the manual source beside them, cheapest first; taking
// a row as standard stores its prices, and a row without list price does not follow the
// conditions.
TEST(VerfuegbarkeitsPruefung, PreiseUndStandardLieferant)
{
    KatalogAttrappe quelle;
    quelle.katalog = {{u"Z1"_s, u"4711"_s, 10000, u"A1"_s}, {u"Z9"_s, u"0815"_s, 5000, {}}};
    VerfuegbarkeitsPruefung p(quelle, artikel(u"4001"_s, {}, true));
    p.suchen();
    warteAuf(p);
    ASSERT_EQ(p.treffer().size(), 3);
    EXPECT_EQ(p.treffer()[0].ekInCent, 5000);
    EXPECT_EQ(p.treffer()[0].quelle, u"Unbekannter Großhändler"_s);
    EXPECT_EQ(p.treffer()[1].quelle, u"Leuchten Maier"_s);
    EXPECT_EQ(p.treffer()[2].ekInCent, 6174);
    EXPECT_EQ(p.treffer()[2].lieferantId, u"L1"_s);

    cloudtest::warte(p.alsStandard(p.treffer()[1]));
    EXPECT_EQ(p.standardLieferantId(), u"L2"_s);
    cloudtest::warte(p.alsStandard(p.treffer()[2]));
    EXPECT_EQ(p.standardLieferantId(), u"L1"_s);
    cloudtest::warte(p.alsStandard(p.treffer()[0]));
    ASSERT_EQ(quelle.gesetzt.size(), 2);
    EXPECT_EQ(quelle.gesetzt[0].second, (StandardLieferant {u"L2"_s, 5500, 0, {}, false}));
    EXPECT_EQ(quelle.gesetzt[1].second, (StandardLieferant {u"L1"_s, 6174, 10000, u"A1"_s, true}));
    EXPECT_EQ(quelle.gesetzt[1].first, u"A1"_s);
}

} // namespace verfuegbarkeitspruefungtest
