#include "provider/AppKontext.h"

#include "kern/Log.h"
#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Einstellungen.h"
#include "plattform/SystemUhr.h"
#include "plattform/audio/QtAudiorekorder.h"
#include "plattform/cloud/CloudStart.h"
#include "provider/DebugFlags.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/CloudMitgliedschaftsQuelle.h"
#include "provider/anmeldung/MitgliedschaftsAbgleich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/firma/EigenerEintragStore.h"
#include "provider/firma/FirmaDatenbank.h"
#include "provider/firma/FirmaMitgliederStore.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/FirmenDokumentStore.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/BenachrichtigungEinstellungenNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"

#ifdef QUORVANE_MIT_SCHLUESSELBUND
#include "plattform/SchluesselbundSpeicher.h"
#endif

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

} // namespace

AppKontextOptionen AppKontextOptionen::standard()
{
    AppKontextOptionen o;
    o.pfade = Pfade::standard();
    o.uhr = std::make_unique<SystemUhr>();
#ifdef QUORVANE_MIT_SCHLUESSELBUND
    o.geheimnisse =
        std::make_unique<SchluesselbundSpeicher>(u"Quorvane"_s, geheimnisDatei(o.pfade));
#else
    o.geheimnisse = std::make_unique<DateiGeheimnisspeicher>(geheimnisDatei(o.pfade));
#endif
    o.cloud.ordner = cloudHeimOrdner(o.pfade);
    return o;
}

AppKontextOptionen
AppKontextOptionen::unter(const QString &wurzel, std::unique_ptr<Uhr> uhr, const QString &cloudHeim)
{
    AppKontextOptionen o;
    o.pfade = Pfade::unter(wurzel);
    o.uhr = std::move(uhr);
    o.geheimnisse = std::make_unique<DateiGeheimnisspeicher>(geheimnisDatei(o.pfade));
    o.cloud.ordner = cloudHeim.isEmpty() ? cloudHeimOrdner(o.pfade) : cloudHeim;
    o.cloud.passwortIterationen = testPasswortIterationen;
    return o;
}

AppKontext::AppKontext(AppKontextOptionen optionen, QObject *parent)
    : QObject(parent)
    , m_pfade(std::move(optionen.pfade))
    , m_uhr(std::move(optionen.uhr))
    , m_geheimnisse(std::move(optionen.geheimnisse))
    , m_datenbanken(datenbankInitialisieren(m_pfade.datenbankOrdner()))
    , m_einstellungen(std::make_unique<Einstellungen>(
          QDir(m_pfade.datenbankOrdner()).filePath(u"einstellungen.db"_s)))
    , m_debugFlags(std::make_unique<DebugFlags>(*m_einstellungen))
    , m_cloud(std::make_unique<CloudHeim>(std::move(optionen.cloud), *m_uhr, m_geheimnisse.get()))
    , m_cloudStarter(std::move(optionen.cloudStarter))
    , m_audiorekorder(std::move(optionen.audiorekorder))
{
    QDir().mkpath(m_pfade.dokumente);
    m_debugFlags->laden();

    m_mitgliedschaftsQuelle = optionen.mitgliedschaftsQuelle
        ? optionen.mitgliedschaftsQuelle(dokumente())
        : std::make_unique<CloudMitgliedschaftsQuelle>(dokumente());
    m_anmeldeZustand = std::make_unique<AnmeldeZustand>();
    m_nutzerprofil = std::make_unique<NutzerprofilNotifier>(NutzerprofilNotifier::Dienste {
        *m_einstellungen, *m_geheimnisse, anmeldung(), dokumente(), dateien(), m_pfade.dokumente});
    m_benachrichtigungen =
        std::make_unique<BenachrichtigungEinstellungenNotifier>(*m_einstellungen);
    m_passwortPflicht =
        std::make_unique<PasswortPflichtNotifier>(anmeldung(), *m_mitgliedschaftsQuelle);
    m_mitgliedschaft = std::make_unique<MitgliedschaftsAbgleich>(
        *m_mitgliedschaftsQuelle, *m_nutzerprofil, *m_passwortPflicht, *m_uhr);
    m_auth = std::make_unique<AuthNotifier>(anmeldung(), [this] {
        kontoDatenLeeren();
        m_einstellungen->entferne(QString::fromUtf16(datenBesitzerSchluessel));
    });

    registriereKontoLeeren(u"Profil"_s, [this] { m_nutzerprofil->accountDatenLoeschen(); });
    registriereAnmeldeSync(syncRang::profil, u"Profil"_s, [this](const QString &) {
        m_nutzerprofil->firestoreSyncAusfuehren();
    });

    m_firmaDatenbank = std::make_unique<FirmaDatenbank>(m_pfade);
    m_eigenerEintrag =
        std::make_unique<EigenerEintragStore>(anmeldung(), dokumente(), *m_einstellungen, *m_uhr);
    m_firmenDokument =
        std::make_unique<FirmenDokumentStore>(anmeldung(), dokumente(), *m_einstellungen, *m_uhr);
    m_rechte = std::make_unique<RechteStore>(*m_eigenerEintrag, *m_firmenDokument);
    m_firmenSlots = std::make_unique<FirmenSlots>(dokumente());
    m_firma = std::make_unique<FirmaStore>(anmeldung(), dokumente());
    m_firmaMitglieder = std::make_unique<FirmaMitgliederStore>(*m_firma, dokumente(), *m_uhr);

    // The project list is kept per account, so another account never sees it; nothing to clear.
    m_projekte = std::make_unique<ProjektListeNotifier>(
        *m_einstellungen, anmeldung(), dokumente(), dateien(), *m_uhr, m_pfade.dokumente);
    const auto projektSync = [this](const QString &schluessel) {
        m_projekte->setzeLizenzSchluessel(schluessel);
        (void)m_projekte->firestoreSyncAusfuehren();
    };
    registriereKurzSync(syncRang::projekte, u"Projekte"_s, projektSync);
    registriereAnmeldeSync(syncRang::projekte, u"Projekte"_s, projektSync);
    connect(m_nutzerprofil.get(), &NutzerprofilNotifier::geaendert, this, [this] {
        m_projekte->setzeLizenzSchluessel(firmenSchluessel());
    });

    // First in line: whose data the device holds is settled before anyone else hears of the
    // new account.
    connect(&anmeldung(), &Anmeldung::nutzerGeaendert, this, &AppKontext::nutzerGemeldet);

    m_nutzerprofil->laden();
    m_benachrichtigungen->laden();
}

