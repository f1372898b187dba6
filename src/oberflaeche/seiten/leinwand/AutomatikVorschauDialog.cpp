#include "oberflaeche/seiten/leinwand/AutomatikVorschauDialog.h"

#include "kern/Zahl.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/leinwand/LeinwandDialogTeile.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int avOhneZielLux = 500;
constexpr int avBildMaxAnzahl = 12;
constexpr double avRand = 12;

QRgb automatikErfuellungsFarbe(double em, std::optional<int> ziel)
{
    const double t = ziel.value_or(avOhneZielLux);
    if (em >= t)
        return farbe::erfolg;
    if (em >= 0.8 * t)
        return farbe::warnung;
    return farbe::fehler;
}

// The room outline with an even grid of dots: a picture of the counts, not of the positions.
class AutomatikRasterBild final : public QWidget
{
public:
    AutomatikRasterBild(QList<QPointF> umriss, QWidget *parent)
        : QWidget(parent)
        , m_umriss(std::move(umriss))
    {
        setObjectName(u"automatikRaster"_s);
        setMinimumHeight(120);
    }

    void setzeAnzahl(int nx, int ny)
    {
        nx = std::clamp(nx, 1, avBildMaxAnzahl);
        ny = std::clamp(ny, 1, avBildMaxAnzahl);
        if (nx == m_nx && ny == m_ny)
            return;
        m_nx = nx;
        m_ny = ny;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_umriss.size() < 3)
            return;
        double x0 = m_umriss[0].x(), x1 = x0, y0 = m_umriss[0].y(), y1 = y0;
        for (const QPointF &p : m_umriss) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
        if (x1 - x0 < 1 || y1 - y0 < 1)
            return;
        // keep the room's proportions inside the widget
        const double a = std::clamp((x1 - x0) / (y1 - y0), 0.3, 4.0);
        const double h = std::clamp(width() / a, 80.0, double(height()));
        const double w = std::clamp(h * a, 80.0, double(width()));
        const QRectF feld((width() - w) / 2, (height() - h) / 2, w, h);
        const double sx = (feld.width() - 2 * avRand) / (x1 - x0);
        const double sy = (feld.height() - 2 * avRand) / (y1 - y0);
        QPainterPath pfad;
        for (int i = 0; i < m_umriss.size(); ++i) {
            const QPointF q(feld.left() + avRand + (m_umriss[i].x() - x0) * sx,
                            feld.top() + avRand + (m_umriss[i].y() - y0) * sy);
            i == 0 ? pfad.moveTo(q) : pfad.lineTo(q);
        }
        pfad.closeSubpath();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor linie = palette().color(QPalette::WindowText);
        QColor fuellung = linie;
        fuellung.setAlphaF(0.06);
        p.fillPath(pfad, fuellung);
        QColor strich = linie;
        strich.setAlphaF(0.38);
        QPen stift(strich, 1, Qt::CustomDashLine);
        stift.setDashPattern({5, 4});
        p.strokePath(pfad, stift);
        const int m = std::max(m_nx, m_ny);
        const double r = m <= 3 ? 7 : m <= 5 ? 5.5 : m <= 8 ? 4 : 3;
        QColor ring(farbe::warnung);
        ring.setAlphaF(0.35);
        const QRectF innen = feld.adjusted(avRand, avRand, -avRand, -avRand);
        for (int i = 1; i <= m_ny; ++i)
            for (int j = 1; j <= m_nx; ++j) {
                const QPointF c(innen.left() + innen.width() / (m_nx + 1) * j,
                                innen.top() + innen.height() / (m_ny + 1) * i);
                p.setPen(QPen(ring, 1));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(c, r, r);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(farbe::warnung));
                p.drawEllipse(c, 0.45 * r, 0.45 * r);
            }
        QFont f = font();
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(strich);
        p.drawText(QRectF(0, 0, width(), height() - 1),
                   Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(m_nx) + u" Sp. × "_s + QString::number(m_ny) + u" Rei."_s);
    }

private:
    QList<QPointF> m_umriss;
    int m_nx = 0;
    int m_ny = 0;
};

QLabel *
automatikChipWert(QWidget *eltern, const QString &name, const QString &label, QVBoxLayout *spalte)
{
    auto *wert = new QLabel(eltern);
    wert->setObjectName(name);
    wert->setAlignment(Qt::AlignCenter);
    auto *unter = new QLabel(label, eltern);
    unter->setObjectName(name + u"Label"_s);
    unter->setAlignment(Qt::AlignCenter);
    unter->setStyleSheet(u"color:#95A5B5;font-size:10px;"_s);
    spalte->addWidget(wert);
    spalte->addWidget(unter);
    return wert;
}

