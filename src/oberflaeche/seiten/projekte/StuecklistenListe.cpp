#include "oberflaeche/seiten/projekte/StuecklistenListe.h"

#include "oberflaeche/design/AppDesign.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using SlArt = stueckliste::Zeile::Art;

constexpr int slInnenX = 10;
constexpr int slInnenY = 6;
constexpr int slTeilEinzug = 12;
constexpr int slAbstand = 8;
constexpr int slTeilAbstand = 2;
constexpr qreal slRadius = 6;

QColor slGetoent(QRgb farbe, double deckkraft)
{
    QColor c = QColor::fromRgba(farbe);
    c.setAlphaF(deckkraft);
    return c;
}

int slZeilenZahl(const QString &text)
{
    return static_cast<int>(text.count(u'\n')) + 1;
}

} // namespace

StuecklistenListe::StuecklistenListe(stueckliste::Zeilen zeilen, QWidget *parent)
    : QWidget(parent)
    , m_zeilen(std::move(zeilen))
{
    setObjectName(u"stuecklisteZeilen"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_titel = AppDesign::schrift(TextStil::koerper, font());
    m_klein = AppDesign::schrift(TextStil::klein, font());
    m_kopf = AppDesign::schrift(TextStil::hinweis, font());
    m_kopf.setWeight(QFont::DemiBold);
    m_fett = m_titel;
    m_fett.setWeight(QFont::Bold);
    const int titelH = QFontMetrics(m_titel).height();
    const int kleinH = QFontMetrics(m_klein).height();
    const int kopfH = std::max(QFontMetrics(m_kopf).height(), kleinH + 2);
    m_oben.reserve(m_zeilen.size() + 1);
    int y = 0;
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        const stueckliste::Zeile &z = m_zeilen[i];
        y += abstandVor(i);
        m_oben.append(y);
        switch (z.art) {
        case SlArt::abschnitt:
        case SlArt::etage:
            y += slAbstand + kopfH;
            break;
        case SlArt::position: {
            const int links = titelH + (z.detail.isEmpty() ? 0 : kleinH);
            const int rechts = titelH + (z.mengeText.isEmpty() ? 0 : kleinH);
            y += 2 * slInnenY + std::max(links, rechts);
            break;
        }
        case SlArt::teil:
            y += kleinH * (z.detail.isEmpty() ? 1 : 2);
            break;
        case SlArt::summe:
            y += 2 * (slInnenY + 2) + titelH;
            break;
        case SlArt::leer:
            y += 4 * slAbstand + titelH * slZeilenZahl(z.titel);
            break;
        case SlArt::hinweis:
        case SlArt::warnung:
            y += kleinH * (slZeilenZahl(z.titel) + (z.detail.isEmpty() ? 0 : 1));
            break;
        }
    }
    m_oben.append(y);
    m_hoehe = y;
}

int StuecklistenListe::abstandVor(qsizetype i) const
{
    if (i == 0)
        return 0;
    return m_zeilen[i].art == SlArt::teil ? slTeilAbstand : slAbstand;
}

void StuecklistenListe::paintEvent(QPaintEvent *ereignis)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const bool dunkel = AppDesign::istDunkel(this);
    const QColor text = AppDesign::textFarbe(TextStil::koerper, dunkel);
    const QColor leise = AppDesign::textFarbe(TextStil::klein, dunkel);
    // only the lines the paint reaches
    const QRect bereich = ereignis->rect();
    auto erste = std::upper_bound(m_oben.cbegin(), m_oben.cend() - 1, bereich.top());
    qsizetype i = std::max<qsizetype>(0, std::distance(m_oben.cbegin(), erste) - 1);
    for (; i < m_zeilen.size() && m_oben[i] <= bereich.bottom(); ++i)
        male(maler, m_zeilen[i], QRect(0, m_oben[i], width(), hoeheVon(i)), text, leise);
}

