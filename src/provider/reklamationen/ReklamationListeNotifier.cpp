#include "provider/reklamationen/ReklamationListeNotifier.h"

#include "logik/reklamation/ReklamationRegeln.h"
#include "provider/belege/BelegListe.h"
#include "provider/reklamationen/ReklamationDefinition.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace reklamation {

std::optional<ReklamationModel>
schritt(const ReklamationModel &r, ReklamationStatus nach, const QDateTime &jetzt)
{
    using S = ReklamationStatus;
    ReklamationModel n = r;
    n.status = nach;
    switch (nach) {
    case S::inBearbeitung:
        if (r.status != S::eingegangen)
            return std::nullopt;
        n.bearbeitetAm = jetzt;
        return n;
    case S::erledigt:
        if (r.status != S::inBearbeitung)
            return std::nullopt;
        n.erledigtAm = jetzt;
        return n;
    case S::abgelehnt:
        if (r.status != S::inBearbeitung)
            return std::nullopt;
        return n;
    case S::archiviert:
        return n;
    case S::eingegangen:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace reklamation

BereichsArt<ReklamationModel> ReklamationListeNotifier::art()
{
    return reklamation::definition().bereich;
}

ReklamationListeNotifier::ReklamationListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , BelegNotifierKern(reklamation::definition(), Modul::auftraege, u"Die Reklamation"_s, dienste)
{
    connect(&store(), &BereichsStoreBasis::geaendert, this, &ReklamationListeNotifier::geaendert);
}

ReklamationListeNotifier::~ReklamationListeNotifier() = default;

std::optional<double> ReklamationListeNotifier::hoechstmenge(const ReklamationModel &r,
                                                             const ReklamationPosition &p) const
{
    if (!m_auftrag || p.bezugPositionId.isEmpty() || r.bezugAuftragId.isEmpty())
        return std::nullopt;
    const std::optional<AuftragModel> auftrag = m_auftrag(r.bezugAuftragId);
    if (!auftrag)
        return std::nullopt;
    for (const AuftragPosition &a : auftrag->positionen)
        if (a.id == p.bezugPositionId) {
            // the other lines of this complaint about the same order line count as well
            double andere = 0;
            for (const ReklamationPosition &q : r.positionen)
                if (q.id != p.id && q.bezugPositionId == p.bezugPositionId)
                    andere += q.menge;
            return std::max(0.0,
                            reklamation::reklamierbar(a, r.bezugAuftragId, liste(), r.id) - andere);
        }
    return std::nullopt;
}

QString ReklamationListeNotifier::mengeFehler(const ReklamationModel &r) const
{
    for (const ReklamationPosition &p : r.positionen) {
        const std::optional<double> hoechst = hoechstmenge(r, p);
        // a thousandth of the unit is what the quantity fields write
        if (hoechst && p.menge > *hoechst + 1e-9)
            return u"Position "_s + QString::number(p.positionsNummer) + u": "_s
                + reklamation::hoechstmengeText(*hoechst, p.einheit);
    }
    return {};
}

QList<ReklamationModel> ReklamationListeNotifier::fuerProjekt(const QString &projektId) const
{
    QList<ReklamationModel> l;
    for (const ReklamationModel &r : liste())
        if (r.projektId == projektId)
            l << r;
    return l;
}

QFuture<ReklamationModel> ReklamationListeNotifier::erstellen(ReklamationModel r)
{
    if (const auto nein = legeNeuAn(r))
        return beleg::fehlschlag<ReklamationModel>(*nein);
    r.eingegangenAm = r.erstelltAm;
    r.status = ReklamationStatus::eingegangen;
    if (const QString zuViel = mengeFehler(r); !zuViel.isEmpty())
        return beleg::fehlschlag<ReklamationModel>(zuViel);
    return speichere(std::move(r));
}

QFuture<ReklamationModel> ReklamationListeNotifier::aktualisieren(ReklamationModel r)
{
    if (const auto nein = aenderungVerweigert(r.id))
        return beleg::fehlschlag<ReklamationModel>(*nein);
    if (const QString zuViel = mengeFehler(r); !zuViel.isEmpty())
        return beleg::fehlschlag<ReklamationModel>(zuViel);
    return speichere(std::move(r));
}

QFuture<void> ReklamationListeNotifier::loeschen(const QString &id)
{
    return loescheAusser(id,
                         u"Reklamation nicht gefunden — es wurde nichts gelöscht."_s,
                         [](const ReklamationModel &r) {
                             return std::optional<QString>(
                                 u"Reklamation "_s + r.nummer
                                 + u" kann nicht gelöscht werden — Aufbewahrungspflicht 6 "
                                   "Jahre als Geschäftsbrief (§147 AO + §257 HGB). Archiviere "
                                   "sie stattdessen."_s);
                         });
}
