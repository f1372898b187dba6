#include "provider/start/VertriebsNachbarn.h"

#include "models/belege/AnfrageModel.h"
#include "models/belege/AuftragModel.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/auftraege/AuftragListeNotifier.h"

VertriebsNachbarn::VertriebsNachbarn(EinladungStore &einladungen,
                                     const AngebotListeNotifier &angebote,
                                     const AuftragListeNotifier &auftraege,
                                     QObject *parent,
                                     const AnfrageListeNotifier *anfragen)
    : EinladungsNachbarn(einladungen, parent)
    , m_angebote(angebote)
    , m_auftraege(auftraege)
    , m_anfragen(anfragen)
{
    if (anfragen)
        connect(anfragen, &AnfrageListeNotifier::geaendert, this, &StartNachbarn::geaendert);
    connect(&angebote, &AngebotListeNotifier::geaendert, this, &StartNachbarn::geaendert);
    connect(&auftraege, &AuftragListeNotifier::geaendert, this, &StartNachbarn::geaendert);
}

BereichsZahlen VertriebsNachbarn::zahlen() const
{
    BereichsZahlen z;
    z.angebote = int(m_angebote.liste().size());
    z.auftraege = vertriebsnachbarn::auftraege(m_auftraege.liste());
    if (m_anfragen)
        z.anfragen = vertriebsnachbarn::anfragen(m_anfragen->liste());
    return z;
}

namespace vertriebsnachbarn {

Zaehlung auftraege(const QList<AuftragModel> &liste)
{
    Zaehlung z;
    z.gesamt = int(liste.size());
    for (const AuftragModel &a : liste)
        if (a.status != AuftragStatus::abgerechnet && a.status != AuftragStatus::archiviert
            && a.status != AuftragStatus::storniert)
            ++z.offen;
    return z;
}

Zaehlung anfragen(const QList<AnfrageModel> &liste)
{
    Zaehlung z;
    z.gesamt = int(liste.size());
    for (const AnfrageModel &a : liste)
        if (a.status == AnfrageStatus::entwurf || a.status == AnfrageStatus::versendet)
            ++z.offen;
    return z;
}

} // namespace vertriebsnachbarn
