#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

// A frame against its golden picture in tests/daten: other compilers or libm versions may round a
// last bit differently along the way, so a frame that is right stays within two steps per
// channel at all but 0.2 % of its pixels. With QV_GOLDBILDER_NEU set the picture is drawn anew.
inline void vergleicheMitGoldbild(const QImage &ist, const QString &datei)
{
    constexpr int kanal = 2;
    constexpr double anteil = 0.002;
    if (qEnvironmentVariableIsSet("QV_GOLDBILDER_NEU")) {
        QDir().mkpath(QFileInfo(datei).path());
        ASSERT_TRUE(ist.save(datei));
        return;
    }
    const QImage soll = QImage(datei).convertToFormat(QImage::Format_RGBA8888);
    ASSERT_FALSE(soll.isNull()) << datei.toStdString();
    ASSERT_EQ(soll.size(), ist.size());
    qint64 abweichend = 0;
    for (int y = 0; y < soll.height(); ++y) {
        const uchar *a = ist.constScanLine(y);
        const uchar *b = soll.constScanLine(y);
        for (int x = 0; x < soll.width() * 4; x += 4) {
            int d = 0;
            for (int k = 0; k < 4; ++k)
                d = std::max(d, std::abs(int(a[x + k]) - int(b[x + k])));
            abweichend += d > kanal;
        }
    }
    EXPECT_LE(abweichend, anteil * soll.width() * soll.height());
}
