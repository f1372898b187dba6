#include "oberflaeche/QtUebersetzung.h"

#include "kern/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

bool ladeQtUebersetzung(QCoreApplication &anwendung)
{
    // "qt_de" names the catalogues of every Qt module installed (qtbase, qtmultimedia, ...).
    auto uebersetzer = std::make_unique<QTranslator>();
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany),
                           u"qt"_s,
                           u"_"_s,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        logbuch::zeile(u"Qt-Übersetzung nicht gefunden in "_s
                       + QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return false;
    }
    // The application owns it, so it is removed with it.
    uebersetzer->setParent(&anwendung);
    return QCoreApplication::installTranslator(uebersetzer.release());
}
