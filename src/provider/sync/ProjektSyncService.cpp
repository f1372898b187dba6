#include "provider/sync/ProjektSyncService.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SatzIdentitaet.h"

#include <QPromise>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Logs a failed upload and hands the same failure on.
void uploadFehlerMelden(QFuture<void> f)
{
    try {
        f.waitForFinished();
    } catch (const CloudFehler &e) {
        logbuch::zeile(u"[ProjektSync] Upload fehlgeschlagen: "_s + e.code() + u" – "_s
                       + e.meldung().value_or(QString()));
        throw;
    } catch (const std::exception &e) {
        logbuch::zeile(u"[ProjektSync] Upload fehlgeschlagen: "_s + fehlerText(e));
        throw;
    }
}

// The metadata documents of the three queries, joined by project id in query order; a later
// document of an id replaces an earlier one. Nothing when a query failed.
struct MetaLauf
{
    Dokumente &dokumente;
    QObject *wache;
    QString uid;
    QStringList reihenfolge;
    QHash<QString, CloudMap> eintraege;
    QPromise<std::optional<QList<CloudMap>>> versprechen;
};

void metaAbfrage(const std::shared_ptr<MetaLauf> &m, int nr)
{
    static const QString felder[] = {
        u"eigentuemerId"_s, u"freigegebeneUids"_s, u"vollzugriffUids"_s};
    if (nr == 3) {
        QList<CloudMap> ergebnis;
        ergebnis.reserve(m->reihenfolge.size());
        for (const QString &id : std::as_const(m->reihenfolge))
            ergebnis.append(m->eintraege.value(id));
        m->versprechen.addResult(ergebnis);
        m->versprechen.finish();
        return;
    }
    const Abfrage a =
        Abfrage::auf(sammlungen::projektMeta)
            .wo(felder[nr], nr == 0 ? Vergleich::gleich : Vergleich::enthaelt, m->uid);
    m->dokumente.abfragen(a).then(m->wache, [m, nr](QFuture<QList<Dokument>> f) {
        QList<Dokument> gelesen;
        try {
            gelesen = f.result();
        } catch (...) {
            m->versprechen.addResult(std::nullopt);
            m->versprechen.finish();
            return;
        }
        for (const Dokument &dok : gelesen) {
            if (!cloud::traegtEigeneId(dok))
                continue;
            const QString id = dok.daten.value(u"id"_s).textOder(dok.id);
            if (!m->eintraege.contains(id))
                m->reihenfolge.append(id);
            m->eintraege.insert(id, dok.daten);
        }
        metaAbfrage(m, nr + 1);
    });
}

QFuture<std::optional<QList<CloudMap>>>
metaLesen(Dokumente &dokumente, const QString &uid, QObject *wache)
{
    auto m = std::make_shared<MetaLauf>(MetaLauf {dokumente, wache, uid, {}, {}, {}});
    m->versprechen.start();
    auto zukunft = m->versprechen.future();
    metaAbfrage(m, 0);
    return zukunft;
}

struct Download
{
    StorageService &speicher;
    QObject *wache;
    QHash<QString, Zeitpunkt> lokaleZeiten;
    QList<CloudMap> eintraege;
    QList<ProjektModel> ergebnis;
    QPromise<QList<ProjektModel>> versprechen;

    void fertig()
    {
        versprechen.addResult(ergebnis);
        versprechen.finish();
    }
};

void datei(const std::shared_ptr<Download> &d, qsizetype nr)
{
    while (nr < d->eintraege.size()) {
        const CloudMap &meta = d->eintraege[nr];
        const QString id = meta.value(u"id"_s).textOder();
        const QString pfad = meta.value(u"storagePfad"_s).textOder();
        const auto cloudZeit = Zeitpunkt::ausIso(meta.value(u"geaendertAm"_s).textOder());
        const auto lokal = d->lokaleZeiten.constFind(id);
        const bool aelter = cloudZeit && lokal != d->lokaleZeiten.cend() && *lokal >= *cloudZeit;
        if (id.isEmpty() || pfad.isEmpty() || !cloudZeit || aelter) {
            ++nr;
            continue;
        }
        d->speicher.herunterladenBytes(pfad).then(
            d->wache, [d, nr, pfad, id](QFuture<std::optional<QByteArray>> f) {
                try {
                    const std::optional<QByteArray> bytes = f.result();
                    if (bytes) {
                        try {
                            const json::Json j = json::lies(*bytes);
                            if (!j.is_object())
                                throw Fehler(u"Kein JSON-Objekt"_s);
                            ProjektModel projekt = json::lese<ProjektModel>(j);
                            cloud::pruefeSatzId(id, projekt.id);
                            d->ergebnis.append(std::move(projekt));
                        } catch (const std::exception &e) {
                            logbuch::zeile(u"[ProjektSync] Download fehlgeschlagen ("_s + pfad
                                           + u"): "_s + fehlerText(e));
                        }
                    }
                } catch (...) {}
                datei(d, nr + 1);
            });
        return;
    }
    d->fertig();
}

} // namespace

ProjektSyncService::ProjektSyncService(Dokumente &dokumente,
                                       Dateien &dateien,
                                       const Anmeldung &anmeldung)
    : m_dokumente(dokumente)
    , m_anmeldung(anmeldung)
    , m_speicher(dateien, anmeldung)
{}

QString ProjektSyncService::storagePfad(const QString &uid, const QString &projektId)
{
    return u"projekte/"_s + uid + u'/' + projektId + u".json"_s;
}

bool ProjektSyncService::darfSchreiben(const ProjektModel &projekt, const QString &uid)
{
    if (uid.isEmpty())
        return false;
    return projekt.eigentuemerId.isEmpty() || projekt.eigentuemerId == uid
        || projekt.vollzugriffUids.contains(uid);
}

