#include "provider/projekte/ProjektListeNotifier.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Speicher.h"
#include "kern/Stapel.h"
#include "kern/Verteilen.h"
#include "logik/austausch/Speicherprobe.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/projekte/NachFehler.h"
#include "provider/projekte/ProjektAufgaben.h"
#include "provider/projekte/ProjektBaum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

ProjektListeNotifier::ProjektListeNotifier(Einstellungen &einstellungen,
                                           Anmeldung &anmeldung,
                                           Dokumente &dokumente,
                                           Dateien &dateien,
                                           Uhr &uhr,
                                           QString dokumenteOrdner,
                                           QObject *parent)
    : QObject(parent)
    , m_uhr(uhr)
    , m_dokumenteOrdner(dokumenteOrdner)
    , m_speicher(einstellungen, uhr)
    , m_cloud(*this, anmeldung, dokumente, dateien)
    , m_anhaenge(*this, m_cloud, anmeldung, dateien, uhr, std::move(dokumenteOrdner))
{
    // The syncs compare every project's content hash with the one last in step; the list keeps
    // it with each row, so a start never serialises a whole project on this thread.
    m_speicher.setzeNachDemLesen(m_cloud.hashMerken());
    connect(&anmeldung, &Anmeldung::nutzerGeaendert, this, [this] { bauen(); });
    bauen();
}

ProjektListeNotifier::~ProjektListeNotifier()
{
    // The saver's last answers reach continuations of this object that use the syncs; they are
    // delivered now, while the syncs still exist, not from the saver's destructor after them.
    m_speicher.abschliessen();
}

void ProjektListeNotifier::zustandSetzen(ProjektListeZustand zustand)
{
    m_zustand = std::move(zustand);
    emit geaendert();
}

// ---------------------------------------------------------------------------------------------
// Loading and the list's state
// ---------------------------------------------------------------------------------------------

void ProjektListeNotifier::kontoEntfernen(const QString &uid)
{
    const QList<ProjektModel> projekte =
        m_cloud.angemeldeteUid() == uid ? m_liste : QList<ProjektModel>();
    if (m_letzteUid == uid) {
        // answers of the cloud and of a load still running belong to the deleted account
        ++m_generation;
        m_liste.clear();
        m_gehalten = false;
        m_laedt = false;
        m_cloud.vormerkungenVerwerfen();
    }
    m_speicher.nutzerEntfernen(uid);
    // Only what this program keeps for a project goes: a title image the user picked from his
    // own folders stays where he has it.
    const QDir ordner(m_dokumenteOrdner);
    const QString titelbilder = QDir(ordner.filePath(u"tvpro_titelbilder"_s)).absolutePath();
    for (const ProjektModel &p : projekte) {
        if (p.id.isEmpty() || p.id.contains(u'/') || p.id.startsWith(u'.'))
            continue;
        const QFileInfo titelbild(p.titelbildPfad.value_or(QString()));
        if (titelbild.isFile() && titelbild.absolutePath() == titelbilder)
            QFile::remove(titelbild.absoluteFilePath());
        QDir(ordner.filePath(u"tvpro_audio/"_s + p.id)).removeRecursively();
    }
    if (m_letzteUid == uid)
        zustandSetzen({QList<ProjektModel>(), false, std::nullopt});
}

