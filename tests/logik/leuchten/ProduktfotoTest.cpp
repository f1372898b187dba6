#include "logik/leuchten/Produktfoto.h"

#include "kern/json/Schema.h"
#include "models/leuchte/LeuchteModel.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace produktfototest {

QByteArray kodiert(const QImage &bild, const char *format)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    return daten;
}

QImage gelesen(const QByteArray &jpeg)
{
    QImage bild;
    bild.loadFromData(jpeg, "JPEG");
    return bild;
}

} // namespace produktfototest

using namespace produktfototest;

// A chosen photo is made a JPEG of at most 800 px once, in its proportions; a small one keeps
// its size, a transparent one stands on white, and what is no picture stores nothing.
TEST(Produktfoto, EinmalVerkleinertAlsJpeg)
{
    const struct
    {
        const char *fall;
        QSize quelle;
        QSize erwartet;
    } faelle[] = {
        {"quer", {3000, 2000}, {800, 533}},
        {"hoch", {1200, 4000}, {240, 800}},
        {"klein", {300, 200}, {300, 200}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        QImage bild(f.quelle, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bild.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        const leuchten::Produktfoto foto = leuchten::produktfotoAus(kodiert(bild, "PNG"));
        ASSERT_TRUE(foto.fehler.isEmpty()) << foto.fehler.toStdString();
        EXPECT_TRUE(foto.jpeg.startsWith("\xFF\xD8"));
        EXPECT_EQ(gelesen(foto.jpeg).size(), f.erwartet);
    }

    QImage klar(40, 40, QImage::Format_ARGB32);
    klar.fill(Qt::transparent);
    const QImage weiss = gelesen(leuchten::produktfotoAus(kodiert(klar, "PNG")).jpeg);
    ASSERT_FALSE(weiss.isNull());
    EXPECT_GT(qGray(weiss.pixel(20, 20)), 250);

    for (const QByteArray &kaputt : {QByteArray(), QByteArray("kein Bild")}) {
        const leuchten::Produktfoto foto = leuchten::produktfotoAus(kaputt);
        EXPECT_TRUE(foto.jpeg.isEmpty());
        EXPECT_FALSE(foto.fehler.isEmpty());
    }
}

// The photo travels with the type's record as one Base64 text, and a type without one writes
// no key, as before.
TEST(Produktfoto, ImDatensatzDerLeuchte)
{
    LeuchteModel l;
    l.id = u"panel"_s;
    l.hersteller = u"Lumo"_s;
    l.modellName = u"Panel"_s;
    EXPECT_FALSE(json::schreibe(l).contains("produktfoto"));
    l.produktfoto = QByteArray("\xFF\xD8\x00\x01jpeg", 8);
    const json::Json j = json::schreibe(l);
    ASSERT_TRUE(j.contains("produktfoto"));
    EXPECT_EQ(json::lese<LeuchteModel>(j), l);

    json::Json falsch = j;
    falsch["produktfoto"] = "%%% kein Base64 %%%";
    EXPECT_ANY_THROW((void)json::lese<LeuchteModel>(falsch));
}
