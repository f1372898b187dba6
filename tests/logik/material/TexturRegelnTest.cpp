// What a texture submission stores from the sheet's fields: the fallback colour, the tags, the
// upload's content type and the format.

#include "logik/material/EinreichungsRegeln.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

TEST(TexturRegeln, FallbackFarbe)
{
    struct Fall
    {
        QString eingabe;
        std::optional<QString> farbe;
        std::optional<QString> fehler;
    };
    const QList<Fall> faelle {
        {u"a1b2c3"_s, u"#A1B2C3"_s, std::nullopt},
        {u"#a1b2c3"_s, u"#A1B2C3"_s, std::nullopt},
        {u"  #ffEE00 "_s, u"#FFEE00"_s, std::nullopt},
        {u"#a1b2c"_s, std::nullopt, u"Format: #RRGGBB"_s},
        {u"##a1b2c3"_s, std::nullopt, u"Format: #RRGGBB"_s},
        {u"#a1b2c3d"_s, std::nullopt, u"Format: #RRGGBB"_s},
        {u"#g1b2c3"_s, std::nullopt, u"Format: #RRGGBB"_s},
        {u"a1b2c3#"_s, std::nullopt, u"Format: #RRGGBB"_s},
        {u"#"_s, std::nullopt, u"Format: #RRGGBB"_s},
        // empty stores null and is no error
        {u""_s, std::nullopt, std::nullopt},
        {u"   "_s, std::nullopt, std::nullopt},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        EXPECT_EQ(einreichung::normalisiereHex(f.eingabe), f.farbe);
        EXPECT_EQ(einreichung::farbeFehler(f.eingabe), f.fehler);
    }
}

TEST(TexturRegeln, TagsOhneLeereTeile)
{
    EXPECT_EQ(einreichung::tagsAus(u" hell, ,gemasert ,, matt,"_s),
              (QStringList {u"hell"_s, u"gemasert"_s, u"matt"_s}));
    EXPECT_EQ(einreichung::tagsAus(u""_s), QStringList {});
    EXPECT_EQ(einreichung::tagsAus(u" , ,"_s), QStringList {});
    EXPECT_EQ(einreichung::tagsAus(u"Eiche hell"_s), QStringList {u"Eiche hell"_s});
}

TEST(TexturRegeln, InhaltstypUndFormat)
{
    struct Fall
    {
        QString name;
        QString typ;
        QString format;
    };
    const QList<Fall> faelle {
        {u"EICHE.JPG"_s, u"image/jpeg"_s, u"jpg"_s},
        {u"stoff.jpeg"_s, u"image/jpeg"_s, u"jpeg"_s},
        {u"stein.Png"_s, u"image/png"_s, u"png"_s},
        {u"muster.svg"_s, u"image/svg+xml"_s, u"svg"_s},
        {u"metall.tar.webp"_s, u"application/octet-stream"_s, u"webp"_s},
        // no extension: octet-stream and an empty format, not the whole name
        {u"Eiche"_s, u"application/octet-stream"_s, u""_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_EQ(einreichung::texturInhaltstyp(f.name), f.typ);
        EXPECT_EQ(einreichung::endung(f.name), f.format);
    }
}
