#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QString>

#include <optional>

// The rights a new member record gets from its role, in the stored form of the member record's
// `rechte` field: module key to the five right flags. The backend's member creation needs it;
// the application's own rights model reads the same form.
namespace heim {

// Nothing for a key that names no role.
[[nodiscard]] std::optional<CloudMap> rechteVorlage(const QString &rolle);

} // namespace heim
