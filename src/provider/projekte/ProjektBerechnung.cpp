#include "provider/projekte/ProjektBerechnung.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "logik/beleuchtung/Beleuchtung2021.h"
#include "logik/beleuchtung/Parallel.h"
#include "logik/beleuchtung/RadiosityPatches.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/BeleuchtungsEingaben.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QHash>
#include <QPromise>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// One room as its worker gets it: copies only.
struct RaumArbeit
{
    RaumModel raum;
    EtageModel etage;
    double pixelProMeter = projekte::engineEinheitenJeMeter;
    beleuchtung::Katalog katalog;
    std::optional<beleuchtung::BerechnungsMethode> methode;
    LichtDebugSchalter debug;
    int threads = 0;
};

// What the run records of a room with a result.
struct RaumEintrag
{
    RaumErgebnisWerte werte;
    std::optional<int> raIst;
    std::optional<QList<ZonenModel>> zonen;
    bool deckeOderZylinder = false;
    std::optional<double> deckenEmMittel;
    std::optional<double> deckenEmMin;
    std::optional<double> zylindrischEm;
    std::optional<double> zylindrischEmMin;
    std::optional<double> modellingIndex;
    std::optional<projekt::Gitter> bodenLuxGitterDirekt;
    std::optional<projekt::Gitter> deckenLuxGitterDirekt;
    std::optional<QMap<int, projekt::Gitter>> wandLuxGitterDirekt;
};

struct RaumSchrittErgebnis
{
    std::optional<QString> fehler;
    beleuchtung::BerechnungsErgebnis ergebnis;
    std::optional<RaumEintrag> eintrag;
};

struct FluchtwegErgebnis
{
    std::optional<QString> fehler;
    std::optional<QList<RettungswegModel>> wege;
};

std::optional<int> laufRaIst(const RaumModel &raum, const beleuchtung::Katalog &katalog)
{
    std::optional<int> ra;
    for (const LeuchtenInstanz &l : raum.leuchten) {
        const auto it = katalog.constFind(l.leuchtenId);
        if (it != katalog.constEnd() && (!ra || it->cri < *ra))
            ra = it->cri;
    }
    return ra;
}

std::optional<QList<ZonenModel>> laufZonen(const RaumModel &raum, const RaumArbeit &a)
{
    if (raum.zusatzZonen.isEmpty() || raum.leuchten.isEmpty())
        return std::nullopt;
    const double massstab = a.pixelProMeter;
    const std::optional<double> flaeche =
        raum.flaeche > 0 ? std::optional(raum.flaeche) : std::nullopt;
    const QList<beleuchtung::LeuchtenInstanz> alle = projekte::leuchtenEingabe(raum.leuchten);
    QList<ZonenModel> neu;
    bool geaendert = false;
    for (const ZonenModel &zone : raum.zusatzZonen) {
        if (zone.geometrie.size() < 3) {
            neu.append(zone);
            continue;
        }
        QList<LeuchtenInstanz> inZone;
        if (zone.gruppenId) {
            inZone = raum.leuchten;
        } else {
            for (const LeuchtenInstanz &l : raum.leuchten)
                if (projekte::punktInPolygon(l.position * massstab, zone.geometrie))
                    inZone.append(l);
        }
        beleuchtung::ZonenParameter parameter = projekte::zonenParameter(zone.parameter);
        parameter.wartungsfaktor = raum.wartungsfaktor;
        const beleuchtung::BerechnungsErgebnis e =
            beleuchtung::BeleuchtungsEngine::berechneZone(alle,
                                                          projekte::leuchtenEingabe(inZone),
                                                          a.katalog,
                                                          parameter,
                                                          flaeche,
                                                          raum.polygon,
                                                          massstab,
                                                          zone.name,
                                                          zone.geometrie,
                                                          a.threads);
        if (!(e.emMittelwert > 0)) {
            neu.append(zone);
            continue;
        }
        ZonenModel z = zone;
        z.emMittelwert = e.emMittelwert;
        z.emMinimum = e.emMinimum;
        z.emMaximum = e.emMaximum;
        z.uniformitaet = e.uniformitaet;
        if (e.ugr)
            z.ugrBerechnet = e.ugr;
        neu.append(std::move(z));
        geaendert = true;
    }
    return geaendert ? std::optional(neu) : std::nullopt;
}

