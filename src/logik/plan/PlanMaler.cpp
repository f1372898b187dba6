#include "logik/plan/PlanMaler.h"

#include "kern/Verteilen.h"
#include "logik/plan/AnnotationsMaler.h"
#include "logik/plan/AuswahlMaler.h"
#include "logik/plan/BandMaler.h"
#include "logik/plan/BauelementMaler.h"
#include "logik/plan/Beschriftung.h"
#include "logik/plan/HilfsMaler.h"
#include "logik/plan/InstallationsMaler.h"
#include "logik/plan/LabelPlatz.h"
#include "logik/plan/LeuchtenSymbolPainter.h"
#include "logik/plan/MalZustand.h"
#include "logik/plan/NotMaler.h"
#include "logik/plan/OeffnungsSymbol.h"
#include "logik/plan/PlanMalerTeile.h"
#include "logik/plan/PlanText.h"
#include "logik/plan/PoolFaden.h"
#include "logik/plan/RasterBild.h"
#include "logik/plan/Strichler.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/zeichnen/ElementArt.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <string_view>

using namespace Qt::StringLiterals;

namespace plan {

void zeichneOeffnungsVorschau(QPainter &m, const WandOeffnung &oeffnung, const QSizeF &g)
{
    if (!(g.width() > 0) || !(g.height() > 0))
        return;
    // a door's leaf swings as far as it is wide: its wall sits higher and the symbol is kept
    // narrow enough for the swing to stay inside the box
    const bool tuer = oeffnung.typ == WandOeffnungsTyp::tuer;
    const double wand = tuer ? 0.28 * g.height() : g.height() / 2;
    const double breitePx =
        tuer ? std::min(0.6 * g.width(), g.height() - wand - 8) : 0.6 * g.width();
    WandOeffnung o = oeffnung;
    // a width that is no length still shows its kind
    if (!std::isfinite(o.breiteM) || !(o.breiteM > 0.05))
        o.breiteM = 1;
    const double laenge = o.breiteM * einheitenProMeter;
    const auto k = oeffnungssymbol::kante(QPointF(0, 0), QPointF(laenge, 0), true);
    if (!k || !(breitePx > 0))
        return;
    m.save();
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor::fromRgba(0xFF6B7785), 1));
    m.drawLine(QLineF(0, wand - 5, g.width(), wand - 5));
    m.drawLine(QLineF(0, wand + 5, g.width(), wand + 5));
    o.positionEntlangM = o.breiteM / 2;
    PlanEingabe e;
    e.ansicht.scale = breitePx / laenge;
    m.translate((g.width() - breitePx) / 2, wand);
    m.scale(e.ansicht.scale, e.ansicht.scale);
    malteile::zeichneOeffnung(m, e, *k, o);
    m.restore();
}

void zeichneRaster(QPainter &m, const Ansicht &a, const QSizeF &g)
{
    if (!(a.scale > 0))
        return;
    // On a raster surface the lines are drawn in screen pixels: a 1 px pen scaled there and back
    // can come out a hair wider than one pixel and miss the raster engine's fast thin-line path.
    const QTransform welt = m.worldTransform();
    const bool geraet = m.paintEngine() && m.paintEngine()->type() == QPaintEngine::Raster
        && welt.type() <= QTransform::TxScale;
    if (geraet)
        m.setWorldTransform(QTransform());
    for (RasterStufe &stufe : rasterStufen(a, g)) {
        if (geraet) {
            for (QLineF &l : stufe.linien)
                l = welt.map(l);
            m.setPen(QPen(stufe.farbe, stufe.breitePx));
        } else {
            m.setPen(QPen(stufe.farbe, a.px(stufe.breitePx)));
        }
        m.drawLines(stufe.linien);
    }
    if (geraet)
        m.setWorldTransform(welt);
}

