#include "provider/projekte/ProjektListeNotifier.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Stapel.h"
#include "kern/json/Schema.h"
#include "plattform/Einstellungen.h"
#include "plattform/Hintergrund.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/projekte/ProjektAufgaben.h"
#include "provider/sync/FirmenMirrorSyncHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPromise>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QFuture<void> gescheitert(std::exception_ptr fehler)
{
    QPromise<void> p;
    p.start();
    p.setException(fehler);
    p.finish();
    return p.future();
}

bool dateiFehlt(const std::optional<QString> &pfad)
{
    return !pfad || pfad->isEmpty() || !QFileInfo::exists(*pfad);
}

bool istEigenes(const ProjektModel &p, const QString &uid)
{
    return p.eigentuemerId.isEmpty() || p.eigentuemerId == uid;
}

QString notizText(const json::Json &notiz, std::string_view feld)
{
    return notiz.is_object() ? json::textOder(notiz, feld) : QString();
}

// Steps that run one after another on the context's thread; a failed step does not stop the
// rest.
struct Folge
{
    QList<std::function<QFuture<void>()>> schritte;
    qsizetype naechster = 0;
    QPointer<QObject> kontext;
    QPromise<void> versprechen;
};

void folgeWeiter(const std::shared_ptr<Folge> &folge)
{
    if (!folge->kontext || folge->naechster >= folge->schritte.size()) {
        folge->versprechen.finish();
        return;
    }
    QFuture<void> schritt;
    try {
        schritt = folge->schritte[folge->naechster++]();
    } catch (...) {
        schritt = QtFuture::makeReadyFuture();
    }
    schritt.then(folge->kontext.data(), [folge](QFuture<void>) { folgeWeiter(folge); });
}

} // namespace

ProjektListeNotifier::ProjektListeNotifier(Einstellungen &einstellungen,
                                           Anmeldung &anmeldung,
                                           Dokumente &dokumente,
                                           Dateien &dateien,
                                           Uhr &uhr,
                                           QString dokumenteOrdner,
                                           QObject *parent)
    : QObject(parent)
    , m_einstellungen(einstellungen)
    , m_anmeldung(anmeldung)
    , m_dokumente(dokumente)
    , m_uhr(uhr)
    , m_dokumenteOrdner(std::move(dokumenteOrdner))
    , m_speicher(dateien, anmeldung)
    , m_sync(dokumente, dateien, anmeldung)
{
    connect(&m_anmeldung, &Anmeldung::nutzerGeaendert, this, [this] { bauen(); });
    bauen();
}

ProjektListeNotifier::~ProjektListeNotifier()
{
    // A pending edit is not lost when the application ends within 300 ms of it.
    ausstehendesSpeichernOderMelden();
}

QString ProjektListeNotifier::angemeldeteUid() const
{
    const auto nutzer = m_anmeldung.nutzer();
    return nutzer ? nutzer->uid : QString();
}

void ProjektListeNotifier::zustandSetzen(ProjektListeZustand zustand)
{
    m_zustand = std::move(zustand);
    emit geaendert();
}

// ---------------------------------------------------------------------------------------------
// Loading and saving
// ---------------------------------------------------------------------------------------------

