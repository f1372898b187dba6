#include "logik/belege/EingangsListe.h"

#include <algorithm>

namespace eingangsliste {

QList<qsizetype>
filtere(const QList<EingangsRechnungModel> &alle, const QString &suche, bool nurOffen)
{
    const QString q = suche.trimmed().toLower();
    QList<qsizetype> treffer;
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const EingangsRechnungModel &r = alle[i];
        if (nurOffen && !eingangsrechnung::istOffen(r.status))
            continue;
        if (!q.isEmpty() && !r.nummer.toLower().contains(q)
            && !r.lieferantenRechnungsnummer.toLower().contains(q)
            && !r.lieferantenname.toLower().contains(q))
            continue;
        treffer << i;
    }
    std::stable_sort(treffer.begin(), treffer.end(), [&alle](qsizetype a, qsizetype b) {
        return alle[a].rechnungsdatum > alle[b].rechnungsdatum;
    });
    return treffer;
}

QDate quartalsBeginn(const QDate &heute)
{
    return {heute.year(), (heute.month() - 1) / 3 * 3 + 1, 1};
}

} // namespace eingangsliste
