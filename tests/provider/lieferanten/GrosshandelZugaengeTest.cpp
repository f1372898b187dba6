#include "provider/lieferanten/GrosshandelZugaenge.h"

#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/datanorm/DatanormKatalog.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace grosshandelzugaengetest {

// The credential store as a map; it answers at once and can be told to fail.
class SpeicherAttrappe final : public Geheimnisspeicher
{
public:
    void lies(const QString &s, QObject *, Antwort antwort) override
    {
        if (lesenScheitert)
            return antwort(std::nullopt, u"gesperrt"_s);
        antwort(werte.contains(s) ? std::optional(werte.value(s)) : std::nullopt, {});
    }
    void schreibe(const QString &s, const QString &w, QObject *, Erledigt erledigt) override
    {
        werte.insert(s, w);
        if (erledigt)
            erledigt(true, {});
    }
    void entferne(const QString &s, QObject *, Erledigt erledigt) override
    {
        werte.remove(s);
        if (erledigt)
            erledigt(true, {});
    }

    QHash<QString, QString> werte;
    bool lesenScheitert = false;
};

struct Umgebung
{
    QTemporaryDir ordner;
    SpeicherAttrappe geheimnisse;
    TestUhr uhr;
    DbGrosshandelZugaenge::Nutzer nutzer {u"U1"_s, u"FIRMA"_s};

    [[nodiscard]] QString db() const { return ordner.filePath(grosshandeldb::dateiName); }
    [[nodiscard]] QString alt() const { return ordner.filePath(u"grosshandel_zugaenge.json"_s); }
    [[nodiscard]] std::unique_ptr<DbGrosshandelZugaenge> oeffne()
    {
        return std::make_unique<DbGrosshandelZugaenge>(DbGrosshandelZugaenge::Dienste {
            db(), alt(), geheimnisse, uhr, [this] { return nutzer; }});
    }
};

GrosshandelZugang zugang(const QString &id, const QString &name)
{
    GrosshandelZugang z;
    z.id = id;
    z.anzeigename = name;
    return z;
}

std::optional<QString> gelesen(GrosshandelZugaenge &z, const QString &id, GrosshandelPasswort art)
{
    std::optional<QString> wert;
    z.passwortHolen(id, art, &z, [&wert](std::optional<QString> w, const QString &) { wert = w; });
    return wert;
}

// The JSON file of an earlier build is taken over once; its accesses then live in the
// wholesaler file, under the user who was signed in, and survive a restart.
TEST(GrosshandelZugaenge, UebernimmtAlteDateiUndUebersteht)
{
    Umgebung e;
    {
        QFile f(e.alt());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"([{"id":"Z1","anzeigename":"Sonepar Kiel","anbieterTyp":"Sonepar",
                    "customer":"K-4711","username":"einkauf","updateZyklus":2,
                    "globaleKondition":{"bonus":3,"bonusMindestumsatzEur":25000},
                    "rabattGruppen":{"A":{"rabatt1":30}}}])");
    }
    {
        const auto z = e.oeffne();
        ASSERT_EQ(z->alle().size(), 1);
    }
    EXPECT_FALSE(QFile::exists(e.alt()));
    const auto z = e.oeffne();
    ASSERT_EQ(z->alle().size(), 1);
    const GrosshandelZugang a = z->alle().first();
    EXPECT_EQ(a.anbieterTyp, GrosshandelAnbieterTyp::sonepar);
    EXPECT_EQ(a.customer, u"K-4711"_s);
    EXPECT_EQ(a.updateZyklus, DatanormUpdateZyklus::monatlich);
    EXPECT_EQ(a.globaleKondition, (LieferantKondition {0, 0, 3, 25000, 0, 0}));
    EXPECT_EQ(a.konditionFuer(u"A"_s).rabatt1, 30);
    const auto db = Datenbank::oeffne(e.db(), grosshandeldb::schema());
    EXPECT_EQ(db->eine(u"SELECT eigentuemerId, lizenzSchluessel FROM grosshandel_zugaenge"_s),
              (QVariantMap {{u"eigentuemerId"_s, u"U1"_s}, {u"lizenzSchluessel"_s, u"FIRMA"_s}}));
}

