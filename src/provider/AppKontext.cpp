#include "provider/AppKontext.h"

#include "kern/Log.h"
#include "kern/Speicher.h"
#include "logik/leuchten/Startkatalog.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/SymbolBilder.h"
#include "plattform/Datenbank.h"
#include "plattform/DbusBenachrichtiger.h"
#include "plattform/Einstellungen.h"
#include "plattform/GeheimnisspeicherFabrik.h"
#include "plattform/SystemUhr.h"
#include "plattform/audio/QtAudiorekorder.h"
#include "plattform/audio/QtAudiospieler.h"
#include "plattform/cloud/CloudStart.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "plattform/cloud/postgres/PostgresCloud.h"
#include "plattform/kamera/QtKamera.h"
#include "provider/AppDienste.h"
#include "provider/DebugFlags.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/AnfragenBereich.h"
#include "provider/anfragen/LieferantAngebotListeNotifier.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anhaenge/AnhaengeBereich.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenSammelAktionen.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/backup/BackupBereich.h"
#include "provider/baustelle/MaterialNachtragStore.h"
#include "provider/baustelle/ProjektStempel.h"
#include "provider/baustelle/StempelNotifier.h"
#include "provider/belege/BereichsBelegfluss.h"
#include "provider/belege/FolgebelegRegister.h"
#include "provider/belege/FolgebelegSchritte.h"
#include "provider/datanorm/DatanormBereich.h"
#include "provider/datenpflege/DatenpflegeBereich.h"
#include "provider/dreid/GlbMeshLader.h"
#include "provider/firma/EinladungStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/gaeb/GaebBereich.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lager/LieferscheinListeNotifier.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/planerdoku/PlanerDokuBereich.h"
#include "provider/planerdoku/PlanerDokuStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"
#include "provider/rechnungen/WartungsRechnungen.h"
#include "provider/reklamationen/ReklamationListeNotifier.h"
#include "provider/reklamationen/ReklamationenBereich.h"
#include "provider/reklamationen/RetoureListeNotifier.h"
#include "provider/stundensaetze/StundensatzBereich.h"
#include "provider/stundensaetze/StundensatzStore.h"
#include "provider/sync/AusstehendUpload.h"
#include "provider/sync/SyncRegister.h"
#include "provider/sync/VollSync.h"
#include "provider/wartung/WartungBereich.h"
#include "provider/wartung/WartungsLeuchten.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Few hash rounds for contexts built on a test folder.
constexpr int testPasswortIterationen = 1000;

QString cloudHeimOrdner(const Pfade &pfade)
{
    return QDir(pfade.anwendungsdaten).filePath(u"cloud_heim"_s);
}

QString geheimnisDatei(const Pfade &pfade)
{
    return QDir(pfade.datenbankOrdner()).filePath(u"geheimnisse.json"_s);
}

// The embedded home unless a company server is configured.
std::unique_ptr<CloudZugang> neueCloud(AppKontextOptionen &optionen,
                                       const Einstellungen &einstellungen,
                                       Uhr &uhr,
                                       Geheimnisspeicher *geheimnisse)
{
    auto server =
        optionen.server ? optionen.server : PostgresCloudOptionen::ausEinstellungen(einstellungen);
    if (server)
        return std::make_unique<PostgresCloud>(std::move(*server), uhr, geheimnisse);
    // The embedded home has no catalogue server behind it: it serves its own starter content
    // until one is stored.
    if (!optionen.cloud.vorrat)
        optionen.cloud.vorrat = &startkatalog::datei;
    return std::make_unique<CloudHeim>(std::move(optionen.cloud), uhr, geheimnisse);
}

} // namespace

AppKontextOptionen AppKontextOptionen::standard()
{
    AppKontextOptionen o;
    o.pfade = Pfade::standard();
    o.uhr = std::make_unique<SystemUhr>();
    o.geheimnisse = geheimnisse::speicher(geheimnisse::systemSchluesselbund(u"Quorvane"_s),
                                          geheimnisDatei(o.pfade));
    o.cloud.ordner = cloudHeimOrdner(o.pfade);
    return o;
}

