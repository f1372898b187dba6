#include "oberflaeche/seiten/verteiler/SchrankLeinwand.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

SchrankLeinwand::SchrankLeinwand(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("schrankLeinwand"));
    setMouseTracking(false);
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SchrankLeinwand::setzeStand(verteiler::MalEingaben stand)
{
    m_stand = std::move(stand);
    update();
}

double SchrankLeinwand::massstab() const
{
    const QSizeF g = verteiler::SchrankGeometrie(m_stand).groesse();
    if (g.isEmpty())
        return 1;
    return std::max(0.1, std::min((width() - 8) / g.width(), (height() - 8) / g.height()));
}

QPointF SchrankLeinwand::zuMaler(QPointF w) const
{
    return (w - QPointF(4, 4)) / massstab();
}

QPointF SchrankLeinwand::zuWidget(QPointF m) const
{
    return m * massstab() + QPointF(4, 4);
}

std::optional<QPoint> SchrankLeinwand::slotMitte(int reihe, int slot) const
{
    const auto r = verteiler::SchrankGeometrie(m_stand).modulRechteck(reihe, slot, 1);
    if (!r)
        return std::nullopt;
    return zuWidget(r->center()).toPoint();
}

QSize SchrankLeinwand::sizeHint() const
{
    return verteiler::SchrankGeometrie(m_stand).groesse().toSize() + QSize(8, 8);
}

void SchrankLeinwand::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.translate(4, 4);
    p.scale(massstab(), massstab());
    verteiler::malen(p, m_stand);
}

void SchrankLeinwand::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_gedrueckt = true;
    emit gedrueckt(zuMaler(e->position()));
}

void SchrankLeinwand::mouseMoveEvent(QMouseEvent *e)
{
    if (m_gedrueckt)
        emit gezogen(zuMaler(e->position()));
}

void SchrankLeinwand::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_gedrueckt)
        return;
    m_gedrueckt = false;
    emit losgelassen(zuMaler(e->position()));
}