void ProjektListeNotifier::bauen()
{
    const QString uid = m_cloud.angemeldeteUid();
    const bool nutzerGewechselt = m_letzteUid && *m_letzteUid != uid;
    m_letzteUid = uid;
    if (m_laedt && !nutzerGewechselt)
        return;
    if (m_gehalten && !nutzerGewechselt) {
        if (uid.isEmpty())
            return;
        const quint64 generation = m_generation;
        fortsetzung::wennFertig(
            m_cloud.projekteLesen(uid), this, [this, generation](const QList<ProjektModel> &cloud) {
                if (generation == m_generation && m_gehalten)
                    pullAnwenden(cloud, false);
            });
        return;
    }

    // The pending save belongs to the user whose list it holds; it is written under his key
    // before the next user's list is read.
    m_speicher.nutzerSetzen(uid);
    ++m_generation;
    m_liste.clear();
    m_gehalten = false;
    m_laedt = true;
    m_cloud.vormerkungenVerwerfen();
    zustandSetzen({std::nullopt, true, std::nullopt});
    const quint64 generation = m_generation;
    (void)projekte::nachFehler(
        fortsetzung::wennFertig(m_speicher.laden(),
                                this,
                                [this, generation, uid](const QList<ProjektModel> &gelesen) {
                                    if (generation != m_generation)
                                        return;
                                    m_laedt = false;
                                    geladenUebernehmen(gelesen);
                                    nachDemLadenStarten();
                                    if (uid.isEmpty()) {
                                        zustandSetzen({m_liste, false, std::nullopt});
                                        return;
                                    }
                                    fortsetzung::wennFertig(
                                        m_cloud.projekteLesen(uid),
                                        this,
                                        [this, generation](const QList<ProjektModel> &cloud) {
                                            if (generation == m_generation)
                                                pullAnwenden(cloud, true);
                                        });
                                }),
        this,
        [this, generation](const std::exception &e) {
            if (generation != m_generation)
                return;
            m_laedt = false;
            zustandSetzen({std::nullopt, false, fehlerText(e)});
            nachDemLadenStarten();
        });
}

void ProjektListeNotifier::geladenUebernehmen(const QList<ProjektModel> &gelesen)
{
    const bool bearbeitet = m_gehalten;
    QList<ProjektModel> liste = gelesen;
    // Projects handed in while the list loaded were put on an empty list: they replace their
    // stored versions, new ones go first.
    QList<ProjektModel> neue;
    for (const ProjektModel &p : std::as_const(m_liste)) {
        if (!projekte::ersetzeProjekt(liste, p))
            neue.append(p);
    }
    liste = neue + liste;
    m_liste = liste;
    m_gehalten = true;
    if (bearbeitet)
        m_speicher.spaeterSpeichern(m_liste);
    // the rows' texts and the parser's tapes of the read are freed by now
    speicher::freiesZurueckgeben();
}

void ProjektListeNotifier::pullAnwenden(const QList<ProjektModel> &cloud, bool beimBauen)
{
    QList<ProjektModel> liste = m_liste;
    bool geaendert = false;
    for (const ProjektModel &p : cloud)
        geaendert = m_cloud.uebernehmen(liste, p) || geaendert;
    if (!geaendert) {
        if (beimBauen)
            zustandSetzen({m_liste, false, std::nullopt});
        return;
    }
    projekte::nachAenderungSortieren(liste);
    const quint64 generation = m_generation;
    (void)projekte::nachFehler(zustandAktualisieren(liste, Sicherung::sofort),
                               this,
                               [this, beimBauen, generation](const std::exception &e) {
                                   if (beimBauen && generation == m_generation)
                                       zustandSetzen({std::nullopt, false, fehlerText(e)});
                                   else
                                       hintergrund::meldeAsyncFehler(fehlerText(e),
                                                                     aktuellerStapel());
                               });
}

QFuture<void> ProjektListeNotifier::zustandAktualisieren(const QList<ProjektModel> &liste,
                                                         Sicherung sicherung,
                                                         const std::optional<ProjektModel> &push,
                                                         PushArt pushArt)
{
    const QList<ProjektModel> vorherListe = m_liste;
    const bool vorherGehalten = m_gehalten;
    const ProjektListeZustand vorher = m_zustand;
    m_liste = liste;
    m_gehalten = true;
    // While the stored list is read, the pages keep showing that it loads.
    zustandSetzen({m_liste, m_laedt, std::nullopt});
    const auto pushen = [this, push, pushArt] {
        if (!push)
            return;
        if (pushArt == PushArt::sofort)
            m_cloud.pushen(*push);
        else
            m_cloud.vormerken(push->id);
    };
    if (sicherung == Sicherung::spaeter) {
        m_speicher.spaeterSpeichern(m_liste);
        pushen();
        return QtFuture::makeReadyFuture();
    }
    const quint64 generation = m_generation;
    return projekte::nachFehler(
        fortsetzung::wennFertig(m_speicher.sofortSpeichern(m_liste), this, pushen),
        this,
        [this, generation, vorherListe, vorherGehalten, vorher, liste](const std::exception &) {
            if (generation == m_generation)
                aenderungZuruecknehmen(vorherListe, liste, vorherGehalten, vorher);
            // the caller learns that the save failed
            throw;
        });
}

