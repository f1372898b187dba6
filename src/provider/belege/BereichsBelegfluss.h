#pragma once

#include "provider/belege/BelegflussQuelle.h"

#include <QList>
#include <QObject>

#include <functional>

struct AnfrageModel;
struct AngebotModel;
struct AuftragModel;
struct AusgangsLieferscheinModel;
struct BestellungModel;
struct EingangsRechnungModel;
struct LieferantAngebotModel;
struct RechnungModel;
struct ReklamationModel;
struct RetoureModel;
struct WartungsvertragModel;

// The document flow fed by the commercial areas that keep documents: each area hands over its
// list, read afresh at every call, and says when it changed.
class BereichsBelegfluss final : public BelegflussQuelle
{
public:
    using Liste = std::function<QList<BelegKnoten>()>;

    using BelegflussQuelle::BelegflussQuelle;

    // `liste` gives the area's documents; `quelle` emits `signal` when they change.
    template <typename Q, typename Signal> void nimmAuf(Q *quelle, Signal signal, Liste liste)
    {
        m_listen << std::move(liste);
        connect(quelle, signal, this, &BelegflussQuelle::geaendert);
    }

    [[nodiscard]] QList<BelegKnoten> belege() const override;

private:
    QList<Liste> m_listen;
};

// Each kind's documents as the flow sees them: their reference fields by the names the kinds'
// descriptors give, what the row shows (date, partner, stored state, gross amount) and the
// project they belong to.
namespace belegflussknoten {

[[nodiscard]] BelegKnoten aus(const AnfrageModel &a);
[[nodiscard]] BelegKnoten aus(const AngebotModel &a);
[[nodiscard]] BelegKnoten aus(const AuftragModel &a);
[[nodiscard]] BelegKnoten aus(const AusgangsLieferscheinModel &l);
[[nodiscard]] BelegKnoten aus(const BestellungModel &b);
[[nodiscard]] BelegKnoten aus(const EingangsRechnungModel &r);
[[nodiscard]] BelegKnoten aus(const LieferantAngebotModel &a);
[[nodiscard]] BelegKnoten aus(const RechnungModel &r);
[[nodiscard]] BelegKnoten aus(const ReklamationModel &r);
[[nodiscard]] BelegKnoten aus(const RetoureModel &r);
[[nodiscard]] BelegKnoten aus(const WartungsvertragModel &v);

template <typename M> [[nodiscard]] QList<BelegKnoten> alle(const QList<M> &liste)
{
    QList<BelegKnoten> knoten;
    knoten.reserve(liste.size());
    for (const M &m : liste)
        knoten << aus(m);
    return knoten;
}

} // namespace belegflussknoten