QString laufZeilen(const projekt::Gitter &g)
{
    return QString::number(g.size()) + u'x' + QString::number(g.isEmpty() ? 0 : g.zeile(0).size());
}

RaumSchrittErgebnis laufRaumBerechnen(const RaumArbeit &a)
{
    RaumSchrittErgebnis s;
    try {
        const projekte::RaumRechenEingabe rechnen = projekte::raumRechenEingabe(a.etage, a.raum);
        const beleuchtung::RaumEingabe &eingabe = rechnen.raum;
        beleuchtung::RechenOptionen optionen;
        optionen.methode = a.methode.value_or(beleuchtung::BerechnungsMethode::radiosity);
        optionen.debugPatchExport = a.debug.radiosityPatches;
        optionen.debugSchattenwurf = a.debug.radiosityShadows;
        optionen.threads = a.threads;
        optionen.mitZylindrisch = true;
        s.ergebnis = beleuchtung::BeleuchtungsEngine::berechneRaum(
            a.katalog, eingabe, optionen, rechnen.etage);
        const beleuchtung::BerechnungsErgebnis &e = s.ergebnis;
        if (!(e.emMittelwert > 0))
            return s;
        RaumEintrag eintrag;
        eintrag.werte = projekte::ergebnisWerte(e);
        eintrag.bodenLuxGitterDirekt = e.bodenLuxGitterDirekt;
        eintrag.deckenLuxGitterDirekt = e.deckenLuxGitterDirekt;
        eintrag.wandLuxGitterDirekt = e.wandLuxGitterDirekt;
        if (a.debug.lightmapPlumbing && e.deckenLuxGitter)
            logbuch::eintrag(u"LightmapPlumbing"_s,
                             u"raum="_s + a.raum.id + u" boden="_s + laufZeilen(e.luxGitter)
                                 + u" decke="_s + laufZeilen(*e.deckenLuxGitter) + u" wandKanten="_s
                                 + QString::number(e.wandLuxGitter ? e.wandLuxGitter->size() : 0));
        eintrag.raIst = laufRaIst(a.raum, a.katalog);
        eintrag.zonen = laufZonen(a.raum, a);
        const auto decke =
            beleuchtung::Beleuchtung2021::deckeAusPatches(e.deckenLuxGitter, a.raum.wartungsfaktor);
        const auto zylinder = beleuchtung::Beleuchtung2021::zylindrisch(
            a.katalog, eingabe, e.emMittelwert, a.threads, e.zylinderIndirekt);
        if (decke || zylinder) {
            eintrag.deckeOderZylinder = true;
            if (decke) {
                eintrag.deckenEmMittel = decke->mittel;
                eintrag.deckenEmMin = decke->minimum;
            }
            if (zylinder) {
                eintrag.zylindrischEm = zylinder->mittel;
                eintrag.zylindrischEmMin = zylinder->minimum;
                eintrag.modellingIndex = zylinder->modelling;
            }
        }
        s.eintrag = std::move(eintrag);
    } catch (const std::exception &e) {
        s.fehler = fehlerText(e);
    } catch (...) {
        s.fehler = u"Unbekannter Fehler in der Raumberechnung"_s;
    }
    return s;
}

// What an escape route is calculated from: its branches in the engine's units, its width and
// the floor's emergency luminaires assigned to it.
struct WegEingabe
{
    QList<QList<QPointF>> aeste;
    double breiteM = 0;
    QList<beleuchtung::LeuchtenInstanz> leuchten;

    bool operator==(const WegEingabe &) const = default;
};

WegEingabe wegEingabe(const EtageModel &etage, const RettungswegModel &weg)
{
    WegEingabe e;
    const double pixelProMeter = projekte::massstab(etage);
    for (const RettungswegAst &ast : weg.aeste)
        e.aeste.append(projekte::engineUmriss(ast.punkte, pixelProMeter));
    e.breiteM = weg.breiteM;
    for (const RaumModel &r : etage.raeume)
        for (const LeuchtenInstanz &l : r.leuchten)
            if (l.kontext == LeuchtenKontext::notbeleuchtung && l.rettungswegId == weg.id)
                e.leuchten.append(projekte::leuchteEingabe(l));
    return e;
}