AppKontextOptionen AppKontextOptionen::unter(const QString &wurzel,
                                             std::unique_ptr<Uhr> uhr,
                                             const QString &cloudHeim,
                                             std::unique_ptr<Schluesselbund> schluesselbund)
{
    AppKontextOptionen o;
    o.pfade = Pfade::unter(wurzel);
    o.uhr = std::move(uhr);
    o.geheimnisse = geheimnisse::speicher(std::move(schluesselbund), geheimnisDatei(o.pfade));
    o.cloud.ordner = cloudHeim.isEmpty() ? cloudHeimOrdner(o.pfade) : cloudHeim;
    o.cloud.passwortIterationen = testPasswortIterationen;
    return o;
}

AppKontext::AppKontext(AppKontextOptionen optionen, QObject *parent)
    : QObject(parent)
    , m_pfade(std::move(optionen.pfade))
    , m_uhr(std::move(optionen.uhr))
    , m_cloudUhr(std::move(optionen.cloudUhr))
    , m_geheimnisse(std::move(optionen.geheimnisse))
    , m_datenbanken(datenbankInitialisieren(m_pfade.datenbankOrdner()))
    , m_einstellungen(std::make_unique<Einstellungen>(
          QDir(m_pfade.datenbankOrdner()).filePath(u"einstellungen.db"_s)))
    , m_debugFlags(std::make_unique<DebugFlags>(*m_einstellungen))
    , m_cloud(neueCloud(
          optionen, *m_einstellungen, m_cloudUhr ? *m_cloudUhr : *m_uhr, m_geheimnisse.get()))
    , m_cloudStarter(std::move(optionen.cloudStarter))
    , m_syncs(std::make_unique<SyncRegister>(
          [this] { return m_konto ? m_konto->firmenSchluessel() : QString(); }))
    , m_benachrichtiger(optionen.benachrichtiger ? std::move(optionen.benachrichtiger)
                                                 : std::make_unique<DbusBenachrichtiger>())
    , m_audiorekorder(std::move(optionen.audiorekorder))
    , m_audiospieler(std::move(optionen.audiospieler))
    , m_kamera(optionen.kamera ? std::move(optionen.kamera) : std::make_unique<QtKamera>())
{
    // the context is the application: its workers' arenas give their free tops back
    speicher::einrichten();
    QDir().mkpath(m_pfade.dokumente);
    m_debugFlags->laden();

    // The backup comes first: each area enters its own part in it.
    m_backup = std::make_unique<BackupBereich>(
        *m_einstellungen, *m_geheimnisse, *m_uhr, m_pfade.dokumente);
    m_dienste = std::make_unique<AppDienste>(AppDienste {
        m_pfade,
        *m_uhr,
        *m_einstellungen,
        *m_geheimnisse,
        anmeldung(),
        dokumente(),
        dateien(),
        funktionen(),
        *m_benachrichtiger,
        *m_syncs,
        *m_backup,
    });
    const AppDienste &d = *m_dienste;

    m_konto = std::make_unique<KontoBereich>(d, std::move(optionen.mitgliedschaftsQuelle));
    m_firma = std::make_unique<FirmaBereich>(d);
    m_personal = std::make_unique<PersonalBereich>(d, *m_konto, *m_firma);
    m_planerDoku = std::make_unique<PlanerDokuBereich>(d, m_personal->kreis());
    m_projekte = std::make_unique<ProjekteBereich>(d, *m_konto);
    // An accepted invitation brings its project at once, not with the next sync.
    m_firma->einladungen().setzeProjektHolen([liste = &m_projekte->liste()](const QString &id) {
        return liste->geteiltesProjektHolen(id);
    });
    // The user's name where his account carries none: on his invitations, locks and presence.
    const auto eigenerName = [kreis = &m_personal->kreis()] { return kreis->eigenerName(); };
    m_firma->einladungen().setzeEigenerName(eigenerName);
    m_kollaboration =
        std::make_unique<KollaborationsBereich>(d, *m_projekte, *m_konto, eigenerName);

    m_kunden = std::make_unique<KundenBereich>(d, *m_konto, *m_firma);
    m_lieferanten = std::make_unique<LieferantenBereich>(d, *m_konto, *m_firma);
    m_rechnungen = std::make_unique<RechnungenBereich>(d, *m_konto, *m_firma);
    m_wartung = std::make_unique<WartungBereich>(
        d, *m_konto, *m_firma, &m_rechnungen->wartung(), &m_kunden->liste());
    m_rechnungen->wartung().setzeVertragsQuelle(
        [this](const QString &id) { return m_wartung->vertraege().vertrag(id); });
    m_auftraege = std::make_unique<AuftraegeBereich>(d, *m_konto, *m_firma);
    m_auftraege->folgeProjekten(m_projekte->liste());
    m_anfragen = std::make_unique<AnfragenBereich>(d, *m_konto, *m_firma);
    m_angebote = std::make_unique<AngebotBereich>(d, *m_konto, *m_firma, &m_auftraege->liste());
    m_artikel =
        std::make_unique<ArtikelBereich>(d, m_datenbanken.standardOrdner(), *m_konto, *m_firma);
    m_artikel->pruefe();
    m_datanorm = std::make_unique<DatanormBereich>(
        m_datenbanken.standardOrdner(),
        *m_lieferanten,
        *m_artikel,
        [this] {
            const auto nutzer = anmeldung().nutzer();
            return nutzer ? nutzer->uid : QString();
        },
        dateien(),
        dokumente());
    m_gaeb =
        std::make_unique<GaebBereich>(pfade().dokumente + u'/' + GaebBereich::dateiName, uhr());
    // An issued invoice bills its order; cancelling it opens the order for a new invoice.
    connect(&m_rechnungen->liste(), &RechnungListeNotifier::geaendert, m_auftraege.get(), [this] {
        if (!m_rechnungen->liste().laedt() && !m_auftraege->liste().laedt())
            m_auftraege->liste().abrechnungAbgleichen(m_rechnungen->liste().liste());
    });
    m_anhaenge = std::make_unique<AnhaengeBereich>(d, *m_konto, *m_firma);
    m_aufgaben =
        std::make_unique<AufgabenBereich>(d, *m_konto, *m_firma, m_kollaboration->cloudUhr());
    // a finished project closes its open tasks, one taken up again reopens them
    m_projekte->liste().setzeAufgaben(&m_aufgaben->sammel());
    m_lager = std::make_unique<LagerBereich>(d, *m_konto, *m_firma);
    m_lager->lieferscheine().setzeAuftragsQuelle(
        [this](const QString &id) { return m_auftraege->liste().auftrag(id); });
    m_reklamationen = std::make_unique<ReklamationenBereich>(d, *m_konto, *m_firma, m_lager.get());
    m_reklamationen->reklamationen().setzeAuftragsQuelle(
        [this](const QString &id) { return m_auftraege->liste().auftrag(id); });
    m_leuchten = std::make_unique<LeuchtenBibliothek>(d, *m_konto);
    m_materialien = std::make_unique<MaterialBibliothek>(d);
    m_piktogramme = std::make_unique<PiktogrammCache>(std::make_unique<RessourcenQuelle>());
    m_symbolBilder = std::make_unique<SymbolBildCache>(std::make_unique<RessourcenQuelle>());
    m_modelle = std::make_unique<GlbMeshLader>(GlbMeshLader::Dienste {
        [this](const QString &adresse) { return dateien().herunterladenViaAdresse(adresse); },
        m_pfade.cache.isEmpty() ? QString() : m_pfade.cache + u"/glb_cache"_s,
        m_uhr.get()});

    m_stundensaetze = std::make_unique<StundensatzBereich>(d, *m_firma);
    // The document flow reads the areas that keep documents, each list as it stands.
    auto fluss = std::make_unique<BereichsBelegfluss>();
    AngebotListeNotifier *angebote = &m_angebote->angebote();
    fluss->nimmAuf(angebote, &AngebotListeNotifier::geaendert, [angebote] {
        return belegflussknoten::alle(angebote->liste());
    });
    AuftragListeNotifier *auftraege = &m_auftraege->liste();
    fluss->nimmAuf(auftraege, &AuftragListeNotifier::geaendert, [auftraege] {
        return belegflussknoten::alle(auftraege->liste());
    });
    LieferscheinListeNotifier *lieferscheine = &m_lager->lieferscheine();
    fluss->nimmAuf(lieferscheine, &LieferscheinListeNotifier::geaendert, [lieferscheine] {
        return belegflussknoten::alle(lieferscheine->liste());
    });
    RechnungListeNotifier *rechnungen = &m_rechnungen->liste();
    fluss->nimmAuf(rechnungen, &RechnungListeNotifier::geaendert, [rechnungen] {
        return belegflussknoten::alle(rechnungen->liste());
    });
    ReklamationListeNotifier *reklamationen = &m_reklamationen->reklamationen();
    fluss->nimmAuf(reklamationen, &ReklamationListeNotifier::geaendert, [reklamationen] {
        return belegflussknoten::alle(reklamationen->liste());
    });
    RetoureListeNotifier *retouren = &m_reklamationen->retouren();
    fluss->nimmAuf(retouren, &RetoureListeNotifier::geaendert, [retouren] {
        return belegflussknoten::alle(retouren->liste());
    });
    // the purchasing side: inquiry, supplier quote, purchase order and incoming invoice
    AnfrageListeNotifier *anfragen = &m_anfragen->liste();
    fluss->nimmAuf(anfragen, &AnfrageListeNotifier::geaendert, [anfragen] {
        return belegflussknoten::alle(anfragen->liste());
    });
    LieferantAngebotListeNotifier *lieferantAngebote = &m_anfragen->angebote();
    fluss->nimmAuf(
        lieferantAngebote, &LieferantAngebotListeNotifier::geaendert, [lieferantAngebote] {
            return belegflussknoten::alle(lieferantAngebote->liste());
        });
    BestellungListeNotifier *bestellungen = &m_lager->bestellungen();
    fluss->nimmAuf(bestellungen, &BestellungListeNotifier::geaendert, [bestellungen] {
        return belegflussknoten::alle(bestellungen->liste());
    });
    EingangsRechnungListeNotifier *eingang = &m_rechnungen->eingang();
    fluss->nimmAuf(eingang, &EingangsRechnungQuelle::geaendert, [eingang] {
        return belegflussknoten::alle(eingang->liste());
    });
    WartungsvertragNotifier *vertraege = &m_wartung->vertraege();
    fluss->nimmAuf(vertraege, &WartungsvertragNotifier::geaendert, [vertraege] {
        return belegflussknoten::alle(vertraege->liste());
    });
    m_belegfluss = std::move(fluss);
    // Every step from one document to the next, one operation each, over the areas' stores.
    m_folgebelege = std::make_unique<FolgebelegRegister>();
    FolgebelegQuellen folge {*m_uhr};
    folge.angebote = angebote;
    folge.auftraege = auftraege;
    folge.rechnungen = rechnungen;
    folge.lieferscheine = lieferscheine;
    folge.anfragen = &m_anfragen->liste();
    folge.bestellungen = &m_lager->bestellungen();
    folge.bestellung = [b = &m_lager->bestellungen()](const QString &id) { return b->finde(id); };
    folge.eingangsrechnungen = &m_rechnungen->eingang();
    folge.lieferanten = &m_lieferanten->liste();
    folge.artikel = m_artikel.get();
    folge.kunden = &m_kunden->liste();
    folge.projekte = &m_projekte->liste();
    folge.profil = [konto = m_konto.get()] { return konto->nutzerprofil().profil(); };
    folgebelegschritte::trageEin(*m_folgebelege, folge);

    m_vollSync = std::make_unique<VollSync>(*m_syncs, *m_uhr);
    m_ausstehend = std::make_unique<AusstehendUpload>(
        *m_uhr, [this](const QString &pfad, const CloudMap &daten) {
            return dokumente().setze(pfad, daten, Schreibart::zusammenfuehren);
        });
    m_material = std::make_unique<MaterialNachtragStore>(MaterialNachtragStore::Dienste {
        m_firma->datenbank(),
        m_personal->kreis(),
        *m_uhr,
        [upload = m_ausstehend.get()] { (void)upload->syncJetzt(); },
    });
    m_ausstehend->registriere(m_material->ausstehendeZeilen());
    connect(&m_konto->nutzerprofil(),
            &NutzerprofilNotifier::geaendert,
            m_material.get(),
            &MaterialNachtragStore::laden);
    m_stempel = std::make_unique<StempelNotifier>(StempelNotifier::Dienste {
        m_firma->datenbank(),
        m_personal->kreis(),
        *m_uhr,
        [konto = m_konto.get()] { return konto->nutzerprofil().profil(); },
        [this](const QString &id) { return stundensaetze().nachId(id); },
        [upload = m_ausstehend.get()] { (void)upload->syncJetzt(); },
    });
    m_ausstehend->registriere(m_stempel->ausstehendeZeilen());
    connect(&m_konto->nutzerprofil(),
            &NutzerprofilNotifier::geaendert,
            m_stempel.get(),
            &StempelNotifier::laden);
    connect(&m_personal->kreis(),
            &Mitarbeiterkreis::geaendert,
            m_stempel.get(),
            &StempelNotifier::laden);
    m_projektStempel = std::make_unique<StempelAnbindung>(*m_stempel);

    wartung::verbindeLeuchten(m_wartung->ausProjekt(), m_leuchten->store());
    m_datenpflege = std::make_unique<DatenpflegeBereich>(d, *m_firma);
    // every store takes the erased or anonymised records as a sync brings them
    connect(m_datenpflege.get(), &DatenpflegeBereich::cloudGeaendert, this, [this] {
        (void)m_vollSync->syncAlle();
    });

    // Last: the account area follows the sign-in after every other area's stores.
    m_konto->starten();
}

