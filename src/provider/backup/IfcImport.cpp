#include "provider/backup/IfcImport.h"

#include "kern/Fehler.h"
#include "provider/backup/BackupBereich.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ifcimport {

Zaehlung zaehle(const QHash<QString, int> &statistik)
{
    return {statistik.value(u"IfcSpace"_s),
            statistik.value(u"IfcWall"_s),
            statistik.value(u"IFCDOOR"_s),
            statistik.value(u"IFCWINDOW"_s),
            statistik.value(u"IfcLightFixture"_s)};
}

QStringList warnungsZeilen(const QStringList &warnungen)
{
    QStringList zeilen;
    for (const QString &w : warnungen.first(std::min(warnungen.size(), gezeigteWarnungen)))
        zeilen.append(u"• "_s + w);
    return zeilen;
}

QString weitereWarnungen(const QStringList &warnungen)
{
    if (warnungen.size() <= gezeigteWarnungen)
        return {};
    return u"… und %1 weitere"_s.arg(warnungen.size() - gezeigteWarnungen);
}

QString importiertText(const QString &projektName, const Zaehlung &z)
{
    return u"IFC importiert: %1 (%2 Räume, %3 Wände, %4 Öffnungen, %5 Leuchten)"_s.arg(projektName)
        .arg(z.raeume)
        .arg(z.waende)
        .arg(z.tueren + z.fenster)
        .arg(z.leuchten);
}

IfcImportErgebnis lies(const IfcImporter &importer, const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(u"Datei kann nicht geöffnet werden: "_s + datei.errorString());
    return importer.importiere(QString::fromUtf8(datei.readAll()));
}

QFuture<void> uebernehmen(BackupBereich &bereich, const IfcImportErgebnis &ergebnis)
{
    const BackupQuellen &quellen = bereich.quellen();
    if (!quellen.projektHinzufuegen
        || (!ergebnis.leuchten.isEmpty() && !quellen.leuchteHinzufuegen))
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(
            Fehler(u"Projekte und Leuchten lassen sich hier noch nicht anlegen."_s)));
    QList<backup::Schritt> schritte;
    for (const LeuchteModel &l : ergebnis.leuchten)
        schritte.append([hinzufuegen = quellen.leuchteHinzufuegen, l] { return hinzufuegen(l); });
    schritte.append([hinzufuegen = quellen.projektHinzufuegen, p = ergebnis.projekt] {
        return hinzufuegen(p);
    });
    return backup::nacheinander(&bereich, std::move(schritte))
        .then([](const std::optional<QString> &fehler) {
            if (fehler)
                throw Fehler(*fehler);
        });
}

} // namespace ifcimport
