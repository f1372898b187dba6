#pragma once

#include "plattform/Datenbank.h"
#include "plattform/Geheimnisspeicher.h"
#include "plattform/Pfade.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/heim/CloudHeim.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AnmeldeZustand;
class Audiorekorder;
class AuthNotifier;
class BenachrichtigungEinstellungenNotifier;
class CloudStarter;
class DebugFlags;
class EigenerEintragStore;
class Einstellungen;
class FirmaDatenbank;
class FirmaMitgliederStore;
class FirmaStore;
class FirmenDokumentStore;
class FirmenSlots;
class MitgliedschaftsAbgleich;
class MitgliedschaftsQuelle;
class NutzerprofilNotifier;
class PasswortPflichtNotifier;
class ProjektListeNotifier;
class RechteStore;
struct CloudNutzer;

// Where an area sync stands in the order in which a trigger starts them.
namespace syncRang {
inline constexpr int projekte = 10;
inline constexpr int kunden = 20;
inline constexpr int leuchten = 30;
inline constexpr int profil = 40;
inline constexpr int aufgaben = 50;
inline constexpr int planerDoku = 60;
} // namespace syncRang

// What an AppKontext is built from: the real services in `main`, stand-ins in tests.
struct AppKontextOptionen
{
    Pfade pfade;
    std::unique_ptr<Uhr> uhr;
    std::unique_ptr<Geheimnisspeicher> geheimnisse;
    // The embedded cloud; its folder defaults to "cloud_heim" under the application-support
    // folder.
    CloudHeimOptionen cloud;
    // Stand-ins for tests: a cloud start that never answers, member records without a cloud.
    std::unique_ptr<CloudStarter> cloudStarter;
    std::function<std::unique_ptr<MitgliedschaftsQuelle>(Dokumente &)> mitgliedschaftsQuelle;
    // Makes the recorder of a page that records; Qt Multimedia when empty.
    std::function<std::unique_ptr<Audiorekorder>()> audiorekorder;

    // The user's real folders, the system clock, the keychain and the embedded cloud.
    [[nodiscard]] static AppKontextOptionen standard();
    // Everything below `wurzel` with the given clock; secrets in an owner-only file there.
    // Contexts given the same `cloudHeim` folder share one cloud, as two processes would.
    // Password hashes use few rounds here, so that tests sign in quickly.
    [[nodiscard]] static AppKontextOptionen
    unter(const QString &wurzel, std::unique_ptr<Uhr> uhr, const QString &cloudHeim = {});
};

// The state container: owns the platform services and every store of the application.
// Built once in `main`, and in every test on a temporary folder.
class AppKontext : public QObject
{
    Q_OBJECT

public:
    // Sets up the database folder, opens the preferences and loads the debug flags, in this
    // order; throws Fehler when one of them fails.
    explicit AppKontext(AppKontextOptionen optionen, QObject *parent = nullptr);
    ~AppKontext() override;

    // Starts the cloud client and calls `weiter` once it is ready, failed or timed out.
    void starteCloud(std::function<void()> weiter);

    [[nodiscard]] const Pfade &pfade() const { return m_pfade; }
    [[nodiscard]] const DatenbankFabrik &datenbanken() const { return m_datenbanken; }
    [[nodiscard]] Einstellungen &einstellungen() const { return *m_einstellungen; }
    [[nodiscard]] Geheimnisspeicher &geheimnisse() const { return *m_geheimnisse; }
    [[nodiscard]] Uhr &uhr() const { return *m_uhr; }
    [[nodiscard]] DebugFlags &debugFlags() const { return *m_debugFlags; }
    // A recorder of its own for a page; it goes with the page.
    [[nodiscard]] std::unique_ptr<Audiorekorder> neuerAudiorekorder() const;

    [[nodiscard]] Anmeldung &anmeldung() const { return m_cloud->anmeldung(); }
    [[nodiscard]] Dokumente &dokumente() const { return m_cloud->dokumente(); }
    [[nodiscard]] Dateien &dateien() const { return m_cloud->dateien(); }
    [[nodiscard]] Funktionen &funktionen() const { return m_cloud->funktionen(); }

