#include "provider/projekte/ProjektListeSync.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "kern/Speicher.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SatzIdentitaet.h"
#include "provider/projekte/NachFehler.h"
#include "provider/projekte/Nacheinander.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeHalter.h"
#include "provider/sync/FirmenMirrorSyncHelper.h"

#include <QCryptographicHash>
#include <QPromise>

#include <memory>
#include <stdexcept>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

bool syncIstEigenes(const ProjektModel &p, const QString &uid)
{
    return p.eigentuemerId.isEmpty() || p.eigentuemerId == uid;
}

ProjektModel syncMitEigentuemer(ProjektModel p, const QString &uid)
{
    if (p.eigentuemerId.isEmpty())
        p.eigentuemerId = uid;
    return p;
}

// The version a conflict would drop, kept as the user's own new project with both times in its
// name.
ProjektModel
syncKonfliktKopie(const ProjektModel &verlierer, const Zeitpunkt &lokal, const Zeitpunkt &cloud)
{
    ProjektModel kopie = verlierer;
    kopie.id = ids::uuid();
    kopie.name = verlierer.name + u" (Konfliktkopie – hier geändert "_s
        + datum::anzeigeMitUhrzeit(lokal.alsDatumZeit()) + u", in der Cloud "_s
        + datum::anzeigeMitUhrzeit(cloud.alsDatumZeit()) + u')';
    kopie.eigentuemerId.clear();
    kopie.serverVersion = 0;
    kopie.letzteServerAktualisierung.reset();
    return kopie;
}

// A cloud version that the list does not hold as it is.
bool anders(const QList<ProjektModel> &liste, const ProjektModel &cloud)
{
    const qsizetype i = projekte::finde(liste, cloud.id);
    return i < 0 || !(liste[i] == cloud);
}

// Ends a sync whose user signed out or changed while it waited.
[[noreturn]] void syncAbbrechen()
{
    throw Fehler(u"Anmeldung gewechselt"_s);
}

} // namespace

ProjektListeSync::ProjektListeSync(ProjektListeHalter &halter,
                                   Anmeldung &anmeldung,
                                   Dokumente &dokumente,
                                   Dateien &dateien)
    : m_halter(halter)
    , m_anmeldung(anmeldung)
    , m_dokumente(dokumente)
    , m_sync(dokumente, dateien, anmeldung)
{}

QString ProjektListeSync::angemeldeteUid() const
{
    const auto nutzer = m_anmeldung.nutzer();
    return nutzer ? nutzer->uid : QString();
}

bool ProjektListeSync::aktuell(quint64 generation) const
{
    return generation == m_halter.nutzerGeneration();
}

template <typename T> QFuture<T> ProjektListeSync::downloadsLoslassen(QFuture<T> sync)
{
    // Applied or not, what the sync fetched has been compared with the list by now. A sync
    // still running keeps what it fetched: without, it would hash its copies again on the UI
    // thread.
    ++m_syncsLaufend;
    return fortsetzung::wennFertig(sync, &m_wache, [this](QFuture<T> f) {
        if (--m_syncsLaufend == 0)
            m_sync.downloadsLoslassen(m_halter.gehalteneListe());
        speicher::freiesZurueckgeben();
        if constexpr (std::is_void_v<T>)
            f.waitForFinished();
        else
            return f.result();
    });
}

QByteArray ProjektListeSync::hashVon(const ProjektModel &projekt) const
{
    return m_sync.inhaltsHash(projekt);
}

void ProjektListeSync::imAbgleich(const ProjektModel &projekt)
{
    m_halter.abgleichMerken(projekt.id, {projekt.geaendertAm, hashVon(projekt)});
}

void ProjektListeSync::hochgeladen(ProjektModel kopie, std::optional<qint64> serverVersion)
{
    // The cloud holds this upload under the version its write got: the list takes that number,
    // so neither the server check nor the live stream takes this machine's own write for
    // another's. Edits made since the upload stay and still count as changed.
    if (serverVersion && *serverVersion > kopie.serverVersion) {
        kopie.serverVersion = *serverVersion;
        QList<ProjektModel> liste = m_halter.gehalteneListe();
        const qsizetype i = projekte::finde(liste, kopie.id);
        if (i >= 0 && std::as_const(liste)[i].serverVersion < *serverVersion) {
            liste[i].serverVersion = *serverVersion;
            m_halter.listeUebernehmen(liste, Sicherung::sofort);
        }
    }
    imAbgleich(kopie);
    // the uploaded text is freed by now
    speicher::freiesZurueckgeben();
}

