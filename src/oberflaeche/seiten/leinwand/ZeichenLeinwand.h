#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/PlanMaler.h"
#include "logik/plan/SchnittMaler.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

struct EtageModel;
class LeinwandOverlays;
class LeinwandTasten;
class LeinwandZeiger;
class ZeichenZustandNotifier;

// The views of the canvas; the 3D view comes with the scene renderer.
enum class LeinwandSicht { draufsicht, nordSchnitt, suedSchnitt, ostSchnitt, westSchnitt };

// The direction a section view looks in; the plan counts as north.
[[nodiscard]] schnitt::Richtung richtungVon(LeinwandSicht sicht);

// The drawing surface of one open floor: plan or section of the drawing state, zoomed with the
// wheel at the pointer, panned with the right button, fitted on demand. It repaints on every
// change of the drawing state, so edits that only reach the project store show at once too.
class ZeichenLeinwand : public QWidget
{
    Q_OBJECT

public:
    explicit ZeichenLeinwand(ZeichenZustandNotifier &notifier, QWidget *parent = nullptr);
    ~ZeichenLeinwand() override;

    [[nodiscard]] const plan::Ansicht &ansicht() const { return m_ansicht; }
    void setzeAnsicht(const plan::Ansicht &ansicht);
    [[nodiscard]] LeinwandSicht sicht() const { return m_sicht; }
    void setzeSicht(LeinwandSicht sicht);
    // Fits the open floor into the area the tool bars leave free; nothing without outlines.
    void einpassen();
    void setzeZeiger(std::unique_ptr<LeinwandZeiger> zeiger);
    // With the sensor tool: asks for the sensor's kind and places it in the room under the
    // point, at that room's ceiling height; outside every room nothing happens.
    void sensorSetzen(const QPointF &weltPunkt);
    // The catalogue types the footprints are drawn from; without them luminaires have none.
    void setzeLeuchtenTypen(const QList<LeuchteModel> &typen);
    [[nodiscard]] const QHash<QString, LeuchteModel> &leuchtenTypen() const
    {
        return m_leuchtenTypen;
    }
    // The stored project changed: what is drawn from it and the overlays follow.
    void projektGeaendert();
    [[nodiscard]] LeinwandOverlays &overlays() const { return *m_overlays; }

    // None once the project was closed under the canvas.
    [[nodiscard]] ZeichenZustandNotifier *notifier() const;
    [[nodiscard]] plan::PlanEingabe planEingabe() const;
    [[nodiscard]] plan::SchnittEingabe schnittEingabe() const;
    [[nodiscard]] const plan::PlanMaler &planMaler() const { return m_planMaler; }

signals:
    void hinweis(const QString &text, bool fehler);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void wheelEvent(QWheelEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    [[nodiscard]] std::optional<EtageModel> etage() const;

    QPointer<ZeichenZustandNotifier> m_n;
    plan::Ansicht m_ansicht;
    LeinwandSicht m_sicht = LeinwandSicht::draufsicht;
    plan::PlanMaler m_planMaler;
    QHash<QString, LeuchteModel> m_leuchtenTypen;
    plan::SchnittMaler m_schnittMaler;
    std::unique_ptr<LeinwandZeiger> m_zeiger;
    std::unique_ptr<LeinwandTasten> m_tasten;
    std::unique_ptr<LeinwandOverlays> m_overlays;
    std::optional<QPointF> m_rechtsZuletzt;
    std::optional<QPointF> m_linksStart;
    bool m_eingepasst = false;
};
