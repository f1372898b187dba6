#include "provider/kollaboration/KollaborationsNotifier.h"

#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/kollaboration/CloudUhr.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsService.h"

#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
// How often the presence window is judged again.
constexpr int anwesenheitsPruefungMs = 5000;
} // namespace

const QList<quint32> &KollaborationsNotifier::palette()
{
    static const QList<quint32> farben = {
        0xFF00BCD4, 0xFFFF9800, 0xFF8BC34A, 0xFFE91E63, 0xFF9C27B0, 0xFFFF5722};
    return farben;
}

KollaborationsNotifier::KollaborationsNotifier(QString projektId,
                                               KollaborationsDienste dienste,
                                               QObject *parent)
    : QObject(parent)
    , m_projektId(std::move(projektId))
    , m_dienste(dienste)
{
    m_presenceStrom =
        m_dienste.service.presenceBeobachten(m_projektId,
                                             this,
                                             [this](const QList<ProjektPresence> &liste) {
                                                 m_eintraege = liste;
                                                 anwesendePruefen();
                                             },
                                             {});
    m_fensterPruefung =
        m_dienste.uhr.periodisch(anwesenheitsPruefungMs, [this] { anwesendePruefen(); });
}

KollaborationsNotifier::~KollaborationsNotifier() = default;

QList<ProjektPresence> KollaborationsNotifier::anwesende() const
{
    return m_anwesend;
}

void KollaborationsNotifier::anwesendePruefen()
{
    const QDateTime grenze =
        m_dienste.cloudUhr.jetzt().alsDatumZeit().addSecs(-kollaboration::presenceFensterSek);
    QList<ProjektPresence> anwesend;
    for (const ProjektPresence &p : std::as_const(m_eintraege))
        if (p.letzteAktivitaet > grenze)
            anwesend.append(p);
    if (anwesend == m_anwesend)
        return;
    m_anwesend = anwesend;
    emit anwesendeGeaendert();
}

void KollaborationsNotifier::setze(KollaborationsZustand zustand)
{
    if (zustand == m_zustand)
        return;
    m_zustand = std::move(zustand);
    emit geaendert();
}

QFuture<void> KollaborationsNotifier::presenceEintragen()
{
    const QString uid = kollaboration::angemeldeteUid(m_dienste.anmeldung);
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    QSet<qsizetype> belegt;
    for (const ProjektPresence &p : std::as_const(m_anwesend))
        if (p.uid != uid)
            if (const qsizetype i = palette().indexOf(p.farbe); i >= 0)
                belegt.insert(i);
    qsizetype stelle = 0;
    while (stelle < palette().size() && belegt.contains(stelle))
        ++stelle;
    const quint32 farbe = palette().value(stelle, palette().first());
    KollaborationsZustand z = m_zustand;
    z.eigeneKollaborationsFarbe = farbe;
    setze(z);
    m_eingetragenFuer = uid;
    return fortsetzung::wennFertig(
        m_dienste.service.presenceEintragen(
            kollaboration::anzeigeName(m_dienste), farbe, m_projektId, uid),
        m_dienste.service.wache(),
        [self = QPointer(this), service = &m_dienste.service, projekt = m_projektId, uid](
            const QFuture<bool> &eingetragen) {
            if (!fortsetzung::wertOder(eingetragen, false))
                return;
            // Closed while the entry was written: the entry goes again.
            if (!self || self->m_eingetragenFuer != uid) {
                (void)service->presenceAustragen(projekt, uid);
                return;
            }
            self->m_presenceTakt = self->m_dienste.uhr.periodisch(
                kollaboration::presenceTaktMs,
                [service, projekt, uid] { (void)service->presenceBeat(projekt, uid); });
        });
}

