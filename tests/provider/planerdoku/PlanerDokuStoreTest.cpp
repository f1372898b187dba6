#include "provider/planerdoku/PlanerDokuStore.h"

#include "kern/Fehler.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DokuKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"A"_s;
    QString schluessel = u"K"_s;
    QString uid() const override { return uidWert; }
    QString email() const override { return {}; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return false; }
};

PlanerDokuAnhang dokuAnhang(const QString &id, PlanerDokuAnhangTyp typ, const QString &pfad)
{
    PlanerDokuAnhang a;
    a.id = id;
    a.typ = typ;
    a.pfad = pfad;
    a.bezeichnung = pfad.section(u'/', -1);
    return a;
}

} // namespace

TEST(PlanerDoku, ChecklistenText)
{
    EXPECT_EQ(planerdoku::checklisteAus({}), QList<bool>(6, false));
    EXPECT_EQ(planerdoku::checklisteAus(u"1 ,0, 1"_s),
              (QList<bool> {true, false, true, false, false, false}));
    EXPECT_EQ(planerdoku::checklisteAus(u"1,1,1,1,1,1,1"_s).size(), 7);
    EXPECT_EQ(planerdoku::checklisteText({false, true, false, false, false, true}),
              u"0,1,0,0,0,1"_s);
}

// Saving keeps the attachments in their order and in step with the entry; a colleague of the
// company sees it, someone of another company does not; the report reads a copy.
TEST(PlanerDokuStore, SpeichernSichtbarkeitUndBericht)
{
    QTemporaryDir ordner;
    TestUhr uhr(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    DokuKreis kreis;
    PlanerDokuStore store(
        Datenbank::oeffne(ordner.filePath(u"torvalumen_planer_doku.db"_s), planerdokudb::schema()),
        kreis,
        uhr);
    PlanerDokuModel d;
    d.projektId = u"P1"_s;
    d.bezeichnung = u"Halle 3"_s;
    d.beschreibung = u"Bestand aufgenommen"_s;
    d.checkliste = {true, false, true, false, false, false};
    d.anhaenge = {dokuAnhang(u"a1"_s, PlanerDokuAnhangTyp::foto, u"/tmp/halle.jpg"_s),
                  dokuAnhang(u"a2"_s, PlanerDokuAnhangTyp::pdf, u"/tmp/plan.pdf"_s)};
    const PlanerDokuModel gespeichert = store.speichern(d);
    EXPECT_EQ(gespeichert.eigentuemerUid, u"A"_s);
    ASSERT_EQ(store.fuerProjekt(u"P1"_s).size(), 1);
    EXPECT_EQ(store.fuerProjekt(u"P1"_s)[0], gespeichert);

    PlanerDokuModel weniger = gespeichert;
    weniger.anhaenge.removeLast();
    weniger.beschreibung.reset();
    (void)store.speichern(weniger);
    const PlanerDokuModel gelesen = store.fuerProjekt(u"P1"_s)[0];
    EXPECT_EQ(gelesen.anhaenge.size(), 1);
    EXPECT_FALSE(gelesen.beschreibung) << "a cleared text stays cleared";
    EXPECT_THROW((void)store.speichern(PlanerDokuModel {}), Fehler);

    kreis.uidWert = u"B"_s;
    EXPECT_EQ(store.fuerProjekt(u"P1"_s).size(), 1) << "a colleague of the company";
    kreis.schluessel = u"ANDERE"_s;
    EXPECT_TRUE(store.fuerProjekt(u"P1"_s).isEmpty());

    kreis.uidWert = u"A"_s;
    kreis.schluessel = u"K"_s;
    ProjektModel p;
    p.id = u"P1"_s;
    const auto quelle = store.berichtsQuelle(u"P1"_s);
    store.loeschen(gespeichert.id);
    const auto eintraege = quelle->eintraege(p);
    ASSERT_EQ(eintraege.size(), 1) << "the report's copy outlives the deletion";
    EXPECT_EQ(eintraege[0].fotoPfade, QStringList {u"/tmp/halle.jpg"_s});
    EXPECT_EQ(eintraege[0].checkliste, gespeichert.checkliste);
    EXPECT_TRUE(store.fuerProjekt(u"P1"_s).isEmpty());
}

// The report gets the drawing of each photo and sheet as the sketch text holds it; a sheet
// whose file is not on this computer is printed on a blank sheet, an unreadable drawing leaves
// the photo plain.
TEST(PlanerDokuStore, BerichtLiestSkizzen)
{
    QTemporaryDir ordner;
    TestUhr uhr(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    DokuKreis kreis;
    PlanerDokuStore store(
        Datenbank::oeffne(ordner.filePath(u"torvalumen_planer_doku.db"_s), planerdokudb::schema()),
        kreis,
        uhr);
    PlanerDokuModel d;
    d.projektId = u"P1"_s;
    d.bezeichnung = u"Halle 3"_s;
    d.anhaenge = {dokuAnhang(u"f"_s, PlanerDokuAnhangTyp::foto, u"/tmp/halle.jpg"_s),
                  dokuAnhang(u"s"_s, PlanerDokuAnhangTyp::skizze, ordner.filePath(u"weg.png"_s)),
                  dokuAnhang(u"k"_s, PlanerDokuAnhangTyp::foto, u"/tmp/kaputt.jpg"_s)};
    d.anhaenge[0].skizzeJson =
        u"{\"canvas\":[800.0,600.0],\"objekte\":[{\"punkte\":[[1.0,2.0],[3.0,4.0]]}]}"_s;
    d.anhaenge[1].skizzeJson = d.anhaenge[0].skizzeJson;
    d.anhaenge[2].skizzeJson = u"kein JSON"_s;
    (void)store.speichern(d);
    ProjektModel p;
    p.id = u"P1"_s;
    const auto eintraege = store.berichtsQuelle(u"P1"_s)->eintraege(p);
    ASSERT_EQ(eintraege.size(), 1);
    const bericht::DokuEintrag &e = eintraege[0];
    EXPECT_EQ(e.fotoPfade, (QStringList {u"/tmp/halle.jpg"_s, QString(), u"/tmp/kaputt.jpg"_s}));
    ASSERT_EQ(e.skizzen.size(), 3);
    EXPECT_EQ(e.skizzen[0].leinwand, QSizeF(800, 600));
    EXPECT_EQ(e.skizzen[0].objekte.size(), 1);
    EXPECT_EQ(e.skizzen[1].objekte.size(), 1);
    EXPECT_TRUE(e.skizzen[2].objekte.isEmpty());
}

// Files of earlier versions open with their entries: a version 2 file gains every column added
// since, a version 6 file that already has the company key gains only the owner, and what the
// old rows held reads back.
TEST(PlanerDokuStore, AeltereDateienWerdenErgaenzt)
{
    struct Fall
    {
        int version;
        bool mitSchluessel;
    };
    for (const Fall f : {Fall {2, false}, Fall {6, true}}) {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"torvalumen_planer_doku.db"_s);
        {
            auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"alt"_s);
            db.setDatabaseName(pfad);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(
                u"CREATE TABLE planer_dokus (id TEXT PRIMARY KEY, projektId TEXT "
                "NOT NULL, bezeichnung TEXT NOT NULL, beschreibung TEXT, "
                "anforderungen TEXT, kundenwuensche TEXT, planerNotizen TEXT, "
                "terminPlanung TEXT, prioritaet TEXT NOT NULL DEFAULT 'mittel', "
                "erstelltAm TEXT NOT NULL, checkliste TEXT NOT NULL DEFAULT "
                "'0,0,0,0,0,0'"_s
                + (f.version >= 4 ? u", todoId TEXT"_s : QString())
                + (f.version >= 6 ? u", zuletztGeaendertAm TEXT"_s : QString())
                + (f.mitSchluessel ? u", lizenzSchluessel TEXT NOT NULL DEFAULT ''"_s : QString())
                + u")"_s));
            ASSERT_TRUE(q.exec(u"CREATE TABLE planer_doku_anhaenge (id TEXT PRIMARY KEY, dokuId "
                               "TEXT NOT NULL, position INTEGER NOT NULL DEFAULT 0, typ TEXT NOT "
                               "NULL DEFAULT 'foto', pfad TEXT NOT NULL DEFAULT '', bezeichnung "
                               "TEXT NOT NULL DEFAULT ''"_s
                               + (f.version >= 3 ? u", storageUrl TEXT"_s : QString())
                               + (f.version >= 5 ? u", skizzeJson TEXT"_s : QString()) + u")"_s));
            ASSERT_TRUE(q.exec(u"INSERT INTO planer_dokus (id, projektId, bezeichnung, "
                               "erstelltAm, checkliste) VALUES ('d1', 'P1', 'Halle 3', "
                               "'2024-05-02T09:00:00.000', '1,1,0,0,0,0')"_s));
            ASSERT_TRUE(q.exec(u"INSERT INTO planer_doku_anhaenge (id, dokuId, pfad, "
                               "bezeichnung) VALUES ('a1', 'd1', '/fotos/halle.jpg', "
                               "'halle.jpg')"_s));
            ASSERT_TRUE(q.exec(u"PRAGMA user_version = "_s + QString::number(f.version)));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"alt"_s);
        TestUhr uhr(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        DokuKreis kreis;
        PlanerDokuStore store(Datenbank::oeffne(pfad, planerdokudb::schema()), kreis, uhr);
        const auto liste = store.fuerProjekt(u"P1"_s);
        ASSERT_EQ(liste.size(), 1) << f.version;
        EXPECT_EQ(liste[0].bezeichnung, u"Halle 3"_s);
        EXPECT_EQ(liste[0].checkliste.mid(0, 3), (QList<bool> {true, true, false}));
        ASSERT_EQ(liste[0].anhaenge.size(), 1);
        EXPECT_EQ(liste[0].anhaenge[0].pfad, u"/fotos/halle.jpg"_s);
        // and it stores again with the columns it gained
        PlanerDokuModel d = liste[0];
        d.anhaenge[0].skizzeJson = u"{}"_s;
        (void)store.speichern(d);
        EXPECT_EQ(store.anhaenge(u"d1"_s).value(0).skizzeJson, u"{}"_s) << f.version;
    }
}
