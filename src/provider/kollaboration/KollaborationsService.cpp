#include "provider/kollaboration/KollaborationsService.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/kollaboration/CloudUhr.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

void kollabProtokoll(const QString &operation, const std::exception &e)
{
    const auto *c = dynamic_cast<const CloudFehler *>(&e);
    logbuch::zeile(u"[Kollaboration] "_s + operation + u" Fehler: "_s
                   + (c ? c->text() : fehlerText(e)));
}

// The holder of a lock still valid at the cloud's `jetzt`; empty when there is none.
QString kollabGueltigerHalter(const Dokument &dok, Zeitstempel jetzt)
{
    if (!dok.existiert)
        return {};
    const EtagenLock lock = kollaboration::etagenLockAus(dok.daten, {}, jetzt);
    return lock.istAbgelaufen(jetzt) ? QString() : lock.gehaltenVonUid;
}

QString kollabHalter(const Dokument &dok)
{
    return dok.existiert ? dok.daten.value(u"gehaltenVonUid"_s).textOder() : QString();
}

// Runs `weiter` once the cloud's time is known (or known not to come).
template <typename F>
auto kollabNachAbgleich(QFuture<void> abgleich, QObject *wache, F weiter) -> decltype(weiter())
{
    if (abgleich.isFinished())
        return weiter();
    return fortsetzung::wennFertig(
               abgleich, wache, [weiter](const QFuture<void> &) { return weiter(); })
        .unwrap();
}

template <typename T>
std::unique_ptr<Beobachtung> kollabBeobachtung(const QString &operation,
                                               const std::function<std::unique_ptr<T>()> &oeffnen,
                                               const KollaborationsService::Fehlerfall &fehler)
{
    try {
        return oeffnen();
    } catch (const std::exception &e) {
        kollabProtokoll(operation, e);
        if (fehler)
            fehler();
    }
    return nullptr;
}

} // namespace

KollaborationsService::KollaborationsService(Dokumente &dokumente, CloudUhr &cloudUhr, Uhr &uhr)
    : m_dokumente(dokumente)
    , m_cloudUhr(cloudUhr)
    , m_uhr(uhr)
    , m_wache(std::make_unique<QObject>())
{}

QFuture<LockAntwort> KollaborationsService::anfordern(const QString &pfad,
                                                      const CloudMap &neu,
                                                      const QString &uid,
                                                      const QString &operation)
{
    Dokumente *dokumente = &m_dokumente;
    CloudUhr *cloudUhr = &m_cloudUhr;
    const auto nehmen = [dokumente, cloudUhr, pfad, neu, uid] {
        const Zeitstempel jetzt = cloudUhr->jetzt();
        const bool etage = neu.contains(u"etageId"_s);
        CloudMap daten = neu;
        daten.insert(u"gehaltenSeit"_s, jetzt);
        daten.insert(u"heartbeatBis"_s,
                     kollaboration::plusSek(jetzt,
                                            etage ? kollaboration::etagenLockGueltigSek
                                                  : kollaboration::dokumentLockGueltigSek));
        return dokumente->transaktion<LockAntwort>([pfad, daten, uid, jetzt](Transaktion &t) {
            const QString halter = kollabGueltigerHalter(t.lies(pfad), jetzt);
            if (!halter.isEmpty() && halter != uid)
                return LockAntwort::abgelehnt;
            // A full write: taking again restarts the time held and drops a request.
            t.setze(pfad, daten, Schreibart::ersetzen);
            return LockAntwort::gewaehrt;
        });
    };
    return kollabNachAbgleich(m_cloudUhr.abgleichen(), m_wache.get(), nehmen)
        .onFailed([operation](const std::exception &e) {
            kollabProtokoll(operation, e);
            // Only a server out of reach leaves the question open; a refused, conflicting or
            // broken transaction was answered, and the lock is not the user's.
            const auto *c = dynamic_cast<const CloudFehler *>(&e);
            return c && c->code() == u"unavailable"_s ? LockAntwort::ohneServer
                                                      : LockAntwort::abgelehnt;
        });
}

