#pragma once

#include "kern/json/Json.h"
#include "plattform/cloud/CloudFehler.h"

#include <QString>

// What the home's functions share: refusing a call with the protocol's code, and reading a
// required text argument.
namespace heimfunktionen {

[[noreturn]] inline void wirf(const char16_t *code, const QString &meldung)
{
    throw CloudFehler(QString::fromUtf16(code), meldung);
}

inline QString pflichtText(const json::Json &argumente, const char *schluessel)
{
    const QString wert = json::textOder(argumente, schluessel).trimmed();
    if (wert.isEmpty())
        wirf(u"invalid-argument",
             QStringLiteral("Argument fehlt: ") + QString::fromLatin1(schluessel));
    return wert;
}

} // namespace heimfunktionen