void ProjektListeNotifier::aenderungZuruecknehmen(const QList<ProjektModel> &vorherListe,
                                                  const QList<ProjektModel> &neu,
                                                  bool vorherGehalten,
                                                  const ProjektListeZustand &vorher)
{
    if (m_liste == neu) {
        m_liste = vorherListe;
        m_gehalten = vorherGehalten;
        zustandSetzen(vorher);
    } else {
        // Edits published while the write was awaited stay; only what the failed call changed
        // and nobody changed since goes back. The version a finished upload stamps meanwhile is
        // the sync's bookkeeping, not an edit: it neither keeps the failed change nor goes back.
        const auto gleichBisAufVersion = [](ProjektModel jetzt, const ProjektModel &gemeint) {
            jetzt.serverVersion = gemeint.serverVersion;
            return jetzt == gemeint;
        };
        QList<ProjektModel> liste = m_liste;
        for (const ProjektModel &p : neu) {
            const ProjektModel *alt = projekte::findeProjekt(vorherListe, p.id);
            if (alt && *alt == p)
                continue;
            const qsizetype i = projekte::finde(liste, p.id);
            if (i < 0 || !gleichBisAufVersion(std::as_const(liste)[i], p))
                continue;
            if (alt) {
                const qint64 version = std::max(liste[i].serverVersion, alt->serverVersion);
                liste[i] = *alt;
                liste[i].serverVersion = version;
            } else {
                liste.removeAt(i);
            }
        }
        for (qsizetype j = 0; j < vorherListe.size(); ++j) {
            const ProjektModel &alt = vorherListe[j];
            if (projekte::finde(neu, alt.id) < 0 && projekte::finde(liste, alt.id) < 0)
                liste.insert(std::min(j, liste.size()), alt);
        }
        m_liste = liste;
        zustandSetzen({m_liste, m_laedt, std::nullopt});
    }
    // The projects of the failed write are written again with the list as it is now.
    if (m_gehalten)
        m_speicher.spaeterSpeichern(m_liste);
}

void ProjektListeNotifier::imHintergrundSpeichern(QFuture<void> speichern)
{
    (void)projekte::nachFehler(speichern, this, [](const std::exception &e) {
        hintergrund::meldeAsyncFehler(fehlerText(e), aktuellerStapel());
    });
}

void ProjektListeNotifier::listeUebernehmen(const QList<ProjektModel> &liste, Sicherung sicherung)
{
    imHintergrundSpeichern(zustandAktualisieren(liste, sicherung));
}

std::optional<Abgleichstand> ProjektListeNotifier::abgleich(const QString &projektId) const
{
    return m_speicher.abgleich(projektId);
}

void ProjektListeNotifier::abgleichMerken(const QString &projektId, const Abgleichstand &stand)
{
    m_speicher.abgleichMerken(projektId, stand);
}

void ProjektListeNotifier::konfliktMelden(const ProjektKonflikt &konflikt)
{
    const QString hier = datum::anzeigeMitUhrzeit(konflikt.lokalGeaendertAm.alsDatumZeit());
    const QString cloud = datum::anzeigeMitUhrzeit(konflikt.cloudGeaendertAm.alsDatumZeit());
    logbuch::zeile(u"[ProjektSync] Konflikt bei "_s + konflikt.name + u" ("_s + konflikt.projektId
                   + u"): hier geändert "_s + hier + u", in der Cloud "_s + cloud + u"; Kopie "_s
                   + konflikt.kopieId);
    emit konfliktErkannt(u"„%1“ wurde hier (%2) und auf einem anderen Gerät (%3) geändert. "
                         "Beide Fassungen sind erhalten: die ältere als Konfliktkopie."_s.arg(
                             konflikt.name, hier, cloud));
}

void ProjektListeNotifier::schreibenAbwarten()
{
    m_speicher.schreibenAbwarten();
}

// ---------------------------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------------------------