void ProjektListeNotifier::bauen()
{
    const QString uid = angemeldeteUid();
    const bool nutzerGewechselt = m_letzteUid && *m_letzteUid != uid;
    m_letzteUid = uid;
    if (m_gehalten && !nutzerGewechselt) {
        if (uid.isEmpty())
            return;
        const quint64 generation = m_generation;
        cloudProjekteLesen(uid).then(this, [this, generation](const QList<ProjektModel> &cloud) {
            if (aktuell(generation) && m_gehalten)
                pullAnwenden(cloud, false);
        });
        return;
    }

    // The pending save belongs to the user whose list it holds; it is written under his key
    // before the next user's list is read.
    ausstehendesSpeichernOderMelden();
    ++m_generation;
    m_uid = uid;
    m_liste.clear();
    m_unlesbar.clear();
    m_gehalten = false;
    m_ausstehendeUploads.clear();
    zustandSetzen({std::nullopt, true, std::nullopt});
    try {
        if (!uid.isEmpty())
            migriereLegacyDaten(uid);
        projekte::GeleseneListe gelesen =
            projekte::lesen(m_einstellungen.text(projekte::projektListeKey(uid)).value_or(u"[]"_s));
        m_liste = std::move(gelesen.projekte);
        m_unlesbar = std::move(gelesen.unlesbar);
        for (const UnlesbaresProjekt &u : std::as_const(m_unlesbar))
            logbuch::eintrag(u"ProjektListe"_s,
                             u"Unlesbares Projekt behalten ("_s + u.id + u"): "_s + u.fehler);
    } catch (const std::exception &e) {
        zustandSetzen({std::nullopt, false, fehlerText(e)});
        return;
    }
    // Operations work on the list read from disk while the pull runs, so that nothing saved
    // meanwhile replaces the stored list by a shorter one.
    m_gehalten = true;
    if (uid.isEmpty()) {
        zustandSetzen({m_liste, false, std::nullopt});
        return;
    }
    const quint64 generation = m_generation;
    cloudProjekteLesen(uid).then(this, [this, generation](const QList<ProjektModel> &cloud) {
        if (aktuell(generation))
            pullAnwenden(cloud, true);
    });
}

void ProjektListeNotifier::migriereLegacyDaten(const QString &uid)
{
    const auto alt = m_einstellungen.text(projekte::legacyKey());
    if (!alt)
        return;
    const QString schluessel = projekte::projektListeKey(uid);
    if (!m_einstellungen.enthaelt(schluessel))
        m_einstellungen.setzeText(schluessel, *alt);
    m_einstellungen.entferne(projekte::legacyKey());
}

void ProjektListeNotifier::speichern(const QList<ProjektModel> &liste,
                                     const QString &uid,
                                     const QList<UnlesbaresProjekt> &unlesbar)
{
    m_einstellungen.setzeText(projekte::projektListeKey(uid), projekte::schreiben(liste, unlesbar));
}

void ProjektListeNotifier::speichernPlanen(const QList<ProjektModel> &liste)
{
    m_speicherTimer.reset();
    m_ausstehend = Ausstehend {liste, m_uid, m_unlesbar};
    m_speicherTimer = m_uhr.einmal(300, [this] { ausstehendesSpeichernOderMelden(); });
}

void ProjektListeNotifier::speicherTimerAbbrechen()
{
    m_speicherTimer.reset();
    m_ausstehend.reset();
}

void ProjektListeNotifier::ausstehendesSpeichernOderMelden()
{
    // Nobody waits for a delayed save: its failure goes to the log of background errors.
    try {
        ausstehendesSpeichern();
    } catch (const Fehler &f) {
        hintergrund::meldeAsyncFehler(f.meldung(), f.stapel());
    } catch (const std::exception &e) {
        hintergrund::meldeAsyncFehler(fehlerText(e), aktuellerStapel());
    }
}

void ProjektListeNotifier::ausstehendesSpeichern()
{
    if (!m_ausstehend)
        return;
    const Ausstehend a = std::move(*m_ausstehend);
    m_ausstehend.reset();
    speichern(a.liste, a.uid, a.unlesbar);
}

