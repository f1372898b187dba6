#include "provider/zeichnen/LeuchtenPanelInhalt.h"

#include "kern/Zahl.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

using namespace Qt::StringLiterals;

namespace panel {

namespace {

struct Gefunden
{
    QString raumId;
    LeuchtenInstanz leuchte;
};

std::optional<Gefunden> ausgewaehlteLeuchte(const ZeichenZustand &z)
{
    const auto ref = z.auswahl.von(ElementArt::leuchte);
    if (!ref)
        return std::nullopt;
    const auto liste = z.leuchtenProRaum.constFind(ref->ortId);
    if (liste == z.leuchtenProRaum.cend())
        return std::nullopt;
    for (const LeuchtenInstanz &l : *liste)
        if (l.id == ref->id)
            return Gefunden {ref->ortId, l};
    return std::nullopt;
}

} // namespace

std::optional<QList<PanelZeile>>
leuchtenInhalt(const Kontext &k, const LeuchteLoeschen &loeschen, const LeuchtenParameter &zusatz)
{
    const auto g = ausgewaehlteLeuchte(k.zustand);
    // emergency luminaires and exit signs have contents of their own
    if (!g || g->leuchte.kontext != LeuchtenKontext::allgemein)
        return std::nullopt;
    const LeuchtenInstanz &l = g->leuchte;
    const QString raumId = g->raumId, id = l.id;
    QList<PanelZeile> zeilen;

    Steuerung objekt;
    objekt.art = SteuerArt::symbol;
    objekt.name = u"panelLeuchteSymbol"_s;
    objekt.icon = u"lightbulb"_s;
    objekt.farbe = akzent::orange;
    zeilen.append({u"Objekt"_s, {objekt}});

    PanelZeile lage {u"Lage"_s, {}};
    Absicht quer;
    quer.zustand = [raumId, id](ZeichenZustandNotifier &n) {
        n.leuchtenEigenschaften().leuchteQuerAusrichtenToggle(raumId, id);
    };
    lage.kinder.append(taste(u"panelQuer"_s,
                             l.querAusgerichtet ? u"Quer"_s : u"Längs"_s,
                             l.querAusgerichtet ? u"swap_horiz"_s : u"swap_vert"_s,
                             akzent::cyan,
                             quer,
                             l.querAusgerichtet));
    lage.kinder.append(winkelFeld(
        u"panelDrehung"_s, u"Drehung"_s, l.rotationZ, [id](ZeichenZustandNotifier &n, double v) {
            n.leuchtenEigenschaften().leuchtenInstanzDrehungSetzen(
                id, v, std::nullopt, std::nullopt);
        }));
    lage.kinder.append(winkelFeld(
        u"panelNeigung"_s, u"Neigung"_s, l.neigungTilt, [id](ZeichenZustandNotifier &n, double v) {
            n.leuchtenEigenschaften().leuchtenInstanzDrehungSetzen(
                id, std::nullopt, v, std::nullopt);
        }));
    lage.kinder.append(winkelFeld(
        u"panelRoll"_s, u"Roll"_s, l.eigendrehungGrad, [id](ZeichenZustandNotifier &n, double v) {
            n.leuchtenEigenschaften().leuchtenInstanzDrehungSetzen(
                id, std::nullopt, std::nullopt, v);
        }));
    Steuerung hoehe;
    hoehe.art = SteuerArt::zahl;
    hoehe.name = u"panelHoehe"_s;
    hoehe.label = u"Höhe"_s;
    hoehe.icon = u"height"_s;
    hoehe.wert = zahl::fest(l.montagehoeheM, 2) + u" m"_s;
    // only a height above the floor is taken; anything else is dropped without a word
    hoehe.bestaetigt = [raumId, id](double v) {
        Absicht a;
        if (v > 0)
            a.zustand = [raumId, id, v](ZeichenZustandNotifier &n) {
                n.leuchtenEigenschaften().leuchteMontagehoeheSetzen(raumId, id, v);
            };
        return a;
    };
    lage.kinder.append(hoehe);
    zeilen.append(lage);

    PanelZeile parameter {u"Parameter"_s, {}};
    if (l.gruppenId) {
        int anzahl = 0;
        for (const auto &liste : k.zustand.leuchtenProRaum)
            for (const LeuchtenInstanz &x : liste)
                anzahl += x.gruppenId == l.gruppenId;
        Steuerung gruppe;
        gruppe.art = SteuerArt::text;
        gruppe.name = u"panelGruppe"_s;
        gruppe.icon = u"auto_awesome"_s;
        gruppe.farbe = akzent::orange;
        gruppe.label = u"Gruppe · %1 Leuchten"_s.arg(anzahl);
        parameter.kinder.append(gruppe);
    }
    if (zusatz)
        if (auto weitere = zusatz(k, raumId, id))
            parameter.kinder.append(*weitere);
    zeilen.append(parameter);

    Absicht kopieren;
    kopieren.zustand = [](ZeichenZustandNotifier &n) { n.leuchten().leuchtenKopieren(); };
    Absicht einfuegen;
    einfuegen.zustand = [](ZeichenZustandNotifier &n) {
        n.werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::leuchteEinfuegen);
    };
    Absicht weg;
    if (loeschen)
        weg.leinwand = [loeschen, raumId, id] { loeschen(raumId, id); };
    zeilen.append(
        {u"Aktion"_s,
         {taste(
              u"panelKopieren"_s, u"Leuchte kopieren"_s, u"content_copy"_s, akzent::cyan, kopieren),
          taste(u"panelEinfuegen"_s, u"Einfügen"_s, u"content_paste"_s, akzent::cyan, einfuegen),
          taste(u"panelLoeschen"_s, u"Löschen"_s, u"delete"_s, akzent::rot, weg)}});
    return zeilen;
}

QList<Eintrag> inhaltsTabelle(const LeuchteLoeschen &loeschen, LeuchtenParameter parameter)
{
    return {
        {u"leuchte"_s,
         [](const Kontext &k) {
             const auto ref = k.zustand.auswahl.von(ElementArt::leuchte);
             return ref && k.zustand.ausgewaehlteLeuchtenIds.size() <= 1;
         },
         [loeschen, parameter](const Kontext &k) {
             return leuchtenInhalt(k, loeschen, parameter);
         }},
    };
}

} // namespace panel