FluchtwegErgebnis laufFluchtwege(const EtageModel &etage, const beleuchtung::Katalog &katalog)
{
    FluchtwegErgebnis f;
    try {
        bool notLeuchten = false;
        for (const RaumModel &r : etage.raeume)
            for (const LeuchtenInstanz &l : r.leuchten)
                notLeuchten = notLeuchten || l.kontext == LeuchtenKontext::notbeleuchtung;
        if (!notLeuchten || etage.rettungswege.isEmpty())
            return f;
        QList<RettungswegModel> wege;
        for (const RettungswegModel &weg : etage.rettungswege) {
            const WegEingabe eingabe = wegEingabe(etage, weg);
            if (eingabe.leuchten.isEmpty()) {
                wege.append(weg);
                continue;
            }
            const beleuchtung::BerechnungsErgebnis e =
                beleuchtung::BeleuchtungsEngine::berechneRettungsweg(
                    eingabe.aeste, katalog, eingabe.leuchten, eingabe.breiteM);
            RettungswegModel neu = weg;
            if (e.emMittelwert > 0) {
                neu.emMittelwert = e.emMittelwert;
                neu.emMinimum = e.emMinimum;
                neu.emMaximum = e.emMaximum;
                neu.gleichmaessigkeit = e.uniformitaet;
            }
            wege.append(std::move(neu));
        }
        f.wege = std::move(wege);
    } catch (const std::exception &e) {
        f.fehler = fehlerText(e);
    } catch (...) {
        f.fehler = u"Unbekannter Fehler in der Fluchtwegberechnung"_s;
    }
    return f;
}

void laufEintragSchreiben(RaumModel &r, const RaumEintrag &e)
{
    projekte::ergebnisUebernehmen(r, e.werte);
    if (e.raIst)
        r.raIst = e.raIst;
    if (e.zonen)
        r.zusatzZonen = *e.zonen;
    if (e.deckeOderZylinder) {
        r.deckenEmMittel = e.deckenEmMittel;
        r.deckenEmMin = e.deckenEmMin;
        r.zylindrischEm = e.zylindrischEm;
        r.zylindrischEmMin = e.zylindrischEmMin;
        r.modellingIndex = e.modellingIndex;
    }
    if (e.bodenLuxGitterDirekt)
        r.bodenLuxGitterDirekt = e.bodenLuxGitterDirekt;
    if (e.deckenLuxGitterDirekt)
        r.deckenLuxGitterDirekt = e.deckenLuxGitterDirekt;
    if (e.wandLuxGitterDirekt)
        r.wandLuxGitterDirekt = e.wandLuxGitterDirekt;
}

// About how many patches a room's light exchange has: floor, ceiling and walls in patches of
// the default size.
double geschaetztePatches(const RaumModel &raum, double pixelProMeter)
{
    const beleuchtung::RaumEingabe e = projekte::raumEingabe(raum, pixelProMeter);
    double flaeche = e.laengeM * e.breiteM;
    double umfang = 2 * (e.laengeM + e.breiteM);
    if (e.polygon.size() >= 3) {
        double doppelt = 0;
        umfang = 0;
        for (qsizetype i = 0; i < e.polygon.size(); ++i) {
            const QPointF a = e.polygon.at(i) / projekte::engineEinheitenJeMeter;
            const QPointF b =
                e.polygon.at((i + 1) % e.polygon.size()) / projekte::engineEinheitenJeMeter;
            doppelt += a.x() * b.y() - b.x() * a.y();
            umfang += std::hypot(b.x() - a.x(), b.y() - a.y());
        }
        flaeche = std::abs(doppelt) / 2;
    }
    const double hoehe = e.deckenhoehe > 0 ? e.deckenhoehe : 3.0;
    const double patch = beleuchtung::standardPatchGroesseM * beleuchtung::standardPatchGroesseM;
    return (2 * flaeche + umfang * hoehe) / patch;
}

// A room as the run took it: its values are written only while it still is so.
struct RaumStand
{
    projekte::RaumRechenEingabe eingabe;
    QList<ZonenModel> zonen;
};

bool raumUnveraendert(const RaumStand &vorher, const EtageModel &etage, const RaumModel &raum)
{
    return vorher.zonen == raum.zusatzZonen
        && vorher.eingabe.gleicheRechnung(projekte::raumRechenEingabe(etage, raum));
}

// What one floor's write took over, for the answer of the run.
struct EtagenUebernahme
{
    QSet<QString> raeume;
    QStringList geaendert;
};