QFuture<bool> KollaborationsService::erneuern(const QString &pfad,
                                              qint64 gueltigSek,
                                              const QString &uid,
                                              const QString &operation)
{
    Dokumente *dokumente = &m_dokumente;
    CloudUhr *cloudUhr = &m_cloudUhr;
    const auto verlaengern = [dokumente, cloudUhr, pfad, gueltigSek, uid] {
        const Zeitstempel bis = kollaboration::plusSek(cloudUhr->jetzt(), gueltigSek);
        return dokumente->transaktion<bool>([pfad, bis, uid](Transaktion &t) {
            // A lapsed lock nobody took comes back to its holder.
            if (uid.isEmpty() || kollabHalter(t.lies(pfad)) != uid)
                return false;
            t.aktualisiere(pfad, {{u"heartbeatBis"_s, bis}});
            return true;
        });
    };
    return kollabNachAbgleich(m_cloudUhr.abgleichen(), m_wache.get(), verlaengern)
        .onFailed([operation](const std::exception &e) {
            kollabProtokoll(operation, e);
            return false;
        });
}

QFuture<void>
KollaborationsService::entfernen(const QString &pfad, const QString &uid, const QString &operation)
{
    // In one transaction: a lock someone else took since it was read stays his.
    return m_dokumente
        .transaktion<bool>([pfad, uid](Transaktion &t) {
            if (uid.isEmpty() || kollabHalter(t.lies(pfad)) != uid)
                return false;
            t.loesche(pfad);
            return true;
        })
        .then([](bool) {})
        .onFailed([operation](const std::exception &e) { kollabProtokoll(operation, e); });
}

QFuture<LockAntwort> KollaborationsService::dokumentLockAnfordern(DokumentArt art,
                                                                  const QString &id,
                                                                  const QString &name,
                                                                  const QString &uid)
{
    DokumentLock lock;
    lock.ressourceTyp = kollaboration::schluessel(art);
    lock.ressourceId = id;
    lock.gehaltenVonUid = uid;
    lock.gehaltenVonName = name;
    CloudMap neu = kollaboration::zuCloud(lock);
    return anfordern(
        kollaboration::dokumentLockPfad(art, id), neu, uid, u"dokumentLockAnfordern"_s);
}

QFuture<bool>
KollaborationsService::dokumentLockHeartbeat(DokumentArt art, const QString &id, const QString &uid)
{
    return erneuern(kollaboration::dokumentLockPfad(art, id),
                    kollaboration::dokumentLockGueltigSek,
                    uid,
                    u"dokumentLockHeartbeat"_s);
}

QFuture<void>
KollaborationsService::dokumentLockFreigeben(DokumentArt art, const QString &id, const QString &uid)
{
    return entfernen(kollaboration::dokumentLockPfad(art, id), uid, u"dokumentLockFreigeben"_s);
}

QFuture<void>
KollaborationsService::uebernahmeAnnehmen(DokumentArt art, const QString &id, const QString &uid)
{
    return entfernen(
        kollaboration::dokumentLockPfad(art, id), uid, u"dokumentUebernahmeAnnehmen"_s);
}

QFuture<void> KollaborationsService::uebernahmeAnfordern(DokumentArt art,
                                                         const QString &id,
                                                         const QString &name,
                                                         const QString &uid)
{
    const QString pfad = kollaboration::dokumentLockPfad(art, id);
    const Zeitstempel jetzt = m_cloudUhr.jetzt();
    return m_dokumente
        .transaktion<bool>([pfad, name, uid, jetzt](Transaktion &t) {
            const QString halter = kollabGueltigerHalter(t.lies(pfad), jetzt);
            if (uid.isEmpty() || halter.isEmpty() || halter == uid)
                return false;
            t.aktualisiere(pfad,
                           {{u"uebernahmeAnforderungVon"_s, uid},
                            {u"uebernahmeAnforderungName"_s, name},
                            {u"uebernahmeAnforderungZeitpunkt"_s, CloudWert::serverZeit()}});
            return true;
        })
        .then([](bool) {})
        .onFailed(
            [](const std::exception &e) { kollabProtokoll(u"dokumentUebernahmeAnfordern"_s, e); });
}

