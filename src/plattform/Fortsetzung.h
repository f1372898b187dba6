#pragma once

#include "kern/Log.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

// The one way to go on after a future: on a QObject's thread, also when the future is finished
// already, and never once that object is gone.
namespace fortsetzung {

// The text of a failure as log lines and notices show it: a cloud error's "[code] message",
// any other error's text.
[[nodiscard]] QString fehlerTextVon(std::exception_ptr fehler);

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

namespace detail {

// Throws what ended the future if it brought no value: its failure, else its cancellation.
template <typename T> void pruefeErfolg(QFuture<T> zukunft)
{
    zukunft.waitForFinished();
    bool ohneWert = zukunft.isCanceled();
    if constexpr (!std::is_void_v<T>)
        ohneWert = ohneWert || zukunft.resultCount() == 0;
    if (ohneWert)
        throw std::runtime_error("abgebrochen");
}

// The first parameter of a callable with one call operator; `bekannt` is false for generic
// lambdas and callables without parameters.
template <typename M> struct ErsterParameterVon
{
    static constexpr bool bekannt = false;
    using Typ = void;
};
template <typename C, typename R, typename A, typename... Rest>
struct ErsterParameterVon<R (C::*)(A, Rest...) const>
{
    static constexpr bool bekannt = true;
    using Typ = A;
};
template <typename C, typename R, typename A, typename... Rest>
struct ErsterParameterVon<R (C::*)(A, Rest...)>
{
    static constexpr bool bekannt = true;
    using Typ = A;
};
template <typename F, typename = void> struct ErsterParameter : ErsterParameterVon<void>
{};
template <typename F>
struct ErsterParameter<F, std::void_t<decltype(&F::operator())>>
    : ErsterParameterVon<decltype(&F::operator())>
{};

// Whether `weiter` asks for the future itself. Judged by its declared parameter, not by what
// converts: a value type such as a JSON document converts from any range, a future included.
template <typename T, typename F> constexpr bool nimmtZukunft()
{
    using P = ErsterParameter<F>;
    if constexpr (P::bekannt)
        return std::is_same_v<std::remove_cvref_t<typename P::Typ>, QFuture<T>>;
    else
        return std::is_invocable_v<F &, const QFuture<T> &>;
}

// `weiter` takes the finished future itself, or (as Qt's own continuations) its value, or
// nothing after a future without value; the last two are skipped when the future failed.
template <typename T, typename F> struct Aufruf
{
    static constexpr bool mitZukunft = nimmtZukunft<T, F>();

    static auto rufe(F &weiter, const QFuture<T> &zukunft)
    {
        if constexpr (mitZukunft) {
            return weiter(zukunft);
        } else if constexpr (std::is_void_v<T>) {
            pruefeErfolg(zukunft);
            return weiter();
        } else {
            pruefeErfolg(zukunft);
            return weiter(zukunft.result());
        }
    }

    using Ergebnis = decltype(rufe(std::declval<F &>(), std::declval<const QFuture<T> &>()));
};

} // namespace detail

// Calls `weiter` on `kontext`'s thread once `zukunft` is finished, also when it is finished
// already; nothing once `kontext` is gone (the returned future then fails). Qt 6.4's
// `then(context, …)` on a future that is already finished can drop its continuation, and in
// debug builds asserts when the context died first, so every continuation goes through a
// watcher owned by the context. What `weiter` returns ends the returned future (a returned
// future can be `unwrap()`ped); what it throws fails it.
template <typename T, typename F>
auto wennFertig(QFuture<T> zukunft, QObject *kontext, F weiter)
    -> QFuture<typename detail::Aufruf<T, F>::Ergebnis>
{
    using R = typename detail::Aufruf<T, F>::Ergebnis;
    auto halt = std::make_shared<GehaltenesVersprechen<R>>();
    QFuture<R> ergebnis = halt->versprechen.future();
    // The watcher lives on the context's thread, also when a worker asks: a worker thread has
    // no event loop to hand it the future's end.
    auto beobachte = [zukunft, kontext, halt, weiter = std::move(weiter)]() mutable {
        auto *waechter = new QFutureWatcher<T>(kontext);
        QObject::connect(waechter,
                         &QFutureWatcherBase::finished,
                         kontext,
                         [waechter, halt, weiter = std::move(weiter)]() mutable {
                             waechter->deleteLater();
                             try {
                                 if constexpr (std::is_void_v<R>)
                                     detail::Aufruf<T, F>::rufe(weiter, waechter->future());
                                 else
                                     halt->versprechen.addResult(
                                         detail::Aufruf<T, F>::rufe(weiter, waechter->future()));
                             } catch (...) {
                                 halt->versprechen.setException(std::current_exception());
                             }
                             halt->gehalten = true;
                             halt->versprechen.finish();
                         });
        waechter->setFuture(zukunft);
    };
    if (QThread::currentThread() == kontext->thread())
        beobachte();
    else
        QMetaObject::invokeMethod(kontext, std::move(beobachte), Qt::QueuedConnection);
    return ergebnis;
}

// Qt's `onFailed(context, …)` as `wennFertig` goes on: `behandle` runs on `kontext`'s thread when
// `zukunft` failed, with the failure where it takes one (then only for failures of that type;
// others go on failing), and what it returns is the value. A value is passed on; a cancellation
// fails the returned future as `wennFertig` does. Qt 6.4's own asserts in debug builds when its
// context died before the failure came, as an upload failing while the program closed did.
template <typename T, typename F>
QFuture<T> beiFehler(QFuture<T> zukunft, QObject *kontext, F behandle)
{
    return wennFertig(
        zukunft, kontext, [behandle = std::move(behandle)](QFuture<T> fertig) mutable -> T {
            using P = detail::ErsterParameter<F>;
            try {
                fertig.waitForFinished();
            } catch (const std::remove_cvref_t<
                     std::conditional_t<P::bekannt, typename P::Typ, std::exception>> &fehler) {
                if constexpr (P::bekannt)
                    return behandle(fehler);
                else
                    return behandle();
            } catch (...) {
                if constexpr (P::bekannt)
                    throw;
                else
                    return behandle();
            }
            detail::pruefeErfolg(fertig);
            if constexpr (!std::is_void_v<T>)
                return fertig.result();
        });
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

template <typename Z> struct ZukunftWert;
template <typename T> struct ZukunftWert<QFuture<T>>
{
    using Typ = T;
};

// Runs `aufruf` (which returns a QFuture of a value) and calls `gut` with the value or
// `schlecht` with the failure's text, on `kontext`'s thread, once the answer is there; nothing
// is called once `kontext` is gone. An exception thrown by `aufruf` itself counts as a failure;
// one thrown by `gut` or `schlecht` is logged under `tag` and goes no further.
template <typename Aufruf, typename Gut, typename Schlecht>
void frage(QObject *kontext, const QString &tag, Aufruf &&aufruf, Gut gut, Schlecht schlecht)
{
    using Zukunft = std::invoke_result_t<Aufruf>;
    using T = typename ZukunftWert<Zukunft>::Typ;
    static_assert(!std::is_void_v<T>, "frage() erwartet eine Antwort mit Wert");
    Zukunft zukunft;
    try {
        zukunft = std::forward<Aufruf>(aufruf)();
    } catch (...) {
        QPromise<T> p;
        p.start();
        p.setException(std::current_exception());
        p.finish();
        zukunft = p.future();
    }
    wennFertig(
        zukunft, kontext, [tag, gut = std::move(gut), schlecht = std::move(schlecht)](Zukunft f) {
            QString fehler;
            try {
                f.waitForFinished();
            } catch (...) {
                fehler = fehlerTextVon(std::current_exception());
            }
            if (fehler.isEmpty() && f.resultCount() == 0)
                fehler = QStringLiteral("Abgebrochen");
            try {
                if (fehler.isEmpty())
                    gut(f.result());
                else
                    schlecht(fehler);
            } catch (...) {
                logbuch::eintrag(tag, fehlerTextVon(std::current_exception()));
            }
        });
}

// A future that has already failed with `fehler`.
template <typename T, typename Fehler> [[nodiscard]] QFuture<T> fehlgeschlagen(const Fehler &fehler)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(fehler));
}

} // namespace fortsetzung
