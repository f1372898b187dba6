#include "oberflaeche/seiten/leinwand/LeuchteInfoLeiste.h"

#include "logik/leuchten/LvkPolarMaler.h"
#include "logik/plan/Ansicht.h"
#include "oberflaeche/seiten/leinwand/OverlayInhalte.h"

#include <QFontMetrics>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int infoLeisteBreite = 260;
constexpr int infoLeisteRand = 8;
constexpr int infoLeisteDiagramm = 38;
constexpr int infoLeisteLuecke = 10;
constexpr int infoLeisteRadius = 6;
constexpr int infoLeisteTitelPx = 11;
constexpr int infoLeisteZeilePx = 10;
constexpr QRgb infoLeisteOrange = 0xFFF39C12;
constexpr QRgb infoLeisteDiagrammGrund = 0xFF2D3550;

QFont infoLeisteSchrift(const QFont &basis, int px, bool fett)
{
    QFont f = basis;
    f.setPixelSize(px);
    f.setWeight(fett ? QFont::DemiBold : QFont::Normal);
    return f;
}

int infoLeisteTextBreite()
{
    return infoLeisteBreite - infoLeisteRand - infoLeisteDiagramm - infoLeisteLuecke
        - infoLeisteRand;
}

} // namespace

LeuchteInfoLeiste::LeuchteInfoLeiste(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"leuchteInfoLeiste"_s);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void LeuchteInfoLeiste::zeige(const LeuchteModel &leuchte)
{
    if (m_leuchte == leuchte)
        return;
    m_leuchte = leuchte;
    resize(sizeHint());
    update();
}

QSize LeuchteInfoLeiste::sizeHint() const
{
    return {infoLeisteBreite, infoLeisteDiagramm + 2 * infoLeisteRand};
}

QString LeuchteInfoLeiste::zweiteZeile() const
{
    if (!m_leuchte)
        return {};
    const QString montage = overlay::leuchteMontage(*m_leuchte);
    return overlay::leuchteArt(*m_leuchte) + (montage.isEmpty() ? QString() : u" · "_s + montage);
}

QStringList LeuchteInfoLeiste::texte() const
{
    if (!m_leuchte)
        return {};
    const QFontMetrics titel(infoLeisteSchrift(font(), infoLeisteTitelPx, true));
    return {
        titel.elidedText(overlay::leuchteTitel(*m_leuchte), Qt::ElideRight, infoLeisteTextBreite()),
        zweiteZeile()};
}

void LeuchteInfoLeiste::paintEvent(QPaintEvent *)
{
    if (!m_leuchte)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(plan::mitAlpha(infoLeisteOrange, 0.4)), 1));
    p.setBrush(QColor::fromRgba(plan::mitAlpha(0xFF000000, 0.6)));
    p.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), infoLeisteRadius, infoLeisteRadius);

    const QRectF kasten(infoLeisteRand, infoLeisteRand, infoLeisteDiagramm, infoLeisteDiagramm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(infoLeisteDiagrammGrund));
    p.drawRoundedRect(kasten, 4, 4);
    p.save();
    p.translate(kasten.topLeft());
    lvk::LvkPolarMaler().paint(p, {&*m_leuchte, true}, kasten.size());
    p.restore();

    const QStringList t = texte();
    const int x = infoLeisteRand + infoLeisteDiagramm + infoLeisteLuecke;
    const int breite = infoLeisteTextBreite();
    p.setFont(infoLeisteSchrift(font(), infoLeisteTitelPx, true));
    p.setPen(Qt::white);
    p.drawText(QRect(x, infoLeisteRand + 2, breite, 16), Qt::AlignLeft | Qt::AlignVCenter, t[0]);

    // the kind in the luminaire colour, the mounting quieter behind it
    const QFont klein = infoLeisteSchrift(font(), infoLeisteZeilePx, false);
    p.setFont(klein);
    const QRect zweite(x, infoLeisteRand + 20, breite, 16);
    const QString art = overlay::leuchteArt(*m_leuchte);
    p.setPen(QColor::fromRgba(infoLeisteOrange));
    p.drawText(zweite, Qt::AlignLeft | Qt::AlignVCenter, art);
    const QString montage = overlay::leuchteMontage(*m_leuchte);
    if (!montage.isEmpty()) {
        const int versatz = QFontMetrics(klein).horizontalAdvance(art + u' ');
        p.setPen(QColor::fromRgba(plan::mitAlpha(0xFFFFFFFF, 0.55)));
        p.drawText(
            zweite.adjusted(versatz, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(klein).elidedText(u"· "_s + montage, Qt::ElideRight, breite - versatz));
    }
}
