#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

#include <optional>

// The view values of one project's canvas that the breadcrumb bar and the drawing view share
// with it: zoom, which view, an outline to zoom onto, the north angle and the floor-copy mode.
// Plain values; a setter announces only a change.
class AnsichtsEinstellungen final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] double zoom() const { return m_zoom; }
    // the plan view is 0, then the four sections and the 3D view in the canvas's order
    [[nodiscard]] int ansicht() const { return m_ansicht; }
    // drawing units; the canvas takes it and sets it back to none
    [[nodiscard]] const std::optional<QList<QPointF>> &zoomZiel() const { return m_zoomZiel; }
    [[nodiscard]] double nordwinkelGrad() const { return m_nordwinkelGrad; }
    [[nodiscard]] bool etageKopierenAktiv() const { return m_etageKopierenAktiv; }

    void zoomSetzen(double zoom);
    void ansichtSetzen(int ansicht);
    void zoomZielSetzen(const std::optional<QList<QPointF>> &ziel);
    void nordwinkelSetzen(double grad);
    void etageKopierenAktivSetzen(bool aktiv);

signals:
    void geaendert();

private:
    template <typename T> void setze(T &feld, const T &wert);

    double m_zoom = 1.0;
    int m_ansicht = 0;
    std::optional<QList<QPointF>> m_zoomZiel;
    double m_nordwinkelGrad = 0.0;
    bool m_etageKopierenAktiv = false;
};
