#pragma once

#include <QList>
#include <QString>

// The knowledge texts of the help page: sections of a title and a body, paragraphs separated
// by blank lines, bullet lines beginning with "• ".
namespace hilfe {

struct WissensAbschnitt
{
    QString titel;
    QString text;
};

[[nodiscard]] const QList<WissensAbschnitt> &normen();
[[nodiscard]] const QList<WissensAbschnitt> &berechnung();
[[nodiscard]] const QList<WissensAbschnitt> &lichtgroessen();

} // namespace hilfe
