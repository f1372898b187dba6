#include "plattform/cloud/Bereichsschutz.h"

#include "hilfen/TestHilfen.h"
#include "plattform/cloud/Belegsammlung.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each area collection once; every business document kind among them with its module.
TEST(Bereichsschutz, JedeSammlungEinmalDieBelegeMitIhremModul)
{
    QSet<QString> gesehen;
    for (const Bereichsschutz &b : bereichsschutz::alle()) {
        SCOPED_TRACE(b.sammlung.toStdString());
        EXPECT_FALSE(gesehen.contains(b.sammlung));
        gesehen.insert(b.sammlung);
        EXPECT_EQ(bereichsschutz::finde(b.sammlung), &b);
    }
    for (const Belegsammlung &art : belegsammlung::alle()) {
        const Bereichsschutz *b = bereichsschutz::finde(art.sammlung);
        ASSERT_NE(b, nullptr) << art.sammlung.toStdString();
        EXPECT_EQ(b->modul, std::optional(art.modul));
    }
    // no area's: the backend decides, nothing is left out
    EXPECT_EQ(bereichsschutz::finde(u"mitgliedsEintraege"_s), nullptr);
    EXPECT_TRUE(bereichsschutz::firmaLesbar(u"mitgliedsEintraege"_s, [](Modul) { return false; }));
    // attachments by the kinds of their documents; nobody reads another's tasks through the
    // company
    const auto nurBestellungen = [](Modul m) { return m == Modul::bestellungen; };
    EXPECT_FALSE(bereichsschutz::firmaLesbar(u"beleg_anhaenge"_s, [](Modul) { return false; }));
    EXPECT_TRUE(bereichsschutz::firmaLesbar(u"beleg_anhaenge"_s, nurBestellungen));
    EXPECT_EQ(bereichsschutz::firmaLesbareWerte(u"beleg_anhaenge"_s, nurBestellungen),
              QStringList {u"bestellung"_s});
    EXPECT_EQ(bereichsschutz::firmaLesbareWerte(u"beleg_anhaenge"_s,
                                                [](Modul m) { return m == Modul::rechnungen; }),
              (QStringList {u"rechnung"_s, u"eingangsrechnung"_s}));
    EXPECT_TRUE(bereichsschutz::firmaLesbareWerte(u"kunden"_s, nurBestellungen).isEmpty());
    EXPECT_FALSE(bereichsschutz::firmaLesbar(u"todo_aufgaben"_s, [](Modul) { return true; }));
    EXPECT_FALSE(
        bereichsschutz::firmaLesbar(u"kunden"_s, [](Modul m) { return m != Modul::kunden; }));
}

// The company server's `qv.bereiche` holds the same rows: module, sharing, whether writing
// needs the module's right, sub-collections for readers; and no row the table lacks.
TEST(Bereichsschutz, ServerTabelleWieDieZeilen)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    PostgresVerbindung db(cloudtest::pgAlsPruefer(cloudtest::pgNeueDatenbank()));
    const PgZeilen z = db.ausfuehren(u"SELECT sammlung, modul, lese_liste_darf_schreiben::text, "
                                     "array_to_string(unter_fuer_leser, ','), "
                                     "schreiben_mit_modulrecht::text FROM qv.bereiche"_s);
    QSet<QString> server;
    for (qsizetype i = 0; i < z.zeilen.size(); ++i) {
        const QString sammlung = z.text(i, 0);
        SCOPED_TRACE(sammlung.toStdString());
        server.insert(sammlung);
        const Bereichsschutz *b = bereichsschutz::finde(sammlung);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(z.text(i, 1), bereichsschutz::modulSchluessel(*b));
        EXPECT_EQ(z.text(i, 2) == u"true"_s, b->leseListeDarfSchreiben);
        const QStringList unter = z.text(i, 3).split(u',', Qt::SkipEmptyParts);
        EXPECT_EQ(QSet<QString>(unter.cbegin(), unter.cend()),
                  QSet<QString>(b->unterSammlungenFuerLeser.cbegin(),
                                b->unterSammlungenFuerLeser.cend()));
        EXPECT_EQ(z.text(i, 4) == u"true"_s, b->schreibenMitModulrecht);
    }
    for (const Bereichsschutz &b : bereichsschutz::alle())
        EXPECT_TRUE(server.contains(b.sammlung)) << b.sammlung.toStdString();
    // the field a row's module follows, and the kind each attachment type names
    const PgZeilen felder =
        db.ausfuehren(u"SELECT sammlung, modul_feld FROM qv.bereiche WHERE modul_feld <> ''"_s);
    ASSERT_EQ(felder.zeilen.size(), 1);
    EXPECT_EQ(bereichsschutz::finde(felder.text(0, 0))->modulFeld, felder.text(0, 1));
    const PgZeilen arten = db.ausfuehren(u"SELECT beleg_typ, sammlung FROM qv.anhang_arten"_s);
    EXPECT_EQ(arten.zeilen.size(), bereichsschutz::anhangBelegTypen().size());
    for (qsizetype i = 0; i < arten.zeilen.size(); ++i) {
        SCOPED_TRACE(arten.text(i, 0).toStdString());
        const Belegsammlung *art = bereichsschutz::anhangBeleg(arten.text(i, 0));
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->sammlung, arten.text(i, 1));
    }
}
