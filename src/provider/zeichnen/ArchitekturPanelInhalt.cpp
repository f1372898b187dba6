#include "kern/Zahl.h"
#include "models/projekt/EtageModel.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/ObjektPanelInhalt.h"
#include "provider/zeichnen/ObjektPanelTeile.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

namespace {

// A height of its own or none ("Etage": the floor's); stepping from none starts at 2.5 m.
constexpr double ohneHoeheStartM = 2.5;

template <typename T, typename E>
Steuerung typWahl(const ObjektDienste &d,
                  objektteile::Schreiber<T> schreiber,
                  const QString &id,
                  const QString &name,
                  const QString &label,
                  E aktuell,
                  QList<E> werte,
                  E T::*feld)
{
    Steuerung s;
    s.name = name;
    s.label = label + u": "_s + typText(aktuell);
    s.icon = u"arrow_drop_down"_s;
    s.farbe = akzent::cyan;
    if (!d.auswahl)
        return s;
    AuswahlFrage f;
    f.titel = label;
    for (qsizetype i = 0; i < werte.size(); ++i) {
        f.optionen.append(typText(werte[i]));
        if (werte[i] == aktuell)
            f.aktuell = int(i);
    }
    f.gewaehlt = [d, schreiber, id, werte, feld](int i) {
        if (i < 0 || i >= werte.size())
            return Absicht {};
        const E wert = werte[i];
        return objektteile::schreibe<T>(d, schreiber, id, [feld, wert](T &o) { o.*feld = wert; });
    };
    s.tippen.leinwand = [a = d.auswahl, f] { a(f); };
    return s;
}

// A stepper of metres: steps rounded to the centimetre, optionally within [min, max]; `minusBis`
// withholds the minus at or below it.
template <typename T>
Steuerung laengenStepper(const ObjektDienste &d,
                         objektteile::Schreiber<T> schreiber,
                         const QString &id,
                         const QString &name,
                         const QString &label,
                         std::optional<double> wert,
                         double schritt,
                         std::function<void(T &, double)> setze,
                         std::optional<double> minusBis,
                         std::optional<std::pair<double, double>> bereich = std::nullopt)
{
    Steuerung s;
    s.art = SteuerArt::stepper;
    s.name = name;
    s.label = label;
    s.wert = wert ? zahl::anzeige(*wert, 2) + u" m"_s : u"Etage"_s;
    const double basis = wert.value_or(ohneHoeheStartM);
    const auto ziel = [&](double v) {
        if (bereich)
            v = std::clamp(v, bereich->first, bereich->second);
        const double r = aufZentimeter(v);
        return objektteile::schreibe<T>(d, schreiber, id, [setze, r](T &o) { setze(o, r); });
    };
    if (!minusBis || basis > *minusBis + 1e-9)
        s.tippen = ziel(basis - schritt);
    s.plus = ziel(basis + schritt);
    return s;
}

template <typename T>
Steuerung ganzzahlStepper(const ObjektDienste &d,
                          objektteile::Schreiber<T> schreiber,
                          const QString &id,
                          const QString &name,
                          const QString &label,
                          int wert,
                          int schritt,
                          int minusAb,
                          const QString &einheit,
                          int T::*feld)
{
    Steuerung s;
    s.art = SteuerArt::stepper;
    s.name = name;
    s.label = label;
    s.wert = QString::number(wert) + einheit;
    if (wert > minusAb)
        s.tippen = objektteile::schreibe<T>(
            d, schreiber, id, [feld, v = wert - schritt](T &o) { o.*feld = v; });
    s.plus = objektteile::schreibe<T>(
        d, schreiber, id, [feld, v = wert + schritt](T &o) { o.*feld = v; });
    return s;
}

template <typename T>
Steuerung schalter(const ObjektDienste &d,
                   objektteile::Schreiber<T> schreiber,
                   const QString &id,
                   const QString &name,
                   const QString &label,
                   bool an,
                   bool T::*feld)
{
    Steuerung s;
    s.name = name;
    s.label = label;
    s.icon = an ? u"check_box"_s : u"check_box_outline_blank"_s;
    s.aktiv = an;
    s.farbe = an ? akzent::teal : akzent::cyan;
    s.tippen = objektteile::schreibe<T>(d, schreiber, id, [feld, v = !an](T &o) { o.*feld = v; });
    return s;
}

template <typename T, typename Typ>
std::optional<QList<PanelZeile>>
architekturInhalt(const Kontext &k,
                  const ObjektDienste &d,
                  ElementArt art,
                  QList<T> EtageModel::*liste,
                  const QString &icon,
                  Typ T::*typFeld,
                  const std::function<QList<Steuerung>(const T &)> &parameter,
                  const std::function<QList<Steuerung>(const T &)> &lage = {})
{
    const auto ref = k.zustand.auswahl.von(art);
    if (!ref)
        return std::nullopt;
    const auto o = objektteile::finde<T>(d, *ref, liste);
    if (!o)
        return std::nullopt;
    const QString name =
        o->bezeichnung && !o->bezeichnung->isEmpty() ? *o->bezeichnung : typText((*o).*typFeld);
    return QList<PanelZeile> {
        {u"Objekt"_s, {objektteile::titel(u"panelObjektTitel"_s, icon, name)}},
        {u"Lage"_s, lage ? lage(*o) : QList<Steuerung> {}},
        {u"Parameter"_s, parameter(*o)},
        {u"Aktion"_s, objektteile::loeschTaste(d, *ref)}};
}

} // namespace

