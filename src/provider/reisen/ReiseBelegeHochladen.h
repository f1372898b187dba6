#pragma once

#include "models/reisen/Geschaeftsreise.h"
#include "models/reisen/ReisePosition.h"

#include <QString>

#include <functional>

class QObject;
class ReiseStore;
class StorageService;

// Before a trip goes to accounting its receipt pictures go up to cloud file storage, one after
// the other, and each item keeps its download address. An item without a picture, with an
// address already, or whose picture is an address is left alone; a missing file or a refused
// upload leaves the item as it was and the next one still goes.
namespace reisebelege {

// "users/<traveller>/reise_belege/<trip>/<item>.jpg"
[[nodiscard]] QString storagePfad(const Geschaeftsreise &reise, const ReisePosition &position);

// `fertig` runs on `kontext`'s thread once every upload has answered; never once it is gone.
void hochladen(QObject *kontext,
               StorageService &speicher,
               ReiseStore &store,
               const QString &reiseId,
               std::function<void()> fertig);

} // namespace reisebelege
