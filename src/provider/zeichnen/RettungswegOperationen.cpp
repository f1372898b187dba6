#include "provider/zeichnen/RettungswegOperationen.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace {

struct WegEntfernenDaten
{
    CadPolyline linie;
    qsizetype index = 0;
    std::optional<RettungswegModel> gespeichert;
    // room id to the luminaires that served the route
    QMap<QString, QList<LeuchtenInstanz>> leuchten;
};

void wegHin(ZeichenZustandNotifier &n, const WegEntfernenDaten &d)
{
    n.aendere([&](ZeichenZustand &z) {
        z.rettungswegPolylines.removeIf([&](const CadPolyline &p) { return p.id == d.linie.id; });
        if (z.ausgewaehlterRettungswegId == d.linie.id)
            z.ausgewaehlterRettungswegId.reset();
    });
    for (auto it = d.leuchten.cbegin(); it != d.leuchten.cend(); ++it) {
        QSet<QString> ids;
        for (const LeuchtenInstanz &l : it.value())
            ids.insert(l.id);
        n.leuchten().leuchtenEntfernenIntern(it.key(), ids);
    }
    n.schreibeEtage([id = d.linie.id](EtageModel &e) {
        e.rettungswege.removeIf([&](const RettungswegModel &w) { return w.id == id; });
    });
}

void wegZurueck(ZeichenZustandNotifier &n, const WegEntfernenDaten &d)
{
    n.aendere([&](ZeichenZustand &z) {
        z.rettungswegPolylines.insert(std::min(d.index, z.rettungswegPolylines.size()), d.linie);
    });
    for (auto it = d.leuchten.cbegin(); it != d.leuchten.cend(); ++it)
        n.leuchten().leuchtenEinfuegenIntern(it.key(), it.value());
    if (d.gespeichert)
        n.schreibeEtage([d](EtageModel &e) {
            if (!std::ranges::any_of(e.rettungswege, [&](const RettungswegModel &w) {
                    return w.id == d.gespeichert->id;
                }))
                e.rettungswege.insert(std::min(d.index, e.rettungswege.size()), *d.gespeichert);
        });
}

} // namespace

void RettungswegOperationen::rettungswegEntfernen(const QString &rettungswegId)
{
    const ZeichenZustand &z = m_n.zustand();
    WegEntfernenDaten d;
    bool gefunden = false;
    for (qsizetype i = 0; i < z.rettungswegPolylines.size(); ++i)
        if (z.rettungswegPolylines[i].id == rettungswegId) {
            d.linie = z.rettungswegPolylines[i];
            d.index = i;
            gefunden = true;
            break;
        }
    if (!gefunden)
        return;
    for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
        for (const LeuchtenInstanz &l : it.value())
            if (l.rettungswegId == rettungswegId)
                d.leuchten[it.key()].append(l);
    if (const auto kontext = m_n.etagenKontext())
        if (const EtageModel *e = projekte::findeEtage(
                m_n.projekt() ? QList<ProjektModel> {*m_n.projekt()} : QList<ProjektModel> {},
                *kontext))
            for (const RettungswegModel &w : e->rettungswege)
                if (w.id == rettungswegId) {
                    d.gespeichert = w;
                    break;
                }
    m_n.commandAusfuehren(paarCommand<WegEntfernenDaten>(
        u"RettungswegEntfernenCommand"_s, std::move(d), wegHin, wegZurueck));
}

std::optional<RettungswegAst> RettungswegOperationen::astLesen(const QByteArray &json)
{
    try {
        return json::lese<RettungswegAst>(json::lies(json));
    } catch (const std::exception &e) {
        m_n.melde(u"Der Rettungsweg-Ast konnte nicht gelesen werden: "_s + fehlerText(e));
        return std::nullopt;
    }
}