bool ProjektListeSync::seitAbgleichGeaendert(const ProjektModel &projekt,
                                             const Abgleichstand &stand) const
{
    return projekt.geaendertAm != stand.geaendertAm || hashVon(projekt) != stand.hash;
}

bool ProjektListeSync::uebernehmen(QList<ProjektModel> &liste, const ProjektModel &cloud)
{
    const qsizetype i = projekte::finde(liste, cloud.id);
    if (i < 0) {
        liste.append(cloud);
        imAbgleich(cloud);
        return true;
    }
    std::optional<Abgleichstand> stand = m_halter.abgleich(cloud.id);
    // Who may see and write the project is the cloud's to say (an accepted invitation changes
    // the record only): the local copy takes the lists whichever version wins. A copy unchanged
    // since the last step stays in step with them.
    const bool freigabenNeu = liste[i].freigegebeneUids != cloud.freigegebeneUids
        || liste[i].vollzugriffUids != cloud.vollzugriffUids;
    if (freigabenNeu) {
        const bool lokalWieAbgleich =
            stand && !seitAbgleichGeaendert(syncMitEigentuemer(liste[i], angemeldeteUid()), *stand);
        liste[i].freigegebeneUids = cloud.freigegebeneUids;
        liste[i].vollzugriffUids = cloud.vollzugriffUids;
        if (lokalWieAbgleich) {
            imAbgleich(syncMitEigentuemer(liste[i], angemeldeteUid()));
            stand = m_halter.abgleich(cloud.id);
        }
    }
    const ProjektModel lokal = liste[i];
    // A file keeps the version its writer held; only the record's version is the cloud's. A
    // copy that differs in nothing else brings nothing new.
    ProjektModel ohneVersion = cloud;
    ohneVersion.serverVersion = lokal.serverVersion;
    if (lokal == ohneVersion) {
        if (!stand || stand->geaendertAm != cloud.geaendertAm)
            imAbgleich(lokal);
        return freigabenNeu;
    }
    const bool cloudGewinnt = cloud.geaendertAm > lokal.geaendertAm;
    // The last step in common was taken from the uploaded form, which names the owner where the
    // list leaves it open; the local copy is judged in that form, or it would always count as
    // changed and a clean take-over would become a conflict copy. A cloud copy whose lists were
    // just taken over differs from a step taken before them by those alone: its time tells.
    const bool cloudGeaendert = stand
        && (freigabenNeu ? cloud.geaendertAm != stand->geaendertAm
                         : seitAbgleichGeaendert(cloud, *stand));
    const bool konflikt = stand
        && seitAbgleichGeaendert(syncMitEigentuemer(lokal, angemeldeteUid()), *stand)
        && cloudGeaendert;
    if (!cloudGewinnt && !konflikt)
        return freigabenNeu;
    if (konflikt) {
        const ProjektModel kopie =
            syncKonfliktKopie(cloudGewinnt ? lokal : cloud, lokal.geaendertAm, cloud.geaendertAm);
        liste.insert(i + 1, kopie);
        m_halter.konfliktMelden(
            {cloud.id, lokal.name, lokal.geaendertAm, cloud.geaendertAm, kopie.id});
    }
    if (cloudGewinnt)
        liste[i] = cloud;
    else if (lokal.geaendertAm == cloud.geaendertAm)
        // Equal times would keep the two machines apart for good: the version shown here becomes
        // the later one by the smallest step, so that it goes up and the other machine takes it.
        liste[i].geaendertAm = lokal.geaendertAm.plusMikrosekunden(1);
    // The cloud's version has been seen: from now on only what changes after it counts.
    imAbgleich(cloud);
    return true;
}