void ProjektListeNotifier::zustandAktualisieren(const QList<ProjektModel> &liste,
                                                const std::optional<ProjektModel> &firestoreUpdate,
                                                bool firestoreSofort,
                                                bool sofortSpeichern)
{
    const QList<ProjektModel> vorherListe = m_liste;
    const bool vorherGehalten = m_gehalten;
    const ProjektListeZustand vorher = m_zustand;
    const bool warAusstehend = m_ausstehend.has_value();
    m_liste = liste;
    m_gehalten = true;
    zustandSetzen({m_liste, false, std::nullopt});
    if (sofortSpeichern) {
        speicherTimerAbbrechen();
        try {
            speichern(m_liste, m_uid, m_unlesbar);
        } catch (...) {
            m_liste = vorherListe;
            m_gehalten = vorherGehalten;
            zustandSetzen(vorher);
            // The edits the cancelled delayed save held are still to be written.
            if (warAusstehend)
                speichernPlanen(m_liste);
            throw;
        }
    } else {
        speichernPlanen(m_liste);
    }
    if (firestoreUpdate) {
        if (firestoreSofort)
            firestoreSchreiben(*firestoreUpdate);
        else if (!m_ausstehendeUploads.contains(firestoreUpdate->id))
            m_ausstehendeUploads.append(firestoreUpdate->id);
    }
}

// ---------------------------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------------------------

QFuture<void> ProjektListeNotifier::projektHinzufuegen(const ProjektModel &projekt)
{
    QList<ProjektModel> liste;
    liste.reserve(m_liste.size() + 1);
    liste.append(projekt);
    liste.append(m_liste);
    try {
        zustandAktualisieren(liste, projekt, true, true);
    } catch (...) {
        return gescheitert(std::current_exception());
    }
    titelbildHochladen(projekt);
    return QtFuture::makeReadyFuture();
}

QFuture<void> ProjektListeNotifier::projektAktualisieren(const ProjektModel &projekt)
{
    const qsizetype i = projekte::finde(m_liste, projekt.id);
    std::optional<ProjektModel> alt;
    if (i >= 0)
        alt = m_liste[i];
    const auto ersetzen = [this, projekt, alt] {
        QList<ProjektModel> liste = m_liste;
        for (ProjektModel &p : liste)
            if (p.id == projekt.id)
                p = projekt;
        zustandAktualisieren(liste, projekt, true, true);
        if ((alt ? alt->titelbildPfad : std::nullopt) != projekt.titelbildPfad)
            titelbildHochladen(projekt);
    };
    std::optional<QFuture<void>> aufgaben;
    if (alt && alt->status != projekt.status && m_aufgaben) {
        if (projekt.status == ProjektStatus::abgeschlossen)
            aufgaben = m_aufgaben->aufgabenFuerProjektErledigen(projekt.id);
        else if (projekt.status == ProjektStatus::inBearbeitung)
            aufgaben = m_aufgaben->aufgabenFuerProjektWiederoeffnen(projekt.id);
    }
    if (!aufgaben) {
        try {
            ersetzen();
        } catch (...) {
            return gescheitert(std::current_exception());
        }
        return QtFuture::makeReadyFuture();
    }
    const quint64 generation = m_generation;
    return aufgaben->then(this, [this, generation, ersetzen] {
        if (!aktuell(generation))
            throw Fehler(u"Die Anmeldung hat gewechselt; das Projekt wurde nicht gespeichert."_s);
        ersetzen();
    });
}

QFuture<void> ProjektListeNotifier::projektStatusBeauftragt(const QString &projektId)
{
    const qsizetype i = projekte::finde(m_liste, projektId);
    if (i < 0 || m_liste[i].status == ProjektStatus::beauftragt)
        return QtFuture::makeReadyFuture();
    ProjektModel kopie = m_liste[i];
    kopie.status = ProjektStatus::beauftragt;
    aenderungStempeln(kopie, m_uhr.jetzt());
    return projektAktualisieren(kopie);
}

QFuture<void> ProjektListeNotifier::projektArchivieren(const QString &projektId)
{
    const qsizetype i = projekte::finde(m_liste, projektId);
    if (i < 0)
        return QtFuture::makeReadyFuture();
    QList<ProjektModel> liste = m_liste;
    liste[i].status = ProjektStatus::archiviert;
    aenderungStempeln(liste[i], m_uhr.jetzt());
    const ProjektModel kopie = liste[i];
    try {
        zustandAktualisieren(liste, kopie, true, true);
    } catch (...) {
        return gescheitert(std::current_exception());
    }
    return QtFuture::makeReadyFuture();
}

