#include "logik/verteiler/VerteilerRechner.h"

#include "logik/elektro/Belastbarkeit.h"
#include "logik/verteiler/ElementTypen.h"
#include "logik/verteiler/Stichworte.h"
#include "models/elemente/KnxZusatzBedarf.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/RaumModel.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace verteiler {

namespace {

constexpr std::array standardGehaeuse {6, 9, 12, 24, 36, 48, 60, 72, 96, 144};

bool hatFeld(const RaumModel &raum, std::initializer_list<WandauslassFeldTyp> arten)
{
    for (const WandauslassInstanz &w : raum.wandauslaesse)
        for (const auto *felder : {&w.felderOben, &w.felderUnten})
            for (WandauslassFeldTyp f : *felder)
                if (std::ranges::find(arten, f) != arten.end())
                    return true;
    return false;
}

// (groups, with RCD) of a room's norm area; none for most rooms
std::optional<std::pair<int, bool>> steckdosenPauschale(const RaumModel &raum)
{
    const QString n = raum.normBereich.toLower();
    if (enthaeltEines(n, {u"küche", u"kueche"}))
        return std::pair {2, true};
    if (enthaeltEines(n,
                      {u"bad",
                       u"wc",
                       u"dusch",
                       u"wasch",
                       u"hauswirtschaft",
                       u"garage",
                       u"carport",
                       u"keller"}))
        return std::pair {1, true};
    if (enthaeltEines(n, {u"büro", u"buro", u"office"}))
        return std::pair {1, false};
    return std::nullopt;
}

// The rail device each KNX extra takes; a weather station sits outside and takes none.
struct KnxGeraet
{
    KnxZusatzFunktion funktion;
    QStringView zeile;
    int te;
};
constexpr std::array<KnxGeraet, 9> knxGeraete {{
    {KnxZusatzFunktion::heizungAktor, u"Heizungsaktor (Ventil 24V)", 4},
    {KnxZusatzFunktion::jalousieAktor, u"Jalousie-/Rolladen-Aktor", 4},
    {KnxZusatzFunktion::steckdoseSchaltbar, u"Schaltbare Steckdose", 2},
    {KnxZusatzFunktion::tuerOeffner, u"Türöffner-Aktor", 2},
    {KnxZusatzFunktion::szenenbaustein, u"Szenen-/Logik-Modul", 2},
    {KnxZusatzFunktion::klimaAktor, u"Klima-Aktor (FCU)", 4},
    {KnxZusatzFunktion::audioSteuerung, u"Multiroom-Audio Gateway", 4},
    {KnxZusatzFunktion::alarmEingang, u"Alarm-/Meldeeingang", 2},
    {KnxZusatzFunktion::energiezaehler, u"Energiezähler (M-Bus/KNX)", 4},
}};

// The bus devices counted one by one, in the order of the list.
struct BusGeraet
{
    int BusBedarf::*anzahl;
    QStringView zeile;
    int te;
};
constexpr std::array<BusGeraet, 4> busGeraete {{
    {&BusBedarf::knxLinienkoppler, u"KNX-Linienkoppler", 2},
    {&BusBedarf::schaltAktoren8, u"KNX 8-fach Schalt-Aktor", 4},
    {&BusBedarf::schaltAktoren4, u"KNX 4-fach Schalt-Aktor", 4},
    {&BusBedarf::dimmAktoren4, u"KNX 4-fach Dimm-Aktor", 4},
}};

// adds to the position of the same line, or appends one
void zusammenfassen(QList<VerteilerPosition> &liste, const QString &zeile, int anzahl, int te)
{
    for (VerteilerPosition &p : liste)
        if (p.bezeichnung == zeile) {
            p.anzahl += anzahl;
            return;
        }
    liste.append({zeile, anzahl, te});
}

} // namespace