void zeichneHintergrundBild(QPainter &m, const PlanEingabe &e)
{
    if (!e.hintergrundBild || e.hintergrundBildImage.isNull())
        return;
    const HintergrundBildModel &b = *e.hintergrundBild;
    const double s = skalierung(b);
    const double w = b.bildBreitePx, h = b.bildHoehePx;
    const MalZustand zustand(m);
    m.translate(b.zentrum * einheitenProMeter);
    m.rotate(b.drehungGrad);
    {
        const MalZustand skaliert(m);
        m.scale(s, s);
        m.setOpacity(std::isfinite(b.opazitaet) ? std::clamp(b.opazitaet, 0.0, 1.0) : 1.0);
        m.setRenderHint(QPainter::SmoothPixmapTransform);
        // a decoded image of another size than the stored one is stretched to the stored size
        m.drawImage(QRectF(-w / 2, -h / 2, w, h),
                    e.hintergrundBildImage,
                    QRectF(0, 0, e.hintergrundBildImage.width(), e.hintergrundBildImage.height()));
    }
    if (e.hintergrundBildAusgewaehlt) {
        QPen rand(QColor::fromRgba(malteile::farbeAuswahl), e.ansicht.px(3));
        m.setPen(rand);
        m.setBrush(malteile::farbe(malteile::farbeAuswahl, 0.18));
        m.drawRect(QRectF(-w * s / 2, -h * s / 2, w * s, h * s));
    }
}

QMap<qsizetype, QList<WandOeffnung>> aussenwandOeffnungen(const Umriss &gebaeude,
                                                          const PlanEingabe &e)
{
    QMap<qsizetype, QList<WandOeffnung>> ergebnis;
    const qsizetype nb = gebaeude.punkte.size();
    if (nb < 3)
        return ergebnis;
    // an opening this far beyond a facade's end or this far off its line still belongs to it
    constexpr double ueberstand = 25;
    constexpr double abstandHoechstens = 27.5;
    constexpr double parallelHoechstens = 0.14;
    for (const Umriss &raum : e.raeume) {
        const qsizetype n = raum.punkte.size();
        if (n < 3)
            continue;
        const auto oeffnungen = e.raumOeffnungen.constFind(raum.id);
        if (oeffnungen == e.raumOeffnungen.cend())
            continue;
        for (const WandOeffnung &o : *oeffnungen) {
            if (o.gekoppelterRaumId || o.kanteIndex < 0 || o.kanteIndex >= n)
                continue;
            const QPointF pk = raum.punkte[o.kanteIndex];
            const QPointF d = raum.punkte[(o.kanteIndex + 1) % n] - pk;
            const double l = std::hypot(d.x(), d.y());
            if (l < 0.001)
                continue;
            const QPointF u = d / l;
            const QPointF q = pk + u * (o.positionEntlangM * einheitenProMeter);
            for (qsizetype i = 0; i < nb; ++i) {
                const QPointF bi = gebaeude.punkte[i];
                const QPointF bd = gebaeude.punkte[(i + 1) % nb] - bi;
                const double h = std::hypot(bd.x(), bd.y());
                if (!(h >= 0.001))
                    continue;
                const QPointF v = bd / h;
                if (std::abs(u.x() * v.y() - u.y() * v.x()) > parallelHoechstens)
                    continue;
                const QPointF r = q - bi;
                const double t = QPointF::dotProduct(r, v);
                if (t < -ueberstand || t > h + ueberstand)
                    continue;
                if (std::abs(r.y() * v.x() - r.x() * v.y()) > abstandHoechstens)
                    continue;
                WandOeffnung kopie = o;
                kopie.kanteIndex = static_cast<int>(i);
                kopie.positionEntlangM =
                    std::clamp(t / einheitenProMeter, 0.0, h / einheitenProMeter);
                ergebnis[i].append(kopie);
            }
        }
    }
    return ergebnis;
}

QRgb schaltgruppenFarbe(int nummer)
{
    static constexpr std::array<QRgb, 5> farben {
        0xFF00838F, 0xFFF39C12, 0xFFE74C3C, 0xFF2ECC71, 0xFF9B59B6};
    return farben[static_cast<std::size_t>(std::clamp(nummer - 1, 0, 4))];
}