void ProjektListeNotifier::besprechungsNotizenAktualisieren(const QString &projektId,
                                                            const json::Json &notizen)
{
    QList<ProjektModel> liste = m_liste;
    const qsizetype i = projekte::finde(liste, projektId);
    if (i >= 0) {
        liste[i].besprechungsNotizen = notizen;
        aenderungStempeln(liste[i], m_uhr.jetzt());
    }
    zustandAktualisieren(liste, std::nullopt, false, false);
    if (!notizen.is_array())
        return;
    for (const json::Json &notiz : notizen)
        if (!notizText(notiz, "audioPfad").isEmpty()
            && notizText(notiz, "audioStorageUrl").isEmpty())
            audioHochladen(projektId, notiz);
}

void ProjektListeNotifier::firestoreSyncAusfuehrenFuerProjekt(const QString &projektId)
{
    if (!m_ausstehendeUploads.removeOne(projektId))
        return;
    const qsizetype i = projekte::finde(m_liste, projektId);
    if (i >= 0)
        firestoreSchreiben(m_liste[i]);
}

void ProjektListeNotifier::internalZustandAktualisieren(
    const QList<ProjektModel> &liste,
    const std::optional<ProjektModel> &firestoreUpdate,
    bool sofortSpeichern)
{
    zustandAktualisieren(liste, firestoreUpdate, false, sofortSpeichern);
}

// ---------------------------------------------------------------------------------------------
// Cloud
// ---------------------------------------------------------------------------------------------

void ProjektListeNotifier::firestoreSchreiben(const ProjektModel &projekt)
{
    const QString uid = angemeldeteUid();
    // Owners and users with full access write; the sync service writes each where he may.
    if (!ProjektSyncService::darfSchreiben(projekt, uid))
        return;
    ProjektModel kopie = projekt;
    if (kopie.eigentuemerId.isEmpty())
        kopie.eigentuemerId = uid;
    // The service logs a failure; the local change stays.
    (void)m_sync.hochladen(kopie);
}

QFuture<QList<ProjektModel>> ProjektListeNotifier::cloudProjekteLesen(const QString &uid)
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
    return QtFuture::whenAll(abfragen.begin(), abfragen.end())
        .then(this, [](const QList<QFuture<QList<Dokument>>> &fertig) {
            QList<ProjektModel> projekte;
            for (const QFuture<QList<Dokument>> &f : fertig) {
                QList<Dokument> dokumente;
                try {
                    dokumente = f.result();
                } catch (...) {
                    continue;
                }
                for (const Dokument &d : std::as_const(dokumente)) {
                    try {
                        projekte.append(json::lese<ProjektModel>(cloud::zuJson(d.daten)));
                    } catch (...) {}
                }
            }
            return projekte;
        });
}

void ProjektListeNotifier::pullAnwenden(const QList<ProjektModel> &cloud, bool beimBauen)
{
    QList<ProjektModel> liste = m_liste;
    bool geaendert = false;
    for (const ProjektModel &p : cloud)
        geaendert = projekte::zusammenfuehren(liste, p) || geaendert;
    if (!geaendert) {
        if (beimBauen)
            zustandSetzen({m_liste, false, std::nullopt});
        return;
    }
    projekte::nachAenderungSortieren(liste);
    try {
        zustandAktualisieren(liste, std::nullopt, false, true);
    } catch (const std::exception &e) {
        if (beimBauen)
            zustandSetzen({std::nullopt, false, fehlerText(e)});
        else
            hintergrund::meldeAsyncFehler(fehlerText(e), aktuellerStapel());
    }
}

