#include "provider/backup/BackupBereich.h"

#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "models/kunden/KundeModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "plattform/Einstellungen.h"
#include "plattform/Geheimnisspeicher.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/backup/AufgabenSicherung.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/leuchten/LeuchtenNachlader.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A started context with a signed-in planner without a company, who may add customers.
struct BereichUmgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;

    BereichUmgebung()
    {
        kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        cloudtest::warte(kontext->anmeldung().registrieren(u"planer@licht.de"_s, u"geheim123"_s));
        cloudtest::warteBis(
            [this] { return kontext->firma().rechte().modulSichtbar(Modul::kunden); });
    }
    [[nodiscard]] BackupBereich &backup() const { return kontext->backup(); }
    [[nodiscard]] KundenListeNotifier &kunden() const { return kontext->kunden().liste(); }
    [[nodiscard]] ProjektListeNotifier &projekte() const { return kontext->projekte().liste(); }
    [[nodiscard]] KundeModel kunde(const QString &nummer, const QString &firma) const
    {
        return KundeModel::neu(nummer, firma, kontext->uhr().jetzt());
    }
    [[nodiscard]] ProjektModel projekt(const QString &name) const
    {
        return neuesProjekt(name, Zeitpunkt(kontext->uhr().jetzt()));
    }
};

// The task area as the backup sees it: tasks are JSON objects with an id.
class BackupFakeAufgaben final : public AufgabenBestand
{
public:
    json::Json aufgaben = json::Json::array();

    [[nodiscard]] json::Json aufgabenAlsJson() const override { return aufgaben; }
    void pruefeAufgabe(const json::Json &aufgabe) const override
    {
        if (!aufgabe.contains("titel"))
            throw Fehler(u"Aufgabe ohne Titel"_s);
    }
    QFuture<void> aufgabeHinzufuegen(const json::Json &aufgabe) override
    {
        aufgaben.push_back(aufgabe);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> alleAufgabenLoeschen() override
    {
        aufgaben = json::Json::array();
        return QtFuture::makeReadyFuture();
    }
};

json::Json backupAufgabe(const char *id, const char *titel)
{
    return {{"id", id}, {"titel", titel}};
}

// Answers with the number of ids it was asked for, or fails.
class BackupFakeNachlader final : public LeuchtenNachlader
{
public:
    QList<QStringList> anfragen;
    bool scheitert = false;

    QFuture<int> sicherstelleLeuchtenVorhanden(const QStringList &ids) override
    {
        anfragen.append(ids);
        if (scheitert)
            return QtFuture::makeExceptionalFuture<int>(
                std::make_exception_ptr(Fehler(u"Katalog nicht erreichbar"_s)));
        return QtFuture::makeReadyFuture(int(ids.size()));
    }
};

ProjektModel backupProjektMitLeuchten(const QString &id, const QStringList &leuchtenIds)
{
    ProjektModel p = neuesProjekt(id, Zeitpunkt::ausIso(u"2025-03-01T10:00:00"_s).value());
    p.id = id;
    RaumModel raum;
    raum.id = id + u"-r"_s;
    for (const QString &l : leuchtenIds) {
        LeuchtenInstanz instanz;
        instanz.id = id + u"-"_s + l;
        instanz.leuchtenId = l;
        raum.leuchten.append(instanz);
    }
    EtageModel etage;
    etage.id = id + u"-e"_s;
    etage.raeume = {raum};
    GebaeudeModel gebaeude;
    gebaeude.id = id + u"-g"_s;
    gebaeude.etagen = {etage};
    GrundstueckModel grundstueck;
    grundstueck.id = id + u"-s"_s;
    grundstueck.gebaeude = {gebaeude};
    p.grundstuecke = {grundstueck};
    return p;
}

// A backup area without the application around it, with a project list in memory.
struct BackupFreierBereich
{
    QTemporaryDir tmp;
    Einstellungen einstellungen {tmp.filePath(u"e.db"_s)};
    TestUhr uhr {QDateTime(QDate(2025, 3, 7), QTime(8, 0))};
    std::unique_ptr<Geheimnisspeicher> geheimnisse =
        AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()).geheimnisse;
    BackupBereich bereich {einstellungen, *geheimnisse, uhr, tmp.path()};
    QList<ProjektModel> projekte;

    BackupFreierBereich()
    {
        bereich.setzeQuellen({[this] { return projekte; },
                              [this](const ProjektModel &p) {
                                  projekte.append(p);
                                  return QtFuture::makeReadyFuture();
                              },
                              {},
                              {},
                              {},
                              {}});
    }
};

