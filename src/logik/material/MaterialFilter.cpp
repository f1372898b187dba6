#include "logik/material/MaterialFilter.h"

#include "kern/EnumText.h"
#include "kern/Zahl.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

bool nennt(const QString &name, const QStringList &woerter)
{
    return std::any_of(
        woerter.cbegin(), woerter.cend(), [&name](const QString &w) { return name.contains(w); });
}

bool nurFarbe(const Material &m)
{
    return m.optik && !m.bauphysik && !m.akustik;
}

bool istKategorie(const Material &m, std::initializer_list<MaterialKategorie> kategorien)
{
    return m.kategorie
        && std::find(kategorien.begin(), kategorien.end(), *m.kategorie) != kategorien.end();
}

} // namespace

namespace materialfilter {

bool passtZu(Einsatzort ort, const Material &material)
{
    using K = MaterialKategorie;
    // Keywords match inside longer words as well ("Wandpaneel", "Akustikdecke").
    const QString n = material.bezeichnung.toLower();
    switch (ort) {
    case Einsatzort::boden:
        return istKategorie(material, {K::belag})
            || nennt(n,
                     {u"boden"_s,
                      u"parkett"_s,
                      u"laminat"_s,
                      u"fliese"_s,
                      u"estrich"_s,
                      u"teppich"_s,
                      u"vinyl"_s,
                      u"linoleum"_s,
                      u"diele"_s,
                      u"granit"_s,
                      u"marmor"_s,
                      u"naturstein"_s});
    case Einsatzort::wand:
        return nurFarbe(material) || istKategorie(material, {K::mauerwerk, K::putz, K::trockenbau})
            || nennt(n,
                     {u"wand"_s,
                      u"putz"_s,
                      u"tapete"_s,
                      u"farbe"_s,
                      u"ral"_s,
                      u"klinker"_s,
                      u"ziegel"_s,
                      u"kalksandstein"_s,
                      u"paneel"_s,
                      u"fliese"_s});
    case Einsatzort::decke:
        return nurFarbe(material) || istKategorie(material, {K::trockenbau})
            || nennt(n,
                     {u"decke"_s,
                      u"akustik"_s,
                      u"gipskarton"_s,
                      u"rigips"_s,
                      u"spanndecke"_s,
                      u"putz"_s,
                      u"farbe"_s,
                      u"ral"_s});
    case Einsatzort::fassade:
        return istKategorie(material, {K::mauerwerk, K::metall})
            || nennt(n,
                     {u"fassade"_s, u"klinker"_s, u"verblend"_s, u"wdvs"_s, u"putz"_s, u"holz"_s});
    }
    return false;
}

QList<Material> filtere(const QList<Material> &liste, const MaterialFilter &filter)
{
    const QString suche = filter.suche.trimmed().toLower();
    QList<Material> treffer;
    for (const Material &m : liste) {
        if (filter.pflichtAspekt != MaterialAspekt::alle && !m.hat(filter.pflichtAspekt))
            continue;
        if (filter.einsatzort && !passtZu(*filter.einsatzort, m))
            continue;
        if (filter.kategorie && m.kategorie != filter.kategorie)
            continue;
        if (!suche.isEmpty() && !m.bezeichnung.toLower().contains(suche)
            && !m.id.toLower().contains(suche))
            continue;
        treffer.append(m);
    }
    return treffer;
}

QList<AspektChip> aspektChips(const Material &m, MaterialAspekt pflicht)
{
    const auto zahlText = [](double wert, int stellen) { return zahl::anzeige(wert, stellen); };
    QList<AspektChip> chips;
    if (m.optik)
        chips.append({MaterialAspekt::optik, u"Optik"_s});
    if (m.licht)
        chips.append({MaterialAspekt::licht, u"ρ "_s + zahlText(m.licht->rho, 2)});
    if (pflicht == MaterialAspekt::optik)
        return chips;
    if (m.bauphysik)
        chips.append({MaterialAspekt::bauphysik, u"λ "_s + zahlText(m.bauphysik->lambda, 3)});
    if (m.akustik) {
        chips.append({MaterialAspekt::akustik,
                      m.akustik->alphaW ? u"α_w "_s + zahlText(*m.akustik->alphaW, 2)
                                        : u"α "_s + zahlText(m.akustik->alphaMittel(), 2)});
    }
    if (m.brandschutz && m.brandschutz->euroklasse)
        chips.append({MaterialAspekt::brandschutz, m.brandschutz->klassenString()});
    if (m.kosten && m.kosten->preisProQM)
        chips.append(
            {MaterialAspekt::kosten, u"€"_s + zahlText(*m.kosten->preisProQM, 0) + u"/m²"_s});
    return chips;
}

QString bezeichnung(Einsatzort ort)
{
    static constexpr std::array<QStringView, 4> texte {u"Boden", u"Wand", u"Decke", u"Fassade"};
    return enumText<Einsatzort::fassade>(texte, ort, {});
}

QString bezeichnung(MaterialKategorie kategorie)
{
    return material::label(kategorie);
}

QString bezeichnung(MaterialAspekt aspekt)
{
    return material::label(aspekt);
}

} // namespace materialfilter
