#include "logik/plan/PlanBlattSymbole.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/SymbolBilder.h"
#include "plattform/Warten.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

using F = WandauslassFeldTyp;

QByteArray png()
{
    QImage bild(8, 8, QImage::Format_ARGB32);
    bild.fill(Qt::red);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return bytes;
}

// Answers every path with a small PNG except those it is told to leave out, and counts reads.
class PngQuelle final : public AssetQuelle
{
public:
    PngQuelle(QStringList fehlend, std::shared_ptr<std::atomic<int>> lesungen)
        : m_fehlend(std::move(fehlend))
        , m_lesungen(std::move(lesungen))
    {}
    std::optional<QByteArray> lies(const QString &pfad) const override
    {
        ++*m_lesungen;
        if (m_fehlend.contains(pfad))
            return std::nullopt;
        if (pfad.endsWith(u"antenne.png"_s))
            return QByteArray("kein Bild");
        return png();
    }

private:
    QStringList m_fehlend;
    std::shared_ptr<std::atomic<int>> m_lesungen;
};

void warteAuf(const QFuture<void> &f)
{
    (void)warten::bis([&] { return f.isFinished(); }, 10000);
    QCoreApplication::processEvents();
}

// A cache with every picture but the single socket's loaded.
SymbolBildCache &geladeneSymbole()
{
    static SymbolBildCache cache(
        std::make_unique<PngQuelle>(QStringList {u"assets/symbole/schalter_kreuz.png"_s},
                                    std::make_shared<std::atomic<int>>(0)));
    warteAuf(cache.preload());
    return cache;
}

} // namespace

TEST(SymbolBilder, TabelleDerFeldtypen)
{
    struct Fall
    {
        F typ;
        QString pfad, label, kurz;
    };
    const QList<Fall> faelle {
        {F::wippschalter, u"assets/symbole/schalter_aus.png"_s, {}, {}},
        {F::tasterMitTreppenhausautomat, u"assets/symbole/taster.png"_s, u"TH"_s, {}},
        {F::tastdimmerPhasenabschnitt, u"assets/symbole/dimmer.png"_s, u"PAb"_s, {}},
        {F::daliPille, u"assets/symbole/taster_mit_leuchte.png"_s, u"DALI"_s, {}},
        {F::knxRaumthermostat, {}, u"KNX"_s, u"RT"_s},
        {F::steckdoseMitUsb, u"assets/symbole/steckdose_doppel.png"_s, u"USB"_s, {}},
        {F::doppelNetzwerkdoseRj45, u"assets/symbole/datendose.png"_s, u"2× RJ45"_s, {}},
        {F::koaxAnschluss, u"assets/symbole/antenne.png"_s, {}, {}},
        {F::svHerdMitBackofen, u"assets/symbole/herd.png"_s, u"mit BO"_s, {}},
        {F::svTrockner, u"assets/symbole/waeschetrockner.png"_s, {}, {}},
        {F::svWallbox, {}, {}, u"Wallbox"_s},
        {F::leer, {}, {}, {}},
        {static_cast<F>(99), {}, {}, {}},
    };
    for (const Fall &f : faelle) {
        const SymbolAsset &a = symbolAssetFuer(f.typ);
        EXPECT_EQ(a.assetPfad.toString(), f.pfad) << static_cast<int>(f.typ);
        EXPECT_EQ(a.suffixLabel.toString(), f.label) << static_cast<int>(f.typ);
        EXPECT_EQ(a.kurzText.toString(), f.kurz) << static_cast<int>(f.typ);
        EXPECT_EQ(a.hatAsset(), !f.pfad.isEmpty());
    }
    // no type has both, and every picture a type names is one the cache loads
    for (int i = 0; i <= static_cast<int>(F::leer); ++i) {
        const SymbolAsset &a = symbolAssetFuer(static_cast<F>(i));
        EXPECT_FALSE(a.hatAsset() && !a.kurzText.isEmpty()) << i;
        if (a.hatAsset()) {
            EXPECT_TRUE(SymbolBildCache::assetPfade().contains(a.assetPfad.toString())) << i;
        }
    }
    EXPECT_EQ(SymbolBildCache::assetPfade().size(), 17);
}

