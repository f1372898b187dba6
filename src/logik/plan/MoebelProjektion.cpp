#include "logik/plan/MoebelProjektion.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/MalZustand.h"
#include "logik/szene/Mesh3D.h"

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace moebelprojektion {

namespace {

constexpr double projFlaecheMin = 1e-6;
// Pictures of outlines: a zoom step is a quarter of a doubling; sides stay within 2048 pixels.
constexpr std::size_t projBilderGroesse = 128;
constexpr double projStufenJeVerdopplung = 4;
constexpr int projBildKante = 2048;
// Unit meshes are small beside the paths and few models are placed; this bounds a session
// that walks through a large catalogue.
constexpr std::size_t projEinheitenGroesse = 256;

// Adds a triangle with one orientation for all, so the non-zero rule fills the union without
// holes; triangles without area are left out. True when it was added.
bool projDreieck(QPainterPath &pfad, const QPointF &a, const QPointF &b, const QPointF &c)
{
    const double g = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
    if (!(std::abs(g) >= projFlaecheMin))
        return false;
    pfad.moveTo(a);
    pfad.lineTo(g > 0 ? b : c);
    pfad.lineTo(g > 0 ? c : b);
    pfad.closeSubpath();
    return true;
}

template <typename Projiziere>
std::optional<QList<QPainterPath>> projPfade(const EinheitsMesh &m, Projiziere &&projiziere)
{
    QList<QPainterPath> pfade;
    QHash<int, qsizetype> teilIndex;
    bool etwas = false;
    for (std::size_t t = 0; t < m.teile.size(); ++t) {
        const int teil = m.teile[t];
        auto it = teilIndex.find(teil);
        if (it == teilIndex.end()) {
            QPainterPath p;
            p.setFillRule(Qt::WindingFill);
            pfade.append(p);
            it = teilIndex.insert(teil, pfade.size() - 1);
        }
        const auto &a = m.punkte[static_cast<std::size_t>(m.indizes[3 * t])];
        const auto &b = m.punkte[static_cast<std::size_t>(m.indizes[3 * t + 1])];
        const auto &c = m.punkte[static_cast<std::size_t>(m.indizes[3 * t + 2])];
        etwas = projDreieck(pfade[*it], projiziere(a), projiziere(b), projiziere(c)) || etwas;
    }
    // a model with no face in this view would draw nothing at all: its symbol stands in
    if (!etwas)
        return std::nullopt;
    return pfade;
}

QString projZahl(double x, int stellen)
{
    return QString::number(x, 'f', stellen);
}

// Each contour of a path as the polygon of its corners, without the closing repeat.
template <typename Polygon> void projKonturen(const QPainterPath &pfad, Polygon &&polygon)
{
    QPolygonF ecken;
    const auto fertig = [&] {
        if (ecken.size() > 1 && ecken.first() == ecken.last())
            ecken.removeLast();
        if (ecken.size() >= 3)
            polygon(ecken);
        ecken.clear();
    };
    for (int i = 0; i < pfad.elementCount(); ++i) {
        const QPainterPath::Element e = pfad.elementAt(i);
        if (e.isMoveTo())
            fertig();
        ecken.append(QPointF(e.x, e.y));
    }
    fertig();
}

// The fill of `zeichnePfade` on a picture of our own: each part's triangles drawn opaque into a
// mask, which is laid over the picture once at the fill's opacity. Qt fills one antialiased
// path of many thousand contours more than ten times slower than as many small polygons; the
// seams between neighbouring triangles lie under the edges stroked afterwards.
void projFlaechenUeberMaske(QPainter &maler,
                            QImage &bild,
                            const QList<QPainterPath> &pfade,
                            QRgb farbe)
{
    QImage maske(bild.size(), QImage::Format_ARGB32_Premultiplied);
    maske.fill(Qt::transparent);
    const QTransform welt = maler.worldTransform();
    const double deckung = qAlpha(plan::mitAlpha(farbe, 0.14)) / 255.0;
    for (const QPainterPath &pfad : pfade) {
        const QRect feld =
            welt.mapRect(pfad.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1) & maske.rect();
        if (feld.isEmpty())
            continue;
        {
            QPainter m(&maske);
            m.setRenderHint(QPainter::Antialiasing);
            m.setWorldTransform(welt);
            m.setPen(Qt::NoPen);
            m.setBrush(QColor::fromRgb(qRed(farbe), qGreen(farbe), qBlue(farbe)));
            projKonturen(pfad, [&m](const QPolygonF &ecken) {
                if (ecken.size() == 3)
                    m.drawConvexPolygon(ecken);
                else
                    m.drawPolygon(ecken, Qt::WindingFill);
            });
        }
        {
            const plan::MalZustand zustand(maler);
            maler.resetTransform();
            maler.setOpacity(deckung);
            maler.drawImage(feld.topLeft(), maske, feld);
        }
        // the next part starts from an empty mask, so parts add up as the filled paths do
        QPainter leeren(&maske);
        leeren.setCompositionMode(QPainter::CompositionMode_Source);
        leeren.fillRect(feld, Qt::transparent);
    }
}

// The triangle edges as plain lines: stroking a path of many thousand contours with joins costs
// seconds, the same edges as lines a fraction of that.
void projKanten(QPainter &maler, const QList<QPainterPath> &pfade, QRgb farbe, double breite)
{
    QList<QLineF> kanten;
    for (const QPainterPath &p : pfade) {
        kanten.reserve(kanten.size() + p.elementCount());
        projKonturen(p, [&kanten](const QPolygonF &ecken) {
            for (qsizetype i = 0; i < ecken.size(); ++i) {
                QPointF a = ecken[i], b = ecken[(i + 1) % ecken.size()];
                if (std::pair(b.x(), b.y()) < std::pair(a.x(), a.y()))
                    std::swap(a, b);
                kanten.append(QLineF(a, b));
            }
        });
    }
    // an edge two triangles share is drawn once: most edges of a closed model are
    const auto reihe = [](const QLineF &l) { return std::tuple(l.x1(), l.y1(), l.x2(), l.y2()); };
    std::sort(kanten.begin(), kanten.end(), [&](const QLineF &a, const QLineF &b) {
        return reihe(a) < reihe(b);
    });
    kanten.erase(
        std::unique(kanten.begin(),
                    kanten.end(),
                    [&](const QLineF &a, const QLineF &b) { return reihe(a) == reihe(b); }),
        kanten.end());
    const plan::MalZustand zustand(maler);
    QPen stift(QColor::fromRgba(farbe), breite);
    stift.setCapStyle(Qt::FlatCap);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    maler.drawLines(kanten);
}

} // namespace

std::optional<EinheitsMesh> einheitsMesh(const Mesh3D &mesh)
{
    if (mesh.vertices.isEmpty() || mesh.dreiecke.isEmpty() || mesh.dreiecke.size() > maxDreiecke)
        return std::nullopt;
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::numeric_limits<double>::infinity();
        hi[i] = -std::numeric_limits<double>::infinity();
    }
    for (const Vertex3D &v : mesh.vertices) {
        const double p[3] = {v.position.x, v.position.y, v.position.z};
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(p[i]))
                return std::nullopt;
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    double c[3], e[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = (lo[i] + hi[i]) / 2;
        e[i] = std::abs(hi[i] - lo[i]);
        if (e[i] < 1e-6)
            e[i] = 1;
    }
    EinheitsMesh m;
    m.punkte.reserve(static_cast<std::size_t>(mesh.vertices.size()));
    for (const Vertex3D &v : mesh.vertices)
        m.punkte.push_back({(v.position.x - c[0]) / e[0],
                            -(v.position.z - c[2]) / e[2],
                            (v.position.y - c[1]) / e[1]});
    const auto n = static_cast<int>(mesh.vertices.size());
    for (const Dreieck3D &d : mesh.dreiecke) {
        if (d.a < 0 || d.b < 0 || d.c < 0 || d.a >= n || d.b >= n || d.c >= n)
            continue;
        m.indizes.insert(m.indizes.end(), {d.a, d.b, d.c});
        m.teile.push_back(d.gruppe);
    }
    if (m.teile.empty())
        return std::nullopt;
    return m;
}

