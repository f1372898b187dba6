#include "logik/aufgaben/SchnellErinnerung.h"

using namespace Qt::StringLiterals;

namespace schnellerinnerung {

namespace {

QDateTime erinnerungAmTag(const QDateTime &jetzt, qint64 tage, int stunde, int minute)
{
    QDateTime t = jetzt;
    t.setDate(jetzt.date().addDays(tage));
    t.setTime(QTime(stunde, minute));
    return t;
}

QDateTime erinnerungAufMinute(QDateTime t)
{
    t.setTime(QTime(t.time().hour(), t.time().minute()));
    return t;
}

} // namespace

const QList<Eintrag> &eintraege()
{
    static const QList<Eintrag> liste = {
        {Art::in30Minuten, u"In 30 min"_s},
        {Art::in1Stunde, u"In 1 Std"_s},
        {Art::in3Stunden, u"In 3 Std"_s},
        {Art::morgenFrueh, u"Morgen früh"_s},
        {Art::morgenMittag, u"Morgen Mittag"_s},
        {Art::naechsteWoche, u"Nächste Woche"_s},
    };
    return liste;
}

QDateTime moment(Art art, const QDateTime &jetzt)
{
    switch (art) {
    case Art::in30Minuten:
        return erinnerungAufMinute(jetzt.addSecs(30 * 60));
    case Art::in1Stunde:
        return erinnerungAufMinute(jetzt.addSecs(60 * 60));
    case Art::in3Stunden:
        return erinnerungAufMinute(jetzt.addSecs(3 * 60 * 60));
    case Art::morgenFrueh:
        return erinnerungAmTag(jetzt, 1, 8, 0);
    case Art::morgenMittag:
        return erinnerungAmTag(jetzt, 1, 12, 0);
    case Art::naechsteWoche:
        return erinnerungAmTag(jetzt, 7, 9, 0);
    }
    return jetzt;
}

} // namespace schnellerinnerung
