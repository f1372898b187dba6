#include "logik/planung/KiPlacementValidator.h"

#include "kern/Zahl.h"

#include <QSet>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

double kiAbstandZuStrecke(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l = QPointF::dotProduct(d, d);
    QPointF naechster = a;
    if (l >= 1e-12) {
        const double t = std::clamp(QPointF::dotProduct(p - a, d) / l, 0.0, 1.0);
        naechster = a + t * d;
    }
    return std::hypot(p.x() - naechster.x(), p.y() - naechster.y());
}

QString positionsNr(qsizetype i)
{
    return QString::number(i);
}

} // namespace

bool KiPlacementValidator::punktInPolygon(QPointF p, const QList<QPointF> &polygon)
{
    const qsizetype n = polygon.size();
    if (n < 3)
        return false;
    bool innen = false;
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF &pi = polygon[i];
        const QPointF &pj = polygon[j];
        if ((pi.y() > p.y()) != (pj.y() > p.y())) {
            double dy = pj.y() - pi.y();
            if (std::abs(dy) < 1e-9)
                dy = 1e-9;
            const double x = (pj.x() - pi.x()) * (p.y() - pi.y()) / dy + pi.x();
            if (p.x() < x)
                innen = !innen;
        }
    }
    return innen;
}

double KiPlacementValidator::abstandZuPolygonRand(QPointF p, const QList<QPointF> &polygon)
{
    const qsizetype n = polygon.size();
    if (n < 2)
        return std::numeric_limits<double>::infinity();
    double d = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < n; ++i)
        d = std::min(d, kiAbstandZuStrecke(p, polygon[i], polygon[(i + 1) % n]));
    return d;
}

KiPlacementVorschlag KiPlacementValidator::validiere(const KiPlacementVorschlag &vorschlag,
                                                     const KiPlacementAnfrage &anfrage)
{
    QSet<QString> katalog;
    for (const KiPlacementLeuchtenKandidat &k : anfrage.leuchten)
        katalog.insert(k.id);
    const QList<QPointF> &polygon = anfrage.raumKontext.polygonM;
    const double hoechsteHoehe = anfrage.raumKontext.deckenhoeheM + deckenZugabeM;

    KiPlacementVorschlag ergebnis = vorschlag;
    ergebnis.positionen.clear();
    QList<QString> hinweise;
    const qsizetype anzahl = std::min<qsizetype>(vorschlag.positionen.size(), hoechstensPositionen);
    if (vorschlag.positionen.size() > anzahl)
        hinweise.append(u"Nur die ersten "_s + positionsNr(anzahl) + u" von "_s
                        + positionsNr(vorschlag.positionen.size())
                        + u" Positionen wurden geprüft."_s);
    for (qsizetype i = 0; i < anzahl; ++i) {
        const KiPlacementPosition &p = vorschlag.positionen[i];
        const QString pos = u"Position "_s + positionsNr(i + 1);
        if (!katalog.contains(p.leuchtenId)) {
            hinweise.append(pos + u": leuchten_id \""_s + p.leuchtenId
                            + u"\" nicht im Katalog — verworfen."_s);
            continue;
        }
        if (!punktInPolygon(p.positionM, polygon)) {
            hinweise.append(pos + u" liegt außerhalb des Raum-Polygons — verworfen."_s);
            continue;
        }
        const double wand = abstandZuPolygonRand(p.positionM, polygon);
        if (wand < mindestWandabstandM) {
            hinweise.append(pos + u": Wandabstand "_s + zahl::fest(wand, 2)
                            + u" m < 0.3 m — verworfen."_s);
            continue;
        }
        qsizetype ueberlappt = -1;
        for (qsizetype a = 0; a < ergebnis.positionen.size(); ++a) {
            const QPointF d = ergebnis.positionen[a].positionM - p.positionM;
            if (std::hypot(d.x(), d.y()) < mindestAbstandM) {
                ueberlappt = a;
                break;
            }
        }
        if (ueberlappt >= 0) {
            hinweise.append(pos + u" überlappt mit Position "_s + positionsNr(ueberlappt + 1)
                            + u" (< 0.5 m) — verworfen."_s);
            continue;
        }
        // a height that is no number fails both bounds
        if (!(p.montagehoeheM >= mindestMontagehoeheM && p.montagehoeheM <= hoechsteHoehe)) {
            hinweise.append(pos + u": Montagehöhe "_s + zahl::fest(p.montagehoeheM, 2)
                            + u" m außerhalb plausibler Spanne (0.3–"_s
                            + zahl::fest(hoechsteHoehe, 2) + u" m) — verworfen."_s);
            continue;
        }
        ergebnis.positionen.append(p);
    }
    if (ergebnis.positionen.isEmpty() && !vorschlag.positionen.isEmpty())
        hinweise.append(u"Alle "_s + positionsNr(vorschlag.positionen.size())
                        + u" KI-Vorschläge wurden verworfen — bitte Raum/Katalog prüfen."_s);
    ergebnis.hinweise.append(hinweise);
    return ergebnis;
}
