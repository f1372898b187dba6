#pragma once

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <type_traits>

class Uhr;
struct HeimArbeitsplatz;

// The cloud home's worker: one thread that owns the database connection and the stores on it.
// Identity, documents, files and functions hand their work to it and get futures back.
class HeimArbeiter
{
public:
    HeimArbeiter(const QString &ordner, int passwortIterationen, Uhr &uhr);
    ~HeimArbeiter();
    HeimArbeiter(const HeimArbeiter &) = delete;
    HeimArbeiter &operator=(const HeimArbeiter &) = delete;

    [[nodiscard]] Uhr &uhr() const { return m_uhr; }
    [[nodiscard]] Zeitstempel jetzt() const;

    // Waits for the work in flight and closes the database; work asked for later fails.
    void beenden();

    // Runs `arbeit` with the worker's objects on the worker thread. Its exceptions reach the
    // future unchanged.
    template <typename F>
    auto imHeim(F arbeit) -> QFuture<std::invoke_result_t<F, HeimArbeitsplatz &>>
    {
        using R = std::invoke_result_t<F, HeimArbeitsplatz &>;
        auto versprechen = std::make_shared<QPromise<R>>();
        QFuture<R> zukunft = versprechen->future();
        versprechen->start();
        if (m_beendet) {
            // Work asked for while the application shuts down fails at once, so that nothing
            // is left to wait for.
            versprechen->setException(std::make_exception_ptr(
                CloudFehler(QStringLiteral("unavailable"), QStringLiteral("Cloud beendet"))));
            versprechen->finish();
            return zukunft;
        }
        m_pool.start([halter = m_halter, versprechen, arbeit = std::move(arbeit)]() mutable {
            try {
                if constexpr (std::is_void_v<R>)
                    arbeit(halter->arbeitsplatz());
                else
                    versprechen->addResult(arbeit(halter->arbeitsplatz()));
            } catch (...) {
                versprechen->setException(std::current_exception());
            }
            versprechen->finish();
        });
        return zukunft;
    }

private:
    // Shared with the queued tasks, so that a task never outlives what it works on.
    struct Halter
    {
        QString ordner;
        int iterationen = 0;
        std::unique_ptr<HeimArbeitsplatz> platz;
        HeimArbeitsplatz &arbeitsplatz();
    };

    Uhr &m_uhr;
    QThreadPool m_pool;
    std::shared_ptr<Halter> m_halter;
    bool m_beendet = false;
};
