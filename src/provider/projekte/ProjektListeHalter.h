#pragma once

#include "kern/Zeitpunkt.h"
#include "models/projekt/ProjektModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

enum class Sicherung {
    // 300 ms after the last change
    spaeter,
    // at once, in the background; a failed write takes the change back
    sofort,
};

// The version of a project last in step with the cloud: what both sides held after the last
// upload or take-over. A side whose version differs from it has changed since.
struct Abgleichstand
{
    Zeitpunkt geaendertAm;
    // of the compact JSON
    QByteArray hash;

    bool operator==(const Abgleichstand &) const = default;
};

// Both sides changed a project since they were last in step. The rule that shows the later
// version stays; the other one is kept in the list as `kopie`.
struct ProjektKonflikt
{
    QString projektId;
    QString name;
    Zeitpunkt lokalGeaendertAm;
    Zeitpunkt cloudGeaendertAm;
    QString kopieId;

    bool operator==(const ProjektKonflikt &) const = default;
};

// What the cloud and attachment syncs need of the project list store. An answer that arrives
// after a wait is applied to the list held when it arrives, never to a copy taken before the
// wait, so an edit made meanwhile is not lost.
class ProjektListeHalter
{
public:
    virtual ~ProjektListeHalter() = default;

    [[nodiscard]] virtual const QList<ProjektModel> &gehalteneListe() const = 0;
    // Raised with every change of user: an answer for an earlier user is dropped.
    [[nodiscard]] virtual quint64 nutzerGeneration() const = 0;
    // Publishes `liste` and saves it.
    virtual void listeUebernehmen(const QList<ProjektModel> &liste, Sicherung sicherung) = 0;

    // The version last in step with the cloud; none before the first.
    [[nodiscard]] virtual std::optional<Abgleichstand> abgleich(const QString &projektId) const = 0;
    virtual void abgleichMerken(const QString &projektId, const Abgleichstand &stand) = 0;
    // Tells the pages and the log.
    virtual void konfliktMelden(const ProjektKonflikt &konflikt) = 0;
};
