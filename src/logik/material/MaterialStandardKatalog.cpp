#include "logik/material/MaterialStandardKatalog.h"

#include "logik/material/FarbReflexion.h"
#include "logik/material/MaterialKatalog.h"
#include "logik/material/RalKataloge.h"

#include <QHash>
#include <QSet>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

struct AkustikZeile
{
    const char8_t *id;
    const char8_t *bezeichnung;
    double alpha[MaterialAkustik::anzahlBaender];
    std::optional<double> alphaW;
    const char8_t *klasse;
    qint64 farbe;
    double rho;
    EuroBrandklasse euroklasse;
    std::optional<double> preisProQM;
};

// clang-format off
constexpr AkustikZeile akustikZeilen[] = {
    {u8"akustik-sichtbeton", u8"Sichtbeton, glatt", {0.01, 0.01, 0.02, 0.02, 0.02, 0.03}, std::nullopt, u8"E", 0x9E9E9E, 0.3, EuroBrandklasse::a1, std::nullopt},
    {u8"akustik-mauerwerk-verputzt", u8"Mauerwerk verputzt, glatt gestrichen", {0.02, 0.02, 0.03, 0.04, 0.05, 0.05}, std::nullopt, u8"E", 0xE6E0D4, 0.65, EuroBrandklasse::a1, std::nullopt},
    {u8"akustik-glas-fenster", u8"Verglasung 4 mm (Fenster)", {0.18, 0.06, 0.04, 0.03, 0.02, 0.02}, std::nullopt, u8"E", 0xC8DCEE, 0.1, EuroBrandklasse::a1, std::nullopt},
    {u8"akustik-rauputz", u8"Putz rau (Innenputz Strukturrolle)", {0.04, 0.05, 0.06, 0.08, 0.04, 0.06}, std::nullopt, u8"E", 0xE0DACA, 0.62, EuroBrandklasse::a2, std::nullopt},
    {u8"akustik-akustikputz", u8"Akustikputz 20 mm offenporig", {0.2, 0.4, 0.6, 0.7, 0.65, 0.55}, 0.55, u8"C", 0xEFE8D6, 0.65, EuroBrandklasse::a2, 95},
    {u8"akustik-fliese", u8"Fliesen auf Estrich", {0.01, 0.01, 0.01, 0.01, 0.02, 0.02}, std::nullopt, u8"E", 0xCCCCCC, 0.3, EuroBrandklasse::a1, 45},
    {u8"akustik-linoleum", u8"Linoleum 2,5 mm", {0.02, 0.03, 0.03, 0.03, 0.04, 0.04}, std::nullopt, u8"E", 0x8E6F47, 0.3, EuroBrandklasse::b, 38},
    {u8"akustik-parkett", u8"Parkett auf Estrich", {0.04, 0.04, 0.07, 0.06, 0.06, 0.07}, std::nullopt, u8"E", 0xC9A06B, 0.4, EuroBrandklasse::d, 65},
    {u8"akustik-teppich-kurzflor", u8"Teppich kurzflor (Nadelvlies)", {0.02, 0.04, 0.08, 0.2, 0.35, 0.4}, std::nullopt, u8"E", 0x70695B, 0.2, EuroBrandklasse::c, 25},
    {u8"akustik-teppich-langflor", u8"Teppich langflor 10 mm auf Filz", {0.1, 0.25, 0.45, 0.55, 0.6, 0.55}, 0.45, u8"D", 0x6E4F38, 0.15, EuroBrandklasse::c, 38},
    {u8"akustik-pvc", u8"PVC-Bodenbelag 2 mm", {0.02, 0.03, 0.03, 0.03, 0.04, 0.04}, std::nullopt, u8"E", 0x8C8C8C, 0.3, EuroBrandklasse::c, 22},
    {u8"akustik-decke-sichtbeton", u8"Decke Sichtbeton (Geschossdecke)", {0.01, 0.01, 0.02, 0.02, 0.02, 0.03}, std::nullopt, u8"E", 0xA5A5A5, 0.3, EuroBrandklasse::a1, std::nullopt},
    {u8"akustik-gipskartondecke", u8"Gipskartondecke geschlossen", {0.1, 0.05, 0.04, 0.07, 0.09, 0.08}, std::nullopt, u8"E", 0xF0F0F0, 0.75, EuroBrandklasse::a2, std::nullopt},
    {u8"akustik-akustikdecke-mineralfaser-200", u8"Akustikdecke Mineralfaser 200 mm abgehängt", {0.45, 0.75, 0.95, 0.95, 0.9, 0.85}, 0.9, u8"A", 0xF5F5F5, 0.78, EuroBrandklasse::a2, 65},
    {u8"akustik-akustikdecke-mineralfaser-100", u8"Akustikdecke Mineralfaser 100 mm abgehängt", {0.3, 0.65, 0.85, 0.9, 0.85, 0.8}, 0.8, u8"A", 0xF5F5F5, 0.78, EuroBrandklasse::a2, 55},
    {u8"akustik-akustikdecke-lochgips", u8"Lochgipsdecke 12,5 mm + 50 mm Mineralwolle", {0.3, 0.65, 0.8, 0.7, 0.55, 0.45}, 0.65, u8"B", 0xF8F8F8, 0.75, EuroBrandklasse::a2, 80},
    {u8"akustik-holzwolle-leichtbau", u8"Holzwolle-Leichtbauplatte 25 mm", {0.3, 0.4, 0.55, 0.65, 0.75, 0.65}, 0.55, u8"C", 0xC9B585, 0.4, EuroBrandklasse::b, 35},
    {u8"akustik-akustikbaffel", u8"Akustik-Baffel/-Insel mineralisch hängend", {0.55, 0.85, 1, 1, 0.95, 0.9}, 1, u8"A", 0xEEEEEE, 0.78, EuroBrandklasse::a2, 110},
    {u8"akustik-vorhang-leicht-glatt", u8"Vorhang leicht (300 g/m²) glatt", {0.04, 0.05, 0.11, 0.18, 0.3, 0.35}, std::nullopt, u8"E", 0xCFC1A8, 0.4, EuroBrandklasse::b, 35},
    {u8"akustik-vorhang-mittel-falten50", u8"Vorhang mittel (450 g/m²) 50% Falten 30 cm Wandabstand", {0.07, 0.31, 0.49, 0.75, 0.7, 0.6}, 0.55, u8"D", 0xA8917A, 0.3, EuroBrandklasse::b, 55},
    {u8"akustik-vorhang-schwer-falten100", u8"Vorhang schwer (650 g/m²) 100% Falten 30 cm Wandabstand", {0.1, 0.42, 0.65, 0.8, 0.85, 0.8}, 0.7, u8"B", 0x8B6F47, 0.2, EuroBrandklasse::b, 80},
    {u8"akustik-stellwand-mobil", u8"Akustik-Stellwand mobil 50 mm gepolstert", {0.1, 0.4, 0.85, 0.95, 0.95, 0.9}, 0.85, u8"A", 0x8C8C8C, 0.5, EuroBrandklasse::b, 220},
    {u8"akustik-wandpaneel-stoff", u8"Akustik-Wandpaneel Stoff/Mineralwolle 50 mm", {0.2, 0.55, 0.95, 1, 0.95, 0.9}, 0.95, u8"A", 0xA0998A, 0.4, EuroBrandklasse::b, 95},
    {u8"akustik-bass-trap-eckabsorber", u8"Bass-Trap Eckabsorber 200 mm Mineralwolle", {0.95, 0.95, 0.85, 0.55, 0.4, 0.3}, 0.55, u8"C", 0x707070, 0.3, EuroBrandklasse::a2, 180},
    {u8"akustik-melamin-pyramidenschaum", u8"Melaminharzschaum 50 mm (Pyramide)", {0.1, 0.3, 0.65, 0.95, 0.95, 0.9}, 0.8, u8"A", 0xE5E0D5, 0.65, EuroBrandklasse::b, 75},
    {u8"akustik-polsterstuhl-besetzt", u8"Polsterstuhl mit Person (Stoffbezug)", {0.4, 0.5, 0.55, 0.6, 0.65, 0.55}, 0.55, u8"D", 0x6B5847, 0.2, EuroBrandklasse::d, std::nullopt},
    {u8"akustik-polsterstuhl-leer", u8"Polsterstuhl leer (Stoffbezug)", {0.2, 0.3, 0.35, 0.4, 0.4, 0.35}, 0.3, u8"E", 0x705F4D, 0.2, EuroBrandklasse::d, std::nullopt},
    {u8"akustik-holzstuhl", u8"Holzstuhl ohne Polster", {0.02, 0.02, 0.03, 0.03, 0.04, 0.04}, std::nullopt, u8"E", 0xC9A06B, 0.4, EuroBrandklasse::d, std::nullopt},
    {u8"akustik-buecherregal", u8"Bücherregal vollgestellt", {0.1, 0.2, 0.3, 0.3, 0.3, 0.3}, std::nullopt, u8"E", 0x8B6B47, 0.25, EuroBrandklasse::d, std::nullopt},
};
// clang-format on

