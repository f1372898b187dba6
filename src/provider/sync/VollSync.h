#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class SyncRegister;
class Uhr;

// How one module of the full sync went.
struct SyncModulErgebnis
{
    QString modul;
    bool erfolg = false;
    // the error's text when the module's sync raised
    std::optional<QString> fehler;
    qint64 dauerMs = 0;

    bool operator==(const SyncModulErgebnis &) const = default;
};

struct SyncErgebnis
{
    // one per module, in the order of vollSyncModule()
    QList<SyncModulErgebnis> ergebnisse;
    qint64 dauerMs = 0;

    [[nodiscard]] int erfolgreich() const;
    [[nodiscard]] int fehlgeschlagen() const;
    [[nodiscard]] bool vollstaendig() const { return fehlgeschlagen() == 0; }
};

// Runs every area's part of the full sync at once and reports each module's outcome. A module
// fails only when its sync raises; the others carry on.
class VollSync : public QObject
{
    Q_OBJECT

public:
    VollSync(const SyncRegister &syncs, Uhr &uhr, QObject *parent = nullptr);

    // Never fails; answers once every module has finished.
    [[nodiscard]] QFuture<SyncErgebnis> syncAlle();

private:
    const SyncRegister &m_syncs;
    Uhr &m_uhr;
};
