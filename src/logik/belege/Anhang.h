#pragma once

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

} // namespace anhang