QString typText(TreppenTyp t)
{
    switch (t) {
    case TreppenTyp::geradLaeufig:
        return u"Gerade Treppe"_s;
    case TreppenTyp::podest:
        return u"Podesttreppe"_s;
    case TreppenTyp::halbgewendelt:
        return u"Halbgewendelt"_s;
    case TreppenTyp::vollgewendelt:
        return u"Vollgewendelt"_s;
    case TreppenTyp::spindel:
        return u"Spindeltreppe"_s;
    case TreppenTyp::aussentreppe:
        return u"Außentreppe"_s;
    }
    return {};
}

QString typText(TreppenRichtung r)
{
    switch (r) {
    case TreppenRichtung::aufwaerts:
        return u"Aufwärts"_s;
    case TreppenRichtung::abwaerts:
        return u"Abwärts"_s;
    case TreppenRichtung::zweiseitig:
        return u"Zweiseitig"_s;
    }
    return {};
}

QString typText(AufzugTyp t)
{
    switch (t) {
    case AufzugTyp::seilaufzug:
        return u"Seilaufzug"_s;
    case AufzugTyp::hydraulik:
        return u"Hydraulik"_s;
    case AufzugTyp::mrl:
        return u"Maschinenraumlos"_s;
    case AufzugTyp::plattformlift:
        return u"Plattformlift"_s;
    case AufzugTyp::lasten:
        return u"Lastenaufzug"_s;
    }
    return {};
}

QString typText(GelaenderTyp t)
{
    switch (t) {
    case GelaenderTyp::bruestung:
        return u"Brüstung"_s;
    case GelaenderTyp::stabwerk:
        return u"Stabwerk"_s;
    case GelaenderTyp::glasgelaender:
        return u"Glasgeländer"_s;
    case GelaenderTyp::seilgelaender:
        return u"Seilgeländer"_s;
    case GelaenderTyp::handlauf:
        return u"Handlauf"_s;
    }
    return {};
}

QString typText(SchachtTyp t)
{
    switch (t) {
    case SchachtTyp::installation:
        return u"Installationsschacht"_s;
    case SchachtTyp::lueftung:
        return u"Lüftungsschacht"_s;
    case SchachtTyp::aufzug:
        return u"Aufzugsschacht"_s;
    case SchachtTyp::muell:
        return u"Müllabwurf"_s;
    case SchachtTyp::steigleitung:
        return u"Steigleitung"_s;
    case SchachtTyp::sonstig:
        return u"Sonstig"_s;
    }
    return {};
}