// Writes the run's values into the floor as it is now: a room or escape route changed since the
// run took it keeps its values and its stale mark, since the values belong to the old state.
void etageUebernehmen(EtageModel &e,
                      const EtageModel &vorher,
                      const QHash<QString, RaumStand> &staende,
                      const QHash<QString, RaumEintrag> &eintraege,
                      const std::optional<QList<RettungswegModel>> &wege,
                      EtagenUebernahme &uebernahme)
{
    for (RaumModel &r : e.raeume) {
        const auto it = eintraege.constFind(r.id);
        const auto stand = staende.constFind(r.id);
        if (it == eintraege.constEnd() || stand == staende.constEnd())
            continue;
        if (raumUnveraendert(*stand, e, r)) {
            laufEintragSchreiben(r, *it);
            uebernahme.raeume.insert(r.id);
        } else {
            if (r.emMittelwert)
                r.ergebnisVeraltet = true;
            uebernahme.geaendert.append(u"Raum „"_s + r.bezeichnung + u"“"_s);
        }
    }
    if (!wege)
        return;
    for (RettungswegModel &w : e.rettungswege) {
        const auto neu = std::find_if(
            wege->cbegin(), wege->cend(), [&](const RettungswegModel &n) { return n.id == w.id; });
        const auto alt = std::find_if(vorher.rettungswege.cbegin(),
                                      vorher.rettungswege.cend(),
                                      [&](const RettungswegModel &a) { return a.id == w.id; });
        if (neu == wege->cend() || alt == vorher.rettungswege.cend() || *neu == *alt)
            continue;
        if (wegEingabe(vorher, *alt) == wegEingabe(e, w)) {
            w.emMittelwert = neu->emMittelwert;
            w.emMinimum = neu->emMinimum;
            w.emMaximum = neu->emMaximum;
            w.gleichmaessigkeit = neu->gleichmaessigkeit;
        } else {
            uebernahme.geaendert.append(u"Rettungsweg „"_s + w.bezeichnung + u"“"_s);
        }
    }
}

} // namespace

// One step of a run: a room, or the escape routes of the floor whose rooms came before.
struct ProjektBerechnung::Lauf
{
    struct Schritt
    {
        // none: the escape routes of `etage`
        std::optional<RaumModel> raum;
        EtageModel etage;
        projekte::KnotenPfad etagePfad;
        double pixelProMeter = projekte::engineEinheitenJeMeter;
        // a room's threads: all of the run's for a room large enough to split, else one
        int threads = 1;
        double patches = 0;
    };

    QString projektId;
    beleuchtung::Katalog katalog;
    ProjektBerechnungsOptionen optionen;
    QPromise<ProjektBerechnungsErgebnis> versprechen;
    QList<Schritt> schritte;
    qsizetype naechster = 0;
    int gesamt = 0;
    int fertig = 0;
    QList<RaumBerechnungsErgebnis> raeume;
    QHash<QString, RaumEintrag> raumEintraege;
    QHash<QString, RaumStand> raumStaende;
    QHash<QString, QList<RettungswegModel>> wegeJeEtage;
    // the floors still to write, in tree order, and what the writes took over
    qsizetype naechsteEtage = 0;
    QSet<QString> geschrieben;
    QStringList hinweise;
    // rooms started, by step index; results are taken in step order
    QHash<qsizetype, QFuture<RaumSchrittErgebnis>> voraus;
    // the room steps in the order they are started, and how many are
    QList<qsizetype> startFolge;
    qsizetype gestartet = 0;
    // threads of the rooms under way
    int belegt = 0;
    // the step whose result is due but that has not started yet; -1: none
    qsizetype wartetAuf = -1;

    bool beendet = false;

    void beenden(ProjektBerechnungsErgebnis ergebnis)
    {
        beendet = true;
        versprechen.addResult(std::move(ergebnis));
        versprechen.finish();
    }
};

ProjektBerechnung::ProjektBerechnung(ProjektOperationen &rahmen, DebugQuelle debug, QObject *parent)
    : QObject(parent)
    , m_rahmen(rahmen)
    , m_debug(std::move(debug))
{}

ProjektBerechnung::~ProjektBerechnung() = default;

