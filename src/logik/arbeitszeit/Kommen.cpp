#include "logik/arbeitszeit/Kommen.h"

#include "kern/Id.h"
#include "plattform/Uhr.h"

namespace kommen {

ArbeitszeitTag neuerTag(ArbeitszeitPhaseTyp typ,
                        const QString &lizenzSchluessel,
                        const QString &mitarbeiterUid,
                        const Uhr &uhr,
                        const QTimeZone &zone)
{
    // taken once, so the day's start, its first phase and its stamps are one instant
    const QDateTime jetzt = uhr.jetzt().toTimeZone(zone);
    ArbeitszeitPhase phase;
    phase.id = ids::uuid();
    phase.typ = typ;
    phase.start = jetzt;

    ArbeitszeitTag tag;
    tag.id = ids::uuid();
    tag.mitarbeiterUid = mitarbeiterUid;
    tag.lizenzSchluessel = lizenzSchluessel;
    tag.datum = jetzt.date().toString(QStringLiteral("yyyy-MM-dd"));
    tag.zeitzone = QString::fromUtf8(zone.id());
    tag.start = jetzt;
    tag.phasen = {phase};
    tag.erstelltAm = jetzt;
    tag.geaendertAm = jetzt;
    return tag;
}

} // namespace kommen
