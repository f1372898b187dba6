#pragma once

#include "plattform/Geheimnisspeicher.h"
#include "plattform/Schluesselbund.h"

#include <QString>

#include <memory>

// Which store keeps the secrets. Decided here, where it is known whether this build has a key
// ring library, so every layer above gets the same answer.
namespace geheimnisse {

// The operating system's key ring; none when this build was made without the library.
[[nodiscard]] std::unique_ptr<Schluesselbund> systemSchluesselbund(const QString &dienstName);

// Secrets in `schluesselbund`, with the owner-only file `ersatzDatei` as the fallback for a
// machine whose secret service does not answer; the file alone without a key ring.
[[nodiscard]] std::unique_ptr<Geheimnisspeicher>
speicher(std::unique_ptr<Schluesselbund> schluesselbund, const QString &ersatzDatei);

} // namespace geheimnisse
