#include "models/elemente/HclStuetzpunkt.h"

using namespace Qt::StringLiterals;

const NamensTabelle<HclProfil> &namensTabelle(HclProfil)
{
    static const NamensTabelle<HclProfil> t {
        {HclProfil::buero, u"buero"_s},
        {HclProfil::industrie, u"industrie"_s},
        {HclProfil::schule, u"schule"_s},
        {HclProfil::krankenhaus, u"krankenhaus"_s},
        {HclProfil::individuell, u"individuell"_s},
    };
    return t;
}

namespace elemente {

QString anzeige(HclProfil profil)
{
    switch (profil) {
    case HclProfil::buero:
        return u"Büro"_s;
    case HclProfil::industrie:
        return u"Industrie"_s;
    case HclProfil::schule:
        return u"Schule"_s;
    case HclProfil::krankenhaus:
        return u"Krankenhaus"_s;
    case HclProfil::individuell:
        return u"Individuell"_s;
    }
    return {};
}

QList<HclStuetzpunkt> hclKurve(HclProfil profil)
{
    switch (profil) {
    case HclProfil::buero:
        return {{6, 2700, 50},
                {8, 3500, 80},
                {9, 5000, 100},
                {12, 6500, 100},
                {15, 5500, 100},
                {17, 4000, 90},
                {18, 3000, 70},
                {20, 2700, 40}};
    case HclProfil::industrie:
        return {{5, 4000, 80},
                {7, 5000, 100},
                {10, 6500, 100},
                {14, 6500, 100},
                {17, 5000, 100},
                {19, 4000, 80},
                {21, 4000, 60}};
    case HclProfil::schule:
        return {{7, 3000, 70},
                {8, 4000, 90},
                {9, 5000, 100},
                {12, 5500, 100},
                {13, 4500, 85},
                {14, 5000, 100},
                {16, 3500, 80},
                {18, 3000, 60}};
    case HclProfil::krankenhaus:
        return {{0, 2700, 20},
                {6, 2700, 30},
                {7, 3500, 70},
                {8, 5000, 100},
                {12, 6000, 100},
                {15, 5000, 100},
                {18, 3500, 80},
                {20, 2700, 50},
                {22, 2700, 30},
                {24, 2700, 20}};
    case HclProfil::individuell:
        return {};
    }
    return {};
}

} // namespace elemente
