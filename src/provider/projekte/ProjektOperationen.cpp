#include "provider/projekte/ProjektOperationen.h"

#include "kern/Fehler.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/Warten.h"
#include "provider/projekte/ProjektListeZugang.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Thrown by a change whose node is not in the list: the list is left as it was, unstamped, and
// the caller hears `keinZiel` instead of a success that changed nothing.
struct KeinZiel final : std::exception
{
    QString text;
    explicit KeinZiel(QString t)
        : text(std::move(t))
    {}
};

} // namespace

ProjektOperationen::ProjektOperationen(ProjektListeZugang &zugang, Uhr &uhr, QObject *parent)
    : QObject(parent)
    , m_zugang(zugang)
    , m_uhr(uhr)
{}

ProjektOperationen::~ProjektOperationen() = default;

const QList<ProjektModel> &ProjektOperationen::projekte() const
{
    return m_zugang.projekte();
}

QFuture<Aenderung>
ProjektOperationen::aendern(const QString &projektId, const AenderungsArt &art, Aenderer aenderer)
{
    auto versprechen = std::make_shared<QPromise<Aenderung>>();
    versprechen->start();
    QFuture<Aenderung> zukunft = versprechen->future();
    QList<Auftrag> &schlange = m_schlangen[projektId];
    schlange.append({art, std::move(aenderer), std::move(versprechen)});
    if (schlange.size() == 1)
        weiter(projektId);
    return zukunft;
}

void ProjektOperationen::weiter(const QString &projektId)
{
    for (;;) {
        const auto it = m_schlangen.find(projektId);
        if (it == m_schlangen.end())
            return;
        if (it->isEmpty()) {
            m_schlangen.erase(it);
            return;
        }
        Auftrag &vorne = it->first();
        if (vorne.art.konfliktEtageId) {
            if (vorne.wirdGeprueft)
                return;
            vorne.wirdGeprueft = true;
            // A check that fails counts as no conflict, as when the cloud cannot be reached.
            fortsetzung::wennFertig(m_zugang.konfliktPruefen(*vorne.art.konfliktEtageId, projektId),
                                    this,
                                    [this, projektId](const QFuture<bool> &pruefung) {
                                        konfliktGeprueft(projektId,
                                                         fortsetzung::wertOder(pruefung, false));
                                    });
            return;
        }
        const Auftrag auftrag = it->takeFirst();
        const Aenderung ergebnis = ausfuehren(projektId, auftrag);
        auftrag.versprechen->addResult(ergebnis);
        auftrag.versprechen->finish();
    }
}

void ProjektOperationen::konfliktGeprueft(const QString &projektId, bool konflikt)
{
    const auto it = m_schlangen.find(projektId);
    if (it == m_schlangen.end() || it->isEmpty())
        return;
    const Auftrag auftrag = it->takeFirst();
    const Aenderung ergebnis =
        konflikt ? Aenderung {Ausgang::konflikt, {}} : ausfuehren(projektId, auftrag);
    auftrag.versprechen->addResult(ergebnis);
    auftrag.versprechen->finish();
    weiter(projektId);
}

Aenderung ProjektOperationen::ausfuehren(const QString &projektId, const Auftrag &auftrag)
{
    if (!m_zugang.geladen())
        return {Ausgang::fehlgeschlagen, u"Die Projektliste ist nicht geladen."_s};
    try {
        QList<ProjektModel> liste = m_zugang.projekte();
        auftrag.aenderer(liste, m_uhr.jetzt());
        std::optional<ProjektModel> vormerken;
        if (auftrag.art.hochladenVormerken)
            if (const ProjektModel *p = projekte::findeProjekt(liste, projektId))
                vormerken = *p;
        m_zugang.uebernehmen(liste, auftrag.art.sicherung, vormerken);
    } catch (const KeinZiel &k) {
        return {Ausgang::keinZiel, k.text};
    } catch (const std::exception &e) {
        return {Ausgang::fehlgeschlagen, fehlerText(e)};
    }
    return {};
}

qsizetype ProjektOperationen::wartend(const QString &projektId) const
{
    return m_schlangen.value(projektId).size();
}

qsizetype ProjektOperationen::wartendInsgesamt() const
{
    qsizetype n = 0;
    for (const QList<Auftrag> &schlange : m_schlangen)
        n += schlange.size();
    return n;
}

bool ProjektOperationen::abwarten(int hoechstensMs)
{
    return warten::bis([this] { return wartendInsgesamt() == 0; }, hoechstensMs);
}

QFuture<Aenderung> ProjektOperationen::aendereProjekt(const QString &projektId,
                                                      const AenderungsArt &art,
                                                      std::function<void(ProjektModel &)> aenderung)
{
    return aendern(projektId,
                   art,
                   [projektId, aenderung = std::move(aenderung)](QList<ProjektModel> &liste,
                                                                 const QDateTime &jetzt) {
                       if (!projekte::aendereProjekt(liste, projektId, jetzt, aenderung))
                           throw KeinZiel(u"Das Projekt gibt es nicht mehr."_s);
                   });
}

QFuture<Aenderung>
ProjektOperationen::aendereGrundstueck(const projekte::KnotenPfad &pfad,
                                       const AenderungsArt &art,
                                       std::function<void(GrundstueckModel &)> aenderung)
{
    return aendern(pfad.projektId,
                   art,
                   [pfad, aenderung = std::move(aenderung)](QList<ProjektModel> &liste,
                                                            const QDateTime &jetzt) {
                       if (!projekte::aendereGrundstueck(liste, pfad, jetzt, aenderung))
                           throw KeinZiel(u"Das Grundstück gibt es im Projekt nicht mehr."_s);
                   });
}

QFuture<Aenderung>
ProjektOperationen::aendereGebaeude(const projekte::KnotenPfad &pfad,
                                    const AenderungsArt &art,
                                    std::function<void(GebaeudeModel &)> aenderung)
{
    return aendern(pfad.projektId,
                   art,
                   [pfad, aenderung = std::move(aenderung)](QList<ProjektModel> &liste,
                                                            const QDateTime &jetzt) {
                       if (!projekte::aendereGebaeude(liste, pfad, jetzt, aenderung))
                           throw KeinZiel(u"Das Gebäude gibt es im Projekt nicht mehr."_s);
                   });
}

QFuture<Aenderung> ProjektOperationen::aendereEtage(const projekte::KnotenPfad &pfad,
                                                    const AenderungsArt &art,
                                                    std::function<void(EtageModel &)> aenderung)
{
    return aendern(pfad.projektId,
                   art,
                   [pfad, aenderung = std::move(aenderung)](QList<ProjektModel> &liste,
                                                            const QDateTime &jetzt) {
                       if (!projekte::aendereEtage(liste, pfad, jetzt, aenderung))
                           throw KeinZiel(u"Die Etage gibt es im Projekt nicht mehr."_s);
                   });
}

QFuture<Aenderung> ProjektOperationen::aendereRaum(const projekte::KnotenPfad &pfad,
                                                   const AenderungsArt &art,
                                                   std::function<void(RaumModel &)> aenderung)
{
    return aendern(pfad.projektId,
                   art,
                   [pfad, aenderung = std::move(aenderung)](QList<ProjektModel> &liste,
                                                            const QDateTime &jetzt) {
                       if (!projekte::aendereRaum(liste, pfad, jetzt, aenderung))
                           throw KeinZiel(u"Den Raum gibt es im Projekt nicht mehr."_s);
                   });
}