QFuture<void> ProjektListeNotifier::projektHinzufuegen(const ProjektModel &eingang)
{
    // The start-up reader refuses a project without its times, and an importer's result may
    // carry none; a project this store could not read back is refused before it is listed.
    ProjektModel projekt = eingang;
    if (!projekt.erstelltAm.istGueltig())
        projekt.erstelltAm = m_uhr.jetzt();
    if (!projekt.geaendertAm.istGueltig())
        projekt.geaendertAm = projekt.erstelltAm;
    try {
        (void)austausch::wieGespeichert(projekt);
    } catch (const std::exception &f) {
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(Fehler(fehlerText(f))));
    }
    QList<ProjektModel> liste;
    liste.reserve(m_liste.size() + 1);
    liste.append(projekt);
    liste.append(m_liste);
    return fortsetzung::wennFertig(zustandAktualisieren(liste, Sicherung::sofort, projekt),
                                   this,
                                   [this, projekt] { m_anhaenge.titelbildHochladen(projekt); });
}

QFuture<int> ProjektListeNotifier::projekteHinzufuegen(const QList<ProjektModel> &eingang)
{
    QList<ProjektModel> projekte = eingang;
    for (ProjektModel &p : projekte) {
        if (!p.erstelltAm.istGueltig())
            p.erstelltAm = m_uhr.jetzt();
        if (!p.geaendertAm.istGueltig())
            p.geaendertAm = p.erstelltAm;
    }
    // Checking that the next start reads a project back writes and reads its whole text: for a
    // large project seconds, which the UI thread must not wait for.
    auto geprueft = QtConcurrent::run([projekte] {
        std::vector<QString> fehler(size_t(projekte.size()));
        verteile(projekte.size(), [&](qsizetype i) {
            try {
                (void)austausch::wieGespeichert(projekte[i]);
            } catch (const std::exception &e) {
                fehler[size_t(i)] = fehlerText(e);
                if (fehler[size_t(i)].isEmpty())
                    fehler[size_t(i)] = u"Unbekannter Fehler"_s;
            }
        });
        for (qsizetype i = 0; i < projekte.size(); ++i)
            if (!fehler[size_t(i)].isEmpty())
                return std::pair(i, fehler[size_t(i)]);
        return std::pair(projekte.size(), QString());
    });
    const quint64 generation = m_generation;
    return fortsetzung::wennFertig(
               geprueft,
               this,
               [this, projekte, generation](
                   const std::pair<qsizetype, QString> &pruefung) -> QFuture<int> {
                   if (generation != m_generation)
                       throw Fehler(u"Die Anmeldung hat gewechselt; die Projekte wurden nicht "
                                    "gespeichert."_s);
                   const auto &[gut, fehler] = pruefung;
                   if (gut == 0)
                       throw Fehler(fehler);
                   QList<ProjektModel> liste;
                   liste.reserve(m_liste.size() + gut);
                   for (qsizetype i = gut - 1; i >= 0; --i)
                       liste.append(projekte[i]);
                   liste.append(m_liste);
                   const QList<ProjektModel> neue = projekte.first(gut);
                   return fortsetzung::wennFertig(
                       zustandAktualisieren(liste, Sicherung::sofort, std::nullopt),
                       this,
                       [this, neue, fehler, generation]() -> int {
                           if (generation == m_generation)
                               for (const ProjektModel &p : neue) {
                                   m_cloud.pushen(p);
                                   m_anhaenge.titelbildHochladen(p);
                               }
                           if (!fehler.isEmpty())
                               throw Fehler(fehler);
                           return int(neue.size());
                       });
               })
        .unwrap();
}

