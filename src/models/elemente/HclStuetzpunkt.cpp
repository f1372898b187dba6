#include "models/elemente/HclStuetzpunkt.h"

#include "kern/EnumTabelle.h"

using namespace Qt::StringLiterals;

namespace {

struct HclProfilDaten
{
    QList<HclStuetzpunkt> kurve;
};

const EnumTabelle<HclProfil, HclProfilDaten> &tabelle(HclProfil)
{
    using T = HclProfil;
    static const EnumTabelle<T, HclProfilDaten> t {
        {enumWert<T::buero>,
         u"Büro"_s,
         {{{6, 2700, 50},
           {8, 3500, 80},
           {9, 5000, 100},
           {12, 6500, 100},
           {15, 5500, 100},
           {17, 4000, 90},
           {18, 3000, 70},
           {20, 2700, 40}}}},
        {enumWert<T::industrie>,
         u"Industrie"_s,
         {{{5, 4000, 80},
           {7, 5000, 100},
           {10, 6500, 100},
           {14, 6500, 100},
           {17, 5000, 100},
           {19, 4000, 80},
           {21, 4000, 60}}}},
        {enumWert<T::schule>,
         u"Schule"_s,
         {{{7, 3000, 70},
           {8, 4000, 90},
           {9, 5000, 100},
           {12, 5500, 100},
           {13, 4500, 85},
           {14, 5000, 100},
           {16, 3500, 80},
           {18, 3000, 60}}}},
        {enumWert<T::krankenhaus>,
         u"Krankenhaus"_s,
         {{{0, 2700, 20},
           {6, 2700, 30},
           {7, 3500, 70},
           {8, 5000, 100},
           {12, 6000, 100},
           {15, 5000, 100},
           {18, 3500, 80},
           {20, 2700, 50},
           {22, 2700, 30},
           {24, 2700, 20}}}},
        {enumWert<T::individuell>, u"Individuell"_s, {{}}},
    };
    return t;
}

} // namespace

const NamensTabelle<HclProfil> &namensTabelle(HclProfil wert)
{
    return tabelle(wert).namen();
}

namespace elemente {

QString anzeige(HclProfil profil)
{
    return tabelle(profil).bezeichnung(profil);
}

QList<HclStuetzpunkt> hclKurve(HclProfil profil)
{
    return tabelle(profil).daten(profil).kurve;
}

} // namespace elemente