std::optional<QList<PanelZeile>> treppenInhalt(const Kontext &k, const ObjektDienste &d)
{
    using T = TreppeInstanz;
    const auto s = objektteile::schreiberAuf<T>(k, ElementArt::treppe, &EtageModel::treppen);
    return architekturInhalt<T, TreppenTyp>(
        k, d, ElementArt::treppe, &EtageModel::treppen, u"stairs"_s, &T::typ, [&](const T &o) {
            Steuerung steigungen = ganzzahlStepper<T>(d,
                                                      s,
                                                      o.id,
                                                      u"panelSteigungen"_s,
                                                      u"Steigungen"_s,
                                                      o.anzahlSteigungen,
                                                      1,
                                                      2,
                                                      {},
                                                      &T::anzahlSteigungen);
            steigungen.wert +=
                u" ≙ "_s + zahl::fest(o.anzahlSteigungen * o.steigungM, 2, u',') + u" m"_s;
            return QList<Steuerung> {typWahl<T, TreppenTyp>(d,
                                                            s,
                                                            o.id,
                                                            u"panelTyp"_s,
                                                            u"Typ"_s,
                                                            o.typ,
                                                            {TreppenTyp::geradLaeufig,
                                                             TreppenTyp::podest,
                                                             TreppenTyp::halbgewendelt,
                                                             TreppenTyp::vollgewendelt,
                                                             TreppenTyp::spindel,
                                                             TreppenTyp::aussentreppe},
                                                            &T::typ),
                                     typWahl<T, TreppenRichtung>(d,
                                                                 s,
                                                                 o.id,
                                                                 u"panelRichtung"_s,
                                                                 u"Richtung"_s,
                                                                 o.richtung,
                                                                 {TreppenRichtung::aufwaerts,
                                                                  TreppenRichtung::abwaerts,
                                                                  TreppenRichtung::zweiseitig},
                                                                 &T::richtung),
                                     steigungen,
                                     laengenStepper<T>(
                                         d,
                                         s,
                                         o.id,
                                         u"panelLaufbreite"_s,
                                         u"Laufbreite"_s,
                                         o.laufbreiteM,
                                         objektSchrittM,
                                         [](T &x, double v) { x.laufbreiteM = v; },
                                         0.55)};
        });
}

std::optional<QList<PanelZeile>> aufzugInhalt(const Kontext &k, const ObjektDienste &d)
{
    using T = AufzugInstanz;
    const auto s = objektteile::schreiberAuf<T>(k, ElementArt::aufzug, &EtageModel::aufzuege);
    return architekturInhalt<T, AufzugTyp>(
        k, d, ElementArt::aufzug, &EtageModel::aufzuege, u"elevator"_s, &T::typ, [&](const T &o) {
            return QList<Steuerung> {typWahl<T, AufzugTyp>(d,
                                                           s,
                                                           o.id,
                                                           u"panelTyp"_s,
                                                           u"Typ"_s,
                                                           o.typ,
                                                           {AufzugTyp::seilaufzug,
                                                            AufzugTyp::hydraulik,
                                                            AufzugTyp::mrl,
                                                            AufzugTyp::plattformlift,
                                                            AufzugTyp::lasten},
                                                           &T::typ),
                                     ganzzahlStepper<T>(d,
                                                        s,
                                                        o.id,
                                                        u"panelHaltestellen"_s,
                                                        u"Haltestellen"_s,
                                                        o.anzahlHaltestellen,
                                                        1,
                                                        2,
                                                        {},
                                                        &T::anzahlHaltestellen),
                                     ganzzahlStepper<T>(d,
                                                        s,
                                                        o.id,
                                                        u"panelNutzlast"_s,
                                                        u"Nutzlast"_s,
                                                        o.nutzlastKg,
                                                        70,
                                                        140,
                                                        u" kg"_s,
                                                        &T::nutzlastKg),
                                     schalter<T>(d,
                                                 s,
                                                 o.id,
                                                 u"panelBarrierefrei"_s,
                                                 u"Barrierefrei"_s,
                                                 o.barrierefrei,
                                                 &T::barrierefrei),
                                     laengenStepper<T>(
                                         d,
                                         s,
                                         o.id,
                                         u"panelHoehe"_s,
                                         u"Höhe"_s,
                                         o.hoeheM,
                                         0.1,
                                         [](T &x, double v) { x.hoeheM = v; },
                                         std::nullopt,
                                         std::pair {0.3, 50.0})};
        });
}

std::optional<QList<PanelZeile>> gelaenderInhalt(const Kontext &k, const ObjektDienste &d)
{
    using T = GelaenderInstanz;
    const auto s = objektteile::schreiberAuf<T>(k, ElementArt::gelaender, &EtageModel::gelaender);
    return architekturInhalt<T, GelaenderTyp>(
        k, d, ElementArt::gelaender, &EtageModel::gelaender, u"fence"_s, &T::typ, [&](const T &o) {
            return QList<Steuerung> {typWahl<T, GelaenderTyp>(d,
                                                              s,
                                                              o.id,
                                                              u"panelTyp"_s,
                                                              u"Typ"_s,
                                                              o.typ,
                                                              {GelaenderTyp::bruestung,
                                                               GelaenderTyp::stabwerk,
                                                               GelaenderTyp::glasgelaender,
                                                               GelaenderTyp::seilgelaender,
                                                               GelaenderTyp::handlauf},
                                                              &T::typ),
                                     laengenStepper<T>(
                                         d,
                                         s,
                                         o.id,
                                         u"panelHoehe"_s,
                                         u"Höhe"_s,
                                         o.hoeheM,
                                         objektSchrittM,
                                         [](T &x, double v) { x.hoeheM = v; },
                                         0.5)};
        });
}

