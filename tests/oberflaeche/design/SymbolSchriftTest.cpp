#include "oberflaeche/design/Symbol.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace symbolschrifttest {

using namespace Qt::StringLiterals;

QStringList symbolSchriftDateien()
{
    QStringList dateien;
    FcPattern *muster = FcPatternCreate();
    FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8 *>("Material Icons"));
    FcObjectSet *felder = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet *schriften = FcFontList(nullptr, muster, felder)) {
        for (int i = 0; i < schriften->nfont; ++i) {
            FcChar8 *datei = nullptr;
            if (FcPatternGetString(schriften->fonts[i], FC_FILE, 0, &datei) == FcResultMatch)
                dateien << QString::fromUtf8(reinterpret_cast<const char *>(datei));
        }
        FcFontSetDestroy(schriften);
    }
    FcObjectSetDestroy(felder);
    FcPatternDestroy(muster);
    return dateien;
}

// The application object sets this up: its process sees the icon font only as its TrueType file, so
// drawing a symbol never unpacks the packed web copies the desktop also installs.
TEST(SymbolSchrift, NurDieTrueTypeDateiIstSichtbar)
{
    const QString ttf =
        u"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"_s;
    if (!QFile::exists(ttf))
        GTEST_SKIP() << "icon font not installed";
    const QStringList dateien = symbolSchriftDateien();
    EXPECT_TRUE(dateien.contains(ttf)) << dateien.join(u", "_s).toStdString();
    for (const QString &datei : dateien)
        EXPECT_FALSE(datei.endsWith(u".woff"_s) || datei.endsWith(u".woff2"_s))
            << datei.toStdString();
    EXPECT_FALSE(symbol::familie().isEmpty());
}

} // namespace symbolschrifttest
