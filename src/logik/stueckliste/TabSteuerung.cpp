#include "kern/EnumText.h"
#include "logik/knx/DaliBemessung.h"
#include "logik/knx/KnxBemessung.h"
#include "logik/stueckliste/Tabs.h"
#include "logik/verteiler/BesteckungLaden.h"
#include "logik/verteiler/Stromkreise.h"
#include "logik/verteiler/VerteilerRechner.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace stueckliste {

namespace {

bool stIstDali(const RaumModel &r)
{
    return r.steuerungsTyp == SteuerungsTyp::dali
        || r.steuerungsTyp == SteuerungsTyp::daliMitKnxGateway;
}

bool stIstKnx(const RaumModel &r)
{
    return r.steuerungsTyp == SteuerungsTyp::knx
        || r.steuerungsTyp == SteuerungsTyp::daliMitKnxGateway;
}

bool stIstGateway(const RaumModel &r)
{
    return r.steuerungsTyp == SteuerungsTyp::daliMitKnxGateway;
}

QString stArtLabel(SteuerungsArt a)
{
    static constexpr std::array<QStringView, 6> texte {
        u"DALI-Kreis",
        u"DALI Tunable White",
        u"KNX Schalt-Kanal",
        u"KNX Dimm-Kanal",
        u"KNX Tunable White",
        u"Schaltausgang (potenzialfrei)",
    };
    return enumText<SteuerungsArt::schaltausgang>(texte, a, {});
}

QList<SchaltgruppeModel> stGruppen(const EtageModel &e)
{
    QList<SchaltgruppeModel> g;
    for (const RaumModel &r : e.raeume)
        g << r.schaltgruppen;
    return g;
}

// The bus devices of the floor the board must take too: DALI supplies and gateway, each KNX
// line's supply and couplers, the actuators; the same figures the control tab lists.
verteiler::BusBedarf stBusBedarf(const EtageModel &e)
{
    verteiler::BusBedarf b;
    if (std::ranges::any_of(e.raeume, stIstDali)) {
        const auto topo = std::ranges::any_of(e.raeume, stIstGateway)
            ? DaliTopologie::daliMitKnxGateway
            : DaliTopologie::zentral;
        const knx::DaliBusErgebnis dali = knx::daliBusFuerEtage(e, topo);
        b.daliNetzteile = dali.anzahlNetzteile();
        b.daliGateways = dali.anzahlGateways();
    }
    if (std::ranges::any_of(e.raeume, stIstKnx)) {
        const knx::KnxBusErgebnis knxBus = knx::busFuerEtage(e);
        for (const knx::KnxLinie &l : knxBus.linien)
            b.knxLinienNetzteilMa.append(l.empfohlenesNetzteilMa());
        b.knxLinienkoppler = std::max<int>(static_cast<int>(knxBus.linien.size()) - 1, 0);
        const QList<SchaltgruppeModel> g = stGruppen(e);
        if (!g.isEmpty()) {
            const knx::KnxAktorBedarf a = knx::aktorBedarf(g);
            b.schaltAktoren8 = a.schaltaktoren8fach;
            b.schaltAktoren4 = a.schaltaktoren4fach;
            b.dimmAktoren4 = a.dimmaktoren4fach;
        }
    }
    return b;
}

void stEtage(Zeilen &z, const EtageModel &e)
{
    const bool dali = std::ranges::any_of(e.raeume, stIstDali);
    const bool knxRaum = std::ranges::any_of(e.raeume, stIstKnx);
    if (dali) {
        const auto topo = std::ranges::any_of(e.raeume, stIstGateway)
            ? DaliTopologie::daliMitKnxGateway
            : DaliTopologie::zentral;
        const knx::DaliBusErgebnis bus = knx::daliBusFuerEtage(e, topo);
        z << abschnittKopf(u"DALI-Bus"_s, static_cast<int>(bus.segmente.size()), farbe::orange);
        for (const knx::DaliSegment &s : bus.segmente) {
            const bool zuViel = s.adressen > 64 || s.busStromMa > 250;
            z << Zeile {
                zuViel ? Zeile::Art::warnung : Zeile::Art::hinweis,
                s.segmentName,
                u"%1 / 64 Adressen · %2 mA"_s.arg(s.adressen).arg(std::lround(s.busStromMa)),
                {},
                zuViel ? farbe::rot : 0,
                {}};
        }
        z << zeile(u"DALI-Netzteil (Hutschiene)"_s,
                   u"1 je Segment"_s,
                   static_cast<int>(bus.segmente.size()),
                   farbe::orange);
        if (bus.topologie == DaliTopologie::daliMitKnxGateway)
            z << zeile(u"DALI-KNX-Gateway"_s, u"DIN-Schiene"_s, 1, farbe::orange);
    }
    const QList<SchaltgruppeModel> g = stGruppen(e);
    if (knxRaum) {
        const knx::KnxBusErgebnis bus = knx::busFuerEtage(e);
        z << abschnittKopf(u"KNX-Bus"_s, static_cast<int>(bus.linien.size()), farbe::petrol);
        int summe = 0;
        for (const knx::KnxLinie &l : bus.linien) {
            summe += l.empfohlenesNetzteilMa();
            z << Zeile {l.limitUeberschritten() ? Zeile::Art::warnung : Zeile::Art::hinweis,
                        u"Linie %1"_s.arg(l.nummer),
                        u"%1 TN · %2 mA · %3 mA NT"_s.arg(l.aktoren + l.sensoren)
                            .arg(l.bedarfMa())
                            .arg(l.empfohlenesNetzteilMa()),
                        {},
                        l.limitUeberschritten() ? farbe::rot : 0,
                        {}};
        }
        if (bus.linien.size() > 1) {
            z << hinweis(
                u"Gesamt Netzteile: %1 mA (%2× Netzteil)"_s.arg(summe).arg(bus.linien.size()));
            z << zeile(u"KNX-Linienkoppler"_s,
                       u"je Linie ab Nr. 2"_s,
                       static_cast<int>(bus.linien.size()) - 1,
                       farbe::petrol);
        }
        if (!g.isEmpty()) {
            const knx::KnxAktorBedarf a = knx::aktorBedarf(g);
            if (a.schaltaktoren8fach > 0)
                z << zeile(u"KNX 8-fach Schalt-Aktor"_s,
                           u"%1 Kanäle"_s.arg(a.knxSchaltKanaele),
                           a.schaltaktoren8fach,
                           farbe::petrol);
            if (a.schaltaktoren4fach > 0)
                z << zeile(u"KNX 4-fach Schalt-Aktor"_s,
                           u"Restkanäle"_s,
                           a.schaltaktoren4fach,
                           farbe::petrol);
            if (a.dimmaktoren4fach > 0)
                z << zeile(u"KNX 4-fach Dimm-Aktor"_s,
                           u"%1 Kanäle"_s.arg(a.knxDimmKanaele),
                           a.dimmaktoren4fach,
                           farbe::petrol);
        }
    }
    if (!g.isEmpty()) {
        QList<std::pair<SteuerungsArt, int>> arten;
        for (const SchaltgruppeModel &s : g) {
            auto it = std::ranges::find_if(
                arten, [&s](const auto &p) { return p.first == s.steuerungsArt; });
            if (it == arten.end())
                arten.append({s.steuerungsArt, 1});
            else
                ++it->second;
        }
        z << abschnittKopf(u"Schaltgruppen"_s, static_cast<int>(g.size()), farbe::cyan);
        for (const auto &[art, n] : std::as_const(arten))
            z << zeile(stArtLabel(art), {}, n, farbe::cyan);
    }
    if (!dali && !knxRaum)
        z << hinweis(u"Kein DALI / KNX"_s);
}

} // namespace

