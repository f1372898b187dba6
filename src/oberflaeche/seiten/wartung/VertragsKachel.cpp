#include "oberflaeche/seiten/wartung/VertragsKachel.h"

#include "logik/belege/WartungsAnzeige.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/seiten/wartung/VertragsListenModell.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int vertragsKachelHoehe = 112;
constexpr int vertragsKachelAbstand = 8;
constexpr int vertragsKachelRand = 16;
constexpr int vertragsBetragBreite = 160;
constexpr int vertragsZeilenHoehe = 22;

Ton vertragsTon(VertragsStatus status)
{
    switch (status) {
    case VertragsStatus::aktiv:
        return Ton::erfolg;
    case VertragsStatus::pausiert:
        return Ton::warnung;
    case VertragsStatus::beendet:
        break;
    }
    return Ton::neutral;
}

} // namespace

QSize VertragsKachel::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), vertragsKachelHoehe + vertragsKachelAbstand};
}

void VertragsKachel::paint(QPainter *maler,
                           const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const auto *modell = qobject_cast<const VertragsListenModell *>(index.model());
    const WartungsvertragModel *v = modell ? modell->vertrag(index.row()) : nullptr;
    if (!v)
        return;
    const QWidget *widget = option.widget ? option.widget->window() : nullptr;
    const bool dunkel = AppDesign::istDunkel(widget);
    QColor statusFarbe = AppDesign::tonFarbe(vertragsTon(v->status), dunkel);
    QColor randFarbe = statusFarbe;
    randFarbe.setAlphaF(0.25F);

    maler->save();
    maler->setRenderHint(QPainter::Antialiasing);
    const QRectF karte =
        design::maleKachel(*maler, option, {12, vertragsKachelAbstand, randFarbe, 1.5, false});
    const QColor primaer = AppDesign::textFarbe(TextStil::abschnitt, dunkel);
    const QColor sekundaer = AppDesign::textFarbe(TextStil::hinweis, dunkel);
    const qreal links = karte.left() + vertragsKachelRand;
    const qreal rechts = karte.right() - vertragsKachelRand;
    const qreal breite = rechts - vertragsBetragBreite - links;

    const auto schreibe = [&](const QString &text,
                              TextStil stil,
                              const QColor &farbe,
                              qreal x,
                              qreal y,
                              qreal w,
                              Qt::Alignment ausrichtung = Qt::AlignLeft) {
        maler->setFont(AppDesign::schrift(stil, option.font));
        maler->setPen(farbe);
        const QString kurz =
            maler->fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(w));
        maler->drawText(QRectF(x, y, w, vertragsZeilenHoehe), ausrichtung | Qt::AlignVCenter, kurz);
        return maler->fontMetrics().horizontalAdvance(kurz);
    };

    qreal y = karte.top() + 10;
    QFont fett = AppDesign::schrift(TextStil::abschnitt, option.font);
    fett.setBold(true);
    maler->setFont(fett);
    maler->setPen(statusFarbe);
    const QString nummer = v->nummer.isEmpty() ? u"—"_s : v->nummer;
    maler->drawText(
        QRectF(links, y, breite, vertragsZeilenHoehe), Qt::AlignLeft | Qt::AlignVCenter, nummer);
    const qreal nummerBreite = maler->fontMetrics().horizontalAdvance(nummer);
    (void)design::maleStatusMarke(*maler,
                                  option,
                                  {links + nummerBreite + 10, y + 1},
                                  vertragsZeilenHoehe - 2,
                                  bezeichnung(v->status),
                                  statusFarbe);

    y += vertragsZeilenHoehe + 2;
    schreibe(v->bezeichnung.isEmpty() ? u"— ohne Bezeichnung —"_s : v->bezeichnung,
             TextStil::koerper,
             primaer,
             links,
             y,
             breite);
    y += vertragsZeilenHoehe;
    const QString kunde = v->kundenname.isEmpty() ? u"— ohne Kunde —"_s : v->kundenname;
    // A failed invoice is named on the card itself: the check runs at start-up, unseen.
    const QString fehler = modell->abrechnungsFehler(index.row());
    schreibe(kunde + u"  ·  "_s + bezeichnung(v->intervall) + u"  ·  "_s
                 + wartungsanzeige::rechnungen(v->generierteRechnungenAnzahl, fehler),
             TextStil::klein,
             fehler.isEmpty() ? sekundaer : AppDesign::tonFarbe(Ton::fehler, dunkel),
             links,
             y,
             breite);
    y += vertragsZeilenHoehe;
    const auto faellig = wartungsanzeige::faelligkeit(*v, modell->jetzt());
    QFont faelligSchrift = AppDesign::schrift(TextStil::klein, option.font);
    faelligSchrift.setWeight(faellig.betont ? QFont::DemiBold : QFont::Normal);
    maler->setFont(faelligSchrift);
    maler->setPen(faellig.warnung ? AppDesign::tonFarbe(Ton::fehler, dunkel) : sekundaer);
    maler->drawText(QRectF(links, y, breite, vertragsZeilenHoehe),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    u"Nächste Fälligkeit: "_s + faellig.text);

    const qreal betragX = rechts - vertragsBetragBreite;
    const qreal mitte = karte.center().y();
    schreibe(wartungsanzeige::betrag(v->nettoSummeInCent()),
             TextStil::abschnitt,
             primaer,
             betragX,
             mitte - vertragsZeilenHoehe,
             vertragsBetragBreite,
             Qt::AlignRight);
    schreibe(u"pro Periode"_s,
             TextStil::klein,
             sekundaer,
             betragX,
             mitte,
             vertragsBetragBreite,
             Qt::AlignRight);
    maler->restore();
}