void ProjektListeSync::pushen(const ProjektModel &projekt)
{
    const QString uid = angemeldeteUid();
    // Owners and users with full access write; the sync service writes each where he may.
    if (!ProjektSyncService::darfSchreiben(projekt, uid))
        return;
    // The service logs a failure; the local change stays.
    (void)hochladenUndUebernehmen(syncMitEigentuemer(projekt, uid));
}

QFuture<void> ProjektListeSync::hochladenUndUebernehmen(const ProjektModel &kopie)
{
    const quint64 generation = m_halter.nutzerGeneration();
    QList<QFuture<void>> &laufend = m_laufend[kopie.id];
    laufend.removeIf([](const QFuture<void> &u) { return u.isFinished(); });
    // One upload of a project after the other, whatever became of the one before: side by
    // side, the older one's metadata could land last and leave the cloud naming an older
    // version than the file and the record hold.
    const QFuture<void> vorher = laufend.isEmpty() ? QtFuture::makeReadyFuture() : laufend.last();
    QFuture<void> f =
        fortsetzung::wennFertig(vorher, &m_wache, [this, kopie, generation](const QFuture<void> &) {
            // an account signed out meanwhile: its project goes to no other account's storage
            if (!aktuell(generation))
                return QtFuture::makeReadyFuture();
            return fortsetzung::wennFertig(
                m_sync.hochladen(kopie),
                &m_wache,
                [this, kopie, generation](const std::optional<qint64> &version) {
                    if (aktuell(generation))
                        hochgeladen(kopie, version);
                });
        }).unwrap();
    laufend.append(f);
    return f;
}

void ProjektListeSync::vormerken(const QString &projektId)
{
    if (!m_vorgemerkt.contains(projektId))
        m_vorgemerkt.append(projektId);
}

void ProjektListeSync::vorgemerktPushen(const QString &projektId)
{
    if (!m_vorgemerkt.removeOne(projektId))
        return;
    const QList<ProjektModel> &liste = m_halter.gehalteneListe();
    const qsizetype i = projekte::finde(liste, projektId);
    if (i >= 0)
        pushen(liste[i]);
}

QFuture<ProjektModel> ProjektListeSync::projektAus(const Dokument &dokument)
{
    // A document or file naming another project is no copy of this one (older data may hold
    // such; today's rules refuse to write them): taken in, it would overwrite that project.
    const QString pfad = dokument.daten.value(u"storagePfad"_s).textOder();
    // The record's version is the cloud's; the file keeps the one its writer held before.
    const CloudWert version = dokument.daten.value(u"serverVersion"_s);
    const std::optional<qint64> serverVersion = version.istZahl()
        ? std::optional(version.ganz().value_or(qint64(version.zahl().value_or(0))))
        : std::nullopt;
    // Every write of the record raises its version, and an edit here its time: a record naming
    // the version and the time of the project held is the cloud's copy of that very project,
    // and its file, read and hashed in the background on every pull, would bring nothing.
    if (!pfad.isEmpty() && serverVersion && *serverVersion > 0) {
        const QList<ProjektModel> &liste = m_halter.gehalteneListe();
        const qsizetype i = projekte::finde(liste, dokument.id);
        const auto zeit = Zeitpunkt::ausIso(dokument.daten.value(u"geaendertAm"_s).textOder());
        if (i >= 0 && liste[i].serverVersion == *serverVersion && zeit
            && *zeit == liste[i].geaendertAm) {
            ProjektModel gehalten = liste[i];
            ProjektSyncService::freigabenAusSatz(dokument.daten, gehalten);
            return QtFuture::makeReadyFuture(gehalten);
        }
    }
    if (!pfad.isEmpty())
        return fortsetzung::wennFertig(
            // The file keeps the lists its writer held; an accepted share is in the record.
            m_sync.dateiLesen(pfad, dokument.daten),
            &m_wache,
            [id = dokument.id, serverVersion](const QFuture<ProjektModel> &gelesen) {
                ProjektModel p = gelesen.result();
                cloud::pruefeSatzId(id, p.id);
                if (serverVersion)
                    p.serverVersion = *serverVersion;
                return p;
            });
    QPromise<ProjektModel> versprechen;
    versprechen.start();
    try {
        auto p = json::lese<ProjektModel>(cloud::zuJson(dokument.daten));
        cloud::pruefeSatzId(dokument.id, p.id);
        versprechen.addResult(std::move(p));
    } catch (...) {
        versprechen.setException(std::current_exception());
    }
    versprechen.finish();
    return versprechen.future();
}

