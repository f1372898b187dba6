#include "models/elemente/SonneneinstrahlungsErgebnis.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

// The rating uses one fixed year, so results do not move from year to year.
constexpr int bewertungsJahr = 2026;

struct ReferenzDatumDaten
{
    QDate tag;
};

const EnumTabelle<SonneneinstrahlungsReferenzDatum, ReferenzDatumDaten> &
tabelle(SonneneinstrahlungsReferenzDatum)
{
    using T = SonneneinstrahlungsReferenzDatum;
    static const EnumTabelle<T, ReferenzDatumDaten> t {
        {enumWert<T::maerz21>, u"21. März"_s, {QDate(bewertungsJahr, 3, 21)}},
        {enumWert<T::februar1>, u"1. Februar"_s, {QDate(bewertungsJahr, 2, 1)}},
    };
    return t;
}

struct ZielStufeDaten
{
    double sollStundenH = 0;
};

const EnumTabelle<SonneneinstrahlungsZielStufe, ZielStufeDaten> &
tabelle(SonneneinstrahlungsZielStufe)
{
    using T = SonneneinstrahlungsZielStufe;
    static const EnumTabelle<T, ZielStufeDaten> t {
        {enumWert<T::mindest>, u"EN 17037 mindest"_s, {1.5}},
        {enumWert<T::mittel>, u"EN 17037 mittel"_s, {3}},
        {enumWert<T::hoch>, u"EN 17037 hoch"_s, {4}},
    };
    return t;
}

struct AusblickDaten
{
    double horizontalWinkelGrad = 0;
    double sichtweiteM = 0;
    int schichten = 0;
};

const EnumTabelle<AusblickStufe, AusblickDaten> &tabelle(AusblickStufe)
{
    using T = AusblickStufe;
    using Z = SonneneinstrahlungsZielStufe;
    // The two level enumerations show the same labels for the same level.
    const auto &ziel = tabelle(Z {});
    static const EnumTabelle<T, AusblickDaten> t {
        {enumWert<T::mindest>, ziel.bezeichnung(Z::mindest), {14, 6, 1}},
        {enumWert<T::mittel>, ziel.bezeichnung(Z::mittel), {28, 20, 2}},
        {enumWert<T::hoch>, ziel.bezeichnung(Z::hoch), {54, 50, 3}},
    };
    return t;
}

} // namespace

double SonneneinstrahlungsErgebnis::luckeH() const
{
    return elemente::sollStundenH(zielStufe) - stundenH;
}

namespace elemente {

QString anzeige(SonneneinstrahlungsReferenzDatum datum)
{
    return tabelle(datum).bezeichnung(datum);
}

QString anzeige(SonneneinstrahlungsZielStufe stufe)
{
    return tabelle(stufe).bezeichnung(stufe);
}

QString anzeige(AusblickStufe stufe)
{
    return tabelle(stufe).bezeichnung(stufe);
}

QDate fuerJahr(SonneneinstrahlungsReferenzDatum datum)
{
    return tabelle(datum).daten(datum).tag;
}

double sollStundenH(SonneneinstrahlungsZielStufe stufe)
{
    return tabelle(stufe).daten(stufe).sollStundenH;
}

double sollHorizontalWinkelGrad(AusblickStufe stufe)
{
    return tabelle(stufe).daten(stufe).horizontalWinkelGrad;
}

double sollSichtweiteM(AusblickStufe stufe)
{
    return tabelle(stufe).daten(stufe).sichtweiteM;
}

int sollSchichten(AusblickStufe stufe)
{
    return tabelle(stufe).daten(stufe).schichten;
}

} // namespace elemente
