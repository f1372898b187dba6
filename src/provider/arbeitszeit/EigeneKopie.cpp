#include "provider/arbeitszeit/EigeneKopie.h"

#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "provider/sync/StorageService.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace eigenekopie {

QFuture<std::optional<QString>> keine()
{
    return QtFuture::makeReadyFuture(std::optional<QString>());
}

QFuture<std::optional<QString>> ablegen(StorageService &speicher,
                                        QObject *kontext,
                                        const QString &storagePfad,
                                        const QString &ordner,
                                        const QString &name)
{
    static const QRegularExpression fremd(u"[^A-Za-z0-9-]"_s);
    QString datei = name;
    datei.remove(fremd);
    QString endung = StorageService::dateiendung(storagePfad).mid(1);
    endung.remove(fremd);
    if (storagePfad.isEmpty() || ordner.isEmpty() || datei.isEmpty())
        return keine();
    constexpr QFile::Permissions nurIch =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    if (!QDir().mkpath(ordner)
        || !QFile::setPermissions(ordner, nurIch | QFile::ExeOwner | QFile::ExeUser))
        return keine();
    const QString ziel =
        QDir(ordner).filePath(endung.isEmpty() ? datei : datei + u'.' + endung.toLower());
    return fortsetzung::wennFertig(
        speicher.herunterladenBytes(storagePfad),
        kontext,
        [ziel, nurIch](const QFuture<std::optional<QByteArray>> &f) -> std::optional<QString> {
            const std::optional<QByteArray> bytes = fortsetzung::wertOder(f, {});
            if (!bytes)
                return std::nullopt;
            QFile kopie(ziel);
            if (!kopie.open(QIODevice::WriteOnly | QIODevice::Truncate, nurIch)
                || !kopie.setPermissions(nurIch) || kopie.write(*bytes) != bytes->size()) {
                logbuch::eintrag(u"Personalakte"_s, u"Kopie nicht geschrieben: "_s + ziel);
                return std::nullopt;
            }
            return ziel;
        });
}

} // namespace eigenekopie
