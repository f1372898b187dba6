#include "logik/verteiler/Stromkreise.h"

#include "kern/EnumText.h"
#include "logik/elektro/AfddPflicht.h"
#include "logik/elektro/Belastbarkeit.h"
#include "logik/elektro/HakInKraft.h"
#include "logik/elektro/HakRechner.h"
#include "logik/verteiler/ElementTypen.h"
#include "logik/verteiler/Mindestausstattung.h"
#include "logik/verteiler/Stichworte.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/WandauslassInstanz.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace verteiler {

namespace {

QString raumText(const RaumModel &r)
{
    return r.bezeichnung.toLower() + u' ' + r.normBereich.toLower();
}

bool istSteckdose(WandauslassFeldTyp f)
{
    return f == WandauslassFeldTyp::steckdose230V || f == WandauslassFeldTyp::steckdoseMitUsb;
}

bool hatSteckdose(const RaumModel &r)
{
    // as drawn: a socket circuit without an outlet would have no cable in the take-off
    return std::ranges::any_of(r.wandauslaesse, [](const WandauslassInstanz &w) {
        return std::ranges::any_of(w.felderUnten, istSteckdose)
            || std::ranges::any_of(w.felderOben, istSteckdose);
    });
}

RcdGruppe gruppeVon(const RaumModel &r)
{
    const QString text = raumText(r);
    if (istNassraum(r) || enthaeltEines(text, {u"küche", u"kueche"}))
        return RcdGruppe::kuecheFeucht;
    if (enthaeltEines(text,
                      {u"wasch", u"hwr", u"hauswirtschaft", u"keller", u"garage", u"carport"}))
        return RcdGruppe::waschraum;
    return RcdGruppe::allgemein;
}

double querschnitt(int schutzA, bool drehstrom, double mindestMm2)
{
    return elektro::querschnittFuerSchutz(schutzA, drehstrom, mindestMm2).value_or(0);
}

// A final circuit of a room behind its group's RCD: an MCB, or an AFDD with MCB where the room
// has the duty.
Stromkreis gruppenKreis(const RaumModel &r,
                        KreisArt art,
                        const QString &name,
                        int schutzA,
                        double mindestMm2,
                        bool afdd)
{
    Stromkreis k;
    k.bezeichnung = r.bezeichnung + u" – "_s + name;
    k.raumId = r.id;
    k.raum = r.bezeichnung;
    k.art = art;
    k.absicherungA = schutzA;
    k.afdd = afdd;
    k.geraet = afdd ? Typ::afddLsB16 : lssFuerNennstrom(schutzA);
    k.pole = afdd ? Pole::einpoligMitN : Pole::einpolig;
    k.gruppe = gruppeVon(r);
    k.querschnittMm2 = querschnitt(schutzA, false, mindestMm2);
    k.kabel = elektro::kabelFuerSchutz(schutzA, false, mindestMm2);
    return k;
}

} // namespace

QString poleText(Pole pole)
{
    static constexpr std::array<QStringView, 4> texte {u"1P", u"1P+N", u"3P", u"3P+N"};
    return enumText<Pole::dreipoligMitN>(texte, pole);
}

QString geraetText(const Stromkreis &k)
{
    using T = SchaltschrankElementTyp;
    const QString b = u"B"_s + QString::number(k.absicherungA);
    QString art;
    switch (k.geraet) {
    case T::afddLsB16:
        art = u"AFDD+LS"_s;
        break;
    case T::afddLsFiB16:
        art = u"AFDD+FI/LS"_s;
        break;
    case T::fiLs2pol:
    case T::fiLs4pol:
        art = u"FI/LS"_s;
        break;
    default:
        art = u"LS"_s;
    }
    QString text = art + u' ' + b + u' ' + poleText(k.pole);
    if (k.eigenerFi)
        text += u" %1 mA Typ %2"_s.arg(k.rcdMa).arg(k.rcd == RcdTyp::b ? u"B"_s : u"A"_s);
    return text;
}