// A user sees his own accesses and those of his company; another account, also one signed in
// later in the same run, sees neither. The list is ordered code unit by code unit.
TEST(GrosshandelZugaenge, SichtbarkeitUndReihenfolge)
{
    Umgebung e;
    const auto z = e.oeffne();
    ASSERT_EQ(z->speichere(zugang(u"Z1"_s, u"nord"_s)), std::nullopt);
    ASSERT_FALSE(z->speichere(zugang(u"Z2"_s, u"Nord"_s)));
    e.nutzer = {u"U2"_s, u"FIRMA"_s};
    ASSERT_FALSE(z->speichere(zugang(u"Z3"_s, u"Ost"_s)));
    e.nutzer = {u"U3"_s, {}};
    ASSERT_FALSE(z->speichere(zugang(u"Z4"_s, u"Süd"_s)));

    const auto namen = [](const GrosshandelZugaenge &g) {
        QStringList n;
        for (const GrosshandelZugang &x : g.alle())
            n << x.anzeigename;
        return n;
    };
    e.nutzer = {u"U2"_s, u"FIRMA"_s};
    z->neuLaden();
    EXPECT_EQ(namen(*z), (QStringList {u"Nord"_s, u"Ost"_s, u"nord"_s}));
    e.nutzer = {u"U3"_s, {}};
    z->neuLaden();
    EXPECT_EQ(namen(*z), (QStringList {u"Süd"_s}));
    e.nutzer = {u"U4"_s, {}};
    z->neuLaden();
    EXPECT_TRUE(z->alle().isEmpty());
}

// Absent keeps, empty removes, text replaces; the passwords never reach the file.
TEST(GrosshandelZugaenge, PasswoerterNurImSchluesselspeicher)
{
    Umgebung e;
    const auto z = e.oeffne();
    ASSERT_FALSE(z->speichere(zugang(u"Z1"_s, u"Nord"_s)));
    const auto setze = [&](GrosshandelPasswort art, std::optional<QString> w) {
        z->passwortSetzen(u"Z1"_s, art, w, z.get(), {});
    };
    EXPECT_FALSE(gelesen(*z, u"Z1"_s, GrosshandelPasswort::login));
    setze(GrosshandelPasswort::login, u" geheim1 "_s);
    setze(GrosshandelPasswort::ids, u"ids-geheim"_s);
    setze(GrosshandelPasswort::login, std::nullopt);
    EXPECT_EQ(gelesen(*z, u"Z1"_s, GrosshandelPasswort::login), u" geheim1 "_s);
    EXPECT_EQ(e.geheimnisse.werte.value(u"grosshandel_ids_passwort_Z1"_s), u"ids-geheim"_s);
    setze(GrosshandelPasswort::login, u""_s);
    EXPECT_FALSE(gelesen(*z, u"Z1"_s, GrosshandelPasswort::login));
    setze(GrosshandelPasswort::login, u"LoginGeheim42"_s);

    QByteArray bytes;
    for (const QString &pfad : {e.db(), e.db() + u"-wal"_s}) {
        QFile datei(pfad);
        if (datei.open(QIODevice::ReadOnly))
            bytes += datei.readAll();
    }
    ASSERT_TRUE(bytes.contains("Nord"));
    EXPECT_FALSE(bytes.contains("ids-geheim"));
    EXPECT_FALSE(bytes.contains("LoginGeheim42"));
}

