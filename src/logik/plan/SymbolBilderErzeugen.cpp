// Renders the installation artwork, drawn as SVG, into the PNG pictures the program carries:
//   symbolbilder_erzeugen <target folder> <file.svg>...
// Each picture keeps the SVG's name and is square; painters scale it into their symbol square.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int bildSeite = 128;

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: symbolbilder_erzeugen <Zielordner> <Datei.svg>...\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Zielordner nicht anlegbar: %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString quelle = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer leser(quelle);
        if (!leser.isValid()) {
            std::fprintf(stderr, "Kein lesbares SVG: %s\n", argv[i]);
            return 1;
        }
        QImage bild(bildSeite, bildSeite, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            leser.render(&maler, QRectF(0, 0, bildSeite, bildSeite));
        }
        const QString name = QFileInfo(quelle).completeBaseName() + QStringLiteral(".png");
        if (!bild.save(ziel.filePath(name), "PNG")) {
            std::fprintf(stderr, "Nicht geschrieben: %s\n", qPrintable(ziel.filePath(name)));
            return 1;
        }
    }
    return 0;
}
