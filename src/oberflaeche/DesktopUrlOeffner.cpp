#include "oberflaeche/DesktopUrlOeffner.h"

#include <QDesktopServices>

bool DesktopUrlOeffner::oeffne(const QUrl &adresse)
{
    return QDesktopServices::openUrl(adresse);
}
