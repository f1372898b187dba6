#include "models/elemente/KfwProgramm.h"

#include "kern/EnumTabelle.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct KfwProgrammDaten
{
    QString nummer;
    int basisProzent = 0;
    double maxKreditEur = 0;
};

const EnumTabelle<KfwProgramm, KfwProgrammDaten> &tabelle(KfwProgramm)
{
    static const EnumTabelle<KfwProgramm, KfwProgrammDaten> t {
        {enumWert<KfwProgramm::kfnEh40>,
         u"KFN Effizienzhaus 40 (Neubau)"_s,
         {u"KfW 297/298"_s, 5, 100000}},
        {enumWert<KfwProgramm::begSanEh85>, u"BEG WG Sanierung EH 85"_s, {u"KfW 261"_s, 5, 120000}},
        {enumWert<KfwProgramm::begSanEh70>,
         u"BEG WG Sanierung EH 70"_s,
         {u"KfW 261"_s, 10, 120000}},
        {enumWert<KfwProgramm::begSanEh55>,
         u"BEG WG Sanierung EH 55"_s,
         {u"KfW 261"_s, 15, 120000}},
        {enumWert<KfwProgramm::begSanEh40>,
         u"BEG WG Sanierung EH 40"_s,
         {u"KfW 261"_s, 20, 150000}},
        {enumWert<KfwProgramm::bafaEmWp>,
         u"BAFA EM Wärmepumpe (Heizungstausch)"_s,
         {u"BAFA EM 458"_s, 30, 30000}},
    };
    return t;
}

const KfwProgrammDaten &daten(KfwProgramm programm)
{
    return tabelle(programm).daten(programm);
}

struct KfwBonusDaten
{
    int punkte = 0;
    QList<KfwProgramm> programme;
};

const EnumTabelle<KfwBonusTyp, KfwBonusDaten> &tabelle(KfwBonusTyp)
{
    static const EnumTabelle<KfwBonusTyp, KfwBonusDaten> t {
        {enumWert<KfwBonusTyp::nachhaltigkeit>,
         u"Nachhaltigkeit / QNG-Siegel"_s,
         {5,
          {KfwProgramm::kfnEh40,
           KfwProgramm::begSanEh85,
           KfwProgramm::begSanEh70,
           KfwProgramm::begSanEh55,
           KfwProgramm::begSanEh40}}},
        {enumWert<KfwBonusTyp::worstPerformingBuilding>,
         u"Worst-Performing-Building-Bonus"_s,
         {10,
          {KfwProgramm::begSanEh85,
           KfwProgramm::begSanEh70,
           KfwProgramm::begSanEh55,
           KfwProgramm::begSanEh40}}},
        {enumWert<KfwBonusTyp::serielleSanierung>,
         u"Serielle Sanierung"_s,
         {15, {KfwProgramm::begSanEh70, KfwProgramm::begSanEh55, KfwProgramm::begSanEh40}}},
        {enumWert<KfwBonusTyp::klimageschwindigkeit>,
         u"Klimageschwindigkeitsbonus"_s,
         {20, {KfwProgramm::bafaEmWp}}},
        {enumWert<KfwBonusTyp::einkommensBonus>,
         u"Einkommensbonus"_s,
         {30, {KfwProgramm::bafaEmWp}}},
        {enumWert<KfwBonusTyp::effizienzWp>,
         u"Effizienz-Wärmepumpe"_s,
         {5, {KfwProgramm::bafaEmWp}}},
    };
    return t;
}

const KfwBonusDaten &daten(KfwBonusTyp bonus)
{
    return tabelle(bonus).daten(bonus);
}

} // namespace

const NamensTabelle<KfwProgramm> &namensTabelle(KfwProgramm wert)
{
    return tabelle(wert).namen();
}

const NamensTabelle<KfwBonusTyp> &namensTabelle(KfwBonusTyp wert)
{
    return tabelle(wert).namen();
}

namespace elemente {

QString anzeige(KfwProgramm programm)
{
    return tabelle(programm).bezeichnung(programm);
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
    const KfwProgrammDaten &d = daten(programm);
    return d.nummer + u" · "_s + QString::number(d.basisProzent) + u"% Basis · max. "_s
        + QString::number(std::llround(d.maxKreditEur / 1000.0)) + u" k€/WE"_s;
}

QString anzeige(KfwBonusTyp bonus)
{
    return tabelle(bonus).bezeichnung(bonus);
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