VerteilerErgebnis gehaeuseFuer(int teNetto, QList<VerteilerPosition> positionen)
{
    VerteilerErgebnis e;
    e.positionen = std::move(positionen);
    e.teNetto = teNetto;
    // a fifth in whole modules, rounded up, without the float error of 0.2 × n
    e.teReserve = (teNetto + 4) / 5;
    const int brutto = e.teBrutto();
    const auto *it =
        std::ranges::find_if(standardGehaeuse, [brutto](int g) { return g >= brutto; });
    e.gehaeuseTe = it != standardGehaeuse.end() ? *it : standardGehaeuse.back();
    e.nichtNormiert = brutto > standardGehaeuse.back();
    return e;
}

VerteilerErgebnis geraeteGehaeuse(const QList<SchaltschrankElement> &besteckung)
{
    QList<VerteilerPosition> pos;
    int netto = 0;
    for (const SchaltschrankElement &e : besteckung) {
        if (istFeldMarker(e.typ) || istZaehler(e.typ) || e.typ == Typ::apzFeld)
            continue;
        QString zeile = SchaltschrankElement::bezeichnungFuerTyp(e.typ);
        const auto a = e.parameter.find("nennstrom");
        const bool bemessen = info(e.typ).familie == Familie::fi || e.typ == Typ::lss3pol
            || e.typ == Typ::afddLsB16 || e.typ == Typ::afddLsFiB16;
        if (bemessen && a != e.parameter.end() && a->is_number_integer())
            zeile +=
                (info(e.typ).familie == Familie::fi && !zeile.startsWith(u"FI/LS"_s) ? u" %1 A"_s
                                                                                     : u" B%1"_s)
                    .arg(a->get<int>());
        const auto t = e.parameter.find("fiTyp");
        if (t != e.parameter.end() && t->is_string())
            zeile += u" Typ "_s + QString::fromStdString(t->get<std::string>());
        zusammenfassen(pos, zeile, 1, e.teGroesse);
        netto += e.teGroesse;
    }
    return gehaeuseFuer(netto, std::move(pos));
}