constexpr double akustikGlanzgrad = 0.05;

MaterialKosten kostenProQM(double preis, std::optional<QString> quelle)
{
    MaterialKosten k;
    k.preisProQM = preis;
    k.preisQuelle = std::move(quelle);
    return k;
}

MaterialKosten kostenProM3(double preis)
{
    MaterialKosten k;
    k.preisProM3 = preis;
    k.preisQuelle = u"BBSR-Kennwerte"_s;
    return k;
}

MaterialOptik optikIn(qint64 farbe, double glanz, double texturM = 1.0)
{
    MaterialOptik o;
    o.rgbHex = farbe;
    o.glanzgrad = glanz;
    o.texturBreiteM = texturM;
    o.texturHoeheM = texturM;
    return o;
}

MaterialBauphysik
physik(double lambda, std::optional<double> rohdichte, std::optional<double> cP = std::nullopt)
{
    MaterialBauphysik b;
    b.lambda = lambda;
    b.rohdichte = rohdichte;
    b.cP = cP;
    return b;
}

MaterialAkustik schall(QList<double> alpha, std::optional<double> alphaW, const QString &klasse)
{
    return MaterialAkustik {std::move(alpha), alphaW, klasse};
}

MaterialSchraffur schraffur(const QString &muster, double abstandPx, double winkelGrad)
{
    MaterialSchraffur s;
    s.pattern = muster;
    s.linienAbstandPx = abstandPx;
    s.winkelGrad = winkelGrad;
    return s;
}

