#include "oberflaeche/seiten/projekte/KartenAnsicht.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/projekte/RundeTeile.h"
#include "plattform/geo/WebMercator.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kartenGrund = 0xFFE0E0E0;
constexpr int markerDurchmesser = 36;
constexpr int markerAuswahl = 44;
constexpr int eigenerDurchmesser = 32;
// tiles kept decoded in memory
constexpr int bildCacheKacheln = 256;
// a press that moves less than this is a tap
constexpr int tippToleranz = 6;
constexpr int randAbstand = 8;

void zeichneMarker(QPainter &p, const QPointF &mitte, int durchmesser, QRgb farbe, const QString &s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(mitte + QPointF(0, 2), durchmesser / 2.0, durchmesser / 2.0);
    p.setBrush(QColor::fromRgba(farbe));
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(mitte, durchmesser / 2.0 - 1, durchmesser / 2.0 - 1);
    const int g = durchmesser / 2;
    // white fades on the orange and green markers: the symbol takes the colour that reads there
    p.drawPixmap(QPointF(mitte.x() - g / 2.0, mitte.y() - g / 2.0),
                 symbol::bild(s, AppDesign::textAufGrund(QColor::fromRgba(farbe)), g));
}

} // namespace

KartenAnsicht::KartenAnsicht(KachelSpeicher &kacheln, QWidget *parent)
    : QWidget(parent)
    , m_kacheln(&kacheln)
    , m_bilder(bildCacheKacheln)
{
    setObjectName(u"kartenAnsicht"_s);
    setMouseTracking(true);
    setMinimumSize(200, 200);
    setFocusPolicy(Qt::StrongFocus);
    connect(&kacheln, &KachelSpeicher::geladen, this, [this] { update(); });
    connect(&kacheln, &KachelSpeicher::offlineGeaendert, this, &KartenAnsicht::offlineZeigen);
    m_offline = new projektseiten::DunklerChip(
        u"Offline – es werden nur bereits geladene Kartenteile angezeigt."_s, this);
    m_offline->setObjectName(u"kartenOffline"_s);
    m_offline->setVisible(kacheln.offline());
}

void KartenAnsicht::offlineZeigen(bool offline)
{
    m_offline->adjustSize();
    m_offline->move(randAbstand, randAbstand);
    m_offline->setVisible(offline);
}

void KartenAnsicht::setzeMarker(const QList<KartenMarker> &marker)
{
    m_marker = marker;
    update();
}

void KartenAnsicht::setzeAuswahl(const QString &id)
{
    m_auswahl = id;
    update();
}

void KartenAnsicht::setzeEigenePosition(const std::optional<GeoPosition> &position)
{
    m_eigene = position;
    update();
}

void KartenAnsicht::zeige(const GeoPosition &mitte, int zoom)
{
    m_mitte = mitte;
    m_zoom = std::clamp(zoom, minZoom, maxZoom);
    update();
}

QPointF KartenAnsicht::mittePixel() const
{
    return webmercator::weltPixel(m_mitte, m_zoom);
}

QPointF KartenAnsicht::aufBildschirm(const GeoPosition &position) const
{
    return webmercator::weltPixel(position, m_zoom) - mittePixel()
        + QPointF(width() / 2.0, height() / 2.0);
}

const QImage *KartenAnsicht::kachel(const KachelNr &nr)
{
    if (const QImage *b = m_bilder.object(nr))
        return b;
    if (!m_kacheln)
        return nullptr;
    const auto daten = m_kacheln->ausCache(nr);
    if (!daten) {
        m_kacheln->anfordern(nr);
        return nullptr;
    }
    auto bild = std::make_unique<QImage>(QImage::fromData(*daten));
    if (bild->isNull())
        return nullptr;
    const QImage *zeiger = bild.get();
    m_bilder.insert(nr, bild.release());
    return zeiger;
}

