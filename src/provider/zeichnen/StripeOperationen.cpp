#include "provider/zeichnen/StripeOperationen.h"

#include "kern/Fehler.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

struct StripeDaten
{
    QString raumId;
    StripeGruppeModel gruppe;
    QList<LeuchtenInstanz> stuetzstellen;
};

// The strip record and its placements are separate changes of the room, so a luminaire write
// still waiting in the queue is not overwritten by the room as it was before it.
void stripeHinzufuegen(ZeichenZustandNotifier &n, const StripeDaten &d)
{
    n.leuchten().leuchtenEinfuegenIntern(d.raumId, d.stuetzstellen);
    n.schreibeRaum(d.raumId, [g = d.gruppe](RaumModel &r) {
        r.stripeGruppen.removeIf([&](const StripeGruppeModel &s) { return s.id == g.id; });
        r.stripeGruppen.append(g);
    });
}

void stripeWegnehmen(ZeichenZustandNotifier &n, const StripeDaten &d)
{
    QSet<QString> ids;
    for (const LeuchtenInstanz &l : d.stuetzstellen)
        ids.insert(l.id);
    n.leuchten().leuchtenEntfernenIntern(d.raumId, ids);
    n.schreibeRaum(d.raumId, [id = d.gruppe.id](RaumModel &r) {
        r.stripeGruppen.removeIf([&](const StripeGruppeModel &s) { return s.id == id; });
    });
}

} // namespace

void StripeOperationen::stripeAbschliessen(const QString &raumId,
                                           const zeichnen::StripeAbschluss &abschluss,
                                           const QList<QPointF> &punktePx,
                                           const LeuchteModel &variante)
{
    zeichnen::StripeErzeugung e;
    try {
        e = zeichnen::stripeErzeugen(abschluss, punktePx, variante);
    } catch (const std::exception &fehler) {
        m_n.melde(u"LED-Stripe konnte nicht erstellt werden: "_s + fehlerText(fehler));
        return;
    }
    m_n.commandAusfuehren(paarCommand<StripeDaten>(u"StripeAbschliessenCommand"_s,
                                                   {raumId, e.gruppe, e.stuetzstellen},
                                                   stripeHinzufuegen,
                                                   stripeWegnehmen));
    m_n.aendere([](ZeichenZustand &z) { z.stripeAktivePunkte.clear(); });
}

void StripeOperationen::stripeLoeschen(const QString &raumId, const QString &stripeId)
{
    StripeDaten d {raumId, {}, {}};
    d.gruppe.id = stripeId;
    for (const LeuchtenInstanz &l : m_n.zustand().leuchtenProRaum.value(raumId))
        if (l.lichtbandGruppenId == stripeId)
            d.stuetzstellen.append(l);
    if (const auto pfad = m_n.raumPfad(raumId))
        if (m_n.projekt())
            if (const RaumModel *r = projekte::findeRaum({*m_n.projekt()}, *pfad))
                for (const StripeGruppeModel &s : r->stripeGruppen)
                    if (s.id == stripeId)
                        d.gruppe = s;
    if (d.stuetzstellen.isEmpty())
        return;
    m_n.commandAusfuehren(paarCommand<StripeDaten>(
        u"StripeLoeschenCommand"_s, std::move(d), stripeWegnehmen, stripeHinzufuegen));
}