QFuture<QList<ProjektModel>> ProjektListeSync::projekteAus(const QList<Dokument> &dokumente,
                                                           bool protokoll)
{
    auto gelesen = std::make_shared<QList<ProjektModel>>();
    QList<projekte::Schritt> schritte;
    for (const Dokument &d : dokumente)
        schritte.append([this, d, gelesen, protokoll] {
            return projekte::nachFehler(
                fortsetzung::wennFertig(projektAus(d),
                                        &m_wache,
                                        [gelesen](const ProjektModel &p) { gelesen->append(p); }),
                &m_wache,
                [id = d.id, protokoll](const std::exception &e) {
                    if (protokoll)
                        logbuch::zeile(u"[ProjektSync] Parse-Fehler doc "_s + id + u": "_s
                                       + fehlerText(e));
                });
        });
    return fortsetzung::wennFertig(projekte::nacheinander(&m_wache, std::move(schritte)),
                                   &m_wache,
                                   [gelesen] { return *gelesen; });
}

QFuture<QList<ProjektModel>> ProjektListeSync::projekteLesen(const QString &uid)
{
    const Abfrage basis = Abfrage::auf(sammlungen::projekte);
    QList<QFuture<QList<Dokument>>> abfragen = {
        m_dokumente.abfragen(basis.wo(u"eigentuemerId"_s, Vergleich::gleich, uid)),
        m_dokumente.abfragen(basis.wo(u"freigegebeneUids"_s, Vergleich::enthaelt, uid)),
        m_dokumente.abfragen(basis.wo(u"vollzugriffUids"_s, Vergleich::enthaelt, uid)),
    };
    if (!m_lizenzSchluessel.isEmpty())
        abfragen.append(m_dokumente.abfragen(
            basis.wo(u"lizenzSchluessel"_s, Vergleich::gleich, m_lizenzSchluessel)));
    return fortsetzung::wennFertig(QtFuture::whenAll(abfragen.begin(), abfragen.end()),
                                   &m_wache,
                                   [this](const QList<QFuture<QList<Dokument>>> &fertig) {
                                       QList<Dokument> alle;
                                       for (const QFuture<QList<Dokument>> &f : fertig) {
                                           try {
                                               alle.append(f.result());
                                           } catch (...) {}
                                       }
                                       return projekteAus(alle, false);
                                   })
        .unwrap();
}

