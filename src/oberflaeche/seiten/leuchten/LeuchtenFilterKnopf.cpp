#include "oberflaeche/seiten/leuchten/LeuchtenFilterKnopf.h"

#include "oberflaeche/design/AppDesign.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {

constexpr int filterKnopfDauerMs = 150;
constexpr int filterKnopfHoehe = 30;
constexpr int filterKnopfRandX = 14;
constexpr int filterKnopfSymbolAbstand = 6;

QColor filterKnopfMisch(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor filterKnopfMitDeckkraft(QColor farbe, double deckkraft)
{
    farbe.setAlphaF(static_cast<float>(deckkraft));
    return farbe;
}

} // namespace

LeuchtenFilterKnopf::LeuchtenFilterKnopf(const QString &text,
                                         bool gewaehlt,
                                         bool vorher,
                                         QWidget *parent)
    : QPushButton(text, parent)
    , m_anteil(vorher ? 1 : 0)
    , m_animation(new QVariantAnimation(this))
{
    setCheckable(true);
    setChecked(gewaehlt);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    m_animation->setDuration(filterKnopfDauerMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &wert) {
        m_anteil = wert.toDouble();
        update();
    });
    connect(this, &QPushButton::toggled, this, [this](bool an) { gleiteZu(an ? 1 : 0); });
    gleiteZu(gewaehlt ? 1 : 0);
}

void LeuchtenFilterKnopf::gleiteZu(double ziel)
{
    m_animation->stop();
    if (m_anteil == ziel)
        return;
    m_animation->setStartValue(m_anteil);
    m_animation->setEndValue(ziel);
    m_animation->start();
}

QSize LeuchtenFilterKnopf::sizeHint() const
{
    // Measured in bold, so the chip keeps its width whichever look it has.
    QFont fett = font();
    fett.setBold(true);
    int breite = QFontMetrics(fett).horizontalAdvance(text()) + 2 * filterKnopfRandX;
    if (!icon().isNull())
        breite += iconSize().width() + filterKnopfSymbolAbstand;
    return {breite, filterKnopfHoehe};
}

void LeuchtenFilterKnopf::paintEvent(QPaintEvent *)
{
    const bool dunkel = AppDesign::istDunkel(this);
    const QColor akzent = AppDesign::tonFarbe(Ton::akzent, dunkel);
    const QColor grau = AppDesign::textSekundaer(this);
    const double t = m_anteil;
    QColor rand = filterKnopfMisch(filterKnopfMitDeckkraft(grau, 0.3), akzent, t);
    if (underMouse() && t < 1)
        rand = filterKnopfMitDeckkraft(akzent, 0.6 + 0.4 * t);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pille = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = pille.height() / 2;
    p.setPen(QPen(rand, 1));
    p.setBrush(filterKnopfMisch(
        filterKnopfMitDeckkraft(grau, 0.08), filterKnopfMitDeckkraft(akzent, 0.15), t));
    p.drawRoundedRect(pille, radius, radius);

    QFont schrift = font();
    schrift.setBold(t >= 0.5);
    p.setFont(schrift);
    p.setPen(filterKnopfMisch(grau, akzent, t));
    const int textBreite = QFontMetrics(schrift).horizontalAdvance(text());
    const int symbolBreite = icon().isNull() ? 0 : iconSize().width() + filterKnopfSymbolAbstand;
    int x = (width() - textBreite - symbolBreite) / 2;
    if (symbolBreite > 0) {
        const QSize s = iconSize();
        icon().paint(&p, QRect(QPoint(x, (height() - s.height()) / 2), s));
        x += symbolBreite;
    }
    p.drawText(QRect(x, 0, textBreite + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}
