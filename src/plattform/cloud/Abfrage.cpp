#include "plattform/cloud/Abfrage.h"

Abfrage Abfrage::auf(const QString &sammlung)
{
    Abfrage a;
    a.sammlung = sammlung;
    return a;
}

Abfrage Abfrage::gruppe(const QString &sammlungsId)
{
    Abfrage a;
    a.sammlung = sammlungsId;
    a.sammlungsGruppe = true;
    return a;
}

Abfrage Abfrage::wo(const QString &feld, Vergleich vergleich, const CloudWert &wert) const
{
    Abfrage a = *this;
    a.bedingungen.append({feld, vergleich, wert});
    return a;
}

Abfrage Abfrage::sortiertNach(const QString &feld, bool absteigend) const
{
    Abfrage a = *this;
    a.sortierungen.append({feld, absteigend});
    return a;
}

Abfrage Abfrage::begrenzt(int anzahl) const
{
    Abfrage a = *this;
    a.grenze = anzahl;
    a.grenzeVonHinten = false;
    return a;
}

Abfrage Abfrage::letzte(int anzahl) const
{
    Abfrage a = *this;
    a.grenze = anzahl;
    a.grenzeVonHinten = true;
    return a;
}