Zeilen steuerungTab(const ProjektModel &projekt)
{
    Zeilen z;
    QList<const RaumModel *> alle;
    bool etagen = false;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                etagen = true;
                for (const RaumModel &r : e.raeume)
                    alle << &r;
            }
    if (!etagen) {
        z << leerHinweis(u"Keine Etagen im Projekt"_s);
        return z;
    }
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                z << etageKopf(etagenPfad(g, b, e));
                stEtage(z, e);
            }
    const knx::DaliPsuEmpfehlung dali = knx::daliNetzteilFuer(alle);
    const knx::KnxNetzteilEmpfehlung knxNt = knx::netzteilFuer(alle);
    const int karten = (dali.teilnehmer > 0) + (knxNt.teilnehmer > 0);
    if (karten > 0) {
        z << abschnittKopf(u"Versorgungsgeräte (Empfehlung)"_s, karten, farbe::orange);
        if (dali.teilnehmer > 0)
            z << zeile(
                u"DALI-Spannungsversorgung: %1× DALI-PSU %2 mA"_s.arg(dali.anzahlNetzteile)
                    .arg(dali.netzteilMa),
                u"Teilnehmer: %1 | Strom: %2 mA · Endauswahl je nach Hersteller und Topologie"_s
                    .arg(dali.teilnehmer)
                    .arg(std::lround(dali.gesamtStromMa)),
                dali.anzahlNetzteile,
                farbe::orange);
        if (knxNt.teilnehmer > 0)
            z << zeile(u"KNX-Netzteil: %1× KNX-Netzteil %2 mA"_s.arg(knxNt.anzahlNetzteile)
                           .arg(knxNt.netzteilMa),
                       u"Teilnehmer: %1 | Strom: %2 mA | Puffer: 20% · Bei mehreren Linien: je "
                       u"eine Versorgung pro Linie"_s.arg(knxNt.teilnehmer)
                           .arg(std::lround(knxNt.gesamtStromMa)),
                       knxNt.anzahlNetzteile,
                       farbe::petrol);
    }
    return z;
}

