#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The one-tap due moments of the task editor, relative to the moment of the tap.
namespace schnellerinnerung {

enum class Art { in30Minuten, in1Stunde, in3Stunden, morgenFrueh, morgenMittag, naechsteWoche };

struct Eintrag
{
    Art art;
    QString bezeichnung;
};

// "In 30 min", "In 1 Std", "In 3 Std", "Morgen früh", "Morgen Mittag", "Nächste Woche"
[[nodiscard]] const QList<Eintrag> &eintraege();

// The due moment to the minute (seconds dropped), in the time zone of `jetzt`. "Morgen" and
// "Nächste Woche" step by calendar days, not by 24 hours, so the night the clocks change does
// not skip a day.
[[nodiscard]] QDateTime moment(Art art, const QDateTime &jetzt);

} // namespace schnellerinnerung
