#include "provider/start/StartPruefungen.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "provider/backup/BackupBereich.h"
#include "provider/backup/BackupService.h"

#include <QFuture>

#include <optional>

using namespace Qt::StringLiterals;

namespace start {

void automatischesBackup(BackupBereich &backup)
{
    QFuture<std::optional<BackupErgebnis>> lauf;
    try {
        lauf = backup.automatischSichern();
    } catch (const std::exception &e) {
        logbuch::zeile(u"[Backup] Automatisches Backup: "_s + fehlerText(e));
        return;
    }
    lauf.then([](const std::optional<BackupErgebnis> &e) {
        if (e && !e->erfolg)
            logbuch::zeile(u"[Backup] Automatisches Backup: "_s
                           + e->fehler.value_or(u"unbekannter Fehler"_s));
    });
}

} // namespace start