std::optional<QList<PanelZeile>> schachtInhalt(const Kontext &k, const ObjektDienste &d)
{
    using T = SchachtInstanz;
    const auto s = objektteile::schreiberAuf<T>(k, ElementArt::schacht, &EtageModel::schaechte);
    return architekturInhalt<T, SchachtTyp>(
        k,
        d,
        ElementArt::schacht,
        &EtageModel::schaechte,
        u"crop_square"_s,
        &T::typ,
        [&](const T &o) {
            return QList<Steuerung> {typWahl<T, SchachtTyp>(d,
                                                            s,
                                                            o.id,
                                                            u"panelTyp"_s,
                                                            u"Typ"_s,
                                                            o.typ,
                                                            {SchachtTyp::installation,
                                                             SchachtTyp::lueftung,
                                                             SchachtTyp::aufzug,
                                                             SchachtTyp::muell,
                                                             SchachtTyp::steigleitung,
                                                             SchachtTyp::sonstig},
                                                            &T::typ),
                                     schalter<T>(d,
                                                 s,
                                                 o.id,
                                                 u"panelDurchgaengig"_s,
                                                 u"Durchgängig"_s,
                                                 o.durchgaengig,
                                                 &T::durchgaengig),
                                     laengenStepper<T>(
                                         d,
                                         s,
                                         o.id,
                                         u"panelHoehe"_s,
                                         u"Höhe"_s,
                                         o.hoeheM,
                                         0.1,
                                         [](T &x, double v) { x.hoeheM = v; },
                                         std::nullopt,
                                         std::pair {0.3, 50.0})};
        });
}

QString typText(StuetzenQuerschnitt q)
{
    switch (q) {
    case StuetzenQuerschnitt::rechteckig:
        return u"Rechteckig"_s;
    case StuetzenQuerschnitt::rund:
        return u"Rund"_s;
    case StuetzenQuerschnitt::hProfil:
        return u"H-Profil"_s;
    case StuetzenQuerschnitt::iProfil:
        return u"I-Profil"_s;
    case StuetzenQuerschnitt::lProfil:
        return u"L-Profil"_s;
    case StuetzenQuerschnitt::rohr:
        return u"Rohr"_s;
    }
    return {};
}

QString typText(SchornsteinBrennstoff b)
{
    switch (b) {
    case SchornsteinBrennstoff::fest:
        return u"Festbrennstoff"_s;
    case SchornsteinBrennstoff::gas:
        return u"Gas"_s;
    case SchornsteinBrennstoff::oel:
        return u"Öl"_s;
    case SchornsteinBrennstoff::abluft:
        return u"Abluft"_s;
    }
    return {};
}

std::optional<QList<PanelZeile>> stuetzenInhalt(const Kontext &k, const ObjektDienste &d)
{
    using T = StuetzeInstanz;
    const auto s = objektteile::schreiberAuf<T>(k, ElementArt::stuetze, &EtageModel::stuetzen);
    return architekturInhalt<T, StuetzenQuerschnitt>(
        k,
        d,
        ElementArt::stuetze,
        &EtageModel::stuetzen,
        u"view_column"_s,
        &T::querschnitt,
        [&](const T &o) {
            return QList<Steuerung> {
                typWahl<T, StuetzenQuerschnitt>(d,
                                                s,
                                                o.id,
                                                u"panelTyp"_s,
                                                u"Querschnitt"_s,
                                                o.querschnitt,
                                                {StuetzenQuerschnitt::rechteckig,
                                                 StuetzenQuerschnitt::rund,
                                                 StuetzenQuerschnitt::hProfil,
                                                 StuetzenQuerschnitt::iProfil,
                                                 StuetzenQuerschnitt::lProfil,
                                                 StuetzenQuerschnitt::rohr},
                                                &T::querschnitt),
                laengenStepper<T>(
                    d,
                    s,
                    o.id,
                    u"panelBreite"_s,
                    u"Breite"_s,
                    o.abmessungXM,
                    objektSchrittM,
                    [](T &x, double v) { x.abmessungXM = v; },
                    0.1),
                laengenStepper<T>(
                    d,
                    s,
                    o.id,
                    u"panelTiefe"_s,
                    u"Tiefe"_s,
                    o.abmessungYM,
                    objektSchrittM,
                    [](T &x, double v) { x.abmessungYM = v; },
                    0.1),
                laengenStepper<T>(
                    d,
                    s,
                    o.id,
                    u"panelHoehe"_s,
                    u"Höhe"_s,
                    o.hoeheM,
                    0.1,
                    [](T &x, double v) { x.hoeheM = v; },
                    std::nullopt,
                    std::pair {0.3, 20.0})};
        },
        [&](const T &o) {
            return objektteile::drehBlock<T>(d,
                                             s,
                                             o.id,
                                             o.winkelGrad,
                                             o.rotationXGrad,
                                             o.rotationYGrad,
                                             &T::winkelGrad,
                                             &T::rotationXGrad,
                                             &T::rotationYGrad);
        });
}

