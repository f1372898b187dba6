#pragma once

#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/kunden/AktivitaetModel.h"
#include "models/kunden/KundeAenderungModel.h"
#include "models/kunden/KundeModel.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/bereich/ZeilenVersand.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class Benachrichtiger;
class BesprechungsInhalte;

// The customer store: the visible customers as state and every operation that changes a
// customer, its contacts, delivery addresses and meeting notes, its activities and its
// data-protection note. Each change goes to the file first, then to the change log, the
// cloud and the reminders. Operations run in the area store's queue on the stored record, so
// two quick edits both arrive; their futures carry a refusal (Fehler) to the page.
class KundenListeNotifier : public QObject
{
    Q_OBJECT

public:
    using Aenderung = std::function<void(KundeModel &)>;

    struct Dienste
    {
        Datenbank &datenbank;
        Dokumente &dokumente;
        Uhr &uhr;
        Benachrichtiger &benachrichtiger;
        std::function<BereichsNutzer()> nutzer;
        // the signed-in account as the identity service names it
        std::function<std::optional<CloudNutzer>()> cloudNutzer;
        // the author name of change-log rows; nothing without a loaded profile
        std::function<std::optional<QString>()> profilName;
        // throws Fehler when the user may not do this
        std::function<void(Modul, Recht)> verlange;
        // the area module's store; without one the object keeps a store of its own
        BereichsStore<KundeModel> *store = nullptr;
    };

    explicit KundenListeNotifier(Dienste dienste, QObject *parent = nullptr);
    // What makes the customers an area store: table, collections, sharing fields, order.
    [[nodiscard]] static BereichsArt<KundeModel> art();
    ~KundenListeNotifier() override;

    [[nodiscard]] const QList<KundeModel> &liste() const;
    [[nodiscard]] std::optional<KundeModel> kunde(const QString &id) const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] const QString &ladeFehler() const;
    [[nodiscard]] BereichsStore<KundeModel> &store() const { return *m_store; }

    QFuture<void> laden();
    void ladeJetzt();

    QFuture<void> kundeHinzufuegen(KundeModel kunde);
    // Adds many customers in one step (a restore): the checks of kundeHinzufuegen, in order;
    // the first refusal keeps the customers before it and fails with it.
    QFuture<void> kundenHinzufuegen(QList<KundeModel> kunden);
    // Changes the stored customer; the change log compares the stored and the changed copy.
    QFuture<void> kundeAktualisieren(const QString &id, Aenderung aenderung);
    QFuture<void> kundeArchivieren(const QString &id, const QString &grund);
    QFuture<void> kundeReaktivieren(const QString &id);
    // Not archived, number equal ignoring case; nothing for an empty number.
    [[nodiscard]] std::optional<KundeModel> findeNachKundennummer(const QString &nummer) const;
    QFuture<void> kundeAktualisierenAusProjekt(const QString &id,
                                               const QString &kontaktEmail,
                                               const QString &firmenName,
                                               const QString &kontaktTelefon,
                                               const QString &kontaktName);

    QFuture<void> ansprechpartnerHinzufuegen(const QString &kundeId, AnsprechpartnerModel a);
    QFuture<void> ansprechpartnerAktualisieren(const QString &kundeId, AnsprechpartnerModel a);
    QFuture<void> ansprechpartnerLoeschen(const QString &kundeId, const QString &id);
    QFuture<void> lieferadresseHinzufuegen(const QString &kundeId, KundenLieferadresse l);
    QFuture<void> lieferadresseAktualisieren(const QString &kundeId, KundenLieferadresse l);
    QFuture<void> lieferadresseLoeschen(const QString &kundeId, const QString &id);
    // A note's transcript and protocol are stored beside the customer record; the record keeps
    // the head (see besprechungen::teile).
    QFuture<void> besprechungsNotizHinzufuegen(const QString &kundeId, json::Json notiz);
    QFuture<void> besprechungsNotizAktualisieren(const QString &kundeId, json::Json notiz);
    QFuture<void> besprechungsNotizLoeschen(const QString &kundeId, const QString &id);
    // The customer's notes with their transcripts and protocols.
    [[nodiscard]] QList<json::Json> besprechungsNotizen(const QString &kundeId) const;
    // Copies with the bodies of their notes put back (backup, data export).
    [[nodiscard]] KundeModel mitInhalten(KundeModel kunde) const;
    [[nodiscard]] QList<KundeModel> alleMitInhalten() const;
    QFuture<void> kundeDsgvoHinweisVermerken(const QString &kundeId, const QString &email);

    QFuture<void> aktivitaetHinzufuegen(AktivitaetModel aktivitaet);
    QFuture<void> aktivitaetAktualisieren(AktivitaetModel aktivitaet);
    QFuture<void> aktivitaetLoeschen(const QString &id);
    [[nodiscard]] QList<AktivitaetModel> aktivitaetenFuerKunde(const QString &kundeId) const;
    [[nodiscard]] QList<KundeAenderungModel> aenderungenFuerKunde(const QString &kundeId) const;

    // The two-way sync of the customers, then the activities and change-log rows this user
    // recorded and has not sent yet.
    QFuture<void> synchronisiere();
    // Deletes the local customers (not their history); the next sync brings back what the
    // cloud holds. Needs the delete right.
    QFuture<void> debugAlleLoeschen();
    // Another account signs in on this device.
    void leeren();

signals:
    void geaendert();
    // The journal of this customer changed: an activity recorded, changed or removed, from
    // whichever page or dialog; its tabs read it again from here.
    void aktivitaetenGeaendert(const QString &kundeId);

private:
    struct Stapel;
    // Hands a batch its worker made ready to the store, in the store's queue.
    QFuture<void> stapelUebergeben(Stapel stapel);
    // Writes the change-log rows of a change (in the customer's transaction); the result sends
    // them once the customer is stored.
    [[nodiscard]] std::function<void()> schreibeAenderungen(const KundeModel &alt,
                                                            const KundeModel &neu);
    void erinnere(const KundeModel &kunde);
    void erinnere(const KundeModel &kunde, const QDateTime &jetzt);
    void speichereAktivitaet(const AktivitaetModel &a, bool neu);
    void sendeAktivitaet(const AktivitaetModel &a);
    void sendeAenderung(const KundeAenderungModel &a);
    void sendeOffene();
    QFuture<void> aendere(const QString &id, Aenderung aenderung, bool archivNachricht = false);
    QFuture<void> speichereNotiz(const QString &kundeId, json::Json notiz, bool neu);
    // Moves the bodies still held in customer records (files and cloud copies of earlier
    // builds, restored backups) beside them.
    void lagereInhalteAus();

    Dienste m_dienste;
    std::unique_ptr<BereichsStore<KundeModel>> m_eigenerStore;
    BereichsStore<KundeModel> *m_store;
    std::unique_ptr<BesprechungsInhalte> m_inhalte;
    // activities and change log, each row marked once the cloud holds it
    ZeilenVersand m_journal;
    bool m_auslagerungLaeuft = false;
};
