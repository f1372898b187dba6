/*
 * Runs the operations on customers and their journal: it asks for the needed right, prepares the
 * change and hands it to a store that keeps the list and works through operations in a queue.
 * Around the store it adds what belongs to a customer: numbers checked for duplicates, a change
 * log, activities, reminders and the bodies of meeting notes. Journal rows are written to the
 * local database first and then offered to the cloud, with a mark on the row telling whether it
 * has arrived. Failures and refusals of queued operations travel in the returned futures, and the
 * store's change signal is passed on to listeners.
 */
#include "provider/kunden/KundenListeNotifier.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/json/Schema.h"
#include "models/kunden/KundenVergleich.h"
#include "plattform/Benachrichtiger.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/bereich/BereichsAbgleich.h"
#include "provider/kunden/BesprechungsInhalte.h"
#include "provider/kunden/KundenDatenbank.h"
#include "provider/kunden/KundenErinnerungen.h"
#include "provider/kunden/KundenNummern.h"

#include <QList>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kundenTag = u"KundenSync"_s;

// The comparison by `firma` has to stay in step with the `firma ASC` order in
// kundendb::kundenTabelle(); otherwise the list would change its order between a change in memory
// and a reload.
BereichsArt<KundeModel> kundenArt()
{
    using K = KundeModel;
    BereichsArt<K> a;
    a.tabelle = kundendb::kundenTabelle();
    a.schema = kundendb::schema();
    bereich::teileSammlung(a, sammlungen::kunden, false);
    a.tag = kundenTag;
    a.eindeutig = &K::kundennummer;
    // The stored order: text compared code unit by code unit, as the database orders it.
    a.vor = [](const K &x, const K &y) { return x.firma < y.firma; };
    return a;
}

// Takes the list by value and returns the shortened copy, so the caller must assign the result. An
// unknown id returns the list as it was.
template <typename T> QList<T> ohneId(QList<T> liste, const QString &id)
{
    liste.removeIf([&](const T &e) { return e.id == id; });
    return liste;
}

// An unknown id changes nothing; the new value is not appended.
template <typename T> void ersetzeMitId(QList<T> &liste, const T &neu)
{
    for (T &e : liste)
        if (e.id == neu.id)
            e = neu;
}

// A refusal reaches the caller in the future, as every other failure of an operation.
std::optional<QFuture<void>> verweigert(const std::function<void(Modul, Recht)> &verlange,
                                        Recht recht)
{
    // An empty optional means "go on", a contained future means "return this". Where no `verlange`
    // callback was supplied, no right is asked for.
    if (!verlange)
        return std::nullopt;
    try {
        verlange(Modul::kunden, recht);
    } catch (...) {
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
    return std::nullopt;
}

QString nichtGefunden(const QString &id)
{
    return u"Kunde "_s + id + u" nicht gefunden"_s;
}

// Hands every row `sql` selects from the customers' child table `t` to `nimm`, read without its
// upload mark; a row that does not read, or that `nimm` fails on, is logged after `warum` and
// passed over.
template <typename M, typename F>
void jedeKindZeile(Datenbank &db,
                   const BereichsTabelle &t,
                   const QString &sql,
                   const QVariantList &werte,
                   const QString &warum,
                   F nimm)
{
    const BereichsCodec<M> codec(t.spaltenNamen());
    // The whole result is fetched before the loop starts, so `nimm` may update the very table
    // being read, as the upload mark does. Each row is a copy, which allows removing the mark from
    // it.
    for (QVariantMap z : db.abfrage(sql, werte)) {
        z.remove(u"hochgeladen"_s);
        try {
            nimm(codec.ausZeile(z));
        } catch (const std::exception &e) {
            logbuch::eintrag(kundenTag, warum + fehlerText(e));
        }
    }
}

// `satz` at `pfad` in the cloud, marking its row of `tabelle` as sent once the cloud has it.
template <typename M>
ZeilenVersand::Zeile journalZeile(const QString &tabelle, const QString &pfad, const M &satz)
{
    // The row's id is also the last part of the path at both callers, so sending a row again
    // replaces the same document instead of adding a second one.
    return {{{pfad, cloud::mapAusJson(json::schreibe(satz)), Schreibart::ersetzen}},
            u"UPDATE "_s + tabelle + u" SET hochgeladen = 1 WHERE id = ?"_s,
            {satz.id}};
}
} // namespace

