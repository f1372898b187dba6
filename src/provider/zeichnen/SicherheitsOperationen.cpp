#include "provider/zeichnen/SicherheitsOperationen.h"

#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/SammelCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

struct SicherheitImRaum
{
    QString raumId;
    QList<LeuchtenInstanz> leuchten;
};

void sicherheitWegnehmen(ZeichenZustandNotifier &n, const SicherheitImRaum &d)
{
    QSet<QString> ids;
    for (const LeuchtenInstanz &l : d.leuchten)
        ids.insert(l.id);
    n.leuchten().leuchtenEntfernenIntern(d.raumId, ids);
}

void sicherheitZurueck(ZeichenZustandNotifier &n, const SicherheitImRaum &d)
{
    n.leuchten().leuchtenEinfuegenIntern(d.raumId, d.leuchten);
}

} // namespace

void SicherheitsOperationen::gruppeEntfernen(const QString &gruppenId, bool rettungszeichen)
{
    const QString name = rettungszeichen ? u"RettungszeichenGruppeEntfernenCommand"_s
                                         : u"NotleuchtenGruppeEntfernenCommand"_s;
    std::vector<std::unique_ptr<CanvasCommand>> teile;
    const auto &proRaum = m_n.zustand().leuchtenProRaum;
    for (auto it = proRaum.cbegin(); it != proRaum.cend(); ++it) {
        SicherheitImRaum teil {it.key(), {}};
        for (const LeuchtenInstanz &l : it.value())
            if (l.gruppenId == gruppenId)
                teil.leuchten.append(l);
        if (!teil.leuchten.isEmpty())
            teile.push_back(paarCommand<SicherheitImRaum>(
                name, std::move(teil), sicherheitWegnehmen, sicherheitZurueck));
    }
    m_n.aendere([&](ZeichenZustand &z) {
        auto &reihen = rettungszeichen ? z.rzlReihen : z.notleuchteReihen;
        reihen.removeIf([&](const SicherheitsReihe &r) { return r.gruppenId == gruppenId; });
    });
    if (!teile.empty())
        m_n.commandAusfuehren(std::make_unique<SammelCommand>(name, std::move(teile)));
}

void SicherheitsOperationen::notleuchtenGruppeEntfernen(const QString &gruppenId)
{
    gruppeEntfernen(gruppenId, false);
}

void SicherheitsOperationen::rettungszeichenGruppeEntfernen(const QString &gruppenId)
{
    gruppeEntfernen(gruppenId, true);
}
