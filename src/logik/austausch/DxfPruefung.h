#pragma once

#include "logik/austausch/DxfImport.h"

#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>

// What the review of a read DXF shows and decides: counts of the layers left on, the text of
// the take-over button, and the polygons it takes over.
namespace dxf {

struct Pruefung
{
    ImportErgebnis ergebnis;
    QSet<QString> ausgeschaltet;
    AussenhuelleModus modus = AussenhuelleModus::konvex;

    [[nodiscard]] bool aktiv(const QString &layer) const { return !ausgeschaltet.contains(layer); }
    [[nodiscard]] QList<Wand> aktiveWaende() const;
    [[nodiscard]] int aktiveLinien() const;
    [[nodiscard]] int aktiveKreise() const;
    [[nodiscard]] int aktiveBoegen() const;
    [[nodiscard]] int aktiveEinfuegungen() const;
    [[nodiscard]] int tuerschwuenge() const;
    [[nodiscard]] bool alleAn() const { return ausgeschaltet.isEmpty(); }

    // "3" or "3 / 7"
    [[nodiscard]] static QString kachelWert(int aktiv, int gesamt);
    [[nodiscard]] QString uebernehmenText() const;
    // the first 20 block names by count, and "… und 5 weitere" beyond them
    [[nodiscard]] QStringList blockChips() const;
    [[nodiscard]] QString weitereBloecke() const;
    // in drawing units: the floor's units per metre as factor
    [[nodiscard]] QList<QList<QPointF>> polygone(double pixelProMeter) const;
};

inline constexpr int gezeigteBloecke = 20;

} // namespace dxf