BereichsArt<KundeModel> KundenListeNotifier::art()
{
    return kundenArt();
}

// A store passed in is only borrowed; without one, an own store is created and owned here.
// `m_store` is set from `m_eigenerStore`, and everything reads `m_dienste`, so the members must be
// declared in the class in the order used here, because that order decides the initialisation.
KundenListeNotifier::KundenListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_eigenerStore(
          m_dienste.store
              ? nullptr
              : std::make_unique<BereichsStore<KundeModel>>(
                  kundenArt(),
                  BereichsStore<KundeModel>::Dienste {
                      m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_store(m_dienste.store ? m_dienste.store : m_eigenerStore.get())
    , m_inhalte(std::make_unique<BesprechungsInhalte>(
          m_dienste.datenbank, m_dienste.dokumente, m_dienste.nutzer))
    , m_journal(m_dienste.datenbank, m_dienste.dokumente, kundenTag, u"Journal-Upload"_s)
{
    // Directly connected receivers run in the order of connection, so listeners hear of a change
    // before lagereInhalteAus() starts its work.
    connect(m_store, &BereichsStoreBasis::geaendert, this, &KundenListeNotifier::geaendert);
    connect(m_store, &BereichsStoreBasis::geaendert, this, &KundenListeNotifier::lagereInhalteAus);
}

// Defined here because destroying the `unique_ptr` to BesprechungsInhalte needs the complete type,
// which this file includes.
KundenListeNotifier::~KundenListeNotifier() = default;

// Hands out the store's own list by reference; a caller that needs a fixed state must take a copy.
const QList<KundeModel> &KundenListeNotifier::liste() const
{
    return m_store->liste();
}

std::optional<KundeModel> KundenListeNotifier::kunde(const QString &id) const
{
    return m_store->finde(id);
}

bool KundenListeNotifier::laedt() const
{
    return m_store->laedt();
}

const QString &KundenListeNotifier::ladeFehler() const
{
    return m_store->ladeFehler();
}

QFuture<void> KundenListeNotifier::laden()
{
    return m_store->laden();
}

void KundenListeNotifier::ladeJetzt()
{
    m_store->ladeJetzt();
}

QFuture<void> KundenListeNotifier::kundeHinzufuegen(KundeModel kunde)
{
    if (auto nein = verweigert(m_dienste.verlange, Recht::anlegen))
        return *nein;
    // While signed out the uid is empty and the customer stays without an owner. An owner or
    // licence key that is already set is kept.
    const BereichsNutzer n = m_dienste.nutzer();
    if (kunde.eigentuemerId.isEmpty() && !n.uid.isEmpty())
        kunde.eigentuemerId = n.uid;
    // The company's members see the new customer at once, not after the next sync stamps it.
    if (kunde.lizenzSchluessel.isEmpty())
        kunde.lizenzSchluessel = n.lizenzSchluessel;
    // Handed to the store instead of being run here, so it looks at the list as it is when the
    // check is called. Numbers are compared exactly, archived customers count too, and customers
    // without a number are let through.
    const auto pruefe = [this](const KundeModel &neu) {
        if (neu.kundennummer.isEmpty())
            return;
        for (const KundeModel &k : liste())
            if (k.kundennummer == neu.kundennummer)
                throw Fehler(u"Kundennummer "_s + neu.kundennummer + u" ist bereits vergeben ("_s
                             + k.firma + u")."_s);
    };
    // A new customer is reminded of even when created archived.
    return m_store->fuegeHinzu(
        std::move(kunde), pruefe, [this](const KundeModel &k) { erinnere(k); });
}

// A batch as its worker leaves it: stamped, checked against the list it found (`stand`), with the
// reminders of its customers, each with the customer's position.
struct KundenListeNotifier::Stapel
{
    QList<KundeModel> kunden;
    QList<KundeModel> stand;
    // Position of the first customer whose number was refused, with the reason in `grund`; -1
    // means that none was.
    qsizetype abgelehnt = -1;
    QString grund;
    QList<std::pair<qsizetype, Erinnerung>> erinnerungen;
};

QFuture<void> KundenListeNotifier::kundenHinzufuegen(QList<KundeModel> kunden)
{
    if (auto nein = verweigert(m_dienste.verlange, Recht::anlegen))
        return *nein;
    // Thousands of customers land in one step (a restore): a worker stamps them, checks their
    // numbers against the list as this call finds it and works out their reminders with one
    // clock reading, so the UI thread only hands the batch to the store.
    auto arbeit = QtConcurrent::run([kunden = std::move(kunden),
                                     stand = liste(),
                                     n = m_dienste.nutzer(),
                                     jetzt = m_dienste.uhr.jetzt()]() mutable {
        // The worker uses only what was captured by value on the calling thread: the list, the
        // user and the time. It must not reach for `this`, whose state belongs to the UI thread.
        Stapel s;
        for (KundeModel &k : kunden) {
            if (k.eigentuemerId.isEmpty() && !n.uid.isEmpty())
                k.eigentuemerId = n.uid;
            if (k.lizenzSchluessel.isEmpty())
                k.lizenzSchluessel = n.lizenzSchluessel;
        }
        KundenNummern nummern(stand);
        for (qsizetype i = 0; i < kunden.size(); ++i)
            if (auto nein = nummern.nimm(kunden.at(i))) {
                // The first refusal ends the check, and nothing is thrown here: position and
                // reason travel along, because the verdict only counts if the list is still the
                // same when the store gets to the batch.
                s.abgelehnt = i;
                s.grund = *nein;
                break;
            }
        // Covers the whole batch, including customers behind a refused one; the position stored
        // with each reminder lets stapelUebergeben() drop those that weren't taken.
        for (qsizetype i = 0; i < kunden.size(); ++i)
            for (const Erinnerung &e : kunden::erinnerungen(kunden.at(i), jetzt))
                s.erinnerungen.append({i, e});
        s.kunden = std::move(kunden);
        // The same shared copy has to travel on, not a rebuilt one, since the later comparison
        // goes by the address of its data.
        s.stand = std::move(stand);
        return s;
    });
    // The continuation itself returns a future, that of the store's step. unwrap() joins the two,
    // so the caller's future ends only when the store is done with the batch.
    return fortsetzung::wennFertig(arbeit,
                                   this,
                                   [this](QFuture<Stapel> f) {
                                       // Rethrows an exception of the worker. The next check
                                       // covers a run that ended without a result, from which
                                       // takeResult() must not be called.
                                       f.waitForFinished();
                                       if (f.isCanceled() || f.resultCount() == 0)
                                           throw Fehler(u"Abgebrochen"_s);
                                       return stapelUebergeben(f.takeResult());
                                   })
        .unwrap();
}

QFuture<void> KundenListeNotifier::stapelUebergeben(Stapel stapel)
{
    // The worker's verdict holds while the list is the one it checked against; a list changed
    // in between (a sync, another operation ahead in the queue) is checked here, in order.
    struct Pruefung
    {
        QList<KundeModel> stand;
        qsizetype abgelehnt = -1;
        QString grund;
        // Counts the calls of `pruefe`, which ties the n-th call to the n-th customer; this relies
        // on the store checking each customer once and in batch order.
        qsizetype naechster = 0;
        bool entschieden = false;
        // Filled only when the list has changed since the worker saw it; its presence selects the
        // second check.
        std::optional<KundenNummern> nummern;
    };
    // Shared, because `pruefe` outlives this method and keeps its state from one customer to the
    // next.
    auto p = std::make_shared<Pruefung>();
    p->stand = std::move(stapel.stand);
    p->abgelehnt = stapel.abgelehnt;
    p->grund = std::move(stapel.grund);
    const auto pruefe = [this, p](const KundeModel &neu) {
        // Decided at the first customer and not when the batch is handed over, as operations ahead
        // in the queue may still change the list until then.
        if (!p->entschieden) {
            p->entschieden = true;
            const QList<KundeModel> &jetzt = liste();
            // QList shares its data until one side is written to. While `stand` holds on to the
            // data, a changed list must move to a new buffer, so equal address and size mean equal
            // content. An equal list in another buffer is merely checked again.
            if (jetzt.constData() != p->stand.constData() || jetzt.size() != p->stand.size())
                p->nummern.emplace(jetzt);
            // Letting go of the shared data spares the store a full copy of the list when it adds
            // the customers.
            p->stand = {};
        }
        if (p->nummern) {
            if (auto nein = p->nummern->nimm(neu))
                throw Fehler(*nein);
        } else if (p->naechster++ == p->abgelehnt) {
            throw Fehler(p->grund);
        }
    };
    // Written by the store's callback and read in the continuation below; both run after this
    // method has returned, hence the shared pointer.
    auto genommen = std::make_shared<qsizetype>(0);
    const QFuture<void> schritt = m_store->fuegeAlleHinzu(
        std::move(stapel.kunden), pruefe, [genommen](qsizetype anzahl) { *genommen = anzahl; });
    // The UI thread only shows the reminders of the customers taken, the first ones of the batch.
    return fortsetzung::wennFertig(
        schritt,
        this,
        [this, genommen, erinnerungen = std::move(stapel.erinnerungen)](QFuture<void> f) {
            // Shown before the future is asked for its error, so a batch that stops halfway still
            // reminds of the customers it took. With 2 taken, the reminders at positions 0 and 1
            // appear.
            for (const auto &[nr, e] : erinnerungen)
                if (nr < *genommen)
                    m_dienste.benachrichtiger.zeige(e.titel, e.text);
            // Rethrows a failure of the store's step into the future the caller holds.
            f.waitForFinished();
        });
}

// The common path of the edits to an existing customer. The store gets the change itself, a step
// that logs the difference between old and new, the text for a missing customer and a callback for
// the reminders. `kurz` picks the text without the id.
QFuture<void> KundenListeNotifier::aendere(const QString &id, Aenderung aenderung, bool kurz)
{
    if (auto nein = verweigert(m_dienste.verlange, Recht::bearbeiten))
        return *nein;
    return m_store->aendere(
        id,
        std::move(aenderung),
        [this](const KundeModel &alt, const KundeModel &neu) {
            return schreibeAenderungen(alt, neu);
        },
        kurz ? u"Kunde nicht gefunden"_s : nichtGefunden(id),
        [this](const KundeModel &k) {
            // An archived customer raises no reminders, so archiving through this path stays
            // quiet.
            if (!k.archiviert)
                erinnere(k);
        });
}

QFuture<void> KundenListeNotifier::kundeAktualisieren(const QString &id, Aenderung aenderung)
{
    return aendere(id, std::move(aenderung));
}

QFuture<void> KundenListeNotifier::kundeArchivieren(const QString &id, const QString &grund)
{
    return aendere(
        id,
        [grund](KundeModel &k) {
            k.archiviert = true;
            k.archivierungsgrund = grund;
        },
        true);
}

// The customer is no longer archived once the change is applied, so aendere() shows its reminders
// again if any are due.
QFuture<void> KundenListeNotifier::kundeReaktivieren(const QString &id)
{
    return aendere(
        id,
        [](KundeModel &k) {
            k.archiviert = false;
            k.archivierungsgrund.clear();
        },
        true);
}

// Ignores upper and lower case, unlike the exact comparison when a customer is added, and skips
// archived customers. An empty number finds nothing instead of the first customer without one;
// among several matches the first in list order wins.
std::optional<KundeModel> KundenListeNotifier::findeNachKundennummer(const QString &nummer) const
{
    if (nummer.isEmpty())
        return std::nullopt;
    const QString gesucht = nummer.toLower();
    for (const KundeModel &k : liste())
        if (!k.archiviert && k.kundennummer.toLower() == gesucht)
            return k;
    return std::nullopt;
}

QFuture<void> KundenListeNotifier::kundeAktualisierenAusProjekt(const QString &id,
                                                                const QString &kontaktEmail,
                                                                const QString &firmenName,
                                                                const QString &kontaktTelefon,
                                                                const QString &kontaktName)
{
    return aendere(id, [=](KundeModel &k) {
        if (k.ansprechpartner.isEmpty()) {
            k.ansprechpartner = {
                AnsprechpartnerModel::neu(kontaktName, kontaktEmail, kontaktTelefon)};
        } else {
            // Only name, phone and email are replaced, so the first contact keeps its id, role and
            // birthday. These three are taken as given, even when empty, whereas an empty company
            // name leaves the old one standing.
            auto &erster = k.ansprechpartner.first();
            erster.name = kontaktName;
            erster.telefon = kontaktTelefon;
            erster.email = kontaktEmail;
        }
        if (!firmenName.isEmpty())
            k.firma = firmenName;
    });
}

QFuture<void> KundenListeNotifier::ansprechpartnerHinzufuegen(const QString &kundeId,
                                                              AnsprechpartnerModel a)
{
    return aendere(kundeId, [a](KundeModel &k) { k.ansprechpartner.append(a); });
}

// Finds the contact by the id inside `a`; every field of the stored contact is replaced, so `a`
// must be complete.
QFuture<void> KundenListeNotifier::ansprechpartnerAktualisieren(const QString &kundeId,
                                                                AnsprechpartnerModel a)
{
    return aendere(kundeId, [a](KundeModel &k) { ersetzeMitId(k.ansprechpartner, a); });
}

QFuture<void> KundenListeNotifier::ansprechpartnerLoeschen(const QString &kundeId,
                                                           const QString &id)
{
    return aendere(kundeId,
                   [id](KundeModel &k) { k.ansprechpartner = ohneId(k.ansprechpartner, id); });
}

QFuture<void> KundenListeNotifier::lieferadresseHinzufuegen(const QString &kundeId,
                                                            KundenLieferadresse l)
{
    return aendere(kundeId, [l](KundeModel &k) {
        // The old marks are cleared before the new address is appended; the other way round, the
        // loop would clear the new one as well. This leaves the new address as the only standard.
        if (l.istStandard)
            for (auto &a : k.lieferadressen)
                a.istStandard = false;
        k.lieferadressen.append(l);
    });
}

QFuture<void> KundenListeNotifier::lieferadresseAktualisieren(const QString &kundeId,
                                                              KundenLieferadresse l)
{
    // Replaces the address and, if the new version is the standard, clears the mark on the others
    // in the same pass. A version that isn't the standard leaves the others alone, so the customer
    // may end up with no standard address.
    return aendere(kundeId, [l](KundeModel &k) {
        for (auto &a : k.lieferadressen) {
            if (a.id == l.id)
                a = l;
            else if (l.istStandard)
                a.istStandard = false;
        }
    });
}

QFuture<void> KundenListeNotifier::lieferadresseLoeschen(const QString &kundeId, const QString &id)
{
    return aendere(kundeId,
                   [id](KundeModel &k) { k.lieferadressen = ohneId(k.lieferadressen, id); });
}

QFuture<void> KundenListeNotifier::kundeDsgvoHinweisVermerken(const QString &kundeId,
                                                              const QString &email)
{
    // One clock reading serves both the customer's field and the activity, so the two carry the
    // same time.
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    auto f = aendere(kundeId, [jetzt, email](KundeModel &k) {
        k.dsgvoHinweisVersendetAm = jetzt;
        k.dsgvoHinweisAnEmail = email;
    });
    const auto cloud = m_dienste.cloudNutzer ? m_dienste.cloudNutzer() : std::nullopt;
    AktivitaetModel a;
    a.id = ids::uuid();
    a.kundeId = kundeId;
    a.typ = AktivitaetTyp::email;
    a.datum = jetzt;
    a.beschreibung = u"DSGVO-Hinweis (Art. 13) versendet"_s;
    a.ergebnis = u"An: "_s + email;
    if (cloud) {
        a.nutzerUid = cloud->uid;
        // The display name is preferred, and the address stands in when it is missing or empty.
        a.nutzerName = cloud->anzeigeName && !cloud->anzeigeName->isEmpty() ? cloud->anzeigeName
                                                                            : cloud->email;
    }
    (void)m_store->inReihe([this, a] { speichereAktivitaet(a, true); });
    // This is the future of the customer's change; the activity is queued as a separate step
    // behind it.
    return f;
}

// Logs one row per differing field: a new company name and a new tax number give two rows. The
// rows are stored here, while sending them is left to the returned function, which owns copies of
// them. Without any difference nothing is written and the returned function is empty, so a caller
// must test it before calling.
std::function<void()> KundenListeNotifier::schreibeAenderungen(const KundeModel &alt,
                                                               const KundeModel &neu)
{
    const auto unterschiede = kunden::vergleiche(neu, alt);
    if (unterschiede.isEmpty())
        return {};
    const QString uid = m_dienste.nutzer().uid;
    const auto name = m_dienste.profilName ? m_dienste.profilName() : std::nullopt;
    const BereichsTabelle &t = kundendb::kindTabellen().aenderungen.tabelle;
    const BereichsCodec<KundeAenderungModel> codec(t.spaltenNamen());
    QList<KundeAenderungModel> zeilen;
    for (const KundenDifferenz &d : unterschiede) {
        KundeAenderungModel a;
        a.id = ids::uuid();
        a.kundeId = neu.id;
        a.zeitpunkt = m_dienste.uhr.jetzt();
        a.feld = d.feld;
        a.alterWert = d.alt;
        a.neuerWert = d.neu;
        a.nutzerUid = uid;
        a.nutzerName = name;
        zeilen << a;
    }
    // One transaction for all rows, so the log holds either the whole change or nothing of it.
    m_dienste.datenbank.transaktion([&] {
        for (const auto &a : zeilen)
            bereich::schreibe(m_dienste.datenbank, t, codec.zeile(a));
    });
    return [this, zeilen] {
        for (const auto &a : zeilen)
            sendeAenderung(a);
    };
}

void KundenListeNotifier::erinnere(const KundeModel &kunde)
{
    erinnere(kunde, m_dienste.uhr.jetzt());
}

// Takes the time as an argument, so that all reminders of one customer are judged at the same
// moment.
void KundenListeNotifier::erinnere(const KundeModel &kunde, const QDateTime &jetzt)
{
    for (const Erinnerung &e : kunden::erinnerungen(kunde, jetzt))
        m_dienste.benachrichtiger.zeige(e.titel, e.text);
}

// Meant to run inside the store's queue, as its callers do. It stores the row, then tries to send
// it, then announces the change.
void KundenListeNotifier::speichereAktivitaet(const AktivitaetModel &a, bool neu)
{
    const BereichsTabelle &t = kundendb::kindTabellen().aktivitaeten.tabelle;
    const BereichsCodec<AktivitaetModel> codec(t.spaltenNamen());
    // Row and mark change together. If the mark were reset separately, a stop in between could
    // leave the new content marked as already sent.
    m_dienste.datenbank.transaktion([&] {
        bereich::schreibe(m_dienste.datenbank, t, codec.zeile(a));
        // A changed activity must be sent again.
        m_dienste.datenbank.ausfuehren(u"UPDATE aktivitaeten SET hochgeladen = 0 WHERE id = ?"_s,
                                       {a.id});
    });
    sendeAktivitaet(a);
    // Only a new activity moves the customer's next contact; editing an old one must not overwrite
    // a date set since. An activity whose customer isn't in the list is still stored, but there is
    // nothing to move.
    if (neu && a.naechsteAktionAm) {
        const QDateTime am = *a.naechsteAktionAm;
        if (m_store->finde(a.kundeId))
            (void)m_store->speichereNurLokal(a.kundeId,
                                             [am](KundeModel &k) { k.naechsterKontakt = am; });
    }
    emit aktivitaetenGeaendert(a.kundeId);
}

// The journal is part of the customer: recording, changing and removing an entry need the right
// to change the customer.
QFuture<void> KundenListeNotifier::aktivitaetHinzufuegen(AktivitaetModel aktivitaet)
{
    if (auto nein = verweigert(m_dienste.verlange, Recht::bearbeiten))
        return *nein;
    // The author is whoever records it: his profile name, else his address.
    if (!aktivitaet.nutzerUid && !aktivitaet.nutzerName) {
        // Reached only when neither author field is set, so an author the caller has supplied is
        // never replaced.
        const auto cloud = m_dienste.cloudNutzer ? m_dienste.cloudNutzer() : std::nullopt;
        if (cloud && !cloud->uid.isEmpty())
            aktivitaet.nutzerUid = cloud->uid;
        const auto profil = m_dienste.profilName ? m_dienste.profilName() : std::nullopt;
        if (profil && !profil->isEmpty())
            aktivitaet.nutzerName = profil;
        else if (cloud && cloud->email && !cloud->email->isEmpty())
            aktivitaet.nutzerName = cloud->email;
    }
    // The right and the author are settled before queueing, and the entry is captured by value
    // because the caller's object is gone when the step runs.
    return m_store->inReihe([this, aktivitaet] { speichereAktivitaet(aktivitaet, true); });
}

QFuture<void> KundenListeNotifier::aktivitaetAktualisieren(AktivitaetModel aktivitaet)
{
    if (auto nein = verweigert(m_dienste.verlange, Recht::bearbeiten))
        return *nein;
    // Passing `false` keeps the customer's next contact as it is. The author fields are stored as
    // the caller passes them.
    return m_store->inReihe([this, aktivitaet] { speichereAktivitaet(aktivitaet, false); });
}

QFuture<void> KundenListeNotifier::aktivitaetLoeschen(const QString &id)
{
    if (auto nein = verweigert(m_dienste.verlange, Recht::bearbeiten))
        return *nein;
    return m_store->inReihe([this, id] {
        // The customer's id has to be read before the row is deleted, as the signal needs it
        // afterwards. For an unknown id there is no row and no signal.
        const auto zeile =
            m_dienste.datenbank.eine(u"SELECT kundeId FROM aktivitaeten WHERE id = ?"_s, {id});
        m_dienste.datenbank.ausfuehren(u"DELETE FROM aktivitaeten WHERE id = ?"_s, {id});
        if (zeile)
            emit aktivitaetenGeaendert(zeile->value(u"kundeId"_s).toString());
        const QString uid = m_dienste.nutzer().uid;
        // While signed out the deletion stays local, since the cloud path contains the uid.
        if (uid.isEmpty())
            return;
        const QString pfad = sammlungen::aktivitaeten + u'/' + uid + u"/eintraege/"_s + id;
        // The local row is already gone at this point, so a failed deletion in the cloud is logged
        // and doesn't turn into a failure of this operation.
        m_dienste.dokumente.loesche(pfad).onFailed([pfad](const std::exception &e) {
            firestoreFehlerLoggen(e, u"Aktivität-Delete"_s, pfad, kundenTag);
        });
    });
}

// Reads the database on each call, newest entry first, and keeps no copy; the signal
// aktivitaetenGeaendert tells when a repeated call is worthwhile.
QList<AktivitaetModel> KundenListeNotifier::aktivitaetenFuerKunde(const QString &kundeId) const
{
    QList<AktivitaetModel> liste;
    jedeKindZeile<AktivitaetModel>(
        m_dienste.datenbank,
        kundendb::kindTabellen().aktivitaeten.tabelle,
        u"SELECT * FROM aktivitaeten WHERE kundeId = ? ORDER BY datum DESC"_s,
        {kundeId},
        u"Aktivität übersprungen: "_s,
        [&liste](AktivitaetModel a) { liste << std::move(a); });
    return liste;
}

QList<KundeAenderungModel> KundenListeNotifier::aenderungenFuerKunde(const QString &kundeId) const
{
    QList<KundeAenderungModel> liste;
    jedeKindZeile<KundeAenderungModel>(
        m_dienste.datenbank,
        kundendb::kindTabellen().aenderungen.tabelle,
        u"SELECT * FROM kunde_aenderungen WHERE kundeId = ? ORDER BY zeitpunkt DESC"_s,
        {kundeId},
        u"Änderung übersprungen: "_s,
        [&liste](KundeAenderungModel a) { liste << std::move(a); });
    return liste;
}

void KundenListeNotifier::sendeAktivitaet(const AktivitaetModel &a)
{
    // A row without an author passes the test below and is sent under the signed-in user. A row
    // held back keeps its mark at 0, so sendeOffene() finds it on a later sync.
    const QString uid = m_dienste.nutzer().uid;
    // Only the author sends his rows: another user's rows on a shared device stay his.
    if (uid.isEmpty() || (a.nutzerUid && !a.nutzerUid->isEmpty() && *a.nutzerUid != uid)) {
        logbuch::eintrag(kundenTag,
                         u"⚠ Kein User — Aktivität \""_s + a.beschreibung
                             + u"\" wird NICHT hochgeladen"_s);
        return;
    }
    m_journal.sende(journalZeile(
        u"aktivitaeten"_s, sammlungen::aktivitaeten + u'/' + uid + u"/eintraege/"_s + a.id, a));
}

void KundenListeNotifier::sendeAenderung(const KundeAenderungModel &a)
{
    const QString uid = m_dienste.nutzer().uid;
    // The same test as in sendeAktivitaet(), but a change that is held back leaves no log entry.
    if (uid.isEmpty() || (a.nutzerUid && !a.nutzerUid->isEmpty() && *a.nutzerUid != uid))
        return;
    m_journal.sende(journalZeile(u"kunde_aenderungen"_s,
                                 sammlungen::crmAenderungen + u'/' + uid + u"/eintraege/"_s + a.id,
                                 a));
}

// Rows recorded while signed out (no author) are taken over by the user who signs in on this
// device; rows of another author stay unsent until he signs in here.
void KundenListeNotifier::sendeOffene()
{
    const QString uid = m_dienste.nutzer().uid;
    if (uid.isEmpty())
        return;
    auto &db = m_dienste.datenbank;
    // Mirrors the author test of the two send methods and must change together with them. NULL
    // needs its own test because `= ?` never matches it, and the brackets are needed because AND
    // binds more tightly than OR: without them, authorless rows already sent would be selected
    // again.
    const QString filter =
        u" WHERE hochgeladen = 0 AND (nutzerUid = ? OR nutzerUid IS NULL OR nutzerUid = '')"_s;
    jedeKindZeile<AktivitaetModel>(db,
                                   kundendb::kindTabellen().aktivitaeten.tabelle,
                                   u"SELECT * FROM aktivitaeten"_s + filter,
                                   {uid},
                                   u"✗ Backfill-Aktivität: "_s,
                                   [this](const AktivitaetModel &a) { sendeAktivitaet(a); });
    jedeKindZeile<KundeAenderungModel>(db,
                                       kundendb::kindTabellen().aenderungen.tabelle,
                                       u"SELECT * FROM kunde_aenderungen"_s + filter,
                                       {uid},
                                       u"✗ Backfill-Änderung: "_s,
                                       [this](const KundeAenderungModel &a) { sendeAenderung(a); });
}

QFuture<void> KundenListeNotifier::synchronisiere()
{
    // Being signed out is not an error here: the caller gets a finished future and nothing is
    // sent.
    if (m_dienste.nutzer().uid.isEmpty())
        return QtFuture::makeReadyFuture();
    (void)m_store->inReihe([this] { sendeOffene(); });
    // bodies after the records: a body is written below a customer the cloud holds
    return fortsetzung::wennFertig(m_store->synchronisiere(),
                                   this,
                                   [this] {
                                       // The user is read again, since someone else may have
                                       // signed in while the customers were syncing.
                                       const BereichsNutzer n = m_dienste.nutzer();
                                       return m_inhalte->gleicheAb(
                                           liste(), [this, n](const KundeModel &k) {
                                               return bereich::darfHochladen(m_store->art(), k, n);
                                           });
                                   })
        .unwrap();
}

QFuture<void> KundenListeNotifier::debugAlleLoeschen()
{
    if (auto nein = verweigert(m_dienste.verlange, Recht::loeschen))
        return *nein;
    return m_store->inReihe([this] {
        m_dienste.datenbank.ausfuehren(u"DELETE FROM kunden"_s);
        // The deletion bypasses the store, so its list has to be reloaded in the same queue step;
        // otherwise it would go on showing customers the table no longer has.
        m_store->ladeJetzt();
    });
}

void KundenListeNotifier::leeren()
{
    m_store->leeren();
    (void)m_store->inReihe([this] {
        // Activities not yet sent stay in the database, because this may be their only copy;
        // sendeOffene() can still send them after a later sign-in.
        m_dienste.datenbank.ausfuehren(u"DELETE FROM aktivitaeten WHERE hochgeladen = 1"_s);
        m_inhalte->leeren();
    });
    m_journal.vergiss();
    // Withdraws the notifications as well, so that none remain for customers the list no longer
    // contains.
    m_dienste.benachrichtiger.alleZurueckziehen();
}
