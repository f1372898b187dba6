#include "oberflaeche/design/Symbol.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The colour of the glyph's most opaque pixel: what the painter drew, not the empty corners.
QColor symboltestTinte(const QPixmap &bild)
{
    const QImage i = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    QColor tinte;
    int staerkste = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (const QColor c = i.pixelColor(x, y); c.alpha() > staerkste) {
                staerkste = c.alpha();
                tinte = c;
            }
    return tinte;
}

} // namespace

// Glyphs are kept once painted: a second call for the same glyph gives the same picture, and
// any other colour, size or name paints its own, so a theme change never shows the old colour.
TEST(Symbol, GemerktJeNameFarbeUndGroesse)
{
    if (symbol::familie().isEmpty())
        GTEST_SKIP() << "Symbolschrift fehlt";
    const QPixmap rot = symbol::bild(u"search"_s, Qt::red, 24);
    EXPECT_EQ(symbol::bild(u"search"_s, Qt::red, 24).cacheKey(), rot.cacheKey());

    struct Fall
    {
        const char *was;
        QString name;
        QColor farbe;
        int groesse;
    };
    const Fall faelle[] = {{"Farbe", u"search"_s, Qt::blue, 24},
                           {"Größe", u"search"_s, Qt::red, 36},
                           {"Name", u"clear"_s, Qt::red, 24}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QPixmap anders = symbol::bild(fall.name, fall.farbe, fall.groesse);
        EXPECT_NE(anders.cacheKey(), rot.cacheKey());
        EXPECT_EQ(anders.deviceIndependentSize().width(), fall.groesse);
        EXPECT_EQ(symboltestTinte(anders).rgb(), fall.farbe.rgb());
        if (fall.name != u"search"_s) {
            EXPECT_NE(anders.toImage(), symbol::bild(u"search"_s, fall.farbe, 24).toImage());
        }
    }
    EXPECT_EQ(symboltestTinte(rot).rgb(), QColor(Qt::red).rgb());
}
