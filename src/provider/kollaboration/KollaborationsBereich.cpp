#include "provider/kollaboration/KollaborationsBereich.h"

#include "provider/AppDienste.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/kollaboration/CloudUhr.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/EtagenSperre.h"
#include "provider/kollaboration/KollaborationsNotifier.h"
#include "provider/kollaboration/KollaborationsService.h"
#include "provider/kollaboration/ProjektLiveSync.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/ProjektSyncService.h"

#include <QFuture>
#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

struct KollaborationsBereich::ProjektEintrag
{
    std::unique_ptr<KollaborationsNotifier> notifier;
    std::unique_ptr<ProjektLiveSync> liveSync;
};

namespace {
QString kollabDokumentSchluessel(DokumentArt art, const QString &id)
{
    return kollaboration::schluessel(art) + u'/' + id;
}
} // namespace

KollaborationsBereich::KollaborationsBereich(const AppDienste &dienste,
                                             ProjekteBereich &projekte,
                                             KontoBereich &konto,
                                             std::function<QString()> eigenerName,
                                             QObject *parent)
    : QObject(parent)
    , m_dienste {dienste.anmeldung,
                 dienste.dokumente,
                 dienste.dateien,
                 dienste.uhr,
                 projekte.liste(),
                 std::move(eigenerName)}
    , m_cloudUhr(std::make_unique<CloudUhr>(dienste.dokumente, dienste.anmeldung, dienste.uhr))
    , m_service(
          std::make_unique<KollaborationsService>(dienste.dokumente, *m_cloudUhr, dienste.uhr))
    , m_projektDateien(std::make_unique<ProjektSyncService>(
          dienste.dokumente, dienste.dateien, dienste.anmeldung))
{
    konto.auth().vorAbmeldenAnhaengen([bereich = QPointer(this)] {
        return bereich ? bereich->allesFreigeben() : QtFuture::makeReadyFuture();
    });
}

KollaborationsBereich::~KollaborationsBereich()
{
    projekteVerwerfen();
}

void KollaborationsBereich::projekteVerwerfen()
{
    // Live syncs read their project's notifier: they go first.
    for (auto &[id, eintrag] : m_projekte)
        eintrag.liveSync.reset();
    m_projekte.clear();
}

KollaborationsDienste KollaborationsBereich::kollaborationsDienste() const
{
    return {*m_service, m_dienste.anmeldung, *m_cloudUhr, m_dienste.uhr, m_dienste.eigenerName};
}

std::unique_ptr<OeffnungsHalt> KollaborationsBereich::dokumentOeffnen(DokumentArt art,
                                                                      const QString &id)
{
    std::unique_ptr<DokumentSperre> &sperre = m_dokumente[kollabDokumentSchluessel(art, id)];
    if (!sperre)
        sperre = std::make_unique<DokumentSperre>(art, id, kollaborationsDienste());
    (void)sperre->seiteOeffnen();
    // The hold names its lock, not the key: after a sign-out the key may name another user's.
    return std::make_unique<OeffnungsHalt>([gehalten = QPointer(sperre.get())] {
        if (gehalten)
            gehalten->seiteSchliessen();
    });
}

DokumentSperre *KollaborationsBereich::dokumentSperre(DokumentArt art, const QString &id) const
{
    const auto it = m_dokumente.find(kollabDokumentSchluessel(art, id));
    return it == m_dokumente.end() ? nullptr : it->second.get();
}

KollaborationsNotifier &KollaborationsBereich::projektOeffnen(const QString &projektId)
{
    ProjektEintrag &eintrag = m_projekte[projektId];
    if (!eintrag.notifier) {
        eintrag.notifier =
            std::make_unique<KollaborationsNotifier>(projektId, kollaborationsDienste());
        (void)eintrag.notifier->presenceEintragen();
        eintrag.liveSync = std::make_unique<ProjektLiveSync>(
            projektId, *m_service, m_dienste.projektListe, *m_projektDateien, *eintrag.notifier);
    } else if (!eintrag.notifier->eingetragen()) {
        // First opened while nobody was signed in: the user who is now enters.
        (void)eintrag.notifier->presenceEintragen();
    }
    return *eintrag.notifier;
}

KollaborationsNotifier *KollaborationsBereich::kollaboration(const QString &projektId) const
{
    const auto it = m_projekte.find(projektId);
    return it == m_projekte.end() ? nullptr : it->second.notifier.get();
}

ProjektLiveSync *KollaborationsBereich::liveSync(const QString &projektId) const
{
    const auto it = m_projekte.find(projektId);
    return it == m_projekte.end() ? nullptr : it->second.liveSync.get();
}

std::unique_ptr<EtagenSperre> KollaborationsBereich::etagenSperre(const QString &projektId,
                                                                  const QString &etageId)
{
    return std::make_unique<EtagenSperre>(projektId, etageId, kollaborationsDienste());
}

QFuture<void> KollaborationsBereich::konfliktLoesen(const QString &projektId,
                                                    bool serverVersionLaden)
{
    KollaborationsNotifier *notifier = kollaboration(projektId);
    if (!notifier || !notifier->zustand().konflikt)
        return QtFuture::makeReadyFuture();
    const KonfliktInfo konflikt = *notifier->zustand().konflikt;
    notifier->konfliktGeklaert();
    if (!konflikt.serverProjekt)
        return QtFuture::makeReadyFuture();
    if (serverVersionLaden)
        return m_dienste.projektListe.serverVersionLaden(*konflikt.serverProjekt);
    return m_dienste.projektListe.eigeneVersionDurchsetzen(projektId,
                                                           konflikt.serverProjekt->serverVersion);
}

QFuture<void> KollaborationsBereich::allesFreigeben()
{
    QList<QFuture<void>> laeufe;
    for (auto &[schluessel, sperre] : m_dokumente)
        laeufe.append(sperre->freigeben());
    for (auto &[id, eintrag] : m_projekte)
        laeufe.append(eintrag.notifier->beenden());
    // The next user's first opening takes his own lock and enters his own presence.
    m_dokumente.clear();
    projekteVerwerfen();
    return QtFuture::whenAll(laeufe.begin(), laeufe.end()).then([](const QList<QFuture<void>> &) {
    });
}
