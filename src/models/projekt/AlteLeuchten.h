#pragma once

#include "kern/json/JsonFwd.h"

#include <QString>

namespace json {
struct LeseKontext;
}

// Earlier versions kept emergency luminaires in the escape routes and exit signs on the floor.
// These turn such an entry into the stored form of a luminaire placement of a room.
namespace projekt {

[[nodiscard]] json::Json notleuchteAlsPlatzierung(const json::Json &alt,
                                                  const QString &rettungswegId,
                                                  const json::LeseKontext &k);
[[nodiscard]] json::Json rettungszeichenAlsPlatzierung(const json::Json &alt,
                                                       const json::LeseKontext &k);

} // namespace projekt