std::unique_ptr<Beobachtung>
KollaborationsService::dokumentLockBeobachten(DokumentArt art,
                                              const QString &id,
                                              QObject *kontext,
                                              DokumentLockAntwort antwort,
                                              Fehlerfall fehler)
{
    CloudUhr *cloudUhr = &m_cloudUhr;
    return kollabBeobachtung<Beobachtung>(
        u"dokumentLockStream"_s,
        [&]() {
            return m_dokumente.beobachte(
                kollaboration::dokumentLockPfad(art, id),
                kontext,
                [antwort, art, id, cloudUhr](const Dokument &dok) {
                    if (!dok.existiert)
                        antwort(std::nullopt);
                    else
                        antwort(
                            kollaboration::dokumentLockAus(dok.daten, art, id, cloudUhr->jetzt()));
                },
                [fehler](const CloudFehler &e) {
                    kollabProtokoll(u"dokumentLockStream"_s, e);
                    if (fehler)
                        fehler();
                });
        },
        fehler);
}

QFuture<bool> KollaborationsService::etageLockAnfordern(const QString &name,
                                                        const QString &etageId,
                                                        const QString &projektId,
                                                        const QString &uid)
{
    EtagenLock lock;
    lock.etageId = etageId;
    lock.gehaltenVonUid = uid;
    lock.gehaltenVonName = name;
    return anfordern(kollaboration::etagenLockPfad(projektId, etageId),
                     kollaboration::zuCloud(lock),
                     uid,
                     u"etageLockAnfordern"_s)
        .then([](LockAntwort antwort) { return antwort == LockAntwort::gewaehrt; });
}

QFuture<bool> KollaborationsService::etageLockHeartbeat(const QString &etageId,
                                                        const QString &projektId,
                                                        const QString &uid)
{
    return erneuern(kollaboration::etagenLockPfad(projektId, etageId),
                    kollaboration::etagenLockGueltigSek,
                    uid,
                    u"etageLockHeartbeat"_s);
}

QFuture<void> KollaborationsService::etageLockFreigeben(const QString &etageId,
                                                        const QString &projektId,
                                                        const QString &uid)
{
    return entfernen(
        kollaboration::etagenLockPfad(projektId, etageId), uid, u"etageLockFreigeben"_s);
}

std::unique_ptr<Beobachtung> KollaborationsService::etageLockBeobachten(const QString &projektId,
                                                                        const QString &etageId,
                                                                        QObject *kontext,
                                                                        EtagenLockAntwort antwort,
                                                                        Fehlerfall fehler)
{
    CloudUhr *cloudUhr = &m_cloudUhr;
    return kollabBeobachtung<Beobachtung>(
        u"etageLockStream"_s,
        [&]() {
            return m_dokumente.beobachte(
                kollaboration::etagenLockPfad(projektId, etageId),
                kontext,
                [antwort, etageId, cloudUhr](const Dokument &dok) {
                    if (!dok.existiert)
                        antwort(std::nullopt);
                    else
                        antwort(
                            kollaboration::etagenLockAus(dok.daten, etageId, cloudUhr->jetzt()));
                },
                [fehler](const CloudFehler &e) {
                    kollabProtokoll(u"etageLockStream"_s, e);
                    if (fehler)
                        fehler();
                });
        },
        fehler);
}

std::unique_ptr<Wecker> KollaborationsService::starteHeartbeat(
    QObject *kontext, std::function<QFuture<bool>()> erneuern, std::function<void()> verlust)
{
    QPointer<QObject> halter(kontext);
    QObject *wache = m_wache.get();
    return m_uhr.periodisch(kollaboration::lockErneuerungMs, [halter, wache, erneuern, verlust] {
        if (!halter)
            return;
        (void)fortsetzung::wennFertig(
            erneuern(), wache, [halter, verlust](const QFuture<bool> &erneuert) {
                if (halter && !fortsetzung::wertOder(erneuert, false))
                    verlust();
            });
    });
}

