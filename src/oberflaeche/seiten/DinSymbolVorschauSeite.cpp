#include "oberflaeche/seiten/DinSymbolVorschauSeite.h"

#include "logik/plan/DinSymbole.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QSlider>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using F = WandauslassFeldTyp;

constexpr int vorschauAbstand = 16;
constexpr int vorschauTitelAbstand = 4;
constexpr int vorschauBeschriftungPx = 11;
constexpr QRgb vorschauKachelGrund = 0xFF242B3E;

// Draws one symbol centred on a point at size `a`, turned by the wall angle where it turns.
using Zeichner = std::function<void(QPainter &, const QPointF &mitte, double a, double winkelRad)>;

struct Kachel
{
    QString titel;
    Zeichner zeichner;
};

struct Kategorie
{
    QString titel;
    QList<WandauslassFeldTyp> typen;
};

const QList<Kategorie> &wandKategorien()
{
    static const QList<Kategorie> k {
        {u"Schalter / Taster"_s,
         {F::wippschalter,
          F::serienschalter,
          F::wechselschalter,
          F::taster,
          F::tasterMitTreppenhausautomat}},
        {u"Dimmer"_s,
         {F::tastdimmerPhasenanschnitt,
          F::tastdimmerPhasenabschnitt,
          F::drehdimmerPhasenanschnitt,
          F::drehdimmerPhasenabschnitt,
          F::drehdimmerDali}},
        {u"DALI / KNX"_s,
         {F::daliTaster,
          F::daliTasterMitPille,
          F::daliPille,
          F::daliTastsensor,
          F::daliDrehsensor,
          F::daliPassivSensor,
          F::knxTaster}},
        {u"Heizung / Sensoren (Wand)"_s,
         {F::raumthermostat,
          F::knxRaumthermostat,
          F::bewegungsmelderWand,
          F::bewegungsmelderDaliWand,
          F::praesenzmelderWand}},
        {u"Steckdosen"_s, {F::steckdose230V, F::steckdoseMitUsb, F::induktiveLadestation}},
        {u"Daten / Medien"_s,
         {F::netzwerkdoseRj45,
          F::doppelNetzwerkdoseRj45,
          F::telefondoseRj11,
          F::koaxAnschluss,
          F::hdmiAvDose}},
        {u"Jalousie"_s, {F::jalousieMotor, F::jalousieMotorKnx}},
        {u"Sonderverbraucher (Drehstrom)"_s,
         {F::svKochfeld,
          F::svHerdMitBackofen,
          F::svDurchlauferhitzer,
          F::svWallbox,
          F::svSauna,
          F::svWaermepumpe}},
        {u"Sonderverbraucher (einphasig)"_s,
         {F::svBackofen,
          F::svGeschirrspueler,
          F::svWaschmaschine,
          F::svTrockner,
          F::svWarmwasserspeicher,
          F::svKlimaanlage,
          F::svBenutzerdefiniert}},
        {u"Sonstiges"_s, {F::leer}},
    };
    return k;
}

QList<Kachel> sensorKacheln()
{
    using S = SensorTyp;
    using P = SensorProtokoll;
    const std::tuple<QString, S, P> zeilen[] = {
        {u"Bewegungsmelder"_s, S::bewegungsmelder, P::schaltausgang},
        {u"Bewegungsmelder DALI"_s, S::bewegungsmelder, P::dali},
        {u"Bewegungsmelder KNX"_s, S::bewegungsmelder, P::knx},
        {u"Präsenzmelder"_s, S::praesenzmelder, P::schaltausgang},
        {u"Präsenzmelder DALI"_s, S::praesenzmelder, P::dali},
        {u"Präsenzmelder KNX"_s, S::praesenzmelder, P::knx},
        {u"Multisensor (KNX)"_s, S::multisensor, P::knx},
    };
    QList<Kachel> k;
    for (const auto &[titel, typ, protokoll] : zeilen)
        k.append({titel, [typ, protokoll](QPainter &p, const QPointF &c, double a, double) {
                      dinsymbol::zeichneSensor(p, c, typ, protokoll, a);
                  }});
    return k;
}

} // namespace

