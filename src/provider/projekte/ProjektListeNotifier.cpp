#include "provider/projekte/ProjektListeNotifier.h"

#include "kern/Fehler.h"
#include "kern/Stapel.h"
#include "plattform/Hintergrund.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/projekte/ProjektAufgaben.h"
#include "provider/projekte/ProjektBaum.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

QFuture<void> listeGescheitert(std::exception_ptr fehler)
{
    QPromise<void> p;
    p.start();
    p.setException(fehler);
    p.finish();
    return p.future();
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
    , m_uhr(uhr)
    , m_speicher(einstellungen, uhr)
    , m_cloud(*this, anmeldung, dokumente, dateien)
    , m_anhaenge(*this, m_cloud, anmeldung, dateien, uhr, std::move(dokumenteOrdner))
{
    connect(&anmeldung, &Anmeldung::nutzerGeaendert, this, [this] { bauen(); });
    bauen();
}

ProjektListeNotifier::~ProjektListeNotifier() = default;

void ProjektListeNotifier::zustandSetzen(ProjektListeZustand zustand)
{
    m_zustand = std::move(zustand);
    emit geaendert();
}

// ---------------------------------------------------------------------------------------------
// Loading and the list's state
// ---------------------------------------------------------------------------------------------

void ProjektListeNotifier::bauen()
{
    const QString uid = m_cloud.angemeldeteUid();
    const bool nutzerGewechselt = m_letzteUid && *m_letzteUid != uid;
    m_letzteUid = uid;
    if (m_gehalten && !nutzerGewechselt) {
        if (uid.isEmpty())
            return;
        const quint64 generation = m_generation;
        m_cloud.projekteLesen(uid).then(this, [this, generation](const QList<ProjektModel> &cloud) {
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
    m_cloud.vormerkungenVerwerfen();
    zustandSetzen({std::nullopt, true, std::nullopt});
    try {
        m_liste = m_speicher.laden();
    } catch (const std::exception &e) {
        zustandSetzen({std::nullopt, false, fehlerText(e)});
        return;
    }
    m_gehalten = true;
    if (uid.isEmpty()) {
        zustandSetzen({m_liste, false, std::nullopt});
        return;
    }
    const quint64 generation = m_generation;
    m_cloud.projekteLesen(uid).then(this, [this, generation](const QList<ProjektModel> &cloud) {
        if (generation == m_generation)
            pullAnwenden(cloud, true);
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
        zustandAktualisieren(liste, Sicherung::sofort);
    } catch (const std::exception &e) {
        if (beimBauen)
            zustandSetzen({std::nullopt, false, fehlerText(e)});
        else
            hintergrund::meldeAsyncFehler(fehlerText(e), aktuellerStapel());
    }
}

void ProjektListeNotifier::zustandAktualisieren(const QList<ProjektModel> &liste,
                                                Sicherung sicherung,
                                                const std::optional<ProjektModel> &push,
                                                PushArt pushArt)
{
    const QList<ProjektModel> vorherListe = m_liste;
    const bool vorherGehalten = m_gehalten;
    const ProjektListeZustand vorher = m_zustand;
    m_liste = liste;
    m_gehalten = true;
    zustandSetzen({m_liste, false, std::nullopt});
    if (sicherung == Sicherung::sofort) {
        try {
            m_speicher.sofortSpeichern(m_liste);
        } catch (...) {
            m_liste = vorherListe;
            m_gehalten = vorherGehalten;
            zustandSetzen(vorher);
            throw;
        }
    } else {
        m_speicher.spaeterSpeichern(m_liste);
    }
    if (!push)
        return;
    if (pushArt == PushArt::sofort)
        m_cloud.pushen(*push);
    else
        m_cloud.vormerken(push->id);
}

void ProjektListeNotifier::listeUebernehmen(const QList<ProjektModel> &liste, Sicherung sicherung)
{
    zustandAktualisieren(liste, sicherung);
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
        zustandAktualisieren(liste, Sicherung::sofort, projekt);
    } catch (...) {
        return listeGescheitert(std::current_exception());
    }
    m_anhaenge.titelbildHochladen(projekt);
    return QtFuture::makeReadyFuture();
}

QFuture<void> ProjektListeNotifier::projektAktualisieren(const ProjektModel &projekt)
{
    const ProjektModel *gefunden = projekte::findeProjekt(m_liste, projekt.id);
    const std::optional<ProjektModel> alt =
        gefunden ? std::optional(*gefunden) : std::optional<ProjektModel>();
    const auto ersetzen = [this, projekt, alt] {
        QList<ProjektModel> liste = m_liste;
        projekte::ersetzeProjekt(liste, projekt);
        zustandAktualisieren(liste, Sicherung::sofort, projekt);
        if ((alt ? alt->titelbildPfad : std::nullopt) != projekt.titelbildPfad)
            m_anhaenge.titelbildHochladen(projekt);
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
            return listeGescheitert(std::current_exception());
        }
        return QtFuture::makeReadyFuture();
    }
    const quint64 generation = m_generation;
    return aufgaben->then(this, [this, generation, ersetzen] {
        if (generation != m_generation)
            throw Fehler(u"Die Anmeldung hat gewechselt; das Projekt wurde nicht gespeichert."_s);
        ersetzen();
    });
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
    try {
        zustandAktualisieren(liste, Sicherung::sofort, *projekte::findeProjekt(liste, projektId));
    } catch (...) {
        return listeGescheitert(std::current_exception());
    }
    return QtFuture::makeReadyFuture();
}

void ProjektListeNotifier::besprechungsNotizenAktualisieren(const QString &projektId,
                                                            const json::Json &notizen)
{
    QList<ProjektModel> liste = m_liste;
    projekte::aendereProjekt(
        liste, projektId, m_uhr.jetzt(), [&](ProjektModel &p) { p.besprechungsNotizen = notizen; });
    zustandAktualisieren(liste, Sicherung::spaeter);
    m_anhaenge.audioHochladen(projektId, notizen);
}

void ProjektListeNotifier::firestoreSyncAusfuehrenFuerProjekt(const QString &projektId)
{
    m_cloud.vorgemerktPushen(projektId);
}

void ProjektListeNotifier::internalZustandAktualisieren(
    const QList<ProjektModel> &liste,
    const std::optional<ProjektModel> &firestoreUpdate,
    bool sofortSpeichern)
{
    zustandAktualisieren(liste,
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
    zustandAktualisieren(liste, Sicherung::sofort);
}

// ---------------------------------------------------------------------------------------------
// Cloud
// ---------------------------------------------------------------------------------------------

QFuture<void> ProjektListeNotifier::firestoreSyncAusfuehren()
{
    return m_cloud.synchronisieren().then(this, [this](bool angenommen) {
        if (angenommen)
            m_anhaenge.fehlendeHerunterladen(m_liste);
    });
}

QFuture<void> ProjektListeNotifier::einzelnesProjektSyncen(const QString &projektId)
{
    return m_cloud.einzelnesProjektSyncen(projektId);
}

QFuture<bool> ProjektListeNotifier::konfliktPruefen(const QString &etageId,
                                                    const QString &projektId)
{
    return m_cloud.konfliktPruefen(etageId, projektId);
}
