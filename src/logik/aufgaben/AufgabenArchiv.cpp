#include "logik/aufgaben/AufgabenArchiv.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace aufgabenarchiv {

namespace {

// Every field is quoted and every quote in it doubled, names and ids alike: a name with a
// quote must not end its field early and shift the columns after it.
QString archivFeld(const QString &text)
{
    QString t = text;
    return u'"' + t.replace(u'"', u"\"\""_s) + u'"';
}

} // namespace

QList<ArchivTag> nachTagen(const QList<AufgabenEreignis> &ereignisse, const QString &suchbegriff)
{
    const QString gesucht = suchbegriff.toLower();
    QList<ArchivTag> tage;
    for (const AufgabenEreignis &e : ereignisse) {
        if (!gesucht.isEmpty() && !e.aufgabeTitel.toLower().contains(gesucht))
            continue;
        const QDate tag = e.zeitpunkt.toLocalTime().date();
        auto it = std::find_if(
            tage.begin(), tage.end(), [&](const ArchivTag &t) { return t.tag == tag; });
        if (it == tage.end())
            tage.append({tag, {e}});
        else
            it->ereignisse.append(e);
    }
    std::stable_sort(tage.begin(), tage.end(), [](const ArchivTag &a, const ArchivTag &b) {
        return a.tag > b.tag;
    });
    return tage;
}

QString tagUeberschrift(const QDate &tag)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(tag, u"dd. MMMM yyyy"_s);
}

QString zweiteZeile(const AufgabenEreignis &e)
{
    QString t = aufgabenereignis::bezeichnung(e.typ);
    if (e.nutzerName && !e.nutzerName->isEmpty())
        t += u" · "_s + *e.nutzerName;
    if (e.details && !e.details->isEmpty())
        t += u" · "_s + *e.details;
    return t;
}

QByteArray csv(const QList<AufgabenEreignis> &ereignisse)
{
    QString text = u"Zeitpunkt;Typ;Aufgabe;Nutzer;Details;ProjektId\n"_s;
    for (const AufgabenEreignis &e : ereignisse) {
        const QStringList felder = {
            archivFeld(e.zeitpunkt.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s)),
            archivFeld(aufgabenereignis::bezeichnung(e.typ)),
            archivFeld(e.aufgabeTitel),
            archivFeld(e.nutzerName.value_or(QString())),
            archivFeld(e.details.value_or(QString())),
            archivFeld(e.projektId.value_or(QString())),
        };
        text += felder.join(u';') + u'\n';
    }
    return text.toUtf8();
}

Gespeichert speichereCsv(const QString &ordner, const QList<AufgabenEreignis> &ereignisse)
{
    const QString pfad = QDir(ordner).filePath(csvDateiName);
    if (!QDir().mkpath(ordner))
        return {{}, u"Der Ordner "_s + ordner + u" lässt sich nicht anlegen."_s};
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return {{}, datei.errorString()};
    const QByteArray inhalt = csv(ereignisse);
    if (datei.write(inhalt) != inhalt.size() || !datei.commit())
        return {{}, datei.errorString()};
    return {pfad, {}};
}

} // namespace aufgabenarchiv
