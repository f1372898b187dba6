#pragma once

#include "models/firma/FirmenDokument.h"
#include "models/firma/MitgliedsEintrag.h"

struct Dokument;

// The company layer's records read from cloud documents.
namespace firma {

// Reads a member record leniently: a field holding a value of the wrong kind takes its default
// and leaves one log line, so that one bad field never hides the member (or the company's
// whole member list). The id is the document's.
[[nodiscard]] MitgliedsEintrag leseMitgliedsEintrag(const Dokument &dokument);

// Reads a company document leniently, as above.
[[nodiscard]] FirmenDokument leseFirmenDokument(const Dokument &dokument);

// The fields of a member record that decide rights: what this device remembers of the
// signed-in user's own record, and nothing of the staff master data. Without the id.
[[nodiscard]] json::Json rechteFelder(const MitgliedsEintrag &eintrag);

// Whether a text taken from stored data can name one document in a collection: not empty and
// no "/", which would address another document.
[[nodiscard]] bool istDokumentId(const QString &text);

} // namespace firma
