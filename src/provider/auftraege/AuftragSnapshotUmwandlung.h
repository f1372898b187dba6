#pragma once

#include "models/projekt/ProjektModel.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class AuftragListeNotifier;

// Turns the orders older project files kept frozen inside a project into stored orders: a
// project already linked to an order only loses its snapshot, one without gets one confirmed
// order, numbered, owned and keyed as any new order. The order goes through the order store's
// own save, so its list, numbering, rights and upload are the store's; a snapshot is cleared
// only after its order was stored. The project list reaches a snapshot whenever it reads a row
// or cloud copy of an older build, also after the first load (the signed-in user's list comes
// after the signed-out one), so every change of the list is looked at; one run at a time, and
// a project whose conversion failed is left for the next start. Before the first run for a
// signed-in user the order store syncs, so an order another device already made from the same
// snapshot is found instead of made twice.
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

    // Converts what the project list holds now, once both lists are there; while a run is
    // under way it runs again after it. Answers the run's future (ready with 0 when there is
    // nothing to do): the number of orders made.
    QFuture<int> versuche();
    [[nodiscard]] bool laeuft() const { return m_laeuft; }

private:
    struct Schritt;
    [[nodiscard]] std::optional<ProjektModel> projekt(const QString &id) const;
    void weiter(const Schritt &schritt);
    void snapshotLoeschen(const QString &id, const Schritt &schritt);
    void scheitere(const QString &projektId, std::exception_ptr fehler, const Schritt &schritt);
    void ende(const Schritt &schritt);

    Dienste m_dienste;
    bool m_laeuft = false;
    bool m_nochmal = false;
    // the user whose orders were synced before his first run
    std::optional<QString> m_abgeglichenFuer;
    QSet<QString> m_gescheitert;
    QFuture<int> m_lauf;
};
