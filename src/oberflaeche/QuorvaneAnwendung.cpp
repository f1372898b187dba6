#include "oberflaeche/QuorvaneAnwendung.h"

#include "kern/Version.h"
#include "oberflaeche/FehlerHaken.h"
#include "oberflaeche/design/Symbol.h"
#include "plattform/Pfade.h"

using namespace Qt::StringLiterals;

QuorvaneAnwendung::QuorvaneAnwendung(int &argc, char **argv)
    : QApplication(argc, argv)
{
    symbol::nurTrueTypeSymbole();
    Pfade::anwendungBenennen();
    setApplicationVersion(QString::fromLatin1(quorvaneVersion));
}

bool QuorvaneAnwendung::notify(QObject *empfaenger, QEvent *ereignis)
{
    const QEvent::Type typ = ereignis->type();
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        fehlerhaken::meldeEreignisFehler(typ, std::current_exception());
        return false;
    }
}