QList<Stromkreis>
verbraucherKreise(const SonderverbraucherInstanz &v, const RaumModel *raum, bool afddRaum)
{
    Stromkreis k;
    k.bezeichnung = raum ? raum->bezeichnung + u" – "_s + v.bezeichnung : v.bezeichnung;
    if (raum) {
        k.raumId = raum->id;
        k.raum = raum->bezeichnung;
    }
    k.art = KreisArt::verbraucher;
    k.verbraucher = v.typ;
    k.absicherungA = v.absicherungA;
    k.drehstrom = v.drehstrom;
    const bool wallbox = v.typ == SonderverbraucherTyp::wallbox;
    // the duty covers single-phase final circuits up to 16 A
    k.afdd = afddRaum && !v.drehstrom && v.absicherungA <= 16;
    // Every charging point has an RCD of its own, type B or type A beside the charger's 6 mA
    // DC fault detection (IEC 60364-7-722:2018, 722.531.2.101), and it switches all poles.
    const bool eigenerFi = v.rcdPflicht || wallbox;
    k.eigenerFi = eigenerFi;
    k.gruppe = RcdGruppe::keine;
    if (eigenerFi) {
        k.rcd = wallbox ? RcdTyp::b : RcdTyp::a;
        k.dcErkennungStattTypB = wallbox;
        k.geraet = k.afdd ? Typ::afddLsFiB16 : v.drehstrom ? Typ::fiLs4pol : Typ::fiLs2pol;
        k.pole = v.drehstrom ? Pole::dreipoligMitN : Pole::einpoligMitN;
    } else {
        k.rcd = RcdTyp::keiner;
        // a three-phase load is switched off on every phase by one trip
        k.geraet = v.drehstrom ? Typ::lss3pol
            : k.afdd           ? Typ::afddLsB16
                               : lssFuerNennstrom(v.absicherungA);
        k.pole = v.drehstrom ? Pole::dreipolig : k.afdd ? Pole::einpoligMitN : Pole::einpolig;
    }
    const double mindest = v.drehstrom ? (v.absicherungA <= 16       ? 2.5
                                              : v.absicherungA <= 25 ? 4
                                              : v.absicherungA <= 32 ? 6
                                                                     : 10)
                                       : 2.5;
    k.querschnittMm2 = querschnitt(v.absicherungA, v.drehstrom, mindest);
    k.kabel = elektro::verbraucherKabel(v.absicherungA, v.drehstrom);
    QList<Stromkreis> liste;
    for (int i = 1; i <= v.anzahl; ++i) {
        Stromkreis einer = k;
        if (v.anzahl > 1)
            einer.bezeichnung += u" ["_s + QString::number(i) + u"]"_s;
        liste.append(einer);
    }
    return liste;
}

QList<Stromkreis> kreiseDesRaums(const RaumModel &r, bool afdd)
{
    QList<Stromkreis> k;
    if (istNassraum(r)) {
        k.append(gruppenKreis(r,
                              KreisArt::lichtUndSteckdosen,
                              u"Licht+Steckdosen"_s,
                              elektro::steckdosenkreisSchutzA,
                              elektro::steckdosenkreisQuerschnittMm2,
                              afdd));
    } else {
        bool gruppe = false;
        for (const SchaltgruppeModel &g : r.schaltgruppen) {
            if (g.leuchtenInstanzIds.isEmpty())
                continue;
            gruppe = true;
            // a DALI group switches over the bus, but its luminaires are fed by a mains circuit
            Stromkreis l = gruppenKreis(r,
                                        KreisArt::licht,
                                        g.bezeichnung.isEmpty() ? u"Licht"_s : g.bezeichnung,
                                        elektro::lichtkreisSchutzA,
                                        elektro::lichtkreisQuerschnittMm2,
                                        afdd);
            l.knx = g.steuerungsArt == SteuerungsArt::knxSchaltkanal
                || g.steuerungsArt == SteuerungsArt::knxDimmkanal
                || g.steuerungsArt == SteuerungsArt::knxTwKanal;
            k.append(l);
        }
        // every room is lit, whether its luminaires are planned yet or not
        if (!gruppe)
            k.append(gruppenKreis(r,
                                  KreisArt::licht,
                                  u"Licht"_s,
                                  elektro::lichtkreisSchutzA,
                                  elektro::lichtkreisQuerschnittMm2,
                                  afdd));
        if (hatSteckdose(r))
            k.append(gruppenKreis(r,
                                  KreisArt::steckdosen,
                                  u"Steckdosen"_s,
                                  elektro::steckdosenkreisSchutzA,
                                  elektro::steckdosenkreisQuerschnittMm2,
                                  afdd));
    }
    for (const SonderverbraucherInstanz &v : elektro::verbraucherDesRaums(r))
        k.append(verbraucherKreise(v, &r, afdd));
    return k;
}

QList<Stromkreis> kreiseDerRaeume(const QList<RaumModel> &raeume, const AfddPruefung &afdd)
{
    QList<Stromkreis> k;
    for (const RaumModel &r : raeume)
        k.append(kreiseDesRaums(r, afdd && afdd(r)));
    return k;
}

