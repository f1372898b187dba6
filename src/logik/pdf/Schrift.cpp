#include "logik/pdf/Schrift.h"

#include "logik/pdf/Block.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

#include <mutex>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

QStringList ladeSchriften()
{
    const QStringList dateien {u":/assets/fonts/Roboto-Regular.ttf"_s,
                               u":/assets/fonts/Roboto-Bold.ttf"_s,
                               u":/assets/fonts/Roboto-Italic.ttf"_s,
                               u":/assets/fonts/Roboto-BoldItalic.ttf"_s,
                               u":/assets/fonts/DejaVuSans.ttf"_s};
    QStringList familien;
    for (const QString &datei : dateien) {
        // Stored uncompressed in the program: FreeType reads each face where it lies instead of
        // a copy of two megabytes on the heap of every process that prints.
        const QResource eintrag(datei);
        const int id =
            eintrag.isValid() && eintrag.compressionAlgorithm() == QResource::NoCompression
            ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char *>(eintrag.data()), qsizetype(eintrag.size())))
            : QFontDatabase::addApplicationFont(datei);
        for (const QString &familie : QFontDatabase::applicationFontFamilies(id))
            if (!familien.contains(familie))
                familien.append(familie);
    }
    return familien;
}

} // namespace

QStringList schriftFamilien()
{
    static std::once_flag einmal;
    static QStringList familien;
    std::call_once(einmal, [] { familien = ladeSchriften(); });
    return familien;
}

QFont schrift(const TextStil &stil)
{
    QFont font;
    font.setFamilies(schriftFamilien());
    font.setPointSizeF(stil.groessePt);
    font.setBold(stil.fett);
    font.setItalic(stil.kursiv);
    // Measured once and painted on PDF pages and preview images alike: no grid fitting.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace pdf
