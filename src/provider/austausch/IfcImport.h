#pragma once

#include "provider/austausch/IfcImporter.h"

#include <QFuture>

class BackupBereich;

// The data page's building-model import: read and map the file, show what it holds, then add
// its luminaire types and the new project.
namespace ifcimport {

// The counts the preview and the notice name; a key the importer did not report counts 0.
struct Zaehlung
{
    int raeume = 0;
    int waende = 0;
    int tueren = 0;
    int fenster = 0;
    int leuchten = 0;
    // openings without door or window
    int durchbrueche = 0;

    bool operator==(const Zaehlung &) const = default;
};

// The preview lists this many warnings and names how many others there are.
constexpr qsizetype gezeigteWarnungen = 8;

[[nodiscard]] Zaehlung zaehle(const QHash<QString, int> &statistik);
// "• warning" for the first eight; none after them.
[[nodiscard]] QStringList warnungsZeilen(const QStringList &warnungen);
// "… und 3 weitere" when there are more warnings than shown; empty otherwise.
[[nodiscard]] QString weitereWarnungen(const QStringList &warnungen);
// "IFC importiert: Halle (12 Räume, 40 Wände, 10 Öffnungen, 6 Leuchten)"
[[nodiscard]] QString importiertText(const QString &projektName, const Zaehlung &zaehlung);

// Reads the file as UTF-8 text and maps it; throws when it cannot be read or parsed.
[[nodiscard]] IfcImportErgebnis lies(const IfcImporter &importer, const QString &pfad);
// Adds the luminaire types one after the other, then the project, through the stores the
// backup area restores into. The first refusal fails the future; what was added stays.
[[nodiscard]] QFuture<void> uebernehmen(BackupBereich &bereich, const IfcImportErgebnis &ergebnis);

} // namespace ifcimport