void zeichneSchaltgruppeBadge(QPainter &m, const Ansicht &a, const QPointF &mitte, int nummer)
{
    const MalZustand zustand(m);
    const QPointF c = mitte + QPointF(a.px(8), -a.px(8));
    const double r = a.px(5);
    m.setPen(QPen(QColor::fromRgba(0xE6FFFFFF), a.px(1)));
    m.setBrush(QColor::fromRgba(schaltgruppenFarbe(nummer)));
    m.drawEllipse(c, r, r);
    zeichneText(
        m, a, c, 0, QString::number(nummer), TextStil {7, QFont::Bold, malteile::farbeWeiss});
}

namespace {

// The inputs of the kept picture: what only the pointer steps read is left out, so a pointer
// move does not draw the picture anew. The pointer stays in while a kept step draws a rubber
// band or follows a drag with it.
PlanEingabe ohneZeiger(const PlanEingabe &e)
{
    PlanEingabe fest = e;
    const bool bemassungVorschau = e.bemassungVorschauP1.has_value();
    const bool zeigerImBild = !e.aktiverRettungswegAst.isEmpty() || !e.stripeAktivePunkte.isEmpty()
        || (e.kabelEbeneAktiv && !e.aktiverKabelstrangAst.isEmpty())
        || (e.pfeilLinieVorschauStartM && e.werkzeug == Werkzeug::pfeilLinie) || bemassungVorschau
        || (e.zug
            && (e.zug->art == ElementArt::unterverteilung
                || e.zug->art == ElementArt::heizkreisverteiler));
    if (!zeigerImBild) {
        fest.cursorPosition.reset();
        fest.snapPosition.reset();
        fest.snapAktiv = false;
    }
    if (!bemassungVorschau)
        fest.massbandPunkt1.reset();
    fest.massbandPunkt2.reset();
    fest.aktivePunkte.clear();
    fest.linearStartpunkt.reset();
    fest.wandSnapPunkt.reset();
    fest.auswahlRahmen.reset();
    // outlines' and routes' handles are drawn over the kept picture
    fest.auswahl.leere({ElementArt::rettungsweg,
                        ElementArt::raum,
                        ElementArt::zone,
                        ElementArt::gebaeude,
                        ElementArt::gelaende});
    fest.punktZug.reset();
    return fest;
}

// The pixels of `bild` moved by `schub`; what is uncovered keeps its old pixels.
void verschiebe(QImage &bild, const QPoint &schub)
{
    const int breite = bild.width() - std::abs(schub.x());
    const int hoehe = bild.height();
    const int von = std::max(0, -schub.x()), nach = std::max(0, schub.x());
    const auto zeile = [&](int y) {
        const int quelle = y - schub.y();
        if (quelle < 0 || quelle >= hoehe)
            return;
        std::memmove(reinterpret_cast<QRgb *>(bild.scanLine(y)) + nach,
                     reinterpret_cast<const QRgb *>(bild.constScanLine(quelle)) + von,
                     std::size_t(breite) * 4);
    };
    // rows are read before they are written over
    if (schub.y() > 0)
        for (int y = hoehe - 1; y >= 0; --y)
            zeile(y);
    else
        for (int y = 0; y < hoehe; ++y)
            zeile(y);
}

// The strips of a picture of `groesse` that a move by `schub` uncovers, apart.
QList<QRect> aufgedeckt(const QSize &groesse, const QPoint &schub)
{
    QList<QRect> streifen;
    const int w = groesse.width(), h = groesse.height();
    const int dx = schub.x(), dy = schub.y();
    if (dx > 0)
        streifen.append(QRect(0, 0, dx, h));
    else if (dx < 0)
        streifen.append(QRect(w + dx, 0, -dx, h));
    const int links = std::max(0, dx), rechts = w - std::max(0, -dx);
    if (dy > 0)
        streifen.append(QRect(links, 0, rechts - links, dy));
    else if (dy < 0)
        streifen.append(QRect(links, h + dy, rechts - links, -dy));
    return streifen;
}

// Whether the kept steps of `neu` are those of `alt` moved by whole device pixels, and by how
// many: the same inputs but the offset, moved by less than half the picture (beyond it a fresh
// picture costs less than the strips).
std::optional<QPoint>
geschoben(const PlanEingabe &alt, const PlanEingabe &neu, qreal dpr, const QSize &pixel)
{
    if (alt.ansicht.scale != neu.ansicht.scale)
        return std::nullopt;
    const double dx = (neu.ansicht.offset.x() - alt.ansicht.offset.x()) * dpr;
    const double dy = (neu.ansicht.offset.y() - alt.ansicht.offset.y()) * dpr;
    if (!(std::abs(dx) < pixel.width() / 2.0) || !(std::abs(dy) < pixel.height() / 2.0)
        || dx != std::round(dx) || dy != std::round(dy))
        return std::nullopt;
    // the strips are clipped in the surface's own units, so they must lie on its pixels too
    const QPointF logisch = neu.ansicht.offset - alt.ansicht.offset;
    if (logisch.x() != std::round(logisch.x()) || logisch.y() != std::round(logisch.y()))
        return std::nullopt;
    PlanEingabe verschoben = alt;
    verschoben.ansicht.offset = neu.ansicht.offset;
    if (!(verschoben == neu))
        return std::nullopt;
    return QPoint(static_cast<int>(dx), static_cast<int>(dy));
}

// Whether the grid is the first step the kept picture draws.
bool planMalerRasterZuerst(const PlanEingabe &e)
{
    for (const PlanSchritt &schritt : planSchritte()) {
        if (schritt.folgtZeiger)
            continue;
        if (std::string_view(schritt.name) == "raster")
            return schritt.gate(e);
        if (schritt.gate(e))
            return false;
    }
    return false;
}

} // namespace

