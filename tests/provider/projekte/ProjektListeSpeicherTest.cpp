#include "provider/projekte/ProjektListeSpeicher.h"

#include "GespeicherteListe.h"
#include "hilfen/KindZeilen.h"
#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;

namespace {

struct SpeicherUmgebung
{
    QTemporaryDir tmp;
    Einstellungen einstellungen {tmp.filePath(u"einstellungen.db"_s)};
    TestUhr uhr;

    [[nodiscard]] QStringList gespeicherteNamen(const QString &uid) const
    {
        QStringList namen;
        for (const ProjektModel &p :
             projekte::lesen(gespeicherteListe(einstellungen, uid)).projekte)
            namen.append(p.name);
        return namen;
    }
    [[nodiscard]] QList<ProjektModel> liste(const QStringList &namen) const
    {
        QList<ProjektModel> l;
        for (const QString &name : namen)
            l.append(neuesProjekt(name, uhr.jetzt()));
        return l;
    }
};

QStringList projektIds(const QList<ProjektModel> &liste)
{
    QStringList i;
    for (const ProjektModel &p : liste)
        i.append(p.id);
    i.sort();
    return i;
}

// Records the key of every row the saves insert, change or remove.
class ZeilenProtokoll
{
public:
    explicit ZeilenProtokoll(const QString &datei)
    {
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_verbindung);
        db.setDatabaseName(datei);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(u"CREATE TABLE IF NOT EXISTS protokoll (schluessel TEXT)"_s));
        for (const QString &art : {u"INSERT"_s, u"UPDATE"_s})
            EXPECT_TRUE(q.exec(u"CREATE TRIGGER protokoll_%1 AFTER %1 ON projekte BEGIN "
                               "INSERT INTO protokoll VALUES (NEW.schluessel); END"_s.arg(art)));
        EXPECT_TRUE(q.exec(u"CREATE TRIGGER protokoll_DELETE AFTER DELETE ON projekte BEGIN "
                           "INSERT INTO protokoll VALUES (OLD.schluessel); END"_s));
    }
    ~ZeilenProtokoll() { QSqlDatabase::removeDatabase(m_verbindung); }

    // The keys recorded since the last call, sorted.
    QStringList abholen()
    {
        QStringList schluessel;
        {
            QSqlQuery q(QSqlDatabase::database(m_verbindung));
            q.exec(u"SELECT schluessel FROM protokoll"_s);
            while (q.next())
                schluessel.append(q.value(0).toString());
            q.exec(u"DELETE FROM protokoll"_s);
        }
        schluessel.sort();
        return schluessel;
    }

private:
    const QString m_verbindung = u"protokoll"_s;
};

} // namespace

// The application may end within 300 ms of an edit: the newest pending list is written then,
// and the timer of the gone store does not write again.
TEST(ProjektListeSpeicher, AusstehendesWirdBeimEndeGeschrieben)
{
    SpeicherUmgebung u;
    {
        ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
        speicher.nutzerSetzen(u"u1"_s);
        ASSERT_TRUE(cloudtest::warte(speicher.laden()).isEmpty());
        speicher.spaeterSpeichern(u.liste({u"A"_s}));
        speicher.spaeterSpeichern(u.liste({u"B"_s}));
        u.uhr.vorspulen(299);
        speicher.schreibenAbwarten();
        EXPECT_EQ(gespeicherteListe(u.einstellungen, u"u1"_s), u"[]"_s);
    }
    EXPECT_EQ(u.gespeicherteNamen(u"u1"_s), QStringList {u"B"_s});
    EXPECT_EQ(u.uhr.aktiveWecker(), 0);
}

// A save pending at a change of user goes to the user it was made for, with his unreadable
// entries, not the next user's.
TEST(ProjektListeSpeicher, NutzerwechselSchreibtMitDenUnlesbarenDesNutzers)
{
    SpeicherUmgebung u;
    const QString kaputtA = u"{\"id\":\"ka\",\"name\":\"Kaputt A\",\"erstelltAm\":17}"_s;
    const QString kaputtB = u"{\"id\":\"kb\",\"name\":\"Kaputt B\",\"erstelltAm\":17}"_s;
    u.einstellungen.setzeText(projekte::projektListeKey(u"a"_s), u"["_s + kaputtA + u"]"_s);
    u.einstellungen.setzeText(projekte::projektListeKey(u"b"_s), u"["_s + kaputtB + u"]"_s);

    ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
    speicher.nutzerSetzen(u"a"_s);
    EXPECT_TRUE(cloudtest::warte(speicher.laden()).isEmpty());
    ASSERT_EQ(speicher.unlesbar().size(), 1);
    speicher.spaeterSpeichern(u.liste({u"Von A"_s}));

    speicher.nutzerSetzen(u"b"_s);
    EXPECT_TRUE(cloudtest::warte(speicher.laden()).isEmpty());
    ASSERT_EQ(speicher.unlesbar().size(), 1);
    EXPECT_EQ(speicher.unlesbar()[0].id, u"kb"_s);
    u.uhr.vorspulen(1000);
    speicher.schreibenAbwarten();

    const auto a = projekte::lesen(gespeicherteListe(u.einstellungen, u"a"_s));
    EXPECT_EQ(u.gespeicherteNamen(u"a"_s), QStringList {u"Von A"_s});
    ASSERT_EQ(a.unlesbar.size(), 1);
    EXPECT_EQ(a.unlesbar[0].id, u"ka"_s);
    EXPECT_EQ(gespeicherteListe(u.einstellungen, u"b"_s), u"["_s + kaputtB + u"]"_s);
}