QList<Material> baueKuratiert()
{
    const QString din4108 = u"DIN 4108-4:2020-11 Tab.2"_s;
    QList<Material> liste;

    Material stahlbeton;
    stahlbeton.id = u"stahlbeton-2300"_s;
    stahlbeton.bezeichnung = u"Stahlbeton ρ=2300 kg/m³"_s;
    stahlbeton.kategorie = MaterialKategorie::beton;
    stahlbeton.quelle = din4108;
    stahlbeton.optik = optikIn(0x9E9E9E, 0.05);
    stahlbeton.licht = MaterialLicht {0.3};
    stahlbeton.bauphysik = physik(2.3, 2300, 1000);
    stahlbeton.akustik = schall({0.01, 0.01, 0.02, 0.02, 0.02, 0.03}, std::nullopt, u"E"_s);
    stahlbeton.brandschutz = MaterialBrandschutz {EuroBrandklasse::a1, {}, {}, u"F90"_s};
    stahlbeton.kosten = kostenProM3(180);
    stahlbeton.schraffur = schraffur(u"beton_armiert"_s, 4, 45);
    liste.append(stahlbeton);

    Material ziegel;
    ziegel.id = u"ziegel-1800"_s;
    ziegel.bezeichnung = u"Mauerziegel ρ=1800 kg/m³"_s;
    ziegel.kategorie = MaterialKategorie::mauerwerk;
    ziegel.quelle = din4108;
    ziegel.optik = optikIn(0xB45F4D, 0.0);
    ziegel.licht = MaterialLicht {0.25};
    ziegel.bauphysik = physik(0.81, 1800);
    ziegel.brandschutz = MaterialBrandschutz {EuroBrandklasse::a1, {}, {}, u"F90"_s};
    ziegel.kosten = kostenProM3(220);
    ziegel.schraffur = schraffur(u"mauerwerk"_s, 6, 45);
    liste.append(ziegel);

    Material wolle;
    wolle.id = u"mw-035"_s;
    wolle.bezeichnung = u"Mineralwolle WLG 035"_s;
    wolle.kategorie = MaterialKategorie::daemmung;
    wolle.quelle = din4108;
    wolle.optik = optikIn(0xFFE082, 0.0);
    wolle.bauphysik = physik(0.035, 30);
    wolle.akustik = schall({0.2, 0.55, 0.85, 0.95, 0.95, 0.9}, std::nullopt, u"A"_s);
    wolle.brandschutz = MaterialBrandschutz {EuroBrandklasse::a1, {}, {}, {}};
    wolle.kosten = kostenProM3(95);
    wolle.schraffur = schraffur(u"daemmung"_s, 5, 0);
    liste.append(wolle);

    Material holz;
    holz.id = u"vollholz-fichte"_s;
    holz.bezeichnung = u"Vollholz Fichte ρ=500 kg/m³"_s;
    holz.kategorie = MaterialKategorie::holz;
    holz.quelle = din4108;
    holz.optik = optikIn(0xC9A06B, 0.15, 0.5);
    holz.licht = MaterialLicht {0.4};
    holz.bauphysik = physik(0.13, 500, 1600);
    holz.akustik = schall({0.1, 0.11, 0.1, 0.08, 0.08, 0.11}, std::nullopt, u"D"_s);
    holz.brandschutz =
        MaterialBrandschutz {EuroBrandklasse::d, RauchKlasse::s2, BrennAbtropfKlasse::d0, {}};
    holz.kosten = kostenProM3(480);
    holz.schraffur = schraffur(u"holz_voll"_s, 6, 45);
    liste.append(holz);

    Material weiss;
    weiss.id = u"ral-9010"_s;
    weiss.bezeichnung = u"RAL 9010 Reinweiß"_s;
    weiss.quelle = u"RAL Classic"_s;
    weiss.optik = optikIn(0xFFFFFF, 0.05);
    weiss.licht = MaterialLicht {0.85};
    weiss.brandschutz = MaterialBrandschutz {EuroBrandklasse::a2, {}, {}, {}};
    weiss.kosten = kostenProQM(4.5, std::nullopt);
    liste.append(weiss);

    Material grau;
    grau.id = u"ral-7035"_s;
    grau.bezeichnung = u"RAL 7035 Lichtgrau"_s;
    grau.quelle = u"RAL Classic"_s;
    grau.optik = optikIn(0xD7D7D7, 0.05);
    grau.licht = MaterialLicht {0.62};
    grau.kosten = kostenProQM(4.5, std::nullopt);
    liste.append(grau);

    Material decke;
    decke.id = u"akustikdecke-mineralfaser"_s;
    decke.bezeichnung = u"Akustikdecke Mineralfaser, abgehängt 200 mm"_s;
    decke.kategorie = MaterialKategorie::daemmung;
    decke.quelle = u"DIN 18041:2016-03 Anhang B (typischer Wert)"_s;
    decke.optik = optikIn(0xF5F5F5, 0.0);
    decke.licht = MaterialLicht {0.78};
    decke.akustik = schall({0.45, 0.75, 0.95, 0.95, 0.9, 0.85}, 0.9, u"A"_s);
    decke.brandschutz =
        MaterialBrandschutz {EuroBrandklasse::a2, RauchKlasse::s1, BrennAbtropfKlasse::d0, {}};
    decke.kosten = kostenProQM(65, std::nullopt);
    liste.append(decke);

    Material vorhang;
    vorhang.id = u"vorhang-schwer"_s;
    vorhang.bezeichnung = u"Vorhang schwer, gefaltet 30 cm Wandabstand"_s;
    vorhang.quelle = u"DIN 18041:2016-03 Anhang B"_s;
    vorhang.optik = optikIn(0x8B6F47, 0.0);
    vorhang.licht = MaterialLicht {0.2};
    vorhang.akustik = schall({0.07, 0.31, 0.49, 0.75, 0.7, 0.6}, std::nullopt, u"D"_s);
    vorhang.brandschutz =
        MaterialBrandschutz {EuroBrandklasse::b, RauchKlasse::s1, BrennAbtropfKlasse::d0, {}};
    vorhang.kosten = kostenProQM(80, std::nullopt);
    liste.append(vorhang);
    return liste;
}