// A wrapping row of symbol tiles, painted in one piece: box, symbol and a caption of at most
// two lines under it.
class SymbolKachelFlaeche final : public QWidget
{
public:
    SymbolKachelFlaeche(QList<Kachel> kacheln, QWidget *parent)
        : QWidget(parent)
        , m_kacheln(std::move(kacheln))
    {
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }

    void setze(double groesse, double winkelGrad)
    {
        m_groesse = groesse;
        m_winkelGrad = winkelGrad;
        updateGeometry();
        update();
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int breite) const override
    {
        const int n = static_cast<int>(m_kacheln.size());
        const int spalten = spaltenBei(breite);
        const int zeilen = (n + spalten - 1) / spalten;
        return zeilen * kachelHoehe() + std::max(0, zeilen - 1) * vorschauAbstand;
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        const int w = kachelBreite();
        return {w * 4 + vorschauAbstand * 3, heightForWidth(w * 4 + vorschauAbstand * 3)};
    }
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        return {kachelBreite(), heightForWidth(kachelBreite())};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int w = kachelBreite();
        const double boxHoehe = 0.85 * w;
        const int spalten = spaltenBei(width());
        QFont schrift = font();
        schrift.setPixelSize(vorschauBeschriftungPx);
        const QFontMetricsF metrik(schrift);
        for (int i = 0; i < m_kacheln.size(); ++i) {
            const Kachel &k = m_kacheln[i];
            const QPointF ecke((i % spalten) * (w + vorschauAbstand),
                               (i / spalten) * (kachelHoehe() + vorschauAbstand));
            const QRectF box(ecke, QSizeF(w, boxHoehe));
            p.setPen(QPen(QColor::fromRgba(0x1FFFFFFF), 1));
            p.setBrush(QColor::fromRgba(vorschauKachelGrund));
            p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
            k.zeichner(p,
                       box.topLeft() + QPointF(w / 2.0, 0.425 * w),
                       m_groesse,
                       m_winkelGrad * std::numbers::pi / 180);
            p.setFont(schrift);
            p.setPen(palette().color(QPalette::WindowText));
            const QRectF text(
                ecke.x(), box.bottom() + vorschauTitelAbstand, w, 2 * metrik.lineSpacing() + 1);
            p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, zweiZeilen(k.titel, schrift, w));
        }
    }

private:
    [[nodiscard]] int kachelBreite() const
    {
        return static_cast<int>(std::lround(DinSymbolVorschauSeite::kachelBreite(m_groesse)));
    }
    [[nodiscard]] int kachelHoehe() const
    {
        QFont schrift = font();
        schrift.setPixelSize(vorschauBeschriftungPx);
        const QFontMetricsF metrik(schrift);
        return static_cast<int>(
            std::ceil(0.85 * kachelBreite() + vorschauTitelAbstand + 2 * metrik.lineSpacing() + 1));
    }
    [[nodiscard]] int spaltenBei(int breite) const
    {
        return std::max(1, (breite + vorschauAbstand) / (kachelBreite() + vorschauAbstand));
    }
    // The caption wrapped into at most two lines; the second ends in "…" when more is left.
    static QString zweiZeilen(const QString &text, const QFont &schrift, double breite)
    {
        const QFontMetricsF metrik(schrift);
        QTextLayout satz(text, schrift);
        // a single long word breaks inside rather than spill over the next tile
        QTextOption umbruch;
        umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz.setTextOption(umbruch);
        satz.beginLayout();
        QStringList zeilen;
        int ende = 0;
        while (zeilen.size() < 2) {
            QTextLine zeile = satz.createLine();
            if (!zeile.isValid())
                break;
            zeile.setLineWidth(breite);
            ende = zeile.textStart() + zeile.textLength();
            zeilen.append(text.mid(zeile.textStart(), zeile.textLength()).trimmed());
        }
        satz.endLayout();
        if (ende < text.size() && !zeilen.isEmpty())
            zeilen.last() =
                metrik.elidedText(zeilen.last() + text.mid(ende), Qt::ElideRight, breite);
        return zeilen.join(u'\n');
    }

    QList<Kachel> m_kacheln;
    double m_groesse = 22;
    double m_winkelGrad = 0;
};

