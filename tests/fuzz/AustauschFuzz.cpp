// Feeds mutated files to the STEP/IFC, DXF, EULUMDAT and project-file readers, for a sanitizer
// build:
//   austausch_fuzz <seconds> <seed file>...
// Every input must end in a value or in the reader's own error, never in a crash.

#include "logik/austausch/DxfImport.h"
#include "logik/austausch/DxfRaster.h"
#include "logik/austausch/FormatFehler.h"
#include "logik/austausch/IfcImport.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "logik/eulumdat/LdtParser.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QRandomGenerator>

#include <cstdio>

namespace {

QByteArray mutiere(QByteArray d, QRandomGenerator &z)
{
    static const QList<QByteArray> stuecke {"(",      ")",     "'",      "#",    ".",    "\\X2\\",
                                            "\\X0\\", "1e400", "-",      ",",    ";",    "$",
                                            "*",      "\n0\n", "\n10\n", "nan",  "#0",   "=",
                                            "ENDSEC", "DATA;", "((((((", "1.E-", "\xff", "\n"};
    const int schritte = 1 + int(z.bounded(8));
    for (int s = 0; s < schritte && !d.isEmpty(); ++s) {
        const qsizetype i = qsizetype(z.bounded(quint64(d.size())));
        switch (z.bounded(5)) {
        case 0:
            d[i] = char(z.bounded(256));
            break;
        case 1:
            d.remove(i, qsizetype(z.bounded(quint64(std::min<qsizetype>(64, d.size() - i)))) + 1);
            break;
        case 2:
            d.insert(i, stuecke[qsizetype(z.bounded(quint64(stuecke.size())))]);
            break;
        case 3: {
            const qsizetype j = qsizetype(z.bounded(quint64(d.size())));
            d.insert(i, d.mid(j, 200));
            break;
        }
        default:
            d.truncate(i);
        }
    }
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    // the raster paints into a QImage, which needs the GUI types but no display
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const int sekunden = atoi(argv[1]);
    QList<QByteArray> saat;
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (f.open(QIODevice::ReadOnly))
            saat << f.readAll();
    }
    QRandomGenerator z(12345);
    QElapsedTimer uhr;
    uhr.start();
    qint64 laeufe = 0, fehler = 0;
    while (uhr.elapsed() < sekunden * 1000LL) {
        const QByteArray d = mutiere(saat[qsizetype(z.bounded(quint64(saat.size())))], z);
        try {
            (void)ifc::importiere(d, QDateTime::currentDateTime());
        } catch (const FormatFehler &) {
            ++fehler;
        }
        (void)dxf::lies(d);
        // painting is slow: every eighth input is rasterised
        if (laeufe % 8 == 0)
            (void)dxf::rastere(d);
        (void)eulumdat::parse(d, QStringLiteral("f"), QStringLiteral("f.ldt"));
        (void)austausch::liesProjektDatei(d);
        ++laeufe;
    }
    std::printf("%lld Läufe, %lld mit Lesefehler, kein Absturz\n", laeufe, fehler);
    return 0;
}
