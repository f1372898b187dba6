#pragma once

#include "models/anhaenge/BelegAnhangModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Files attached to documents: where their bytes lie in the cloud's file storage, how large
// they may be and how their size reads.
namespace anhang {

// 20 MiB; a file of exactly this size is accepted.
inline constexpr qint64 maxBytes = 20LL * 1024 * 1024;

// "belege/<folder>/<kind>/<document id>/<attachment id><extension>": the folder is the company
// key, or "u_" and the user id without one; the extension is the file name's from its last dot,
// case kept. Nothing when a part would leave its folder (a slash, "..", empty ids); an extension
// of other than letters and digits is left out, as the picked name is outside input.
[[nodiscard]] std::optional<QString> storagePfad(const QString &firmenSchluessel,
                                                 const QString &uid,
                                                 const QString &belegTyp,
                                                 const QString &belegId,
                                                 const QString &anhangId,
                                                 const QString &dateiname);

// "1023 B", "1024 KB", "1.0 MB": decimals with a point.
[[nodiscard]] QString groesseText(qint64 bytes);

// The notice for a file too large to upload; nothing when it may go.
[[nodiscard]] std::optional<QString> zuGross(qint64 bytes);

// A path this area may read or delete: below "belege/", without empty, "." or ".." parts.
// A record's path comes from the cloud, so it is checked before a file is touched.
[[nodiscard]] bool istAnhangPfad(const QString &storagePfad);

// "application/pdf", "image/jpeg", "image/png" by the name's ending, any case; otherwise
// "application/octet-stream".
[[nodiscard]] QString mimeTyp(const QString &dateiname);

// The name of the local copy of an opened file: the attachment id, "_" and the picked name's
// last path component, every character outside a safe set replaced, so that no name from
// outside leads out of the temporary folder.
[[nodiscard]] QString lokalerName(const QString &anhangId, const QString &dateiname);

// The attachments of one document, newest upload first.
[[nodiscard]] QList<BelegAnhangModel>
fuerBeleg(const QList<BelegAnhangModel> &alle, AnhangBelegTyp typ, const QString &belegId);

// Per document line, the date of the newest order confirmation for that line that carries
// one; confirmations of the whole document and other categories add nothing.
[[nodiscard]] QHash<QString, QDateTime>
bestaetigteLiefertermine(const QList<BelegAnhangModel> &anhaengeEinesBelegs);

} // namespace anhang