QList<Material> baueAkustik()
{
    QList<Material> liste;
    for (const AkustikZeile &z : akustikZeilen) {
        Material m;
        m.id = QString::fromUtf8(z.id);
        m.bezeichnung = QString::fromUtf8(z.bezeichnung);
        if (m.id.contains(u"decke"_s) || m.id.contains(u"mineralfaser"_s))
            m.kategorie = MaterialKategorie::daemmung;
        m.quelle = u"DIN 18041:2016-03 Anh.B"_s;
        m.optik = optikIn(z.farbe, akustikGlanzgrad);
        m.licht = MaterialLicht {z.rho};
        m.akustik = schall(QList<double>(std::begin(z.alpha), std::end(z.alpha)),
                           z.alphaW,
                           QString::fromUtf8(z.klasse));
        m.brandschutz =
            MaterialBrandschutz {z.euroklasse, RauchKlasse::s1, BrennAbtropfKlasse::d0, {}};
        if (z.preisProQM)
            m.kosten = kostenProQM(*z.preisProQM, u"BBSR-Kennwerte"_s);
        liste.append(m);
    }
    return liste;
}

struct StandardKatalog
{
    QList<Material> alle;
    QHash<QString, qsizetype> nachId;

    StandardKatalog()
        : alle(materialstandard::baueAlle())
    {
        nachId.reserve(alle.size());
        for (qsizetype i = 0; i < alle.size(); ++i)
            nachId.insert(alle[i].id, i);
    }
};