void AppKontext::nutzerGemeldet(const std::optional<CloudNutzer> &nutzer)
{
    if (nutzer) {
        const QString schluessel = QString::fromUtf16(datenBesitzerSchluessel);
        const auto besitzer = m_einstellungen->text(schluessel);
        // Another account signs in on this device (also without a sign-out between): what the
        // device holds belongs to the earlier one and is neither shown nor uploaded.
        if (besitzer && !besitzer->isEmpty() && *besitzer != nutzer->uid) {
            logbuch::zeile(u"[Konto] Anderes Konto angemeldet – lokale Kontodaten geleert"_s);
            kontoDatenLeeren();
        }
        if (besitzer != nutzer->uid) {
            try {
                m_einstellungen->setzeText(schluessel, nutzer->uid);
            } catch (const std::exception &e) {
                logbuch::zeile(u"[Konto] Besitzer nicht gespeichert: "_s + fehlerText(e));
            }
        }
    }
    m_anmeldeZustand->uebernimm(nutzer);
    if (nutzer && nutzer->email && !nutzer->email->isEmpty())
        m_mitgliedschaft->mitgliedschaftAbgleichen(*nutzer->email);
}

void AppKontext::registriereKurzSync(int rang, const QString &name, SyncFunktion sync)
{
    m_kurzSyncs.append({rang, name, std::move(sync)});
    std::stable_sort(m_kurzSyncs.begin(), m_kurzSyncs.end(), [](const auto &a, const auto &b) {
        return a.rang < b.rang;
    });
}

void AppKontext::registriereAnmeldeSync(int rang, const QString &name, SyncFunktion sync)
{
    m_anmeldeSyncs.append({rang, name, std::move(sync)});
    std::stable_sort(m_anmeldeSyncs.begin(),
                     m_anmeldeSyncs.end(),
                     [](const auto &a, const auto &b) { return a.rang < b.rang; });
}

void AppKontext::registriereKontoLeeren(const QString &name, std::function<void()> leeren)
{
    m_kontoLeeren.append({name, std::move(leeren)});
}

QString AppKontext::firmenSchluessel() const
{
    const auto &p = m_nutzerprofil->profil();
    return p ? p->firmenLizenzSchluessel.value_or(QString()) : QString();
}

void AppKontext::starte(const QList<RegistrierterSync> &syncs)
{
    const QString schluessel = firmenSchluessel();
    for (const RegistrierterSync &s : syncs) {
        try {
            s.sync(schluessel);
        } catch (const std::exception &e) {
            logbuch::zeile(u"[Sync] "_s + s.name + u": "_s + fehlerText(e));
        }
    }
}

void AppKontext::kurzSyncAusfuehren()
{
    starte(m_kurzSyncs);
}

void AppKontext::anmeldeSyncAusfuehren()
{
    starte(m_anmeldeSyncs);
}

void AppKontext::kontoDatenLeeren()
{
    for (const auto &[name, leeren] : m_kontoLeeren) {
        try {
            leeren();
        } catch (const std::exception &e) {
            logbuch::zeile(u"[Konto] "_s + name + u" nicht geleert: "_s + fehlerText(e));
        }
    }
}

AppKontext::~AppKontext()
{
    disconnect(&anmeldung(), nullptr, this, nullptr);
    // Cloud work still in flight finishes while the stores that wait for it still exist.
    m_cloud->beenden();
    // Its results, queued for the stores, are handled now: a queued continuation dropped with
    // its receiver would cancel the follow-ups it feeds, and those may be meant for a store
    // that is gone by then. Work they start fails at once, so a few rounds settle it.
    for (int runde = 0; runde < 8; ++runde)
        QCoreApplication::sendPostedEvents();
}

std::unique_ptr<Audiorekorder> AppKontext::neuerAudiorekorder() const
{
    return m_audiorekorder ? m_audiorekorder() : std::make_unique<QtAudiorekorder>(*m_uhr);
}

void AppKontext::starteCloud(std::function<void()> weiter)
{
    CloudStarter &starter =
        m_cloudStarter ? *m_cloudStarter : static_cast<CloudStarter &>(*m_cloud);
    starteCloudMitZeitlimit(starter, *m_uhr, this, [this, weiter = std::move(weiter)] {
        // Without an answer of the identity service the application runs offline, signed out,
        // until the service reports after all.
        m_anmeldeZustand->alsAbgemeldetBekannt();
        if (weiter)
            weiter();
    });
}
