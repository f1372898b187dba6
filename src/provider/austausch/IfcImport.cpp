#include "provider/austausch/IfcImport.h"

#include "kern/Fehler.h"
#include "kern/Zahl.h"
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
            statistik.value(u"IfcLightFixture"_s),
            statistik.value(u"IFCOPENINGELEMENT"_s)};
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
    return u"IFC importiert: %1 (%2, %3, %4, %5)"_s.arg(
        projektName,
        zahl::anzahl(z.raeume, u"Raum"_s, u"Räume"_s),
        zahl::anzahl(z.waende, u"Wand"_s, u"Wände"_s),
        zahl::anzahl(z.tueren + z.fenster + z.durchbrueche, u"Öffnung"_s, u"Öffnungen"_s),
        zahl::anzahl(z.leuchten, u"Leuchte"_s, u"Leuchten"_s));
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
