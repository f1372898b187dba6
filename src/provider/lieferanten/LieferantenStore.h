#pragma once

#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/lieferanten/LieferantModel.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QObject>

#include <functional>

// The supplier store: the visible suppliers and every operation that changes one. Every write
// asks the rights of the supplier module first; a refusal reaches the caller in the future.
// Suppliers are archived, never deleted.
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
    QFuture<void> synchronisiere();
    void leeren();

signals:
    void geaendert();

private:
    Dienste m_dienste;
};
