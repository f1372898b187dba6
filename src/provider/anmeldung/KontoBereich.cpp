#include "provider/anmeldung/KontoBereich.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Einstellungen.h"
#include "plattform/Pfade.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppDienste.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/CloudMitgliedschaftsQuelle.h"
#include "provider/anmeldung/MitgliedschaftsAbgleich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/backup/BackupBereich.h"
#include "provider/profil/BenachrichtigungEinstellungenNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/sync/SyncRegister.h"

#include <QPromise>

using namespace Qt::StringLiterals;

KontoBereich::KontoBereich(const AppDienste &dienste,
                           QuelleFabrik mitgliedschaftsQuelle,
                           QObject *parent)
    : QObject(parent)
    , m_einstellungen(dienste.einstellungen)
    , m_anmeldung(dienste.anmeldung)
    , m_syncs(dienste.syncs)
{
    m_mitgliedschaftsQuelle = mitgliedschaftsQuelle
        ? mitgliedschaftsQuelle(dienste.dokumente)
        : std::make_unique<CloudMitgliedschaftsQuelle>(dienste.dokumente);
    m_anmeldeZustand = std::make_unique<AnmeldeZustand>();
    m_nutzerprofil = std::make_unique<NutzerprofilNotifier>(
        NutzerprofilNotifier::Dienste {dienste.einstellungen,
                                       dienste.geheimnisse,
                                       dienste.anmeldung,
                                       dienste.dokumente,
                                       dienste.dateien,
                                       dienste.pfade.dokumente});
    m_benachrichtigungen =
        std::make_unique<BenachrichtigungEinstellungenNotifier>(dienste.einstellungen);
    m_passwortPflicht =
        std::make_unique<PasswortPflichtNotifier>(dienste.anmeldung, *m_mitgliedschaftsQuelle);
    m_mitgliedschaft = std::make_unique<MitgliedschaftsAbgleich>(
        *m_mitgliedschaftsQuelle, *m_nutzerprofil, *m_passwortPflicht, dienste.uhr);
    m_auth = std::make_unique<AuthNotifier>(dienste.anmeldung, [this] {
        m_syncs.kontoDatenLeeren();
        m_einstellungen.entferne(QString::fromUtf16(datenBesitzerSchluessel));
    });

    m_syncs.registriereKontoLeeren(u"Profil"_s, [this] { m_nutzerprofil->accountDatenLoeschen(); });
    m_syncs.registriereAnmeldeSync(syncRang::profil, u"Profil"_s, [this](const QString &) {
        m_nutzerprofil->firestoreSyncAusfuehren();
    });
    NutzerprofilNotifier *profil = m_nutzerprofil.get();
    // A profile or scheme changed just before the sign-out still reaches the account.
    m_auth->vorAbmeldenAnhaengen([profil] { return profil->schreibenBeendet(); });
    dienste.sicherung.setzeProfilQuelle([profil] { return profil->profil(); });
    m_syncs.registriereVollSync(u"Profil"_s, [this] {
        auto fertig = std::make_shared<QPromise<void>>();
        fertig->start();
        m_nutzerprofil->firestoreSyncAusfuehren([fertig] { fertig->finish(); });
        return fertig->future();
    });
}

KontoBereich::~KontoBereich() = default;

void KontoBereich::starten()
{
    connect(&m_anmeldung, &Anmeldung::nutzerGeaendert, this, &KontoBereich::nutzerGemeldet);
    m_nutzerprofil->laden();
    m_benachrichtigungen->laden();
}

QString KontoBereich::firmenSchluessel() const
{
    const auto &p = m_nutzerprofil->profil();
    return p ? p->firmenLizenzSchluessel.value_or(QString()) : QString();
}

void KontoBereich::nutzerGemeldet(const std::optional<CloudNutzer> &nutzer)
{
    if (nutzer) {
        const QString schluessel = QString::fromUtf16(datenBesitzerSchluessel);
        const auto besitzer = m_einstellungen.text(schluessel);
        // Another account signs in on this device (also without a sign-out between): what the
        // device holds belongs to the earlier one and is neither shown nor uploaded.
        if (besitzer && !besitzer->isEmpty() && *besitzer != nutzer->uid) {
            logbuch::zeile(u"[Konto] Anderes Konto angemeldet – lokale Kontodaten geleert"_s);
            m_syncs.kontoDatenLeeren();
        }
        if (besitzer != nutzer->uid) {
            try {
                m_einstellungen.setzeText(schluessel, nutzer->uid);
            } catch (const std::exception &e) {
                logbuch::zeile(u"[Konto] Besitzer nicht gespeichert: "_s + fehlerText(e));
            }
        }
    }
    m_anmeldeZustand->uebernimm(nutzer);
    if (nutzer && nutzer->email && !nutzer->email->isEmpty())
        m_mitgliedschaft->mitgliedschaftAbgleichen(*nutzer->email);
}
