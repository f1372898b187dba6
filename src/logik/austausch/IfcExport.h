#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

struct LeuchteModel;
struct ProjektModel;

// The project as an IFC2X3 building model: sites, buildings, storeys, spaces, walls with their
// openings, doors and windows, and luminaires with their light distribution.
namespace ifc {

// Draws one of 64 symbols; the export passes a secure generator, tests a fixed one.
using Zufall = std::function<int(int grenze)>;

struct ExportUmgebung
{
    QDateTime jetzt;
    Zufall zufall;
};

// 22 characters of the IFC base-64 alphabet; the first is 0–3, since a GlobalId encodes
// 128 bits and only those four leave the two top bits of the first symbol free.
[[nodiscard]] QString neueGuid(const Zufall &zufall);
// Six decimals, trailing zeros dropped, never "nan" or "inf".
[[nodiscard]] QString zahl(double wert);
// (degrees, minutes, seconds, millionths), every component carrying the sign.
[[nodiscard]] QString gpsTupel(double grad);

// The file and, in German, what of the project it could not hold (an opening whose wall is
// not found), for the export's notice.
struct IfcDatei
{
    QByteArray text;
    QStringList hinweise;
};

[[nodiscard]] IfcDatei schreibeIfc(const ProjektModel &projekt,
                                   const QHash<QString, LeuchteModel> &leuchten,
                                   const ExportUmgebung &umgebung);
// The file alone.
[[nodiscard]] QByteArray erstelleIfc(const ProjektModel &projekt,
                                     const QHash<QString, LeuchteModel> &leuchten,
                                     const ExportUmgebung &umgebung);

} // namespace ifc