AppKontext::~AppKontext()
{
    disconnect(&anmeldung(), nullptr, m_konto.get(), nullptr);
    // Locks and presence are given up first: the cloud carries out what it has been handed
    // before it ends, so nobody waits a minute for the lock of a closed program.
    (void)m_kollaboration->allesFreigeben();
    // Cloud work still in flight finishes while the stores that wait for it still exist.
    m_cloud->beenden();
    // Its results, queued for the stores, are handled now: a queued continuation dropped with
    // its receiver would cancel the follow-ups it feeds, and those may be meant for a store
    // that is gone by then. Work they start fails at once, so a few rounds settle it.
    for (int runde = 0; runde < 8; ++runde)
        QCoreApplication::sendPostedEvents();
}

StundensatzStore &AppKontext::stundensaetze() const
{
    return m_stundensaetze->store();
}

std::unique_ptr<Audiorekorder> AppKontext::neuerAudiorekorder() const
{
    return m_audiorekorder ? m_audiorekorder() : std::make_unique<QtAudiorekorder>(*m_uhr);
}

std::unique_ptr<Audiospieler> AppKontext::neuerAudiospieler() const
{
    return m_audiospieler ? m_audiospieler() : std::make_unique<QtAudiospieler>();
}

void AppKontext::starteCloud(std::function<void()> weiter)
{
    CloudStarter &starter =
        m_cloudStarter ? *m_cloudStarter : static_cast<CloudStarter &>(*m_cloud);
    starteCloudMitZeitlimit(starter, *m_uhr, this, [this, weiter = std::move(weiter)] {
        // Without an answer of the identity service the application runs offline, signed out,
        // until the service reports after all.
        m_konto->anmeldeZustand().alsAbgemeldetBekannt();
        if (weiter)
            weiter();
    });
}

PlanerDokuStore &AppKontext::planerDoku() const
{
    return m_planerDoku->store();
}
