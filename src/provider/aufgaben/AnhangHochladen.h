#pragma once

#include "models/aufgaben/AufgabeModel.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;
class StorageService;

// The files of a task's own photos and voice memos reach cloud storage when the task is
// saved, so that whoever it is shared with sees them on his device.
namespace aufgabenanhaenge {

// a file beyond this is refused before it is read: attachments are photos and memos
inline constexpr qint64 dateiGrenze = 25LL * 1024 * 1024;

// The German reason the file cannot become an attachment (unreadable, over the limit), or none.
[[nodiscard]] std::optional<QString> dateiFehler(const QString &pfad);
[[nodiscard]] QString mimeTyp(TodoAnhangTyp typ, const QString &pfad);
// A photo or memo whose file still has to go up: one the stored task has not named before
// and that holds no cloud copy yet.
[[nodiscard]] bool mussHoch(const AufgabenAnhangModel &x, const QList<AufgabenAnhangModel> &bisher);

struct Hochgeladen
{
    // the list handed in, `storagePfad` set on each file that went up
    QList<AufgabenAnhangModel> anhaenge;
    // the names of the files the cloud did not take: they stay on this device for the next try
    QStringList nichtHoch;
};

// `anhaenge` with each file that must go up uploaded under the task's folder, one after the
// other. A file the cloud does not take (offline, refused) stays without its cloud copy, as
// the storage's callers do; one that cannot be read fails with a German message naming it,
// and the caller stores nothing then.
QFuture<Hochgeladen> hochladen(StorageService &dateien,
                               QObject *kontext,
                               const QString &aufgabeId,
                               const QList<AufgabenAnhangModel> &anhaenge,
                               const QList<AufgabenAnhangModel> &bisher);

// What the user is told when a task is stored but `namen` did not reach the cloud.
[[nodiscard]] QString nichtHochgeladen(const QString &titel, const QStringList &namen);

// What a save offline or before the sign-in left on this device: the photo and memo files of
// the `aufgaben` that `uid` may change, without their cloud copy whose file is still here (one gone
// is another device's, or lost, and is not asked for again), uploaded one task after the other.
// `eintragen` names the cloud paths that went up, by attachment id, in its task. Never fails: what
// does not go up waits for the next call.
QFuture<void> nachholen(
    StorageService &dateien,
    QObject *kontext,
    const QList<AufgabeModel> &aufgaben,
    const QString &uid,
    std::function<QFuture<void>(const QString &aufgabeId, const QHash<QString, QString> &pfade)>
        eintragen);

} // namespace aufgabenanhaenge