QFuture<void> ProjektListeNotifier::nacheinander(QList<std::function<QFuture<void>()>> schritte)
{
    auto folge = std::make_shared<Folge>();
    folge->schritte = std::move(schritte);
    folge->kontext = this;
    folge->versprechen.start();
    QFuture<void> zukunft = folge->versprechen.future();
    folgeWeiter(folge);
    return zukunft;
}

QFuture<void>
ProjektListeNotifier::eigeneHochladen(const QString &uid,
                                      const QHash<QString, ProjektModel> &remote,
                                      const std::optional<QHash<QString, QDateTime>> &dateiZeiten)
{
    // Every project this user may write that is newer than each cloud copy: the document the
    // pull brought and the project file. Uploading a project only because the pull did not
    // return it would put an older copy over a newer file of another machine.
    QList<std::function<QFuture<void>()>> schritte;
    for (const ProjektModel &p : std::as_const(m_liste)) {
        if (!ProjektSyncService::darfSchreiben(p, uid))
            continue;
        std::optional<QDateTime> cloudZeit;
        if (const auto it = remote.constFind(p.id); it != remote.cend())
            cloudZeit = it->geaendertAm;
        if (dateiZeiten) {
            if (const auto it = dateiZeiten->constFind(p.id); it != dateiZeiten->cend())
                cloudZeit = cloudZeit ? std::max(*cloudZeit, *it) : *it;
        }
        const bool hochladen =
            cloudZeit ? p.geaendertAm > *cloudZeit : dateiZeiten.has_value() && istEigenes(p, uid);
        if (!hochladen)
            continue;
        ProjektModel kopie = p;
        if (kopie.eigentuemerId.isEmpty())
            kopie.eigentuemerId = uid;
        schritte.append([this, kopie] {
            return m_sync.hochladen(kopie).onFailed(
                this, [name = kopie.name](const std::exception &e) {
                    logbuch::zeile(u"[ProjektSync] Upload für "_s + name + u": "_s + fehlerText(e));
                });
        });
    }
    const quint64 generation = m_generation;
    return nacheinander(std::move(schritte)).then(this, [this, uid, generation] {
        if (!aktuell(generation))
            throw Fehler(u"Anmeldung gewechselt"_s);
        QList<ProjektModel> liste = m_liste;
        bool ohneEigentuemer = false;
        for (ProjektModel &p : liste) {
            if (p.eigentuemerId.isEmpty()) {
                p.eigentuemerId = uid;
                ohneEigentuemer = true;
            }
        }
        if (ohneEigentuemer)
            zustandAktualisieren(liste, std::nullopt, false, true);
    });
}

