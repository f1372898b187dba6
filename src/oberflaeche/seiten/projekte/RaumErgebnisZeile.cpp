#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"

#include "kern/Zahl.h"
#include "logik/projektseiten/RaumErgebnis.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb raumFarbe = 0xFFF39C12;
constexpr QRgb ePlanungFarbe = 0xFF00ACC1;

// One line that ends in "…" where the row is too narrow, the whole text in its tooltip.
class EinzeiligerText final : public QLabel
{
public:
    EinzeiligerText(QString text, QWidget *eltern)
        : QLabel(eltern)
        , m_voll(std::move(text))
    {
        setToolTip(m_voll);
        setText(m_voll);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    [[nodiscard]] QSize minimumSizeHint() const override
    {
        return {0, QLabel::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *ereignis) override
    {
        QLabel::resizeEvent(ereignis);
        setText(fontMetrics().elidedText(m_voll, Qt::ElideRight, contentsRect().width()));
    }

private:
    QString m_voll;
};

QLabel *getoent(const QString &text, Ton ton, TextStil stil, QWidget *eltern)
{
    auto *l = design::text(text, stil, eltern);
    design::setzeTon(l, ton);
    return l;
}

// An icon and a text in one tone, e.g. the notice of an outdated result.
QWidget *mitSymbol(const QString &symbolName, const QString &text, Ton ton, QWidget *eltern)
{
    auto *w = new QWidget(eltern);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(design::symbolBild(symbolName, ton, 16, w));
    auto *t = getoent(text, ton, TextStil::hinweis, w);
    t->setObjectName(u"raumZeileText"_s);
    l->addWidget(t, 1);
    return w;
}

} // namespace

RaumErgebnisZeile::RaumErgebnisZeile(const RaumModel &raum, bool veraltet, QWidget *parent)
    : QFrame(parent)
{
    using projektseiten::RaumErgebnisStand;
    setObjectName(u"raumZeile_"_s + raum.id);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_StyledBackground);
    // by type: a room id is no safe part of a selector
    setStyleSheet(
        u"RaumErgebnisZeile { background: %1; border: 1px solid %2; border-radius: 8px; }"_s.arg(
            ::farbe::css(raumFarbe, 0.07), ::farbe::css(raumFarbe, 0.2)));
    const projektseiten::RaumErgebnis e = projektseiten::raumErgebnis(raum, veraltet);

    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(12, 8, 12, 10);
    spalte->setSpacing(6);
    auto *kopf = new QHBoxLayout;
    kopf->setSpacing(8);
    kopf->addWidget(symbol::label(u"meeting_room"_s, QColor::fromRgba(raumFarbe), 16, this));
    auto *name = design::text(raum.bezeichnung, TextStil::abschnitt, this);
    name->setObjectName(u"raumZeileName"_s);
    kopf->addWidget(name, 1);
    if (raum.flaeche > 0)
        kopf->addWidget(
            design::text(zahl::fest(raum.flaeche, 1, u',') + u" m²"_s, TextStil::klein, this));
    if (e.stand == RaumErgebnisStand::berechnet) {
        auto *abzeichen = getoent(e.normOk ? u"Norm OK"_s : u"Norm ✗"_s,
                                  e.normOk ? Ton::erfolg : Ton::fehler,
                                  TextStil::klein,
                                  this);
        abzeichen->setObjectName(u"raumZeileNorm"_s);
        kopf->addWidget(abzeichen);
    }
    spalte->addLayout(kopf);
    spalte->addWidget(design::trenner(this));
    auto *titel = new EinzeiligerText(u"Allgemeinbeleuchtung  ·  DIN EN 12464-1"_s, this);
    titel->setStyleSheet(u"color: %1; font-weight: 600;"_s.arg(QColor::fromRgba(raumFarbe).name()));
    spalte->addWidget(titel);
    if (!raum.normBereich.isEmpty()) {
        auto *norm = new EinzeiligerText(raum.normBereich, this);
        norm->setFont(AppDesign::schrift(TextStil::klein, norm->font()));
        norm->setProperty("textStil", AppDesign::name(TextStil::klein));
        norm->setObjectName(u"raumZeileNormBereich"_s);
        spalte->addWidget(norm);
    }

    switch (e.stand) {
    case RaumErgebnisStand::keineLeuchten: {
        auto *w = mitSymbol(
            u"warning"_s, u"Keine Leuchten – Berechnung nicht möglich"_s, Ton::fehler, this);
        w->setObjectName(u"raumZeileKeineLeuchten"_s);
        spalte->addWidget(w);
        if (!e.ePlanung.isEmpty()) {
            spalte->addWidget(design::trenner(this));
            auto *ep = new QLabel(u"E-Planung"_s, this);
            ep->setStyleSheet(
                u"color: %1; font-weight: 600;"_s.arg(QColor::fromRgba(ePlanungFarbe).name()));
            spalte->addWidget(ep);
            auto *chips = new QHBoxLayout;
            chips->setSpacing(8);
            for (const QString &c : e.ePlanung) {
                auto *chip = new QLabel(c, this);
                chip->setObjectName(u"raumZeileEPlanung"_s);
                chip->setStyleSheet(u"color: %1; background: %2; border: 1px solid %3; "
                                    u"border-radius: 8px; padding: 2px 8px;"_s.arg(
                                        QColor::fromRgba(ePlanungFarbe).name(),
                                        ::farbe::css(0xFF00838F, 0.1),
                                        ::farbe::css(0xFF00838F, 0.12)));
                chips->addWidget(chip);
            }
            chips->addStretch(1);
            spalte->addLayout(chips);
        }
        break;
    }
    case RaumErgebnisStand::veraltet: {
        auto *w =
            mitSymbol(u"update"_s, u"Änderungen seit letzter Berechnung"_s, Ton::warnung, this);
        w->setObjectName(u"raumZeileVeraltet"_s);
        spalte->addWidget(w);
        break;
    }
    case RaumErgebnisStand::nichtBerechnet:
        // luminaires placed, never calculated: the section ends with its title
        break;
    case RaumErgebnisStand::berechnet: {
        auto *tabelle = new QWidget(this);
        tabelle->setObjectName(u"raumZeileTabelle"_s);
        auto *raster = new QGridLayout(tabelle);
        raster->setContentsMargins(0, 0, 0, 0);
        raster->setHorizontalSpacing(16);
        raster->setVerticalSpacing(2);
        raster->setColumnStretch(3, 1);
        for (int i = 0; i < e.zeilen.size(); ++i) {
            const projektseiten::IstSollZeile &z = e.zeilen[i];
            raster->addWidget(design::text(z.label, TextStil::klein, tabelle), i, 0);
            auto *ist = z.bewertet
                ? getoent(
                    z.ist, z.erfuellt ? Ton::erfolg : Ton::fehler, TextStil::abschnitt, tabelle)
                : design::text(z.ist, TextStil::koerper, tabelle);
            ist->setObjectName(u"raumZeileIst"_s);
            raster->addWidget(ist, i, 1);
            raster->addWidget(design::text(z.soll, TextStil::klein, tabelle), i, 2);
        }
        spalte->addWidget(tabelle);
        break;
    }
    }
}

void RaumErgebnisZeile::mouseReleaseEvent(QMouseEvent *ereignis)
{
    QFrame::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        emit geklickt();
}