const isolux::Bild &PlanMaler::isoluxBild(const isolux::LuxRaster &raster)
{
    auto it = m_isolux.find(raster.raumId);
    // an unchanged grid shares its rows with the cached copy, so the comparison is cheap
    if (it == m_isolux.end() || !(it->raster == raster)) {
        ++m_isoluxBerechnungen;
        it = m_isolux.insert(raster.raumId, {raster, isolux::berechne(raster)});
    }
    return it->bild;
}

void PlanMaler::isoluxVorbereiten(const PlanEingabe &eingabe)
{
    if (eingabe.luxGitter.isEmpty() || !eingabe.sichtbar(Ebene::heatmap))
        return;
    QList<isolux::LuxRaster> neu;
    for (const auto &raster : eingabe.luxGitter) {
        const auto it = m_isolux.constFind(raster.raumId);
        if (it == m_isolux.cend() || !(it->raster == raster))
            neu.append(raster);
    }
    if (neu.size() < 2)
        return;
    // every grid's lines depend on that grid alone, so the result is the same on any core count
    // The picture may be drawn on a pool thread itself: the caller works along with the pool
    // rather than waiting for threads it may hold.
    QList<isolux::Bild> bilder(neu.size());
    verteile(neu.size(), [&](qsizetype i) { bilder[i] = isolux::berechne(neu.at(i)); });
    for (qsizetype i = 0; i < neu.size(); ++i) {
        ++m_isoluxBerechnungen;
        m_isolux.insert(neu[i].raumId, {neu[i], bilder[i]});
    }
}

const QImage *PlanMaler::rasterBild(QPainter &maler, const Ansicht &ansicht, const QSizeF &groesse)
{
    const QPaintEngine *motor = maler.paintEngine();
    const QTransform welt = maler.worldTransform();
    if (!motor || motor->type() != QPaintEngine::Raster || !maler.device()
        || welt != sichtTransform(ansicht))
        return nullptr;
    return rasterBildFuer(
        maler.device()->devicePixelRatio(), maler.renderHints(), ansicht, groesse);
}