QFuture<ProjektBerechnungsErgebnis>
ProjektBerechnung::projektBerechnen(const QString &projektId,
                                    const beleuchtung::Katalog &katalog,
                                    const ProjektBerechnungsOptionen &optionen)
{
    auto lauf = std::make_shared<Lauf>();
    lauf->projektId = projektId;
    lauf->katalog = katalog;
    lauf->optionen = optionen;
    lauf->versprechen.start();
    QFuture<ProjektBerechnungsErgebnis> zukunft = lauf->versprechen.future();
    const ProjektModel *projekt = projekte::findeProjekt(m_rahmen.projekte(), projektId);
    if (!projekt) {
        lauf->beenden({});
        return zukunft;
    }
    const int threads = optionen.threads > 0 ? optionen.threads : beleuchtung::standardThreads();
    for (const GrundstueckModel &g : projekt->grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                const double ppm = projekte::massstab(e);
                const projekte::KnotenPfad pfad {projektId, g.id, b.id, e.id};
                for (const RaumModel &r : e.raeume)
                    if (!r.leuchten.isEmpty()) {
                        const double patches = geschaetztePatches(r, ppm);
                        // the engine splits an exchange of about patches² steps from this size
                        const bool gross = patches * patches >= beleuchtung::kleineArbeit;
                        lauf->schritte.append({r, e, pfad, ppm, gross ? threads : 1, patches});
                        lauf->startFolge.append(lauf->schritte.size() - 1);
                        lauf->raumStaende.insert(
                            r.id, {projekte::raumRechenEingabe(e, r), r.zusatzZonen});
                        ++lauf->gesamt;
                    }
                lauf->schritte.append({std::nullopt, e, pfad, ppm});
            }
    // The large rooms start first, largest first, on all threads: started late, one of them
    // would run on alone at the end. The small ones follow in step order, several at once.
    std::stable_sort(lauf->startFolge.begin(),
                     lauf->startFolge.end(),
                     [&s = lauf->schritte](qsizetype a, qsizetype b) {
                         const bool grossA = s[a].threads > 1;
                         const bool grossB = s[b].threads > 1;
                         return grossA != grossB ? grossA : grossA && s[a].patches > s[b].patches;
                     });
    naechsterSchritt(lauf);
    return zukunft;
}

void ProjektBerechnung::naechsterSchritt(const std::shared_ptr<Lauf> &lauf)
{
    if (lauf->versprechen.isCanceled()) {
        lauf->beenden({LaufAusgang::abgebrochen, {}, {}, {}});
        return;
    }
    if (lauf->naechster >= lauf->schritte.size()) {
        abschliessen(lauf);
        return;
    }
    vorausStarten(lauf);
    const qsizetype index = lauf->naechster++;
    const Lauf::Schritt schritt = lauf->schritte[index];
    if (!schritt.raum) {
        const FluchtwegErgebnis f = laufFluchtwege(schritt.etage, lauf->katalog);
        if (f.fehler) {
            lauf->beenden({LaufAusgang::fehlgeschlagen, *f.fehler, {}, {}});
            return;
        }
        if (f.wege)
            lauf->wegeJeEtage.insert(schritt.etage.id, *f.wege);
        naechsterSchritt(lauf);
        return;
    }
    if (lauf->optionen.onFortschritt)
        lauf->optionen.onFortschritt(lauf->fertig, lauf->gesamt, schritt.raum->bezeichnung);
    if (!lauf->voraus.contains(index)) {
        // all threads are taken; vorausStarten takes the result up once it starts the room
        lauf->wartetAuf = index;
        return;
    }
    ergebnisAbwarten(lauf, index);
}

void ProjektBerechnung::ergebnisAbwarten(const std::shared_ptr<Lauf> &lauf, qsizetype index)
{
    fortsetzung::wennFertig(
        lauf->voraus.take(index), this, [this, lauf, index](const RaumSchrittErgebnis &s) {
            ++lauf->fertig;
            if (s.fehler) {
                lauf->beenden({LaufAusgang::fehlgeschlagen, *s.fehler, {}, {}});
                return;
            }
            const RaumModel &raum = *lauf->schritte[index].raum;
            if (!s.ergebnis.ausgelasseneLeuchten.isEmpty())
                lauf->hinweise.append(u"Raum „"_s + raum.bezeichnung + u"“: "_s
                                      + beleuchtung::BeleuchtungsEngine::hinweisAusgelassen(
                                          s.ergebnis.ausgelasseneLeuchten));
            if (s.eintrag) {
                lauf->raumEintraege.insert(raum.id, *s.eintrag);
                lauf->raeume.append({raum.id,
                                     raum.normBereich,
                                     s.ergebnis.luxGitter,
                                     s.ergebnis.emMaximum,
                                     s.ergebnis.gitterOrigin,
                                     s.ergebnis.gitterSchritt});
            }
            naechsterSchritt(lauf);
        });
}