bool StuecklistenListe::event(QEvent *ereignis)
{
    // a line cut short shows in full under the pointer
    if (ereignis->type() == QEvent::ToolTip) {
        const auto *hilfe = static_cast<QHelpEvent *>(ereignis);
        const qsizetype i = zeileBei(hilfe->pos().y());
        if (i >= 0 && m_zeilen[i].art != SlArt::summe) {
            const stueckliste::Zeile &z = m_zeilen[i];
            QString tipp = z.titel;
            if (!z.detail.isEmpty())
                tipp += u'\n' + z.detail;
            QToolTip::showText(hilfe->globalPos(), tipp, this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(ereignis);
}

int StuecklistenListe::hoeheVon(qsizetype i) const
{
    // the line's own height: the gap to the next one belongs to neither
    const int naechste = m_oben[i + 1];
    if (i + 1 >= m_zeilen.size())
        return naechste - m_oben[i];
    return naechste - m_oben[i] - abstandVor(i + 1);
}

qsizetype StuecklistenListe::zeileBei(int y) const
{
    for (qsizetype i = 0; i < m_zeilen.size(); ++i)
        if (y >= m_oben[i] && y < m_oben[i] + hoeheVon(i))
            return i;
    return -1;
}

void StuecklistenListe::male(QPainter &maler,
                             const stueckliste::Zeile &z,
                             const QRect &r,
                             const QColor &text,
                             const QColor &leise) const
{
    const QColor farbe = QColor::fromRgba(z.farbe);
    switch (z.art) {
    case SlArt::abschnitt: {
        const QRect kopf = r.adjusted(0, slAbstand, 0, 0);
        const QFontMetrics fm(m_kopf);
        const QFontMetrics km(m_klein);
        const int markeB = z.wert.isEmpty() ? 0 : km.horizontalAdvance(z.wert) + 12;
        // a pixel over the advance: the whole-pixel advance may round a title's width down
        const int titelB =
            std::min(fm.horizontalAdvance(z.titel) + 1, std::max(0, kopf.width() - markeB - 8));
        maler.setFont(m_kopf);
        maler.setPen(farbe);
        maler.drawText(QRect(kopf.left(), kopf.top(), titelB, kopf.height()),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(z.titel, Qt::ElideRight, titelB));
        if (z.wert.isEmpty())
            return;
        maler.setFont(m_klein);
        const QRect marke(kopf.left() + titelB + 8,
                          kopf.center().y() - (km.height() + 2) / 2,
                          markeB,
                          km.height() + 2);
        maler.setPen(Qt::NoPen);
        maler.setBrush(slGetoent(z.farbe, 0.15));
        maler.drawRoundedRect(marke, slRadius, slRadius);
        maler.setPen(farbe);
        maler.drawText(marke, Qt::AlignCenter, z.wert);
        return;
    }
    case SlArt::etage: {
        const QRect kopf = r.adjusted(0, slAbstand, 0, 0);
        const QFontMetrics fm(m_kopf);
        maler.setFont(m_kopf);
        maler.setPen(farbe);
        maler.drawText(kopf,
                       Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(u"▤ "_s + z.titel, Qt::ElideRight, kopf.width()));
        return;
    }
    case SlArt::position: {
        maler.setPen(Qt::NoPen);
        maler.setBrush(slGetoent(z.farbe, 0.06));
        maler.drawRoundedRect(r, slRadius, slRadius);
        QFont zahl = m_titel;
        zahl.setWeight(QFont::DemiBold);
        const QFontMetrics zm(zahl);
        const QFontMetrics km(m_klein);
        const int zahlB = std::max(zm.horizontalAdvance(z.wert), km.horizontalAdvance(z.mengeText));
        const QRect innen = r.adjusted(slInnenX, slInnenY, -slInnenX, -slInnenY);
        maler.setFont(zahl);
        maler.setPen(farbe);
        maler.drawText(QRect(innen.left(), innen.top(), innen.width(), zm.height()),
                       Qt::AlignRight | Qt::AlignVCenter,
                       z.wert);
        if (!z.mengeText.isEmpty()) {
            maler.setFont(m_klein);
            maler.setPen(leise);
            maler.drawText(
                QRect(innen.left(), innen.top() + zm.height(), innen.width(), km.height()),
                Qt::AlignRight | Qt::AlignVCenter,
                z.mengeText);
        }
        const int textB = std::max(0, innen.width() - zahlB - 8);
        const QFontMetrics tm(m_titel);
        maler.setFont(m_titel);
        maler.setPen(text);
        maler.drawText(QRect(innen.left(), innen.top(), textB, tm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       tm.elidedText(z.titel, Qt::ElideRight, textB));
        if (!z.detail.isEmpty()) {
            maler.setFont(m_klein);
            maler.setPen(leise);
            maler.drawText(QRect(innen.left(), innen.top() + tm.height(), textB, km.height()),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           km.elidedText(z.detail, Qt::ElideRight, textB));
        }
        return;
    }
    case SlArt::teil: {
        const QFontMetrics km(m_klein);
        maler.setFont(m_klein);
        maler.setPen(z.farbe ? farbe : leise);
        const QRect zeile = r.adjusted(slTeilEinzug, 0, 0, 0);
        maler.drawText(QRect(zeile.left(), zeile.top(), zeile.width(), km.height()),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       km.elidedText(z.titel, Qt::ElideRight, zeile.width()));
        if (!z.detail.isEmpty()) {
            maler.setPen(leise);
            maler.drawText(
                QRect(zeile.left(), zeile.top() + km.height(), zeile.width(), km.height()),
                Qt::AlignLeft | Qt::AlignVCenter,
                km.elidedText(z.detail, Qt::ElideRight, zeile.width()));
        }
        return;
    }
    case SlArt::summe: {
        // a grey tint reads on both themes, the text keeps the theme's colour
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(128, 128, 128, 56));
        maler.drawRoundedRect(r, slRadius, slRadius);
        const QRect innen = r.adjusted(slInnenX, 0, -slInnenX, 0);
        maler.setFont(m_fett);
        maler.setPen(text);
        maler.drawText(innen, Qt::AlignRight | Qt::AlignVCenter, z.wert);
        maler.drawText(innen, Qt::AlignLeft | Qt::AlignVCenter, z.titel);
        return;
    }
    case SlArt::leer:
        maler.setFont(m_titel);
        maler.setPen(leise);
        maler.drawText(r, Qt::AlignCenter, z.titel);
        return;
    case SlArt::hinweis:
    case SlArt::warnung: {
        const QFontMetrics km(m_klein);
        maler.setFont(m_klein);
        maler.setPen(z.art == SlArt::warnung ? (z.farbe ? farbe : QColor(0xF39C12)) : leise);
        QStringList zeilen = z.titel.split(u'\n');
        if (!z.detail.isEmpty())
            zeilen << z.detail;
        int y = r.top();
        for (const QString &t : std::as_const(zeilen)) {
            maler.drawText(QRect(r.left(), y, r.width(), km.height()),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           km.elidedText(t, Qt::ElideRight, r.width()));
            y += km.height();
        }
        return;
    }
    }
}