std::shared_ptr<const json::Json> alsListe(const QList<KundeModel> &kunden)
{
    json::Json j = json::Json::array();
    for (const KundeModel &k : kunden)
        j.push_back(json::schreibe(k));
    return std::make_shared<const json::Json>(std::move(j));
}

} // namespace

// A restore adds what is missing, in order, and stops at the customer list's refusal of a
// taken customer number: what came before stays, what follows is not added.
TEST(BackupBereich, WiederherstellenFuegtNurHinzuUndEndetSauber)
{
    BereichUmgebung u;
    const KundeModel huber = u.kunde(u"K-1"_s, u"Huber"_s);
    const ProjektModel schule = u.projekt(u"Schule"_s);
    cloudtest::warte(u.kunden().kundeHinzufuegen(huber));
    cloudtest::warte(u.projekte().projektHinzufuegen(schule));

    BackupInhalt inhalt;
    inhalt.projekte = {schule, u.projekt(u"Halle"_s)};
    const KundeModel doppelt = u.kunde(u"K-1"_s, u"Fremd"_s);
    const KundeModel spaeter = u.kunde(u"K-3"_s, u"Später"_s);
    inhalt.teile = {{u"kunden"_s, alsListe({huber, doppelt, spaeter})},
                    {u"todos"_s, std::make_shared<const json::Json>(json::Json::array())}};
    const WiederherstellErgebnis e = cloudtest::warte(u.backup().wiederherstellen(inhalt));
    ASSERT_TRUE(e.fehler);
    EXPECT_TRUE(e.fehler->contains(u"Kundennummer K-1 ist bereits vergeben"_s))
        << e.fehler->toStdString();
    EXPECT_EQ(e.projekte, 1);
    EXPECT_EQ(u.projekte().liste().size(), 2);
    ASSERT_EQ(u.kunden().liste().size(), 1);
    EXPECT_EQ(u.kunden().liste()[0].firma, u"Huber"_s);

    inhalt.teile = {{u"kunden"_s, alsListe({huber, spaeter})}};
    const WiederherstellErgebnis zweite = cloudtest::warte(u.backup().wiederherstellen(inhalt));
    EXPECT_FALSE(zweite.fehler);
    EXPECT_EQ(backup::wiederherstellText(zweite),
              u"0 Projekte, 0 Leuchten, 1 Kunde und 0 Aufgaben importiert."_s);
    EXPECT_EQ(u.kunden().liste().size(), 2);
    EXPECT_EQ(u.projekte().liste().size(), 2);
}

// Customers restored into a device that has never held one (no customers' file yet) are what
// the next start lists; a customer the backup holds twice comes once, and one the user adds
// while the backup is read stays as the user made it.
TEST(BackupBereich, KundenNachDemNeustartUndNebenDerEingabe)
{
    BereichUmgebung u;
    const QString datei = u.kunden().store().datenbank().pfad();
    const bool ohneDatei = !QFileInfo::exists(datei);
    const KundeModel huber = u.kunde(u"K-1"_s, u"Huber"_s);
    const KundeModel berg = u.kunde(u"K-2"_s, u"Berg"_s);
    KundeModel eigen = u.kunde(u"K-3"_s, u"Aus dem Backup"_s);
    BackupInhalt inhalt;
    inhalt.teile = {{u"kunden"_s, alsListe({huber, berg, huber, eigen})}};
    QFuture<WiederherstellErgebnis> f = u.backup().wiederherstellen(inhalt);
    // The list takes the user's customer before the workers are done with the backup.
    eigen.firma = u"Vom Nutzer"_s;
    cloudtest::warte(u.kunden().kundeHinzufuegen(eigen));
    const WiederherstellErgebnis e = cloudtest::warte(f);
    ASSERT_FALSE(e.fehler) << e.fehler->toStdString();
    EXPECT_EQ(e.anzahl(u"kunden"_s), 2);
    EXPECT_EQ(u.kunden().kunde(eigen.id)->firma, u"Vom Nutzer"_s);

    // the next start on the same device and home
    u.kontext.reset();
    u.kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        u.tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    u.kontext->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    cloudtest::warteBis([&] { return !u.kunden().laedt() && u.kunden().liste().size() >= 3; });
    QStringList firmen;
    for (const KundeModel &k : u.kunden().liste())
        firmen << k.firma;
    EXPECT_EQ(firmen, (QStringList {u"Berg"_s, u"Huber"_s, u"Vom Nutzer"_s}))
        << (ohneDatei ? "in eine neue Datei" : "in die Datei von vorher");
}

