#pragma once

#include "kern/json/Json.h"

#include <QByteArray>
#include <QString>

// The callable protocol of cloud functions: a POST whose JSON body holds the arguments under
// `data`, answered with `result` or with `error` {status, message}.
namespace cloud {

// "https://" + host + "/" + name; the host is made of region, "-", project id and domain.
[[nodiscard]] QString funktionsAdresse(const QString &region,
                                       const QString &projektId,
                                       const QString &domain,
                                       const QString &name);
// {"data": argumente}
[[nodiscard]] QByteArray funktionsAnfrage(const json::Json &argumente);
// The result map of an answer; throws CloudFehler with the function's code and message for
// any status but 200. An empty or unreadable body counts as an empty object.
[[nodiscard]] json::Json funktionsAntwort(int status, const QByteArray &koerper);
// The error of a call that never got an answer (no connection, time-out).
[[nodiscard]] QString nichtErreichbar(const QString &fehler);

} // namespace cloud
