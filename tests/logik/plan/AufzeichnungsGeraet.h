#pragma once

#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QTextItem>

// A paint device that records what is drawn instead of rasterising it, so tests check the
// geometry in drawing units exactly. Coordinates are as the painter hands them over, before
// its transform.
class AufzeichnungsMotor final : public QPaintEngine
{
public:
    struct Linie
    {
        QLineF linie;
        QPen stift;
    };
    struct Pfad
    {
        QPainterPath pfad;
        QPen stift;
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
    }
    void drawLines(const QLineF *linien, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i)
            this->linien.append({linien[i], m_stift});
    }
    void drawPath(const QPainterPath &pfad) override { pfade.append({pfad, m_stift}); }
    void drawPolygon(const QPointF *punkte, int anzahl, PolygonDrawMode) override
    {
        QPainterPath p;
        p.addPolygon(QPolygonF(QList<QPointF>(punkte, punkte + anzahl)));
        pfade.append({p, m_stift});
    }
    void drawRects(const QRectF *rechtecke, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i) {
            QPainterPath p;
            p.addRect(rechtecke[i]);
            pfade.append({p, m_stift});
        }
    }
    void drawEllipse(const QRectF &r) override
    {
        QPainterPath p;
        p.addEllipse(r);
        pfade.append({p, m_stift});
    }
    void drawTextItem(const QPointF &, const QTextItem &text) override
    {
        texte.append(text.text());
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }

    QList<Linie> linien;
    QList<Pfad> pfade;
    QStringList texte;

private:
    QPen m_stift;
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
