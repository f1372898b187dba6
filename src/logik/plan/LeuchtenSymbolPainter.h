#pragma once

#include "logik/plan/SymbolStempel.h"

#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;
struct LeuchtenInstanz;

namespace plan {

struct Ansicht;

// What the plan knows of a placement's catalogue luminaire and how it is shown. A type that is
// not loaded is drawn from the defaults: no size and a cross as symmetry mark.
struct LeuchtenSymbolDaten
{
    double breiteM = 0;
    double durchmesserM = 0;
    double laengeM = 0;
    int isym = 3;
    bool ausgewaehlt = false;
    std::optional<QRgb> farbe;
    // the "N" of emergency luminaires
    bool kennzeichnung = false;
    bool labels = false;
    std::optional<QString> artikelNummer;
    std::optional<QString> hersteller;
};

// The plan symbol of a general or emergency luminaire: a body of its catalogue size with the
// photometric symmetry mark, selection frame and rotation handle, and the type's labels below.
class LeuchtenSymbolPainter
{
public:
    static void zeichneInstanz(QPainter &maler,
                               const Ansicht &ansicht,
                               const LeuchtenInstanz &leuchte,
                               const LeuchtenSymbolDaten &daten);
    // Half the body across its local x and y axes in drawing units, after the size clamps.
    [[nodiscard]] static QSizeF halbAusdehnung(const LeuchtenInstanz &leuchte,
                                               const LeuchtenSymbolDaten &daten);
    [[nodiscard]] static bool istRund(const LeuchtenSymbolDaten &daten);
    // What decides the symbol's pixels apart from where it stands, and the box around the
    // luminaire's centre (drawing units) that holds them: body, selection, handle and labels.
    [[nodiscard]] static StempelSchluessel stempelSchluessel(const LeuchtenInstanz &leuchte,
                                                             const LeuchtenSymbolDaten &daten);
    [[nodiscard]] static QRectF huelle(const Ansicht &ansicht,
                                       const LeuchtenInstanz &leuchte,
                                       const LeuchtenSymbolDaten &daten);
};

} // namespace plan
