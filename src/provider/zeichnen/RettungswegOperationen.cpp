#include "provider/zeichnen/RettungswegOperationen.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/zeichnen/ZeichenGeometrie.h"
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

// An anti-panic area keeps 0.5 m from the walls.
constexpr double antipanikEinzugPx = 25;

struct AntipanikDaten
{
    QString raumId;
    std::optional<QList<QPointF>> vorher;
    std::optional<QList<QPointF>> nachher;
};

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

void RettungswegOperationen::antipanikBereichSetzenOderEntfernen(const QString &raumId,
                                                                 const QList<QPointF> &raumPolygon)
{
    AntipanikDaten d {raumId, std::nullopt, std::nullopt};
    if (m_n.zustand().antipanikBereiche.contains(raumId))
        d.vorher = m_n.zustand().antipanikBereiche.value(raumId);
    else if (auto innen = zeichnen::polygonEinruecken(raumPolygon, antipanikEinzugPx);
             innen && innen->size() >= 3)
        d.nachher = std::move(innen);
    if (!d.vorher && !d.nachher)
        return;
    m_n.commandAusfuehren(paarCommand<AntipanikDaten>(
        u"AntipanikBereichSetzenOderEntfernenCommand"_s,
        std::move(d),
        [](ZeichenZustandNotifier &n, const AntipanikDaten &d) {
            n.rettungswege().antipanikBereichSetzenIntern(d.raumId, d.nachher);
        },
        [](ZeichenZustandNotifier &n, const AntipanikDaten &d) {
            n.rettungswege().antipanikBereichSetzenIntern(d.raumId, d.vorher);
        }));
}

void RettungswegOperationen::antipanikBereichEntfernen(const QString &raumId)
{
    if (m_n.zustand().antipanikBereiche.contains(raumId))
        m_n.commandAusfuehren(paarCommand<AntipanikDaten>(
            u"AntipanikBereichEntfernenCommand"_s,
            {raumId, m_n.zustand().antipanikBereiche.value(raumId), std::nullopt},
            [](ZeichenZustandNotifier &n, const AntipanikDaten &d) {
                n.rettungswege().antipanikBereichSetzenIntern(d.raumId, d.nachher);
            },
            [](ZeichenZustandNotifier &n, const AntipanikDaten &d) {
                n.rettungswege().antipanikBereichSetzenIntern(d.raumId, d.vorher);
            }));
    m_n.aendere([](ZeichenZustand &z) { z.ausgewaehlterAntipanikRaumId.reset(); });
}

void RettungswegOperationen::antipanikBereichAuswaehlen(const std::optional<QString> &raumId)
{
    m_n.aendere([&](ZeichenZustand &z) { z.ausgewaehlterAntipanikRaumId = raumId; });
}

void RettungswegOperationen::antipanikBereichSetzenIntern(
    const QString &raumId, const std::optional<QList<QPointF>> &bereich)
{
    m_n.aendere([&](ZeichenZustand &z) {
        if (bereich)
            z.antipanikBereiche.insert(raumId, *bereich);
        else
            z.antipanikBereiche.remove(raumId);
    });
    // The project keeps only the flag; loading the floor derives the area again.
    m_n.schreibeRaum(raumId,
                     [an = bereich.has_value()](RaumModel &r) { r.hatAntipanikBereich = an; });
}
