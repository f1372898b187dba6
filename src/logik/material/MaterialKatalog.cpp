#include "logik/material/MaterialKatalog.h"

using namespace Qt::StringLiterals;

namespace {

struct BauteilZeile
{
    const char8_t *id;
    const char8_t *bezeichnung;
    MaterialKategorie kategorie;
    double lambda;
    double rohdichte;
};

constexpr double ohneRohdichte = 0.0;

// clang-format off
constexpr BauteilZeile bauteilZeilen[] = {
    {u8"ziegel-1200", u8"Mauerziegel ρ=1200 kg/m³", MaterialKategorie::mauerwerk, 0.5, 1200},
    {u8"ziegel-1800", u8"Mauerziegel ρ=1800 kg/m³ (Vollziegel)", MaterialKategorie::mauerwerk, 0.81, 1800},
    {u8"ks-1800", u8"Kalksandstein ρ=1800 kg/m³", MaterialKategorie::mauerwerk, 0.99, 1800},
    {u8"porenbeton-500", u8"Porenbeton (Ytong) ρ=500 kg/m³", MaterialKategorie::mauerwerk, 0.13, 500},
    {u8"porenbeton-700", u8"Porenbeton (Ytong) ρ=700 kg/m³", MaterialKategorie::mauerwerk, 0.21, 700},
    {u8"beton-stahlbeton", u8"Stahlbeton ρ=2300 kg/m³", MaterialKategorie::beton, 2.3, 2300},
    {u8"beton-leicht-1200", u8"Leichtbeton ρ=1200 kg/m³", MaterialKategorie::beton, 0.49, 1200},
    {u8"mw-032", u8"Mineralwolle WLG 032", MaterialKategorie::daemmung, 0.032, 30},
    {u8"mw-035", u8"Mineralwolle WLG 035", MaterialKategorie::daemmung, 0.035, 30},
    {u8"eps-032", u8"EPS WLG 032 (Styropor)", MaterialKategorie::daemmung, 0.032, 20},
    {u8"eps-035", u8"EPS WLG 035 (Styropor)", MaterialKategorie::daemmung, 0.035, 20},
    {u8"xps-035", u8"XPS WLG 035 (Perimeterdämmung)", MaterialKategorie::daemmung, 0.035, 35},
    {u8"holzfaser-040", u8"Holzfaserdämmung WLG 040", MaterialKategorie::daemmung, 0.04, 160},
    {u8"zellulose-040", u8"Zellulose-Einblasdämmung WLG 040", MaterialKategorie::daemmung, 0.04, 60},
    {u8"vollholz", u8"Vollholz ρ=500 kg/m³", MaterialKategorie::holz, 0.13, 500},
    {u8"osb", u8"OSB-Platte ρ=600 kg/m³", MaterialKategorie::holz, 0.13, 600},
    {u8"innenputz-gips", u8"Gipsputz innen", MaterialKategorie::putz, 0.51, 1200},
    {u8"aussenputz-kz", u8"Kalk-Zement-Putz außen", MaterialKategorie::putz, 1.0, 1800},
    {u8"estrich-zement", u8"Zementestrich", MaterialKategorie::putz, 1.4, 2000},
    {u8"gipskarton", u8"Gipskartonplatte (12.5 mm)", MaterialKategorie::trockenbau, 0.21, 800},
    {u8"fliesen", u8"Fliesen/Keramikbelag", MaterialKategorie::belag, 1.3, 2000},
    {u8"parkett", u8"Parkett/Massivholz", MaterialKategorie::belag, 0.13, 700},
    {u8"luft-ruhend-5mm", u8"Ruhende Luftschicht (≤ 5 mm)", MaterialKategorie::luftschicht, 0.028, ohneRohdichte},
};
// clang-format on

QList<BauteilMaterial> baueBauteile()
{
    QList<BauteilMaterial> liste;
    for (const BauteilZeile &z : bauteilZeilen) {
        BauteilMaterial b;
        b.id = QString::fromUtf8(z.id);
        b.bezeichnung = QString::fromUtf8(z.bezeichnung);
        b.kategorie = z.kategorie;
        b.lambda = z.lambda;
        if (z.rohdichte != ohneRohdichte)
            b.rohdichte = z.rohdichte;
        // the still air layer's value is a thermal resistance table, not a material table
        b.quelle = z.kategorie == MaterialKategorie::luftschicht ? u"DIN EN ISO 6946 Tab. 7"_s
                                                                 : u"DIN 4108-4:2020-11 Tab. 2"_s;
        liste.append(b);
    }
    return liste;
}

} // namespace

namespace materialkatalog {

const QList<BauteilMaterial> &alle()
{
    static const QList<BauteilMaterial> liste = baueBauteile();
    return liste;
}

std::optional<BauteilMaterial> nachId(const QString &id)
{
    for (const BauteilMaterial &b : alle())
        if (b.id == id)
            return b;
    return std::nullopt;
}

Material alsMaterial(const BauteilMaterial &bauteil)
{
    Material m;
    m.id = bauteil.id;
    m.bezeichnung = bauteil.bezeichnung;
    m.kategorie = bauteil.kategorie;
    m.quelle = bauteil.quelle;
    MaterialBauphysik physik;
    physik.lambda = bauteil.lambda;
    physik.rohdichte = bauteil.rohdichte;
    m.bauphysik = physik;
    return m;
}

} // namespace materialkatalog
