#include "oberflaeche/seiten/leuchten/KatalogKachel.h"

#include "kern/Runden.h"
#include "logik/leuchten/LeuchtenBeschriftung.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/design/Symbol.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int katalogKachelHoehe = 104;
constexpr int katalogKachelAbstand = 8;
constexpr int katalogKachelRand = 12;
constexpr int katalogBildFeld = 56;
constexpr int katalogSymbolGroesse = 22;
constexpr int katalogMarkeHoehe = 20;

QString katalogLeistung(double w)
{
    const bool ganz = std::abs(w - std::round(w)) < 1e-9;
    return runden::deutsch(w, ganz ? 0 : 1) + u" W"_s;
}

} // namespace

KatalogListenModell::KatalogListenModell(QObject *eltern)
    : ZeilenModell(text([](const KatalogIndexEintrag &e) {
                       return e.modellName && !e.modellName->isEmpty() ? *e.modellName
                                                                       : e.anzeigeName();
                   }),
                   eltern)
{}

QRect katalogkachel::ladeFeld(const QRect &zeile)
{
    const int y = zeile.top() + (katalogKachelHoehe - katalogSymbolGroesse - 12) / 2;
    return {zeile.right() - katalogKachelRand - katalogSymbolGroesse - 12,
            y,
            katalogSymbolGroesse + 12,
            katalogSymbolGroesse + 12};
}

QList<katalogkachel::Marke> katalogkachel::marken(const KatalogIndexEintrag &e)
{
    QList<Marke> m;
    if (e.lumenLm)
        m.append({QString::number(*e.lumenLm) + u" lm"_s, static_cast<int>(Ton::warnung)});
    if (e.leistungW)
        m.append({katalogLeistung(*e.leistungW), static_cast<int>(Ton::warnung)});
    if (e.cctK)
        m.append({QString::number(*e.cctK) + u" K"_s, static_cast<int>(Ton::akzent)});
    if (e.montageArt)
        m.append({bezeichnung(*e.montageArt), static_cast<int>(Ton::primaer)});
    m.append({leuchtentext::bauart(e.bauart, leuchtentext::BauartForm::katalog),
              static_cast<int>(Ton::akzent)});
    if (e.dimmTyp != DimmTyp::nein)
        m.append({e.dimmTyp == DimmTyp::dali ? u"DALI"_s : u"Dimmbar"_s,
                  static_cast<int>(Ton::warnung)});
    if (e.manuellUgr && *e.manuellUgr <= 22) {
        const double u = *e.manuellUgr;
        m.append({u <= 16       ? u"UGR < 16"_s
                      : u <= 19 ? u"UGR < 19"_s
                                : u"UGR < 22"_s,
                  static_cast<int>(Ton::erfolg)});
    }
    return m;
}

namespace {

void maleKatalogeintrag(QPainter *maler,
                        const QStyleOptionViewItem &option,
                        const QModelIndex &index)
{
    const auto *modell = dynamic_cast<const KatalogListenModell *>(index.model());
    const KatalogIndexEintrag *e = modell ? modell->zeile(index.row()) : nullptr;
    if (!e)
        return;
    const QWidget *widget = option.widget ? option.widget->window() : nullptr;
    const bool dunkel = AppDesign::istDunkel(widget);

    const QRectF karte =
        design::maleKachel(*maler, option, {12, katalogKachelAbstand, std::nullopt, 1.0, false});

    const QRectF bild(karte.left() + katalogKachelRand,
                      karte.center().y() - katalogBildFeld / 2.0,
                      katalogBildFeld,
                      katalogBildFeld);
    QColor grund = AppDesign::tonFarbe(Ton::warnung, dunkel);
    grund.setAlphaF(0.12F);
    QPainterPath kachel;
    kachel.addRoundedRect(bild, 10, 10);
    maler->fillPath(kachel, grund);
    maler->drawPixmap(
        bild.center() - QPointF(16, 16),
        symbol::bild(u"lightbulb_outline"_s, AppDesign::tonFarbe(Ton::warnung, dunkel), 32));

    const QRect laden = katalogkachel::ladeFeld(option.rect);
    maler->drawPixmap(
        QPointF(laden.center()) - QPointF(katalogSymbolGroesse / 2.0, katalogSymbolGroesse / 2.0),
        symbol::bild(
            u"file_download"_s, AppDesign::tonFarbe(Ton::akzent, dunkel), katalogSymbolGroesse));

    const qreal links = bild.right() + katalogKachelRand;
    const qreal rechts = laden.left() - 8;
    const qreal breite = rechts - links;
    const auto schreibe = [&](const QString &text, TextStil stil, qreal y) {
        design::maleZeile(*maler,
                          option.font,
                          {links, y, breite, 22},
                          text,
                          stil,
                          AppDesign::textFarbe(stil, dunkel));
    };
    schreibe(index.data().toString(), TextStil::abschnitt, karte.top() + 8);
    qreal y = karte.top() + 32;
    if (e->hersteller && !e->hersteller->isEmpty()) {
        schreibe(*e->hersteller, TextStil::klein, y);
        y += 24;
    }

    // The tags wrap to a second line; what does not fit there is left out.
    maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
    qreal x = links;
    const qreal letzteZeile = karte.bottom() - katalogMarkeHoehe - 4;
    for (const katalogkachel::Marke &m : katalogkachel::marken(*e)) {
        const int w = maler->fontMetrics().horizontalAdvance(m.text) + 14;
        if (x + w > rechts && x > links) {
            x = links;
            y += katalogMarkeHoehe + 4;
        }
        if (y > letzteZeile || x + w > rechts)
            break;
        const QRectF marke(x, y, w, katalogMarkeHoehe);
        design::maleMarke(*maler,
                          marke,
                          katalogMarkeHoehe / 2.0,
                          m.text,
                          AppDesign::tonFarbe(static_cast<Ton>(m.ton), dunkel));
        x += w + 6;
    }
}

} // namespace

namespace katalogkachel {

KachelDelegat *delegat(QObject *eltern)
{
    return new KachelDelegat(
        &maleKatalogeintrag, katalogKachelHoehe + katalogKachelAbstand, eltern);
}

} // namespace katalogkachel
