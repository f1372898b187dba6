#include "provider/arbeitszeit/SchulungenStore.h"

#include "kern/json/Json.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PersonalArt<Schulung> personalArt(std::type_identity<Schulung>)
{
    return {.art = u"schulungen"_s,
            .tabelle = u"schulungen"_s,
            .ordnung = u"absolviert_iso DESC"_s,
            .ausZeile = &schulung::ausZeile,
            .alsZeile = &schulung::alsZeile,
            .cloudForm = &schulung::cloudForm,
            .ohneFirma = u"Schulungen gibt es nur in einer Firma."_s,
            .ohneRecht = u"Keine Berechtigung: Schulungen pflegt nur die Personalabteilung."_s};
}

QList<Schulung> SchulungenStore::liste(int slotNr) const
{
    QList<Schulung> r;
    if (!darfSehen())
        return r;
    for (const Schulung &s : m_alle)
        if (s.slotNr == slotNr)
            r.append(s);
    std::stable_sort(r.begin(), r.end(), [](const Schulung &a, const Schulung &b) {
        return a.absolviertAm > b.absolviertAm;
    });
    return r;
}

QList<Schulung> SchulungenStore::ablaufende() const
{
    QList<Schulung> r;
    if (!darfSehen())
        return r;
    const QDateTime nun = jetzt();
    for (const Schulung &s : m_alle)
        if (schulung::istAbgelaufen(s, nun) || schulung::laeuftBaldAb(s, nun))
            r.append(s);
    std::stable_sort(r.begin(), r.end(), [](const Schulung &a, const Schulung &b) {
        return *a.gueltigBis < *b.gueltigBis;
    });
    return r;
}

Schulung SchulungenStore::hinzufuegen(int slotNr, const Eingabe &e, const QString &mitarbeiterEmail)
{
    pruefe();
    const Schulung s = schulung::neu(e.absolviertAm.toTimeZone(m_zone),
                                     e.anbieter,
                                     e.gueltigBis,
                                     m_schluessel,
                                     mitarbeiterEmail,
                                     slotNr,
                                     e.titel,
                                     e.typ,
                                     jetzt(),
                                     m_zone);
    return fuegeHinzu(s);
}

void SchulungenStore::entfernen(const QString &id)
{
    pruefe();
    if (finde(id))
        entferneSatz(id, m_schluessel);
}
