#include "provider/zeichnen/ObjektPanelInhalt.h"

#include "kern/Zahl.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/Piktogramme.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

namespace {

template <typename T>
QFuture<SchreibErgebnis> aendereIn(ZeichenZustandNotifier &n,
                                   QList<T> EtageModel::*liste,
                                   const QString &etageId,
                                   const QString &id,
                                   std::function<void(T &)> f)
{
    // an object picked in a building's section lives on its own floor, which the drawing does
    // not hold; its address is looked up now, as the section's drags do
    const auto pfad = etageId.isEmpty() ? n.etagenKontext() : n.etagePfad(etageId);
    if (!pfad)
        return QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    return schreibeInEtage(n, *pfad, [liste, id, f = std::move(f)](EtageModel &e) {
        for (T &x : e.*liste)
            if (x.id == id) {
                f(x);
                return true;
            }
        return false;
    });
}

// Deleting goes through the drawing, which holds the open floor only: an object of another floor,
// picked in a building's section, is offered no "Löschen", as its luminaires are not.
QList<Steuerung> loeschTaste(const ObjektDienste &d, const ElementRef &ref)
{
    const auto offen = d.notifier ? d.notifier->etagenKontext() : std::nullopt;
    if (!ref.ortId.isEmpty() && (!offen || offen->etageId != ref.ortId))
        return {};
    Absicht weg;
    if (d.auswahlLoeschen)
        weg.leinwand = d.auswahlLoeschen;
    return {taste(u"panelLoeschen"_s, u"Löschen"_s, u"delete"_s, akzent::rot, weg)};
}

// The object of the selection on the floor it names, as the project holds it.
template <typename T>
std::optional<T> finde(const ObjektDienste &d, const ElementRef &ref, QList<T> EtageModel::*liste)
{
    const ProjektModel *p = d.notifier ? d.notifier->projekt() : nullptr;
    if (!p)
        return std::nullopt;
    for (const auto &g : p->grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen) {
                if (!ref.ortId.isEmpty() && e.id != ref.ortId)
                    continue;
                for (const T &x : e.*liste)
                    if (x.id == ref.id)
                        return x;
            }
    return std::nullopt;
}

Steuerung titel(const QString &name, const QString &icon, const QString &text)
{
    Steuerung s;
    s.art = SteuerArt::symbol;
    s.name = name;
    s.icon = icon;
    s.farbe = akzent::teal;
    s.label = text;
    return s;
}

Steuerung textZeile(const QString &name, const QString &text)
{
    Steuerung s;
    s.art = SteuerArt::text;
    s.name = name;
    s.farbe = 0xFF95A5B5;
    s.label = text;
    return s;
}

// One change of the object of an id on the floor the content was built for.
template <typename T>
using Schreiber = std::function<QFuture<SchreibErgebnis>(
    ZeichenZustandNotifier &, const QString &, std::function<void(T &)>)>;

// The writer of the selected object of kind `art` in `liste`, on the floor the selection names.
template <typename T>
Schreiber<T> schreiberAuf(const Kontext &k, ElementArt art, QList<T> EtageModel::*liste)
{
    const auto ref = k.zustand.auswahl.von(art);
    return [liste, etageId = ref ? ref->ortId : QString()](
               ZeichenZustandNotifier &n, const QString &id, std::function<void(T &)> f) {
        return aendereIn<T>(n, liste, etageId, id, std::move(f));
    };
}

// An intent that writes one change of the object; the panel tells a write that did not land.
template <typename T>
Absicht schreibe(const ObjektDienste &d,
                 Schreiber<T> schreiber,
                 const QString &id,
                 std::function<void(T &)> f)
{
    Absicht a;
    a.speicher = [n = d.notifier, schreiber, id, f = std::move(f)] {
        return n ? schreiber(*n, id, f) : QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    };
    return a;
}

// "Dreh Z", "Kipp X", "Kipp Y": a typed angle is stored as it was entered (already within
// 0 to 360).
template <typename T>
QList<Steuerung> drehBlock(const ObjektDienste &d,
                           Schreiber<T> schreiber,
                           const QString &id,
                           double z,
                           double x,
                           double y,
                           double T::*zFeld,
                           double T::*xFeld,
                           double T::*yFeld)
{
    const auto feld = [&](const QString &name, const QString &label, double wert, double T::*ziel) {
        Steuerung s;
        s.art = SteuerArt::winkel;
        s.name = name;
        s.label = label;
        s.farbe = akzent::teal;
        s.wert = zahl::anzeige(wert, 0) + u"°"_s;
        s.bestaetigt = [d, schreiber, id, ziel](double v) {
            return schreibe<T>(d, schreiber, id, [ziel, v](T &o) { o.*ziel = v; });
        };
        return s;
    };
    return {feld(u"panelDrehZ"_s, u"Dreh Z"_s, z, zFeld),
            feld(u"panelKippX"_s, u"Kipp X"_s, x, xFeld),
            feld(u"panelKippY"_s, u"Kipp Y"_s, y, yFeld)};
}

// A stepper of metres whose steps are rounded to the centimetre; `minimum` leaves out the minus
// at the limit.
template <typename T>
Steuerung meterStepper(const ObjektDienste &d,
                       Schreiber<T> schreiber,
                       const QString &id,
                       const QString &name,
                       const QString &label,
                       double wert,
                       std::function<void(T &, double)> setze,
                       std::optional<double> minimum = std::nullopt)
{
    Steuerung s;
    s.art = SteuerArt::stepper;
    s.name = name;
    s.label = label;
    s.wert = zahl::anzeige(wert, 2) + u" m"_s;
    const auto schritt = [&](double ziel) {
        return schreibe<T>(d, schreiber, id, [setze, ziel](T &o) { setze(o, ziel); });
    };
    if (!minimum || wert > *minimum) {
        double ziel = aufZentimeter(wert - objektSchrittM);
        if (minimum)
            ziel = std::max(ziel, *minimum);
        s.tippen = schritt(ziel);
    }
    s.plus = schritt(aufZentimeter(wert + objektSchrittM));
    return s;
}

template <typename T>
std::optional<QList<PanelZeile>>
koerperInhalt(const Kontext &k,
              const ObjektDienste &d,
              ElementArt art,
              QList<T> EtageModel::*liste,
              const QString &icon,
              bool mitPosition,
              const std::function<void(const QString &, const T &)> &bearbeiten)
{
    const auto ref = k.zustand.auswahl.von(art);
    if (!ref)
        return std::nullopt;
    const auto o = finde<T>(d, *ref, liste);
    if (!o)
        return std::nullopt;
    const QString id = o->id;
    const Schreiber<T> schreiber = schreiberAuf<T>(k, art, liste);
    const QString name =
        o->bezeichnung && !o->bezeichnung->isEmpty() ? *o->bezeichnung : elemente::anzeige(o->typ);
    QList<PanelZeile> zeilen;
    zeilen.append({u"Objekt"_s,
                   {titel(u"panelObjektTitel"_s, icon, name),
                    textZeile(u"panelObjektGroesse"_s,
                              zahl::anzeige(o->breiteM, 2) + u" × "_s + zahl::anzeige(o->tiefeM, 2)
                                  + u" m"_s)}});

    PanelZeile lage {u"Lage"_s,
                     drehBlock<T>(d,
                                  schreiber,
                                  id,
                                  o->winkelGrad,
                                  o->rotationXGrad,
                                  o->rotationYGrad,
                                  &T::winkelGrad,
                                  &T::rotationXGrad,
                                  &T::rotationYGrad)};
    if (mitPosition) {
        lage.kinder.append(meterStepper<T>(
            d, schreiber, id, u"panelObjektX"_s, u"X"_s, o->positionM.x(), [](T &x, double v) {
                x.positionM.setX(v);
            }));
        lage.kinder.append(meterStepper<T>(
            d, schreiber, id, u"panelObjektY"_s, u"Y"_s, o->positionM.y(), [](T &x, double v) {
                x.positionM.setY(v);
            }));
    }
    lage.kinder.append(meterStepper<T>(
        d,
        schreiber,
        id,
        u"panelBodenabstand"_s,
        u"Höhe ü. Boden"_s,
        o->bodenabstandM,
        [](T &x, double v) { x.bodenabstandM = v; },
        0.0));
    zeilen.append(lage);

    Absicht edit;
    if (bearbeiten)
        edit.leinwand = [bearbeiten, etageId = ref->ortId, o = *o] { bearbeiten(etageId, o); };
    zeilen.append({u"Aktion"_s,
                   QList<Steuerung> {
                       taste(u"panelBearbeiten"_s, u"Bearbeiten"_s, u"edit"_s, akzent::cyan, edit)}
                       + loeschTaste(d, *ref)});
    return zeilen;
}

} // namespace

