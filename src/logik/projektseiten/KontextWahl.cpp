#include "logik/projektseiten/KontextWahl.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace projektseiten {

namespace {

template <typename T> const T *mitId(const QList<T> &liste, const std::optional<QString> &id)
{
    if (!id)
        return nullptr;
    for (const T &t : liste)
        if (t.id == *id)
            return &t;
    return nullptr;
}

// a node without a name still needs a label to be picked by
QString nameOder(const QString &name, const QString &ersatz)
{
    return name.trimmed().isEmpty() ? ersatz : name;
}

template <typename T>
QList<KontextEintrag> eintraege(const QList<const T *> &liste, const QString &ersatz)
{
    QList<KontextEintrag> e;
    e.reserve(liste.size());
    for (const T *t : liste)
        e.append({t->id, nameOder(t->bezeichnung, ersatz)});
    return e;
}

template <typename T> QList<const T *> zeiger(const QList<T> &liste)
{
    QList<const T *> z;
    z.reserve(liste.size());
    for (const T &t : liste)
        z.append(&t);
    return z;
}

} // namespace

QList<KontextElement> kontextElemente(const ProjektModel &projekt, const KontextAuswahl &auswahl)
{
    QList<KontextElement> elemente;
    if (projekt.grundstuecke.isEmpty())
        return elemente;
    const GrundstueckModel *g = mitId(projekt.grundstuecke, auswahl.grundstueckId);
    if (!g)
        g = &projekt.grundstuecke.first();
    elemente.append({KontextStufe::grundstueck,
                     projekt.grundstuecke.size() > 1,
                     nameOder(g->bezeichnung, u"Grundstück"_s),
                     !auswahl.gebaeudeId,
                     eintraege(zeiger(projekt.grundstuecke), u"Grundstück"_s)});
    if (g->gebaeude.isEmpty())
        return elemente;
    const GebaeudeModel *b = mitId(g->gebaeude, auswahl.gebaeudeId);
    const bool einGebaeude = g->gebaeude.size() == 1;
    elemente.append({KontextStufe::gebaeude,
                     !einGebaeude,
                     einGebaeude ? nameOder(g->gebaeude.first().bezeichnung, u"Gebäude"_s)
                         : b     ? nameOder(b->bezeichnung, u"Gebäude"_s)
                                 : u"Gebäude wählen"_s,
                     auswahl.gebaeudeId && !auswahl.etageId,
                     eintraege(zeiger(g->gebaeude), u"Gebäude"_s)});
    if (!b || b->etagen.isEmpty())
        return elemente;
    QList<const EtageModel *> etagen = zeiger(b->etagen);
    // the top floor first, as the floors stand in the building; equal numbers keep their order
    std::stable_sort(etagen.begin(), etagen.end(), [](const EtageModel *x, const EtageModel *y) {
        return x->etageNummer > y->etageNummer;
    });
    const EtageModel *e = mitId(b->etagen, auswahl.etageId);
    const bool eineEtage = etagen.size() == 1;
    elemente.append({KontextStufe::etage,
                     !eineEtage,
                     eineEtage ? nameOder(etagen.first()->bezeichnung, u"Etage"_s)
                         : e   ? nameOder(e->bezeichnung, u"Etage"_s)
                               : u"Etage wählen"_s,
                     eineEtage ? e == etagen.first() : e != nullptr,
                     eintraege(etagen, u"Etage"_s)});
    if (!e || e->raeume.isEmpty())
        return elemente;
    const RaumModel *r = mitId(e->raeume, auswahl.raumId);
    elemente.append({KontextStufe::raum,
                     true,
                     !auswahl.raumId ? u"Räume"_s
                         : r         ? nameOder(r->bezeichnung, u"Raum"_s)
                                     : u"Raum"_s,
                     auswahl.raumId.has_value(),
                     eintraege(zeiger(e->raeume), u"Raum"_s)});
    return elemente;
}

} // namespace projektseiten
