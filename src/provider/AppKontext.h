#pragma once

#include "plattform/Benachrichtiger.h"
#include "plattform/Datenbank.h"
#include "plattform/Geheimnisspeicher.h"
#include "plattform/Pfade.h"
#include "plattform/Schluesselbund.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/heim/CloudHeimOptionen.h"
#include "plattform/cloud/postgres/PostgresCloudOptionen.h"
#include "plattform/kamera/Kamera.h"

#include <QObject>

#include <functional>
#include <memory>

class AnhaengeBereich;
class AufgabenBereich;
struct AppDienste;
class Audiorekorder;
class Audiospieler;
class BackupBereich;
class Benachrichtiger;
class DatenpflegeBereich;
class MaterialNachtragStore;
class StempelNotifier;
class ProjektStempel;
class CloudStarter;
class DebugFlags;
class Einstellungen;
class FirmaBereich;
class GlbMeshLader;
class StundensatzBereich;
class StundensatzStore;
class BelegflussQuelle;
class FolgebelegRegister;
class AusstehendUpload;
class KollaborationsBereich;
class KontoBereich;
class PersonalBereich;
class PlanerDokuBereich;
class PlanerDokuStore;
class KundenBereich;
class LieferantenBereich;
class LagerBereich;
class MaterialBibliothek;
class LeuchtenBibliothek;
class RechnungenBereich;
class WartungBereich;
class AngebotBereich;
class AnfragenBereich;
class ReklamationenBereich;
class AuftraegeBereich;
class MitgliedschaftsQuelle;
class ProjekteBereich;
class DatanormBereich;
class GaebBereich;
class ArtikelBereich;
class SyncRegister;
class VollSync;
class PiktogrammCache;
class SymbolBildCache;

// What an AppKontext is built from: the real services in `main`, stand-ins in tests.
struct AppKontextOptionen
{
    Pfade pfade;
    std::unique_ptr<Uhr> uhr;
    std::unique_ptr<Geheimnisspeicher> geheimnisse;
    // The embedded cloud; its folder defaults to "cloud_heim" under the application-support
    // folder.
    CloudHeimOptionen cloud;
    // A company server instead of the embedded cloud; without it, the one the preferences
    // name, if any.
    std::optional<PostgresCloudOptionen> server;
    // The clock the embedded cloud keeps its time by; the context's clock when empty. Tests give
    // it apart from the context's own to model a machine whose clock is wrong.
    std::shared_ptr<Uhr> cloudUhr;
    // Stand-ins for tests: a cloud start that never answers, member records without a cloud.
    std::unique_ptr<CloudStarter> cloudStarter;
    std::function<std::unique_ptr<MitgliedschaftsQuelle>(Dokumente &)> mitgliedschaftsQuelle;
    // Makes the recorder of a page that records; Qt Multimedia when empty.
    std::function<std::unique_ptr<Audiorekorder>()> audiorekorder;
    // Makes the player of a page that plays a recording back; Qt Multimedia when empty.
    std::function<std::unique_ptr<Audiospieler>()> audiospieler;
    // The camera pages take pictures with; Qt Multimedia when empty.
    std::unique_ptr<Kamera> kamera;
    // Desktop notifications; D-Bus when empty.
    std::unique_ptr<Benachrichtiger> benachrichtiger;

    // The user's real folders, the system clock, the operating system's key ring (the
    // owner-only file where there is none) and the embedded cloud.
    [[nodiscard]] static AppKontextOptionen standard();
    // Everything below `wurzel` with the given clock; secrets in `schluesselbund` as `standard`
    // keeps them, or without one in an owner-only file there. Contexts given the same
    // `cloudHeim` folder share one cloud, as two processes would. Password hashes use few
    // rounds here, so that tests sign in quickly.
    [[nodiscard]] static AppKontextOptionen
    unter(const QString &wurzel,
          std::unique_ptr<Uhr> uhr,
          const QString &cloudHeim = {},
          std::unique_ptr<Schluesselbund> schluesselbund = {});
};