Zeilen verteilungTab(const ProjektModel &projekt)
{
    Zeilen z;
    const verteiler::AfddPruefung afdd = verteiler::afddPflichtIn(projekt);
    const bool etagen = std::ranges::any_of(projekt.grundstuecke, [](const GrundstueckModel &g) {
        return std::ranges::any_of(g.gebaeude,
                                   [](const GebaeudeModel &b) { return !b.etagen.isEmpty(); });
    });
    if (!etagen) {
        z << leerHinweis(u"Keine Etagen im Projekt"_s);
        return z;
    }
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude) {
            const UnterverteilungInstanz *kombi = nullptr;
            for (const EtageModel &e : b.etagen)
                for (const UnterverteilungInstanz &uv : e.unterverteilungen)
                    if (!kombi && uv.istHakErsatz)
                        kombi = &uv;
            const std::optional<HakKonfiguration> k = kombi && kombi->hakKonfiguration
                ? kombi->hakKonfiguration
                : b.hakKonfiguration ? b.hakKonfiguration
                                     : g.hakKonfiguration;
            if (!k) {
                z << warnung(
                    u"Keine HAK-Konfiguration – Hausanschlusskasten bitte konfigurieren"_s);
            } else {
                z << Zeile {Zeile::Art::abschnitt,
                            kombi ? u"HAK + Unterverteilung (kombiniert)"_s
                                  : u"Hausanschlusskasten (HAK)"_s,
                            {},
                            u"%1 A · %2"_s.arg(elemente::hakNennstromWert(k->nennstrom))
                                .arg(k->dreiPhasig ? u"3-phasig 400V"_s : u"230V"_s),
                            farbe::rot,
                            {}};
                const bool ehz = k->zaehlerTyp == ZaehlerTyp::ehz;
                z << zeile(ehz ? u"eHZ-Zählerplatz"_s : u"3-Punkt-Sockel"_s,
                           elemente::zaehlerTypBezeichnung(k->zaehlerTyp),
                           k->zaehlerAnzahl,
                           farbe::rot);
                z << zeile(u"Überspannungsschutz SPD"_s,
                           elemente::spdTypBezeichnung(k->spdTyp),
                           1,
                           farbe::rot);
                if (k->apzFeld)
                    z << zeile(u"APZ-Anschlussfeld"_s, u"Anschluss-Panel"_s, 1, farbe::rot);
                if (k->verdrahtungssatz)
                    z << zeile(u"Verdrahtungssatz HAK"_s, u"inkl. Klemmen"_s, 1, farbe::rot);
                z << zeile(
                    u"Zählerschrank Gehäuse"_s, u"Höhe 1050 mm (VDE-AR-N 4100)"_s, 1, farbe::rot);
            }
            for (const EtageModel &e : b.etagen) {
                z << etageKopf(etagenPfad(g, b, e));
                // a floor's boards as the board editor holds them, from the project's circuits;
                // a floor without a board is estimated from its planning
                verteiler::VerteilerErgebnis v;
                if (e.unterverteilungen.isEmpty()) {
                    v = verteiler::berechneEtage(e, stBusBedarf(e));
                } else {
                    verteiler::Besteckung alle;
                    for (const UnterverteilungInstanz &uv : e.unterverteilungen)
                        alle.append(
                            verteiler::geraeteDerUv(projekt, uv.id).value_or(uv.besteckung));
                    v = verteiler::geraeteGehaeuse(alle);
                }
                z << Zeile {
                    Zeile::Art::abschnitt,
                    u"Empfohlenes Gehäuse: %1 TE  (Netto %2 TE + %3 TE Reserve)"_s.arg(v.gehaeuseTe)
                        .arg(v.teNetto)
                        .arg(v.teReserve),
                    {},
                    {},
                    farbe::petrol,
                    {}};
                if (v.nichtNormiert)
                    z << warnung(
                        u"Gehäuse nicht normiert – Sonderanfertigung erforderlich (> 144 TE "
                        u"nach DIN 43880)"_s);
                for (const verteiler::VerteilerPosition &p : v.positionen)
                    z << zeile(p.bezeichnung,
                               u"%1 TE/Stk."_s.arg(p.teJe),
                               p.anzahl,
                               farbe::petrol,
                               u"%1 TE"_s.arg(p.anzahl * p.teJe));
                z << summeFuss(u"Summe TE"_s, u"%1 TE inkl. Reserve"_s.arg(v.teBrutto()));
                if (!e.unterverteilungen.isEmpty())
                    z << hinweis(u"UV-Zuleitungen"_s);
                for (const UnterverteilungInstanz &uv : e.unterverteilungen) {
                    const std::optional<verteiler::VerteilerKreise> kreise =
                        verteiler::stromkreiseDerUv(projekt, uv.id, afdd);
                    if (!kreise)
                        continue;
                    z << zeile(
                        u"UV-Zuleitung: "_s + kreise->bezeichnung,
                        u"%1 · %2 A HLAK"_s.arg(kreise->zuleitungKabel).arg(kreise->zuleitungA),
                        1,
                        farbe::orange);
                }
                const double r = v.gehaeuseTe / 24.0;
                const int reihen = static_cast<int>(std::ceil(r - 1e-9));
                const double schieneM = std::ceil(r * 10 - 1e-9) / 10;
                z << hinweis(u"UV-Infrastruktur (pauschal)"_s);
                z << zeile(u"DIN-Hutschiene 35mm"_s,
                           u"1 m je Reihe · aufgerundet"_s,
                           reihen,
                           farbe::cyan,
                           QString::number(schieneM, 'f', 1) + u" m"_s);
                z << zeile(u"Sammelschiene N+PE"_s, u"je Reihe 1 Stück"_s, reihen, farbe::cyan);
                z << zeile(
                    u"WAGO-Klemmen 2,5mm²"_s, u"pauschal 10× je Reihe"_s, 10 * reihen, farbe::cyan);
                z << zeile(u"Beschriftungsschilder UV"_s,
                           u"Aufkleber-Set je Reihe"_s,
                           reihen,
                           farbe::cyan);
            }
        }
    return z;
}

} // namespace stueckliste
