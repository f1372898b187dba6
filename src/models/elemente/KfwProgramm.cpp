#include "models/elemente/KfwProgramm.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using P = KfwProgramm;
using B = KfwBonusTyp;

struct ProgrammDaten
{
    QString anzeige;
    QString nummer;
    int basisProzent;
    double maxKreditEur;
};

ProgrammDaten daten(P programm)
{
    switch (programm) {
    case P::kfnEh40:
        return {u"KFN Effizienzhaus 40 (Neubau)"_s, u"KfW 297/298"_s, 5, 100000};
    case P::begSanEh85:
        return {u"BEG WG Sanierung EH 85"_s, u"KfW 261"_s, 5, 120000};
    case P::begSanEh70:
        return {u"BEG WG Sanierung EH 70"_s, u"KfW 261"_s, 10, 120000};
    case P::begSanEh55:
        return {u"BEG WG Sanierung EH 55"_s, u"KfW 261"_s, 15, 120000};
    case P::begSanEh40:
        return {u"BEG WG Sanierung EH 40"_s, u"KfW 261"_s, 20, 150000};
    case P::bafaEmWp:
        return {u"BAFA EM Wärmepumpe (Heizungstausch)"_s, u"BAFA EM 458"_s, 30, 30000};
    }
    return {{}, {}, 0, 0};
}

struct BonusDaten
{
    QString anzeige;
    int punkte;
    QList<P> programme;
};

BonusDaten daten(B bonus)
{
    switch (bonus) {
    case B::nachhaltigkeit:
        return {u"Nachhaltigkeit / QNG-Siegel"_s,
                5,
                {P::kfnEh40, P::begSanEh85, P::begSanEh70, P::begSanEh55, P::begSanEh40}};
    case B::worstPerformingBuilding:
        return {u"Worst-Performing-Building-Bonus"_s,
                10,
                {P::begSanEh85, P::begSanEh70, P::begSanEh55, P::begSanEh40}};
    case B::serielleSanierung:
        return {u"Serielle Sanierung"_s, 15, {P::begSanEh70, P::begSanEh55, P::begSanEh40}};
    case B::klimageschwindigkeit:
        return {u"Klimageschwindigkeitsbonus"_s, 20, {P::bafaEmWp}};
    case B::einkommensBonus:
        return {u"Einkommensbonus"_s, 30, {P::bafaEmWp}};
    case B::effizienzWp:
        return {u"Effizienz-Wärmepumpe"_s, 5, {P::bafaEmWp}};
    }
    return {{}, 0, {}};
}

} // namespace

const NamensTabelle<KfwProgramm> &namensTabelle(KfwProgramm)
{
    static const NamensTabelle<P> t {
        {P::kfnEh40, u"kfnEh40"_s},
        {P::begSanEh85, u"begSanEh85"_s},
        {P::begSanEh70, u"begSanEh70"_s},
        {P::begSanEh55, u"begSanEh55"_s},
        {P::begSanEh40, u"begSanEh40"_s},
        {P::bafaEmWp, u"bafaEmWp"_s},
    };
    return t;
}

const NamensTabelle<KfwBonusTyp> &namensTabelle(KfwBonusTyp)
{
    static const NamensTabelle<B> t {
        {B::nachhaltigkeit, u"nachhaltigkeit"_s},
        {B::worstPerformingBuilding, u"worstPerformingBuilding"_s},
        {B::serielleSanierung, u"serielleSanierung"_s},
        {B::klimageschwindigkeit, u"klimageschwindigkeit"_s},
        {B::einkommensBonus, u"einkommensBonus"_s},
        {B::effizienzWp, u"effizienzWp"_s},
    };
    return t;
}

namespace elemente {

QString anzeige(KfwProgramm programm)
{
    return daten(programm).anzeige;
}

QString programmNummer(KfwProgramm programm)
{
    return daten(programm).nummer;
}

int basisFoerderungProzent(KfwProgramm programm)
{
    return daten(programm).basisProzent;
}

double maxKreditProWeEur(KfwProgramm programm)
{
    return daten(programm).maxKreditEur;
}

QString programmZeile(KfwProgramm programm)
{
    const ProgrammDaten d = daten(programm);
    return d.nummer + u" · "_s + QString::number(d.basisProzent) + u"% Basis · max. "_s
        + QString::number(std::llround(d.maxKreditEur / 1000.0)) + u" k€/WE"_s;
}

QString anzeige(KfwBonusTyp bonus)
{
    return daten(bonus).anzeige;
}

int bonusProzentpunkte(KfwBonusTyp bonus)
{
    return daten(bonus).punkte;
}

QList<KfwProgramm> gueltigFuer(KfwBonusTyp bonus)
{
    return daten(bonus).programme;
}

QString bonusZeile(KfwBonusTyp bonus)
{
    return u"+ "_s + QString::number(daten(bonus).punkte) + u" Prozentpunkte"_s;
}

} // namespace elemente
