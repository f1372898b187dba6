#include "logik/plan/PlanText.h"

#include "logik/pdf/Schrift.h"
#include "logik/plan/Ansicht.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <memory>
#include <numbers>

namespace plan {

namespace {

// Fonts, metrics and text widths are made once per style and text: a floor draws thousands of
// labels per repaint, and building a font and measuring a text costs more than drawing it.
struct GemesseneSchrift
{
    QFont font;
    QFontMetricsF metrik;
    QHash<QString, double> breiten;
};

GemesseneSchrift &gemessen(const TextStil &stil)
{
    thread_local QHash<quint64, std::shared_ptr<GemesseneSchrift>> cache;
    const quint64 schluessel =
        (static_cast<quint64>(std::max(1, static_cast<int>(rundeKaufmaennisch(stil.groessePx))))
         << 16)
        | static_cast<quint64>(stil.gewicht);
    auto &eintrag = cache[schluessel];
    if (!eintrag) {
        QFont font;
        font.setFamilies(pdf::schriftFamilien());
        font.setPixelSize(static_cast<int>(schluessel >> 16));
        font.setWeight(stil.gewicht);
        font.setHintingPreference(QFont::PreferNoHinting);
        eintrag =
            std::make_shared<GemesseneSchrift>(GemesseneSchrift {font, QFontMetricsF(font), {}});
    }
    return *eintrag;
}

double breite(GemesseneSchrift &g, const QString &text)
{
    auto it = g.breiten.find(text);
    if (it == g.breiten.end())
        it = g.breiten.insert(text, g.metrik.horizontalAdvance(text));
    return *it;
}

// Box and text of one label centred on the origin, in screen pixels.
void maleBeschriftung(QPainter &maler,
                      GemesseneSchrift &schrift,
                      const QString &text,
                      const TextStil &stil)
{
    const QFontMetricsF &m = schrift.metrik;
    const QSizeF g(breite(schrift, text), m.height());
    if (stil.hintergrund != 0) {
        const double r = stil.randPx;
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor::fromRgba(stil.hintergrund));
        maler.drawRect(
            QRectF(-g.width() / 2 - r, -g.height() / 2 - r / 2, g.width() + 2 * r, g.height() + r));
    }
    maler.setFont(schrift.font);
    maler.setPen(QColor::fromRgba(stil.farbe));
    maler.drawText(QPointF(-g.width() / 2, -g.height() / 2 + m.ascent()), text);
}

// Turned labels at a few thousand angles defeat the glyph cache, which keeps glyphs per
// transform: every label had its glyphs rendered by FreeType again. On a raster surface each
// label is therefore kept as a small picture per text, style and angle step and blitted.
constexpr double beschriftungsWinkelSchrittGrad = 2;
// Enough for every label of a large floor; beyond it the pictures are dropped and made anew.
constexpr qsizetype beschriftungsBilderHoechstens = 4096;

struct BeschriftungsSchluessel
{
    QString text;
    QRgb farbe;
    QRgb hintergrund;
    int groessePx;
    int gewicht;
    int randZehntelPx;
    int winkelStufe;
    int dprHundertstel;

    bool operator==(const BeschriftungsSchluessel &) const = default;
};

size_t qHash(const BeschriftungsSchluessel &k, size_t seed = 0)
{
    return qHashMulti(seed,
                      k.text,
                      k.farbe,
                      k.hintergrund,
                      k.groessePx,
                      k.gewicht,
                      k.randZehntelPx,
                      k.winkelStufe,
                      k.dprHundertstel);
}

struct BeschriftungsBild
{
    QImage bild;
    // the label's centre inside the picture, logical pixels
    QPointF mitte;
};

// Shared by every thread that draws plans: the picture is made once per process, not once per
// pool thread. The pictures are implicitly shared, so a copy handed out is only a reference.
BeschriftungsBild beschriftungsBild(const BeschriftungsSchluessel &k,
                                    const QString &text,
                                    const TextStil &stil,
                                    qreal dpr)
{
    static QMutex sperre;
    static QHash<BeschriftungsSchluessel, BeschriftungsBild> bilder;
    {
        const QMutexLocker halt(&sperre);
        const auto it = bilder.constFind(k);
        if (it != bilder.cend())
            return *it;
    }
    GemesseneSchrift &schrift = gemessen(stil);
    const double r = stil.hintergrund != 0 ? stil.randPx : 0;
    const QSizeF g(breite(schrift, text) + 2 * r, schrift.metrik.height() + r);
    const double winkelGrad = k.winkelStufe * beschriftungsWinkelSchrittGrad;
    QTransform drehung;
    drehung.rotate(winkelGrad);
    // one pixel more on every side for the antialiased edge
    const QRectF huelle =
        drehung.mapRect(QRectF(-g.width() / 2, -g.height() / 2, g.width(), g.height()))
            .adjusted(-1, -1, 1, 1);
    const QSize pixel(static_cast<int>(std::ceil(huelle.width() * dpr)),
                      static_cast<int>(std::ceil(huelle.height() * dpr)));
    QImage bild(pixel, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    const QPointF mitte = -huelle.topLeft();
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(mitte);
        p.rotate(winkelGrad);
        maleBeschriftung(p, schrift, text, stil);
    }
    const QMutexLocker halt(&sperre);
    if (bilder.size() >= beschriftungsBilderHoechstens)
        bilder.clear();
    // a second thread may have made the same picture meanwhile; both are equal
    return *bilder.insert(k, {std::move(bild), mitte});
}

// Draws the label from its kept picture when the surface is raster and the painter only moves
// and scales by the view; false when it must be drawn as text.
bool zeichneTextAusBild(QPainter &maler,
                        const Ansicht &ansicht,
                        const QPointF &anker,
                        double winkelRad,
                        const QString &text,
                        const TextStil &stil)
{
    const QPaintEngine *motor = maler.paintEngine();
    if (!motor || motor->type() != QPaintEngine::Raster || !maler.device())
        return false;
    const QTransform welt = maler.worldTransform();
    if (welt.type() > QTransform::TxScale || welt.m11() != welt.m22()
        || std::abs(welt.m11() / ansicht.scale - 1) > 1e-9)
        return false;
    const qreal dpr = maler.device()->devicePixelRatio();
    const double grad = winkelRad * 180 / std::numbers::pi;
    const BeschriftungsSchluessel k {
        text,
        stil.farbe,
        stil.hintergrund,
        std::max(1, static_cast<int>(rundeKaufmaennisch(stil.groessePx))),
        static_cast<int>(stil.gewicht),
        static_cast<int>(rundeKaufmaennisch(stil.randPx * 10)),
        static_cast<int>(
            rundeKaufmaennisch(std::remainder(grad, 360) / beschriftungsWinkelSchrittGrad)),
        static_cast<int>(rundeKaufmaennisch(dpr * 100))};
    const BeschriftungsBild b = beschriftungsBild(k, text, stil, dpr);
    // whole device pixels keep the blit untransformed and the glyphs sharp
    const QPointF ecke = welt.map(anker) - b.mitte;
    const QPointF gerastert(std::round(ecke.x() * dpr) / dpr, std::round(ecke.y() * dpr) / dpr);
    maler.setWorldTransform(QTransform());
    maler.drawImage(gerastert, b.bild);
    maler.setWorldTransform(welt);
    return true;
}

} // namespace