QFuture<void>
ProjektListeSync::eigeneHochladen(const QString &uid,
                                  const QHash<QString, ProjektModel> &remote,
                                  const std::optional<QHash<QString, Zeitpunkt>> &dateiZeiten,
                                  const std::shared_ptr<QSet<QString>> &beidseitig)
{
    // Every project this user may write that is newer than each cloud copy: the document the
    // pull brought and the project file. Uploading a project only because the pull did not
    // return it would put an older copy over a newer file of another machine.
    QList<projekte::Schritt> schritte;
    for (ProjektModel p : m_halter.gehalteneListe()) {
        std::optional<Zeitpunkt> cloudZeit;
        if (const auto it = remote.constFind(p.id); it != remote.cend()) {
            cloudZeit = it->geaendertAm;
            // the record says who may write, not the copy held here
            p.freigegebeneUids = it->freigegebeneUids;
            p.vollzugriffUids = it->vollzugriffUids;
        }
        if (!ProjektSyncService::darfSchreiben(p, uid))
            continue;
        if (dateiZeiten) {
            if (const auto it = dateiZeiten->constFind(p.id); it != dateiZeiten->cend())
                cloudZeit = cloudZeit ? std::max(*cloudZeit, *it) : *it;
        }
        // Changed here and, by another machine, in the cloud: uploading would put this version
        // over the other one unseen.
        if (const auto stand = m_halter.abgleich(p.id); cloudZeit && stand
            && *cloudZeit != stand->geaendertAm && p.geaendertAm != stand->geaendertAm) {
            beidseitig->insert(p.id);
            continue;
        }
        // Equal times with other content than what was last in step count as a change here.
        const auto stand = m_halter.abgleich(p.id);
        const bool hochladen = cloudZeit ? p.geaendertAm > *cloudZeit
                || (p.geaendertAm == *cloudZeit && stand && stand->geaendertAm == *cloudZeit
                    && seitAbgleichGeaendert(p, *stand))
                                         : dateiZeiten.has_value() && syncIstEigenes(p, uid);
        if (!hochladen)
            continue;
        schritte.append([this, kopie = syncMitEigentuemer(p, uid)] {
            return fortsetzung::beiFehler(hochladenUndUebernehmen(kopie),
                                          &m_wache,
                                          [name = kopie.name](const std::exception &e) {
                                              logbuch::zeile(u"[ProjektSync] Upload für "_s + name
                                                             + u": "_s + fehlerText(e));
                                          });
        });
    }
    const quint64 generation = m_halter.nutzerGeneration();
    return fortsetzung::wennFertig(
        projekte::nacheinander(&m_wache, std::move(schritte)), &m_wache, [this, uid, generation] {
            if (!aktuell(generation))
                syncAbbrechen();
            QList<ProjektModel> liste = m_halter.gehalteneListe();
            bool ohneEigentuemer = false;
            for (qsizetype i = 0; i < liste.size(); ++i) {
                if (std::as_const(liste)[i].eigentuemerId.isEmpty()) {
                    liste[i].eigentuemerId = uid;
                    ohneEigentuemer = true;
                }
            }
            if (ohneEigentuemer)
                m_halter.listeUebernehmen(liste, Sicherung::sofort);
        });
}

QFuture<void> ProjektListeSync::firmenSchluesselStempeln(const QString &uid)
{
    // A company member's own projects carry the company key, in the list and in the project's
    // document that the company reads; the upload writes that document, which names the file
    // holding the project.
    QList<projekte::Schritt> schritte;
    if (m_lizenzSchluessel.isEmpty())
        return projekte::nacheinander(&m_wache, std::move(schritte));
    QList<ProjektModel> liste = m_halter.gehalteneListe();
    QList<ProjektModel> gestempelt;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const ProjektModel &alt = std::as_const(liste)[i];
        if (!syncIstEigenes(alt, uid) || !alt.lizenzSchluessel.isEmpty())
            continue;
        ProjektModel neu = syncMitEigentuemer(alt, uid);
        neu.lizenzSchluessel = m_lizenzSchluessel;
        gestempelt.append(neu);
        liste[i] = std::move(neu);
    }
    if (gestempelt.isEmpty())
        return projekte::nacheinander(&m_wache, std::move(schritte));
    m_halter.listeUebernehmen(liste, Sicherung::sofort);
    for (const ProjektModel &p : std::as_const(gestempelt))
        schritte.append([this, p] {
            return hochladenUndUebernehmen(p).onFailed([](const std::exception &) {});
        });
    return projekte::nacheinander(&m_wache, std::move(schritte));
}