QFuture<void> ProjektSyncService::hochladen(const ProjektModel &projekt)
{
    const auto nutzer = m_anmeldung.nutzer();
    if (!nutzer || !darfSchreiben(projekt, nutzer->uid))
        return QtFuture::makeReadyFuture();
    const QString uid = nutzer->uid;
    QFuture<void> lauf;
    if (!projekt.eigentuemerId.isEmpty() && projekt.eigentuemerId != uid) {
        // A member with full access writes the owner's file (the rules grant it through the
        // project's record) and only the listing fields of the record: a whole project would
        // outgrow what a document may hold. Owner and sharing lists are the owner's.
        const QString pfad = storagePfad(projekt.eigentuemerId, projekt.id);
        const QByteArray bytes = json::schreibe(json::schreibe(projekt));
        const CloudMap felder = {
            {u"name"_s, projekt.name},
            {u"geaendertAm"_s, projekt.geaendertAm.isoText()},
            {u"storagePfad"_s, pfad},
        };
        Dokumente *dokumente = &m_dokumente;
        lauf =
            m_speicher.hochladenBytes(bytes, u"application/json"_s, pfad)
                .then(&m_wache,
                      [dokumente, pfad, felder, id = projekt.id](std::optional<QString> adresse) {
                          if (!adresse)
                              throw Fehler(u"REST-Upload fehlgeschlagen für "_s + pfad);
                          return dokumente->aktualisiere(sammlungen::projekte + u'/' + id, felder);
                      })
                .unwrap();
    } else {
        const QString pfad = storagePfad(uid, projekt.id);
        const QByteArray bytes = json::schreibe(json::schreibe(projekt));
        const CloudMap meta = {
            {u"id"_s, projekt.id},
            {u"name"_s, projekt.name},
            {u"eigentuemerId"_s, projekt.eigentuemerId.isEmpty() ? uid : projekt.eigentuemerId},
            {u"geaendertAm"_s, projekt.geaendertAm.isoText()},
            {u"storagePfad"_s, pfad},
            {u"freigegebeneUids"_s, projekt.freigegebeneUids},
            {u"vollzugriffUids"_s, projekt.vollzugriffUids},
        };
        Dokumente *dokumente = &m_dokumente;
        lauf = m_speicher.hochladenBytes(bytes, u"application/json"_s, pfad)
                   .then(&m_wache,
                         [dokumente, pfad, meta, id = projekt.id](std::optional<QString> adresse) {
                             if (!adresse)
                                 throw Fehler(u"REST-Upload fehlgeschlagen für "_s + pfad);
                             return dokumente->setze(sammlungen::projektMeta + u'/' + id,
                                                     meta,
                                                     Schreibart::zusammenfuehren);
                         })
                   .unwrap();
    }
    return lauf.then(QtFuture::Launch::Sync, uploadFehlerMelden);
}

QFuture<QList<ProjektModel>>
ProjektSyncService::herunterladen(const QHash<QString, Zeitpunkt> &lokaleZeiten, const QString &uid)
{
    StorageService *speicher = &m_speicher;
    QObject *wache = &m_wache;
    return metaLesen(m_dokumente, uid, wache)
        .then(
            wache,
            [speicher, wache, lokaleZeiten](const std::optional<QList<CloudMap>> &eintraege) {
                auto d = std::make_shared<Download>(Download {
                    *speicher, wache, lokaleZeiten, eintraege.value_or(QList<CloudMap>()), {}, {}});
                d->versprechen.start();
                QFuture<QList<ProjektModel>> zukunft = d->versprechen.future();
                datei(d, 0);
                return zukunft;
            })
        .unwrap();
}

QFuture<ProjektModel> ProjektSyncService::dateiLesen(const QString &storagePfad)
{
    return m_speicher.herunterladenBytes(storagePfad)
        .then(&m_wache, [storagePfad](const std::optional<QByteArray> &bytes) {
            if (!bytes)
                throw Fehler(u"Projektdatei nicht geladen: "_s + storagePfad);
            const json::Json j = json::lies(*bytes);
            if (!j.is_object())
                throw Fehler(u"Kein JSON-Objekt"_s);
            return json::lese<ProjektModel>(j);
        });
}

CloudMap ProjektSyncService::projektDokument(const ProjektModel &projekt,
                                             const QString &storagePfad)
{
    return {
        {u"id"_s, projekt.id},
        {u"name"_s, projekt.name},
        {u"eigentuemerId"_s, projekt.eigentuemerId},
        {u"lizenzSchluessel"_s, projekt.lizenzSchluessel},
        {u"freigegebeneUids"_s, projekt.freigegebeneUids},
        {u"vollzugriffUids"_s, projekt.vollzugriffUids},
        {u"geaendertAm"_s, projekt.geaendertAm.isoText()},
        {u"storagePfad"_s, storagePfad},
    };
}

QFuture<std::optional<QHash<QString, Zeitpunkt>>>
ProjektSyncService::cloudZeiten(const QString &uid)
{
    return metaLesen(m_dokumente, uid, &m_wache)
        .then([](const std::optional<QList<CloudMap>> &eintraege) {
            if (!eintraege)
                return std::optional<QHash<QString, Zeitpunkt>>();
            QHash<QString, Zeitpunkt> zeiten;
            for (const CloudMap &meta : *eintraege) {
                const QString id = meta.value(u"id"_s).textOder();
                const auto zeit = Zeitpunkt::ausIso(meta.value(u"geaendertAm"_s).textOder());
                if (!id.isEmpty() && zeit)
                    zeiten.insert(id, *zeit);
            }
            return std::optional(zeiten);
        });
}
