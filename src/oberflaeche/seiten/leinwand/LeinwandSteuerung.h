#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class ZeichenLeinwand;

// The zoom as the bar reads it: the canvas's scale in per cent, halves rounded away from zero.
[[nodiscard]] QString zoomText(double skalierung);

// A compass rose whose needle points to north on the plan; dragging turns it. It reports the
// angle while it turns and once more when let go.
class KompassKnopf final : public QWidget
{
    Q_OBJECT

public:
    explicit KompassKnopf(QWidget *parent = nullptr);

    [[nodiscard]] double winkelGrad() const { return m_grad; }
    void setzeWinkel(double grad);
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void gedreht(double grad);
    void losgelassen(double grad);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;

private:
    [[nodiscard]] double winkelZu(const QPointF &punkt) const;

    double m_grad = 0;
    bool m_dreht = false;
};

// The zoom read-out and, in the plan, the compass that turns the floor's north. On a window
// narrower than 480 px neither is shown: the view buttons need the room.
class LeinwandSteuerung final : public QWidget
{
    Q_OBJECT

public:
    LeinwandSteuerung(ZeichenLeinwand &leinwand, QWidget *parent = nullptr);

    [[nodiscard]] KompassKnopf *kompass() const { return m_kompass; }
    [[nodiscard]] QLabel *zoomAnzeige() const { return m_zoom; }
    // The width the decision is made on: the window's.
    void breiteGeaendert(int breite);
    [[nodiscard]] bool schmal() const { return m_schmal; }

signals:
    // The window went below 480 px or came back above: the view buttons show their symbols
    // alone or with their names.
    void schmalGeaendert(bool schmal);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;

private:
    void aktualisieren();

    QPointer<ZeichenLeinwand> m_leinwand;
    QPointer<QWidget> m_fenster;
    QLabel *m_zoom;
    KompassKnopf *m_kompass;
    bool m_schmal = false;
};
