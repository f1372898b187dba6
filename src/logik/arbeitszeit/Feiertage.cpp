#include "logik/arbeitszeit/Feiertage.h"

#include <QHash>
#include <QSet>
#include <QStringView>

#include <array>
#include <utility>

namespace feiertage {
namespace {

enum class Bezug {
    festerTag,
    ostern,
    bussUndBettag,
};

struct Regel
{
    const char16_t *name;
    Bezug bezug;
    // fester Tag: month and day; Ostern: days after Easter Sunday in `tag`
    int monat;
    int tag;
    // two-letter codes separated by blanks; empty for a nationwide holiday
    QStringView laender;
    // first year the state's law names it; earlier years have it not
    int abJahr;
};

constexpr std::array bundesweit {
    Regel {u"Neujahr", Bezug::festerTag, 1, 1, {}, 0},
    Regel {u"Karfreitag", Bezug::ostern, 0, -2, {}, 0},
    Regel {u"Ostermontag", Bezug::ostern, 0, 1, {}, 0},
    Regel {u"Tag der Arbeit", Bezug::festerTag, 5, 1, {}, 0},
    Regel {u"Christi Himmelfahrt", Bezug::ostern, 0, 39, {}, 0},
    Regel {u"Pfingstmontag", Bezug::ostern, 0, 50, {}, 0},
    Regel {u"Tag der Deutschen Einheit", Bezug::festerTag, 10, 3, {}, 0},
    Regel {u"1. Weihnachtstag", Bezug::festerTag, 12, 25, {}, 0},
    Regel {u"2. Weihnachtstag", Bezug::festerTag, 12, 26, {}, 0},
};

// The years are those of the laws that added a day, so that an account looked at for an
// earlier year does not zero a day that was an ordinary working day then.
constexpr std::array landesweit {
    Regel {u"Heilige Drei Könige", Bezug::festerTag, 1, 6, u"BW BY ST", 0},
    Regel {u"Internationaler Frauentag", Bezug::festerTag, 3, 8, u"BE", 2019},
    Regel {u"Internationaler Frauentag", Bezug::festerTag, 3, 8, u"MV", 2023},
    Regel {u"Fronleichnam", Bezug::ostern, 0, 60, u"BW BY HE NW RP SL", 0},
    Regel {u"Mariä Himmelfahrt", Bezug::festerTag, 8, 15, u"BY SL", 0},
    Regel {u"Weltkindertag", Bezug::festerTag, 9, 20, u"TH", 2019},
    Regel {u"Reformationstag", Bezug::festerTag, 10, 31, u"BB MV SN ST TH", 0},
    // 2017 was a holiday everywhere once; the four northern states kept it from 2018
    Regel {u"Reformationstag", Bezug::festerTag, 10, 31, u"HB HH NI SH", 2017},
    Regel {u"Allerheiligen", Bezug::festerTag, 11, 1, u"BW BY NW RP SL", 0},
    Regel {u"Buß- und Bettag", Bezug::bussUndBettag, 0, 0, u"SN", 0},
};

bool gehoertZu(const Regel &regel, const QString &land, int jahr)
{
    if (jahr < regel.abJahr || land.size() != 2)
        return false;
    for (qsizetype i = 0; i + 1 < regel.laender.size(); i += 3)
        if (regel.laender.mid(i, 2) == land)
            return true;
    return false;
}

QDate bussUndBettag(int jahr)
{
    // the fourth Sunday of Advent is the last Sunday on or before 24 December
    QDate advent4(jahr, 12, 24);
    while (advent4.dayOfWeek() != Qt::Sunday)
        advent4 = advent4.addDays(-1);
    return advent4.addDays(-32);
}

QDate datumVon(const Regel &regel, int jahr, QDate ostern)
{
    switch (regel.bezug) {
    case Bezug::festerTag:
        return QDate(jahr, regel.monat, regel.tag);
    case Bezug::ostern:
        return ostern.addDays(regel.tag);
    case Bezug::bussUndBettag:
        return bussUndBettag(jahr);
    }
    return {};
}

void eintragen(QList<Feiertag> &liste, QDate datum, const QString &name)
{
    for (Feiertag &f : liste)
        if (f.datum == datum) {
            f.name = name;
            return;
        }
    liste.append({datum, name});
}

} // namespace

QDate ostersonntag(int jahr)
{
    // anonymous Gregorian algorithm (Meeus, Jones, Butcher); every remainder here is
    // non-negative for positive years
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return QDate(jahr, n / 31, n % 31 + 1);
}

QList<Feiertag> feiertageMap(int jahr, const QString &land)
{
    const QString code = land.toUpper();
    const QDate ostern = ostersonntag(jahr);
    QList<Feiertag> liste;
    liste.reserve(int(bundesweit.size() + landesweit.size()));
    for (const Regel &regel : bundesweit)
        eintragen(liste, datumVon(regel, jahr, ostern), QString::fromUtf16(regel.name));
    for (const Regel &regel : landesweit)
        if (gehoertZu(regel, code, jahr))
            eintragen(liste, datumVon(regel, jahr, ostern), QString::fromUtf16(regel.name));
    return liste;
}

bool istFeiertag(QDate datum, const QString &land)
{
    if (!datum.isValid())
        return false;
    // the working-time account asks once per day of a month for each employee, whose states
    // differ: keep every year and state asked, a few hundred at most in practice
    thread_local QHash<std::pair<int, QString>, QSet<QDate>> bekannt;
    std::pair<int, QString> frage {datum.year(), land.toUpper()};
    auto it = bekannt.constFind(frage);
    if (it == bekannt.constEnd()) {
        if (bekannt.size() >= 1024)
            bekannt.clear();
        QSet<QDate> tage;
        for (const Feiertag &f : feiertageMap(frage.first, frage.second))
            tage.insert(f.datum);
        it = bekannt.insert(std::move(frage), std::move(tage));
    }
    return it->contains(datum);
}

bool istFeiertag(const QDateTime &zeit, const QString &land)
{
    return zeit.isValid() && istFeiertag(zeit.date(), land);
}

} // namespace feiertage