QFuture<bool> KollaborationsNotifier::etageLockErwerben(const QString &etageId)
{
    const QString uid = kollaboration::angemeldeteUid(m_dienste.anmeldung);
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture(false);
    return fortsetzung::wennFertig(
               m_dienste.service.etageLockAnfordern(
                   kollaboration::anzeigeName(m_dienste), etageId, m_projektId, uid),
               m_dienste.service.wache(),
               [self = QPointer(this),
                service = &m_dienste.service,
                projekt = m_projektId,
                etageId,
                uid](const QFuture<bool> &antwort) {
                   const bool genommen = fortsetzung::wertOder(antwort, false);
                   if (genommen && !self)
                       (void)service->etageLockFreigeben(etageId, projekt, uid);
                   if (self)
                       emit self->etageLockErgebnis(etageId, genommen);
                   if (!genommen || !self)
                       return QtFuture::makeReadyFuture(false);
                   return self->etageGenommen(etageId, uid);
               })
        .unwrap();
}

QFuture<bool> KollaborationsNotifier::etageGenommen(const QString &etageId, const QString &uid)
{
    {
        // The floor held before is given up, not left to lapse.
        if (m_zustand.gehalteEtageId && *m_zustand.gehalteEtageId != etageId)
            (void)m_dienste.service.etageLockFreigeben(*m_zustand.gehalteEtageId, m_projektId, uid);
        m_etagenHeartbeat.reset();
        KollaborationsService *service = &m_dienste.service;
        const QString projekt = m_projektId;
        m_etagenHeartbeat = m_dienste.service.starteHeartbeat(
            this,
            [service, etageId, projekt, uid] {
                return service->etageLockHeartbeat(etageId, projekt, uid);
            },
            [this] {
                KollaborationsZustand z = m_zustand;
                z.gehalteEtageId.reset();
                setze(z);
            });
        m_etageGehaltenFuer = uid;
        KollaborationsZustand z = m_zustand;
        z.gehalteEtageId = etageId;
        setze(z);
        return m_dienste.service.etageAktualisieren(etageId, m_projektId, uid).then([] {
            return true;
        });
    }
}

QFuture<void> KollaborationsNotifier::etageLockFreigeben()
{
    const QString uid = m_etageGehaltenFuer;
    if (uid.isEmpty() || !m_zustand.gehalteEtageId)
        return QtFuture::makeReadyFuture();
    m_etagenHeartbeat.reset();
    const QString etage = *m_zustand.gehalteEtageId;
    m_etageGehaltenFuer.clear();
    KollaborationsZustand z = m_zustand;
    z.gehalteEtageId.reset();
    setze(z);
    KollaborationsService *service = &m_dienste.service;
    const QString projekt = m_projektId;
    return fortsetzung::wennFertig(m_dienste.service.etageLockFreigeben(etage, projekt, uid),
                                   m_dienste.service.wache(),
                                   [service, projekt, uid](const QFuture<void> &) {
                                       return service->etageAktualisieren(
                                           std::nullopt, projekt, uid);
                                   })
        .unwrap();
}

void KollaborationsNotifier::konfliktMelden(const KonfliktInfo &konflikt)
{
    KollaborationsZustand z = m_zustand;
    z.konflikt = konflikt;
    setze(z);
}

void KollaborationsNotifier::konfliktGeklaert()
{
    KollaborationsZustand z = m_zustand;
    z.konflikt.reset();
    setze(z);
}

QFuture<void> KollaborationsNotifier::beenden()
{
    m_presenceTakt.reset();
    m_etagenHeartbeat.reset();
    QList<QFuture<void>> laeufe;
    // Issued at once, without waiting for one another: at the program's end the cloud takes
    // no work after these.
    if (m_zustand.gehalteEtageId && !m_etageGehaltenFuer.isEmpty())
        laeufe.append(m_dienste.service.etageLockFreigeben(
            *m_zustand.gehalteEtageId, m_projektId, m_etageGehaltenFuer));
    if (!m_eingetragenFuer.isEmpty())
        laeufe.append(m_dienste.service.presenceAustragen(m_projektId, m_eingetragenFuer));
    m_etageGehaltenFuer.clear();
    m_eingetragenFuer.clear();
    KollaborationsZustand z = m_zustand;
    z.gehalteEtageId.reset();
    setze(z);
    return QtFuture::whenAll(laeufe.begin(), laeufe.end()).then([](const QList<QFuture<void>> &) {
    });
}
