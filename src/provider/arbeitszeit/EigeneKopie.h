#pragma once

#include <QFuture>
#include <QString>

#include <optional>

class QObject;
class StorageService;

namespace eigenekopie {

// Fetches the file at `storagePfad` with the signed-in user's rights into `ordner` (made and
// kept 0700) as `name` with the path's extension (the file 0600), for the desktop to open: a
// download address of the embedded cloud opens in no browser, and a browser would not carry
// the sign-in. Name and extension keep letters, digits and hyphens only, so nothing of them
// leaves the folder. Nothing when there is no folder or name, or the download is refused or
// fails; the answer comes on `kontext`'s thread.
[[nodiscard]] QFuture<std::optional<QString>> ablegen(StorageService &speicher,
                                                      QObject *kontext,
                                                      const QString &storagePfad,
                                                      const QString &ordner,
                                                      const QString &name);

// the answer when there is nothing to open
[[nodiscard]] QFuture<std::optional<QString>> keine();

} // namespace eigenekopie
