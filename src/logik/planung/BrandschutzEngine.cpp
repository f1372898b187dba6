#include "logik/planung/BrandschutzEngine.h"

#include "kern/DateiName.h"
#include "kern/Zahl.h"
#include "logik/planung/WohnflaechenEngine.h"
#include "models/projekt/Brandabschnitt.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/RaumModel.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double bsEinheitenProM = 50;
// Up to this many outline points every pair is compared; longer outlines compare the pairs of
// their convex hull only, which holds the farthest pair.
constexpr qsizetype bsPaareDirektBis = 64;

double bsWurzel(double s)
{
    return s > 0 ? std::sqrt(s) : 0;
}

double bsAbstandM(const QPointF &a, const QPointF &b)
{
    const double dx = (a.x() - b.x()) / bsEinheitenProM;
    const double dy = (a.y() - b.y()) / bsEinheitenProM;
    return bsWurzel(dx * dx + dy * dy);
}

double bsGroessterAbstandM(const QList<QPointF> &punkte)
{
    double laengste = 0;
    for (qsizetype i = 0; i < punkte.size(); ++i)
        for (qsizetype j = i + 1; j < punkte.size(); ++j)
            laengste = std::max(laengste, bsAbstandM(punkte[i], punkte[j]));
    return laengste;
}