double aufZentimeter(double m)
{
    return std::round(m * 100) / 100;
}

QString iso7010Code(const QString &anzeige)
{
    static const QRegularExpression klammer(u"\\(([^()]*)\\)\\s*$"_s);
    const auto m = klammer.match(anzeige);
    return m.hasMatch() ? m.captured(1) : QString();
}

std::optional<QString> notizAus(const QString &eingabe)
{
    const QString t = eingabe.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

QFuture<SchreibErgebnis> moebelAendern(ZeichenZustandNotifier &n,
                                       const QString &etageId,
                                       const QString &id,
                                       std::function<void(MoebelInstanz &)> f)
{
    return aendereIn<MoebelInstanz>(n, &EtageModel::moebel, etageId, id, std::move(f));
}

QFuture<SchreibErgebnis> sanitaerAendern(ZeichenZustandNotifier &n,
                                         const QString &etageId,
                                         const QString &id,
                                         std::function<void(SanitaerInstanz &)> f)
{
    return aendereIn<SanitaerInstanz>(n, &EtageModel::sanitaer, etageId, id, std::move(f));
}

QFuture<SchreibErgebnis> schildAendern(ZeichenZustandNotifier &n,
                                       const QString &etageId,
                                       const QString &id,
                                       std::function<void(BrandschutzSymbolInstanz &)> f)
{
    return aendereIn<BrandschutzSymbolInstanz>(
        n, &EtageModel::brandschutzSymbole, etageId, id, std::move(f));
}

std::optional<QList<PanelZeile>> moebelInhalt(const Kontext &k, const ObjektDienste &d)
{
    return koerperInhalt<MoebelInstanz>(
        k, d, ElementArt::moebel, &EtageModel::moebel, u"chair"_s, true, d.moebelBearbeiten);
}

std::optional<QList<PanelZeile>> sanitaerInhalt(const Kontext &k, const ObjektDienste &d)
{
    return koerperInhalt<SanitaerInstanz>(k,
                                          d,
                                          ElementArt::sanitaer,
                                          &EtageModel::sanitaer,
                                          u"bathtub"_s,
                                          false,
                                          d.sanitaerBearbeiten);
}

std::optional<QList<PanelZeile>> schildInhalt(const Kontext &k, const ObjektDienste &d)
{
    using S = BrandschutzSymbolInstanz;
    const auto ref = k.zustand.auswahl.von(ElementArt::brandschutzSymbol);
    if (!ref)
        return std::nullopt;
    const auto s = finde<S>(d, *ref, &EtageModel::brandschutzSymbole);
    if (!s)
        return std::nullopt;
    const QString id = s->id;
    const Schreiber<S> aendern =
        schreiberAuf<S>(k, ElementArt::brandschutzSymbol, &EtageModel::brandschutzSymbole);
    const QString name = elemente::anzeige(s->symbol);
    QList<PanelZeile> zeilen;
    Steuerung kopf = titel(u"panelSchildTitel"_s,
                           elemente::istRettungszeichen(s->symbol) ? u"directions_run"_s
                                                                   : u"fire_extinguisher"_s,
                           name);
    kopf.vorschau = [art = s->symbol, bilder = d.piktogramme](QPainter &m, const QSizeF &g) {
        plan::zeichneBrandschutzVorschau(m, art, g, bilder.data());
    };
    zeilen.append(
        {u"Objekt"_s,
         {kopf, textZeile(u"panelSchildNorm"_s, u"DIN ISO 7010 · "_s + iso7010Code(name))}});
    zeilen.append({u"Lage"_s,
                   drehBlock<S>(d,
                                aendern,
                                id,
                                s->drehungGrad,
                                s->rotationXGrad,
                                s->rotationYGrad,
                                &S::drehungGrad,
                                &S::rotationXGrad,
                                &S::rotationYGrad)});

    Steuerung anzahl;
    anzahl.art = SteuerArt::stepper;
    anzahl.name = u"panelSchildAnzahl"_s;
    anzahl.label = u"Anzahl"_s;
    anzahl.wert = QString::number(s->anzahl);
    const int n = s->anzahl;
    if (n >= 2)
        anzahl.tippen = schreibe<S>(d, aendern, id, [n](S &x) { x.anzahl = n - 1; });
    anzahl.plus = schreibe<S>(d, aendern, id, [n](S &x) { x.anzahl = n + 1; });

    // the size in steps of 0.1 m from 0.2 to 1.2 m; a stored size outside shows as it is and
    // steps back into the range
    Steuerung groesse;
    groesse.art = SteuerArt::stepper;
    groesse.name = u"panelSchildGroesse"_s;
    groesse.label = u"Größe"_s;
    groesse.wert = QString::number(std::lround(s->groesseM * 100)) + u" cm"_s;
    const double stufe =
        std::clamp(std::round(s->groesseM / schildGroesseSchrittM) * schildGroesseSchrittM,
                   schildGroesseMinM,
                   schildGroesseMaxM);
    const auto groesseSetzen = [&](double m) {
        const double ziel = aufZentimeter(m);
        return schreibe<S>(d, aendern, id, [ziel](S &x) { x.groesseM = ziel; });
    };
    if (s->groesseM > schildGroesseMinM + 1e-9)
        groesse.tippen = groesseSetzen(std::max(
            schildGroesseMinM,
            s->groesseM > schildGroesseMaxM ? schildGroesseMaxM : stufe - schildGroesseSchrittM));
    if (s->groesseM < schildGroesseMaxM - 1e-9)
        groesse.plus = groesseSetzen(std::min(
            schildGroesseMaxM,
            s->groesseM < schildGroesseMinM ? schildGroesseMinM : stufe + schildGroesseSchrittM));

    Absicht notiz;
    if (d.notizBearbeiten)
        notiz.leinwand = [f = d.notizBearbeiten, etageId = ref->ortId, s = *s] { f(etageId, s); };
    zeilen.append({u"Parameter"_s,
                   {anzahl,
                    groesse,
                    taste(u"panelSchildNotiz"_s,
                          s->notiz ? *s->notiz : u"Notiz (z.B. Standort)"_s,
                          u"sticky_note_2"_s,
                          akzent::cyan,
                          notiz)}});

    zeilen.append({u"Aktion"_s, loeschTaste(d, *ref)});
    return zeilen;
}

namespace {

// A height of its own or none ("Etage": the floor's); stepping from none starts at 2.5 m.
constexpr double ohneHoeheStartM = 2.5;

template <typename T, typename E>
Steuerung typWahl(const ObjektDienste &d,
                  Schreiber<T> schreiber,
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
        return schreibe<T>(d, schreiber, id, [feld, wert](T &o) { o.*feld = wert; });
    };
    s.tippen.leinwand = [a = d.auswahl, f] { a(f); };
    return s;
}

// A stepper of metres: steps rounded to the centimetre, optionally within [min, max]; `minusBis`
// withholds the minus at or below it.
template <typename T>
Steuerung laengenStepper(const ObjektDienste &d,
                         Schreiber<T> schreiber,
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
        return schreibe<T>(d, schreiber, id, [setze, r](T &o) { setze(o, r); });
    };
    if (!minusBis || basis > *minusBis + 1e-9)
        s.tippen = ziel(basis - schritt);
    s.plus = ziel(basis + schritt);
    return s;
}

