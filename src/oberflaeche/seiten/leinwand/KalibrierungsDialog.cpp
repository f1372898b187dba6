#include "oberflaeche/seiten/leinwand/KalibrierungsDialog.h"

#include "kern/Zahl.h"
#include "oberflaeche/design/Bausteine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kalibrierung {

namespace {

double passung(QSizeF flaeche, QSizeF bild)
{
    return std::min(flaeche.width() / bild.width(), flaeche.height() / bild.height());
}

QPointF ecke(QSizeF flaeche, QSizeF bild, double k)
{
    return {(flaeche.width() - bild.width() * k) / 2, (flaeche.height() - bild.height() * k) / 2};
}

} // namespace

std::optional<QPointF> bildPunkt(QPointF tap, QSizeF flaeche, QSizeF bild)
{
    if (bild.isEmpty() || flaeche.isEmpty())
        return std::nullopt;
    const double k = passung(flaeche, bild);
    const QPointF p = tap - ecke(flaeche, bild, k);
    if (p.x() < 0 || p.y() < 0 || p.x() > bild.width() * k || p.y() > bild.height() * k)
        return std::nullopt;
    return p / k;
}

zahl::Bereich distanzBereich()
{
    // beyond a kilometre an underlay is no floor plan
    return {u"Distanz"_s, 0.01, 1000, u"m"_s, 2, {}};
}

std::optional<double> distanz(const QString &text)
{
    if (zahl::bereichFehler(text, distanzBereich()))
        return std::nullopt;
    return zahl::lese(text);
}

bool bereit(const std::optional<QPointF> &p1,
            const std::optional<QPointF> &p2,
            const QString &distanzText)
{
    return p1 && p2 && distanz(distanzText)
        && std::hypot(p2->x() - p1->x(), p2->y() - p1->y()) > 1.0;
}

} // namespace kalibrierung

