#pragma once

#include "models/projekt/ProjektModel.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class AuftragListeNotifier;

// Turns the orders older project files kept frozen inside a project into stored orders, once
// per run and project: a project already linked to an order only loses its snapshot, one
// without gets one confirmed order, numbered, owned and keyed as any new order. The order goes
// through the order store's own save, so its list, numbering, rights and upload are the
// store's; a snapshot is cleared only after its order was stored, so a failure leaves it to
// the next start. Signed in, the order store's sync runs first, so an order another device
// already made from the same snapshot is found instead of made twice.
class AuftragSnapshotUmwandlung final : public QObject
{
public:
    struct Dienste
    {
        AuftragListeNotifier &auftraege;
        // whether the project list was read; before that its emptiness means nothing
        std::function<bool()> projekteGeladen;
        // the list as held now
        std::function<QList<ProjektModel>()> projekte;
        std::function<QFuture<void>(const ProjektModel &)> projektAktualisieren;
        std::function<QDateTime()> jetzt;
    };

    explicit AuftragSnapshotUmwandlung(Dienste dienste, QObject *parent = nullptr);

    // Starts the run once both lists are there; every later call does nothing. Answers the
    // run's future (ready with 0 when it cannot start yet): the number of orders made.
    QFuture<int> versuche();
    [[nodiscard]] bool gestartet() const { return m_gestartet; }

private:
    struct Schritt;
    [[nodiscard]] std::optional<ProjektModel> projekt(const QString &id) const;
    void weiter(const Schritt &schritt);
    void snapshotLoeschen(const QString &id, const Schritt &schritt);
    void scheitere(std::exception_ptr fehler, const Schritt &schritt);

    Dienste m_dienste;
    bool m_gestartet = false;
    QFuture<int> m_lauf;
};
