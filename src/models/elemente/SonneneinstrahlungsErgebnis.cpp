#include "models/elemente/SonneneinstrahlungsErgebnis.h"

using namespace Qt::StringLiterals;

namespace {
// The rating uses one fixed year, so results do not move from year to year.
constexpr int bewertungsJahr = 2026;

QString stufenAnzeige(int stufe)
{
    switch (stufe) {
    case 0:
        return u"EN 17037 mindest"_s;
    case 1:
        return u"EN 17037 mittel"_s;
    default:
        return u"EN 17037 hoch"_s;
    }
}
} // namespace

double SonneneinstrahlungsErgebnis::luckeH() const
{
    return elemente::sollStundenH(zielStufe) - stundenH;
}

namespace elemente {

QString anzeige(SonneneinstrahlungsReferenzDatum datum)
{
    switch (datum) {
    case SonneneinstrahlungsReferenzDatum::maerz21:
        return u"21. März"_s;
    case SonneneinstrahlungsReferenzDatum::februar1:
        return u"1. Februar"_s;
    }
    return {};
}

// The two level enumerations show the same labels for the same level.
QString anzeige(SonneneinstrahlungsZielStufe stufe)
{
    return stufenAnzeige(static_cast<int>(stufe));
}

QString anzeige(AusblickStufe stufe)
{
    return stufenAnzeige(static_cast<int>(stufe));
}

QDate fuerJahr(SonneneinstrahlungsReferenzDatum datum)
{
    switch (datum) {
    case SonneneinstrahlungsReferenzDatum::maerz21:
        return {bewertungsJahr, 3, 21};
    case SonneneinstrahlungsReferenzDatum::februar1:
        return {bewertungsJahr, 2, 1};
    }
    return {};
}

double sollStundenH(SonneneinstrahlungsZielStufe stufe)
{
    switch (stufe) {
    case SonneneinstrahlungsZielStufe::mindest:
        return 1.5;
    case SonneneinstrahlungsZielStufe::mittel:
        return 3;
    case SonneneinstrahlungsZielStufe::hoch:
        return 4;
    }
    return 0;
}

double sollHorizontalWinkelGrad(AusblickStufe stufe)
{
    switch (stufe) {
    case AusblickStufe::mindest:
        return 14;
    case AusblickStufe::mittel:
        return 28;
    case AusblickStufe::hoch:
        return 54;
    }
    return 0;
}

double sollSichtweiteM(AusblickStufe stufe)
{
    switch (stufe) {
    case AusblickStufe::mindest:
        return 6;
    case AusblickStufe::mittel:
        return 20;
    case AusblickStufe::hoch:
        return 50;
    }
    return 0;
}

int sollSchichten(AusblickStufe stufe)
{
    switch (stufe) {
    case AusblickStufe::mindest:
        return 1;
    case AusblickStufe::mittel:
        return 2;
    case AusblickStufe::hoch:
        return 3;
    }
    return 0;
}

} // namespace elemente
