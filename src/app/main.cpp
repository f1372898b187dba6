#include "kern/Fehler.h"
#include "oberflaeche/Barrierefreiheit.h"
#include "oberflaeche/FehlerHaken.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/QtUebersetzung.h"
#include "oberflaeche/QuorvaneAnwendung.h"
#include "plattform/Pfade.h"
#include "plattform/SystemUhr.h"
#include "provider/AppKontext.h"
#include "provider/betrieb/FirmenlizenzBefehl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    lokaleZeitzoneFesthalten();
    // The platform's command runs without a window, and so without a display.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente.append(QString::fromLocal8Bit(argv[i]));
    if (firmenlizenzbefehl::gefragt(argumente)) {
        // The command opens the home the window made: the same names find the same folders.
        Pfade::anwendungBenennen();
        QCoreApplication befehl(argc, argv);
        QTextStream aus(stdout);
        QTextStream fehler(stderr);
        return firmenlizenzbefehl::ausfuehren(
            befehl.arguments(), AppKontextOptionen::standard(), aus, fehler);
    }
    // The toolkit's error hook and the hook of background work both live in these objects:
    // the application's `notify` and `hintergrund::lauf`.
    QuorvaneAnwendung anwendung(argc, argv);

    std::unique_ptr<AppKontext> kontext;
    std::unique_ptr<HauptFenster> fenster;
    std::unique_ptr<QLabel> startFehler;
    try {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ladeQtUebersetzung(anwendung);
        // Database folder, preferences and debug flags, in this order.
        kontext = std::make_unique<AppKontext>(AppKontextOptionen::standard());
        kontext->starteCloud([&] {
            schliesseAusBarrierefreiheitsbaumAus();
            try {
                fenster = std::make_unique<HauptFenster>(*kontext);
            } catch (...) {
                fehlerhaken::meldeZonenFehler(std::current_exception());
                return;
            }
            fenster->show();
        });
    } catch (...) {
        fehlerhaken::meldeZonenFehler(std::current_exception());
        startFehler = std::make_unique<QLabel>(u"Quorvane konnte nicht gestartet werden:\n"_s
                                               + fehlerText(std::current_exception()));
        startFehler->setMargin(24);
        startFehler->show();
    }
    return anwendung.exec();
}
