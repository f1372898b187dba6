#include "logik/belege/BestellListenFilter.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bestellung {

QList<qsizetype>
filtere(const QList<BestellungModel> &liste, const ListenFilter &f, const QString &nutzerId)
{
    const QString suche = f.suche.trimmed();
    const bool nurMeine = f.nurMeine && !nutzerId.isEmpty();
    const QDateTime ab = f.von ? QDateTime(*f.von, QTime(0, 0)) : QDateTime();
    const QDateTime vor = f.bis ? QDateTime(f.bis->addDays(1), QTime(0, 0)) : QDateTime();
    QList<qsizetype> treffer;
    treffer.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const BestellungModel &b = liste[i];
        if (f.status && b.status != *f.status)
            continue;
        if (nurMeine && b.eigentuemerId != nutzerId)
            continue;
        if (!suche.isEmpty() && !b.nummer.contains(suche, Qt::CaseInsensitive)
            && !b.lieferantenname.contains(suche, Qt::CaseInsensitive)
            && !b.auftragNummer.contains(suche, Qt::CaseInsensitive))
            continue;
        if (f.von && b.datum < ab)
            continue;
        if (f.bis && !(b.datum < vor))
            continue;
        treffer << i;
    }
    std::stable_sort(treffer.begin(), treffer.end(), [&liste](qsizetype x, qsizetype y) {
        return liste[x].datum > liste[y].datum;
    });
    return treffer;
}

QString zeitraumText(const std::optional<QDate> &von, const std::optional<QDate> &bis)
{
    if (!von || !bis)
        return u"Datum"_s;
    return von->toString(u"dd.MM."_s) + u" – "_s + bis->toString(u"dd.MM."_s);
}

QDate zeitraumVorschlagVon(const QDate &heute)
{
    const QDate monatsErster = QDate(heute.year(), heute.month(), 1).addMonths(-1);
    return monatsErster.addDays(heute.day() - 1);
}

} // namespace bestellung
