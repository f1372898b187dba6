#include "oberflaeche/seiten/leinwand/LeinwandPlakette.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A symbol stands a little larger than its text.
constexpr int plaketteSymbolZuschlag = 3;
constexpr int plaketteRandH = 10;
constexpr int plaketteRandV = 6;
constexpr int plaketteLuecke = 6;
// Between the text and a tappable part after it.
constexpr int plaketteAktionsAbstand = 16;

QString plaketteCss(QRgb argb)
{
    return farbe::css(argb, qAlpha(argb) / 255.0);
}

QFont plaketteSchrift(const QFont &basis, const PlakettenZeile &z)
{
    QFont f = basis;
    f.setPixelSize(z.textPx);
    f.setWeight(z.fett ? QFont::DemiBold : QFont::Normal);
    return f;
}

// Clears a layout with everything it holds.
void plaketteLeeren(QLayout *layout)
{
    while (QLayoutItem *eintrag = layout->takeAt(0)) {
        if (QWidget *w = eintrag->widget()) {
            w->hide();
            w->deleteLater();
        }
        if (QLayout *unter = eintrag->layout())
            plaketteLeeren(unter);
        delete eintrag;
    }
}

} // namespace

LeinwandPlakette::LeinwandPlakette(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_spalte(new QVBoxLayout(this))
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    m_spalte->setContentsMargins(plaketteRandH, plaketteRandV, plaketteRandH, plaketteRandV);
    m_spalte->setSpacing(abstaende::haar);
    hide();
}

void LeinwandPlakette::zeige(const PlakettenInhalt &inhalt)
{
    if (!m_leer && inhalt == m_inhalt)
        return;
    m_leer = false;
    m_inhalt = inhalt;
    m_aktion = nullptr;
    plaketteLeeren(m_spalte);
    QList<QWidget *> neu;
    for (qsizetype i = 0; i < inhalt.zeilen.size(); ++i) {
        const PlakettenZeile &z = inhalt.zeilen[i];
        auto *zeile = new QHBoxLayout;
        zeile->setSpacing(plaketteLuecke);
        if (!z.symbol.isEmpty()) {
            neu.append(symbol::label(z.symbol,
                                     QColor::fromRgba(z.symbolFarbe),
                                     z.textPx + plaketteSymbolZuschlag,
                                     this));
            zeile->addWidget(neu.last());
        }
        auto *text = new QLabel(z.text, this);
        text->setWordWrap(m_umbruch);
        neu.append(text);
        text->setFont(plaketteSchrift(font(), z));
        // the canvas is dark in both themes: its own colour, not the page's
        text->setStyleSheet(u"color: %1;"_s.arg(plaketteCss(z.textFarbe)));
        zeile->addWidget(text, 1);
        if (i == 0 && inhalt.aktion) {
            const PlakettenZeile &a = *inhalt.aktion;
            auto *knopf = new QToolButton(this);
            knopf->setObjectName(objectName() + u"Aktion"_s);
            knopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            knopf->setIcon(symbol::icon(
                a.symbol, QColor::fromRgba(a.symbolFarbe), a.textPx + plaketteSymbolZuschlag));
            knopf->setText(design::ohneKuerzel(a.text));
            knopf->setFont(plaketteSchrift(font(), a));
            knopf->setCursor(Qt::PointingHandCursor);
            knopf->setStyleSheet(
                u"QToolButton { color: %1; background: transparent; border: none; padding: 0; }"
                u"QToolButton:hover { text-decoration: underline; }"_s.arg(
                    plaketteCss(a.textFarbe)));
            connect(knopf, &QToolButton::clicked, this, &LeinwandPlakette::aktionGeklickt);
            zeile->addSpacing(plaketteAktionsAbstand);
            zeile->addWidget(knopf);
            neu.append(knopf);
            m_aktion = knopf;
        }
        m_spalte->addLayout(zeile);
    }
    // children added to a shown box appear only after the event loop ran; the size below must
    // count them at once
    for (QWidget *kind : std::as_const(neu))
        kind->show();
    m_spalte->activate();
    adjustSize();
    update();
}

void LeinwandPlakette::setzeUmbruch(bool umbrechen)
{
    if (m_umbruch == umbrechen)
        return;
    m_umbruch = umbrechen;
    for (QLabel *text : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (!text->text().isEmpty())
            text->setWordWrap(umbrechen);
    m_spalte->invalidate();
    m_spalte->activate();
}

QStringList LeinwandPlakette::texte() const
{
    QStringList t;
    for (const PlakettenZeile &z : m_inhalt.zeilen)
        t.append(z.text);
    if (m_inhalt.aktion)
        t.append(m_inhalt.aktion->text);
    return t;
}

void LeinwandPlakette::paintEvent(QPaintEvent *)
{
    // The box repaints with every repaint of the canvas under it. Drawn as a path, its rounded
    // edges give the raster engine enough spans to hand them to the pool in pieces, and the
    // canvas waits for each; a kept picture of it is blended in one piece on this thread.
    const qreal dpr = devicePixelRatioF();
    const QSize pixel(qCeil(width() * dpr), qCeil(height() * dpr));
    if (m_kasten.size() != pixel || m_kasten.devicePixelRatio() != dpr
        || m_kastenFarben != std::pair(m_inhalt.grund, m_inhalt.rand)
        || m_kastenRadius != m_inhalt.radius) {
        m_kasten = QImage(pixel, QImage::Format_ARGB32_Premultiplied);
        m_kasten.setDevicePixelRatio(dpr);
        m_kasten.fill(Qt::transparent);
        QPainter k(&m_kasten);
        k.setRenderHint(QPainter::Antialiasing);
        k.setPen(QPen(QColor::fromRgba(m_inhalt.rand), 1));
        k.setBrush(QColor::fromRgba(m_inhalt.grund));
        k.drawRoundedRect(
            QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_inhalt.radius, m_inhalt.radius);
        m_kastenFarben = {m_inhalt.grund, m_inhalt.rand};
        m_kastenRadius = m_inhalt.radius;
    }
    QPainter p(this);
    p.drawImage(QPointF(0, 0), m_kasten);
}