void automatikChipFaerben(QLabel *wert, QRgb farbe)
{
    const QColor c(farbe);
    wert->setStyleSheet(u"color:%1;font-size:13px;font-weight:bold;"_s.arg(c.name()));
    wert->parentWidget()->setStyleSheet(
        u"#%1{background:rgba(%2,%3,%4,26);border:1px solid rgba(%2,%3,%4,77);border-radius:6px;}"_s
            .arg(wert->parentWidget()->objectName())
            .arg(c.red())
            .arg(c.green())
            .arg(c.blue()));
}

} // namespace

AutomatikVorschauDialog::AutomatikVorschauDialog(
    Eingabe eingabe,
    std::function<void(const std::optional<beleuchtung::AnordnungsErgebnis> &)> antwort,
    QWidget *parent)
    : QDialog(parent)
    , m_eingabe(std::move(eingabe))
    , m_antwort(std::move(antwort))
{
    setObjectName(u"automatikDialog"_s);
    setWindowTitle(u"Automatische Anordnung"_s);
    m_eingabe.raum.montagehoeheM = std::clamp(m_eingabe.raum.montagehoeheM, hoeheMin, hoeheMax);
    auto *l = new QVBoxLayout(this);
    auto *titelZeile = new QHBoxLayout;
    titelZeile->addWidget(symbol::label(u"auto_awesome"_s, QColor(farbe::warnung), 22, this));
    auto *titel = new QLabel(u"Automatische Anordnung"_s, this);
    titel->setStyleSheet(u"font-size:16px;font-weight:bold;"_s);
    titelZeile->addWidget(titel, 1);
    l->addLayout(titelZeile);
    auto *raum = new QLabel(m_eingabe.raumName.isEmpty() ? u"Raum"_s : m_eingabe.raumName, this);
    raum->setObjectName(u"automatikRaum"_s);
    l->addWidget(raum);
    if (m_eingabe.normZiel) {
        auto *zielZeile = new QHBoxLayout;
        zielZeile->addWidget(symbol::label(u"straighten"_s, QColor(farbe::erfolg), 16, this));
        auto *ziel = new QLabel(u"Norm-Ziel: "_s + QString::number(*m_eingabe.normZiel)
                                    + u" lx  ·  Überschlag"_s,
                                this);
        ziel->setObjectName(u"automatikNormZiel"_s);
        zielZeile->addWidget(ziel, 1);
        l->addLayout(zielZeile);
    }
    auto *trenner = new QFrame(this);
    trenner->setFrameShape(QFrame::HLine);
    l->addWidget(trenner);

    auto *raster = new QGridLayout;
    const auto zeile = [&](int r,
                           const QString &text,
                           const QString &name,
                           QLabel *&wert,
                           QLabel **schloss,
                           std::function<void(int)> schritt) {
        raster->addWidget(new QLabel(text, this), r, 0);
        const QColor symbolFarbe = palette().color(QPalette::WindowText);
        const auto [minus, plus] = leinwanddialog::schrittKnoepfe(this, name, symbolFarbe, schritt);
        wert = new QLabel(this);
        wert->setObjectName(name);
        wert->setAlignment(Qt::AlignCenter);
        wert->setMinimumWidth(56);
        raster->addWidget(minus, r, 1);
        raster->addWidget(wert, r, 2);
        raster->addWidget(plus, r, 3);
        if (schloss) {
            *schloss = symbol::label(u"lock"_s, QColor(farbe::warnung), 14, this);
            (*schloss)->setObjectName(name + u"Schloss"_s);
            raster->addWidget(*schloss, r, 4);
        }
    };
    zeile(0, u"Montagehöhe:"_s, u"automatikHoehe"_s, m_hoehe, nullptr, [this](int s) {
        hoeheAendern(0.1 * s);
    });
    zeile(1, u"Spalten (X):"_s, u"automatikSpalten"_s, m_nxText, &m_nxSchloss, [this](int s) {
        nxAendern(s);
    });
    zeile(2, u"Reihen (Y):"_s, u"automatikReihen"_s, m_nyText, &m_nySchloss, [this](int s) {
        nyAendern(s);
    });
    raster->setColumnStretch(5, 1);
    l->addLayout(raster);
    m_zuruecksetzen = design::textKnopf(u"Auto zurücksetzen"_s, this);
    m_zuruecksetzen->setObjectName(u"automatikZuruecksetzen"_s);
    QFont unterstrichen = m_zuruecksetzen->font();
    unterstrichen.setUnderline(true);
    m_zuruecksetzen->setFont(unterstrichen);
    connect(m_zuruecksetzen, &QPushButton::clicked, this, [this] {
        m_nx.reset();
        m_ny.reset();
        berechnen();
    });
    l->addWidget(m_zuruecksetzen, 0, Qt::AlignRight);

    auto *kasten = design::rahmen(this, u"automatikErgebnis"_s);
    auto *kl = new QVBoxLayout(kasten);
    m_beschreibung = new QLabel(kasten);
    m_beschreibung->setObjectName(u"automatikBeschreibung"_s);
    m_beschreibung->setWordWrap(true);
    kl->addWidget(m_beschreibung);
    m_raster = new AutomatikRasterBild(m_eingabe.raum.polygon, kasten);
    kl->addWidget(m_raster);
    auto *chips = new QHBoxLayout;
    const auto chip = [&](const QString &name, const QString &label) {
        auto *rahmen = new QFrame(kasten);
        rahmen->setObjectName(name + u"Chip"_s);
        auto *spalte = new QVBoxLayout(rahmen);
        chips->addWidget(rahmen);
        return automatikChipWert(rahmen, name, label, spalte);
    };
    m_anzahl = chip(u"automatikAnzahl"_s, u"Leuchten"_s);
    m_em = chip(u"automatikEm"_s,
                m_eingabe.normZiel ? u"Em ≥ "_s + QString::number(*m_eingabe.normZiel) + u" lx?"_s
                                   : u"Em (ca.)"_s);
    kl->addLayout(chips);
    l->addWidget(kasten);

    m_setzen = leinwanddialog::setzenLeiste(this, l, u"automatik"_s);
    setMinimumWidth(380);
    berechnen();
}