QFont planSchrift(const TextStil &stil)
{
    return gemessen(stil).font;
}

QSizeF textGroessePx(const QString &text, const TextStil &stil)
{
    GemesseneSchrift &g = gemessen(stil);
    return {breite(g, text), g.metrik.height()};
}

void zeichneText(QPainter &maler,
                 const Ansicht &ansicht,
                 const QPointF &anker,
                 double winkelRad,
                 const QString &text,
                 const TextStil &stil)
{
    if (text.isEmpty() || !(ansicht.scale > 0))
        return;
    if (zeichneTextAusBild(maler, ansicht, anker, winkelRad, text, stil))
        return;
    maler.save();
    maler.translate(anker);
    maler.rotate(winkelRad * 180 / std::numbers::pi);
    // back to screen pixels so the glyph cache serves every zoom
    maler.scale(1 / ansicht.scale, 1 / ansicht.scale);
    maleBeschriftung(maler, gemessen(stil), text, stil);
    maler.restore();
}

namespace {
// Texts sized in drawing units are laid out at this pixel size and scaled, so the glyph cache
// serves them at every size.
constexpr double satzGroessePx = 64;
} // namespace

void zeichneTextInEinheiten(QPainter &maler,
                            const QPointF &anker,
                            double winkelRad,
                            const QString &text,
                            double groesse,
                            QFont::Weight gewicht,
                            QRgb farbe,
                            double maxBreite)
{
    if (!(groesse > 0) || !std::isfinite(groesse))
        return;
    zeichneText(maler,
                Ansicht {{}, satzGroessePx / groesse},
                anker,
                winkelRad,
                gekuerzterText(text, groesse, gewicht, maxBreite),
                TextStil {satzGroessePx, gewicht, farbe});
}

QString gekuerzterText(const QString &text, double groesse, QFont::Weight gewicht, double maxBreite)
{
    if (!(maxBreite > 0) || !(groesse > 0))
        return text;
    GemesseneSchrift &schrift = gemessen(TextStil {satzGroessePx, gewicht});
    const double grenzePx = maxBreite * satzGroessePx / groesse;
    if (breite(schrift, text) <= grenzePx)
        return text;
    return schrift.metrik.elidedText(text, Qt::ElideRight, grenzePx);
}

QSizeF textGroesseInEinheiten(const QString &text, double groesse, QFont::Weight gewicht)
{
    return textGroessePx(text, TextStil {satzGroessePx, gewicht}) * (groesse / satzGroessePx);
}

void zeichneTextAm(QPainter &maler,
                   const Ansicht &ansicht,
                   const QPointF &punkt,
                   TextAnker anker,
                   const QString &text,
                   const TextStil &stil,
                   double maxBreitePx)
{
    if (text.isEmpty() || !(ansicht.scale > 0))
        return;
    GemesseneSchrift &schrift = gemessen(stil);
    QString gezeigt = text;
    if (maxBreitePx > 0 && breite(schrift, text) > maxBreitePx)
        gezeigt = schrift.metrik.elidedText(text, Qt::ElideRight, maxBreitePx);
    const QSizeF g(ansicht.px(breite(schrift, gezeigt)), ansicht.px(schrift.metrik.height()));
    QPointF mitte = punkt;
    switch (anker) {
    case TextAnker::mitte:
        break;
    case TextAnker::obenLinks:
        mitte += QPointF(g.width() / 2, g.height() / 2);
        break;
    case TextAnker::obenMitte:
        mitte += QPointF(0, g.height() / 2);
        break;
    case TextAnker::untenMitte:
        mitte -= QPointF(0, g.height() / 2);
        break;
    }
    zeichneText(maler, ansicht, mitte, 0, gezeigt, stil);
}

} // namespace plan