// Progress is told after every step (the projects are one step, written in one go); a cancel
// stops before the next step, keeping what was held before and what was added so far, and the
// restore says so.
TEST(BackupBereich, WiederherstellenMitFortschrittUndAbbruch)
{
    BereichUmgebung u;
    const ProjektModel schule = u.projekt(u"Schule"_s);
    cloudtest::warte(u.projekte().projektHinzufuegen(schule));
    BackupInhalt inhalt;
    inhalt.projekte = {u.projekt(u"Halle"_s), u.projekt(u"Turm"_s)};
    inhalt.teile = {{u"kunden"_s, alsListe({u.kunde(u"K-1"_s, u"Huber"_s)})},
                    {u"todos"_s, std::make_shared<const json::Json>(json::Json::array())}};
    auto abbrechen = std::make_shared<std::atomic_bool>(false);
    QList<std::pair<int, int>> meldungen;
    const WiederherstellErgebnis e = cloudtest::warte(u.backup().wiederherstellen(
        inhalt,
        [&](int erledigt, int gesamt) {
            meldungen.append({erledigt, gesamt});
            abbrechen->store(true);
        },
        abbrechen));
    ASSERT_TRUE(e.fehler);
    EXPECT_EQ(*e.fehler, u"Abgebrochen"_s);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0].first, 1);
    EXPECT_GE(meldungen[0].second, 2);
    EXPECT_EQ(e.projekte, 2);
    EXPECT_EQ(u.projekte().liste().size(), 3);
    EXPECT_TRUE(u.kunden().liste().isEmpty());

    abbrechen->store(false);
    meldungen.clear();
    const WiederherstellErgebnis weiter =
        cloudtest::warte(u.backup().wiederherstellen(inhalt, [&](int erledigt, int gesamt) {
            meldungen.append({erledigt, gesamt});
        }));
    EXPECT_FALSE(weiter.fehler);
    EXPECT_EQ(u.projekte().liste().size(), 3);
    EXPECT_EQ(u.kunden().liste().size(), 1);
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last().first, meldungen.last().second);
}

// The automatic backup holds what a manual one holds, customers included; a stored time of the
// last backup that cannot be read does not stop it, the new backup replaces the value.
TEST(BackupBereich, AutomatischesBackupVollstaendigUndNieBlockiert)
{
    BereichUmgebung u;
    cloudtest::warte(u.kunden().kundeHinzufuegen(u.kunde(u"K-7"_s, u"Seeblick"_s)));
    cloudtest::warte(u.projekte().projektHinzufuegen(u.projekt(u"Hotel"_s)));
    BackupService &dienst = u.backup().dienst();
    const QString ordner = u.tmp.filePath(u"sicherung"_s);
    QDir().mkpath(ordner);
    dienst.speichereBackupOrdner(ordner);

    EXPECT_FALSE(cloudtest::warte(u.backup().automatischSichern()));
    dienst.speichereIntervall(BackupIntervall::taeglich);
    u.kontext->einstellungen().setzeText(u"backup_letzter"_s, u"kaputt"_s);
    const std::optional<BackupErgebnis> e = cloudtest::warte(u.backup().automatischSichern());
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->erfolg) << e->fehler.value_or(QString()).toStdString();
    EXPECT_TRUE(e->pfad->startsWith(ordner));
    EXPECT_FALSE(dienst.pruefeObBackupFaellig());

    const BackupInhalt inhalt = dienst.ladeBackupInhalt(*e->pfad);
    ASSERT_FALSE(inhalt.fehler);
    EXPECT_EQ(inhalt.projekte.size(), 1);
    ASSERT_EQ(inhalt.teil(u"kunden"_s)->size(), 1u);
    EXPECT_EQ(json::lese<KundeModel>((*inhalt.teil(u"kunden"_s))[0]).firma, u"Seeblick"_s);
    EXPECT_FALSE(cloudtest::warte(u.backup().automatischSichern()));
}