// A save writes the projects that changed and no others; a new order changes positions only.
TEST(ProjektListeSpeicher, NurGeaenderteProjekteWerdenGeschrieben)
{
    SpeicherUmgebung u;
    ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
    speicher.nutzerSetzen(u"u1"_s);
    ASSERT_TRUE(cloudtest::warte(speicher.laden()).isEmpty());
    QList<ProjektModel> liste = u.liste({u"A"_s, u"B"_s, u"C"_s});
    cloudtest::warte(speicher.sofortSpeichern(liste));
    ZeilenProtokoll protokoll(ProjektListeSpeicher::tabellenPfad(u.einstellungen));

    liste[1].name = u"B2"_s;
    aenderungStempeln(liste[1], liste[1].geaendertAm.plusSekunden(1));
    cloudtest::warte(speicher.sofortSpeichern(liste));
    EXPECT_EQ(protokoll.abholen(), QStringList {liste[1].id});

    // A change that did not stamp the project is written all the same.
    liste[2].eigentuemerId = u"u1"_s;
    speicher.spaeterSpeichern(liste);
    u.uhr.vorspulen(300);
    speicher.schreibenAbwarten();
    EXPECT_EQ(protokoll.abholen(), QStringList {liste[2].id});

    // Nothing changed: nothing written.
    cloudtest::warte(speicher.sofortSpeichern(liste));
    EXPECT_TRUE(protokoll.abholen().isEmpty());

    // C moves to the front, A goes; B stays where it was and is not touched.
    const QStringList geruehrt = projektIds({liste[0], liste[2]});
    liste.move(2, 0);
    liste.removeAt(1);
    cloudtest::warte(speicher.sofortSpeichern(liste));
    EXPECT_EQ(protokoll.abholen(), geruehrt);
    EXPECT_EQ(u.gespeicherteNamen(u"u1"_s), (QStringList {u"C"_s, u"B2"_s}));
}

// While no list is loaded for the user, saves write what they hold and remove nothing stored.
TEST(ProjektListeSpeicher, OhneGeladeneListeWirdNichtsEntfernt)
{
    SpeicherUmgebung u;
    const QList<ProjektModel> vorhanden = u.liste({u"A"_s, u"B"_s});
    speichereListe(u.einstellungen, u"u1"_s, vorhanden);

    ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
    speicher.nutzerSetzen(u"u1"_s);
    cloudtest::warte(speicher.sofortSpeichern({}));
    speicher.spaeterSpeichern(u.liste({u"Neu"_s}));
    u.uhr.vorspulen(300);
    speicher.schreibenAbwarten();
    QStringList namen = u.gespeicherteNamen(u"u1"_s);
    namen.sort();
    EXPECT_EQ(namen, (QStringList {u"A"_s, u"B"_s, u"Neu"_s}));
}