// The state container: owns the platform services and one object per business area, which
// owns that area's stores. Built once in `main`, and in every test on a temporary folder.
// Every area gets the one `AppDienste` value and the areas it reads, and enters itself in the
// registers it takes part in; adding one is a class and a line here.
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
    // A player of its own for a page; it goes with the page.
    [[nodiscard]] std::unique_ptr<Audiospieler> neuerAudiospieler() const;
    [[nodiscard]] Kamera &kamera() const { return *m_kamera; }

    [[nodiscard]] Anmeldung &anmeldung() const { return m_cloud->anmeldung(); }
    [[nodiscard]] Dokumente &dokumente() const { return m_cloud->dokumente(); }
    [[nodiscard]] Dateien &dateien() const { return m_cloud->dateien(); }
    [[nodiscard]] Funktionen &funktionen() const { return m_cloud->funktionen(); }

    // The area syncs the triggers start and the account data cleared on the device.
    [[nodiscard]] SyncRegister &syncs() const { return *m_syncs; }
    // The full sync of every registered area, which only the start screen starts.
    [[nodiscard]] VollSync &vollSync() const { return *m_vollSync; }
    // The upload of rows recorded on the device; the main window starts it.
    [[nodiscard]] AusstehendUpload &ausstehend() const { return *m_ausstehend; }

    [[nodiscard]] KontoBereich &konto() const { return *m_konto; }
    [[nodiscard]] FirmaBereich &firma() const { return *m_firma; }
    [[nodiscard]] PersonalBereich &personal() const { return *m_personal; }
    [[nodiscard]] PlanerDokuStore &planerDoku() const;
    [[nodiscard]] PlanerDokuBereich &planerDokuBereich() const { return *m_planerDoku; }
    [[nodiscard]] ProjekteBereich &projekte() const { return *m_projekte; }
    [[nodiscard]] KollaborationsBereich &kollaboration() const { return *m_kollaboration; }
    [[nodiscard]] KundenBereich &kunden() const { return *m_kunden; }
    [[nodiscard]] LieferantenBereich &lieferanten() const { return *m_lieferanten; }
    [[nodiscard]] LagerBereich &lager() const { return *m_lager; }
    [[nodiscard]] LeuchtenBibliothek &leuchten() const { return *m_leuchten; }
    [[nodiscard]] MaterialBibliothek &materialien() const { return *m_materialien; }
    // the catalogues' 3D models, loaded for the 3D view
    [[nodiscard]] GlbMeshLader &modelle() const { return *m_modelle; }
    [[nodiscard]] WartungBereich &wartung() const { return *m_wartung; }
    [[nodiscard]] AngebotBereich &angebote() const { return *m_angebote; }
    // the own articles of the master catalogue that document lines link to
    [[nodiscard]] ArtikelBereich &artikel() const { return *m_artikel; }
    // the wholesalers' DATANORM articles, their import and search
    [[nodiscard]] DatanormBereich &datanorm() const { return *m_datanorm; }
    // the tender bills of quantities of the projects, on this machine only
    [[nodiscard]] GaebBereich &gaeb() const { return *m_gaeb; }
    [[nodiscard]] AuftraegeBereich &auftraege() const { return *m_auftraege; }
    [[nodiscard]] AnfragenBereich &anfragen() const { return *m_anfragen; }
    // customers' complaints and returns to suppliers
    [[nodiscard]] ReklamationenBereich &reklamationen() const { return *m_reklamationen; }
    [[nodiscard]] RechnungenBereich &rechnungen() const { return *m_rechnungen; }
    [[nodiscard]] AnhaengeBereich &anhaenge() const { return *m_anhaenge; }
    [[nodiscard]] AufgabenBereich &aufgaben() const { return *m_aufgaben; }
    [[nodiscard]] StundensatzStore &stundensaetze() const;
    [[nodiscard]] BelegflussQuelle &belegfluss() const { return *m_belegfluss; }
    [[nodiscard]] FolgebelegRegister &folgebelege() const { return *m_folgebelege; }
    [[nodiscard]] BackupBereich &backup() const { return *m_backup; }
    [[nodiscard]] DatenpflegeBereich &datenpflege() const { return *m_datenpflege; }
    // the fitter's site material, uploaded by `ausstehend()`
    [[nodiscard]] MaterialNachtragStore &materialNachtraege() const { return *m_material; }
    // the technician's project time stamps, billed and uploaded as the company's
    [[nodiscard]] StempelNotifier &stempelzeiten() const { return *m_stempel; }
    // the same time clock as the construction-site page uses it
    [[nodiscard]] ProjektStempel &projektStempel() const { return *m_projektStempel; }
    [[nodiscard]] Benachrichtiger &benachrichtiger() const { return *m_benachrichtiger; }
    // The safety-sign pictures every plan, picker and sheet draws from; loaded on first use.
    [[nodiscard]] PiktogrammCache &piktogramme() const { return *m_piktogramme; }
    // the installation pictures the plan sheets draw wall outlets with
    [[nodiscard]] SymbolBildCache &symbolBilder() const { return *m_symbolBilder; }
    // The services and registers every area is built with.
    [[nodiscard]] const AppDienste &dienste() const { return *m_dienste; }