void ProjektBerechnung::vorausStarten(const std::shared_ptr<Lauf> &lauf)
{
    // Rooms are independent: as many threads as the run has are kept busy, by many small rooms
    // at once or by one large room on all of them, each room on its own share only. Results
    // are still taken, reported and written in tree order.
    if (lauf->beendet || lauf->versprechen.isCanceled())
        return;
    const int gleichzeitig = std::max(
        1, lauf->optionen.threads > 0 ? lauf->optionen.threads : beleuchtung::standardThreads());
    while (lauf->gestartet < lauf->startFolge.size()) {
        const qsizetype i = lauf->startFolge[lauf->gestartet];
        const Lauf::Schritt &schritt = lauf->schritte[i];
        if (lauf->belegt > 0 && lauf->belegt + schritt.threads > gleichzeitig)
            break;
        ++lauf->gestartet;
        lauf->belegt += schritt.threads;
        RaumArbeit arbeit {*schritt.raum,
                           schritt.etage,
                           schritt.pixelProMeter,
                           lauf->katalog,
                           lauf->optionen.methode,
                           m_debug ? m_debug() : LichtDebugSchalter {},
                           schritt.threads};
        const QFuture<RaumSchrittErgebnis> zukunft =
            QtConcurrent::run([arbeit = std::move(arbeit)] { return laufRaumBerechnen(arbeit); });
        lauf->voraus.insert(i, zukunft);
        fortsetzung::wennFertig(
            zukunft,
            this,
            [this, lauf, threads = schritt.threads](const QFuture<RaumSchrittErgebnis> &) {
                lauf->belegt -= threads;
                vorausStarten(lauf);
            });
        if (lauf->wartetAuf == i) {
            lauf->wartetAuf = -1;
            ergebnisAbwarten(lauf, i);
        }
    }
}

void ProjektBerechnung::abschliessen(const std::shared_ptr<Lauf> &lauf)
{
    // One write per floor, each through the floor's conflict check and on the floor as it is
    // when the write runs.
    while (lauf->naechsteEtage < lauf->schritte.size()) {
        const Lauf::Schritt &schritt = lauf->schritte[lauf->naechsteEtage++];
        if (schritt.raum)
            continue;
        const QString etageId = schritt.etage.id;
        QHash<QString, RaumEintrag> eintraege;
        for (const RaumModel &r : schritt.etage.raeume)
            if (const auto it = lauf->raumEintraege.constFind(r.id);
                it != lauf->raumEintraege.constEnd())
                eintraege.insert(r.id, *it);
        const auto w = lauf->wegeJeEtage.constFind(etageId);
        const std::optional<QList<RettungswegModel>> wege =
            w != lauf->wegeJeEtage.constEnd() ? std::optional(*w) : std::nullopt;
        if (eintraege.isEmpty() && !wege)
            continue;
        AenderungsArt art;
        art.konfliktEtageId = etageId;
        auto uebernahme = std::make_shared<EtagenUebernahme>();
        fortsetzung::wennFertig(
            m_rahmen.aendereEtage(
                schritt.etagePfad,
                art,
                [vorher = schritt.etage, staende = lauf->raumStaende, eintraege, wege, uebernahme](
                    EtageModel &e) {
                    *uebernahme = {};
                    etageUebernehmen(e, vorher, staende, eintraege, wege, *uebernahme);
                }),
            this,
            [this, lauf, uebernahme, name = schritt.etage.bezeichnung](const Aenderung &a) {
                switch (a.ausgang) {
                case Ausgang::angewendet:
                    lauf->geschrieben.unite(uebernahme->raeume);
                    for (const QString &was : uebernahme->geaendert)
                        lauf->hinweise.append(was
                                              + u": während der Berechnung geändert – "
                                                u"Ergebnis nicht übernommen, bitte erneut "
                                                u"berechnen."_s);
                    break;
                case Ausgang::konflikt:
                    lauf->hinweise.append(u"Etage „"_s + name
                                          + u"“: nicht gespeichert – eine neuere Fassung des "
                                            u"Projekts liegt in der Cloud."_s);
                    break;
                case Ausgang::keinZiel:
                    // the floor was deleted meanwhile: nothing of it to show
                    break;
                case Ausgang::fehlgeschlagen:
                    lauf->beenden({LaufAusgang::fehlgeschlagen, a.fehler, {}, {}});
                    return;
                }
                abschliessen(lauf);
            });
        return;
    }
    // Only what was written is handed back as current.
    QList<RaumBerechnungsErgebnis> raeume;
    for (const RaumBerechnungsErgebnis &r : lauf->raeume)
        if (lauf->geschrieben.contains(r.raumId))
            raeume.append(r);
    lauf->beenden({LaufAusgang::fertig, {}, raeume, lauf->hinweise});
}