QFuture<void> ProjektListeNotifier::projektAktualisieren(const ProjektModel &projekt)
{
    const ProjektModel *gefunden = projekte::findeProjekt(m_liste, projekt.id);
    const std::optional<ProjektModel> alt =
        gefunden ? std::optional(*gefunden) : std::optional<ProjektModel>();
    const auto ersetzen = [this, projekt, alt] {
        QList<ProjektModel> liste = m_liste;
        projekte::ersetzeProjekt(liste, projekt);
        return fortsetzung::wennFertig(
            zustandAktualisieren(liste, Sicherung::sofort, projekt), this, [this, projekt, alt] {
                if ((alt ? alt->titelbildPfad : std::nullopt) != projekt.titelbildPfad)
                    m_anhaenge.titelbildHochladen(projekt);
            });
    };
    std::optional<QFuture<void>> aufgaben;
    if (alt && alt->status != projekt.status && m_aufgaben) {
        if (projekt.status == ProjektStatus::abgeschlossen)
            aufgaben = m_aufgaben->aufgabenFuerProjektErledigen(projekt.id);
        else if (projekt.status == ProjektStatus::inBearbeitung)
            aufgaben = m_aufgaben->aufgabenFuerProjektWiederoeffnen(projekt.id);
    }
    if (!aufgaben)
        return ersetzen();
    const quint64 generation = m_generation;
    return aufgaben
        ->then(this,
               [this, generation, ersetzen] {
                   if (generation != m_generation)
                       throw Fehler(
                           u"Die Anmeldung hat gewechselt; das Projekt wurde nicht gespeichert."_s);
                   return ersetzen();
               })
        .unwrap();
}

QFuture<void> ProjektListeNotifier::projektStatusBeauftragt(const QString &projektId)
{
    const ProjektModel *gefunden = projekte::findeProjekt(m_liste, projektId);
    if (!gefunden || gefunden->status == ProjektStatus::beauftragt)
        return QtFuture::makeReadyFuture();
    ProjektModel kopie = *gefunden;
    kopie.status = ProjektStatus::beauftragt;
    aenderungStempeln(kopie, m_uhr.jetzt());
    return projektAktualisieren(kopie);
}

QFuture<void> ProjektListeNotifier::projektArchivieren(const QString &projektId)
{
    QList<ProjektModel> liste = m_liste;
    if (!projekte::aendereProjekt(liste, projektId, m_uhr.jetzt(), [](ProjektModel &p) {
            p.status = ProjektStatus::archiviert;
        }))
        return QtFuture::makeReadyFuture();
    return zustandAktualisieren(
        liste, Sicherung::sofort, *projekte::findeProjekt(liste, projektId));
}

QFuture<void> ProjektListeNotifier::besprechungsNotizenAktualisieren(const QString &projektId,
                                                                     const json::Json &notizen)
{
    const ProjektModel *vorher = projekte::findeProjekt(m_liste, projektId);
    if (!vorher)
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(Fehler(u"Das Projekt ist nicht mehr in der Liste."_s)));
    const json::Json alt = vorher->besprechungsNotizen;
    QList<ProjektModel> liste = m_liste;
    projekte::aendereProjekt(
        liste, projektId, m_uhr.jetzt(), [&](ProjektModel &p) { p.besprechungsNotizen = notizen; });
    // The recordings of removed notes go only once the list without them is stored: a failed
    // save brings the notes back, and their audio must still be there.
    return fortsetzung::wennFertig(
        zustandAktualisieren(liste, Sicherung::sofort), this, [this, projektId, alt, notizen] {
            m_anhaenge.audioHochladen(projektId, notizen);
            m_anhaenge.entfernteAudiosLoeschen(alt, notizen);
        });
}

void ProjektListeNotifier::firestoreSyncAusfuehrenFuerProjekt(const QString &projektId)
{
    m_cloud.vorgemerktPushen(projektId);
}

QFuture<void> ProjektListeNotifier::internalZustandAktualisieren(
    const QList<ProjektModel> &liste,
    const std::optional<ProjektModel> &firestoreUpdate,
    bool sofortSpeichern)
{
    return zustandAktualisieren(liste,
                                sofortSpeichern ? Sicherung::sofort : Sicherung::spaeter,
                                firestoreUpdate,
                                PushArt::vorgemerkt);
}

void ProjektListeNotifier::projektAusServerUebernehmen(const ProjektModel &projekt)
{
    QList<ProjektModel> liste = m_liste;
    const ProjektModel *lokal = projekte::findeProjekt(liste, projekt.id);
    if (!lokal)
        liste.append(projekt);
    else if (lokal->serverVersion < projekt.serverVersion)
        projekte::ersetzeProjekt(liste, projekt);
    else
        return;
    imHintergrundSpeichern(zustandAktualisieren(liste, Sicherung::sofort));
    m_cloud.imAbgleich(projekt);
}

