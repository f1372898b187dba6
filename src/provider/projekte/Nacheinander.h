#pragma once

#include <QFuture>
#include <QList>

#include <functional>

class QObject;

namespace projekte {

using Schritt = std::function<QFuture<void>()>;

// Runs the steps one after another on `kontext`'s thread, each started when the one before has
// finished; a failed step does not stop the rest. The future finishes after the last step, or
// early when `kontext` is gone; it never fails.
QFuture<void> nacheinander(QObject *kontext, QList<Schritt> schritte);

} // namespace projekte
