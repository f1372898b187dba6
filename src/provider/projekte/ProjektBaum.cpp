#include "provider/projekte/ProjektBaum.h"

#include "logik/plan/InstallationsAbschluss.h"

#include <utility>

namespace projekte {

namespace {

bool baumPasst(const std::optional<QString> &gesucht, const QString &id)
{
    return !gesucht || *gesucht == id;
}

// Calls `weiter` on every node of the list the id names. Only those are reached through a
// non-const access, and a list none of whose nodes match is not detached.
template <typename Knoten, typename Weiter>
bool baumJedes(QList<Knoten> &liste, const std::optional<QString> &gesucht, Weiter &&weiter)
{
    bool getroffen = false;
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (baumPasst(gesucht, std::as_const(liste)[i].id))
            getroffen = weiter(liste[i]) || getroffen;
    return getroffen;
}

template <typename Knoten, typename Weiter>
auto baumErstes(const QList<Knoten> &liste, const std::optional<QString> &gesucht, Weiter &&weiter)
    -> decltype(weiter(liste.first()))
{
    for (const Knoten &k : liste)
        if (baumPasst(gesucht, k.id))
            if (const auto *gefunden = weiter(k))
                return gefunden;
    return nullptr;
}

template <typename Weiter>
bool baumImProjekt(QList<ProjektModel> &liste,
                   const QString &projektId,
                   const QDateTime &jetzt,
                   Weiter &&weiter)
{
    return baumJedes(liste, projektId, [&](ProjektModel &p) {
        const bool getroffen = weiter(p);
        aenderungStempeln(p, jetzt);
        return getroffen;
    });
}

bool baumGebaeude(ProjektModel &p,
                  const KnotenPfad &pfad,
                  const std::function<bool(GebaeudeModel &)> &weiter)
{
    return baumJedes(p.grundstuecke, pfad.grundstueckId, [&](GrundstueckModel &g) {
        return baumJedes(g.gebaeude, pfad.gebaeudeId, weiter);
    });
}

bool baumEtagen(ProjektModel &p,
                const KnotenPfad &pfad,
                const std::function<bool(EtageModel &)> &weiter)
{
    return baumGebaeude(
        p, pfad, [&](GebaeudeModel &b) { return baumJedes(b.etagen, pfad.etageId, weiter); });
}

} // namespace

const ProjektModel *findeProjekt(const QList<ProjektModel> &liste, const QString &projektId)
{
    return baumErstes(liste, projektId, [](const ProjektModel &p) { return &p; });
}

const GrundstueckModel *findeGrundstueck(const QList<ProjektModel> &liste, const KnotenPfad &pfad)
{
    return baumErstes(liste, pfad.projektId, [&](const ProjektModel &p) {
        return baumErstes(
            p.grundstuecke, pfad.grundstueckId, [](const GrundstueckModel &g) { return &g; });
    });
}

const GebaeudeModel *findeGebaeude(const QList<ProjektModel> &liste, const KnotenPfad &pfad)
{
    return baumErstes(liste, pfad.projektId, [&](const ProjektModel &p) {
        return baumErstes(p.grundstuecke, pfad.grundstueckId, [&](const GrundstueckModel &g) {
            return baumErstes(
                g.gebaeude, pfad.gebaeudeId, [](const GebaeudeModel &b) { return &b; });
        });
    });
}

const EtageModel *findeEtage(const QList<ProjektModel> &liste, const KnotenPfad &pfad)
{
    return baumErstes(liste, pfad.projektId, [&](const ProjektModel &p) {
        return baumErstes(p.grundstuecke, pfad.grundstueckId, [&](const GrundstueckModel &g) {
            return baumErstes(g.gebaeude, pfad.gebaeudeId, [&](const GebaeudeModel &b) {
                return baumErstes(b.etagen, pfad.etageId, [](const EtageModel &e) { return &e; });
            });
        });
    });
}

RaumOrt findeRaumOrt(const ProjektModel *projekt, const QString &raumId)
{
    if (projekt)
        for (const GrundstueckModel &g : projekt->grundstuecke)
            for (const GebaeudeModel &b : g.gebaeude)
                for (const EtageModel &e : b.etagen)
                    for (const RaumModel &r : e.raeume)
                        if (r.id == raumId)
                            return {&g, &b, &e, &r};
    return {};
}

const RaumModel *findeRaum(const QList<ProjektModel> &liste, const KnotenPfad &pfad)
{
    return baumErstes(liste, pfad.projektId, [&](const ProjektModel &p) {
        return baumErstes(p.grundstuecke, pfad.grundstueckId, [&](const GrundstueckModel &g) {
            return baumErstes(g.gebaeude, pfad.gebaeudeId, [&](const GebaeudeModel &b) {
                return baumErstes(b.etagen, pfad.etageId, [&](const EtageModel &e) {
                    return baumErstes(e.raeume, pfad.raumId, [](const RaumModel &r) { return &r; });
                });
            });
        });
    });
}

bool aendereProjekt(QList<ProjektModel> &liste,
                    const QString &projektId,
                    const QDateTime &jetzt,
                    const std::function<void(ProjektModel &)> &aenderung)
{
    return baumImProjekt(liste, projektId, jetzt, [&](ProjektModel &p) {
        aenderung(p);
        return true;
    });
}

bool aendereGrundstueck(QList<ProjektModel> &liste,
                        const KnotenPfad &pfad,
                        const QDateTime &jetzt,
                        const std::function<void(GrundstueckModel &)> &aenderung)
{
    return baumImProjekt(liste, pfad.projektId, jetzt, [&](ProjektModel &p) {
        return baumJedes(p.grundstuecke, pfad.grundstueckId, [&](GrundstueckModel &g) {
            aenderung(g);
            return true;
        });
    });
}

bool aendereGebaeude(QList<ProjektModel> &liste,
                     const KnotenPfad &pfad,
                     const QDateTime &jetzt,
                     const std::function<void(GebaeudeModel &)> &aenderung)
{
    return baumImProjekt(liste, pfad.projektId, jetzt, [&](ProjektModel &p) {
        return baumGebaeude(p, pfad, [&](GebaeudeModel &b) {
            aenderung(b);
            return true;
        });
    });
}

bool aendereEtage(QList<ProjektModel> &liste,
                  const KnotenPfad &pfad,
                  const QDateTime &jetzt,
                  const std::function<void(EtageModel &)> &aenderung)
{
    return baumImProjekt(liste, pfad.projektId, jetzt, [&](ProjektModel &p) {
        return baumEtagen(p, pfad, [&](EtageModel &e) {
            aenderung(e);
            // an outlet's flag follows the floor's strands, whichever writer laid or removed them
            installation::verkabelungVermerken(e);
            return true;
        });
    });
}

bool aendereRaum(QList<ProjektModel> &liste,
                 const KnotenPfad &pfad,
                 const QDateTime &jetzt,
                 const std::function<void(RaumModel &)> &aenderung)
{
    return baumImProjekt(liste, pfad.projektId, jetzt, [&](ProjektModel &p) {
        return baumEtagen(p, pfad, [&](EtageModel &e) {
            const bool getroffen = baumJedes(e.raeume, pfad.raumId, [&](RaumModel &r) {
                aenderung(r);
                return true;
            });
            // a room written from an older copy of its outlets must not undo their flags
            if (getroffen)
                installation::verkabelungVermerken(e);
            return getroffen;
        });
    });
}

bool ersetzeProjekt(QList<ProjektModel> &liste, const ProjektModel &projekt)
{
    return baumJedes(liste, projekt.id, [&](ProjektModel &p) {
        p = projekt;
        return true;
    });
}

} // namespace projekte