// Deleting takes the access's articles (off the interface thread) and both passwords with it
// and leaves a tombstone; an unknown id changes nothing.
TEST(GrosshandelZugaenge, LoeschenRaeumtAuf)
{
    Umgebung e;
    const auto z = e.oeffne();
    ASSERT_FALSE(z->speichere(zugang(u"Z1"_s, u"Nord"_s)));
    ASSERT_FALSE(z->speichere(zugang(u"Z2"_s, u"Ost"_s)));
    z->passwortSetzen(u"Z1"_s, GrosshandelPasswort::login, u"a"_s, z.get(), {});
    z->passwortSetzen(u"Z1"_s, GrosshandelPasswort::ids, u"b"_s, z.get(), {});
    {
        const auto db = Datenbank::oeffne(e.db(), grosshandeldb::schema());
        for (const char *zid : {"Z1", "Z1", "Z2"})
            db->ausfuehren(
                u"INSERT INTO datanorm_artikel (zugangId, artikelNummer, bezeichnung1, "
                "importiertAm) VALUES (?, ?, 'x', '2026-01-01')"_s,
                {QString::fromLatin1(zid),
                 QString::number(db->abfrage(u"SELECT 1 FROM datanorm_artikel"_s).size())});
    }
    int meldungen = 0;
    QObject::connect(z.get(), &GrosshandelZugaenge::geaendert, [&meldungen] { ++meldungen; });
    ASSERT_FALSE(z->loesche(u"Z1"_s));
    EXPECT_EQ(z->alle().size(), 1);
    EXPECT_TRUE(e.geheimnisse.werte.isEmpty());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return meldungen >= 2; }));
    const auto db = Datenbank::oeffne(e.db(), grosshandeldb::schema());
    EXPECT_EQ(db->abfrage(u"SELECT zugangId FROM datanorm_artikel"_s),
              (QList<QVariantMap> {{{u"zugangId"_s, u"Z2"_s}}}));
    EXPECT_EQ(db->eine(u"SELECT geloeschtAm FROM grosshandel_zugang_tombstone WHERE id = 'Z1'"_s)
                  ->value(u"geloeschtAm"_s)
                  .toString(),
              e.uhr.jetzt().toString(Qt::ISODateWithMs));
    EXPECT_FALSE(z->loesche(u"gibt-es-nicht"_s));
    EXPECT_EQ(z->alle().size(), 1);
}

// A finished import is stamped on the access, its passwords untouched; it survives a restart.
TEST(GrosshandelZugaenge, ImportErgebnis)
{
    Umgebung e;
    auto z = e.oeffne();
    ASSERT_FALSE(z->speichere(zugang(u"Z1"_s, u"Nord"_s)));
    z->passwortSetzen(u"Z1"_s, GrosshandelPasswort::login, u"a"_s, z.get(), {});
    e.uhr.vorspulen(60'000);
    ASSERT_FALSE(z->importErgebnisSpeichern(u"Z1"_s, 1250));
    EXPECT_FALSE(z->importErgebnisSpeichern(u"fremd"_s, 3));
    z = e.oeffne();
    const GrosshandelZugang a = z->alle().first();
    EXPECT_EQ(a.letzterImportArtikelAnzahl, 1250);
    EXPECT_EQ(a.letzterImportAm, e.uhr.jetzt());
    EXPECT_EQ(a.geaendertAm, e.uhr.jetzt());
    EXPECT_EQ(e.geheimnisse.werte.value(u"grosshandel_passwort_Z1"_s), u"a"_s);
}

// A row written and read back is the same access; damaged conditions read as none and never
// cost the access.
TEST(GrosshandelZugaenge, ZeileHinUndZurueck)
{
    const QDateTime jetzt(QDate(2026, 2, 1), QTime(8, 0));
    GrosshandelZugang z = GrosshandelZugang::neu(
        GrosshandelAnbieterTyp::fegaSchmitt, u"FS"_s, u"K"_s, {}, u"u"_s, jetzt);
    z.sortimente = {DatanormSortiment::haustechnik, DatanormSortiment::kabelUndLeitungen};
    z.rabattGruppen = {{u"Z"_s, {1, 2, 3, 4, 5, 6}}, {u"A"_s, {7, 0, 0, 0, 0, 0}}};
    z.standardAufschlag = 20;
    z.aufschlagWarengruppen = {{u"W1"_s, 35}};
    z.letzterImportArtikelAnzahl = 12;
    z.uglAktiv = true;
    z.omdHostUrl = u"https://omd.example"_s;
    QVariantMap r = grosshandelzugang::zeile(z);
    EXPECT_EQ(r.value(u"openMasterdataEndpoint"_s), u"https://omd.example"_s);
    EXPECT_EQ(r.value(u"sortimente"_s), u"[\"haustechnik\",\"kabelUndLeitungen\"]"_s);
    EXPECT_EQ(grosshandelzugang::ausZeile(r, jetzt), z);

    for (const QString &kaputt : {u"[]"_s, QString(), u"{nicht json"_s}) {
        r.insert(u"konditionenJson"_s, kaputt);
        const GrosshandelZugang ohne = grosshandelzugang::ausZeile(r, jetzt);
        EXPECT_TRUE(ohne.rabattGruppen.isEmpty());
        EXPECT_EQ(ohne.globaleKondition, LieferantKondition {});
        EXPECT_EQ(ohne.standardAufschlag, 0);
        EXPECT_EQ(ohne.anzeigename, u"FS"_s);
    }
}

} // namespace grosshandelzugaengetest