QFuture<void> ProjektListeNotifier::firestoreSyncAusfuehren()
{
    const QString uid = angemeldeteUid();
    if (uid.isEmpty())
        return QtFuture::makeReadyFuture();
    const quint64 generation = m_generation;
    struct Lauf
    {
        QHash<QString, ProjektModel> remote;
        QList<ProjektModel> zusammengefuehrt;
        QList<ProjektModel> angenommen;
    };
    auto lauf = std::make_shared<Lauf>();
    const FirmenMirrorSyncHelper::Quelle quelle {
        sammlungen::projekte, {}, sammlungen::projekte, u"ProjektSync"_s, {}};
    const auto abgebrochen = [] { throw Fehler(u"Anmeldung gewechselt"_s); };

    return FirmenMirrorSyncHelper::ladeRemoteEintraege<ProjektModel>(
               m_dokumente,
               uid,
               quelle,
               this,
               [](const json::Json &j) { return json::lese<ProjektModel>(j); },
               [](const ProjektModel &p) { return p.geaendertAm; },
               [](const ProjektModel &p) { return p.id; })
        .then(
            this,
            [this, uid, generation, lauf, abgebrochen](const QHash<QString, ProjektModel> &remote) {
                if (!aktuell(generation))
                    abgebrochen();
                lauf->remote = remote;
                return m_sync.cloudZeiten(uid)
                    .then(this,
                          [this, uid, generation, lauf, abgebrochen](
                              const std::optional<QHash<QString, QDateTime>> &dateiZeiten) {
                              if (!aktuell(generation))
                                  abgebrochen();
                              return eigeneHochladen(uid, lauf->remote, dateiZeiten);
                          })
                    .unwrap();
            })
        .unwrap()
        .then(this,
              [this, uid, generation, abgebrochen] {
                  if (!aktuell(generation))
                      abgebrochen();
                  // A company member's own projects carry the company key, in the list and in
                  // the project's document that the company reads.
                  QList<std::function<QFuture<void>()>> schritte;
                  if (m_lizenzSchluessel.isEmpty())
                      return nacheinander(std::move(schritte));
                  QList<ProjektModel> liste = m_liste;
                  QList<ProjektModel> gestempelt;
                  for (ProjektModel &p : liste) {
                      if (!istEigenes(p, uid) || !p.lizenzSchluessel.isEmpty())
                          continue;
                      if (p.eigentuemerId.isEmpty())
                          p.eigentuemerId = uid;
                      p.lizenzSchluessel = m_lizenzSchluessel;
                      gestempelt.append(p);
                  }
                  if (gestempelt.isEmpty())
                      return nacheinander(std::move(schritte));
                  zustandAktualisieren(liste, std::nullopt, false, true);
                  for (const ProjektModel &p : std::as_const(gestempelt))
                      schritte.append([this, p] {
                          Dokumente *dokumente = &m_dokumente;
                          return m_sync.hochladen(p)
                              .then(this,
                                    [dokumente, p] {
                                        return dokumente->setze(
                                            sammlungen::projekte + u'/' + p.id,
                                            cloud::mapAusJson(json::schreibe(p)),
                                            Schreibart::zusammenfuehren);
                                    })
                              .unwrap()
                              .onFailed([](const std::exception &) {});
                      });
                  return nacheinander(std::move(schritte));
              })
        .unwrap()
        .then(this,
              [this, uid, generation, lauf, abgebrochen] {
                  if (!aktuell(generation))
                      abgebrochen();
                  lauf->zusammengefuehrt = m_liste;
                  for (const ProjektModel &p : std::as_const(lauf->remote))
                      if (projekte::zusammenfuehren(lauf->zusammengefuehrt, p))
                          lauf->angenommen.append(p);
                  QHash<QString, QDateTime> zeiten;
                  for (const ProjektModel &p : std::as_const(lauf->zusammengefuehrt))
                      zeiten.insert(p.id, p.geaendertAm);
                  return m_sync.herunterladen(zeiten, uid);
              })
        .unwrap()
        .then(this,
              [this, generation, lauf, abgebrochen](const QList<ProjektModel> &geladen) {
                  if (!aktuell(generation))
                      abgebrochen();
                  for (const ProjektModel &p : geladen)
                      if (projekte::zusammenfuehren(lauf->zusammengefuehrt, p))
                          lauf->angenommen.append(p);
                  if (lauf->angenommen.isEmpty())
                      return;
                  // Applied to the list held now: an edit made while the cloud answered is
                  // newer and stays.
                  QList<ProjektModel> liste = m_liste;
                  for (const ProjektModel &p : std::as_const(lauf->angenommen))
                      projekte::zusammenfuehren(liste, p);
                  projekte::nachAenderungSortieren(liste);
                  zustandAktualisieren(liste, std::nullopt, false, false);
                  dateiSyncNachSync(m_liste);
              })
        .onFailed(this, [](const std::exception &) {});
}