QFuture<bool> KollaborationsService::presenceEintragen(const QString &name,
                                                       quint32 farbe,
                                                       const QString &projektId,
                                                       const QString &uid)
{
    return m_dokumente
        .setze(kollaboration::presencePfad(projektId, uid),
               {{u"uid"_s, uid},
                {u"displayName"_s, name},
                {u"etageIdAktiv"_s, CloudWert()},
                {u"letzteAktivitaet"_s, CloudWert::serverZeit()},
                {u"farbe"_s, qint64(farbe)}},
               Schreibart::zusammenfuehren)
        .then([] { return true; })
        .onFailed([](const std::exception &e) {
            kollabProtokoll(u"presenceEintragen"_s, e);
            return false;
        });
}

QFuture<void> KollaborationsService::presenceBeat(const QString &projektId, const QString &uid)
{
    return m_dokumente
        .aktualisiere(kollaboration::presencePfad(projektId, uid),
                      {{u"letzteAktivitaet"_s, CloudWert::serverZeit()}})
        .onFailed([] {});
}

QFuture<void> KollaborationsService::presenceAustragen(const QString &projektId, const QString &uid)
{
    return m_dokumente.loesche(kollaboration::presencePfad(projektId, uid))
        .onFailed([](const std::exception &e) { kollabProtokoll(u"presenceAustragen"_s, e); });
}

QFuture<void> KollaborationsService::etageAktualisieren(const std::optional<QString> &etageId,
                                                        const QString &projektId,
                                                        const QString &uid)
{
    return m_dokumente
        .aktualisiere(kollaboration::presencePfad(projektId, uid),
                      {{u"etageIdAktiv"_s, etageId ? CloudWert(*etageId) : CloudWert()},
                       {u"letzteAktivitaet"_s, CloudWert::serverZeit()}})
        .onFailed([](const std::exception &e) { kollabProtokoll(u"etageAktualisieren"_s, e); });
}

std::unique_ptr<Beobachtung> KollaborationsService::presenceBeobachten(const QString &projektId,
                                                                       QObject *kontext,
                                                                       PresenceAntwort antwort,
                                                                       Fehlerfall fehler)
{
    const Zeitstempel jetzt = m_cloudUhr.jetzt();
    const Zeitstempel grenze = kollaboration::plusSek(jetzt, -kollaboration::presenceFensterSek);
    const Abfrage abfrage = Abfrage::auf(kollaboration::presenceSammlung(projektId))
                                .wo(u"letzteAktivitaet"_s, Vergleich::groesser, grenze);
    CloudUhr *cloudUhr = &m_cloudUhr;
    return kollabBeobachtung<Beobachtung>(
        u"presenceStream"_s,
        [&]() {
            return m_dokumente.beobachte(
                abfrage,
                kontext,
                [antwort, cloudUhr](const QList<Dokument> &dokumente) {
                    QList<ProjektPresence> liste;
                    const QDateTime lesezeit = cloudUhr->jetzt().alsDatumZeit();
                    for (const Dokument &d : dokumente) {
                        ProjektPresence p = presenceFromFirestore(cloud::zuJson(d.daten), lesezeit);
                        if (!p.uid.isEmpty())
                            liste.append(std::move(p));
                    }
                    antwort(liste);
                },
                [fehler](const CloudFehler &e) {
                    kollabProtokoll(u"presenceStream"_s, e);
                    if (fehler)
                        fehler();
                });
        },
        fehler);
}

std::unique_ptr<Beobachtung>
KollaborationsService::projektBeobachten(const QString &projektId,
                                         QObject *kontext,
                                         Dokumente::DokumentAntwort antwort,
                                         Fehlerfall fehler)
{
    return kollabBeobachtung<Beobachtung>(
        u"projektLiveStream"_s,
        [&]() {
            return m_dokumente.beobachte(sammlungen::projekte + u'/' + projektId,
                                         kontext,
                                         std::move(antwort),
                                         [fehler](const CloudFehler &) {
                                             if (fehler)
                                                 fehler();
                                         });
        },
        fehler);
}
