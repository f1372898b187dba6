#pragma once

#include <QFuture>
#include <QObject>

#include <functional>

class Uhr;

// Brings up the cloud client: the embedded backend opens its cloud home, a hosted one connects.
class CloudStarter
{
public:
    virtual ~CloudStarter() = default;
    // Finishes when the client is ready; fails with the reason otherwise.
    [[nodiscard]] virtual QFuture<void> starte() = 0;
};

// How long start-up waits for the cloud client before it goes on offline.
constexpr int cloudStartZeitlimitMs = 5000;

// Starts the cloud client and calls `weiter` exactly once: when it is ready, when it failed or
// when `cloudStartZeitlimitMs` passed first. Failure and time-out are logged as
// "Firebase init: " with the error, a line break and the stack; start-up then goes on offline.
void starteCloudMitZeitlimit(CloudStarter &starter,
                             Uhr &uhr,
                             QObject *kontext,
                             std::function<void()> weiter);
