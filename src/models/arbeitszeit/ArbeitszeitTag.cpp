#include "models/arbeitszeit/ArbeitszeitTag.h"

qint64 ArbeitszeitPhase::dauerSekunden(const QDateTime &jetzt) const
{
    // secsTo truncates towards zero to whole seconds
    return start.secsTo(ende.value_or(jetzt));
}

QList<ArbeitszeitPhase> ArbeitszeitTag::arbeitsphasen() const
{
    QList<ArbeitszeitPhase> ergebnis;
    for (const ArbeitszeitPhase &p : phasen)
        if (!p.istPause())
            ergebnis.append(p);
    return ergebnis;
}

QList<ArbeitszeitPhase> ArbeitszeitTag::pausen() const
{
    QList<ArbeitszeitPhase> ergebnis;
    for (const ArbeitszeitPhase &p : phasen)
        if (p.istPause())
            ergebnis.append(p);
    return ergebnis;
}

std::optional<ArbeitszeitPhase> ArbeitszeitTag::aktivePhase() const
{
    for (const ArbeitszeitPhase &p : phasen)
        if (!p.ende)
            return p;
    return std::nullopt;
}

double ArbeitszeitTag::bruttoStunden() const
{
    if (!start || !ende)
        return 0;
    return double(start->secsTo(*ende)) / 3600.0;
}

double ArbeitszeitTag::nettoStunden(const QDateTime &jetzt) const
{
    qint64 sekunden = 0;
    for (const ArbeitszeitPhase &p : phasen)
        if (!p.istPause())
            sekunden += p.dauerSekunden(jetzt);
    return double(sekunden) / 3600.0;
}
