#include "oberflaeche/seiten/start/ToolKachel.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Symbol.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// The tile's parts are shades of its one accent colour.
constexpr double toolKachelGrund = 0.12;
constexpr double toolKachelGrundSchwebend = 0.2;
constexpr double toolKachelRand = 0.35;
constexpr double toolKachelKreis = 0.2;
constexpr double toolKachelUntertitel = 0.7;
constexpr qreal toolKachelRadius = 16;
constexpr qreal toolKachelRandBreite = 1.5;
constexpr int toolKachelKreisGroesse = 56;
constexpr int toolKachelSymbolGroesse = 28;

QColor mitDeckkraft(quint32 argb, double deckkraft)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(deckkraft);
    return c;
}

// Text in the accent colour stays readable on both pages: deep accents (teal) turn lighter on
// the dark one, bright ones are darkened a little on the light one.
constexpr int toolKachelTiefeHelligkeit = 100;

QColor kachelTextFarbe(quint32 argb, bool dunkel)
{
    const QColor c = QColor::fromRgba(argb);
    if (dunkel)
        return c.lightness() < toolKachelTiefeHelligkeit ? c.lighter(170) : c;
    return c.darker(135);
}

} // namespace

ToolKachel::ToolKachel(const Kachel &kachel, QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 110);
    setze(kachel);
}

void ToolKachel::setze(const Kachel &kachel)
{
    if (kachel == m_kachel)
        return;
    m_kachel = kachel;
    if (!kachel.schluessel.isEmpty())
        setObjectName(kachel.schluessel);
    setProperty("ziel", kachel.ziel);
    setText(kachel.titel);
    setToolTip(kachel.untertitel);
    setAccessibleName(kachel.titel);
    setAccessibleDescription(kachel.untertitel);
    update();
}

void ToolKachel::enterEvent(QEnterEvent *ereignis)
{
    m_schwebend = true;
    update();
    QAbstractButton::enterEvent(ereignis);
}

void ToolKachel::leaveEvent(QEvent *ereignis)
{
    m_schwebend = false;
    update();
    QAbstractButton::leaveEvent(ereignis);
}

void ToolKachel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dunkel = AppDesign::istDunkel(this);
    const QRectF flaeche = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath pfad;
    pfad.addRoundedRect(flaeche, toolKachelRadius, toolKachelRadius);
    const bool aktiv = m_schwebend || isDown() || hasFocus();
    p.fillPath(pfad, QColor::fromRgba(dunkel ? farbe::flaecheDunkel : farbe::weiss));
    p.fillPath(pfad,
               mitDeckkraft(m_kachel.farbe, aktiv ? toolKachelGrundSchwebend : toolKachelGrund));
    p.setPen(QPen(mitDeckkraft(m_kachel.farbe, toolKachelRand), toolKachelRandBreite));
    p.drawPath(pfad);

    const QFont titelSchrift = AppDesign::schrift(TextStil::abschnitt, font());
    const QFont kleinSchrift = AppDesign::schrift(TextStil::klein, font());
    const QFontMetrics titelMasse(titelSchrift);
    const QFontMetrics kleinMasse(kleinSchrift);
    const int luecke = 8;
    const int hoehe =
        toolKachelKreisGroesse + luecke + titelMasse.height() + 2 + kleinMasse.height();
    int y = (height() - hoehe) / 2;
    const QRect kreis(
        (width() - toolKachelKreisGroesse) / 2, y, toolKachelKreisGroesse, toolKachelKreisGroesse);
    p.setPen(Qt::NoPen);
    p.setBrush(mitDeckkraft(m_kachel.farbe, toolKachelKreis));
    p.drawEllipse(kreis);
    const QColor text = kachelTextFarbe(m_kachel.farbe, dunkel);
    const QPixmap bild = symbol::bild(m_kachel.symbol, text, toolKachelSymbolGroesse);
    p.drawPixmap(kreis.center() - QPoint(toolKachelSymbolGroesse, toolKachelSymbolGroesse) / 2,
                 bild);
    y += toolKachelKreisGroesse + luecke;

    const int rand = 8;
    const QRect titel(rand, y, width() - 2 * rand, titelMasse.height());
    p.setFont(titelSchrift);
    p.setPen(text);
    p.drawText(titel,
               Qt::AlignCenter,
               titelMasse.elidedText(m_kachel.titel, Qt::ElideRight, titel.width()));
    y += titelMasse.height() + 2;
    const QRect untertitel(rand, y, width() - 2 * rand, kleinMasse.height());
    QColor leise = text;
    leise.setAlphaF(toolKachelUntertitel);
    p.setFont(kleinSchrift);
    p.setPen(leise);
    p.drawText(untertitel,
               Qt::AlignCenter,
               kleinMasse.elidedText(m_kachel.untertitel, Qt::ElideRight, untertitel.width()));
}
