#include "logik/stueckliste/Zeilen.h"

using namespace Qt::StringLiterals;

namespace stueckliste {

Zeile abschnittKopf(const QString &titel, int anzahl, QRgb f)
{
    return {Zeile::Art::abschnitt, titel, {}, QString::number(anzahl) + u" Pos."_s, f, {}};
}

Zeile zeile(const QString &titel, const QString &detail, int anzahl, QRgb f, const QString &menge)
{
    return {Zeile::Art::position, titel, detail, QString::number(anzahl) + u"×"_s, f, menge};
}

Zeile etageKopf(const QString &name)
{
    return {Zeile::Art::etage, name, {}, {}, farbe::cyan, {}};
}

Zeile summeFuss(const QString &label, const QString &wert)
{
    return {Zeile::Art::summe, label, {}, wert, 0, {}};
}

Zeile leerHinweis(const QString &text)
{
    return {Zeile::Art::leer, text, {}, {}, 0, {}};
}

Zeile hinweis(const QString &text)
{
    return {Zeile::Art::hinweis, text, {}, {}, 0, {}};
}

Zeile warnung(const QString &text)
{
    return {Zeile::Art::warnung, text, {}, {}, farbe::orange, {}};
}

} // namespace stueckliste
