#include "provider/zeichnen/ObjektPanelInhalt.h"

#include "kern/Zahl.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

namespace {

QFuture<SchreibErgebnis> alsErgebnis(QFuture<Aenderung> f, std::shared_ptr<bool> gefunden)
{
    return f.then([gefunden](const Aenderung &a) {
        if (a.ausgang == Ausgang::fehlgeschlagen)
            throw std::runtime_error(a.fehler.toStdString());
        if (a.ausgang == Ausgang::konflikt)
            return SchreibErgebnis::konflikt;
        if (a.ausgang == Ausgang::keinZiel || !*gefunden)
            return SchreibErgebnis::nichtGefunden;
        return SchreibErgebnis::geschrieben;
    });
}

template <typename T>
QFuture<SchreibErgebnis> aendereIn(ZeichenZustandNotifier &n,
                                   QList<T> EtageModel::*liste,
                                   const QString &id,
                                   std::function<void(T &)> f)
{
    const auto pfad = n.etagenKontext();
    if (!pfad)
        return QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    auto gefunden = std::make_shared<bool>(false);
    return alsErgebnis(
        n.rahmen().aendereEtage(*pfad,
                                {},
                                [liste, id, f = std::move(f), gefunden](EtageModel &e) {
                                    for (T &x : e.*liste)
                                        if (x.id == id) {
                                            f(x);
                                            *gefunden = true;
                                        }
                                }),
        gefunden);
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

Steuerung
taste(const QString &name, const QString &label, const QString &icon, QRgb farbe, Absicht tippen)
{
    Steuerung s;
    s.name = name;
    s.label = label;
    s.icon = icon;
    s.farbe = farbe;
    s.tippen = std::move(tippen);
    return s;
}

template <typename T>
using Schreiber = QFuture<SchreibErgebnis> (*)(ZeichenZustandNotifier &,
                                               const QString &,
                                               std::function<void(T &)>);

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
        s.wert = zahl::fest(wert, 0) + u"°"_s;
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
    s.wert = zahl::fest(wert, 2) + u" m"_s;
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
std::optional<QList<PanelZeile>> koerperInhalt(const Kontext &k,
                                               const ObjektDienste &d,
                                               ElementArt art,
                                               QList<T> EtageModel::*liste,
                                               Schreiber<T> schreiber,
                                               const QString &icon,
                                               bool mitPosition,
                                               const std::function<void(const T &)> &bearbeiten)
{
    const auto ref = k.zustand.auswahl.von(art);
    if (!ref)
        return std::nullopt;
    const auto o = finde<T>(d, *ref, liste);
    if (!o)
        return std::nullopt;
    const QString id = o->id;
    const QString name =
        o->bezeichnung && !o->bezeichnung->isEmpty() ? *o->bezeichnung : elemente::anzeige(o->typ);
    QList<PanelZeile> zeilen;
    zeilen.append(
        {u"Objekt"_s,
         {titel(u"panelObjektTitel"_s, icon, name),
          textZeile(u"panelObjektGroesse"_s,
                    zahl::fest(o->breiteM, 2) + u" × "_s + zahl::fest(o->tiefeM, 2) + u" m"_s)}});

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
        edit.leinwand = [bearbeiten, o = *o] { bearbeiten(o); };
    Absicht weg;
    if (d.auswahlLoeschen)
        weg.leinwand = d.auswahlLoeschen;
    zeilen.append({u"Aktion"_s,
                   {taste(u"panelBearbeiten"_s, u"Bearbeiten"_s, u"edit"_s, akzent::cyan, edit),
                    taste(u"panelLoeschen"_s, u"Löschen"_s, u"delete"_s, akzent::rot, weg)}});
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

QFuture<SchreibErgebnis>
moebelAendern(ZeichenZustandNotifier &n, const QString &id, std::function<void(MoebelInstanz &)> f)
{
    return aendereIn<MoebelInstanz>(n, &EtageModel::moebel, id, std::move(f));
}

QFuture<SchreibErgebnis> sanitaerAendern(ZeichenZustandNotifier &n,
                                         const QString &id,
                                         std::function<void(SanitaerInstanz &)> f)
{
    return aendereIn<SanitaerInstanz>(n, &EtageModel::sanitaer, id, std::move(f));
}

QFuture<SchreibErgebnis> schildAendern(ZeichenZustandNotifier &n,
                                       const QString &id,
                                       std::function<void(BrandschutzSymbolInstanz &)> f)
{
    return aendereIn<BrandschutzSymbolInstanz>(
        n, &EtageModel::brandschutzSymbole, id, std::move(f));
}

std::optional<QList<PanelZeile>> moebelInhalt(const Kontext &k, const ObjektDienste &d)
{
    return koerperInhalt<MoebelInstanz>(k,
                                        d,
                                        ElementArt::moebel,
                                        &EtageModel::moebel,
                                        &moebelAendern,
                                        u"chair"_s,
                                        true,
                                        d.moebelBearbeiten);
}

std::optional<QList<PanelZeile>> sanitaerInhalt(const Kontext &k, const ObjektDienste &d)
{
    return koerperInhalt<SanitaerInstanz>(k,
                                          d,
                                          ElementArt::sanitaer,
                                          &EtageModel::sanitaer,
                                          &sanitaerAendern,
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
    const QString name = elemente::anzeige(s->symbol);
    QList<PanelZeile> zeilen;
    zeilen.append({u"Objekt"_s,
                   {titel(u"panelSchildTitel"_s,
                          elemente::istRettungszeichen(s->symbol) ? u"directions_run"_s
                                                                  : u"fire_extinguisher"_s,
                          name),
                    textZeile(u"panelSchildNorm"_s, u"DIN ISO 7010 · "_s + iso7010Code(name))}});
    zeilen.append({u"Lage"_s,
                   drehBlock<S>(d,
                                &schildAendern,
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
        anzahl.tippen = schreibe<S>(d, &schildAendern, id, [n](S &x) { x.anzahl = n - 1; });
    anzahl.plus = schreibe<S>(d, &schildAendern, id, [n](S &x) { x.anzahl = n + 1; });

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
        return schreibe<S>(d, &schildAendern, id, [ziel](S &x) { x.groesseM = ziel; });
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
        notiz.leinwand = [f = d.notizBearbeiten, s = *s] { f(s); };
    zeilen.append({u"Parameter"_s,
                   {anzahl,
                    groesse,
                    taste(u"panelSchildNotiz"_s,
                          s->notiz ? *s->notiz : u"Notiz (z.B. Standort)"_s,
                          u"sticky_note_2"_s,
                          akzent::cyan,
                          notiz)}});

    Absicht weg;
    if (d.auswahlLoeschen)
        weg.leinwand = d.auswahlLoeschen;
    zeilen.append(
        {u"Aktion"_s, {taste(u"panelLoeschen"_s, u"Löschen"_s, u"delete"_s, akzent::rot, weg)}});
    return zeilen;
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

} // namespace panel
