#pragma once

#include "models/lieferanten/ArtikelModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Reads a supplier's BMEcat 1.2 or 2005 catalogue into articles of the general catalogue, with
// ETIM features as a readable block of the description and the ETIM class as the category.
namespace bmecat {

struct Ergebnis
{
    // in document order
    QList<ArtikelModel> artikel;
    QString lieferantName;
    QString katalogName;
    QString version = QStringLiteral("1.2");
    QStringList warnungen;

    [[nodiscard]] qsizetype anzahlMitEtim() const;
};

// The largest document read; larger ones are refused before parsing.
inline constexpr qsizetype hoechsteGroesse = qsizetype(256) * 1024 * 1024;

// Throws FormatFehler for a document that is no XML, has a document type declaration (no
// entity is ever expanded) or whose root is not BMECAT; everything else becomes warnings or
// defaults. Every article belongs to `lieferantId` and is priced `jetzt`.
[[nodiscard]] Ergebnis
lese(const QString &lieferantId, const QByteArray &xml, const QDateTime &jetzt);

// "Lichtstrom: 3400 lm" for a known ETIM feature, "EF009999: x" for another.
[[nodiscard]] QString merkmalLesbar(const QString &code, const QString &wert);

} // namespace bmecat
