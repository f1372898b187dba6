#include "oberflaeche/seiten/auftraege/AuftragZeile.h"

#include "kern/Datum.h"
#include "kern/Zahl.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/seiten/auftraege/AuftragListenModell.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int auftragZeileHoehe = 96;
constexpr int auftragZeileWarnung = 22;
constexpr int auftragZeileAbstand = 8;
constexpr int auftragZeileRand = 16;
constexpr int auftragTextHoehe = 22;
constexpr int auftragBetragBreite = 120;

Ton auftragTon(AuftragStatus status)
{
    switch (status) {
    case AuftragStatus::bestaetigt:
    case AuftragStatus::inAusfuehrung:
        return Ton::primaer;
    case AuftragStatus::geliefert:
    case AuftragStatus::abgerechnet:
        return Ton::erfolg;
    case AuftragStatus::storniert:
        return Ton::fehler;
    case AuftragStatus::entwurf:
    case AuftragStatus::archiviert:
        break;
    }
    return Ton::neutral;
}

const AuftragModel *auftragVon(const QModelIndex &index)
{
    const auto *modell = qobject_cast<const AuftragListenModell *>(index.model());
    return modell ? modell->auftrag(index.row()) : nullptr;
}

} // namespace

QSize AuftragZeile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const AuftragModel *a = auftragVon(index);
    const int warnung = a && a->anzahlOffenerZuordnungen() > 0 ? auftragZeileWarnung : 0;
    return {option.rect.width(), auftragZeileHoehe + warnung + auftragZeileAbstand};
}

void AuftragZeile::paint(QPainter *maler,
                         const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const AuftragModel *a = auftragVon(index);
    if (!a)
        return;
    const QWidget *widget = option.widget ? option.widget->window() : nullptr;
    const bool dunkel = AppDesign::istDunkel(widget);
    const QColor statusFarbe = AppDesign::tonFarbe(auftragTon(a->status), dunkel);
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing);
    const QRectF karte =
        design::maleKachel(*maler, option, {12, auftragZeileAbstand, {}, 1.0, false});
    const qreal links = karte.left() + auftragZeileRand;
    const qreal rechts = karte.right() - auftragZeileRand;
    const qreal breite = rechts - auftragBetragBreite - links;
    qreal y = karte.top() + 10;

    design::maleBelegKopfzeile(*maler,
                               option,
                               QRectF(links, y, rechts - links, auftragTextHoehe),
                               {a->nummer.isEmpty() ? u"— neu —"_s : a->nummer,
                                bezeichnung(a->status),
                                statusFarbe,
                                auftragliste::betrag(*a),
                                auftragBetragBreite},
                               dunkel);

    y += auftragTextHoehe + 2;
    maler->setFont(AppDesign::schrift(TextStil::hinweis, option.font));
    maler->setPen(AppDesign::textFarbe(TextStil::hinweis, dunkel));
    maler->drawText(QRectF(rechts - auftragBetragBreite, y, auftragBetragBreite, auftragTextHoehe),
                    Qt::AlignRight | Qt::AlignVCenter,
                    a->kleinunternehmer ? u"inkl."_s : u"brutto"_s);
    const QString kunde = a->kundenname.isEmpty() ? u"— ohne Kunde —"_s : a->kundenname;
    maler->drawText(
        QRectF(links, y, breite, auftragTextHoehe),
        Qt::AlignLeft | Qt::AlignVCenter,
        maler->fontMetrics().elidedText(kunde, Qt::ElideRight, static_cast<int>(breite)));
    y += auftragTextHoehe;
    QString dritte = datum::anzeige(a->erstelltAm.date()) + u" · "_s
        + zahl::anzahl(a->positionen.size(), u"Position"_s, u"Positionen"_s);
    if (!a->kundenBestellnummer.isEmpty())
        dritte += u" · Best.-Nr. "_s + a->kundenBestellnummer;
    maler->drawText(
        QRectF(links, y, rechts - links, auftragTextHoehe),
        Qt::AlignLeft | Qt::AlignVCenter,
        maler->fontMetrics().elidedText(dritte, Qt::ElideRight, static_cast<int>(rechts - links)));
    if (const int offen = a->anzahlOffenerZuordnungen(); offen > 0) {
        y += auftragTextHoehe;
        maler->setPen(AppDesign::tonFarbe(Ton::fehler, dunkel));
        maler->drawText(QRectF(links, y, rechts - links, auftragTextHoehe),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        u"⚠ %1 Position(en) ohne Artikel"_s.arg(offen));
    }
    maler->restore();
}