void KartenAnsicht::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(kartenGrund));
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Deeper than the server goes, its deepest tiles are drawn larger.
    const int kachelZoom = std::min(m_zoom, webmercator::maxServerZoom);
    const double faktor = std::exp2(m_zoom - kachelZoom);
    const double seite = webmercator::kachelPixel * faktor;
    const QPointF mitte = mittePixel();
    const QPointF links = mitte - QPointF(width() / 2.0, height() / 2.0);
    const int anzahl = 1 << kachelZoom;
    const int x0 = static_cast<int>(std::floor(links.x() / seite));
    const int y0 = static_cast<int>(std::floor(links.y() / seite));
    const int x1 = static_cast<int>(std::floor((links.x() + width()) / seite));
    const int y1 = static_cast<int>(std::floor((links.y() + height()) / seite));
    for (int y = std::max(0, y0); y <= std::min(anzahl - 1, y1); ++y)
        for (int x = x0; x <= x1; ++x) {
            const int xw = ((x % anzahl) + anzahl) % anzahl;
            if (const QImage *b = kachel({kachelZoom, xw, y}))
                p.drawImage(QRectF(x * seite - links.x(), y * seite - links.y(), seite, seite), *b);
        }

    p.setRenderHint(QPainter::Antialiasing);
    for (const KartenMarker &m : std::as_const(m_marker)) {
        if (m.id == m_auswahl)
            continue;
        zeichneMarker(
            p, aufBildschirm(m.position), markerDurchmesser, farbe::primaer, u"business"_s);
    }
    for (const KartenMarker &m : std::as_const(m_marker))
        if (m.id == m_auswahl)
            zeichneMarker(
                p, aufBildschirm(m.position), markerAuswahl, farbe::warnung, u"business"_s);
    if (m_eigene)
        zeichneMarker(
            p, aufBildschirm(*m_eigene), eigenerDurchmesser, farbe::erfolg, u"my_location"_s);

    // The tile server's licence asks for this line.
    const QString quelle = u"© OpenStreetMap-Mitwirkende"_s;
    QFont f = AppDesign::schrift(TextStil::klein, font());
    p.setFont(f);
    const QRect text = p.fontMetrics().boundingRect(quelle).adjusted(-6, -3, 6, 3);
    const QRect feld(width() - text.width(), height() - text.height(), text.width(), text.height());
    p.fillRect(feld, QColor(255, 255, 255, 200));
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.drawText(feld, Qt::AlignCenter, quelle);
}

std::optional<QString> KartenAnsicht::markerBei(const QPointF &punkt) const
{
    // the selected one lies on top
    for (const KartenMarker &m : m_marker)
        if (m.id == m_auswahl
            && QLineF(aufBildschirm(m.position), punkt).length() <= markerAuswahl / 2.0)
            return m.id;
    for (qsizetype i = m_marker.size() - 1; i >= 0; --i)
        if (QLineF(aufBildschirm(m_marker[i].position), punkt).length() <= markerDurchmesser / 2.0)
            return m_marker[i].id;
    return std::nullopt;
}

void KartenAnsicht::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_zugStart = e->position();
    m_zugMitte = m_mitte;
    m_gezogen = false;
}

void KartenAnsicht::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_zugStart)
        return;
    const QPointF weg = e->position() - *m_zugStart;
    if (weg.manhattanLength() > tippToleranz)
        m_gezogen = true;
    if (!m_gezogen)
        return;
    m_mitte = webmercator::ausWeltPixel(webmercator::weltPixel(m_zugMitte, m_zoom) - weg, m_zoom);
    update();
}

void KartenAnsicht::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_zugStart || e->button() != Qt::LeftButton)
        return;
    m_zugStart.reset();
    if (m_gezogen)
        return;
    if (const auto id = markerBei(e->position()))
        emit markerGetippt(*id);
    else
        emit karteGetippt();
}

void KartenAnsicht::mouseDoubleClickEvent(QMouseEvent *e)
{
    zoomeUm(1, e->position());
}

void KartenAnsicht::wheelEvent(QWheelEvent *e)
{
    const int schritte = e->angleDelta().y() / 120;
    if (schritte != 0)
        zoomeUm(schritte, e->position());
}

void KartenAnsicht::zoomeUm(int schritte, const QPointF &fest)
{
    const int neu = std::clamp(m_zoom + schritte, minZoom, maxZoom);
    if (neu == m_zoom)
        return;
    // the point under the cursor stays where it is
    const QPointF versatz = fest - QPointF(width() / 2.0, height() / 2.0);
    const GeoPosition unter = webmercator::ausWeltPixel(mittePixel() + versatz, m_zoom);
    m_zoom = neu;
    m_mitte = webmercator::ausWeltPixel(webmercator::weltPixel(unter, m_zoom) - versatz, m_zoom);
    update();
}
