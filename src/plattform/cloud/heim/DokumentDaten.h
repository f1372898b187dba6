#pragma once

#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/SchreibStapel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// How the cloud home keeps documents: paths, the stored form of values and what a write makes
// of a stored document.
namespace heim {

// A path is valid when it has no empty segment, no "." or ".." and no backslash or control
// character; a document path has an even number of segments, a collection path an odd one.
[[nodiscard]] bool istGueltigerPfad(const QString &pfad);
[[nodiscard]] bool istDokumentPfad(const QString &pfad);
[[nodiscard]] bool istSammlungsPfad(const QString &pfad);
// Throws CloudFehler "invalid-argument" unless `pfad` is a valid document path.
void pruefeDokumentPfad(const QString &pfad);
// "a/b/c/d" → "a/b/c"
[[nodiscard]] QString sammlungVon(const QString &dokumentPfad);
// "a/b/c/d" → "d"
[[nodiscard]] QString idVon(const QString &pfad);

// Stored form: JSON, timestamps as {"$zeit": µs}, non-finite reals as {"$real": "NaN"}, map
// keys that begin with "$" escaped by one more "$".
[[nodiscard]] QByteArray kodiere(const CloudMap &daten);
[[nodiscard]] CloudMap dekodiere(const QByteArray &text);
// The plain JSON of a document (as cloud::zuJson writes it) from its stored text and the data
// read from it: the stored text itself when nothing in it is spelt in the stored form's own way.
[[nodiscard]] QByteArray klartext(QByteArrayView gespeichert, const CloudMap &daten);
// Whether `klartext` has to write the stored text anew, so needs the whole document's data.
[[nodiscard]] bool brauchtKlartext(QByteArrayView gespeichert);

// The document after a write: `vorher` is the stored data (nothing when missing); nothing
// comes back for a deletion. Transforms are resolved against the stored values with `jetzt`
// as the server's time. Throws CloudFehler "not-found" for an update of a missing document
// and "invalid-argument" for a transform where none may stand.
[[nodiscard]] std::optional<CloudMap> nachDemSchreiben(const std::optional<CloudMap> &vorher,
                                                       const Schreibvorgang &vorgang,
                                                       Zeitstempel jetzt);

} // namespace heim