void ProjektListeNotifier::dateiSyncNachSync(const QList<ProjektModel> &liste)
{
    struct Ergebnisse
    {
        QHash<QString, QString> titelbilder;
        // project id → note id → local path
        QHash<QString, QHash<QString, QString>> audio;
    };
    auto ergebnisse = std::make_shared<Ergebnisse>();
    QList<std::function<QFuture<void>()>> schritte;
    const QDir ordner(m_dokumenteOrdner);
    for (const ProjektModel &p : liste) {
        const QString url = p.titelbildStorageUrl.value_or(QString());
        if (!url.isEmpty() && dateiFehlt(p.titelbildPfad)) {
            const QString ziel = ordner.filePath(u"tvpro_titelbilder/"_s + p.id
                                                 + StorageService::dateiendung(QUrl(url).path()));
            schritte.append([this, ergebnisse, url, ziel, id = p.id] {
                return m_speicher.herunterladenViaUrl(url, ziel).then(
                    this, [ergebnisse, id](const std::optional<QString> &pfad) {
                        if (pfad)
                            ergebnisse->titelbilder.insert(id, *pfad);
                    });
            });
        }
        if (!p.besprechungsNotizen.is_array())
            continue;
        for (const json::Json &notiz : p.besprechungsNotizen) {
            const QString audioUrl = notizText(notiz, "audioStorageUrl");
            const QString audioPfad = notizText(notiz, "audioPfad");
            if (audioUrl.isEmpty() || !dateiFehlt(audioPfad))
                continue;
            const QString notizId = notizText(notiz, "id");
            const QString ziel =
                ordner.filePath(u"tvpro_audio/"_s + p.id + u'/' + notizId
                                + StorageService::dateiendung(QUrl(audioUrl).path()));
            schritte.append([this, ergebnisse, audioUrl, ziel, id = p.id, notizId] {
                return m_speicher.herunterladenViaUrl(audioUrl, ziel)
                    .then(this, [ergebnisse, id, notizId](const std::optional<QString> &pfad) {
                        if (pfad)
                            ergebnisse->audio[id].insert(notizId, *pfad);
                    });
            });
        }
    }
    if (schritte.isEmpty())
        return;
    const quint64 generation = m_generation;
    nacheinander(std::move(schritte)).then(this, [this, generation, ergebnisse] {
        if (!aktuell(generation)
            || (ergebnisse->titelbilder.isEmpty() && ergebnisse->audio.isEmpty()))
            return;
        // Local paths differ from machine to machine: the change time stays, so that the
        // machines do not upload the project to each other after every download.
        QList<ProjektModel> liste = m_liste;
        for (ProjektModel &p : liste) {
            if (const auto it = ergebnisse->titelbilder.constFind(p.id);
                it != ergebnisse->titelbilder.cend())
                p.titelbildPfad = *it;
            const auto audio = ergebnisse->audio.value(p.id);
            if (audio.isEmpty() || !p.besprechungsNotizen.is_array())
                continue;
            for (json::Json &notiz : p.besprechungsNotizen) {
                const QString notizId = notizText(notiz, "id");
                if (audio.contains(notizId))
                    notiz["audioPfad"] = json::utf8(audio.value(notizId));
            }
        }
        projekte::nachAenderungSortieren(liste);
        zustandAktualisieren(liste, std::nullopt, false, false);
    });
}

QFuture<void> ProjektListeNotifier::einzelnesProjektSyncen(const QString &projektId)
{
    if (angemeldeteUid().isEmpty())
        return QtFuture::makeReadyFuture();
    const quint64 generation = m_generation;
    return m_dokumente.lies(sammlungen::projekte + u'/' + projektId)
        .then(this,
              [this, generation, projektId](const Dokument &dok) {
                  if (!aktuell(generation) || !dok.existiert)
                      return;
                  const ProjektModel cloud = json::lese<ProjektModel>(cloud::zuJson(dok.daten));
                  QList<ProjektModel> liste = m_liste;
                  const qsizetype i = projekte::finde(liste, projektId);
                  if (i >= 0 && !(cloud.geaendertAm > liste[i].geaendertAm))
                      return;
                  if (i >= 0)
                      liste[i] = cloud;
                  else
                      liste.append(cloud);
                  zustandAktualisieren(liste, std::nullopt, false, false);
              })
        .onFailed(this, [](const std::exception &) {});
}

