#pragma once

class BackupBereich;
class DateiWahl;
class IfcImporter;

// What the backup and data pages use; no page gets the whole context.
struct DatenSeitenDienste
{
    BackupBereich &backup;
    DateiWahl &dateiWahl;
    // Maps a building model chosen by the user to a new project; none while the importer is not
    // part of this build.
    const IfcImporter *ifcImporter = nullptr;
};
