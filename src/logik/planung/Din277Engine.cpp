#include "logik/planung/Din277Engine.h"

#include "logik/planung/WohnflaechenEngine.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RaumWohnflaecheDaten.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// below this the hull counts as not drawn
constexpr double dinHuelleMindestM2 = 0.01;
// without a drawn hull the walls are taken as 7 % on top of the rooms
constexpr double dinWandZuschlag = 1.07;

bool dinEnthaeltEines(const QString &text, const QStringList &woerter)
{
    return std::any_of(
        woerter.begin(), woerter.end(), [&text](const QString &w) { return text.contains(w); });
}

} // namespace

Din277Ergebnis &Din277Ergebnis::operator+=(const Din277Ergebnis &b)
{
    bgfM2 += b.bgfM2;
    nrfM2 += b.nrfM2;
    nufM2 += b.nufM2;
    tfM2 += b.tfM2;
    vfM2 += b.vfM2;
    kgfM2 += b.kgfM2;
    return *this;
}

Din277Kategorie Din277Engine::klassifiziereRaum(const RaumModel &raum,
                                                const std::optional<RaumWohnflaecheDaten> &daten)
{
    if (daten)
        return daten->din277;
    const QString text = (raum.bezeichnung + u' ' + raum.normBereich).toLower();
    // the circulation words first: a "Technik-Flur" is a corridor
    static const QStringList verkehr {u"flur"_s, u"treppe"_s, u"verkehr"_s, u"aufzug"_s};
    static const QStringList technik {
        u"heizraum"_s, u"technik"_s, u"schacht"_s, u"haustechnik"_s, u"lüftungs"_s};
    if (dinEnthaeltEines(text, verkehr))
        return Din277Kategorie::verkehrsflaeche;
    if (dinEnthaeltEines(text, technik))
        return Din277Kategorie::technikflaeche;
    return Din277Kategorie::nutzungsflaeche;
}

Din277Ergebnis Din277Engine::fuerEtage(const EtageModel &etage)
{
    Din277Ergebnis e;
    double raeume = 0;
    for (const RaumModel &r : etage.raeume) {
        const double a = WohnflaechenEngine::bgfM2(r, r.wohnflaecheDaten);
        raeume += a;
        switch (klassifiziereRaum(r, r.wohnflaecheDaten)) {
        case Din277Kategorie::nutzungsflaeche:
            e.nufM2 += a;
            break;
        case Din277Kategorie::technikflaeche:
            e.tfM2 += a;
            break;
        case Din277Kategorie::verkehrsflaeche:
            e.vfM2 += a;
            break;
        case Din277Kategorie::konstruktionsGrundflaeche:
            break;
        }
    }
    double huelle = 0;
    for (const CanvasPolygon &p : etage.aussenHuelle)
        if (p.punkte.size() >= 3)
            huelle += WohnflaechenEngine::polygonFlaecheM2(p.punkte);
    e.bgfM2 = huelle > dinHuelleMindestM2 ? huelle : dinWandZuschlag * raeume;
    e.nrfM2 = e.nufM2 + e.tfM2 + e.vfM2;
    e.kgfM2 = std::max(0.0, e.bgfM2 - e.nrfM2);
    return e;
}

Din277Ergebnis Din277Engine::fuerGebaeude(const GebaeudeModel &gebaeude)
{
    Din277Ergebnis summe;
    for (const EtageModel &e : gebaeude.etagen)
        summe += fuerEtage(e);
    return summe;
}

Din277Ergebnis Din277Engine::fuerProjekt(const ProjektModel &projekt)
{
    Din277Ergebnis summe;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            summe += fuerGebaeude(b);
    return summe;
}

namespace din277 {

namespace {

struct DinKategorieZeile
{
    QString kurz;
    QString lang;
};

// in the enum's order
const DinKategorieZeile &dinZeile(Din277Kategorie kategorie)
{
    static const DinKategorieZeile zeilen[] = {
        {u"NUF"_s, u"NUF — Nutzungsfläche"_s},
        {u"TF"_s, u"TF — Technikfläche"_s},
        {u"VF"_s, u"VF — Verkehrsfläche"_s},
        {u"KGF"_s, u"KGF — Konstruktions-Grundfläche"_s},
    };
    return zeilen[static_cast<int>(kategorie)];
}

} // namespace

QString kurz(Din277Kategorie kategorie)
{
    return dinZeile(kategorie).kurz;
}

QString lang(Din277Kategorie kategorie)
{
    return dinZeile(kategorie).lang;
}

} // namespace din277