QFuture<bool> ProjektListeNotifier::konfliktPruefen(const QString &, const QString &projektId)
{
    const qsizetype i = projekte::finde(m_liste, projektId);
    if (i < 0) {
        QPromise<bool> p;
        p.start();
        p.addResult(false);
        p.finish();
        return p.future();
    }
    const qint64 lokal = m_liste[i].serverVersion;
    return m_dokumente.lies(sammlungen::projekte + u'/' + projektId, Dokumente::Quelle::nurServer)
        .then([lokal](const Dokument &dok) {
            return dok.existiert && dok.daten.value(u"serverVersion"_s).ganz().value_or(0) > lokal;
        })
        .onFailed([](const std::exception &e) {
            const auto *c = dynamic_cast<const CloudFehler *>(&e);
            if (!c || (c->code() != u"unavailable"_s && c->code() != u"failed-precondition"_s))
                logbuch::zeile(u"[Kollaboration] serverVersionPruefen Fehler: "_s
                               + (c ? c->text() : fehlerText(e)));
            return false;
        });
}

void ProjektListeNotifier::projektAusServerUebernehmen(const ProjektModel &projekt)
{
    QList<ProjektModel> liste = m_liste;
    const qsizetype i = projekte::finde(liste, projekt.id);
    if (i < 0)
        liste.append(projekt);
    else if (liste[i].serverVersion < projekt.serverVersion)
        liste[i] = projekt;
    else
        return;
    zustandAktualisieren(liste, std::nullopt, false, true);
}

void ProjektListeNotifier::titelbildHochladen(const ProjektModel &projekt)
{
    const QString uid = angemeldeteUid();
    if (uid.isEmpty() || dateiFehlt(projekt.titelbildPfad))
        return;
    const QString ziel = StorageService::projektTitelbildPfad(
        uid, projekt.id, u"titelbild"_s + StorageService::dateiendung(*projekt.titelbildPfad));
    const quint64 generation = m_generation;
    m_speicher.hochladen(*projekt.titelbildPfad, ziel)
        .then(this, [this, generation, id = projekt.id](const std::optional<QString> &url) {
            if (!url || !aktuell(generation))
                return;
            QList<ProjektModel> liste = m_liste;
            const qsizetype i = projekte::finde(liste, id);
            if (i < 0)
                return;
            liste[i].titelbildStorageUrl = *url;
            aenderungStempeln(liste[i], m_uhr.jetzt());
            const ProjektModel kopie = liste[i];
            zustandAktualisieren(liste, kopie, true, false);
        });
}

void ProjektListeNotifier::audioHochladen(const QString &projektId, const json::Json &notiz)
{
    const QString uid = angemeldeteUid();
    const QString audioPfad = notizText(notiz, "audioPfad");
    if (uid.isEmpty() || audioPfad.isEmpty() || !QFileInfo::exists(audioPfad))
        return;
    const QString notizId = notizText(notiz, "id");
    const QString ziel = StorageService::besprechungsPfad(
        uid, notizId, notizId + StorageService::dateiendung(audioPfad));
    const quint64 generation = m_generation;
    m_speicher.hochladen(audioPfad, ziel)
        .then(this, [this, generation, projektId, notizId](const std::optional<QString> &url) {
            if (!url || !aktuell(generation))
                return;
            QList<ProjektModel> liste = m_liste;
            const qsizetype i = projekte::finde(liste, projektId);
            if (i < 0 || !liste[i].besprechungsNotizen.is_array())
                return;
            for (json::Json &n : liste[i].besprechungsNotizen)
                if (notizText(n, "id") == notizId)
                    n["audioStorageUrl"] = json::utf8(*url);
            aenderungStempeln(liste[i], m_uhr.jetzt());
            zustandAktualisieren(liste, std::nullopt, false, false);
        });
}