std::optional<QList<QPainterPath>> draufsicht(const EinheitsMesh &m, double breiteM, double tiefeM)
{
    const double b = breiteM * plan::einheitenProMeter, t = tiefeM * plan::einheitenProMeter;
    return projPfade(
        m, [b, t](const std::array<double, 3> &u) { return QPointF(u[0] * b, u[1] * t); });
}

std::optional<QList<QPainterPath>> seitenansicht(const EinheitsMesh &m, const Seite &seite)
{
    const double theta = seite.winkelGrad * std::numbers::pi / 180;
    const double s = seite.gespiegelt ? -1 : 1, sn = std::sin(theta), cs = std::cos(theta);
    const double b = seite.breiteM * plan::einheitenProMeter,
                 t = seite.tiefeM * plan::einheitenProMeter,
                 h = seite.hoeheM * plan::einheitenProMeter;
    const Achse achse = seite.achse;
    return projPfade(m, [=](const std::array<double, 3> &u) {
        const double x = u[0] * b, y = u[1] * t, z = (u[2] + 0.5) * h;
        const double waagerecht = achse == Achse::y ? s * (sn * x + cs * y) : s * (cs * x - sn * y);
        return QPointF(waagerecht, -z);
    });
}

QString draufsichtSchluessel(const QString &meshSchluessel, double breiteM, double tiefeM)
{
    return meshSchluessel + u'|' + projZahl(breiteM, 3) + u'|' + projZahl(tiefeM, 3) + u'|'
        + projZahl(plan::einheitenProMeter, 2);
}

