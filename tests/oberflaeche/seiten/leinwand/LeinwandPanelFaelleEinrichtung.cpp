// The panel cases of the furnishing and safety elements.

#include "LeinwandPanelFall.h"
#include "logik/plan/BemassungRenderer.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/material/Material.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leinwandseite {

QList<PanelFall> panelFaelleDerEinrichtung()
{
    using P = projekte::KnotenPfad;
    using U = LeinwandUmgebung;
    using N = ZeichenZustandNotifier;
    using S = LeinwandSeite;
    using E = EtageModel;
    QList<PanelFall> f;
    f.append({"leuchte",
              u"leuchte"_s,
              [](U &, N &, const P &) { return QPointF(1.5, 1.25); },
              u"panelHoehe"_s,
              [](S &, PanelAnsicht &p) { panelTippe(p, u"panelHoehe"_s, u"2,4"_s); },
              // the new height, and the room's result marked outdated
              [](const E &e) {
                  const auto l = leuchteIn(e, u"buero1_l0_0"_s);
                  return l && std::abs(l->montagehoeheM - 2.4) < 1e-9
                      && e.raeume[0].ergebnisVeraltet;
              },
              false,
              2});
    f.append({"moebel",
              u"moebel"_s,
              [](U &, N &, const P &) { return QPointF(3, 2); },
              u"panelObjektXWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelObjektXPlus"_s); },
              [](const E &e) {
                  const auto m = nachId(e.moebel, u"t1"_s);
                  return m && m->positionM.x() > 3 + 1e-9;
              }});
    f.append({"sanitaer",
              u"sanitaer"_s,
              [](U &u, N &n, const P &p) {
                  SanitaerInstanz s;
                  s.id = u"wc"_s;
                  s.positionM = {5, 4};
                  s.breiteM = 0.4;
                  s.tiefeM = 0.6;
                  schreibeUndWarte(u, n, p, [s](E &e) { e.sanitaer = {s}; });
                  return QPointF(5, 4);
              },
              u"panelBodenabstandWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelBodenabstandPlus"_s); },
              [](const E &e) {
                  const auto s = nachId(e.sanitaer, u"wc"_s);
                  return s && s->bodenabstandM > 1e-9;
              }});
    f.append({"treppe",
              u"treppe"_s,
              [](U &u, N &n, const P &p) {
                  TreppeInstanz t;
                  t.id = u"treppe"_s;
                  t.antrittM = {10.4, 2.6};
                  t.austrittM = {10.4, 3.8};
                  schreibeUndWarte(u, n, p, [t](E &e) { e.treppen = {t}; });
                  return QPointF(10.4, 3.2);
              },
              u"panelSteigungenWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelSteigungenPlus"_s); },
              [](const E &e) {
                  const auto t = nachId(e.treppen, u"treppe"_s);
                  return t && t->anzahlSteigungen == 19;
              }});
    f.append({"aufzug",
              u"aufzug"_s,
              [](U &u, N &n, const P &p) {
                  AufzugInstanz a;
                  a.id = u"aufzug"_s;
                  // outlines in drawing units
                  a.schachtPolygon = {{850, 15}, {890, 15}, {890, 55}, {850, 55}};
                  schreibeUndWarte(u, n, p, [a](E &e) { e.aufzuege = {a}; });
                  return QPointF(17.4, 0.7);
              },
              u"panelHaltestellenWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelHaltestellenPlus"_s); },
              [](const E &e) {
                  const auto a = nachId(e.aufzuege, u"aufzug"_s);
                  return a && a->anzahlHaltestellen == 4;
              }});
    f.append({"gelaender",
              u"gelaender"_s,
              [](U &u, N &n, const P &p) {
                  GelaenderInstanz g;
                  g.id = u"gelaender"_s;
                  g.punkteM = {{2, 5.5}, {3.4, 5.5}};
                  schreibeUndWarte(u, n, p, [g](E &e) { e.gelaender = {g}; });
                  return QPointF(2.7, 5.5);
              },
              u"panelHoeheWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelHoehePlus"_s); },
              [](const E &e) {
                  const auto g = nachId(e.gelaender, u"gelaender"_s);
                  return g && g->hoeheM > 0.9 + 1e-9;
              }});
    f.append({"stuetze",
              u"stuetze"_s,
              [](U &u, N &n, const P &p) {
                  StuetzeInstanz s;
                  s.id = u"stuetze"_s;
                  s.positionM = {5.5, 0.5};
                  schreibeUndWarte(u, n, p, [s](E &e) { e.stuetzen = {s}; });
                  return QPointF(5.5, 0.5);
              },
              u"panelBreiteWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelBreitePlus"_s); },
              [](const E &e) {
                  const auto s = nachId(e.stuetzen, u"stuetze"_s);
                  return s && s->abmessungXM > 0.3 + 1e-9;
              }});
    f.append({"schornstein",
              u"schornstein"_s,
              [](U &u, N &n, const P &p) {
                  SchornsteinInstanz s;
                  s.id = u"schornstein"_s;
                  s.positionM = {10.5, 4.4};
                  schreibeUndWarte(u, n, p, [s](E &e) { e.schornsteine = {s}; });
                  return QPointF(10.5, 4.4);
              },
              u"panelZuegeWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelZuegePlus"_s); },
              [](const E &e) {
                  const auto s = nachId(e.schornsteine, u"schornstein"_s);
                  return s && s->anzahlZuege == 2;
              }});
    f.append({"schacht",
              u"schacht"_s,
              [](U &u, N &n, const P &p) {
                  SchachtInstanz s;
                  s.id = u"schacht"_s;
                  s.polygon = {{860, 150}, {890, 150}, {890, 180}, {860, 180}};
                  schreibeUndWarte(u, n, p, [s](E &e) { e.schaechte = {s}; });
                  return QPointF(17.5, 3.3);
              },
              u"panelDurchgaengig"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelDurchgaengig"_s); },
              [](const E &e) {
                  const auto s = nachId(e.schaechte, u"schacht"_s);
                  return s && !s->durchgaengig;
              }});
    f.append({"brandschutzSymbol",
              u"brandschutzSymbol"_s,
              [](U &u, N &n, const P &p) {
                  BrandschutzSymbolInstanz s =
                      BrandschutzSymbolInstanz::neu({2, 4}, BrandschutzSymbol::feuerloescher);
                  s.id = u"loescher"_s;
                  schreibeUndWarte(u, n, p, [s](E &e) { e.brandschutzSymbole = {s}; });
                  return QPointF(2, 4);
              },
              u"panelSchildAnzahlWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelSchildAnzahlPlus"_s); },
              [](const E &e) {
                  const auto s = nachId(e.brandschutzSymbole, u"loescher"_s);
                  return s && s->anzahl == 2;
              }});
    f.append(
        {"oeffnung",
         u"oeffnung"_s,
         [](U &, N &, const P &) { return QPointF(3, 0); },
         u"panelOeffnungBreite"_s,
         [](S &, PanelAnsicht &p) { panelTippe(p, u"panelOeffnungBreite"_s, u"1,25"_s); },
         [](const E &e) { return std::abs(e.raeume[0].oeffnungen[0].breiteM - 1.25) < 1e-9; }});
    f.append({"text",
              u"text"_s,
              [](U &u, N &n, const P &p) {
                  TextAnnotationInstanz t;
                  t.id = u"text"_s;
                  t.positionM = {9, 4.4};
                  t.text = u"Technik"_s;
                  schreibeUndWarte(u, n, p, [t](E &e) { e.textAnnotationen = {t}; });
                  return QPointF(9, 4.4);
              },
              u"panelTextGroesse"_s,
              [](S &, PanelAnsicht &p) { panelTippe(p, u"panelTextGroesse"_s, u"20"_s); },
              [](const E &e) {
                  const auto t = nachId(e.textAnnotationen, u"text"_s);
                  return t && std::abs(t->schriftgroessePx - 20) < 1e-9;
              }});
    f.append({"bemassung",
              u"bemassung"_s,
              [](U &u, N &n, const P &p) {
                  const BemassungInstanz b =
                      BemassungInstanz::zweiPunkte(u"mass"_s, true, {12, 4.5}, {15, 4.5}, 0);
                  schreibeUndWarte(u, n, p, [b](E &e) { e.bemassungen = {b}; });
                  // where the plan draws its line
                  const auto linie = plan::masslinieImPlan(b);
                  return linie ? linie->center() / 50 : QPointF();
              },
              u"panelSeiteLinks"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelSeiteLinks"_s); },
              [](const E &e) {
                  const auto b = nachId(e.bemassungen, u"mass"_s);
                  return b && b->seite == MasskettenSeite::links;
              }});
    f.append({"pfeilLinie",
              u"pfeilLinie"_s,
              [](U &u, N &n, const P &p) {
                  PfeilLinieInstanz l;
                  l.id = u"linie"_s;
                  l.startM = {13.2, 0.8};
                  l.endM = {15.8, 0.8};
                  schreibeUndWarte(u, n, p, [l](E &e) { e.pfeilLinien = {l}; });
                  return QPointF(14.5, 0.8);
              },
              u"panelIstPfeil"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelIstPfeil"_s); },
              [](const E &e) {
                  const auto l = nachId(e.pfeilLinien, u"linie"_s);
                  return l && l->istPfeil;
              }});
    f.append({"notleuchte",
              u"notleuchte"_s,
              [](U &u, N &n, const P &) {
                  return weitereLeuchte(u, n, u"not1"_s, LeuchtenKontext::notbeleuchtung);
              },
              u"panelNotleuchteHoehe"_s,
              [](S &, PanelAnsicht &p) { panelTippe(p, u"panelNotleuchteHoehe"_s, u"2,5"_s); },
              [](const E &e) {
                  const auto l = leuchteIn(e, u"not1"_s);
                  return l && std::abs(l->montagehoeheM - 2.5) < 1e-9;
              }});
    f.append({"rettungszeichen",
              u"rettungszeichen"_s,
              [](U &u, N &n, const P &) {
                  return weitereLeuchte(u, n, u"rzl1"_s, LeuchtenKontext::rettungszeichen);
              },
              u"panelRzlHoeheWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelRzlHoehePlus"_s); },
              [](const E &e) {
                  const auto l = leuchteIn(e, u"rzl1"_s);
                  return l && l->montagehoeheM > 2.2 + 1e-9;
              }});
    return f;
}

} // namespace leinwandseite
