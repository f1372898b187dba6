#include "provider/zeichnen/SchnittZug.h"

#include "logik/plan/Ansicht.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/projekt/EtageModel.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Hoehe
{
    QString raumId;
    QString id;
    double vorher = 0;
    double nachher = 0;
};

struct Decke
{
    projekte::KnotenPfad etage;
    double vorher = 0;
    double nachher = 0;
};

void deckeSetzen(ZeichenZustandNotifier &n, const projekte::KnotenPfad &etage, double hoeheM)
{
    n.schreibeEtage(etage, [hoeheM](EtageModel &e) { e.deckenhoehe = hoeheM; });
}

} // namespace

std::optional<SchnittZug>
SchnittZug::greifen(const ZeichenZustand &z, const schnitt::Eingabe &e, QPointF q, double skala)
{
    SchnittZug zug;
    zug.m_druck = q;
    zug.m_skala = skala > 0 ? skala : 1;
    // a floor stored without its height draws the standard one
    const double decke = schnitt::effRaumHoeheM(e) > 0 ? schnitt::effRaumHoeheM(e) : 2.8;
    for (const schnitt::Objekt &o : schnitt::hitTestObjekte(e, q)) {
        if (o.typ != u"leuchte"_s)
            continue;
        for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
            for (const LeuchtenInstanz &l : *it) {
                if (l.id != o.instanzId)
                    continue;
                zug.m_art = Art::leuchte;
                zug.m_raumId = it.key();
                zug.m_leuchteId = l.id;
                zug.m_start = schnitt::leuchtenHoeheM(l.montagehoeheM, decke);
                zug.m_jetzt = zug.m_start;
                zug.m_unten = 0;
                zug.m_oben = decke;
                return zug;
            }
    }
    if (!schnitt::hitTestDecke(e, q))
        return std::nullopt;
    zug.m_art = Art::decke;
    zug.m_start = decke;
    zug.m_jetzt = decke;
    zug.m_unten = std::min(deckeMinM, decke);
    zug.m_oben = std::max(deckeMaxM, decke);
    return zug;
}

bool SchnittZug::bewegen(QPointF q)
{
    if (!m_bewegt && QLineF(q, m_druck).length() * m_skala < schwellePx)
        return false;
    m_bewegt = true;
    // the whole offset from the press, upwards positive
    const double neu =
        std::clamp(m_start - (q.y() - m_druck.y()) / plan::einheitenProMeter, m_unten, m_oben);
    if (neu == m_jetzt)
        return false;
    m_jetzt = neu;
    return true;
}

std::unique_ptr<CanvasCommand>
SchnittZug::schritt(const std::optional<projekte::KnotenPfad> &etage) const
{
    if (!m_bewegt || m_jetzt == m_start)
        return nullptr;
    if (m_art == Art::leuchte)
        return paarCommand<Hoehe>(
            u"LeuchteHoeheImSchnittCommand"_s,
            {m_raumId, m_leuchteId, m_start, m_jetzt},
            [](ZeichenZustandNotifier &n, const Hoehe &h) {
                n.leuchtenEigenschaften().leuchteMontagehoeheSetzen(h.raumId, h.id, h.nachher);
            },
            [](ZeichenZustandNotifier &n, const Hoehe &h) {
                n.leuchtenEigenschaften().leuchteMontagehoeheSetzen(h.raumId, h.id, h.vorher);
            });
    if (!etage)
        return nullptr;
    return paarCommand<Decke>(
        u"DeckenhoeheImSchnittCommand"_s,
        {*etage, m_start, m_jetzt},
        [](ZeichenZustandNotifier &n, const Decke &d) { deckeSetzen(n, d.etage, d.nachher); },
        [](ZeichenZustandNotifier &n, const Decke &d) { deckeSetzen(n, d.etage, d.vorher); });
}
