#pragma once

#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What a building model becomes: a new project with its name, the importer's warnings, the count
// per IFC entity ("IfcSpace", "IfcWall", "IFCDOOR", "IFCWINDOW", "IfcLightFixture", ...) and the
// luminaire types the project's placements refer to.
struct IfcImportErgebnis
{
    ProjektModel projekt;
    QStringList warnungen;
    QHash<QString, int> statistik;
    QList<LeuchteModel> leuchten;
};

// Maps the text of an IFC (STEP) file to a new project; the building-model exchange fills it.
class IfcImporter
{
public:
    virtual ~IfcImporter() = default;

    // Throws when the text cannot be parsed.
    [[nodiscard]] virtual IfcImportErgebnis importiere(const QString &text) const = 0;
};
