#include "plattform/cloud/Belegsammlung.h"

#include "hilfen/TestHilfen.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each kind once, under a top-level collection, with what the maintenance page shows and one of
// the two retention periods the law knows.
TEST(Belegsammlung, JedeArtEinmalUndVollstaendig)
{
    QSet<QString> gesehen;
    for (const Belegsammlung &art : belegsammlung::alle()) {
        SCOPED_TRACE(art.sammlung.toStdString());
        EXPECT_FALSE(gesehen.contains(art.sammlung));
        gesehen.insert(art.sammlung);
        EXPECT_FALSE(art.sammlung.isEmpty() || art.sammlung.contains(u'/'));
        EXPECT_EQ(belegsammlung::finde(art.sammlung), &art);
        EXPECT_TRUE(art.aufbewahrungsJahre == 6 || art.aufbewahrungsJahre == 10);
        EXPECT_FALSE(art.label.isEmpty());
        EXPECT_FALSE(art.symbol.isEmpty());
        EXPECT_EQ(belegsammlung::datumsFelder(art).value(0), art.datumsFeld);
    }
    EXPECT_EQ(belegsammlung::finde(u"projekte"_s), nullptr);
    EXPECT_EQ(belegsammlung::modulSchluessel(*belegsammlung::finde(u"lieferant_angebote"_s)),
              u"anfragen"_s);
}

// The company server keeps the rows in its own tables, which its rule and maintenance functions
// read: every kind with the same module, sharing, whether writing needs the module's right,
// sub-collections, retention and date field,
// and no retention for a kind the rows do not know.
TEST(Belegsammlung, ServerTabellenWieDieZeilen)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    PostgresVerbindung db(cloudtest::pgAlsPruefer(cloudtest::pgNeueDatenbank()));

    struct ServerBereich
    {
        QString modul;
        bool leserDuerfenSchreiben = false;
        QSet<QString> unter;
        bool mitModulrecht = false;
    };
    QHash<QString, ServerBereich> bereiche;
    const PgZeilen b = db.ausfuehren(u"SELECT sammlung, modul, lese_liste_darf_schreiben::text, "
                                     "array_to_string(unter_fuer_leser, ','), "
                                     "schreiben_mit_modulrecht::text FROM qv.bereiche"_s);
    for (qsizetype i = 0; i < b.zeilen.size(); ++i) {
        const QStringList unter = b.text(i, 3).split(u',', Qt::SkipEmptyParts);
        bereiche.insert(b.text(i, 0),
                        {b.text(i, 1),
                         b.text(i, 2) == u"true"_s,
                         {unter.cbegin(), unter.cend()},
                         b.text(i, 4) == u"true"_s});
    }
    QHash<QString, std::pair<int, QString>> pflege;
    const PgZeilen p =
        db.ausfuehren(u"SELECT typ, jahre::text, datums_feld FROM qv.pflege_arten"_s);
    for (qsizetype i = 0; i < p.zeilen.size(); ++i)
        pflege.insert(p.text(i, 0), {p.text(i, 1).toInt(), p.text(i, 2)});

    for (const Belegsammlung &art : belegsammlung::alle()) {
        SCOPED_TRACE(art.sammlung.toStdString());
        ASSERT_TRUE(bereiche.contains(art.sammlung));
        const ServerBereich &s = bereiche.value(art.sammlung);
        EXPECT_EQ(s.modul, belegsammlung::modulSchluessel(art));
        EXPECT_EQ(s.leserDuerfenSchreiben, art.leserDuerfenSchreiben);
        EXPECT_EQ(s.mitModulrecht, art.schreibenMitModulrecht);
        EXPECT_EQ(s.unter,
                  QSet<QString>(art.unterSammlungenFuerLeser.cbegin(),
                                art.unterSammlungenFuerLeser.cend()));
        ASSERT_TRUE(pflege.contains(art.sammlung));
        EXPECT_EQ(pflege.value(art.sammlung), std::pair(art.aufbewahrungsJahre, art.datumsFeld));
        // The server finds the date where the rows say it is looked for.
        for (const QString &feld : belegsammlung::datumsFelder(art)) {
            SCOPED_TRACE(feld.toStdString());
            const PgZeilen d = db.ausfuehren(u"SELECT qv.pflege_datum(jsonb_build_object($1::text, "
                                             "'2019-09-09'), $2)::date::text"_s,
                                             {PgWert::text(feld), PgWert::text(art.datumsFeld)});
            EXPECT_EQ(d.text(0, 0), u"2019-09-09"_s);
        }
    }
    for (auto it = pflege.cbegin(); it != pflege.cend(); ++it)
        EXPECT_NE(belegsammlung::finde(it.key()), nullptr) << it.key().toStdString();
}

// What an issued invoice keeps is one list on both backends.
TEST(Belegsammlung, FesteRechnungsfelderWieAufDemServer)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    PostgresVerbindung db(cloudtest::pgAlsPruefer(cloudtest::pgNeueDatenbank()));
    const PgZeilen z = db.ausfuehren(u"SELECT array_to_string(qv.rechnung_feste_felder(), ',')"_s);
    const QStringList server = z.text(0, 0).split(u',');
    const QStringList &heim = belegsammlung::rechnungFesteFelder();
    EXPECT_EQ(QSet<QString>(server.cbegin(), server.cend()),
              QSet<QString>(heim.cbegin(), heim.cend()));
    EXPECT_EQ(server.size(), heim.size());
}
