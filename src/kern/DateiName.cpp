#include "kern/DateiName.h"

#include "kern/Datum.h"

using namespace Qt::StringLiterals;

namespace dateiname {

QString sicher(const QString &name)
{
    static const QString umlaute = u"äöüÄÖÜß"_s;
    QString ergebnis;
    ergebnis.reserve(name.size());
    for (const QChar c : name) {
        const bool ascii = c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-' || c == u'_');
        ergebnis += (ascii || umlaute.contains(c)) ? c : u'_';
    }
    return ergebnis;
}

QString sicherMitEndung(const QString &name)
{
    const qsizetype punkt = name.lastIndexOf(u'.');
    // a leading dot names no extension and would make a hidden file
    if (punkt <= 0 || punkt == name.size() - 1)
        return sicher(name);
    const QString endung = name.mid(punkt + 1);
    // what follows the last dot of "../etc/passwd" is a path, not an extension
    if (sicher(endung) != endung)
        return sicher(name);
    return sicher(name.left(punkt)) + u'.' + endung;
}

QString fuerExport(const QString &name, const QDate &tag, const QString &endung)
{
    return u"QV_"_s + sicher(name) + u'_' + datum::kuerzel(tag) + endung;
}

} // namespace dateiname