ProjektListeNotifier::LiveStand
ProjektListeNotifier::liveVersionAnwenden(const ProjektModel &server)
{
    const ProjektModel *lokal = projekte::findeProjekt(m_liste, server.id);
    if (!lokal || lokal->serverVersion >= server.serverVersion)
        return LiveStand::unveraendert;
    const std::optional<Abgleichstand> stand = abgleich(server.id);
    // Every edit stamps its time; stamps of the sync itself (owner, company key) are no work.
    if (!stand || lokal->geaendertAm != stand->geaendertAm)
        return LiveStand::konflikt;
    projektAusServerUebernehmen(server);
    return LiveStand::uebernommen;
}

QFuture<void> ProjektListeNotifier::serverVersionLaden(const ProjektModel &server)
{
    if (!projekte::findeProjekt(m_liste, server.id))
        return QtFuture::makeReadyFuture();
    QList<ProjektModel> liste = m_liste;
    projekte::ersetzeProjekt(liste, server);
    m_cloud.imAbgleich(server);
    return zustandAktualisieren(liste, Sicherung::sofort);
}

QFuture<void> ProjektListeNotifier::eigeneVersionDurchsetzen(const QString &projektId,
                                                             qint64 serverVersion)
{
    const ProjektModel *lokal = projekte::findeProjekt(m_liste, projektId);
    if (!lokal)
        return QtFuture::makeReadyFuture();
    ProjektModel neu = *lokal;
    neu.serverVersion = std::max(neu.serverVersion, serverVersion);
    // Later than the server's copy, so every other machine takes this one.
    aenderungStempeln(neu, m_uhr.jetzt());
    return projektAktualisieren(neu);
}

// ---------------------------------------------------------------------------------------------
// Cloud
// ---------------------------------------------------------------------------------------------

QFuture<void> ProjektListeNotifier::firestoreSyncAusfuehren()
{
    // Title images and recordings missing here are fetched after every sync, not only after one
    // that took a newer copy: the pull at build may have brought the project already, and a
    // download that failed is tried again. It touches nothing when no file is missing.
    if (m_laedt) {
        auto versprechen = std::make_shared<QPromise<void>>();
        versprechen->start();
        m_syncNachDemLaden.append(versprechen);
        return versprechen->future();
    }
    // The sync asks for the content hash of every project in step; those of rows an earlier
    // build wrote are still being worked out behind the list, and asked for here they would be
    // worked out on this thread.
    if (const QFuture<void> hashes = m_speicher.hashesNachgetragen(); !hashes.isFinished())
        return fortsetzung::wennFertig(hashes, this, [this] { return firestoreSyncAusfuehren(); })
            .unwrap();
    return fortsetzung::wennFertig(m_cloud.synchronisieren(), this, [this](bool) {
        m_anhaenge.fehlendeHerunterladen(m_liste);
    });
}

void ProjektListeNotifier::nachDemLadenStarten()
{
    QList<std::shared_ptr<QPromise<void>>> wartende = std::exchange(m_syncNachDemLaden, {});
    if (wartende.isEmpty())
        return;
    // Answered also when the sync failed (a change of user ends it): a caller waiting for it
    // would wait for ever.
    fortsetzung::wennFertig(
        firestoreSyncAusfuehren(), this, [wartende = std::move(wartende)](QFuture<void> sync) {
            std::exception_ptr fehler;
            try {
                sync.waitForFinished();
            } catch (...) {
                fehler = std::current_exception();
            }
            for (const std::shared_ptr<QPromise<void>> &v : wartende) {
                if (fehler)
                    v->setException(fehler);
                v->finish();
            }
        });
}

QFuture<void> ProjektListeNotifier::einzelnesProjektSyncen(const QString &projektId)
{
    return m_cloud.einzelnesProjektSyncen(projektId);
}

QFuture<void> ProjektListeNotifier::geteiltesProjektHolen(const QString &projektId)
{
    return m_cloud.geteiltesProjektHolen(projektId);
}

QFuture<bool> ProjektListeNotifier::konfliktPruefen(const QString &etageId,
                                                    const QString &projektId)
{
    return m_cloud.konfliktPruefen(etageId, projektId);
}
