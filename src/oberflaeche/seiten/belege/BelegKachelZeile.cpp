#include "oberflaeche/seiten/belege/BelegKachelZeile.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"

#include <QPainter>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kachelZeilen = 3;
constexpr int kachelZeile = 22;
constexpr int kachelOben = 10;
constexpr int kachelUnten = 10;
constexpr int kachelAbstand = 8;
constexpr int kachelRand = 16;
constexpr int kachelBetragBreite = 160;

std::optional<BelegListenModell::Kachel> kachelVon(const QModelIndex &index)
{
    const auto *modell = dynamic_cast<const BelegListenModell *>(index.model());
    if (!modell || index.row() < 0 || index.row() >= modell->rowCount())
        return std::nullopt;
    return modell->kachel(index.row());
}

} // namespace

QSize BelegKachelZeile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto k = kachelVon(index);
    const int zeilen =
        kachelZeilen + (k ? (k->warnung.isEmpty() ? 0 : 1) + int(k->hinweise.size()) : 0);
    return {option.rect.width(), kachelOben + zeilen * kachelZeile + kachelUnten + kachelAbstand};
}

void BelegKachelZeile::paint(QPainter *maler,
                             const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const auto k = kachelVon(index);
    if (!k)
        return;
    const bool dunkel = AppDesign::istDunkel(option.widget ? option.widget->window() : nullptr);
    const QColor tonFarbe = AppDesign::tonFarbe(k->ton, dunkel);
    std::optional<QColor> rand;
    if (k->randIn) {
        rand = AppDesign::tonFarbe(*k->randIn, dunkel);
        rand->setAlphaF(0.6F);
    } else if (k->randImTon) {
        rand = tonFarbe;
        rand->setAlphaF(0.35F);
    }
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing);
    const QRectF karte = design::maleKachel(*maler, option, {12, kachelAbstand, rand, 1.5, false});
    const qreal links = karte.left() + kachelRand;
    const qreal rechts = karte.right() - kachelRand;
    const qreal breite = std::max<qreal>(0, rechts - kachelBetragBreite - links);
    qreal y = karte.top() + kachelOben;

    design::maleBelegKopfzeile(*maler,
                               option,
                               QRectF(links, y, rechts - links, kachelZeile),
                               {k->nummer, k->status, tonFarbe, k->betrag, kachelBetragBreite},
                               dunkel);
    y += kachelZeile;
    maler->setFont(AppDesign::schrift(TextStil::koerper, option.font));
    maler->setPen(AppDesign::textFarbe(TextStil::abschnitt, dunkel));
    maler->drawText(QRectF(links, y, breite, kachelZeile),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    maler->fontMetrics().elidedText(k->partner, Qt::ElideRight, int(breite)));
    maler->setFont(AppDesign::schrift(TextStil::hinweis, option.font));
    maler->setPen(AppDesign::textFarbe(TextStil::hinweis, dunkel));
    if (!k->betragZusatz.isEmpty())
        maler->drawText(QRectF(rechts - kachelBetragBreite, y, kachelBetragBreite, kachelZeile),
                        Qt::AlignRight | Qt::AlignVCenter,
                        k->betragZusatz);
    y += kachelZeile;
    const QString dritte = (QStringList {k->datum} + k->angaben).join(u" · "_s);
    maler->drawText(QRectF(links, y, rechts - links, kachelZeile),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    maler->fontMetrics().elidedText(dritte, Qt::ElideRight, int(rechts - links)));
    if (!k->warnung.isEmpty()) {
        y += kachelZeile;
        maler->setPen(AppDesign::tonFarbe(Ton::fehler, dunkel));
        maler->drawText(
            QRectF(links, y, rechts - links, kachelZeile),
            Qt::AlignLeft | Qt::AlignVCenter,
            maler->fontMetrics().elidedText(k->warnung, Qt::ElideRight, int(rechts - links)));
    }
    for (const BelegListenModell::Hinweis &h : k->hinweise) {
        y += kachelZeile;
        maler->setPen(AppDesign::tonFarbe(h.ton, dunkel));
        maler->drawText(
            QRectF(links, y, rechts - links, kachelZeile),
            Qt::AlignLeft | Qt::AlignVCenter,
            maler->fontMetrics().elidedText(h.text, Qt::ElideRight, int(rechts - links)));
    }
    maler->restore();
}
