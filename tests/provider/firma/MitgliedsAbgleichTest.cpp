#include "provider/firma/MitgliedsAbgleich.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/TestUhr.h"
#include "provider/firma/FakeDokumente.h"
#include "provider/firma/FirmaTestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

MitgliedsEintrag eingeladenerMonteur()
{
    MitgliedsEintrag e;
    e.slotNr = 3;
    e.lizenzSchluessel = u"K1"_s;
    e.email = u"max@firma.de"_s;
    e.status = u"eingeladen"_s;
    e.vorname = u"Max"_s;
    e.nachname = u"Muster"_s;
    e.qualifikation = u"geselle"_s;
    e.stundensatzId = u"S-G"_s;
    e.rolle = Rolle::monteur;
    e.rechte = firma::defaultMatrix(Rolle::monteur);
    return e;
}

struct Umgebung
{
    FakeDokumente dokumente;
    TestUhr uhr;
    std::optional<MonteurProfil> profil = MonteurProfil {};
    QList<MonteurProfil> gespeichert;
    bool speichernScheitert = false;
    QList<bool> pflicht;
    MitgliedsAbgleich abgleich {dokumente,
                                uhr,
                                {[this] { return profil; },
                                 [this](const MonteurProfil &p) {
                                     if (speichernScheitert)
                                         throw Fehler(u"Einstellungen schreibgeschützt"_s);
                                     gespeichert << p;
                                     profil = p;
                                 }}};

    Umgebung()
    {
        QObject::connect(
            &abgleich, &MitgliedsAbgleich::passwortPflicht, [this](bool p) { pflicht << p; });
    }

    void legeFirma(const QString &branche, const QString &kundeEmail = u"chef@firma.de"_s)
    {
        dokumente.lege(u"firmenLizenzen/K1"_s,
                       {{u"branche"_s, branche}, {u"kundeEmail"_s, kundeEmail}});
    }
    void legeEintrag(const MitgliedsEintrag &e, const CloudMap &extra = {})
    {
        CloudMap daten = alsDokument(e);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            daten.insert(it.key(), it.value());
        dokumente.lege(u"mitgliedsEintraege/K1_3"_s, daten);
    }
    CloudMap eintrag() const { return *dokumente.daten(u"mitgliedsEintraege/K1_3"_s); }
};

} // namespace

TEST(MitgliedsAbgleich, EingeladenerMonteurWirdAktivBekommtSeinProfilUndDiePasswortPflicht)
{
    Umgebung u;
    u.legeFirma(u"handwerksbetrieb"_s);
    u.legeEintrag(eingeladenerMonteur(), {{u"passwortGeaendert"_s, false}});
    u.abgleich.abgleichen(u" Max@Firma.de"_s);
    abarbeiten();
    EXPECT_EQ(u.eintrag().value(u"status"_s), CloudWert(u"aktiv"_s));
    EXPECT_EQ(u.eintrag().value(u"aktiviertAm"_s), CloudWert(u.dokumente.serverZeit));
    ASSERT_EQ(u.gespeichert.size(), 1);
    EXPECT_EQ(u.gespeichert[0],
              (MonteurProfil {true, u"Max Muster"_s, u"geselle"_s, u"S-G"_s, u"K1"_s}));
    EXPECT_EQ(u.pflicht, QList<bool> {true});

    // Signed in again: already active and in line, without the field no duty.
    u.legeEintrag([] {
        MitgliedsEintrag e = eingeladenerMonteur();
        e.status = u"aktiv"_s;
        return e;
    }());
    u.dokumente.protokollLeeren();
    u.abgleich.abgleichen(u"max@firma.de"_s);
    abarbeiten();
    EXPECT_EQ(u.gespeichert.size(), 1);
    EXPECT_EQ(u.pflicht, (QList<bool> {true, false}));
    EXPECT_FALSE(u.dokumente.protokoll().join(u'\n').contains(u"aktualisiere"_s));
}