// Written only when due and a profile is loaded; a stored time that cannot be read counts as
// due instead of stopping the automatic backups for good.
TEST(BackupBereich, AutomatischNurWennFaelligUndProfilDa)
{
    struct Fall
    {
        const char *titel;
        BackupIntervall intervall;
        std::optional<QString> letzter;
        bool profil;
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"täglich, noch keins", BackupIntervall::taeglich, std::nullopt, true, true},
        {"täglich, ohne Profil", BackupIntervall::taeglich, std::nullopt, false, false},
        {"nur von Hand", BackupIntervall::manuell, std::nullopt, true, false},
        {"täglich, eben erst", BackupIntervall::taeglich, u"2025-03-07T07:30:00"_s, true, false},
        {"täglich, Zeit unlesbar", BackupIntervall::taeglich, u"gestern"_s, true, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        BackupFreierBereich u;
        u.projekte = {backupProjektMitLeuchten(u"schule"_s, {})};
        std::optional<NutzerprofilModel> profil;
        if (f.profil) {
            profil = NutzerprofilModel {};
            profil->name = u"Eva Huber"_s;
        }
        u.bereich.setzeProfilQuelle([profil] { return profil; });
        u.bereich.dienst().speichereIntervall(f.intervall);
        if (f.letzter)
            u.einstellungen.setzeText(u"backup_letzter"_s, *f.letzter);

        const std::optional<BackupErgebnis> e = cloudtest::warte(u.bereich.automatischSichern());
        EXPECT_EQ(e.has_value(), f.geschrieben);
        const auto liste = u.bereich.dienst().ladeBackupListe();
        EXPECT_EQ(liste.size(), f.geschrieben ? 1 : 0);
        if (!e || liste.isEmpty())
            continue;
        EXPECT_TRUE(e->erfolg) << e->fehler.value_or(QString()).toStdString();
        const BackupInhalt inhalt = u.bereich.dienst().ladeBackupInhalt(liste[0].pfad);
        ASSERT_EQ(inhalt.projekte.size(), 1);
        EXPECT_EQ(inhalt.projekte[0].id, u"schule"_s);
        ASSERT_TRUE(inhalt.nutzerprofil);
        EXPECT_EQ(inhalt.nutzerprofil->name, u"Eva Huber"_s);
    }
}

// The reset removes nothing while a store it must empty has not joined; with it, the
// preferences and every joined store are emptied.
TEST(BackupBereich, ZuruecksetzenNurVollstaendig)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"e.db"_s));
    TestUhr uhr;
    auto geheimnisse =
        AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()).geheimnisse;
    BackupBereich bereich(einstellungen, *geheimnisse, uhr, tmp.path());
    einstellungen.setzeText(u"backup_intervall"_s, u"taeglich"_s);

    EXPECT_ANY_THROW(cloudtest::warte(bereich.zuruecksetzen()));
    EXPECT_TRUE(einstellungen.enthaelt(u"backup_intervall"_s));

    int geleert = 0;
    bereich.registriereZuruecksetzer({u"Projekte"_s, [&geleert] {
                                          ++geleert;
                                          return QtFuture::makeReadyFuture();
                                      }});
    cloudtest::warte(bereich.zuruecksetzen());
    EXPECT_EQ(geleert, 1);
    EXPECT_TRUE(einstellungen.schluessel().isEmpty());
}

// Preferences of 2,560 characters in 10 keys.
TEST(BackupBereich, SpeicherZeile)
{
    QTemporaryDir tmp;
    Einstellungen einstellungen(tmp.filePath(u"e.db"_s));
    TestUhr uhr;
    auto geheimnisse =
        AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()).geheimnisse;
    BackupBereich bereich(einstellungen, *geheimnisse, uhr, tmp.path());
    for (int i = 0; i < 10; ++i)
        einstellungen.setzeText(u"k%1"_s.arg(i), QString(256, u'x'));
    EXPECT_EQ(bereich.speicherZeile(), u"2,5 KB  (10 Einträge)"_s);
}

// A new area costs one entry: the task list registered once travels in the backup, comes back
// where it is missing, counts in the notice and goes with the reset.
TEST(BackupBereich, AufgabenMitEinemEintrag)
{
    BackupFreierBereich u;
    BackupFakeAufgaben aufgaben;
    aufgaben.aufgaben = {backupAufgabe("t1", "Angebot nachfassen"), backupAufgabe("t2", "Prüfung")};
    backup::registriereAufgaben(u.bereich, aufgaben);
    u.bereich.registriereZuruecksetzer({u"Projekte"_s, [] { return QtFuture::makeReadyFuture(); }});

    const BackupErgebnis e = cloudtest::warte(u.bereich.sichern(
        [&u](const QString &name) { return std::optional(u.tmp.filePath(name)); }));
    ASSERT_TRUE(e.erfolg) << e.fehler.value_or(QString()).toStdString();
    const BackupInhalt inhalt = u.bereich.dienst().ladeBackupInhalt(*e.pfad);
    ASSERT_FALSE(inhalt.fehler);
    EXPECT_EQ(*inhalt.teil(u"todos"_s), aufgaben.aufgaben);

    aufgaben.aufgaben = {backupAufgabe("t1", "Angebot nachfassen")};
    const WiederherstellErgebnis zurueck = cloudtest::warte(u.bereich.wiederherstellen(inhalt));
    EXPECT_FALSE(zurueck.fehler);
    EXPECT_EQ(zurueck.anzahl(u"todos"_s), 1);
    EXPECT_EQ(backup::wiederherstellText(zurueck),
              u"0 Projekte, 0 Leuchten, 0 Kunden und 1 Aufgabe importiert."_s);
    EXPECT_EQ(aufgaben.aufgaben.size(), 2u);

    cloudtest::warte(u.bereich.zuruecksetzen());
    EXPECT_TRUE(aufgaben.aufgaben.empty());

    // A task the task area cannot read makes the whole backup unreadable.
    QFile datei(u.tmp.filePath(u"alt.json"_s));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(R"({"version":2,"todos":[{"id":"t9"}]})");
    datei.close();
    EXPECT_TRUE(u.bereich.dienst()
                    .ladeBackupInhalt(datei.fileName())
                    .fehler.value_or(QString())
                    .startsWith(u"Backup konnte nicht gelesen werden: "_s));
}