QFuture<bool> ProjektListeSync::synchronisieren()
{
    const QString uid = angemeldeteUid();
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture(false);
    const quint64 generation = m_halter.nutzerGeneration();
    struct Lauf
    {
        QHash<QString, ProjektModel> remote;
        QList<ProjektModel> zusammengefuehrt;
        // every cloud version that differs from the local one, in the order met
        QList<ProjektModel> angenommen;
        std::shared_ptr<QSet<QString>> beidseitig = std::make_shared<QSet<QString>>();
    };
    auto lauf = std::make_shared<Lauf>();
    // The user's own projects carry his company's key once stamped: with the key named they stay
    // his own for the pull, or a member's edit of a shared one never reached its owner and the
    // owner's next upload wrote his older copy over it. The company's other projects are not
    // part of this list's pull.
    const FirmenMirrorSyncHelper::Quelle quelle {sammlungen::projekte,
                                                 {},
                                                 sammlungen::projekte,
                                                 u"ProjektSync"_s,
                                                 m_lizenzSchluessel,
                                                 false};

    return downloadsLoslassen(projekte::nachFehler(
        fortsetzung::wennFertig(
            fortsetzung::wennFertig(
                fortsetzung::wennFertig(
                    fortsetzung::wennFertig(
                        fortsetzung::wennFertig(FirmenMirrorSyncHelper::ladeAngebote(
                                                    m_dokumente, uid, quelle, &m_wache),
                                                &m_wache,
                                                [this](const QList<Dokument> &angebote) {
                                                    return projekteAus(angebote, true);
                                                })
                            .unwrap(),
                        &m_wache,
                        [this, uid, generation, lauf](const QList<ProjektModel> &gelesen) {
                            if (!aktuell(generation))
                                syncAbbrechen();
                            // One version per id: a later one replaces an earlier, on equal
                            // times the first met stays.
                            for (const ProjektModel &p : gelesen) {
                                const auto it = lauf->remote.constFind(p.id);
                                if (it == lauf->remote.cend() || p.geaendertAm > it->geaendertAm)
                                    lauf->remote.insert(p.id, p);
                            }
                            return fortsetzung::wennFertig(
                                       m_sync.cloudZeiten(uid),
                                       &m_wache,
                                       [this, uid, generation, lauf](
                                           const std::optional<QHash<QString, Zeitpunkt>>
                                               &dateiZeiten) {
                                           if (!aktuell(generation))
                                               syncAbbrechen();
                                           return eigeneHochladen(
                                               uid, lauf->remote, dateiZeiten, lauf->beidseitig);
                                       })
                                .unwrap();
                        })
                        .unwrap(),
                    &m_wache,
                    [this, uid, generation] {
                        if (!aktuell(generation))
                            syncAbbrechen();
                        return firmenSchluesselStempeln(uid);
                    })
                    .unwrap(),
                &m_wache,
                [this, uid, generation, lauf] {
                    if (!aktuell(generation))
                        syncAbbrechen();
                    lauf->zusammengefuehrt = m_halter.gehalteneListe();
                    for (const ProjektModel &p : std::as_const(lauf->remote))
                        if (anders(lauf->zusammengefuehrt, p)) {
                            projekte::zusammenfuehren(lauf->zusammengefuehrt, p);
                            lauf->angenommen.append(p);
                        }
                    QHash<QString, Zeitpunkt> zeiten;
                    for (const ProjektModel &p : std::as_const(lauf->zusammengefuehrt))
                        zeiten.insert(p.id, p.geaendertAm);
                    // Changed on both sides: the cloud's file is fetched whatever its time.
                    for (const QString &id : std::as_const(*lauf->beidseitig))
                        zeiten.insert(id, Zeitpunkt());
                    return m_sync.herunterladen(zeiten, uid);
                })
                .unwrap(),
            &m_wache,
            [this, generation, lauf](const QList<ProjektModel> &geladen) {
                if (!aktuell(generation))
                    syncAbbrechen();
                for (const ProjektModel &p : geladen)
                    if (anders(lauf->zusammengefuehrt, p)) {
                        projekte::zusammenfuehren(lauf->zusammengefuehrt, p);
                        lauf->angenommen.append(p);
                    }
                if (lauf->angenommen.isEmpty())
                    return false;
                // Applied to the list held now: an edit made while the cloud answered is
                // newer and stays.
                // A project may come twice, through its record and through its file: one
                // version each is applied, or one conflict would be met and kept twice. The
                // later wins; on equal times the record's, which carries the cloud's version.
                QList<ProjektModel> jeProjekt;
                for (const ProjektModel &p : std::as_const(lauf->angenommen)) {
                    const qsizetype j = projekte::finde(jeProjekt, p.id);
                    if (j < 0)
                        jeProjekt.append(p);
                    else if (const ProjektModel &da = std::as_const(jeProjekt)[j];
                             p.geaendertAm > da.geaendertAm
                             || (p.geaendertAm == da.geaendertAm
                                 && p.serverVersion > da.serverVersion))
                        jeProjekt[j] = p;
                }
                QList<ProjektModel> liste = m_halter.gehalteneListe();
                bool geaendert = false;
                for (const ProjektModel &p : std::as_const(jeProjekt))
                    geaendert = uebernehmen(liste, p) || geaendert;
                if (!geaendert)
                    return false;
                projekte::nachAenderungSortieren(liste);
                m_halter.listeUebernehmen(liste, Sicherung::spaeter);
                return true;
            }),
        &m_wache,
        [](const std::exception &) { return false; }));
}