QTransform PlanMaler::sichtTransform(const Ansicht &ansicht)
{
    return QTransform::fromTranslate(ansicht.offset.x(), ansicht.offset.y())
        .scale(ansicht.scale, ansicht.scale);
}

const QImage *PlanMaler::rasterBildFuer(qreal dpr,
                                        QPainter::RenderHints hinweise,
                                        const Ansicht &ansicht,
                                        const QSizeF &groesse,
                                        std::optional<QRgb> grund)
{
    if (!groesse.isValid() || groesse.isEmpty() || !(dpr > 0))
        return nullptr;
    const QSize pixel(static_cast<int>(std::ceil(groesse.width() * dpr)),
                      static_cast<int>(std::ceil(groesse.height() * dpr)));
    // A pan by whole device pixels moves every line by as many pixels, so the grid is drawn
    // with a margin and the view's part is cut from it where it now lies.
    std::optional<QPoint> verschiebung = [&]() -> std::optional<QPoint> {
        if (!m_raster || m_raster->ansicht.scale != ansicht.scale || m_raster->groesse != groesse
            || m_raster->dpr != dpr || m_raster->hinweise != hinweise)
            return std::nullopt;
        const double dx = (ansicht.offset.x() - m_raster->ansicht.offset.x()) * dpr;
        const double dy = (ansicht.offset.y() - m_raster->ansicht.offset.y()) * dpr;
        if (!(std::abs(dx) <= rasterRandPx) || !(std::abs(dy) <= rasterRandPx)
            || dx != std::round(dx) || dy != std::round(dy))
            return std::nullopt;
        return QPoint(static_cast<int>(dx), static_cast<int>(dy));
    }();
    if (!verschiebung) {
        const double randLogisch = rasterRandPx / dpr;
        const Ansicht gross {ansicht.offset + QPointF(randLogisch, randLogisch), ansicht.scale};
        const QSizeF grossGroesse = groesse + QSizeF(2 * randLogisch, 2 * randLogisch);
        QImage bild(pixel + QSize(2 * rasterRandPx, 2 * rasterRandPx),
                    QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(dpr);
        zeichneRasterBild(bild, sichtTransform(gross), gross, grossGroesse, hinweise);
        m_raster =
            RasterBild {ansicht, groesse, dpr, hinweise, std::move(bild), {}, std::nullopt, {}, {}};
        ++m_rasterZeichnungen;
        verschiebung = QPoint(0, 0);
    }
    // the grid blended over the ground once, as the surface would blend the picture over it;
    // opaque, in the format of the kept picture it starts
    if (grund && (m_raster->grund != grund || m_raster->aufGrund.isNull())) {
        QImage aufGrund(m_raster->bild.size(), QImage::Format_RGB32);
        aufGrund.setDevicePixelRatio(dpr);
        aufGrund.fill(QColor::fromRgba(*grund));
        QPainter p(&aufGrund);
        p.drawImage(QPointF(0, 0), m_raster->bild);
        p.end();
        m_raster->aufGrund = std::move(aufGrund);
        m_raster->grund = grund;
    }
    // the view's part of the picture, read in place
    const QImage &ganz = grund ? m_raster->aufGrund : m_raster->bild;
    QImage &ausschnitt = grund ? m_raster->ausschnittAufGrund : m_raster->ausschnitt;
    const int x = rasterRandPx - verschiebung->x();
    const int y = rasterRandPx - verschiebung->y();
    ausschnitt = QImage(ganz.constBits() + qsizetype(y) * ganz.bytesPerLine() + x * 4,
                        pixel.width(),
                        pixel.height(),
                        ganz.bytesPerLine(),
                        ganz.format());
    ausschnitt.setDevicePixelRatio(dpr);
    return &ausschnitt;
}

std::optional<QList<QRect>> PlanMaler::auswahlBereiche(const PlanEingabe &alt,
                                                       const PlanEingabe &neu,
                                                       qreal dpr,
                                                       const QSize &pixel)
{
    // only whole surface units per device pixel keep the clipped parts on the pixels
    if (dpr != std::round(dpr) || neu.transformModus == TransformModus::rotate)
        return std::nullopt;
    ElementAuswahl vorher = alt.auswahl, nachher = neu.auswahl;
    vorher.leere(ElementArt::leuchte);
    nachher.leere(ElementArt::leuchte);
    if (!(vorher == nachher))
        return std::nullopt;
    PlanEingabe gleich = alt;
    gleich.auswahl = neu.auswahl;
    if (!(gleich == neu))
        return std::nullopt;
    QList<QRect> bereiche;
    const QTransform sicht = sichtTransform(neu.ansicht);
    const int i = static_cast<int>(dpr);
    for (const std::optional<QString> &id :
         {alt.auswahl.id(ElementArt::leuchte), neu.auswahl.id(ElementArt::leuchte)}) {
        if (!id)
            continue;
        // as it was drawn and as it is to be drawn: the same luminaire, as only the selection
        // differs
        const auto bereich = leuchtenAuswahlBereich(*this, neu, *id);
        if (!bereich)
            return std::nullopt;
        // the stamps' pictures reach a few pixels beyond their hulls
        const QRect logisch = sicht.mapRect(*bereich).toAlignedRect().adjusted(-6, -6, 6, 6);
        const QRect geraet =
            QRect(logisch.topLeft() * i, logisch.size() * i) & QRect(QPoint(0, 0), pixel);
        if (!geraet.isEmpty())
            bereiche.append(geraet);
    }
    // beyond a quarter of the picture a fresh one costs less than the parts
    qint64 flaeche = 0;
    for (const QRect &r : std::as_const(bereiche))
        flaeche += qint64(r.width()) * r.height();
    if (flaeche * 4 > qint64(pixel.width()) * pixel.height())
        return std::nullopt;
    return bereiche;
}

void PlanMaler::setzeBildPuffer(bool an)
{
    m_bildPuffer = an;
    if (!an)
        m_puffer.reset();
}

void PlanMaler::zeichneSchritte(QPainter &maler,
                                const PlanEingabe &eingabe,
                                const QSizeF &groesse,
                                std::optional<bool> folgtZeiger,
                                bool rasterSchonImBild,
                                const std::optional<QRectF> &nur)
{
    // only a painter on the plan's own surface knows which symbols lie off screen; a plan sheet
    // may place the plan anywhere
    if (maler.worldTransform().isIdentity() && groesse.isValid())
        m_stempel.setzeSichtbar(nur ? *nur : QRectF(QPointF(0, 0), groesse));
    maler.save();
    maler.translate(eingabe.ansicht.offset);
    maler.scale(eingabe.ansicht.scale, eingabe.ansicht.scale);
    for (const PlanSchritt &schritt : planSchritte())
        if ((!folgtZeiger || schritt.folgtZeiger == *folgtZeiger) && schritt.gate(eingabe)
            && !(rasterSchonImBild && std::string_view(schritt.name) == "raster"))
            schritt.zeichne(*this, maler, eingabe, groesse);
    maler.restore();
    m_stempel.setzeSichtbar(std::nullopt);
}

void PlanMaler::schritteVormerken(const PlanEingabe &eingabe)
{
    m_gelaufen.clear();
    isoluxVorbereiten(eingabe);
    for (const PlanSchritt &schritt : planSchritte())
        if (schritt.gate(eingabe))
            m_gelaufen.append(schritt.name);
}

bool PlanMaler::puffert(QPainter &maler, const QSizeF &groesse) const
{
    return m_bildPuffer && maler.paintEngine()
        && maler.paintEngine()->type() == QPaintEngine::Raster
        && maler.worldTransform().isIdentity() && groesse.isValid() && !groesse.isEmpty();
}

void PlanMaler::paint(QPainter &maler, const PlanEingabe &eingabe, const QSizeF &groesse)
{
    if (!(eingabe.ansicht.scale > 0) || !std::isfinite(eingabe.ansicht.scale)) {
        m_gelaufen.clear();
        return;
    }
    schritteVormerken(eingabe);
    if (!puffert(maler, groesse)) {
        zeichneSchritte(maler, eingabe, groesse, std::nullopt);
        return;
    }
    paintGepuffert(maler, eingabe, groesse, std::nullopt);
}

void PlanMaler::paintAufGrund(QPainter &maler,
                              const PlanEingabe &eingabe,
                              const QSizeF &groesse,
                              QRgb grund)
{
    if (qAlpha(grund) != 255 || !puffert(maler, groesse) || !(eingabe.ansicht.scale > 0)
        || !std::isfinite(eingabe.ansicht.scale)) {
        maler.fillRect(QRectF(QPointF(0, 0), groesse), QColor::fromRgba(grund));
        paint(maler, eingabe, groesse);
        return;
    }
    schritteVormerken(eingabe);
    paintGepuffert(maler, eingabe, groesse, grund);
}

void PlanMaler::paintGepuffert(QPainter &maler,
                               const PlanEingabe &eingabe,
                               const QSizeF &groesse,
                               std::optional<QRgb> grund)
{
    // The key is the inputs themselves, not a version: an edit that only reached the store
    // still differs here, so the picture can never be stale.
    PlanEingabe fest = ohneZeiger(eingabe);
    const qreal dpr = maler.device()->devicePixelRatio();
    const bool gleicheFlaeche = m_puffer && m_puffer->groesse == groesse
        && m_puffer->hinweise == maler.renderHints() && m_puffer->bild.devicePixelRatio() == dpr
        && m_puffer->grund == grund;
    const bool neu = !gleicheFlaeche || !(m_puffer->eingabe == fest);
    const QPainter::RenderHints hinweise = maler.renderHints();
    std::optional<QPoint> schub;
    std::optional<QList<QRect>> bereiche;
    QImage bild;
    if (neu) {
        const QSize pixel(static_cast<int>(std::ceil(groesse.width() * dpr)),
                          static_cast<int>(std::ceil(groesse.height() * dpr)));
        if (gleicheFlaeche)
            schub = geschoben(m_puffer->eingabe, fest, dpr, m_puffer->bild.size());
        if (gleicheFlaeche && !schub)
            bereiche = auswahlBereiche(m_puffer->eingabe, fest, dpr, m_puffer->bild.size());
        // Over a ground the picture is opaque. Kept without alpha, it is copied to the window's
        // surface line by line on this thread; with alpha, Qt's raster engine hands the copy of a
        // full screen in 17 pieces to the pool and waits for each, and on a busy machine one late
        // piece holds up the whole repaint.
        const QImage::Format format =
            grund ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        // the old picture's memory is taken again: a fresh one of a full screen costs the
        // system thousands of page faults on every repaint
        if (m_puffer && m_puffer->bild.size() == pixel && m_puffer->bild.format() == format)
            bild = std::move(m_puffer->bild);
        else
            bild = QImage(pixel, format);
        m_puffer.reset();
        bild.setDevicePixelRatio(dpr);
    }
    const auto bildZeichnen = [&] {
        // Where the grid is the first thing drawn, the picture starts as a copy of the
        // grid's: the same pixels as the grid drawn over a cleared picture, without the
        // clearing and the blend of a full screen on every repaint.
        const QImage *start = planMalerRasterZuerst(fest)
            ? rasterBildFuer(dpr, hinweise, fest.ansicht, groesse, grund)
            : nullptr;
        const bool kopiert =
            start && start->size() == bild.size() && start->format() == bild.format();
        const QColor leer = grund ? QColor::fromRgba(*grund) : QColor(Qt::transparent);
        if (!schub && !bereiche) {
            if (kopiert)
                for (int zeile = 0; zeile < bild.height(); ++zeile)
                    std::memcpy(bild.scanLine(zeile),
                                start->constScanLine(zeile),
                                std::size_t(bild.width()) * 4);
            else
                bild.fill(leer);
            QPainter p(&bild);
            p.setRenderHints(hinweise);
            zeichneSchritte(p, fest, groesse, false, kopiert);
            return;
        }
        // A pan by whole device pixels moves every pixel of the kept steps by as many: the
        // picture is moved and only the strips it uncovers are drawn, each clipped to itself.
        // A luminaire selected instead of another changes the pixels around the two alone.
        if (schub)
            verschiebe(bild, *schub);
        const QList<QRect> teile = schub ? aufgedeckt(bild.size(), *schub) : *bereiche;
        for (const QRect &teil : teile)
            for (int zeile = teil.top(); zeile <= teil.bottom(); ++zeile) {
                auto *ziel = reinterpret_cast<QRgb *>(bild.scanLine(zeile)) + teil.left();
                if (kopiert)
                    std::memcpy(ziel,
                                reinterpret_cast<const QRgb *>(start->constScanLine(zeile))
                                    + teil.left(),
                                std::size_t(teil.width()) * 4);
                else
                    std::fill_n(ziel, teil.width(), qPremultiply(leer.rgba()));
            }
        const auto logisch = [dpr](const QRect &r) {
            return QRectF(QPointF(r.topLeft()) / dpr, QSizeF(r.size()) / dpr);
        };
        if (schub) {
            for (const QRect &streifen : teile) {
                const SchmaleFlaeche schmal(logisch(streifen));
                QPainter p(&bild);
                p.setRenderHints(hinweise);
                p.setClipRect(logisch(streifen));
                zeichneSchritte(p, fest, groesse, false, kopiert, logisch(streifen));
            }
            return;
        }
        // the parts around the selection in one pass: every step walks its elements once
        QRegion region;
        QRectF umfang;
        for (const QRect &teil : teile) {
            region += logisch(teil).toRect();
            umfang |= logisch(teil);
        }
        const SchmaleFlaeche schmal(umfang);
        QPainter p(&bild);
        p.setRenderHints(hinweise);
        p.setClipRegion(region);
        zeichneSchritte(p, fest, groesse, false, kopiert, umfang);
    };
    // A fresh picture is drawn on a pool thread, so the raster engine keeps its fills in one piece
    // and the caller waits once; while it waits, the steps still have this painter's caches to
    // themselves. A pan's strips and a selection's surroundings are drawn on this thread, within
    // a `SchmaleFlaeche`: the rooms skip what lies beside them and come in bands the engine does
    // not split, so no step waits for a thread that may queue for milliseconds behind a kernel
    // thread that does not yield.
    if (neu && (schub || bereiche))
        bildZeichnen();
    else if (neu)
        aufPoolFaden(bildZeichnen);
    if (neu) {
        m_puffer = Puffer {std::move(fest), groesse, hinweise, std::move(bild), grund};
        ++m_pufferZeichnungen;
        if (schub)
            ++m_pufferSchuebe;
        if (bereiche)
            ++m_pufferAusschnitte;
    }
    if (grund) {
        // Opaque: its pixels replace the surface's, which need neither a fill nor a blend, and
        // without alpha the copy is not split either.
        const QPainter::CompositionMode modus = maler.compositionMode();
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(QPointF(0, 0), m_puffer->bild);
        maler.setCompositionMode(modus);
    } else {
        maler.drawImage(QPointF(0, 0), m_puffer->bild);
    }
    // the pointer's steps straight on the surface, a few lines at a time where they have many
    // spans: no copy of the picture to draw them on
    const SchmaleFlaeche schmal(QRectF(QPointF(0, 0), groesse));
    zeichneSchritte(maler, eingabe, groesse, true);
}

} // namespace plan
