#pragma once

#include "models/aufgaben/AufgabeModel.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace aufgabenanhaenge
