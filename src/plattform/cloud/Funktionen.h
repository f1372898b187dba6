#pragma once

#include "kern/json/Json.h"

#include <QFuture>
#include <QString>

// How long a function call may take before it fails with "unavailable".
constexpr int funktionZeitlimitMs = 60000;

// Callable cloud functions: a name and a JSON map of arguments in, the function's result map
// out. A refusal or failure arrives as CloudFehler in the future, with the function's code
// ("permission-denied", "already-exists", "internal", "unavailable", ...) and message.
class Funktionen
{
public:
    virtual ~Funktionen() = default;

    // The result when it is a JSON object, else an empty object.
    virtual QFuture<json::Json> aufrufen(const QString &name, const json::Json &argumente) = 0;
};