int AutomatikVorschauDialog::spalten() const
{
    return m_nx.value_or(m_ergebnis.spalten);
}

int AutomatikVorschauDialog::reihen() const
{
    return m_ny.value_or(m_ergebnis.reihen);
}

void AutomatikVorschauDialog::berechnen()
{
    beleuchtung::AnordnungsOptionen o;
    o.erzwingeNX = m_nx;
    o.erzwingeNY = m_ny;
    m_ergebnis = beleuchtung::LeuchtenAnordnung::berechne(
        m_eingabe.normZiel, m_eingabe.leuchte, m_eingabe.raum, o);
    m_hoehe->setText(zahl::anzeige(m_eingabe.raum.montagehoeheM, 1) + u" m"_s);
    m_nxText->setText(QString::number(spalten()));
    m_nyText->setText(QString::number(reihen()));
    m_nxSchloss->setVisible(m_nx.has_value());
    m_nySchloss->setVisible(m_ny.has_value());
    m_zuruecksetzen->setVisible(m_nx || m_ny);
    m_beschreibung->setText(m_ergebnis.beschreibung);
    static_cast<AutomatikRasterBild *>(m_raster)->setzeAnzahl(spalten(), reihen());
    const auto anzahl = m_ergebnis.anzahlGesamt();
    m_anzahl->setText(QString::number(anzahl));
    automatikChipFaerben(m_anzahl, farbe::warnung);
    m_em->setText(zahl::anzeige(m_ergebnis.emErwartet, 0) + u" lx"_s);
    automatikChipFaerben(m_em,
                         automatikErfuellungsFarbe(m_ergebnis.emErwartet, m_eingabe.normZiel));
    m_setzen->setText(QString::number(anzahl) + u" Leuchten setzen"_s);
    m_setzen->setEnabled(anzahl > 0);
}

void AutomatikVorschauDialog::nxAendern(int schritt)
{
    m_nx = std::clamp(spalten() + schritt, 1, anzahlMax);
    berechnen();
}

void AutomatikVorschauDialog::nyAendern(int schritt)
{
    m_ny = std::clamp(reihen() + schritt, 1, anzahlMax);
    berechnen();
}

void AutomatikVorschauDialog::hoeheAendern(double schritt)
{
    // tenths stay exact: 0.1 steps add up to 2.9000000000000004 otherwise
    const double neu = std::round((m_eingabe.raum.montagehoeheM + schritt) * 10) / 10;
    m_eingabe.raum.montagehoeheM = std::clamp(neu, hoeheMin, hoeheMax);
    berechnen();
}

void AutomatikVorschauDialog::done(int ergebnis)
{
    if (m_antwort) {
        std::optional<beleuchtung::AnordnungsErgebnis> a;
        if (ergebnis == QDialog::Accepted && m_ergebnis.anzahlGesamt() > 0)
            a = m_ergebnis;
        std::exchange(m_antwort, {})(a);
    }
    QDialog::done(ergebnis);
}