    [[nodiscard]] AnmeldeZustand &anmeldeZustand() const { return *m_anmeldeZustand; }
    [[nodiscard]] AuthNotifier &auth() const { return *m_auth; }
    [[nodiscard]] NutzerprofilNotifier &nutzerprofil() const { return *m_nutzerprofil; }
    [[nodiscard]] BenachrichtigungEinstellungenNotifier &benachrichtigungen() const
    {
        return *m_benachrichtigungen;
    }
    [[nodiscard]] PasswortPflichtNotifier &passwortPflicht() const { return *m_passwortPflicht; }
    [[nodiscard]] MitgliedschaftsAbgleich &mitgliedschaft() const { return *m_mitgliedschaft; }

    [[nodiscard]] FirmaDatenbank &firmaDatenbank() const { return *m_firmaDatenbank; }
    [[nodiscard]] EigenerEintragStore &eigenerEintrag() const { return *m_eigenerEintrag; }
    [[nodiscard]] FirmenDokumentStore &firmenDokument() const { return *m_firmenDokument; }
    [[nodiscard]] RechteStore &rechte() const { return *m_rechte; }
    [[nodiscard]] FirmenSlots &firmenSlots() const { return *m_firmenSlots; }
    [[nodiscard]] FirmaStore &firma() const { return *m_firma; }
    [[nodiscard]] FirmaMitgliederStore &firmaMitglieder() const { return *m_firmaMitglieder; }

    [[nodiscard]] ProjektListeNotifier &projekte() const { return *m_projekte; }

    // The area syncs the triggers start, each given the company key of the loaded profile
    // ("" without one). Stores register theirs when they are built; `rang` (see syncRang) sets
    // the order in which one trigger starts them. None is waited for.
    using SyncFunktion = std::function<void(const QString &firmenLizenzSchluessel)>;
    // The short sync of the timer and the resume.
    void registriereKurzSync(int rang, const QString &name, SyncFunktion sync);
    // The sync after a different user has signed in.
    void registriereAnmeldeSync(int rang, const QString &name, SyncFunktion sync);
    // Clears a store's data of the account on the device: at sign-out and when another account
    // signs in on this device.
    void registriereKontoLeeren(const QString &name, std::function<void()> leeren);
    void kurzSyncAusfuehren();
    void anmeldeSyncAusfuehren();
    void kontoDatenLeeren();

    // The preference naming the account whose data this device holds.
    static constexpr auto datenBesitzerSchluessel = u"geraet_konto_uid";

private:
    struct RegistrierterSync
    {
        int rang;
        QString name;
        SyncFunktion sync;
    };
    void nutzerGemeldet(const std::optional<CloudNutzer> &nutzer);
    void starte(const QList<RegistrierterSync> &syncs);
    [[nodiscard]] QString firmenSchluessel() const;

    Pfade m_pfade;
    std::unique_ptr<Uhr> m_uhr;
    std::unique_ptr<Geheimnisspeicher> m_geheimnisse;
    DatenbankFabrik m_datenbanken;
    std::unique_ptr<Einstellungen> m_einstellungen;
    std::unique_ptr<DebugFlags> m_debugFlags;
    std::unique_ptr<CloudHeim> m_cloud;
    std::unique_ptr<CloudStarter> m_cloudStarter;
    std::unique_ptr<MitgliedschaftsQuelle> m_mitgliedschaftsQuelle;
    std::unique_ptr<AnmeldeZustand> m_anmeldeZustand;
    std::unique_ptr<NutzerprofilNotifier> m_nutzerprofil;
    std::unique_ptr<BenachrichtigungEinstellungenNotifier> m_benachrichtigungen;
    std::unique_ptr<PasswortPflichtNotifier> m_passwortPflicht;
    std::unique_ptr<MitgliedschaftsAbgleich> m_mitgliedschaft;
    std::unique_ptr<AuthNotifier> m_auth;
    std::unique_ptr<FirmaDatenbank> m_firmaDatenbank;
    std::unique_ptr<EigenerEintragStore> m_eigenerEintrag;
    std::unique_ptr<FirmenDokumentStore> m_firmenDokument;
    std::unique_ptr<RechteStore> m_rechte;
    std::unique_ptr<FirmenSlots> m_firmenSlots;
    std::unique_ptr<FirmaStore> m_firma;
    std::unique_ptr<FirmaMitgliederStore> m_firmaMitglieder;
    std::unique_ptr<ProjektListeNotifier> m_projekte;
    QList<RegistrierterSync> m_kurzSyncs;
    QList<RegistrierterSync> m_anmeldeSyncs;
    QList<std::pair<QString, std::function<void()>>> m_kontoLeeren;
    std::function<std::unique_ptr<Audiorekorder>()> m_audiorekorder;
};