double DinSymbolVorschauSeite::kachelBreite(double groesse)
{
    return std::clamp(3 * groesse, 80.0, 220.0);
}

DinSymbolVorschauSeite::DinSymbolVorschauSeite(std::function<void()> zurueck, QWidget *parent)
    : SeitenRahmen({u"DIN-Symbole Vorschau"_s, 1100, std::move(zurueck), true}, parent)
{
    setObjectName(u"dinSymbolVorschau"_s);
    const auto reglerZeile = [this](const QString &titel,
                                    int von,
                                    int bis,
                                    int schritt,
                                    QSlider *&regler,
                                    QLabel *&wert,
                                    const QString &name) {
        auto *zeile = new QHBoxLayout;
        zeile->setSpacing(abstaende::weit);
        auto *beschriftung = design::text(titel, TextStil::koerper, this);
        beschriftung->setFixedWidth(110);
        zeile->addWidget(beschriftung);
        regler = new QSlider(Qt::Horizontal, this);
        regler->setObjectName(name);
        regler->setRange(von, bis);
        regler->setSingleStep(schritt);
        regler->setPageStep(schritt);
        regler->setAccessibleName(titel);
        zeile->addWidget(regler, 1);
        wert = design::text({}, TextStil::koerper, this);
        wert->setFixedWidth(60);
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        zeile->addWidget(wert);
        inhalt()->addLayout(zeile);
    };
    reglerZeile(u"Symbol-Größe"_s, 8, 60, 1, m_groesseRegler, m_groesseText, u"symbolGroesse"_s);
    reglerZeile(u"Wandwinkel"_s, -36, 36, 1, m_winkelRegler, m_winkelText, u"wandWinkel"_s);
    m_groesseRegler->setValue(static_cast<int>(m_groesse));
    m_winkelRegler->setValue(0);
    inhalt()->addWidget(design::trenner(this));

    const auto kategorie = [this](const QString &titel, QList<Kachel> kacheln) {
        inhalt()->addSpacing(abstaende::normal);
        inhalt()->addWidget(design::text(titel, TextStil::abschnitt, this));
        auto *flaeche = new SymbolKachelFlaeche(std::move(kacheln), this);
        flaeche->setObjectName(u"kacheln_"_s + titel);
        inhalt()->addWidget(flaeche);
        m_flaechen.append(flaeche);
        inhalt()->addSpacing(abstaende::abschnitt);
    };
    for (const Kategorie &k : wandKategorien()) {
        QList<Kachel> kacheln;
        for (WandauslassFeldTyp typ : k.typen)
            kacheln.append({wandauslassBezeichnung(typ),
                            [typ](QPainter &p, const QPointF &c, double a, double winkel) {
                                dinsymbol::zeichneFeldTyp(p, c, typ, a, winkel);
                            }});
        kategorie(k.titel, std::move(kacheln));
    }
    kategorie(u"Decken-Sensoren"_s, sensorKacheln());
    kategorie(
        u"Verteilung"_s,
        {{u"Unterverteilung (UV)"_s,
          [](QPainter &p, const QPointF &c, double a, double) { dinsymbol::zeichneUv(p, c, a); }},
         {u"Verteilerdose (VD)"_s,
          [](QPainter &p, const QPointF &c, double a, double) { dinsymbol::zeichneVd(p, c, a); }}});
    inhalt()->addStretch();

    connect(m_groesseRegler, &QSlider::valueChanged, this, [this](int v) {
        m_groesse = v;
        anwenden();
    });
    // the angle moves in steps of 5°
    connect(m_winkelRegler, &QSlider::valueChanged, this, [this](int v) {
        m_winkelGrad = 5.0 * v;
        anwenden();
    });
    anwenden();
}

void DinSymbolVorschauSeite::anwenden()
{
    m_groesseText->setText(QString::number(static_cast<int>(m_groesse)) + u" px"_s);
    m_winkelText->setText(QString::number(static_cast<int>(m_winkelGrad)) + u"°"_s);
    for (SymbolKachelFlaeche *f : std::as_const(m_flaechen))
        f->setze(m_groesse, m_winkelGrad);
}
