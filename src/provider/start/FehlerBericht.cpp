#include "provider/start/FehlerBericht.h"

#include "kern/DateiName.h"
#include "kern/Version.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace fehlerbericht {

QStringList kategorien()
{
    return {u"Leuchten-Datenbank"_s, u"Normen / Grenzwerte"_s, u"Sonstiges"_s};
}

QString alsText(const FehlerBericht &b)
{
    QString text = u"Fehlermeldung Quorvane %1\n"_s.arg(QString::fromLatin1(quorvaneVersion));
    text += u"Zeit: "_s + b.zeit.toString(u"dd.MM.yyyy HH:mm"_s) + u'\n';
    text += u"Kategorie: "_s + b.kategorie + u'\n';
    if (!b.email.isEmpty())
        text += u"Von: "_s + b.email + u'\n';
    text += u"\n"_s + b.beschreibung.trimmed() + u'\n';
    return text;
}

QUrl alsMail(const FehlerBericht &b, const QString &an)
{
    QUrl url;
    url.setScheme(u"mailto"_s);
    url.setPath(an);
    // Fully encoded, so "&", "?" or line breaks of the description stay inside the body.
    const auto wert = [](const QString &text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    url.setQuery(u"subject="_s + wert(u"Fehlermeldung: "_s + b.kategorie) + u"&body="_s
                 + wert(alsText(b)));
    return url;
}

std::optional<QString> speichere(const FehlerBericht &b, const QString &ordner)
{
    if (!QDir().mkpath(ordner))
        return std::nullopt;
    const QString name =
        dateiname::sicher(u"Fehlermeldung_"_s + b.zeit.toString(u"yyyy-MM-dd_HH-mm-ss"_s))
        + u".txt"_s;
    const QString pfad = QDir(ordner).filePath(name);
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return std::nullopt;
    datei.write(alsText(b).toUtf8());
    if (!datei.commit())
        return std::nullopt;
    return pfad;
}

} // namespace fehlerbericht
