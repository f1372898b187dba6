#include "plattform/Pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

void Pfade::anwendungBenennen()
{
    QCoreApplication::setApplicationName(u"Quorvane"_s);
    QCoreApplication::setOrganizationName(u"Quorvane"_s);
}

Pfade Pfade::standard()
{
    Pfade p;
    p.anwendungsdaten = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    p.dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    p.temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    p.cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return p;
}

Pfade Pfade::unter(const QString &wurzel)
{
    const QDir d(wurzel);
    Pfade p;
    p.anwendungsdaten = d.filePath(u"anwendungsdaten"_s);
    p.dokumente = d.filePath(u"dokumente"_s);
    p.temp = d.filePath(u"temp"_s);
    p.cache = d.filePath(u"cache"_s);
    return p;
}

QString Pfade::datenbankOrdner() const
{
    return QDir(anwendungsdaten).filePath(u"torvalumen_pro"_s);
}

QString Pfade::bereichsDatenbank(const QString &bereich) const
{
    return QDir(dokumente).filePath(u"torvalumen_"_s + bereich + u".db"_s);
}