// The list an earlier version kept in the preferences becomes rows, entry by entry, and is
// removed only then; entries that cannot be read are kept as they were. Taking the same text
// over again, as after a crash before it was removed, changes nothing.
TEST(ProjektListeSpeicher, AlteListeWirdUebernommen)
{
    SpeicherUmgebung u;
    QFile f(testDatei(u"projekte/liste_mit_defektem.json"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString alt = QString::fromUtf8(f.readAll());
    const QString schluessel = projekte::projektListeKey(u"u1"_s);
    u.einstellungen.setzeText(schluessel, alt);

    const auto laden = [&] {
        ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
        speicher.nutzerSetzen(u"u1"_s);
        const QList<ProjektModel> liste = cloudtest::warte(speicher.laden());
        return std::pair(liste, speicher.unlesbar());
    };
    const auto [liste, unlesbar] = laden();
    EXPECT_FALSE(u.einstellungen.enthaelt(schluessel));
    const projekte::GeleseneListe soll = projekte::lesen(alt);
    EXPECT_EQ(liste, soll.projekte);
    EXPECT_EQ(unlesbar, soll.unlesbar);
    const QString gespeichert = gespeicherteListe(u.einstellungen, u"u1"_s);
    EXPECT_EQ(json::lies(gespeichert.toUtf8()), json::lies(alt.toUtf8()));

    // A crash after the rows were committed leaves the old text beside them: taking it over
    // again keeps the rows, and a version saved since.
    QList<ProjektModel> neuer = liste;
    neuer[0].name = u"Neuer"_s;
    aenderungStempeln(neuer[0], neuer[0].geaendertAm.plusSekunden(1));
    {
        ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
        speicher.nutzerSetzen(u"u1"_s);
        (void)cloudtest::warte(speicher.laden());
        cloudtest::warte(speicher.sofortSpeichern(neuer));
    }
    u.einstellungen.setzeText(schluessel, alt);
    const auto [wieder, wiederUnlesbar] = laden();
    EXPECT_EQ(wieder, neuer);
    EXPECT_EQ(wiederUnlesbar, unlesbar);
    EXPECT_FALSE(u.einstellungen.enthaelt(schluessel));
}

// Killed at random points while it takes an older list over and while it saves, the store loses
// no project and leaves none written in part.
TEST(ProjektListeSpeicher, AbbruchVerliertKeinProjekt)
{
    QTemporaryDir tmp;
    std::mt19937 zufall(16);
    std::uniform_int_distribution<int> spaeter(0, 3);
    TestUhr uhr;
    QList<ProjektModel> alt;
    for (int i = 0; i < 20; ++i)
        alt.append(neuesProjekt(u"P%1"_s.arg(i), uhr.jetzt()));
    // One large project keeps each transaction open long enough to be hit.
    alt[7].notizen = QString(3'000'000, u'x');
    const QString altText = projekte::schreiben(alt);
    for (int ordner = 0; ordner < 4; ++ordner) {
        const QString pfad = tmp.filePath(u"%1/einstellungen.db"_s.arg(ordner));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).path()));
        Einstellungen(pfad).setzeText(projekte::projektListeKey(u"u1"_s), altText);
        for (int abbruch = 0; abbruch < 3; ++abbruch) {
            SCOPED_TRACE(ordner * 10 + abbruch);
            QProcess schreiber;
            schreiber.start(QStringLiteral(PROJEKTLISTE_SCHREIBER), {pfad});
            ASSERT_TRUE(schreiber.waitForStarted());
            // the first kill of a folder lands in the take-over, the later ones in a save
            ASSERT_TRUE(kindzeilen::warteAuf(schreiber, "laedt", 1));
            if (abbruch > 0) {
                ASSERT_TRUE(kindzeilen::warteAuf(schreiber, "geladen", 1));
                ASSERT_TRUE(
                    kindzeilen::warteAuf(schreiber, "gespeichert", spaeter(zufall) * abbruch));
            }
            schreiber.kill();
            schreiber.waitForFinished();

            Einstellungen einstellungen(pfad);
            ProjektListeSpeicher speicher(einstellungen, uhr);
            speicher.nutzerSetzen(u"u1"_s);
            const QList<ProjektModel> liste = cloudtest::warte(speicher.laden());
            EXPECT_TRUE(speicher.unlesbar().isEmpty());
            EXPECT_EQ(projektIds(liste), projektIds(alt));
        }
    }
}

// A save that failed is written again, at the latest when the store ends, and removes nothing.
TEST(ProjektListeSpeicher, FehlgeschlagenesSpeichernWirdNachgeholt)
{
    SpeicherUmgebung u;
    QList<ProjektModel> liste = u.liste({u"A"_s, u"B"_s});
    {
        ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
        speicher.nutzerSetzen(u"u1"_s);
        (void)cloudtest::warte(speicher.laden());
        cloudtest::warte(speicher.sofortSpeichern(liste));
        liste[0].name = u"A2"_s;
        aenderungStempeln(liste[0], liste[0].geaendertAm.plusSekunden(1));
        {
            auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"sperre"_s);
            db.setDatabaseName(ProjektListeSpeicher::tabellenPfad(u.einstellungen));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(u"CREATE TRIGGER sperre BEFORE UPDATE ON projekte "
                               "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"_s));
            EXPECT_THROW(cloudtest::warte(speicher.sofortSpeichern(liste)), std::exception);
            ASSERT_TRUE(q.exec(u"DROP TRIGGER sperre"_s));
        }
        QSqlDatabase::removeDatabase(u"sperre"_s);
        EXPECT_EQ(u.gespeicherteNamen(u"u1"_s), (QStringList {u"A"_s, u"B"_s}));
    }
    EXPECT_EQ(u.gespeicherteNamen(u"u1"_s), (QStringList {u"A2"_s, u"B"_s}));
}
