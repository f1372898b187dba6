// Feeds mutated files to the STEP/IFC, DXF, EULUMDAT and project-file readers, for a sanitizer
// build:
//   austausch_fuzz <seconds> <seed file>...
// Every input must end in a value or in the reader's own error, never in a crash; and every
// value an importer offers must be read back by the store as the next start reads it, unchanged.

#include "logik/austausch/DxfImport.h"
#include "logik/austausch/DxfRaster.h"
#include "logik/austausch/FormatFehler.h"
#include "logik/austausch/IfcImport.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "logik/austausch/Speicherprobe.h"
#include "logik/eulumdat/LdtParser.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <exception>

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

// The store writes the record and the next start reads it back: that must give the record
// offered, or the import said it succeeded and the data is gone or changed after a restart.
template <typename T> void rundreise(const T &wert, const char *quelle, const QByteArray &eingabe)
{
    try {
        if (austausch::wieGespeichert(wert) == wert)
            return;
        std::fprintf(stderr, "%s: nach dem Zurücklesen verändert\n", quelle);
    } catch (const std::exception &f) {
        std::fprintf(stderr, "%s: nicht zurücklesbar: %s\n", quelle, f.what());
    }
    QFile f(QStringLiteral("austausch-fuzz-fund.bin"));
    if (f.open(QIODevice::WriteOnly))
        f.write(eingabe);
    std::abort();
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
        const QDateTime jetzt = QDateTime::currentDateTimeUtc();
        try {
            const ifc::ImportErgebnis e = ifc::importiere(d, jetzt);
            rundreise(e.projekt, "IFC-Projekt", d);
            for (const LeuchteModel &l : e.neueLeuchten)
                rundreise(l, "IFC-Leuchte", d);
        } catch (const FormatFehler &) {
            ++fehler;
        }
        (void)dxf::lies(d);
        // painting is slow: every eighth input is rasterised
        if (laeufe % 8 == 0)
            (void)dxf::rastere(d);
        const LdtParseErgebnis ldt =
            eulumdat::parse(d, QStringLiteral("f"), QStringLiteral("f.ldt"), jetzt);
        if (ldt.ok())
            rundreise(*ldt.leuchte, "LDT", d);
        const auto datei = austausch::liesProjektDatei(d);
        if (datei.ok()) {
            rundreise(austausch::alsNeuesProjekt(datei.wert->projekt, QStringLiteral("neu"), jetzt),
                      "Projektdatei",
                      d);
            for (const LeuchteModel &l : austausch::fehlendeLeuchten(
                     *datei.wert, [](const QString &) { return false; }, jetzt))
                rundreise(l, "Projektdatei-Leuchte", d);
        }
        ++laeufe;
    }
    std::printf("%lld Läufe, %lld mit Lesefehler, kein Absturz\n", laeufe, fehler);
    return 0;
}
