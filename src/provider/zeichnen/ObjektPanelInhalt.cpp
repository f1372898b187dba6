#include "provider/zeichnen/ObjektPanelInhalt.h"

#include "kern/Zahl.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/Piktogramme.h"
#include "models/projekt/EtageModel.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/ObjektPanelTeile.h"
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

// A stepper of metres whose steps are rounded to the centimetre; `minimum` leaves out the minus
// at the limit.
template <typename T>
Steuerung meterStepper(const ObjektDienste &d,
                       objektteile::Schreiber<T> schreiber,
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
        return objektteile::schreibe<T>(d, schreiber, id, [setze, ziel](T &o) { setze(o, ziel); });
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
    const auto o = objektteile::finde<T>(d, *ref, liste);
    if (!o)
        return std::nullopt;
    const QString id = o->id;
    const objektteile::Schreiber<T> schreiber = objektteile::schreiberAuf<T>(k, art, liste);
    const QString name =
        o->bezeichnung && !o->bezeichnung->isEmpty() ? *o->bezeichnung : elemente::anzeige(o->typ);
    QList<PanelZeile> zeilen;
    zeilen.append({u"Objekt"_s,
                   {objektteile::titel(u"panelObjektTitel"_s, icon, name),
                    objektteile::textZeile(u"panelObjektGroesse"_s,
                                           zahl::anzeige(o->breiteM, 2) + u" × "_s
                                               + zahl::anzeige(o->tiefeM, 2) + u" m"_s)}});

    PanelZeile lage {u"Lage"_s,
                     objektteile::drehBlock<T>(d,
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
                       + objektteile::loeschTaste(d, *ref)});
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

namespace {

// A direction arrow is no sign of the register; it is only shown beside one.
QString normZeile(const QString &anzeige)
{
    const QString code = iso7010Code(anzeige);
    return code.isEmpty() ? u"Richtungsangabe, nur zusammen mit einem Rettungszeichen"_s
                          : u"DIN ISO 7010 · "_s + code;
}

} // namespace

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
    return objektteile::aendereIn<MoebelInstanz>(n, &EtageModel::moebel, etageId, id, std::move(f));
}

QFuture<SchreibErgebnis> sanitaerAendern(ZeichenZustandNotifier &n,
                                         const QString &etageId,
                                         const QString &id,
                                         std::function<void(SanitaerInstanz &)> f)
{
    return objektteile::aendereIn<SanitaerInstanz>(
        n, &EtageModel::sanitaer, etageId, id, std::move(f));
}

QFuture<SchreibErgebnis> schildAendern(ZeichenZustandNotifier &n,
                                       const QString &etageId,
                                       const QString &id,
                                       std::function<void(BrandschutzSymbolInstanz &)> f)
{
    return objektteile::aendereIn<BrandschutzSymbolInstanz>(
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
    const auto s = objektteile::finde<S>(d, *ref, &EtageModel::brandschutzSymbole);
    if (!s)
        return std::nullopt;
    const QString id = s->id;
    const objektteile::Schreiber<S> aendern = objektteile::schreiberAuf<S>(
        k, ElementArt::brandschutzSymbol, &EtageModel::brandschutzSymbole);
    const QString name = elemente::anzeige(*s);
    const bool unbekannt = s->symbol == BrandschutzSymbol::unbekannt;
    QList<PanelZeile> zeilen;
    Steuerung kopf = objektteile::titel(
        u"panelSchildTitel"_s,
        elemente::istRettungszeichen(s->symbol) ? u"directions_run"_s : u"fire_extinguisher"_s,
        name);
    kopf.vorschau = [art = s->symbol, bilder = d.piktogramme](QPainter &m, const QSizeF &g) {
        plan::zeichneBrandschutzVorschau(m, art, g, bilder.data());
    };
    zeilen.append(
        {u"Objekt"_s,
         {kopf,
          objektteile::textZeile(
              u"panelSchildNorm"_s,
              unbekannt
                  ? u"Diese Version kennt das Zeichen nicht; es bleibt gespeichert, wie es steht"_s
                  : normZeile(name))}});
    zeilen.append({u"Lage"_s,
                   objektteile::drehBlock<S>(d,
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
        anzahl.tippen = objektteile::schreibe<S>(d, aendern, id, [n](S &x) { x.anzahl = n - 1; });
    anzahl.plus = objektteile::schreibe<S>(d, aendern, id, [n](S &x) { x.anzahl = n + 1; });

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
        return objektteile::schreibe<S>(d, aendern, id, [ziel](S &x) { x.groesseM = ziel; });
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

    zeilen.append({u"Aktion"_s, objektteile::loeschTaste(d, *ref)});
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
