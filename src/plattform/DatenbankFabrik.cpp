#include "plattform/Datenbank.h"

#include <QDir>

#include <utility>

using namespace Qt::StringLiterals;

DatenbankFabrik::DatenbankFabrik(QString standardOrdner)
    : m_standardOrdner(std::move(standardOrdner))
{}

std::unique_ptr<Datenbank> DatenbankFabrik::oeffne(const QString &nameOderPfad,
                                                   const DatenbankSchema &schema) const
{
    const bool bloss = !nameOderPfad.contains(u'/') && nameOderPfad != u":memory:"_s;
    return Datenbank::oeffne(bloss ? QDir(m_standardOrdner).filePath(nameOderPfad) : nameOderPfad,
                             schema);
}
