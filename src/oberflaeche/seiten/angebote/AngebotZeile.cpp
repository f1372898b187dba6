#include "oberflaeche/seiten/angebote/AngebotZeile.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/seiten/angebote/AngebotListenModell.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int angebotZeileHoehe = 72;
constexpr int angebotZeileAbstand = 8;
constexpr int angebotZeileRand = 16;
constexpr int angebotTextHoehe = 22;
constexpr int angebotBetragBreite = 260;

Ton angebotTon(AngebotStatus status)
{
    switch (status) {
    case AngebotStatus::entwurf:
        return Ton::neutral;
    case AngebotStatus::versendet:
        return Ton::primaer;
    case AngebotStatus::angenommen:
        return Ton::erfolg;
    case AngebotStatus::abgelehnt:
    case AngebotStatus::storniert:
        return Ton::fehler;
    case AngebotStatus::archiviert:
        break;
    }
    return Ton::neutral;
}

} // namespace

QSize AngebotZeile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), angebotZeileHoehe + angebotZeileAbstand};
}

void AngebotZeile::paint(QPainter *maler,
                         const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const auto *modell = qobject_cast<const AngebotListenModell *>(index.model());
    const AngebotModel *a = modell ? modell->angebot(index.row()) : nullptr;
    if (!a)
        return;
    const QWidget *widget = option.widget ? option.widget->window() : nullptr;
    const bool dunkel = AppDesign::istDunkel(widget);
    const QColor statusFarbe = AppDesign::tonFarbe(angebotTon(a->status), dunkel);
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing);
    const QRectF karte =
        design::maleKachel(*maler, option, {12, angebotZeileAbstand, {}, 1.0, false});
    const qreal links = karte.left() + angebotZeileRand;
    const qreal rechts = karte.right() - angebotZeileRand;
    const qreal breite = rechts - angebotBetragBreite - links;
    qreal y = karte.top() + 12;

    design::maleBelegKopfzeile(*maler,
                               option,
                               QRectF(links, y, rechts - links, angebotTextHoehe),
                               {a->nummer.isEmpty() ? u"Entwurf ohne Nummer"_s : a->nummer,
                                bezeichnung(a->status),
                                statusFarbe,
                                geld::formatiere(a->bruttoSummeInCent()),
                                angebotBetragBreite},
                               dunkel);

    y += angebotTextHoehe + 4;
    maler->setFont(AppDesign::schrift(TextStil::hinweis, option.font));
    maler->setPen(AppDesign::textFarbe(TextStil::hinweis, dunkel));
    QString zweite = a->kundenname.isEmpty() ? u"— ohne Kunde —"_s : a->kundenname;
    if (!a->kommission.isEmpty())
        zweite += u" · "_s + a->kommission;
    maler->drawText(
        QRectF(links, y, breite, angebotTextHoehe),
        Qt::AlignLeft | Qt::AlignVCenter,
        maler->fontMetrics().elidedText(zweite, Qt::ElideRight, static_cast<int>(breite)));
    // the blank row kept ready for entry is no line of the quote
    qsizetype zeilen = 0;
    for (const AngebotPosition &p : a->positionen)
        zeilen += (p.traegtBetrag() && !p.istLeerSkelett()) ? 1 : 0;
    const QString datum = datum::anzeige(a->erstelltAm.date())
        + (zeilen == 0 ? QString()
                       : u" · "_s + zahl::anzahl(zeilen, u"Position"_s, u"Positionen"_s));
    maler->drawText(QRectF(rechts - angebotBetragBreite, y, angebotBetragBreite, angebotTextHoehe),
                    Qt::AlignRight | Qt::AlignVCenter,
                    datum);
    maler->restore();
}