namespace projekte {

RaumErgebnisWerte ergebnisWerte(const beleuchtung::BerechnungsErgebnis &e)
{
    RaumErgebnisWerte w;
    w.emMittelwert = e.emMittelwert;
    w.emMinimum = e.emMinimum;
    w.emMaximum = e.emMaximum;
    w.uniformitaet = e.uniformitaet;
    w.ugr = e.ugr;
    w.ugrBerechnet = e.ugrBerechnet;
    w.wandEmMittel = e.wandEmMittel;
    w.wandEmMin = e.wandEmMin;
    w.wandEmMax = e.wandEmMax;
    if (!e.luxGitter.isEmpty())
        w.luxGitterDaten = e.luxGitter;
    w.luxGitterOriginXM = e.gitterOrigin.x();
    w.luxGitterOriginYM = e.gitterOrigin.y();
    w.luxGitterSchrittXM = e.gitterSchritt.x();
    w.luxGitterSchrittYM = e.gitterSchritt.y();
    w.bodenLuxGitter = e.bodenLuxGitter;
    if (e.bodenOrigin && e.bodenSchritt) {
        w.bodenLuxOriginXM = e.bodenOrigin->x();
        w.bodenLuxOriginYM = e.bodenOrigin->y();
        w.bodenLuxSchrittXM = e.bodenSchritt->x();
        w.bodenLuxSchrittYM = e.bodenSchritt->y();
    }
    w.deckenLuxGitter = e.deckenLuxGitter;
    if (e.deckenOrigin && e.deckenSchritt) {
        w.deckenLuxOriginXM = e.deckenOrigin->x();
        w.deckenLuxOriginYM = e.deckenOrigin->y();
        w.deckenLuxSchrittXM = e.deckenSchritt->x();
        w.deckenLuxSchrittYM = e.deckenSchritt->y();
    }
    w.wandLuxGitter = e.wandLuxGitter;
    if (e.wandRaster) {
        QMap<int, double> originL, originH, schrittL, schrittH;
        for (auto it = e.wandRaster->begin(); it != e.wandRaster->end(); ++it) {
            schrittL.insert(it.key(), it->x());
            schrittH.insert(it.key(), it->y());
            originL.insert(it.key(), it->x() / 2);
            originH.insert(it.key(), it->y() / 2);
        }
        w.wandLuxOriginLaengeM = originL;
        w.wandLuxOriginHoeheM = originH;
        w.wandLuxSchrittLaengeM = schrittL;
        w.wandLuxSchrittHoeheM = schrittH;
    }
    if (e.moebelPatches) {
        projekt::MoebelLux moebel;
        for (const beleuchtung::RadiosityMoebelPatchE &p : *e.moebelPatches) {
            MoebelFaceLuxEintrag f;
            f.flaecheIndex = p.seite;
            f.direktLux = p.eDirekt;
            f.lux = p.eGesamt;
            f.nx = p.normale.x;
            f.ny = p.normale.y;
            f.nz = p.normale.z;
            f.cxM = p.zentrum.x;
            f.cyM = p.zentrum.y;
            f.czM = p.zentrum.z;
            f.flaecheM2 = p.flaeche;
            moebel[p.moebelId].append(f);
        }
        w.moebelLuxGitter = moebel;
    }
    return w;
}

bool punktInPolygon(const QPointF &punkt, const QList<QPointF> &polygon)
{
    const qsizetype n = polygon.size();
    if (n < 3)
        return false;
    bool innen = false;
    const double x = punkt.x();
    const double y = punkt.y();
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF &pi = polygon[i];
        const QPointF &pj = polygon[j];
        if ((pi.y() > y) != (pj.y() > y)
            && x < (pj.x() - pi.x()) * (y - pi.y()) / (pj.y() - pi.y()) + pi.x())
            innen = !innen;
    }
    return innen;
}

} // namespace projekte