TEST(SymbolBilder, EinLadelaufUndFehlendeBilderFallenAus)
{
    auto lesungen = std::make_shared<std::atomic<int>>(0);
    SymbolBildCache cache(
        std::make_unique<PngQuelle>(QStringList {u"assets/symbole/herd.png"_s}, lesungen));
    int gemeldet = 0;
    QObject::connect(&cache, &AssetBildCache::wurdeGeladen, [&] { ++gemeldet; });
    EXPECT_FALSE(cache.geladen());
    EXPECT_FALSE(cache.bild(u"assets/symbole/taster.png"_s));
    const QFuture<void> a = cache.preload();
    const QFuture<void> b = cache.preload();
    warteAuf(a);
    EXPECT_TRUE(b.isFinished());
    EXPECT_TRUE(cache.geladen());
    EXPECT_EQ(gemeldet, 1);
    // the two calls shared one pass: each file read once; one missing and one undecodable file
    // leave the other 15
    EXPECT_EQ(lesungen->load(), 17);
    EXPECT_EQ(cache.anzahl(), 15);
    EXPECT_FALSE(cache.bild(u"assets/symbole/herd.png"_s));
    EXPECT_FALSE(cache.bild(u"assets/symbole/antenne.png"_s));
    EXPECT_TRUE(cache.bild(u"assets/symbole/taster.png"_s));
    EXPECT_FALSE(cache.bild({}));
    EXPECT_FALSE(cache.bild(u"assets/symbole/anderes.png"_s));
    // after the pass: done at once, nothing read again
    EXPECT_TRUE(cache.preload().isFinished());
    EXPECT_EQ(lesungen->load(), 17);

    // the program's own pictures: all 17 decode, square
    SymbolBildCache echt(std::make_unique<RessourcenQuelle>());
    warteAuf(echt.preload());
    EXPECT_EQ(echt.anzahl(), 17);
    for (const QString &p : SymbolBildCache::assetPfade()) {
        ASSERT_TRUE(echt.bild(p)) << p.toStdString();
        EXPECT_EQ(echt.bild(p)->width(), echt.bild(p)->height());
    }
}

TEST(PlanBlattSymbole, BildOderFigur)
{
    SymbolBildCache &bilder = geladeneSymbole();
    // a thermostat has no picture: the circle with "T" either way
    const auto rt = zeichneAuf([&](QPainter &p) {
        planblatt::zeichneSymbol(p, {50, 50}, F::raumthermostat, 6, 0, &bilder);
    });
    EXPECT_TRUE(rt.bilder.isEmpty());
    EXPECT_EQ(rt.texte, QStringList {u"T"_s});
    EXPECT_EQ(rt.pfadeIn(planblatt::figurFarbe).first().boundingRect(), QRectF(44, 44, 12, 12));

    // a socket: its picture in the square 2a when loaded, the circle with a line when not
    const auto mitBild = zeichneAuf([&](QPainter &p) {
        planblatt::zeichneSymbol(p, {50, 50}, F::steckdose230V, 6, 0, &bilder);
    });
    ASSERT_EQ(mitBild.bilder.size(), 1);
    EXPECT_EQ(mitBild.bilder[0], QRectF(44, 44, 12, 12));
    const auto ohne = zeichneAuf([&](QPainter &p) {
        planblatt::zeichneSymbol(p, {50, 50}, F::steckdose230V, 6, 0, nullptr);
    });
    EXPECT_TRUE(ohne.bilder.isEmpty());
    ASSERT_EQ(ohne.linienIn(planblatt::figurFarbe).size(), 1);
    EXPECT_EQ(ohne.linienIn(planblatt::figurFarbe)[0], QLineF(46.4, 50, 53.6, 50));

    // "USB" under the picture, none under the figure; the legend prints it in both cases
    const auto usb = zeichneAuf([&](QPainter &p) {
        planblatt::zeichneSymbol(p, {50, 50}, F::steckdoseMitUsb, 6, 0, &bilder);
    });
    EXPECT_EQ(usb.texte, QStringList {u"USB"_s});
    const auto usbOhne = zeichneAuf([&](QPainter &p) {
        planblatt::zeichneSymbol(p, {50, 50}, F::steckdoseMitUsb, 6, 0, nullptr);
    });
    EXPECT_TRUE(usbOhne.texte.isEmpty());
    for (const AssetBildCache *quelle : {static_cast<const AssetBildCache *>(&bilder),
                                         static_cast<const AssetBildCache *>(nullptr)}) {
        const auto legende = zeichneAuf([&](QPainter &p) {
            const QTransform vorher = p.worldTransform();
            planblatt::zeichneLegendenSymbol(p, {20, 20}, F::steckdoseMitUsb, quelle);
            EXPECT_EQ(p.worldTransform(), vorher);
        });
        EXPECT_EQ(legende.texte, QStringList {u"USB"_s});
        ASSERT_EQ(legende.textOrte.size(), 1);
        // its top edge 6.6 below the centre
        EXPECT_GT(legende.textOrte[0].y(), 26.6);
    }

    // the cross switch failed to load, but no type draws it; an unknown type is "?"
    const auto unbekannt = zeichneAuf([&](QPainter &p) {
        planblatt::zeichneSymbol(p, {0, 0}, static_cast<F>(77), 6, 0, &bilder);
    });
    EXPECT_EQ(unbekannt.texte, QStringList {u"?"_s});
    // a picture turns with the wall
    const auto gedreht = zeichneAuf([&](QPainter &p) {
        planblatt::zeichneSymbol(p, {0, 0}, F::taster, 6, std::numbers::pi / 2, &bilder);
    });
    ASSERT_EQ(gedreht.bilder.size(), 1);
    EXPECT_NEAR(gedreht.bilder[0].width(), 12, 1e-9);
}

