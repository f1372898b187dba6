#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlListe.h"

#include "kern/Log.h"
#include "kern/Runden.h"
#include "logik/eulumdat/LdtParser.h"
#include "logik/leuchten/KatalogRegeln.h"
#include "logik/leuchten/LdtImport.h"
#include "logik/leuchten/LeuchtenAuswahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/leuchten/LdtImportDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchtenFilterKnopf.h"
#include "oberflaeche/seiten/leuchten/LvkPolarBild.h"
#include "plattform/Fortsetzung.h"
#include "provider/leuchten/KatalogNotifier.h"
#include "provider/leuchten/KatalogService.h"
#include "provider/leuchten/LeuchtenStore.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kachelOrange = 0xFFF39C12;
constexpr QRgb auswahlTuerkis = 0xFF00ACC1;
constexpr QRgb auswahlPetrol = 0xFF00838F;
constexpr QRgb auswahlIndigo = 0xFF7986CB;
constexpr QRgb auswahlGruen = 0xFF2ECC71;
constexpr QRgb kachelRot = 0xFFE74C3C;
constexpr int auswahlZeileHoehe = 84;
constexpr int auswahlKopfHoehe = 34;
constexpr int auswahlBild = 52;
constexpr int auswahlMarkeHoehe = 18;

QString auswahlGanz(double wert)
{
    return runden::deutsch(wert, 0);
}

QString auswahlLeistung(double w)
{
    const bool ganz = std::abs(w - std::round(w)) < 1e-9;
    return runden::deutsch(w, ganz ? 0 : 1) + u" W"_s;
}

QString verbunden(const QStringList &teile)
{
    QStringList da;
    for (const QString &t : teile)
        if (!t.isEmpty())
            da.append(t);
    return da.join(u"  ·  "_s);
}

struct Marke
{
    QString text;
    QRgb farbe;
};

QList<Marke> eigeneMarken(const LeuchteModel &l)
{
    QList<Marke> m {{auswahlGanz(l.lichtstromLm) + u" lm"_s, auswahlTuerkis},
                    {auswahlGanz(l.leistungW) + u" W"_s, auswahlPetrol}};
    if (l.lichtKanalTyp == LichtKanalTyp::tunableWhite)
        m.append({u"Tunable White"_s, auswahlIndigo});
    else if (l.cctK >= 1)
        m.append({QString::number(l.cctK) + u" K"_s, auswahlIndigo});
    if (const auto ugr = referenzUgr(l))
        m.append({u"UGR "_s + auswahlGanz(*ugr), kachelOrange});
    m.append({leuchtenauswahl::dimmText(l.dimmTyp), auswahlGruen});
    return m;
}

QList<Marke> katalogMarken(const KatalogIndexEintrag &e, QRgb neutral)
{
    QList<Marke> m;
    if (e.lumenLm)
        m.append({QString::number(*e.lumenLm) + u" lm"_s, neutral});
    if (e.leistungW)
        m.append({auswahlLeistung(*e.leistungW), neutral});
    if (e.kannTunableWhite)
        m.append({u"Tunable White"_s, auswahlIndigo});
    else if (e.cctK)
        m.append({QString::number(*e.cctK) + u" K"_s, neutral});
    if (const auto klasse = katalog::ugrKategorie(e.manuellUgr))
        m.append({*klasse, neutral});
    if (e.betriebsdauer)
        m.append({leuchtenauswahl::dauerText(*e.betriebsdauer), kachelRot});
    else
        m.append({leuchtenauswahl::dimmText(e.dimmTyp), neutral});
    return m;
}