Besteckung geraeteFuer(const QList<Stromkreis> &kreise)
{
    const auto element = [](Typ typ, json::Json parameter) {
        return SchaltschrankElement::neu(typ, true, std::move(parameter));
    };
    struct Gruppe
    {
        RcdGruppe gruppe;
        QString name;
    };
    static const Gruppe gruppen[] = {{RcdGruppe::allgemein, u"Allgemein"_s},
                                     {RcdGruppe::kuecheFeucht, u"Küche/Feucht"_s},
                                     {RcdGruppe::waschraum, u"Waschraum"_s}};
    Besteckung b;
    const auto geraet = [&](const Stromkreis &k) {
        json::Json p {{"nennstrom", k.absicherungA}, {"polig", poleText(k.pole).toStdString()}};
        QString hinweis = k.bezeichnung;
        if (k.afdd) {
            hinweis += u" (AFDD-Pflicht)"_s;
            p["norm"] = elektro::afddNorm.toStdString();
        }
        if (k.eigenerFi) {
            p["ma"] = k.rcdMa;
            p["fiTyp"] = k.rcd == RcdTyp::b ? "B" : "A";
        }
        if (k.dcErkennungStattTypB)
            hinweis += u" – Typ B oder Typ A mit 6-mA-DC-Fehlerstromerkennung (IEC 60364-7-722)"_s;
        p["hinweis"] = hinweis.toStdString();
        b.append(element(k.geraet, p));
    };
    for (const Gruppe &g : gruppen) {
        QList<const Stromkreis *> inGruppe;
        for (const Stromkreis &k : kreise)
            if (k.gruppe == g.gruppe && !k.eigenerFi && k.rcd != RcdTyp::keiner)
                inGruppe.append(&k);
        if (inGruppe.isEmpty())
            continue;
        const auto fis = (inGruppe.size() + 7) / 8;
        for (qsizetype i = 0; i < fis; ++i) {
            QString name = g.name;
            if (fis > 1)
                name += u' ' + QString::number(i + 1);
            b.append(element(Typ::fi4pol,
                             {{"nennstrom", 40},
                              {"ma", 30},
                              {"polig", 4},
                              {"fiTyp", "A"},
                              {"hinweis", name.toStdString()}}));
        }
        for (const Stromkreis *k : inGruppe)
            geraet(*k);
    }
    for (const Stromkreis &k : kreise)
        if (k.eigenerFi || k.rcd == RcdTyp::keiner || k.gruppe == RcdGruppe::keine)
            geraet(k);
    return b;
}

namespace {

int feedFuer(const QList<RaumModel> &raeume,
             const UnterverteilungInstanz &uv,
             const QList<Stromkreis> &kreise)
{
    if (uv.konfiguration && uv.konfiguration->hlakGroesse)
        return *uv.konfiguration->hlakGroesse;
    int groesste = 0;
    for (const Stromkreis &k : kreise)
        groesste = std::max(groesste, k.absicherungA);
    const int last = elektro::berechneUvHlakAmpere(raeume, uv.id);
    return std::max(
        last, elektro::snapHlakAmpere(std::ceil(elektro::selektivitaetsFaktor * groesste - 1e-9)));
}

} // namespace

QString zuleitungsKabel(int a)
{
    const double mindest = a <= 25 ? 4 : a <= 35 ? 10 : a <= 50 ? 16 : a <= 63 ? 25 : 35;
    return elektro::kabelFuerSchutz(a, true, mindest);
}

QList<VerteilerKreise> stromkreise(const ProjektModel &p, const AfddPruefung &afdd)
{
    QList<VerteilerKreise> liste;
    // an unnamed board is numbered through the project, as the board editor lists them
    int nummer = 0;
    for (const GrundstueckModel &g : p.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude) {
            QHash<QString, QList<const RaumModel *>> raeumeJeUv;
            for (const elektro::UvRaeume &z : elektro::zuordnungRaumZuUv(b))
                raeumeJeUv.insert(z.uvId, z.raeume);
            bool hatUv = false;
            for (const EtageModel &e : b.etagen)
                for (const UnterverteilungInstanz &uv : e.unterverteilungen) {
                    hatUv = true;
                    VerteilerKreise v;
                    v.uvId = uv.id;
                    v.gebaeudeId = b.id;
                    v.etage = e.bezeichnung;
                    ++nummer;
                    v.bezeichnung = uv.bezeichnung && !uv.bezeichnung->isEmpty()
                        ? *uv.bezeichnung
                        : u"UV "_s + QString::number(nummer);
                    QList<RaumModel> raeume;
                    for (const RaumModel *r : raeumeJeUv.value(uv.id)) {
                        raeume.append(*r);
                        raeume.last().zustaendigeUvId = uv.id;
                    }
                    v.kreise = kreiseDerRaeume(raeume, afdd);
                    for (const SonderverbraucherInstanz &s : uv.sonderverbraucher)
                        v.kreise.append(verbraucherKreise(s, nullptr, false));
                    v.zuleitungA = feedFuer(raeume, uv, v.kreise);
                    v.zuleitungKabel = zuleitungsKabel(v.zuleitungA);
                    liste.append(v);
                }
            if (hatUv)
                continue;
            VerteilerKreise v;
            v.gebaeudeId = b.id;
            v.bezeichnung = u"Zählerschrank "_s + b.bezeichnung;
            QList<RaumModel> raeume;
            for (const EtageModel &e : b.etagen)
                raeume.append(e.raeume);
            v.kreise = kreiseDerRaeume(raeume, afdd);
            v.zuleitungA = 0;
            if (!v.kreise.isEmpty())
                liste.append(v);
        }
    return liste;
}

std::optional<VerteilerKreise>
stromkreiseDerUv(const ProjektModel &p, const QString &uvId, const AfddPruefung &afdd)
{
    for (const VerteilerKreise &v : stromkreise(p, afdd))
        if (v.uvId == uvId)
            return v;
    return std::nullopt;
}

} // namespace verteiler
