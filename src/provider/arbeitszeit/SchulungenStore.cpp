#include "provider/arbeitszeit/SchulungenStore.h"

#include "provider/arbeitszeit/PersonalFelder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PersonalArt<Schulung> personalArt(std::type_identity<Schulung>)
{
    using namespace personalfeld;
    using S = Schulung;
    // a validity date that does not read is none: the training then never expires
    return akte<S>(
        {.art = u"schulungen"_s,
         .tabelle = u"schulungen"_s,
         .ordnung = u"absolviert_iso DESC"_s,
         .ohneFirma = u"Schulungen gibt es nur in einer Firma."_s,
         .ohneRecht = u"Keine Berechtigung: Schulungen pflegt nur die Personalabteilung."_s},
        u"Schulung"_s,
        {aufzaehlung(&S::typ, u"typ"_s, nullptr, &schulung::name, &schulung::typVon),
         text(&S::titel, u"titel"_s),
         pflichtZeit(&S::absolviertAm, u"absolviert_iso"_s),
         zeit(&S::gueltigBis, u"gueltig_bis_iso"_s),
         optionalerText(&S::zertifikatDokumentId, u"zertifikat_dokument_id"_s),
         text(&S::anbieter, u"anbieter"_s),
         text(&S::notiz, u"notiz"_s)});
}

QList<Schulung> SchulungenStore::liste(int slotNr) const
{
    return derAkte(slotNr, darfSehen(), [](const Schulung &a, const Schulung &b) {
        return a.absolviertAm > b.absolviertAm;
    });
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