template <typename T>
Steuerung ganzzahlStepper(const ObjektDienste &d,
                          Schreiber<T> schreiber,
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
        s.tippen = schreibe<T>(d, schreiber, id, [feld, v = wert - schritt](T &o) { o.*feld = v; });
    s.plus = schreibe<T>(d, schreiber, id, [feld, v = wert + schritt](T &o) { o.*feld = v; });
    return s;
}

template <typename T>
Steuerung schalter(const ObjektDienste &d,
                   Schreiber<T> schreiber,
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
    s.tippen = schreibe<T>(d, schreiber, id, [feld, v = !an](T &o) { o.*feld = v; });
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
    const auto o = finde<T>(d, *ref, liste);
    if (!o)
        return std::nullopt;
    const QString name =
        o->bezeichnung && !o->bezeichnung->isEmpty() ? *o->bezeichnung : typText((*o).*typFeld);
    return QList<PanelZeile> {{u"Objekt"_s, {titel(u"panelObjektTitel"_s, icon, name)}},
                              {u"Lage"_s, lage ? lage(*o) : QList<Steuerung> {}},
                              {u"Parameter"_s, parameter(*o)},
                              {u"Aktion"_s, loeschTaste(d, *ref)}};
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
    const auto s = schreiberAuf<T>(k, ElementArt::treppe, &EtageModel::treppen);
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
    const auto s = schreiberAuf<T>(k, ElementArt::aufzug, &EtageModel::aufzuege);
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
    const auto s = schreiberAuf<T>(k, ElementArt::gelaender, &EtageModel::gelaender);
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
    const auto s = schreiberAuf<T>(k, ElementArt::schacht, &EtageModel::schaechte);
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
    const auto s = schreiberAuf<T>(k, ElementArt::stuetze, &EtageModel::stuetzen);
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
            return drehBlock<T>(d,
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
    const auto s = schreiberAuf<T>(k, ElementArt::schornstein, &EtageModel::schornsteine);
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
            return drehBlock<T>(d,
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

Eintrag schildEintrag(ObjektDienste dienste)
{
    return {u"brandschutzSymbol"_s,
            [](const Kontext &k) {
                return k.zustand.auswahl.von(ElementArt::brandschutzSymbol).has_value();
            },
            [dienste](const Kontext &k) { return schildInhalt(k, dienste); }};
}

QList<Eintrag> moebelEintraege(ObjektDienste dienste)
{
    return {
        {u"moebel"_s,
         [](const Kontext &k) { return k.zustand.auswahl.von(ElementArt::moebel).has_value(); },
         [dienste](const Kontext &k) { return moebelInhalt(k, dienste); }},
        {u"sanitaer"_s,
         [](const Kontext &k) { return k.zustand.auswahl.von(ElementArt::sanitaer).has_value(); },
         [dienste](const Kontext &k) { return sanitaerInhalt(k, dienste); }},
    };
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
