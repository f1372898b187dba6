#pragma once

#include <functional>

class BackupBereich;
class DateiWahl;
class QWidget;

// What the backup and data pages use; no page gets the whole context.
struct DatenSeitenDienste
{
    BackupBereich &backup;
    DateiWahl &dateiWahl;
    // Imports a building model chosen by the user as a new project; none while the importer
    // is not part of this build.
    std::function<void(QWidget *seite)> ifcImport;
};
