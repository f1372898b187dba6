#pragma once

#include "kern/Log.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

// Waiting for the cloud's answers on the stores' thread.
namespace firma {

// The text of a failure as log lines and notices show it: a cloud error's "[code] message",
// any other error's text.
[[nodiscard]] QString fehlerTextVon(std::exception_ptr fehler);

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
    auto *waechter = new QFutureWatcher<T>(kontext);
    QObject::connect(waechter,
                     &QFutureWatcher<T>::finished,
                     kontext,
                     [waechter, tag, gut = std::move(gut), schlecht = std::move(schlecht)] {
                         waechter->deleteLater();
                         Zukunft f = waechter->future();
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
    waechter->setFuture(zukunft);
}

} // namespace firma
