#pragma once

#include "plattform/cloud/CloudFehler.h"

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// A cloud backend's worker: one thread that owns what the backend works on (`Platz`, a database
// or a connection). Work runs there in the order it was asked for and its results come back as
// futures, with its exceptions unchanged.
template <typename Platz> class CloudArbeiter
{
public:
    explicit CloudArbeiter(std::shared_ptr<Platz> platz)
        : m_platz(std::move(platz))
    {
        // One thread that never expires: a connection belongs to the thread that opened it,
        // and one client's work reaches the store in the order it was asked for.
        m_pool.setMaxThreadCount(1);
        m_pool.setExpiryTimeout(-1);
    }
    ~CloudArbeiter() { beenden(); }
    CloudArbeiter(const CloudArbeiter &) = delete;
    CloudArbeiter &operator=(const CloudArbeiter &) = delete;

    [[nodiscard]] Platz &platz() const { return *m_platz; }

    // Waits for the work in flight, then runs `aufraeumen` as the worker's last task; work asked
    // for later fails.
    void beenden(std::function<void(Platz &)> aufraeumen = {})
    {
        if (m_beendet)
            return;
        m_beendet = true;
        if (aufraeumen)
            m_pool.start(
                [platz = m_platz, aufraeumen = std::move(aufraeumen)] { aufraeumen(*platz); });
        m_pool.waitForDone();
    }

    template <typename F> auto lauf(F arbeit) -> QFuture<std::invoke_result_t<F, Platz &>>
    {
        using R = std::invoke_result_t<F, Platz &>;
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
        // The task shares the place, so that it never outlives what it works on.
        m_pool.start([platz = m_platz, versprechen, arbeit = std::move(arbeit)]() mutable {
            try {
                if constexpr (std::is_void_v<R>)
                    arbeit(*platz);
                else
                    versprechen->addResult(arbeit(*platz));
            } catch (...) {
                versprechen->setException(std::current_exception());
            }
            versprechen->finish();
        });
        return zukunft;
    }

private:
    QThreadPool m_pool;
    std::shared_ptr<Platz> m_platz;
    bool m_beendet = false;
};