std::optional<QList<PanelZeile>> schornsteinInhalt(const Kontext &k, const ObjektDienste &d)
{
    using T = SchornsteinInstanz;
    const auto s =
        objektteile::schreiberAuf<T>(k, ElementArt::schornstein, &EtageModel::schornsteine);
    return architekturInhalt<T, SchornsteinBrennstoff>(
        k,
        d,
        ElementArt::schornstein,
        &EtageModel::schornsteine,
        u"fireplace"_s,
        &T::brennstoff,
        [&](const T &o) {
            return QList<Steuerung> {
                typWahl<T, SchornsteinBrennstoff>(d,
                                                  s,
                                                  o.id,
                                                  u"panelTyp"_s,
                                                  u"Brennstoff"_s,
                                                  o.brennstoff,
                                                  {SchornsteinBrennstoff::fest,
                                                   SchornsteinBrennstoff::gas,
                                                   SchornsteinBrennstoff::oel,
                                                   SchornsteinBrennstoff::abluft},
                                                  &T::brennstoff),
                laengenStepper<T>(
                    d,
                    s,
                    o.id,
                    u"panelBreite"_s,
                    u"Breite"_s,
                    o.aussenBreiteM,
                    objektSchrittM,
                    [](T &x, double v) { x.aussenBreiteM = v; },
                    0.15),
                laengenStepper<T>(
                    d,
                    s,
                    o.id,
                    u"panelTiefe"_s,
                    u"Tiefe"_s,
                    o.aussenTiefeM,
                    objektSchrittM,
                    [](T &x, double v) { x.aussenTiefeM = v; },
                    0.15),
                ganzzahlStepper<T>(d,
                                   s,
                                   o.id,
                                   u"panelZuege"_s,
                                   u"Züge"_s,
                                   o.anzahlZuege,
                                   1,
                                   1,
                                   {},
                                   &T::anzahlZuege),
                laengenStepper<T>(
                    d,
                    s,
                    o.id,
                    u"panelHoehe"_s,
                    u"Höhe"_s,
                    o.hoeheM,
                    0.1,
                    [](T &x, double v) { x.hoeheM = v; },
                    std::nullopt,
                    std::pair {0.3, 50.0}),
                laengenStepper<T>(
                    d,
                    s,
                    o.id,
                    u"panelUeberFirst"_s,
                    u"Üb. First"_s,
                    o.hoeheUeberFirstM,
                    objektSchrittM,
                    [](T &x, double v) { x.hoeheUeberFirstM = v; },
                    0.0,
                    std::pair {0.0, 5.0})};
        },
        [&](const T &o) {
            return objektteile::drehBlock<T>(d,
                                             s,
                                             o.id,
                                             o.rotationZGrad,
                                             o.rotationXGrad,
                                             o.rotationYGrad,
                                             &T::rotationZGrad,
                                             &T::rotationXGrad,
                                             &T::rotationYGrad);
        });
}

QList<Eintrag> architekturEintraege(ObjektDienste dienste)
{
    const auto eintrag = [&](const QString &name, ElementArt art, auto inhalt) {
        return Eintrag {name,
                        [art](const Kontext &k) { return k.zustand.auswahl.von(art).has_value(); },
                        [dienste, inhalt](const Kontext &k) { return inhalt(k, dienste); }};
    };
    return {eintrag(u"treppe"_s, ElementArt::treppe, &treppenInhalt),
            eintrag(u"aufzug"_s, ElementArt::aufzug, &aufzugInhalt),
            eintrag(u"gelaender"_s, ElementArt::gelaender, &gelaenderInhalt),
            eintrag(u"stuetze"_s, ElementArt::stuetze, &stuetzenInhalt),
            eintrag(u"schornstein"_s, ElementArt::schornstein, &schornsteinInhalt),
            eintrag(u"schacht"_s, ElementArt::schacht, &schachtInhalt)};
}

} // namespace panel
