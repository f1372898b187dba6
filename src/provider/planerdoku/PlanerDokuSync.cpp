#include "provider/planerdoku/PlanerDokuSync.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "models/reisen/ReiseZeilen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/planerdoku/PlanerDokuStore.h"
#include "provider/sync/StorageService.h"

#include <QFileInfo>
#include <QPromise>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString dokuTag = u"[PlanerDokuSync] "_s;

void dokuLog(const QString &text)
{
    logbuch::zeile(dokuTag + text);
}

QString zitat(const QString &text)
{
    return u'"' + text + u'"';
}

QFuture<void> dokuFertig()
{
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
}

template <typename T>
void dokuNacheinander(QObject *kontext,
                      QList<T> liste,
                      std::function<QFuture<void>(const T &)> schritt,
                      std::function<void()> ende)
{
    if (liste.isEmpty()) {
        ende();
        return;
    }
    const T erstes = liste.takeFirst();
    (void)fortsetzung::wennFertig(
        schritt(erstes), kontext, [kontext, liste, schritt, ende](const QFuture<void> &) {
            dokuNacheinander<T>(kontext, liste, schritt, ende);
        });
}

CloudMap alsCloud(const QVariantMap &zeile)
{
    CloudMap m;
    for (auto it = zeile.cbegin(); it != zeile.cend(); ++it)
        m.insert(it.key(),
                 it.value().isNull() ? CloudWert(nullptr) : CloudWert(it.value().toString()));
    return m;
}

// The cloud's fields as a row of the file; a value of another kind than text makes the whole
// document unreadable, as a stored row would be.
QVariantMap alsZeile(const CloudMap &felder)
{
    QVariantMap z;
    for (auto it = felder.cbegin(); it != felder.cend(); ++it) {
        if (it.key() == u"anhaenge"_s)
            continue;
        const CloudWert &w = it.value();
        if (w.istNull())
            z.insert(it.key(), QVariant());
        else if (const auto t = w.text())
            z.insert(it.key(), *t);
        else if (const auto zeit = w.zeit())
            z.insert(it.key(), reisezeilen::isoLokal(zeit->alsDatumZeit().toLocalTime()));
        else
            throw Fehler(u"Feld "_s + it.key() + u" ist kein Text"_s);
    }
    return z;
}

CloudMap anhangDaten(const PlanerDokuAnhang &a)
{
    const QVariantMap z = planerdoku::anhangZeile(a, {}, 0);
    CloudMap m;
    for (const QString &k : {u"id"_s, u"typ"_s, u"bezeichnung"_s, u"storageUrl"_s})
        m.insert(k, z.value(k).isNull() ? CloudWert(nullptr) : CloudWert(z.value(k).toString()));
    m.insert(u"pfad"_s, CloudWert(QString()));
    m.insert(u"skizzeJson"_s, a.skizzeJson ? CloudWert(*a.skizzeJson) : CloudWert(nullptr));
    return m;
}

bool hochgeladen(const PlanerDokuAnhang &a)
{
    return a.storageUrl && !a.storageUrl->isEmpty();
}

} // namespace

