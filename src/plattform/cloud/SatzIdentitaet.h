#pragma once

#include "plattform/cloud/Dokumente.h"

#include <QString>

// A synchronised record is the document it lies in: its identity is the document's id, whatever
// its data say. A document whose data name another id is no copy of that record, however it got
// into a pull (the cloud's rules refuse to write one), and the syncs drop it.
namespace cloud {

// The data's `id` is the document's id.
[[nodiscard]] bool traegtEigeneId(const Dokument &dokument);

// Throws Fehler unless the id a record read from a document (or a file its metadata document
// named) carries is the id it was expected under.
void pruefeSatzId(const QString &erwartet, const QString &gelesen);

} // namespace cloud
