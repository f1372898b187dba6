#include "logik/aufgaben/SchnellErinnerung.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace schnellerinnerungtest {

const QTimeZone berlin("Europe/Berlin");

QDateTime um(int j, int m, int t, int h, int min, int s = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, min, s), berlin);
}

// Germany's clocks go forward on 29.03.2026 (a day of 23 hours): a day after 23:30 on the 28th
// is the 30th by the clock, yet "Morgen" is the 29th.
TEST(SchnellErinnerung, MomenteNachUhrUndKalender)
{
    using A = schnellerinnerung::Art;
    const struct
    {
        const char *fall;
        A art;
        QDateTime jetzt;
        QDateTime soll;
    } faelle[] = {
        {"kurz vor Mitternacht", A::in30Minuten, um(2026, 5, 12, 23, 45), um(2026, 5, 13, 0, 15)},
        {"Sekunden fallen weg", A::in1Stunde, um(2026, 5, 12, 10, 7, 59), um(2026, 5, 12, 11, 7)},
        {"drei Stunden", A::in3Stunden, um(2026, 5, 12, 22, 0), um(2026, 5, 13, 1, 0)},
        {"Monatsletzter", A::morgenFrueh, um(2026, 4, 30, 17, 20), um(2026, 5, 1, 8, 0)},
        {"Jahreswechsel", A::morgenMittag, um(2026, 12, 31, 9, 0), um(2027, 1, 1, 12, 0)},
        {"Montag", A::naechsteWoche, um(2026, 5, 11, 23, 59), um(2026, 5, 18, 9, 0)},
        {"Sommerzeitbeginn", A::morgenFrueh, um(2026, 3, 28, 23, 30), um(2026, 3, 29, 8, 0)},
        {"Woche über die Umstellung",
         A::naechsteWoche,
         um(2026, 3, 28, 23, 30),
         um(2026, 4, 4, 9, 0)},
        {"halbe Stunde über die Umstellung",
         A::in30Minuten,
         um(2026, 3, 29, 1, 45),
         um(2026, 3, 29, 3, 15)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(schnellerinnerung::moment(f.art, f.jetzt), f.soll);
    }
    EXPECT_EQ(schnellerinnerung::eintraege().size(), 6);
    EXPECT_EQ(schnellerinnerung::eintraege()[5].bezeichnung, u"Nächste Woche"_s);
}

} // namespace schnellerinnerungtest