VerteilerErgebnis berechneEtage(const EtageModel &etage,
                                const std::optional<BusBedarf> &bus,
                                const std::optional<QString> &uvId)
{
    QList<const RaumModel *> raeume;
    for (const RaumModel &r : etage.raeume)
        if (!uvId || r.zustaendigeUvId == uvId)
            raeume.append(&r);

    QList<VerteilerPosition> pos;
    int licht = 0;
    int steckdosenRaeume = 0;
    for (const RaumModel *r : raeume) {
        if (!r->leuchten.isEmpty())
            licht += std::max<int>(static_cast<int>(r->schaltgruppen.size()), 1);
        using W = WandauslassFeldTyp;
        if (hatFeld(*r, {W::steckdose230V, W::steckdoseMitUsb, W::induktiveLadestation}))
            ++steckdosenRaeume;
    }
    if (licht > 0)
        pos.append(
            {u"Lichtkreis LSS B%1 (je Schaltgruppe)"_s.arg(elektro::lichtkreisSchutzA), licht, 1});
    if (steckdosenRaeume > 0)
        pos.append({u"Steckdosen-Kreis LSS B%1 (je Raum)"_s.arg(elektro::steckdosenkreisSchutzA),
                    steckdosenRaeume,
                    1});
    for (const RaumModel *r : raeume)
        if (const auto p = steckdosenPauschale(*r)) {
            if (p->second)
                pos.append({u"FI/LS 16A/30mA – Steckdosen-Gruppe ("_s + r->bezeichnung + u")"_s,
                            p->first,
                            2});
            else
                pos.append({u"Steckdosen-Gruppe LSS B16 ("_s + r->bezeichnung + u")"_s, 1, 1});
        }
    for (const RaumModel *r : raeume) {
        if (!istNassraum(*r))
            continue;
        pos.append({u"FI/LS 16A/30mA 2-pol – Lichtkreis "_s + r->bezeichnung,
                    std::max<int>(static_cast<int>(r->schaltgruppen.size()), 1),
                    2});
        const auto p = steckdosenPauschale(*r);
        using W = WandauslassFeldTyp;
        if (hatFeld(*r, {W::steckdose230V, W::steckdoseMitUsb}) && !(p && p->second))
            pos.append({u"FI/LS 16A/30mA 2-pol – Steckdose "_s + r->bezeichnung, 1, 2});
    }

    QList<VerteilerPosition> verbraucher;
    auto verbraucherZaehlen = [&](const SonderverbraucherInstanz &s) {
        if (s.anzahl <= 0)
            return;
        QString zeile = s.bezeichnung + u" ("_s + QString::number(s.absicherungA) + u"A"_s;
        if (s.drehstrom)
            zeile += u", 3-ph"_s;
        if (s.typ == SonderverbraucherTyp::wallbox && s.rcdPflicht)
            zeile += u", FI/LS (Typ B/F)"_s;
        else if (s.rcdPflicht)
            zeile += u", FI/LS"_s;
        zeile += u")"_s;
        const int te = s.drehstrom ? (s.rcdPflicht ? 4 : 3) : (s.rcdPflicht ? 2 : 1);
        zusammenfassen(verbraucher, zeile, s.anzahl, te);
    };
    for (const RaumModel *r : raeume)
        for (const SonderverbraucherInstanz &s : r->sonderverbraucher)
            verbraucherZaehlen(s);
    for (const UnterverteilungInstanz &uv : etage.unterverteilungen)
        for (const SonderverbraucherInstanz &s : uv.sonderverbraucher)
            verbraucherZaehlen(s);
    pos.append(verbraucher);

    QList<VerteilerPosition> knx;
    for (const RaumModel *r : raeume)
        for (const KnxZusatzBedarf &k : r->knxZusatz) {
            const auto *g = std::ranges::find(knxGeraete, k.funktion, &KnxGeraet::funktion);
            if (g != knxGeraete.end())
                zusammenfassen(knx, g->zeile.toString(), k.anzahl, g->te);
        }
    pos.append(knx);

    if (bus) {
        if (bus->daliNetzteile > 0) {
            pos.append({u"DALI-Netzteil (je Segment)"_s, bus->daliNetzteile, 2});
            if (bus->daliGateways > 0)
                pos.append({u"DALI-KNX-Gateway"_s, bus->daliGateways, 4});
        }
        // each line's supply by the rating it was sized for: a 640 mA supply is no 320 mA one
        const auto stufeVon = [](int ma) { return ma <= 160 ? 160 : ma <= 320 ? 320 : 640; };
        for (const int stufe : {160, 320, 640}) {
            const auto n = std::ranges::count_if(bus->knxLinienNetzteilMa,
                                                 [&](int ma) { return stufeVon(ma) == stufe; });
            if (n > 0)
                pos.append({u"KNX-Netzteil %1 mA"_s.arg(stufe), static_cast<int>(n), 4});
        }
        for (const BusGeraet &g : busGeraete)
            if ((*bus).*g.anzahl > 0)
                pos.append({g.zeile.toString(), (*bus).*g.anzahl, g.te});
    }

    int netto = 0;
    for (const VerteilerPosition &p : pos)
        netto += p.anzahl * p.teJe;
    return gehaeuseFuer(netto, std::move(pos));
}

GehaeuseReihen gehaeuseReihen(int teBrutto)
{
    const int reihen = (std::max(teBrutto, 0) + 11) / 12;
    return {std::clamp(reihen, 1, uvReihenHoechstens), reihen > uvReihenHoechstens};
}

UvGehaeuse uvGehaeuse(const QList<SchaltschrankElement> &besteckung)
{
    int netto = 0;
    int belegt = 0;
    for (const SchaltschrankElement &e : besteckung)
        if (e.reiheIndex >= 0 && e.slotIndex >= 0 && !istFeldMarker(e.typ)) {
            netto += e.teGroesse;
            belegt = std::max(belegt, e.reiheIndex + 1);
        }
    UvGehaeuse g {gehaeuseFuer(netto), gehaeuseReihen(0)};
    g.reihen = gehaeuseReihen(g.ergebnis.teBrutto());
    // a row the planner filled is part of the housing, whatever the count says
    g.reihen.reihen = std::max(g.reihen.reihen, std::min(belegt, uvReihenHoechstens));
    g.reihen.zweiteUvNoetig = g.reihen.zweiteUvNoetig || belegt > uvReihenHoechstens;
    return g;
}

} // namespace verteiler