PlanerDokuSync::PlanerDokuSync(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{
    connect(&m_dienste.store,
            &PlanerDokuStore::gespeichert,
            this,
            [this](const PlanerDokuModel &d) { (void)schiebe(d); });
    connect(&m_dienste.store, &PlanerDokuStore::projektGeoeffnet, this, [this](const QString &p) {
        (void)lokaleSchieben(p);
    });
    connect(&m_dienste.store, &PlanerDokuStore::geloescht, this, &PlanerDokuSync::geloescht);
}

PlanerDokuSync::~PlanerDokuSync() = default;

QString PlanerDokuSync::dokumentPfad(const QString &uid, const QString &id)
{
    return sammlungen::planerDokus + u'/' + uid + u"/items/"_s + id;
}

QString PlanerDokuSync::anhangPfad(const QString &uid,
                                   const QString &projektId,
                                   const QString &dokuId,
                                   const QString &lokalerPfad)
{
    return u"users/"_s + uid + u"/projekte/"_s + projektId + u"/planer_doku/"_s + dokuId + u'/'
        + QFileInfo(lokalerPfad).fileName();
}

CloudMap PlanerDokuSync::dokumentDaten(const PlanerDokuModel &doku)
{
    CloudMap m = alsCloud(planerdoku::zeile(doku));
    CloudListe anhaenge;
    for (const PlanerDokuAnhang &a : doku.anhaenge)
        anhaenge.append(CloudWert(anhangDaten(a)));
    m.insert(u"anhaenge"_s, CloudWert(anhaenge));
    return m;
}

QFuture<void> PlanerDokuSync::schiebe(const PlanerDokuModel &doku)
{
    const QString uid = m_dienste.cloudUid();
    if (uid.isEmpty()) {
        dokuLog(u"⚠ Kein User eingeloggt — Doku "_s + zitat(doku.bezeichnung)
                + u" wird NICHT hochgeladen"_s);
        return dokuFertig();
    }
    if (!doku.eigentuemerUid.isEmpty() && doku.eigentuemerUid != uid) {
        dokuLog(u"⚠ Doku "_s + zitat(doku.bezeichnung)
                + u" gehört einem anderen Nutzer — nur lokal gespeichert"_s);
        return dokuFertig();
    }
    return fortsetzung::wennFertig(anhaengeHochladen(doku, uid),
                                   this,
                                   [this, doku, uid](const QFuture<void> &) {
                                       // the stored entry carries the addresses just gained
                                       const PlanerDokuModel aktuell =
                                           m_dienste.store.finde(doku.id).value_or(doku);
                                       return dokumentSchreiben(aktuell, uid);
                                   })
        .unwrap();
}

QFuture<void> PlanerDokuSync::anhaengeHochladen(const PlanerDokuModel &doku, const QString &uid)
{
    auto fertig = std::make_shared<QPromise<void>>();
    fertig->start();
    QFuture<void> ergebnis = fertig->future();
    dokuNacheinander<PlanerDokuAnhang>(
        this,
        doku.anhaenge,
        [this, doku, uid](const PlanerDokuAnhang &gegeben) -> QFuture<void> {
            // a second save's upload may have reached this attachment first
            PlanerDokuAnhang a = gegeben;
            for (const PlanerDokuAnhang &gespeichert : m_dienste.store.anhaenge(doku.id))
                if (gespeichert.id == a.id)
                    a = gespeichert;
            if (hochgeladen(a))
                return dokuFertig();
            if (a.pfad.isEmpty() || !QFileInfo(a.pfad).isFile()) {
                dokuLog(u"⚠ Anhang "_s + a.bezeichnung + u": lokale Datei fehlt ("_s + a.pfad
                        + u')');
                return dokuFertig();
            }
            const QString ziel = anhangPfad(uid, doku.projektId, doku.id, a.pfad);
            dokuLog(u"📤 Lade Anhang "_s + zitat(a.bezeichnung) + u" hoch → "_s + ziel);
            return fortsetzung::wennFertig(
                m_dienste.storage.hochladen(a.pfad, ziel),
                this,
                [this, doku, a](const QFuture<std::optional<QString>> &f) {
                    const std::optional<QString> url =
                        fortsetzung::wertOder(f, std::optional<QString> {});
                    if (!url) {
                        dokuLog(u"✗ Anhang-Upload fehlgeschlagen: "_s + a.bezeichnung);
                        return;
                    }
                    dokuLog(u"✓ Anhang "_s + zitat(a.bezeichnung) + u" hochgeladen"_s);
                    m_dienste.store.setzeStorageUrl(doku.id, a.id, *url);
                });
        },
        [fertig] { fertig->finish(); });
    return ergebnis;
}

QFuture<void> PlanerDokuSync::dokumentSchreiben(const PlanerDokuModel &doku, const QString &uid)
{
    const QString pfad = dokumentPfad(uid, doku.id);
    return fortsetzung::wennFertig(
        m_dienste.dokumente.setze(pfad, dokumentDaten(doku), Schreibart::zusammenfuehren),
        this,
        [this, doku, uid, pfad](QFuture<void> f) {
            try {
                f.waitForFinished();
                m_inCloud.insert(doku.id, doku.zuletztGeaendertAm);
                dokuLog(u"✓ Doku "_s + zitat(doku.bezeichnung) + u" → "_s + pfad);
            } catch (const std::exception &e) {
                dokuLog(u"✗ FEHLER beim Hochladen "_s + zitat(doku.bezeichnung) + u": "_s
                        + fehlerText(e));
            }
        });
}

bool PlanerDokuSync::beansprucht(PlanerDokuModel &doku,
                                 const QString &uid,
                                 const QString &schluessel)
{
    if (!doku.eigentuemerUid.isEmpty() && doku.eigentuemerUid != uid)
        return false;
    bool geaendert = false;
    if (doku.eigentuemerUid.isEmpty()) {
        doku.eigentuemerUid = uid;
        geaendert = true;
    }
    if (doku.lizenzSchluessel.isEmpty() && !schluessel.isEmpty()) {
        doku.lizenzSchluessel = schluessel;
        geaendert = true;
    }
    if (geaendert)
        m_dienste.store.uebernehmen(doku);
    return true;
}

bool PlanerDokuSync::cloudAktuell(const PlanerDokuModel &doku) const
{
    const auto it = m_inCloud.constFind(doku.id);
    if (it == m_inCloud.cend() || *it != doku.zuletztGeaendertAm)
        return false;
    for (const PlanerDokuAnhang &a : doku.anhaenge)
        if (!hochgeladen(a))
            return false;
    return true;
}

QFuture<void> PlanerDokuSync::lokaleSchieben(const QString &projektId)
{
    const QString uid = m_dienste.cloudUid();
    if (uid.isEmpty())
        return dokuFertig();
    const QList<PlanerDokuModel> alle = m_dienste.store.alleDesProjekts(projektId);
    if (alle.isEmpty())
        return dokuFertig();
    dokuLog(u"📤 Prüfe "_s + QString::number(alle.size()) + u" lokale Dokus für Upload..."_s);
    QList<PlanerDokuModel> offen;
    for (PlanerDokuModel d : alle)
        if (beansprucht(d, uid, {}) && !cloudAktuell(d))
            offen.append(d);
    auto fertig = std::make_shared<QPromise<void>>();
    fertig->start();
    QFuture<void> ergebnis = fertig->future();
    dokuNacheinander<PlanerDokuModel>(
        this,
        offen,
        [this](const PlanerDokuModel &d) { return schiebe(d); },
        [fertig] { fertig->finish(); });
    return ergebnis;
}

void PlanerDokuSync::vereinige(const QList<Dokument> &dokumente)
{
    for (const Dokument &d : dokumente)
        vereinige(d);
}

void PlanerDokuSync::vereinige(const Dokument &dokument)
{
    try {
        CloudMap felder = dokument.daten;
        const QStringList teile = dokument.pfad.split(u'/');
        // the folder decides the owner, whatever the document says of itself
        if (teile.size() >= 4 && teile[0] == sammlungen::planerDokus && !teile[1].isEmpty())
            felder.insert(u"eigentuemerUid"_s, CloudWert(teile[1]));
        QVariantMap zeile = alsZeile(felder);
        zeile.insert(u"id"_s, dokument.id);
        const std::optional<QDateTime> cloudZeit =
            reisezeilen::optZeit(zeile, u"zuletztGeaendertAm"_s);
        const std::optional<QDateTime> lokal = m_dienste.store.zuletztGeaendert(dokument.id);
        if (lokal && (!cloudZeit || *cloudZeit <= *lokal)) {
            if (cloudZeit && *cloudZeit == *lokal)
                m_inCloud.insert(dokument.id, *lokal);
            dokuLog(u"⏭ Doku "_s + dokument.id + u" übersprungen — lokaler Stand ist aktueller"_s);
            return;
        }
        const QList<PlanerDokuAnhang> lokale = m_dienste.store.anhaenge(dokument.id);
        QHash<QString, PlanerDokuAnhang> lokalNachId;
        for (const PlanerDokuAnhang &a : lokale)
            lokalNachId.insert(a.id, a);
        QList<PlanerDokuAnhang> anhaenge;
        QSet<QString> inCloud;
        const auto liste = felder.constFind(u"anhaenge"_s);
        if (liste != felder.cend() && !liste->istNull()) {
            if (liste->art() != CloudWert::Art::liste)
                throw Fehler(u"anhaenge ist keine Liste"_s);
            for (const CloudWert &w : liste->liste()) {
                if (w.art() != CloudWert::Art::map)
                    throw Fehler(u"Anhang ist keine Map"_s);
                std::optional<PlanerDokuAnhang> a = planerdoku::anhangAusZeile(alsZeile(w.map()));
                if (!a)
                    throw Fehler(u"Anhang unbekannter Art"_s);
                if (a->pfad.isEmpty() && !lokalNachId.value(a->id).pfad.isEmpty())
                    a->pfad = lokalNachId.value(a->id).pfad;
                inCloud.insert(a->id);
                anhaenge.append(*a);
            }
        }
        // not uploaded yet: survives the pull; uploaded and gone from the cloud: removed
        for (const PlanerDokuAnhang &a : lokale)
            if (!inCloud.contains(a.id) && !hochgeladen(a))
                anhaenge.append(a);
        const std::optional<PlanerDokuModel> doku =
            planerdoku::ausZeile(zeile, anhaenge, m_dienste.uhr.jetzt());
        if (!doku)
            throw Fehler(u"unbekannte Priorität"_s);
        m_dienste.store.uebernehmen(*doku);
        m_inCloud.insert(doku->id, doku->zuletztGeaendertAm);
    } catch (const std::exception &e) {
        dokuLog(u"✗ Doku "_s + dokument.id + u" konnte nicht gespeichert werden: "_s
                + fehlerText(e));
        dokuLog(u"  Data: "_s + QString::fromUtf8(json::schreibe(cloud::zuJson(dokument.daten))));
    }
}

QFuture<void> PlanerDokuSync::projektSyncen(const QString &projektId)
{
    const QString uid = m_dienste.cloudUid();
    if (uid.isEmpty())
        return dokuFertig();
    const Abfrage abfrage = Abfrage::auf(sammlungen::planerDokus + u'/' + uid + u"/items"_s)
                                .wo(u"projektId"_s, Vergleich::gleich, CloudWert(projektId));
    return fortsetzung::wennFertig(
        m_dienste.dokumente.abfragen(abfrage), this, [this](const QFuture<QList<Dokument>> &f) {
            const QList<Dokument> dokumente = fortsetzung::wertOder(f, QList<Dokument> {});
            vereinige(dokumente);
        });
}

QFuture<void> PlanerDokuSync::nachAnmeldungSyncen(const QString &firmenSchluessel)
{
    const QString uid = m_dienste.cloudUid();
    if (uid.isEmpty())
        return dokuFertig();
    auto fertig = std::make_shared<QPromise<void>>();
    fertig->start();
    QFuture<void> ergebnis = fertig->future();

    const auto hochladen = [this, uid, firmenSchluessel, fertig] {
        try {
            const QList<PlanerDokuModel> alle = m_dienste.store.alle();
            QList<PlanerDokuModel> eigene;
            for (const PlanerDokuModel &d : alle)
                if (d.eigentuemerUid.isEmpty() || d.eigentuemerUid == uid)
                    eigene.append(d);
            dokuLog(u"📤 Global-Upload: "_s + QString::number(eigene.size()) + u'/'
                    + QString::number(alle.size())
                    + u" eigene Dokus werden nach Firestore gepusht"_s);
            QList<PlanerDokuModel> offen;
            for (PlanerDokuModel d : eigene)
                if (beansprucht(d, uid, firmenSchluessel) && !cloudAktuell(d))
                    offen.append(d);
            dokuNacheinander<PlanerDokuModel>(
                this,
                offen,
                [this](const PlanerDokuModel &d) { return schiebe(d); },
                [fertig] {
                    dokuLog(u"✓ Global-Upload abgeschlossen"_s);
                    fertig->finish();
                });
        } catch (const std::exception &e) {
            dokuLog(u"✗ Global-Sync-Fehler: "_s + fehlerText(e));
            fertig->finish();
        }
    };
    const auto firma = [this, firmenSchluessel, hochladen] {
        if (firmenSchluessel.isEmpty()) {
            hochladen();
            return;
        }
        const Abfrage abfrage =
            Abfrage::gruppe(u"items"_s)
                .wo(u"lizenzSchluessel"_s, Vergleich::gleich, CloudWert(firmenSchluessel));
        (void)fortsetzung::wennFertig(
            m_dienste.dokumente.abfragen(abfrage),
            this,
            [this, firmenSchluessel, hochladen](const QFuture<QList<Dokument>> &f) {
                try {
                    // luminaire libraries keep "items" too
                    QList<Dokument> dokus;
                    for (const Dokument &d : f.result())
                        if (d.pfad.startsWith(sammlungen::planerDokus + u'/'))
                            dokus.append(d);
                    dokuLog(u"📥 Firma-Sync: "_s + QString::number(dokus.size())
                            + u" Dokus in Lizenz "_s + firmenSchluessel);
                    vereinige(dokus);
                } catch (const std::exception &e) {
                    dokuLog(u"✗ Firma-Sync-Fehler (Rules/Index?): "_s + fehlerText(e));
                }
                hochladen();
            });
    };
    (void)fortsetzung::wennFertig(m_dienste.dokumente.abfragen(Abfrage::auf(
                                      sammlungen::planerDokus + u'/' + uid + u"/items"_s)),
                                  this,
                                  [this, firma, fertig](const QFuture<QList<Dokument>> &f) {
                                      try {
                                          const QList<Dokument> eigene = f.result();
                                          dokuLog(u"📥 Global-Sync: "_s
                                                  + QString::number(eigene.size())
                                                  + u" eigene Dokus in Cloud"_s);
                                          vereinige(eigene);
                                      } catch (const std::exception &e) {
                                          dokuLog(u"✗ Global-Sync-Fehler: "_s + fehlerText(e));
                                          fertig->finish();
                                          return;
                                      }
                                      firma();
                                  });
    return ergebnis;
}

void PlanerDokuSync::geloescht(const PlanerDokuModel &doku)
{
    m_inCloud.remove(doku.id);
    const QString uid = m_dienste.cloudUid();
    // only the own folder is ours to clear; a colleague's copy stays his
    if (uid.isEmpty() || (!doku.eigentuemerUid.isEmpty() && doku.eigentuemerUid != uid))
        return;
    const QString pfad = dokumentPfad(uid, doku.id);
    (void)fortsetzung::wennFertig(
        m_dienste.dokumente.loesche(pfad), this, [pfad, titel = doku.bezeichnung](QFuture<void> f) {
            try {
                f.waitForFinished();
                dokuLog(u"🗑 Doku "_s + zitat(titel) + u" → "_s + pfad + u" gelöscht"_s);
            } catch (const std::exception &e) {
                dokuLog(u"✗ Löschen "_s + zitat(titel) + u": "_s + fehlerText(e));
            }
        });
    for (const PlanerDokuAnhang &a : doku.anhaenge)
        if (hochgeladen(a))
            if (const auto ablage = StorageService::pfadAusDownloadAdresse(*a.storageUrl))
                (void)m_dienste.storage.loeschen(*ablage);
}