QFuture<void> ProjektListeSync::einzelnesProjektSyncen(const QString &projektId)
{
    if (angemeldeteUid().isEmpty())
        return QtFuture::makeReadyFuture();
    return projekte::nachFehler(projektHolen(projektId, Dokumente::Quelle::standard),
                                &m_wache,
                                [](const std::exception &) {});
}

QFuture<void> ProjektListeSync::geteiltesProjektHolen(const QString &projektId)
{
    if (angemeldeteUid().isEmpty())
        return fortsetzung::fehlgeschlagen<void>(std::runtime_error("Nicht angemeldet."));
    // Just opened to the user: a copy this device kept from before would not show him.
    return projektHolen(projektId, Dokumente::Quelle::nurServer);
}

QFuture<void> ProjektListeSync::projektHolen(const QString &projektId, Dokumente::Quelle quelle)
{
    const quint64 generation = m_halter.nutzerGeneration();
    return downloadsLoslassen(
        fortsetzung::wennFertig(
            m_dokumente.lies(sammlungen::projekte + u'/' + projektId, quelle),
            &m_wache,
            [this, generation](const Dokument &dok) {
                if (!aktuell(generation))
                    return QtFuture::makeReadyFuture();
                if (!dok.existiert)
                    throw std::runtime_error("Das Projekt ist in der Cloud nicht vorhanden.");
                return fortsetzung::wennFertig(
                    projektAus(dok), &m_wache, [this, generation](const ProjektModel &p) {
                        if (!aktuell(generation))
                            return;
                        QList<ProjektModel> liste = m_halter.gehalteneListe();
                        if (uebernehmen(liste, p))
                            m_halter.listeUebernehmen(liste, Sicherung::spaeter);
                    });
            })
            .unwrap());
}

QFuture<bool> ProjektListeSync::konfliktPruefen(const QString &, const QString &projektId)
{
    if (projekte::finde(m_halter.gehalteneListe(), projektId) < 0)
        return QtFuture::makeReadyFuture(false);
    // An own upload still running raises the server's version before this machine has taken it
    // over: the check waits for it, so it never takes this machine's own write for another's.
    QList<QFuture<void>> laufend = m_laufend.value(projektId);
    laufend.removeIf([](const QFuture<void> &u) { return u.isFinished(); });
    if (laufend.isEmpty())
        return serverNeuer(projektId);
    return fortsetzung::wennFertig(
               QtFuture::whenAll(laufend.begin(), laufend.end()),
               &m_wache,
               [this, projektId](const QList<QFuture<void>> &) { return serverNeuer(projektId); })
        .unwrap();
}

QFuture<bool> ProjektListeSync::serverNeuer(const QString &projektId)
{
    return projekte::nachFehler(
        fortsetzung::wennFertig(
            m_dokumente.lies(sammlungen::projekte + u'/' + projektId, Dokumente::Quelle::nurServer),
            &m_wache,
            [this, projektId](const Dokument &dok) {
                const QList<ProjektModel> &liste = m_halter.gehalteneListe();
                const qsizetype i = projekte::finde(liste, projektId);
                return i >= 0 && dok.existiert
                    && dok.daten.value(u"serverVersion"_s).ganz().value_or(0)
                    > liste[i].serverVersion;
            }),
        &m_wache,
        [](const std::exception &e) {
            const auto *c = dynamic_cast<const CloudFehler *>(&e);
            if (!c || (c->code() != u"unavailable"_s && c->code() != u"failed-precondition"_s))
                logbuch::zeile(u"[Kollaboration] serverVersionPruefen Fehler: "_s
                               + (c ? c->text() : fehlerText(e)));
            return false;
        });
}