namespace {

constexpr quint32 markerFarbe = 0xFFF39C12;

// The picture fitted into its area, turned and faded as set, with the two markers on top.
class BildFlaeche final : public QWidget
{
public:
    BildFlaeche(const QImage &bild,
                std::function<void(QPointF)> tipp,
                std::function<std::pair<std::optional<QPointF>, std::optional<QPointF>>()> punkte,
                std::function<std::pair<double, double>()> ansicht,
                QWidget *parent)
        : QWidget(parent)
        , m_bild(bild)
        , m_tipp(std::move(tipp))
        , m_punkte(std::move(punkte))
        , m_ansicht(std::move(ansicht))
    {
        setObjectName(u"kalibrierungBild"_s);
        setMinimumSize(320, 240);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override { m_tipp(e->position()); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (m_bild.isNull())
            return;
        const QSizeF flaeche = size();
        const QSizeF bild = m_bild.size();
        const double k = std::min(flaeche.width() / bild.width(), flaeche.height() / bild.height());
        const QPointF ecke((flaeche.width() - bild.width() * k) / 2,
                           (flaeche.height() - bild.height() * k) / 2);
        const auto [drehung, opazitaet] = m_ansicht();
        p.save();
        p.setOpacity(std::clamp(opazitaet, 0.0, 1.0));
        p.translate(flaeche.width() / 2, flaeche.height() / 2);
        p.rotate(drehung);
        p.translate(-flaeche.width() / 2, -flaeche.height() / 2);
        p.drawImage(QRectF(ecke, bild * k), m_bild);
        p.restore();
        p.setRenderHint(QPainter::Antialiasing);
        const auto [p1, p2] = m_punkte();
        const auto zeige = [&](QPointF b) { return b * k + ecke; };
        if (p1 && p2) {
            p.setPen(QPen(QColor::fromRgba(markerFarbe), 2));
            p.drawLine(zeige(*p1), zeige(*p2));
        }
        QFont schrift = p.font();
        schrift.setBold(true);
        schrift.setPixelSize(11);
        p.setFont(schrift);
        int n = 1;
        for (const auto &punkt : {p1, p2}) {
            if (punkt) {
                const QPointF c = zeige(*punkt);
                p.setPen(QPen(Qt::black, 2));
                p.setBrush(QColor::fromRgba(markerFarbe));
                p.drawEllipse(c, 9, 9);
                p.drawText(
                    QRectF(c - QPointF(9, 9), QSizeF(18, 18)), Qt::AlignCenter, QString::number(n));
            }
            ++n;
        }
    }

private:
    QImage m_bild;
    std::function<void(QPointF)> m_tipp;
    std::function<std::pair<std::optional<QPointF>, std::optional<QPointF>>()> m_punkte;
    std::function<std::pair<double, double>()> m_ansicht;
};

} // namespace

KalibrierungsDialog::KalibrierungsDialog(const QByteArray &png,
                                         const QString &dateiName,
                                         QWidget *parent)
    : QDialog(parent)
    , m_png(png)
    , m_bild(QImage::fromData(png, "PNG"))
{
    setObjectName(u"kalibrierungDialog"_s);
    setWindowTitle(u"Grundriss kalibrieren"_s);
    auto *l = new QVBoxLayout(this);
    l->addWidget(design::text(u"Grundriss kalibrieren"_s, TextStil::untertitel, this));
    l->addWidget(design::text(dateiName, TextStil::hinweis, this));
    l->addWidget(design::trenner(this));
    m_hinweis = design::text({}, TextStil::koerper, this);
    m_hinweis->setObjectName(u"kalibrierungHinweis"_s);
    m_hinweis->setWordWrap(true);
    l->addWidget(m_hinweis);
    m_flaeche = new BildFlaeche(
        m_bild,
        [this](QPointF p) { tippe(p); },
        [this] {
            return std::pair {m_p1, m_p2};
        },
        [this] {
            return std::pair {m_drehung->value() / 2.0, m_opazitaet->value() / 100.0};
        },
        this);
    l->addWidget(m_flaeche, 1);
    l->addWidget(design::trenner(this));

    auto *distanz = new QHBoxLayout;
    distanz->addWidget(design::text(u"Distanz P1↔P2"_s, TextStil::koerper, this), 1);
    m_distanz = new QLineEdit(zahl::anzeige(1, 2), this);
    m_distanz->setObjectName(u"kalibrierungDistanz"_s);
    m_distanz->setToolTip(u"Erlaubt: "_s + zahl::bereichText(kalibrierung::distanzBereich()));
    m_distanz->setAlignment(Qt::AlignRight);
    m_distanz->setFixedWidth(100);
    distanz->addWidget(m_distanz);
    distanz->addWidget(design::text(u"m"_s, TextStil::koerper, this));
    m_zurueck = design::textKnopf(u"Punkte zurück"_s, this);
    m_zurueck->setObjectName(u"kalibrierungZurueck"_s);
    distanz->addWidget(m_zurueck);
    l->addLayout(distanz);
    m_distanzFehler = design::text({}, TextStil::klein, this);
    m_distanzFehler->setObjectName(u"kalibrierungDistanzFehler"_s);
    design::setzeTon(m_distanzFehler, Ton::fehler);
    m_distanzFehler->setWordWrap(true);
    m_distanzFehler->hide();
    l->addWidget(m_distanzFehler);
    connect(m_distanz, &QLineEdit::textChanged, this, &KalibrierungsDialog::zeigen);
    connect(m_zurueck, &QPushButton::clicked, this, [this] {
        m_p1.reset();
        m_p2.reset();
        zeigen();
    });

    const auto regler =
        [&](const QString &titel, int von, int bis, int start, QLabel *&wert, const QString &name) {
            auto *zeile = new QHBoxLayout;
            auto *t = design::text(titel, TextStil::koerper, this);
            t->setFixedWidth(110);
            zeile->addWidget(t);
            auto *s = new QSlider(Qt::Horizontal, this);
            s->setObjectName(name);
            s->setRange(von, bis);
            s->setValue(start);
            zeile->addWidget(s, 1);
            wert = design::text({}, TextStil::hinweis, this);
            wert->setFixedWidth(56);
            wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            zeile->addWidget(wert);
            auto *reset = design::textKnopf(u"↺"_s, this);
            reset->setToolTip(u"Zurücksetzen"_s);
            connect(reset, &QPushButton::clicked, s, [s, start] { s->setValue(start); });
            zeile->addWidget(reset);
            l->addLayout(zeile);
            connect(s, &QSlider::valueChanged, this, &KalibrierungsDialog::zeigen);
            return s;
        };
    // half degrees, so the slider's 720 steps cover -180° to 180°
    m_drehung = regler(u"Drehung"_s, -360, 360, 0, m_drehungWert, u"kalibrierungDrehung"_s);
    m_opazitaet = regler(u"Opazität"_s, 10, 100, 60, m_opazitaetWert, u"kalibrierungOpazitaet"_s);

    l->addWidget(design::trenner(this));
    auto *fuss = new QHBoxLayout;
    fuss->addStretch();
    auto *abbrechen = design::konturKnopf(u"Abbrechen"_s, this);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    m_uebernehmen = design::primaerKnopf(u"Übernehmen"_s, this, u"check"_s, Ton::erfolg);
    m_uebernehmen->setObjectName(u"kalibrierungUebernehmen"_s);
    connect(m_uebernehmen, &QPushButton::clicked, this, [this] {
        if (ergebnis())
            accept();
    });
    fuss->addWidget(abbrechen);
    fuss->addWidget(m_uebernehmen);
    l->addLayout(fuss);
    resize(720, 820);
    zeigen();
}

void KalibrierungsDialog::tippe(QPointF flaechenPunkt)
{
    const auto p = kalibrierung::bildPunkt(flaechenPunkt, m_flaeche->size(), m_bild.size());
    if (!p)
        return;
    if (!m_p1) {
        m_p1 = p;
    } else if (!m_p2) {
        m_p2 = p;
    } else {
        m_p1 = p;
        m_p2.reset();
    }
    zeigen();
}

void KalibrierungsDialog::zeigen()
{
    m_hinweis->setText(
        !m_p1       ? u"Klicke den ersten Kalibrierungspunkt im Bild an (z. B. eine Wandecke)."_s
            : !m_p2 ? u"Klicke den zweiten Punkt an — idealerweise eine bekannte Strecke wie eine "
                      u"Wandlänge."_s
                    : u"Gib die reale Distanz zwischen den Punkten ein und passe "
                      u"Drehung/Opazität an."_s);
    m_drehungWert->setText(zahl::anzeige(m_drehung->value() / 2.0, 1) + u'°');
    m_opazitaetWert->setText(QString::number(m_opazitaet->value()) + u'%');
    m_zurueck->setVisible(m_p1.has_value());
    m_uebernehmen->setEnabled(kalibrierung::bereit(m_p1, m_p2, m_distanz->text()));
    // the disabled button alone would not say why
    const auto fehler = zahl::bereichFehler(m_distanz->text(), kalibrierung::distanzBereich());
    m_distanzFehler->setText(fehler.value_or(QString()));
    m_distanzFehler->setVisible(fehler.has_value());
    m_flaeche->update();
}

std::optional<HintergrundBildModel> KalibrierungsDialog::ergebnis() const
{
    if (!kalibrierung::bereit(m_p1, m_p2, m_distanz->text()))
        return std::nullopt;
    HintergrundBildModel b;
    b.bytes = m_png;
    b.bildBreitePx = m_bild.width();
    b.bildHoehePx = m_bild.height();
    b.p1 = *m_p1;
    b.p2 = *m_p2;
    b.distanzM = *kalibrierung::distanz(m_distanz->text());
    b.drehungGrad = m_drehung->value() / 2.0;
    b.opazitaet = m_opazitaet->value() / 100.0;
    return b;
}
