#pragma once

#include <QBrush>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>

// A paint device that records what is drawn instead of rasterising it, so tests check the
// geometry in drawing units exactly. Coordinates are as the painter hands them over, before
// its transform; the transform in force is kept beside each item for tests that need the
// place a painter moved to.
class AufzeichnungsMotor final : public QPaintEngine
{
public:
    struct Linie
    {
        QLineF linie;
        QPen stift;
        QTransform welt;
    };
    struct Pfad
    {
        QPainterPath pfad;
        QPen stift;
        QTransform welt;
        QBrush pinsel;

        // The path where it lands under the painter's transform.
        QPainterPath abgebildet() const { return welt.map(pfad); }
    };

    AufzeichnungsMotor()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &zustand) override
    {
        if (zustand.state() & QPaintEngine::DirtyPen)
            m_stift = zustand.pen();
        if (zustand.state() & QPaintEngine::DirtyBrush)
            m_pinsel = zustand.brush();
        if (zustand.state() & QPaintEngine::DirtyTransform)
            m_welt = zustand.transform();
    }
    void drawLines(const QLineF *linien, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i)
            this->linien.append({linien[i], m_stift, m_welt});
    }
    void drawPath(const QPainterPath &pfad) override
    {
        pfade.append({pfad, m_stift, m_welt, m_pinsel});
    }
    void drawPolygon(const QPointF *punkte, int anzahl, PolygonDrawMode) override
    {
        QPainterPath p;
        p.addPolygon(QPolygonF(QList<QPointF>(punkte, punkte + anzahl)));
        pfade.append({p, m_stift, m_welt, m_pinsel});
    }
    void drawRects(const QRectF *rechtecke, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i) {
            QPainterPath p;
            p.addRect(rechtecke[i]);
            pfade.append({p, m_stift, m_welt, m_pinsel});
        }
    }
    void drawEllipse(const QRectF &r) override
    {
        QPainterPath p;
        p.addEllipse(r);
        pfade.append({p, m_stift, m_welt, m_pinsel});
    }
    void drawTextItem(const QPointF &punkt, const QTextItem &text) override
    {
        texte.append(text.text());
        textOrte.append(m_welt.map(punkt));
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void
    drawImage(const QRectF &ziel, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        bilder.append(m_welt.mapRect(ziel));
    }
    Type type() const override { return QPaintEngine::User; }

    QList<Linie> linien;
    QList<Pfad> pfade;
    QStringList texte;
    // where each text's baseline starts, after the painter's transform
    QList<QPointF> textOrte;
    // where each picture landed, after the painter's transform
    QList<QRectF> bilder;

private:
    QPen m_stift;
    QBrush m_pinsel;
    QTransform m_welt;
};

class AufzeichnungsGeraet final : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_motor; }
    AufzeichnungsMotor &motor() { return m_motor; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 800;
        case PdmHeight:
            return 600;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        default:
            return 0;
        }
    }

private:
    mutable AufzeichnungsMotor m_motor;
};

// What one drawing call left on a fresh recording device, with filters by pen colour.
struct Aufzeichnung
{
    QList<AufzeichnungsMotor::Linie> linien;
    QList<AufzeichnungsMotor::Pfad> pfade;
    QStringList texte;
    QList<QPointF> textOrte;
    QList<QRectF> bilder;

    QList<QLineF> linienIn(QRgb argb) const
    {
        QList<QLineF> l;
        for (const auto &x : linien)
            if (x.stift.color().rgba() == argb)
                l.append(x.welt.map(x.linie));
        return l;
    }
    QList<QPainterPath> pfadeIn(QRgb argb) const
    {
        QList<QPainterPath> l;
        for (const auto &x : pfade)
            if (x.stift.style() != Qt::NoPen && x.stift.color().rgba() == argb)
                l.append(x.abgebildet());
        return l;
    }
    QList<QPainterPath> fuellungenIn(QRgb argb) const
    {
        QList<QPainterPath> l;
        for (const auto &x : pfade)
            if (x.pinsel.style() != Qt::NoBrush && x.pinsel.color().rgba() == argb)
                l.append(x.abgebildet());
        return l;
    }
    bool leer() const
    {
        return linien.isEmpty() && pfade.isEmpty() && texte.isEmpty() && bilder.isEmpty();
    }
};

template <typename Zeichnen> Aufzeichnung zeichneAuf(Zeichnen &&zeichnen)
{
    AufzeichnungsGeraet geraet;
    {
        QPainter p(&geraet);
        zeichnen(p);
    }
    const AufzeichnungsMotor &m = geraet.motor();
    return {m.linien, m.pfade, m.texte, m.textOrte, m.bilder};
}
