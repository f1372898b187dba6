#pragma once

#include "models/projekt/ProjektModel.h"

#include <QByteArray>

// The content hash the syncs compare: SHA-1 of the compact JSON of a project as its text reads
// back (reading derives parts of it, the walls), without the record's version, which is the
// cloud's bookkeeping. Every reading of the same text gives the same hash.
namespace projekte {

// The hash of a project read from a stored text, which is in the form every later reading of
// that text gives.
[[nodiscard]] QByteArray gelesenHash(const ProjektModel &gelesen);

// A project's stored text and its content hash.
struct TextMitHash
{
    QByteArray text;
    QByteArray hash;
};

// Writes the project's text and hashes the project that text reads back as. A project in its
// read form (one loaded, or changed by operations that keep it so) is hashed from the text just
// written, without writing it a second time. Throws only when the text cannot be written.
[[nodiscard]] TextMitHash mitHash(const ProjektModel &projekt);

} // namespace projekte