TEST(MitgliedsAbgleich, ProfilAngleichung)
{
    const MitgliedsEintrag monteur = eingeladenerMonteur();
    MitgliedsEintrag buero = monteur;
    buero.rolle = Rolle::buchhalter;
    MitgliedsEintrag ohneNamen = monteur;
    ohneNamen.vorname.clear();
    ohneNamen.nachname.clear();
    ohneNamen.qualifikation = u"Azubi"_s;
    const MonteurProfil imEinklang {true, u"Max"_s, u"geselle"_s, u"S-G"_s, u"K1"_s};

    const struct
    {
        const char *fall;
        MonteurProfil profil;
        MitgliedsEintrag eintrag;
        std::optional<MonteurProfil> erwartet;
    } faelle[] = {
        {"schon im Einklang: nichts zu speichern", imEinklang, monteur, std::nullopt},
        {"eigener Name bleibt",
         {false, u"Maximilian"_s, {}, {}, {}},
         monteur,
         MonteurProfil {true, u"Maximilian"_s, u"geselle"_s, u"S-G"_s, u"K1"_s}},
        {"Eintrag ohne Namen lässt leeren Namen leer, unbekannte Qualifikation wird sonstige",
         {false, u""_s, {}, {}, {}},
         ohneNamen,
         MonteurProfil {true, u""_s, u"sonstige"_s, u"S-G"_s, u"K1"_s}},
        {"Büro eines Handwerksbetriebs wird kein Monteur",
         {false, u""_s, {}, {}, {}},
         buero,
         MonteurProfil {false, u"Max Muster"_s, u"geselle"_s, u"S-G"_s, u"K1"_s}},
        {"Büro im Einklang bis auf die Rolle: nichts zu speichern",
         {false, u"Max"_s, u"geselle"_s, u"S-G"_s, u"K1"_s},
         buero,
         std::nullopt},
        {"vom Monteur ins Büro: die Baustellen-Rolle fällt weg",
         imEinklang,
         buero,
         MonteurProfil {false, u"Max"_s, u"geselle"_s, u"S-G"_s, u"K1"_s}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.fall);
        EXPECT_EQ(firma::angeglichenesProfil(fall.profil, fall.eintrag), fall.erwartet);
    }
}

TEST(MitgliedsAbgleich, GrosshandelAktiviertOhneProfilUndInhaberBleibtUnberuehrt)
{
    Umgebung u;
    u.legeFirma(u"grosshandel"_s);
    u.legeEintrag(eingeladenerMonteur(), {{u"passwortGeaendert"_s, false}});
    u.abgleich.abgleichen(u"max@firma.de"_s);
    abarbeiten();
    EXPECT_EQ(u.eintrag().value(u"status"_s), CloudWert(u"aktiv"_s));
    EXPECT_TRUE(u.gespeichert.isEmpty());
    EXPECT_EQ(u.pflicht, QList<bool> {true});

    // The owner: member records are not even asked for.
    Umgebung inhaber;
    inhaber.legeFirma(u"handwerksbetrieb"_s, u"max@firma.de"_s);
    inhaber.legeEintrag(eingeladenerMonteur(), {{u"passwortGeaendert"_s, false}});
    inhaber.abgleich.abgleichen(u"Max@Firma.de"_s);
    abarbeiten();
    EXPECT_EQ(inhaber.dokumente.protokoll(),
              QStringList {u"abfrage firmenLizenzen kundeEmail==max@firma.de grenze:1"_s});
    EXPECT_EQ(inhaber.eintrag().value(u"status"_s), CloudWert(u"eingeladen"_s));
    EXPECT_TRUE(inhaber.gespeichert.isEmpty());
    EXPECT_TRUE(inhaber.pflicht.isEmpty());
}

TEST(MitgliedsAbgleich, ProfilFehlerWirdGeloggtUndZeitlimitBeendetDenLauf)
{
    logbuch::Mitschnitt log;
    Umgebung u;
    u.legeFirma(u"handwerksbetrieb"_s);
    u.legeEintrag(eingeladenerMonteur());
    u.speichernScheitert = true;
    u.abgleich.abgleichen(u"max@firma.de"_s);
    abarbeiten();
    EXPECT_TRUE(
        log.enthaelt(u"Monteur-Profil-Sync fehlgeschlagen: Einstellungen schreibgeschützt"_s));
    EXPECT_EQ(u.pflicht, QList<bool> {false});

    // A run that outlasts ten seconds ends without effect.
    Umgebung langsam;
    langsam.legeFirma(u"handwerksbetrieb"_s);
    langsam.legeEintrag(eingeladenerMonteur(), {{u"passwortGeaendert"_s, false}});
    langsam.dokumente.anhalten = true;
    langsam.abgleich.abgleichen(u"max@firma.de"_s);
    langsam.uhr.vorspulen(MitgliedsAbgleich::zeitlimitMs);
    langsam.dokumente.anhalten = false;
    langsam.dokumente.freigeben();
    abarbeiten();
    EXPECT_TRUE(langsam.pflicht.isEmpty());
    EXPECT_TRUE(langsam.gespeichert.isEmpty());
    EXPECT_EQ(langsam.eintrag().value(u"status"_s), CloudWert(u"eingeladen"_s));
    EXPECT_TRUE(
        log.enthaelt(u"[Mitgliedschaft] Abgleich nach der Anmeldung abgebrochen: Zeitlimit"_s));
}
