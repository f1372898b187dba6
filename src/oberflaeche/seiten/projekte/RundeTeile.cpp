#include "oberflaeche/seiten/projekte/RundeTeile.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Symbol.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int schattenVersatz = 2;
constexpr double chipDeckkraft = 0.75;
constexpr double schleierDeckkraft = 0.35;
constexpr int chipRadius = 6;

} // namespace

namespace projektseiten {

RunderKnopf::RunderKnopf(const QColor &farbe,
                         const QString &symbolName,
                         int durchmesser,
                         QWidget *parent)
    : QAbstractButton(parent)
    , m_farbe(farbe)
    , m_symbol(symbolName)
    , m_durchmesser(durchmesser)
{
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void RunderKnopf::setzeFarbe(const QColor &farbe)
{
    m_farbe = farbe;
    update();
}

void RunderKnopf::setzeSymbol(const QString &symbolName)
{
    m_symbol = symbolName;
    update();
}

QSize RunderKnopf::sizeHint() const
{
    return {m_durchmesser + 2 * schattenVersatz, m_durchmesser + 2 * schattenVersatz};
}

void RunderKnopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kreis(schattenVersatz, schattenVersatz / 2.0, m_durchmesser, m_durchmesser);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(kreis.translated(0, schattenVersatz));
    QColor grund = m_farbe;
    if (isDown())
        grund = grund.darker(115);
    else if (underMouse())
        grund = grund.lighter(110);
    p.setBrush(grund);
    p.setPen(QPen(QColor(255, 255, 255, m_farbe.alpha() < 255 ? 110 : 230), 2));
    p.drawEllipse(kreis.adjusted(1, 1, -1, -1));
    const int g = m_durchmesser / 2;
    const QColor symbolFarbe(255, 255, 255, m_farbe.alpha() < 255 ? 140 : 255);
    p.drawPixmap(QPointF(kreis.center().x() - g / 2.0, kreis.center().y() - g / 2.0),
                 symbol::bild(m_symbol, symbolFarbe, g));
}

FarbigerText::FarbigerText(const QString &text, const QColor &farbe, QWidget *parent)
    : QLabel(text, parent)
    , m_farbe(farbe)
{}

void FarbigerText::setzeFarbe(const QColor &farbe)
{
    m_farbe = farbe;
    update();
}

QSize FarbigerText::sizeHint() const
{
    const QMargins r = contentsMargins();
    const QSize text = fontMetrics().size(0, this->text());
    return {text.width() + r.left() + r.right() + 2, text.height() + r.top() + r.bottom()};
}

void FarbigerText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_farbe);
    p.setFont(font());
    p.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

DunklerChip::DunklerChip(const QString &text, QWidget *parent)
    : FarbigerText(text, Qt::white, parent)
{
    setContentsMargins(abstaende::normal, abstaende::eng, abstaende::normal, abstaende::eng);
    setAlignment(Qt::AlignCenter);
}

void DunklerChip::paintEvent(QPaintEvent *ereignis)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath form;
        form.addRoundedRect(QRectF(rect()), chipRadius, chipRadius);
        p.fillPath(form, QColor::fromRgbF(0, 0, 0, chipDeckkraft));
    }
    FarbigerText::paintEvent(ereignis);
}

Schleier::Schleier(QWidget *parent)
    : QWidget(parent)
{}

void Schleier::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgbF(0, 0, 0, schleierDeckkraft));
}

} // namespace projektseiten