double bsKreuz(const QPointF &o, const QPointF &a, const QPointF &b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Andrew's monotone chain; collinear points are kept off the hull, they lie between two of its
// corners and are never farther apart than those.
QList<QPointF> bsHuelle(QList<QPointF> punkte)
{
    punkte.erase(std::remove_if(punkte.begin(),
                                punkte.end(),
                                [](const QPointF &p) {
                                    return !std::isfinite(p.x()) || !std::isfinite(p.y());
                                }),
                 punkte.end());
    std::sort(punkte.begin(), punkte.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (punkte.size() < 3)
        return punkte;
    QList<QPointF> huelle(2 * punkte.size());
    qsizetype k = 0;
    for (const QPointF &p : punkte) {
        while (k >= 2 && bsKreuz(huelle[k - 2], huelle[k - 1], p) <= 0)
            --k;
        huelle[k++] = p;
    }
    const qsizetype unten = k + 1;
    for (qsizetype i = punkte.size() - 1; i-- > 0;) {
        while (k >= unten && bsKreuz(huelle[k - 2], huelle[k - 1], punkte[i]) <= 0)
            --k;
        huelle[k++] = punkte[i];
    }
    huelle.resize(k - 1);
    return huelle;
}

QString bsEtagenName(const EtageModel &etage)
{
    return u"Etage "_s + etage.bezeichnung;
}

} // namespace

double BrandschutzEngine::maxDiagonaleM(const RaumModel &raum)
{
    if (raum.polygon.size() < 2) {
        if (raum.laengeM > 0 && raum.breiteM > 0)
            return bsWurzel(raum.laengeM * raum.laengeM + raum.breiteM * raum.breiteM);
        return 0;
    }
    if (raum.polygon.size() <= bsPaareDirektBis)
        return bsGroessterAbstandM(raum.polygon);
    return bsGroessterAbstandM(bsHuelle(raum.polygon));
}

QList<BrandschutzAbschnittErgebnis> BrandschutzEngine::pruefeEtage(const EtageModel &etage,
                                                                   GebaeudeKlasse klasse)
{
    Brandabschnitt ganz;
    ganz.bezeichnung = bsEtagenName(etage);
    for (const RaumModel &r : etage.raeume)
        ganz.raumIds.append(r.id);
    ganz.hatZweiteFluchtmoeglichkeit = false;
    return {pruefeAbschnitt(ganz, etage, klasse)};
}

QList<BrandschutzAbschnittErgebnis> BrandschutzEngine::pruefeEtage(
    const EtageModel &etage, GebaeudeKlasse klasse, const QList<Brandabschnitt> &abschnitte)
{
    QList<BrandschutzAbschnittErgebnis> ergebnisse;
    QSet<QString> erfasst;
    for (const Brandabschnitt &a : abschnitte) {
        Brandabschnitt hier = a;
        hier.raumIds.clear();
        for (const RaumModel &r : etage.raeume)
            if (a.raumIds.contains(r.id)) {
                hier.raumIds.append(r.id);
                erfasst.insert(r.id);
            }
        if (!hier.raumIds.isEmpty())
            ergebnisse.append(pruefeAbschnitt(hier, etage, klasse));
    }
    if (ergebnisse.isEmpty())
        return pruefeEtage(etage, klasse);
    Brandabschnitt rest;
    rest.bezeichnung = bsEtagenName(etage);
    for (const RaumModel &r : etage.raeume)
        if (!erfasst.contains(r.id))
            rest.raumIds.append(r.id);
    if (!rest.raumIds.isEmpty())
        ergebnisse.append(pruefeAbschnitt(rest, etage, klasse));
    return ergebnisse;
}

BrandschutzAbschnittErgebnis BrandschutzEngine::pruefeAbschnitt(const Brandabschnitt &abschnitt,
                                                                const EtageModel &etage,
                                                                GebaeudeKlasse klasse)
{
    BrandschutzAbschnittErgebnis e;
    e.bezeichnung = abschnitt.bezeichnung;
    for (const RaumModel &r : etage.raeume) {
        if (!abschnitt.raumIds.isEmpty() && !abschnitt.raumIds.contains(r.id))
            continue;
        e.bgfM2 += WohnflaechenEngine::bgfM2(r, r.wohnflaecheDaten);
        e.rettungswegM = std::max(e.rettungswegM, maxDiagonaleM(r));
    }
    const int flaecheGrenze = elemente::maxBrandabschnittGroesseM2(klasse);
    const int wegGrenze = elemente::maxRettungswegLaengeM(klasse);
    const bool flaecheZuGross = e.bgfM2 > flaecheGrenze;
    e.rettungswegUeberschritten = e.rettungswegM > wegGrenze;
    const bool zweiterFehlt =
        brandschutz::zweiterRettungswegPflicht(klasse) && !abschnitt.hatZweiteFluchtmoeglichkeit;
    if (flaecheZuGross)
        e.hinweise.append(
            u"BGF %1 m² > %2 m² zulässig (%3)"_s.arg(zahl::anzeige(e.bgfM2, 0),
                                                     QString::number(flaecheGrenze),
                                                     brandschutz::klassenText(klasse)));
    if (e.rettungswegUeberschritten)
        e.hinweise.append(u"Rettungsweg %1 m > %2 m zulässig"_s.arg(
            zahl::anzeige(e.rettungswegM, 1), QString::number(wegGrenze)));
    if (zweiterFehlt)
        e.hinweise.append(u"Zweiter Rettungsweg Pflicht für "_s + brandschutz::klassenText(klasse));
    e.erfuellt = !flaecheZuGross && !e.rettungswegUeberschritten && !zweiterFehlt;
    return e;
}

namespace brandschutz {

namespace {

struct BsKlassenZeile
{
    QString text;
    QString beschreibung;
};

// in the enum's order
const BsKlassenZeile &bsZeile(GebaeudeKlasse klasse)
{
    static const BsKlassenZeile zeilen[] = {
        {u"GK 1"_s, u"freistehend ≤ 7 m, ≤ 2 NE"_s},
        {u"GK 2"_s, u"nicht freistehend ≤ 7 m, ≤ 2 NE"_s},
        {u"GK 3"_s, u"sonstige ≤ 7 m"_s},
        {u"GK 4"_s, u"≤ 13 m, NE ≤ 400 m²"_s},
        {u"GK 5"_s, u"übrige (z.B. > 13 m, < 22 m)"_s},
        {u"Sonderbau"_s, u"Hochhaus > 22 m / Versammlung / etc."_s},
    };
    return zeilen[static_cast<int>(klasse)];
}

} // namespace

QString klassenText(GebaeudeKlasse klasse)
{
    return bsZeile(klasse).text;
}

QString beschreibung(GebaeudeKlasse klasse)
{
    return bsZeile(klasse).beschreibung;
}

bool zweiterRettungswegPflicht(GebaeudeKlasse klasse)
{
    return klasse != GebaeudeKlasse::gk1 && klasse != GebaeudeKlasse::gk2;
}

QString rettungsplanDateiName(const QString &projektName)
{
    return u"Rettungsplan_"_s + dateiname::sicherKurz(projektName) + u".pdf"_s;
}

} // namespace brandschutz