// After adding, the luminaire types the backup's rooms place are fetched, also those of
// projects held already, each id once; a failure there counts as none fetched and is no
// failure of the restore.
TEST(BackupBereich, WiederherstellenLaedtFehlendeLeuchtenNach)
{
    const struct
    {
        const char *name;
        bool scheitert;
        int nachgeladen;
        QString text;
    } faelle[] = {
        {"geholt",
         false,
         2,
         u"1 Projekt, 0 Leuchten, 0 Kunden und 0 Aufgaben importiert. "
         u"2 Leuchten aus Cloud-Katalog nachgeladen."_s},
        {"gescheitert", true, 0, u"1 Projekt, 0 Leuchten, 0 Kunden und 0 Aufgaben importiert."_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        BackupFreierBereich u;
        BackupFakeNachlader nachlader;
        nachlader.scheitert = fall.scheitert;
        u.bereich.setzeLeuchtenNachlader(&nachlader);
        u.projekte = {backupProjektMitLeuchten(u"alt"_s, {u"L1"_s})};
        BackupInhalt inhalt;
        inhalt.projekte = {backupProjektMitLeuchten(u"alt"_s, {u"L1"_s, u"L1"_s}),
                           backupProjektMitLeuchten(u"neu"_s, {u"katalog_7"_s, u"L1"_s})};
        const WiederherstellErgebnis e = cloudtest::warte(u.bereich.wiederherstellen(inhalt));
        EXPECT_FALSE(e.fehler);
        EXPECT_EQ(e.nachgeladen, fall.nachgeladen);
        EXPECT_EQ(backup::wiederherstellText(e), fall.text);
        ASSERT_EQ(nachlader.anfragen.size(), 1);
        EXPECT_EQ(nachlader.anfragen.first(), (QStringList {u"L1"_s, u"katalog_7"_s}));
    }

    // Without a placement nothing is asked.
    BackupFreierBereich u;
    BackupFakeNachlader nachlader;
    u.bereich.setzeLeuchtenNachlader(&nachlader);
    BackupInhalt inhalt;
    inhalt.projekte = {backupProjektMitLeuchten(u"leer"_s, {})};
    EXPECT_FALSE(cloudtest::warte(u.bereich.wiederherstellen(inhalt)).fehler);
    EXPECT_TRUE(nachlader.anfragen.isEmpty());
}

// Steps that are done as they return run one after the other without nesting: a restore of a
// hundred thousand records that each store writes at once must not exhaust the stack; a failing
// step still ends the run with its text.
TEST(BackupBereich, VieleSofortFertigeSchritteOhneTiefeAufrufe)
{
    QObject kontext;
    constexpr int anzahl = 100'000;
    int gelaufen = 0;
    QList<backup::Schritt> schritte;
    for (int i = 0; i < anzahl; ++i)
        schritte.append([&gelaufen] {
            ++gelaufen;
            return QtFuture::makeReadyFuture();
        });
    EXPECT_EQ(cloudtest::warte(backup::nacheinander(&kontext, schritte)), std::nullopt);
    EXPECT_EQ(gelaufen, anzahl);

    schritte[anzahl / 2] = [] {
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(Fehler(u"voll"_s)));
    };
    gelaufen = 0;
    EXPECT_EQ(cloudtest::warte(backup::nacheinander(&kontext, schritte)), std::optional(u"voll"_s));
    EXPECT_EQ(gelaufen, anzahl / 2);
}
