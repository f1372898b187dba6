#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

struct LeuchteModel;
struct ProjektModel;

// The project's plan as a two-dimensional DXF drawing (AC1009): outlines, rooms, openings,
// zones, luminaires, outlets, sensors, escape routes and boards, each kind on a layer of its
// own, with a legend, a parts list of the luminaires and a footer.
namespace dxf {

// Code points beyond ASCII as \U+XXXX, as AC1009 readers expect.
[[nodiscard]] QString escape(const QString &text);

[[nodiscard]] QByteArray erstelleDxf(const ProjektModel &projekt,
                                     const QHash<QString, LeuchteModel> &leuchten,
                                     const QDate &heute);

} // namespace dxf
