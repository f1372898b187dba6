#include "plattform/cloud/SchreibStapel.h"

void SchreibStapel::setze(const QString &pfad, const CloudMap &daten, Schreibart art)
{
    m_vorgaenge.append({art == Schreibart::ersetzen ? Schreibvorgang::Art::ersetzen
                                                    : Schreibvorgang::Art::zusammenfuehren,
                        pfad,
                        daten});
}

void SchreibStapel::aktualisiere(const QString &pfad, const CloudMap &felder)
{
    m_vorgaenge.append({Schreibvorgang::Art::aktualisieren, pfad, felder});
}

void SchreibStapel::loesche(const QString &pfad)
{
    m_vorgaenge.append({Schreibvorgang::Art::loeschen, pfad, {}});
}
