#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace kollaboration {

// A promise that, dropped unkept, fails instead of ending cancelled: Qt 6.4's failure handlers
// read a cancelled future's missing value.
template <typename R> struct GehaltenesVersprechen
{
    QPromise<R> versprechen;
    bool gehalten = false;

    GehaltenesVersprechen() { versprechen.start(); }
    ~GehaltenesVersprechen()
    {
        if (gehalten)
            return;
        versprechen.setException(std::make_exception_ptr(std::runtime_error("abgebrochen")));
        versprechen.finish();
    }
};

// Calls `weiter` with the finished future on `kontext`'s thread, also when it is finished
// already; nothing once `kontext` is gone (the returned future then fails). Qt 6.4's
// `then(context, …)` on a future that is already finished can drop its continuation, so the
// answers of this area go through a watcher, as the stores' answers do. What `weiter` returns
// ends the returned future; what it throws fails it.
template <typename T, typename F>
auto wennFertig(QFuture<T> zukunft, QObject *kontext, F weiter)
    -> QFuture<std::invoke_result_t<F, const QFuture<T> &>>
{
    using R = std::invoke_result_t<F, const QFuture<T> &>;
    auto halt = std::make_shared<GehaltenesVersprechen<R>>();
    QFuture<R> ergebnis = halt->versprechen.future();
    auto *waechter = new QFutureWatcher<T>(kontext);
    QObject::connect(waechter, &QFutureWatcherBase::finished, kontext, [waechter, halt, weiter] {
        waechter->deleteLater();
        try {
            if constexpr (std::is_void_v<R>)
                weiter(waechter->future());
            else
                halt->versprechen.addResult(weiter(waechter->future()));
        } catch (...) {
            halt->versprechen.setException(std::current_exception());
        }
        halt->gehalten = true;
        halt->versprechen.finish();
    });
    waechter->setFuture(zukunft);
    return ergebnis;
}

// The future's value, or `ersatz` when it failed or was cancelled.
template <typename T> T wertOder(const QFuture<T> &zukunft, T ersatz)
{
    try {
        if (zukunft.resultCount() > 0)
            return zukunft.result();
    } catch (...) {}
    return ersatz;
}

} // namespace kollaboration
