#include "logik/arbeitszeit/Monat.h"

#include "logik/arbeitszeit/Stempeln.h"

#include <algorithm>

namespace monat {

double Aggregat::netto() const
{
    double summe = 0;
    for (const auto &[typ, stunden] : stundenJeTyp)
        summe += stunden;
    return summe;
}

Aggregat
berechnen(const QString &jahrMonat, const QList<ArbeitszeitTag> &tage, const QDateTime &jetzt)
{
    Aggregat a;
    const QString praefix = jahrMonat + u'-';
    for (const ArbeitszeitTag &tag : tage) {
        if (!tag.datum.startsWith(praefix))
            continue;
        const std::optional<QDate> datum = stempeln::datumVon(tag);
        const bool laufendErlaubt = datum && *datum >= jetzt.date().addDays(-1);
        bool offen = false;
        for (const ArbeitszeitPhase &p : tag.phasen) {
            if (!p.ende && !laufendErlaubt) {
                offen = true;
                continue;
            }
            const double stunden = double(p.dauerSekunden(jetzt)) / 3600.0;
            if (p.istPause()) {
                a.pausenStunden += stunden;
                continue;
            }
            auto it = std::find_if(a.stundenJeTyp.begin(),
                                   a.stundenJeTyp.end(),
                                   [&](const auto &e) { return e.first == p.typ; });
            if (it == a.stundenJeTyp.end())
                a.stundenJeTyp.append({p.typ, stunden});
            else
                it->second += stunden;
        }
        if (offen)
            ++a.offeneTage;
    }
    return a;
}

} // namespace monat