TEST(PlanBlattSymbole, ReihenLageUndGrenzen)
{
    struct Fall
    {
        double pxProM;
        double symbol, schrift;
    };
    for (const Fall &f : {Fall {50, 6, 5.5}, Fall {500, 9, 8}, Fall {10, 2.5, 4}}) {
        const planblatt::ReihenMass m = planblatt::reihenMass(f.pxProM, true);
        EXPECT_DOUBLE_EQ(m.symbol, f.symbol) << f.pxProM;
        EXPECT_DOUBLE_EQ(m.schrift, f.schrift) << f.pxProM;
    }
    // three fields on a horizontal wall, the room below: centres -14/0/+14 from the row centre,
    // 15 units in for the upper row and 30 for the lower, the label from 23 along the wall
    const planblatt::ReihenLage oben = planblatt::reihenLage({100, 100}, 3, {0, 1}, true, 0, 50);
    EXPECT_EQ(oben.mitten, (QList<QPointF> {{86, 115}, {100, 115}, {114, 115}}));
    EXPECT_EQ(oben.labelAnfang, QPointF(123, 115));
    const planblatt::ReihenLage unten = planblatt::reihenLage({100, 100}, 3, {0, 1}, false, 0, 50);
    EXPECT_EQ(unten.mitten[1], QPointF(100, 130));
    // one field sits on the row centre, its label s + 3 on
    const planblatt::ReihenLage eins = planblatt::reihenLage({100, 100}, 1, {0, 1}, true, 0, 50);
    EXPECT_EQ(eins.mitten, QList<QPointF> {QPointF(100, 115)});
    EXPECT_EQ(eins.labelAnfang, QPointF(109, 115));

    const auto reihe = zeichneAuf([&](QPainter &p) {
        planblatt::zeichneReihe(p,
                                {100, 100},
                                {F::raumthermostat, F::knxTaster, F::svSauna},
                                u"1,1 m"_s,
                                {0, 1},
                                true,
                                0,
                                50,
                                nullptr);
    });
    EXPECT_EQ(reihe.texte, (QStringList {u"T"_s, u"K"_s, u"1,1 m"_s}));
    // the label's left end lies at 123
    EXPECT_GT(reihe.textOrte.last().x(), 122.9);
    EXPECT_LT(reihe.textOrte.last().x(), 123.5);
}

TEST(PlanBlattSymbole, InnenNormale)
{
    const QList<QPointF> unten {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const QList<QPointF> oben {{0, -100}, {100, -100}, {100, 0}, {0, 0}};
    EXPECT_EQ(planblatt::innenNormale({50, 0}, {1, 0}, unten), QPointF(0, 1));
    EXPECT_EQ(planblatt::innenNormale({50, 0}, {1, 0}, oben), QPointF(0, -1));
    // against the wall's direction the candidate flips, the answer not
    EXPECT_EQ(planblatt::innenNormale({50, 0}, {-1, 0}, unten), QPointF(0, 1));
    // closer than 5 units to a corner of a notched room the test point can fall outside
    const QList<QPointF> kerbe {{0, 0}, {100, 0}, {100, 100}, {3, 100}, {3, 3}, {0, 3}};
    EXPECT_EQ(planblatt::innenNormale({1, 0}, {1, 0}, kerbe), QPointF(0, -1));
}