// Headings, own rows with their polar diagram and catalogue rows with their download badge.
class AuswahlKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override
    {
        const auto *m = dynamic_cast<const AuswahlListenModell *>(index.model());
        const AuswahlZeile *z = m ? m->zeile(index.row()) : nullptr;
        const bool kopf = z && std::holds_alternative<AuswahlKopf>(*z);
        return {option.rect.width(), kopf ? auswahlKopfHoehe : auswahlZeileHoehe};
    }

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *m = dynamic_cast<const AuswahlListenModell *>(index.model());
        const AuswahlZeile *z = m ? m->zeile(index.row()) : nullptr;
        if (!z)
            return;
        const QWidget *w = option.widget ? option.widget->window() : nullptr;
        const bool dunkel = AppDesign::istDunkel(w);
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        if (const auto *k = std::get_if<AuswahlKopf>(z))
            maleKopf(*maler, option, k->katalog);
        else if (const auto *l = std::get_if<LeuchteModel>(z))
            maleEigene(*maler, option, *l, m->aktuell(*l), dunkel);
        else
            maleKatalog(*maler,
                        option,
                        std::get<KatalogIndexEintrag>(*z),
                        m->laedt(std::get<2>(*z)),
                        dunkel);
        maler->restore();
    }

private:
    static void maleKopf(QPainter &p, const QStyleOptionViewItem &option, bool katalog)
    {
        const QColor farbe(katalog ? kachelOrange : auswahlTuerkis);
        const QRect r = option.rect.adjusted(4, 10, 0, 0);
        p.drawPixmap(r.left(),
                     r.top() + 2,
                     symbol::bild(katalog ? u"cloud_download"_s : u"storage"_s, farbe, 13));
        QFont f = option.font;
        f.setPixelSize(11);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(farbe);
        p.drawText(r.adjusted(19, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop,
                   katalog ? u"Katalog (Cloud)"_s : u"Meine Leuchten"_s);
    }

    static QRectF bildFeld(const QRectF &karte)
    {
        return {
            karte.left() + 12, karte.center().y() - auswahlBild / 2.0, auswahlBild, auswahlBild};
    }

    static void maleBildKasten(QPainter &p, const QRectF &feld, bool dunkel, bool aktuell)
    {
        QColor fuellung = AppDesign::textFarbe(TextStil::klein, dunkel);
        fuellung.setAlphaF(0.10F);
        QColor rand = aktuell ? QColor(kachelOrange) : fuellung;
        if (!aktuell)
            rand.setAlphaF(0.30F);
        p.setPen(QPen(rand, aktuell ? 1.5 : 0.5));
        p.setBrush(fuellung);
        p.drawRoundedRect(feld, 8, 8);
    }

    static void maleText(QPainter &p,
                         const QStyleOptionViewItem &option,
                         const QString &text,
                         int pixel,
                         bool fett,
                         const QColor &farbe,
                         const QRectF &feld)
    {
        QFont f = option.font;
        f.setPixelSize(pixel);
        f.setWeight(fett ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
        p.setPen(farbe);
        p.drawText(feld,
                   Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, int(feld.width())));
    }

    static void maleMarken(QPainter &p,
                           const QStyleOptionViewItem &option,
                           const QList<Marke> &marken,
                           qreal x,
                           qreal y,
                           qreal rechts)
    {
        QFont f = option.font;
        f.setPixelSize(10);
        p.setFont(f);
        for (const Marke &m : marken) {
            const int breite = p.fontMetrics().horizontalAdvance(m.text) + 12;
            if (x + breite > rechts)
                break;
            const QRectF feld(x, y, breite, auswahlMarkeHoehe);
            QColor fuellung(m.farbe);
            fuellung.setAlphaF(0.15F);
            QColor rand(m.farbe);
            rand.setAlphaF(0.5F);
            p.setPen(QPen(rand, 0.5));
            p.setBrush(fuellung);
            p.drawRoundedRect(feld, 4, 4);
            p.setPen(QColor(m.farbe));
            p.drawText(feld, Qt::AlignCenter, m.text);
            x += breite + 5;
        }
    }

    static void maleEigene(QPainter &p,
                           const QStyleOptionViewItem &option,
                           const LeuchteModel &l,
                           bool aktuell,
                           bool dunkel)
    {
        const QRectF karte = design::maleKachel(p, option, {10, 6, std::nullopt, 1.0, aktuell});
        const QRectF bild = bildFeld(karte);
        maleBildKasten(p, bild, dunkel, aktuell);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(bild, 7, 7);
        p.setClipPath(clip);
        lvkbild::male(p, l, true, bild.adjusted(2, 2, -2, -2));
        p.restore();
        qreal rechts = karte.right() - 12;
        if (aktuell) {
            rechts -= 22;
            p.drawPixmap(QPointF(rechts, karte.center().y() - 11),
                         symbol::bild(u"check_circle"_s, QColor(kachelOrange), 22));
            rechts -= 8;
        }
        const qreal links = bild.right() + 12;
        const QColor primaer = AppDesign::textFarbe(TextStil::abschnitt, dunkel);
        const QColor sekundaer = AppDesign::textFarbe(TextStil::klein, dunkel);
        maleText(p,
                 option,
                 l.modellName.isEmpty() ? u"Unbekanntes Modell"_s : l.modellName,
                 13,
                 aktuell,
                 aktuell ? QColor(kachelOrange) : primaer,
                 QRectF(links, karte.top() + 8, rechts - links, 18));
        QStringList montagen;
        for (MontageArt m : l.montageArten)
            montagen.append(leuchtenauswahl::montageText(m));
        maleText(p,
                 option,
                 verbunden(
                     {l.hersteller, leuchtenauswahl::bauartText(l.bauart), montagen.join(u", "_s)}),
                 11,
                 false,
                 sekundaer,
                 QRectF(links, karte.top() + 28, rechts - links, 16));
        maleMarken(p, option, eigeneMarken(l), links, karte.top() + 50, rechts);
    }

    static void maleKatalog(QPainter &p,
                            const QStyleOptionViewItem &option,
                            const KatalogIndexEintrag &e,
                            bool laedt,
                            bool dunkel)
    {
        const QRectF karte = design::maleKachel(p, option, {10, 6, std::nullopt, 1.0, false});
        const QRectF bild = bildFeld(karte);
        maleBildKasten(p, bild, dunkel, false);
        const QColor sekundaer = AppDesign::textFarbe(TextStil::klein, dunkel);
        p.drawPixmap(bild.center() - QPointF(12, 12), symbol::bild(u"cloud"_s, sekundaer, 24));
        // the badge: a download still running shows as a ring
        const QRectF marke(karte.right() - 12 - 72, karte.center().y() - 13, 72, 26);
        if (laedt) {
            p.setPen(QPen(QColor(kachelOrange), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            const QRectF ring(marke.center() - QPointF(9, 9), QSizeF(18, 18));
            p.drawArc(ring, 90 * 16, -270 * 16);
        } else {
            QColor fuellung(kachelOrange);
            fuellung.setAlphaF(0.15F);
            p.setPen(QPen(QColor(kachelOrange), 0.8));
            p.setBrush(fuellung);
            p.drawRoundedRect(marke, 13, 13);
            p.drawPixmap(QPointF(marke.left() + 8, marke.center().y() - 8),
                         symbol::bild(u"download"_s, QColor(kachelOrange), 16));
            QFont f = option.font;
            f.setPixelSize(12);
            f.setWeight(QFont::DemiBold);
            p.setFont(f);
            p.setPen(QColor(kachelOrange));
            p.drawText(marke.adjusted(26, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, u"Laden"_s);
        }
        const qreal links = bild.right() + 12;
        const qreal rechts = marke.left() - 8;
        maleText(p,
                 option,
                 e.modellName && !e.modellName->isEmpty() ? *e.modellName : e.anzeigeName(),
                 13,
                 false,
                 AppDesign::textFarbe(TextStil::abschnitt, dunkel),
                 QRectF(links, karte.top() + 8, rechts - links, 18));
        maleText(
            p,
            option,
            verbunden({e.hersteller.value_or(QString()),
                       leuchtenauswahl::bauartText(e.bauart),
                       e.montageArt ? leuchtenauswahl::montageText(*e.montageArt) : QString()}),
            11,
            false,
            sekundaer,
            QRectF(links, karte.top() + 28, rechts - links, 16));
        maleMarken(p, option, katalogMarken(e, sekundaer.rgba()), links, karte.top() + 50, rechts);
    }
};

} // namespace

QStyledItemDelegate *auswahlKachel(QObject *eltern)
{
    return new AuswahlKachel(eltern);
}