private:
    Pfade m_pfade;
    std::unique_ptr<Uhr> m_uhr;
    std::shared_ptr<Uhr> m_cloudUhr;
    std::unique_ptr<Geheimnisspeicher> m_geheimnisse;
    DatenbankFabrik m_datenbanken;
    std::unique_ptr<Einstellungen> m_einstellungen;
    std::unique_ptr<DebugFlags> m_debugFlags;
    std::unique_ptr<CloudZugang> m_cloud;
    std::unique_ptr<CloudStarter> m_cloudStarter;
    std::unique_ptr<SyncRegister> m_syncs;
    std::unique_ptr<Benachrichtiger> m_benachrichtiger;
    std::unique_ptr<BackupBereich> m_backup;
    std::unique_ptr<AppDienste> m_dienste;
    // Built in this order; destroyed the other way round, after the cloud has ended.
    std::unique_ptr<KontoBereich> m_konto;
    std::unique_ptr<FirmaBereich> m_firma;
    std::unique_ptr<PersonalBereich> m_personal;
    std::unique_ptr<PlanerDokuBereich> m_planerDoku;
    std::unique_ptr<ProjekteBereich> m_projekte;
    std::unique_ptr<KollaborationsBereich> m_kollaboration;
    std::unique_ptr<KundenBereich> m_kunden;
    std::unique_ptr<LieferantenBereich> m_lieferanten;
    std::unique_ptr<LagerBereich> m_lager;
    std::unique_ptr<LeuchtenBibliothek> m_leuchten;
    std::unique_ptr<MaterialBibliothek> m_materialien;
    std::unique_ptr<GlbMeshLader> m_modelle;
    // before the contracts, which invoice through it
    std::unique_ptr<RechnungenBereich> m_rechnungen;
    std::unique_ptr<WartungBereich> m_wartung;
    std::unique_ptr<AuftraegeBereich> m_auftraege;
    std::unique_ptr<AnfragenBereich> m_anfragen;
    std::unique_ptr<AngebotBereich> m_angebote;
    std::unique_ptr<ArtikelBereich> m_artikel;
    std::unique_ptr<DatanormBereich> m_datanorm;
    std::unique_ptr<GaebBereich> m_gaeb;
    std::unique_ptr<AnhaengeBereich> m_anhaenge;
    std::unique_ptr<AufgabenBereich> m_aufgaben;
    // after the stock, which returns book out of
    std::unique_ptr<ReklamationenBereich> m_reklamationen;
    std::unique_ptr<StundensatzBereich> m_stundensaetze;
    std::unique_ptr<BelegflussQuelle> m_belegfluss;
    std::unique_ptr<FolgebelegRegister> m_folgebelege;
    std::unique_ptr<DatenpflegeBereich> m_datenpflege;
    std::unique_ptr<MaterialNachtragStore> m_material;
    std::unique_ptr<StempelNotifier> m_stempel;
    std::unique_ptr<ProjektStempel> m_projektStempel;
    std::function<std::unique_ptr<Audiorekorder>()> m_audiorekorder;
    std::function<std::unique_ptr<Audiospieler>()> m_audiospieler;
    std::unique_ptr<Kamera> m_kamera;
    std::unique_ptr<VollSync> m_vollSync;
    std::unique_ptr<AusstehendUpload> m_ausstehend;
    std::unique_ptr<PiktogrammCache> m_piktogramme;
    std::unique_ptr<SymbolBildCache> m_symbolBilder;
};
