#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/Schnitt.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>
#include <span>

class QPainter;

namespace plan {

// What a section view draws beyond its geometry input.
struct SchnittEingabe
{
    Ansicht ansicht;
    schnitt::Eingabe geometrie;
    std::optional<QString> ausgewaehltesObjektId;
    bool deckeWirdGezogen = false;
};

// One mode of the section painter: a single floor, a building's floors or a plot's buildings.
struct SchnittModus
{
    const char *name;
    bool (*gate)(const SchnittEingabe &);
    void (*zeichne)(QPainter &, const SchnittEingabe &, const QSizeF &);
};

// The modes in the order they are tried; the first whose gate holds draws.
[[nodiscard]] std::span<const SchnittModus> schnittModi();

class SchnittMaler
{
public:
    void paint(QPainter &maler, const SchnittEingabe &eingabe, const QSizeF &groesse);
    [[nodiscard]] const char *letzterModus() const { return m_modus; }

private:
    const char *m_modus = nullptr;
};

} // namespace plan
