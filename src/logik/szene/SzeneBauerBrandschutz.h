#pragma once

#include "logik/szene/Flaeche3D.h"
#include "logik/szene/MeshInstanz3D.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/SensorInstanz.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>

// The raster pictograms of safety signs, as far as they are loaded; a null image while a
// pictogram is missing or not loaded yet.
class PiktogrammQuelle
{
public:
    virtual ~PiktogrammQuelle() = default;
    [[nodiscard]] virtual QImage bild(BrandschutzSymbol) const { return {}; }
};

// Safety signs as pictogram panels (boxes while their pictogram is missing) and sensors as small
// flat boxes under their mounting height.
class SzeneBauerBrandschutz
{
public:
    static void baueBrandschutzSymbole(QList<Flaeche3D> &flaechen,
                                       QList<MeshInstanz3D> &meshes,
                                       const QList<BrandschutzSymbolInstanz> &symbole,
                                       const PiktogrammQuelle &piktogramme,
                                       double zOffsetM = 0);
    [[nodiscard]] static MeshInstanz3D baueBrandschutzMesh(quint32 farbe,
                                                           const QString &id,
                                                           const QPointF &positionM,
                                                           const QImage &bild,
                                                           double drehungGrad,
                                                           double groesseM,
                                                           double zOffsetM);
    static void baueSensoren(QList<Flaeche3D> &flaechen,
                             const QList<SensorInstanz> &sensoren,
                             double zOffsetM = 0);
};