QString seitenSchluessel(const QString &meshSchluessel, const Seite &seite)
{
    return meshSchluessel + u'|' + projZahl(seite.breiteM, 3) + u'|' + projZahl(seite.tiefeM, 3)
        + u'|' + projZahl(seite.hoeheM, 3) + u'|'
        + projZahl(plan::rundeKaufmaennisch(seite.winkelGrad), 1) + u'|'
        + (seite.achse == Achse::y ? u"Y"_s : u"X"_s) + u'|' + (seite.gespiegelt ? u"n"_s : u"p"_s)
        + u'|' + projZahl(plan::einheitenProMeter, 2);
}

Projektion::Projektion()
    : m_einheiten(projEinheitenGroesse)
    , m_draufsicht(pfadCacheGroesse)
    , m_seiten(pfadCacheGroesse)
    , m_bilder(projBilderGroesse)
{}

void Projektion::zeichneAlsBild(QPainter &maler,
                                const QString &schluessel,
                                quint64 serie,
                                const QList<QPainterPath> &pfade,
                                QRgb farbe,
                                double strichBreite)
{
    const QTransform welt = maler.worldTransform();
    const qreal dpr = maler.device() ? maler.device()->devicePixelRatio() : 1;
    const double massstab = std::sqrt(std::abs(welt.determinant())) * dpr;
    if (!(massstab > 0) || !std::isfinite(massstab)) {
        zeichnePfade(maler, pfade, farbe, strichBreite);
        return;
    }
    const int stufe = static_cast<int>(std::lround(std::log2(massstab) * projStufenJeVerdopplung));
    const QString k = schluessel + u'@' + QString::number(stufe) + u'@' + QString::number(farbe, 16)
        + u'@' + QString::number(strichBreite);
    auto bild = m_bilder.hole(k, serie);
    if (!bild) {
        QRectF lokal;
        for (const QPainterPath &p : pfade)
            lokal = lokal.united(p.boundingRect());
        lokal.adjust(-strichBreite, -strichBreite, strichBreite, strichBreite);
        double s = std::exp2(stufe / projStufenJeVerdopplung);
        s = std::min(s, projBildKante / std::max({lokal.width(), lokal.height(), 1e-9}));
        QImage b(QSize(std::max(1, static_cast<int>(std::ceil(lokal.width() * s))),
                       std::max(1, static_cast<int>(std::ceil(lokal.height() * s)))),
                 QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::transparent);
        {
            QPainter p(&b);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(s, s);
            p.translate(-lokal.topLeft());
            projFlaechenUeberMaske(p, b, pfade, farbe);
            projKanten(p, pfade, farbe, strichBreite);
        }
        bild = std::make_shared<const Bild>(Bild {std::move(b), lokal});
        m_bilder.lege(k, serie, bild);
    }
    const plan::MalZustand zustand(maler);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(bild->lokal, bild->bild);
}

