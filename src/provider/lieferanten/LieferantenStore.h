#pragma once

#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/lieferanten/LieferantAenderungModel.h"
#include "models/lieferanten/LieferantAktivitaetModel.h"
#include "models/lieferanten/LieferantModel.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/bereich/ZeilenVersand.h"

#include <QFuture>
#include <QObject>

#include <functional>

// The supplier store: the visible suppliers and every operation that changes one. Every write
// asks the rights of the supplier module first; a refusal reaches the caller in the future.
// Suppliers are archived, never deleted. Each of the four supplier operations leaves its
// change-log entries (stored with the record, mirrored below the supplier in the cloud). A
// journal row the cloud did not take when it was made (offline, signed out, a lost answer)
// goes again with every sync while the user may change its supplier.
class LieferantenStore : public QObject
{
    Q_OBJECT

public:
    using Aenderung = std::function<void(LieferantModel &)>;

    struct Dienste
    {
        BereichsStore<LieferantModel> &store;
        std::function<BereichsNutzer()> nutzer;
        // throws Fehler when the user may not do this
        std::function<void(Modul, Recht)> verlange;
    };

    explicit LieferantenStore(Dienste dienste, QObject *parent = nullptr);
    // What makes the suppliers an area store: table, collection, sharing fields, order.
    [[nodiscard]] static BereichsArt<LieferantModel> art();

    [[nodiscard]] const QList<LieferantModel> &liste() const;
    [[nodiscard]] QList<LieferantModel> aktive() const;
    [[nodiscard]] std::optional<LieferantModel> lieferant(const QString &id) const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] const QString &ladeFehler() const;
    [[nodiscard]] BereichsStore<LieferantModel> &store() const { return m_dienste.store; }
    // Whether the user may do this in the supplier module; pages hide what he may not.
    [[nodiscard]] bool darf(Recht recht) const;

    QFuture<void> laden();
    QFuture<void> hinzufuegen(LieferantModel lieferant);
    QFuture<void> aktualisieren(const QString &id, Aenderung aenderung);
    // The reason is trimmed; a blank reason archives nothing.
    QFuture<void> archivieren(const QString &id, const QString &grund);
    QFuture<void> reaktivieren(const QString &id);
    // The suppliers' sync, then the journal rows the cloud does not hold yet.
    QFuture<void> synchronisiere();
    void leeren();

    // Newest first; rows that cannot be read are left out.
    [[nodiscard]] QList<LieferantAenderungModel> aenderungenFuerLieferant(const QString &id) const;
    [[nodiscard]] QList<LieferantAktivitaetModel>
    aktivitaetenFuerLieferant(const QString &id) const;
    // Recording a contact is a change of the supplier: it needs the right to change one.
    QFuture<void> aktivitaetHinzufuegen(LieferantAktivitaetModel aktivitaet);

signals:
    void geaendert();
    // A supplier's activities or change log got a row.
    void protokollGeaendert(const QString &lieferantId);

private:
    // Writes the journal rows (in the transaction of the supplier's write, when there is one);
    // the result sends them and tells the page, once the supplier is stored.
    [[nodiscard]] std::function<void()>
    protokolliere(const QList<LieferantAenderungModel> &eintraege);
    // The row's documents below the supplier and below its company copy.
    [[nodiscard]] ZeilenVersand::Zeile unterSatz(const BereichsNutzer &n,
                                                 const QString &lieferantId,
                                                 const QString &sammlung,
                                                 const QString &tabelle,
                                                 const QString &id,
                                                 const json::Json &daten) const;
    void sendeUnterSatz(const QString &lieferantId,
                        const QString &sammlung,
                        const QString &tabelle,
                        const QString &id,
                        const json::Json &daten);
    // The unsent journal rows of the suppliers the user may change, in batches.
    void sendeOffene();
    QFuture<void> schalteArchiv(const QString &id, bool archiviert, const QString &grund);

    Dienste m_dienste;
    ZeilenVersand m_versand;
};