const StandardKatalog &standardKatalog()
{
    static const StandardKatalog katalog;
    return katalog;
}

} // namespace

namespace materialstandard {

const QList<Material> &kuratiert()
{
    static const QList<Material> liste = baueKuratiert();
    return liste;
}

const QList<Material> &akustik()
{
    static const QList<Material> liste = baueAkustik();
    return liste;
}

const QList<Material> &bauphysikDin4108()
{
    static const QList<Material> liste = [] {
        QList<Material> l;
        for (const BauteilMaterial &b : materialkatalog::alle())
            l.append(materialkatalog::alsMaterial(b));
        return l;
    }();
    return liste;
}

QList<Material> baueAlle()
{
    QList<Material> teile[] = {baueKuratiert(),
                               ralkatalog::baueClassic(),
                               ralkatalog::baueDesign(),
                               baueAkustik(),
                               bauphysikDin4108()};
    qsizetype anzahl = 0;
    for (const QList<Material> &teil : teile)
        anzahl += teil.size();
    // Reserved and moved: a material is large, and copying each one again while the list
    // grows took most of the build.
    QList<Material> liste;
    liste.reserve(anzahl);
    QSet<QString> ids;
    ids.reserve(anzahl);
    for (QList<Material> &teil : teile) {
        for (Material &m : teil) {
            if (ids.contains(m.id))
                continue;
            ids.insert(m.id);
            liste.append(std::move(m));
        }
    }
    return liste;
}

const QList<Material> &alle()
{
    return standardKatalog().alle;
}

const Material *nachId(const QString &id)
{
    const StandardKatalog &k = standardKatalog();
    const auto it = k.nachId.constFind(id);
    return it == k.nachId.cend() ? nullptr : &k.alle[*it];
}

std::optional<double> reflexionsgradVon(const QString &id)
{
    const Material *m = nachId(id);
    if (!m)
        return std::nullopt;
    if (const auto rho = material::reflexionsgrad(*m))
        return rho;
    if (m->optik && m->optik->rgbHex)
        return material::reflexionsgradAusRgb(*m->optik->rgbHex);
    return std::nullopt;
}

} // namespace materialstandard