std::shared_ptr<const std::optional<EinheitsMesh>> Projektion::einheit(const QString &schluessel,
                                                                       const Mesh3D &mesh)
{
    // the serial tells a model changed under the same address from the one cached
    if (auto e = m_einheiten.hole(schluessel, mesh.serie.wert()))
        return e;
    auto e = std::make_shared<const std::optional<EinheitsMesh>>(einheitsMesh(mesh));
    m_einheiten.lege(schluessel, mesh.serie.wert(), e);
    return e;
}

std::shared_ptr<const Projektion::Pfade>
Projektion::pfade(LruCache<QString, Pfade, quint64> &ablage,
                  const QString &k,
                  const QString &meshSchluessel,
                  const Mesh3D &mesh,
                  const std::function<Pfade(const EinheitsMesh &)> &projiziere)
{
    if (auto p = ablage.hole(k, mesh.serie.wert()))
        return p;
    const auto e = einheit(meshSchluessel, mesh);
    if (!e->has_value())
        return nullptr;
    ++m_projektionen;
    auto p = std::make_shared<const Pfade>(projiziere(**e));
    ablage.lege(k, mesh.serie.wert(), p);
    return p;
}

bool Projektion::zeichneDraufsicht(QPainter &maler,
                                   const QString &meshSchluessel,
                                   const Mesh3D &mesh,
                                   const QPointF &positionM,
                                   double winkelGrad,
                                   double breiteM,
                                   double tiefeM,
                                   QRgb farbe,
                                   double strichBreite)
{
    const QString k = draufsichtSchluessel(meshSchluessel, breiteM, tiefeM);
    const auto p = pfade(m_draufsicht, k, meshSchluessel, mesh, [&](const EinheitsMesh &e) {
        return draufsicht(e, breiteM, tiefeM);
    });
    if (!p || !p->has_value())
        return false;
    const plan::MalZustand zustand(maler);
    maler.translate(positionM * plan::einheitenProMeter);
    maler.rotate(winkelGrad);
    zeichneAlsBild(maler, k, mesh.serie.wert(), **p, farbe, strichBreite);
    return true;
}

bool Projektion::zeichneSeitenansicht(QPainter &maler,
                                      const QString &meshSchluessel,
                                      const Mesh3D &mesh,
                                      const Seite &seite,
                                      double strichBreite,
                                      double horizontal)
{
    const QString k = seitenSchluessel(meshSchluessel, seite);
    const auto p = pfade(m_seiten, k, meshSchluessel, mesh, [&](const EinheitsMesh &e) {
        return seitenansicht(e, seite);
    });
    if (!p || !p->has_value())
        return false;
    const plan::MalZustand zustand(maler);
    maler.translate(horizontal, 0);
    zeichneAlsBild(maler, k, mesh.serie.wert(), **p, 0xFF00ACC1, strichBreite);
    return true;
}

void zeichnePfade(QPainter &maler, const QList<QPainterPath> &pfade, QRgb farbe, double breite)
{
    {
        const plan::MalZustand zustand(maler);
        maler.setPen(Qt::NoPen);
        maler.setBrush(plan::farbeMit(farbe, 0.14));
        for (const QPainterPath &p : pfade)
            maler.drawPath(p);
    }
    projKanten(maler, pfade, farbe, breite);
}

} // namespace moebelprojektion
