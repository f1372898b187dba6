#pragma once

#include "plattform/cloud/Anmeldung.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AnmeldeZustand;
class Uhr;
class Wecker;

// The three triggers that keep the areas in step with the cloud: a timer every 900 seconds and
// the return of the window after more than 59 seconds run the short sync; the sign-in of a user
// id other than the last one seen runs the sign-in sync once, after the next frame.
class SyncAusloeser final : public QObject
{
    Q_OBJECT

public:
    static constexpr int periodeMs = 900 * 1000;
    // A resume starts the short sync only when more whole seconds than this have passed since
    // the last one it started.
    static constexpr qint64 resumeSperreSekunden = 59;

    SyncAusloeser(Uhr &uhr,
                  AnmeldeZustand &anmeldung,
                  std::function<void()> kurzSync,
                  std::function<void()> anmeldeSync,
                  QObject *parent = nullptr);
    ~SyncAusloeser() override;

    // Listens to the sign-in reports and starts the timer (its first tick after 900 seconds).
    void starten();
    // The window is back in the foreground.
    void wiederAufgenommen();

private:
    void syncAusfuehren();
    void gemeldet(const std::optional<CloudNutzer> &nutzer);

    Uhr &m_uhr;
    AnmeldeZustand &m_anmeldung;
    std::function<void()> m_kurzSync;
    std::function<void()> m_anmeldeSync;
    std::unique_ptr<Wecker> m_periodischerSyncTimer;
    std::optional<QDateTime> m_letzterResumeSync;
    std::optional<QString> m_letzteUid;
    bool m_gestartet = false;
};
