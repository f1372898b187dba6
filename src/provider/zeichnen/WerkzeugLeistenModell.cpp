#include "provider/zeichnen/WerkzeugLeistenModell.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PlanSetzen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QPointer>

#include <array>

using namespace Qt::StringLiterals;

namespace werkzeugleiste {

namespace {

using W = ZeichenWerkzeug;
using E = ZeichenEbene;

// The notifier outlives a model only while the page is open; a button pressed after that does
// nothing.
using Zeiger = QPointer<ZeichenZustandNotifier>;

constexpr QRgb verwerfenRot = 0xB3E74C3C;
constexpr QRgb tageslichtGelb = 0xFFF5B942;
constexpr QRgb stripeGruen = 0xFF27AE60;

std::function<void()> mitN(Zeiger n, std::function<void(ZeichenZustandNotifier &)> f)
{
    return [n, f = std::move(f)] {
        if (n)
            f(*n);
    };
}

std::function<void()> werkzeug(Zeiger n, W w)
{
    return mitN(n, [w](ZeichenZustandNotifier &x) { WerkzeugOperationen {x}.werkzeugWaehlen(w); });
}

// Where a button changes both, the layer goes first: choosing a tool keeps the layer.
std::function<void()> ebeneUndWerkzeug(Zeiger n, E e, W w)
{
    return mitN(n, [e, w](ZeichenZustandNotifier &x) {
        WerkzeugOperationen {x}.ebeneWechseln(e);
        WerkzeugOperationen {x}.werkzeugWaehlen(w);
    });
}

// The open floor as the project holds it has its escape plan's mark.
bool hatStandort(const ZeichenZustandNotifier &n)
{
    const ProjektModel *p = n.projekt();
    const auto pfad = n.etagenKontext();
    if (!p || !pfad)
        return false;
    const QList<ProjektModel> liste {*p};
    const EtageModel *e = projekte::findeEtage(liste, *pfad);
    return e && e->standortM.has_value();
}

TasteModell taste(TastenArt art,
                  const QString &name,
                  const QString &label,
                  const QString &icon,
                  const QString &tooltip,
                  QRgb farbe,
                  bool aktiv,
                  std::function<void()> aktion)
{
    TasteModell t;
    t.art = art;
    t.name = name;
    t.label = label;
    t.icon = icon;
    t.tooltip = tooltip.isEmpty() && art == TastenArt::auswahl ? label : tooltip;
    t.farbe = farbe;
    t.aktiv = aktiv;
    t.aktion = std::move(aktion);
    return t;
}

struct ArchitekturEintrag
{
    W werkzeug;
    const char16_t *name;
    const char16_t *label;
    const char16_t *icon;
};

constexpr std::array<ArchitekturEintrag, 6> architektur {{
    {W::treppeSetzen, u"flyoutTreppe", u"Treppe", u"stairs"},
    {W::aufzugSetzen, u"flyoutAufzug", u"Aufzug", u"elevator"},
    {W::gelaenderSetzen, u"flyoutGelaender", u"Geländer", u"fence"},
    {W::stuetzeSetzen, u"flyoutStuetze", u"Stütze", u"view_column"},
    {W::schornsteinSetzen, u"flyoutSchornstein", u"Schornstein", u"fireplace"},
    {W::schachtSetzen, u"flyoutSchacht", u"Schacht", u"vertical_align_center"},
}};

bool istArchitektur(W w)
{
    for (const auto &e : architektur)
        if (e.werkzeug == w)
            return true;
    return false;
}

struct OeffnungsEintrag
{
    WandOeffnungsTyp typ;
    const char16_t *name;
    const char16_t *label;
    const char16_t *icon;
};

constexpr std::array<OeffnungsEintrag, 3> oeffnungen {{
    {WandOeffnungsTyp::tuer, u"flyoutTuer", u"Tür", u"door_front"},
    {WandOeffnungsTyp::fenster, u"flyoutFenster", u"Fenster", u"window"},
    {WandOeffnungsTyp::durchbruch, u"flyoutDurchbruch", u"Durchbruch", u"grid_view"},
}};

TasteModell undoTaste(Zeiger n, const ZeichenZustand &z, const LeistenHost &host)
{
    TasteModell t =
        taste(TastenArt::werkzeug, u"werkzeugUndo"_s, u"Undo"_s, u"undo"_s, {}, tuerkis, false, {});
    if (z.aktiveEbene == E::rettungsweg && !z.aktiverRettungswegAst.isEmpty()) {
        t.tooltip = u"Letzten Rettungsweg-Punkt löschen"_s;
        t.aktion = mitN(n, [](ZeichenZustandNotifier &x) {
            x.rettungswege().rettungswegLetztenPunktLoeschen();
        });
    } else if (z.aktiveEbene == E::kabelstrang && !z.aktiverKabelstrangAst.isEmpty()) {
        t.tooltip = u"Letzten Kabelstrang-Punkt löschen"_s;
        t.aktion =
            mitN(n, [](ZeichenZustandNotifier &x) { x.kabel().kabelstrangLetztenPunktLoeschen(); });
    } else if (z.aktiveEbene == E::raum && !z.aktivePunkte.isEmpty()) {
        t.tooltip = u"Letzten Punkt löschen"_s;
        t.aktion = mitN(
            n, [](ZeichenZustandNotifier &x) { PolygonOperationen {x}.letztenPunktLoeschen(); });
    } else {
        t.tooltip = u"Letzte Aktion rückgängig"_s;
        if (n && n->kannUndo())
            t.aktion = mitN(n, [leeren = host.hinweiseLeeren, danach = host.nachUndo](auto &x) {
                if (leeren)
                    leeren();
                x.undo();
                if (danach)
                    danach();
            });
    }
    return t;
}

TasteModell verwerfenTaste(Zeiger n, const ZeichenZustand &z)
{
    TasteModell t = taste(TastenArt::werkzeug,
                          u"werkzeugVerwerfen"_s,
                          u"Verwer."_s,
                          u"delete"_s,
                          {},
                          verwerfenRot,
                          false,
                          {});
    if (z.aktiveEbene == E::rettungsweg) {
        t.tooltip = u"Aktuellen Rettungsweg-Ast verwerfen"_s;
        if (!z.aktiverRettungswegAst.isEmpty())
            t.aktion = mitN(
                n, [](ZeichenZustandNotifier &x) { x.rettungswege().rettungswegAstVerwerfen(); });
    } else if (z.aktiveEbene == E::kabelstrang) {
        t.tooltip = u"Aktuellen Kabelstrang verwerfen"_s;
        if (!z.aktiverKabelstrangAst.isEmpty())
            t.aktion =
                mitN(n, [](ZeichenZustandNotifier &x) { x.kabel().kabelstrangAstVerwerfen(); });
    } else {
        t.tooltip = u"Aktuelles Polygon verwerfen"_s;
        if (!z.aktivePunkte.isEmpty())
            t.aktion = mitN(n, [](ZeichenZustandNotifier &x) {
                PolygonOperationen {x}.aktivesPolygonVerwerfen();
            });
    }
    return t;
}

TasteModell dachTaste(Zeiger n, const ZeichenZustand &z, const DachInfo &d, const LeistenHost &h)
{
    const bool angeboten = d.obersteEtage && d.gebaeudeId;
    const QString tooltip = !angeboten ? u"Dach nur verfügbar in der obersten Etage"_s
        : d.hatDach                    ? u"Dach auswählen — bearbeiten oder löschen"_s
                                       : u"Dach konfigurieren (Form, Höhe, First)"_s;
    const bool aktiv = d.gebaeudeId && z.auswahl.id(ElementArt::dach) == d.gebaeudeId;
    std::function<void()> aktion;
    if (angeboten && !d.hatDach)
        aktion = h.dachAktion;
    else if (angeboten && aktiv)
        aktion = mitN(n, [](ZeichenZustandNotifier &x) {
            ObjektAuswahlOperationen {x}.elementAbwaehlen(ElementArt::dach);
        });
    else if (angeboten)
        aktion = mitN(n, [id = *d.gebaeudeId](ZeichenZustandNotifier &x) {
            WerkzeugOperationen {x}.werkzeugWaehlen(W::auswaehlen);
            ObjektAuswahlOperationen {x}.elementAuswaehlen({ElementArt::dach, id});
        });
    return taste(TastenArt::werkzeug,
                 u"werkzeugDach"_s,
                 u"Dach"_s,
                 u"home"_s,
                 tooltip,
                 orange,
                 aktiv,
                 aktion);
}

QList<TasteModell> installationsLeiste(Zeiger n, const ZeichenZustand &z, const LeistenHost &h)
{
    const W w = z.aktivesWerkzeug;
    QList<TasteModell> l;
    l.append(taste(TastenArt::auswahl,
                   u"werkzeugWaehlen"_s,
                   u"Wählen"_s,
                   u"near_me"_s,
                   {},
                   tuerkis,
                   w == W::auswaehlen,
                   werkzeug(n, W::auswaehlen)));
    const auto uv = taste(TastenArt::auswahl,
                          u"installationUv"_s,
                          u"UV setzen"_s,
                          u"electrical_services"_s,
                          {},
                          petrol,
                          w == W::uvSetzen,
                          ebeneUndWerkzeug(n, E::unterverteilung, W::uvSetzen));
    const auto hinweis = [](const QString &text) {
        TasteModell t;
        t.art = TastenArt::hinweis;
        t.name = u"installationHinweis"_s;
        t.label = text;
        t.farbe = grau;
        return t;
    };
    if (z.kabelmodusAktiv && z.kabelSchritt == 0) {
        l.append(uv);
    } else if (z.kabelmodusAktiv && z.kabelSchritt == 1) {
        l.append(taste(TastenArt::auswahl,
                       u"installationAuto"_s,
                       u"Auto"_s,
                       u"auto_fix_high"_s,
                       h.kabelAutoGenerieren
                           ? u"Kabel automatisch generieren"_s
                           : u"Automatische Kabelführung ist in dieser Version nicht verfügbar "
                             u"– Kabel bitte mit „Kabel“ zeichnen"_s,
                       tuerkis,
                       false,
                       h.kabelAutoGenerieren));
        l.append(taste(TastenArt::auswahl,
                       u"installationKabel"_s,
                       u"Kabel"_s,
                       u"edit"_s,
                       {},
                       orange,
                       w == W::polygonZeichnen,
                       ebeneUndWerkzeug(n, E::kabelstrang, W::polygonZeichnen)));
        if (!z.aktiverKabelstrangAst.isEmpty())
            l.append(taste(TastenArt::werkzeug,
                           u"installationAbschliessen"_s,
                           u"Abschl."_s,
                           u"check"_s,
                           u"Kabelstrang abschließen"_s,
                           tuerkis,
                           true,
                           mitN(n, [danach = h.kabelstrangAbgeschlossen](auto &x) {
                               x.kabel().kabelstrangAstAbschliessen();
                               if (danach)
                                   danach();
                           })));
    } else if (z.kabelmodusAktiv || z.installationsSchritt != 0) {
        if (z.installationsSchritt == 2) {
            l.append(taste(TastenArt::auswahl,
                           u"installationWandauslass"_s,
                           u"Wandausl."_s,
                           u"power"_s,
                           u"Wandauslass"_s,
                           tuerkis,
                           w == W::wandauslassSetzen,
                           ebeneUndWerkzeug(n, E::wandauslass, W::wandauslassSetzen)));
            l.append(taste(TastenArt::auswahl,
                           u"installationSensor"_s,
                           u"Sensor"_s,
                           u"sensors"_s,
                           {},
                           rot,
                           w == W::sensorSetzen,
                           ebeneUndWerkzeug(n, E::sensor, W::sensorSetzen)));
        } else if (z.kabelmodusAktiv) {
            l.append(hinweis(u"Kabel\nzeichnen"_s));
        } else if (z.installationsSchritt == 1) {
            l.append(hinweis(u"Schalt-\ngruppen\nim Panel"_s));
        } else if (z.installationsSchritt == 3) {
            l.append(hinweis(u"Kabel-\nmodus\naktiv"_s));
        } else {
            l.append(hinweis(u"Wählen\n& klicken"_s));
        }
    } else {
        l.append(uv);
        l.append(taste(TastenArt::auswahl,
                       u"installationHkv"_s,
                       u"HKV setzen"_s,
                       u"thermostat"_s,
                       {},
                       rot,
                       w == W::hkvSetzen,
                       ebeneUndWerkzeug(n, E::heizkreisverteiler, W::hkvSetzen)));
    }
    // unlike the drawing toolbar's undo it only takes back commands
    TasteModell undo = taste(TastenArt::werkzeug,
                             u"werkzeugUndo"_s,
                             u"Undo"_s,
                             u"undo"_s,
                             u"Rückgängig"_s,
                             grau,
                             false,
                             {});
    if (n && n->kannUndo())
        undo.aktion = mitN(n, [leeren = h.hinweiseLeeren](auto &x) {
            if (leeren)
                leeren();
            x.undo();
        });
    l.append(undo);
    return l;
}

QList<TasteModell>
auswahlSpalte(Zeiger n, const ZeichenZustand &z, const LeistenHost &h, bool kompakt)
{
    const W w = z.aktivesWerkzeug;
    const E e = z.aktiveEbene;
    QList<TasteModell> l;
    struct Ebenentaste
    {
        const char16_t *name;
        const char16_t *label;
        const char16_t *icon;
        const char16_t *tooltip;
        QRgb farbe;
        E ebene;
    };
    const auto ebenenTaste = [&](const Ebenentaste &t) {
        TasteModell m =
            taste(TastenArt::auswahl,
                  QString::fromUtf16(t.name),
                  QString::fromUtf16(t.label),
                  QString::fromUtf16(t.icon),
                  QString::fromUtf16(t.tooltip),
                  t.farbe,
                  // the workplace layer stays lit whatever tool is chosen on it
                  e == t.ebene && (w == W::polygonZeichnen || t.ebene == E::arbeitsplatz),
                  ebeneUndWerkzeug(n, t.ebene, W::polygonZeichnen));
        m.kompakt = kompakt;
        l.append(m);
    };
    const Ebenentaste vorne[] = {
        {u"auswahlGelaende", u"Gelände", u"landscape", u"", gruen, E::gelaende},
        {u"auswahlGebaeude", u"Gebäude", u"apartment", u"", petrol, E::gebaeude},
        {u"auswahlRaeume", u"Räume", u"meeting_room", u"", orange, E::raum},
        {u"auswahlZonen", u"Zonen", u"grid_view", u"", rot, E::zone},
        {u"auswahlArbeitsplatz", u"Arb.Pl.", u"desk", u"Arbeitsplatz", orange, E::arbeitsplatz},
    };
    for (const auto &t : vorne)
        ebenenTaste(t);

    TasteModell oeffnung = taste(TastenArt::auswahl,
                                 u"auswahlOeffnungen"_s,
                                 u"Geb.Öffn."_s,
                                 u"door_front"_s,
                                 {},
                                 rot,
                                 w == W::oeffnungSetzen,
                                 {});
    oeffnung.flyoutFarbe = rot;
    oeffnung.flyout = [n, dialog = h.oeffnungsDialog] {
        QList<FlyoutEintrag> eintraege;
        if (!n)
            return eintraege;
        for (const auto &o : oeffnungen)
            eintraege.append({QString::fromUtf16(o.name),
                              QString::fromUtf16(o.label),
                              QString::fromUtf16(o.icon),
                              n->zustand().pendingOeffnungsTyp == o.typ,
                              mitN(n, [typ = o.typ, dialog](ZeichenZustandNotifier &x) {
                                  OeffnungsOperationen {x}.oeffnungsTypWaehlen(typ);
                                  WerkzeugOperationen {x}.ebeneWechseln(E::raum);
                                  WerkzeugOperationen {x}.werkzeugWaehlen(W::oeffnungSetzen);
                                  if (dialog)
                                      dialog(typ);
                              })});
        return eintraege;
    };
    l.append(oeffnung);

    TasteModell arch = taste(TastenArt::auswahl,
                             u"auswahlArchitektur"_s,
                             u"Architektur"_s,
                             u"architecture"_s,
                             {},
                             petrol,
                             istArchitektur(w),
                             {});
    arch.flyoutFarbe = petrol;
    arch.flyout = [n] {
        QList<FlyoutEintrag> eintraege;
        if (!n)
            return eintraege;
        for (const auto &a : architektur)
            eintraege.append({QString::fromUtf16(a.name),
                              QString::fromUtf16(a.label),
                              QString::fromUtf16(a.icon),
                              n->zustand().aktivesWerkzeug == a.werkzeug,
                              ebeneUndWerkzeug(n, E::raum, a.werkzeug)});
        return eintraege;
    };
    l.append(arch);

    const Ebenentaste hinten[] = {
        {u"auswahlRettung", u"Rettung", u"emergency", u"", gruen, E::rettungsweg},
        {u"auswahlAntipanik", u"Antipanik", u"directions_run", u"", gruen, E::notleuchten},
    };
    for (const auto &t : hinten)
        ebenenTaste(t);

    const auto leuchtenAktion = [waehle = h.leuchteWaehlen](W werkzeug) -> std::function<void()> {
        if (!waehle)
            return {};
        return [waehle, werkzeug] { waehle(werkzeug); };
    };
    l.append(taste(TastenArt::auswahl,
                   u"auswahlLeuchte"_s,
                   u"Leuchte"_s,
                   u"lightbulb"_s,
                   {},
                   orange,
                   w == W::leuchteSetzen,
                   leuchtenAktion(W::leuchteSetzen)));
    l.append(taste(TastenArt::auswahl,
                   u"auswahlNotleuchte"_s,
                   u"Notl."_s,
                   u"emergency_share"_s,
                   u"Notleuchte"_s,
                   gruen,
                   w == W::notleuchteSetzen,
                   leuchtenAktion(W::notleuchteSetzen)));
    l.append(taste(TastenArt::auswahl,
                   u"auswahlRzl"_s,
                   u"RZL"_s,
                   u"signpost"_s,
                   u"Rettungszeichenleuchte"_s,
                   gruen,
                   w == W::rettungszeichenleuchteSetzen,
                   h.rzlKonfigurieren ? h.rzlKonfigurieren
                                      : leuchtenAktion(W::rettungszeichenleuchteSetzen)));
    return l;
}

QList<TasteModell>
werkzeugSpalte(Zeiger n, const ZeichenZustand &z, const DachInfo &dach, const LeistenHost &h)
{
    const W w = z.aktivesWerkzeug;
    const E e = z.aktiveEbene;
    QList<TasteModell> l;
    const auto einfach = [&](const QString &name,
                             const QString &label,
                             const QString &icon,
                             const QString &tooltip,
                             QRgb farbe,
                             W werkzeugFuer) {
        l.append(taste(TastenArt::werkzeug,
                       name,
                       label,
                       icon,
                       tooltip,
                       farbe,
                       w == werkzeugFuer,
                       werkzeug(n, werkzeugFuer)));
    };
    einfach(u"werkzeugAuswaehlen"_s,
            u"Wählen"_s,
            u"near_me"_s,
            u"Objekte auswählen & verschieben"_s,
            tuerkis,
            W::auswaehlen);
    l.append(taste(TastenArt::werkzeug,
                   u"werkzeugEtageKopieren"_s,
                   u"Et.Kopie"_s,
                   u"content_copy"_s,
                   u"Etage kopieren – Startpunkt setzen, dann Ziel auf neuer Etage"_s,
                   tuerkis,
                   false,
                   h.etageKopieren));
    l.append(dachTaste(n, z, dach, h));
    if (e == E::rettungsweg && z.aktiverRettungswegAst.size() >= 2)
        l.append(taste(TastenArt::werkzeug,
                       u"werkzeugRettungswegAbschliessen"_s,
                       u"Abschl."_s,
                       u"check"_s,
                       u"Rettungsweg-Ast abschließen"_s,
                       gruen,
                       true,
                       mitN(n, [danach = h.rettungswegAbgeschlossen](auto &x) {
                           x.rettungswege().rettungswegAstAbschliessen();
                           if (danach)
                               danach();
                       })));
    if (e == E::rettungsweg) {
        einfach(u"werkzeugStandort"_s,
                u"Standort"_s,
                u"my_location"_s,
                u"Standort des Fluchtplans setzen – dort, wo der Plan hängen wird"_s,
                gruen,
                W::standortSetzen);
        if (w == W::standortSetzen && n && hatStandort(*n))
            l.append(taste(TastenArt::unterTyp,
                           u"unterTypStandortEntfernen"_s,
                           u"Entfernen"_s,
                           u"location_off"_s,
                           u"Standort-Markierung dieser Etage entfernen"_s,
                           gruen,
                           false,
                           mitN(n, [](ZeichenZustandNotifier &x) {
                               zeichnen::setzen::standortEntfernen(x);
                           })));
    }
    if (e == E::kabelstrang && !z.aktiverKabelstrangAst.isEmpty())
        l.append(taste(TastenArt::werkzeug,
                       u"werkzeugKabelAbschliessen"_s,
                       u"Abschl."_s,
                       u"check"_s,
                       u"Kabelstrang abschließen"_s,
                       tuerkis,
                       true,
                       mitN(n, [danach = h.kabelstrangAbgeschlossen](auto &x) {
                           x.kabel().kabelstrangAstAbschliessen();
                           if (danach)
                               danach();
                       })));
    if (w == W::ledStripeZeichnen && z.stripeAktivePunkte.size() >= 2)
        l.append(taste(TastenArt::werkzeug,
                       u"werkzeugStripeAbschliessen"_s,
                       u"Abschl."_s,
                       u"check"_s,
                       u"LED-Stripe abschließen"_s,
                       stripeGruen,
                       true,
                       h.stripeAbschliessen));
    l.append(taste(TastenArt::werkzeug,
                   u"werkzeugImport"_s,
                   u"Import"_s,
                   u"upload_file"_s,
                   h.grundrissImportieren
                       ? u"Grundriss importieren (DXF / JPG / PNG / PDF)"_s
                       : u"Erst eine Etage auswählen, dann Grundriss importieren"_s,
                   tuerkis,
                   false,
                   h.grundrissImportieren));
    l.append(undoTaste(n, z, h));
    l.append(verwerfenTaste(n, z));
    einfach(u"werkzeugBemassung"_s,
            u"Maßlinie"_s,
            u"square_foot"_s,
            u"Bemaßungslinie zeichnen"_s,
            tuerkis,
            W::bemassung);
    einfach(u"werkzeugMessen"_s,
            u"Messen"_s,
            u"straighten"_s,
            u"Abstände messen"_s,
            tuerkis,
            W::massband);
    l.append(taste(TastenArt::werkzeug,
                   u"werkzeugBrandschutz"_s,
                   u"Brandschutz"_s,
                   u"local_fire_department"_s,
                   u"Rettungs- und Brandschutzzeichen (DIN ISO 7010)"_s,
                   rot,
                   w == W::brandschutzSymbolSetzen,
                   h.brandschutzWaehlen));
    einfach(u"werkzeugText"_s,
            u"Text"_s,
            u"title"_s,
            u"Text-Annotation platzieren"_s,
            orange,
            W::textAnnotation);
    einfach(u"werkzeugPfeilLinie"_s,
            u"Pfeil/Linie"_s,
            u"north_east"_s,
            u"Pfeil oder Linie zeichnen (2 Punkte)"_s,
            orange,
            W::pfeilLinie);
    if (w == W::pfeilLinie) {
        for (const bool pfeil : {true, false})
            l.append(taste(TastenArt::unterTyp,
                           pfeil ? u"unterTypPfeil"_s : u"unterTypLinie"_s,
                           pfeil ? u"Pfeil"_s : u"Linie"_s,
                           pfeil ? u"arrow_forward"_s : u"horizontal_rule"_s,
                           {},
                           orange,
                           z.pfeilLinieVorschauIstPfeil == pfeil,
                           mitN(n, [pfeil](ZeichenZustandNotifier &x) {
                               AnnotationsOperationen {x}.pfeilLinieVorschauIstPfeilSetzen(pfeil);
                           })));
    }
    l.append(taste(TastenArt::werkzeug,
                   u"werkzeugMaterial"_s,
                   u"Material/Farbe"_s,
                   u"format_paint"_s,
                   u"Material/Farbe wählen, dann Flächen oder Möbelteile anklicken zum Bemalen"_s,
                   petrol,
                   w == W::materialFaerben,
                   h.materialWaehlen));
    l.append(taste(TastenArt::werkzeug,
                   u"werkzeugMoebel"_s,
                   u"Möbel"_s,
                   u"chair"_s,
                   u"Möbel & Sanitär: Picker öffnen → Objekt wählen → auf den Plan klicken zum "
                   u"Platzieren"_s,
                   petrol,
                   w == W::moebelSetzen || w == W::sanitaerSetzen,
                   h.moebelWaehlen));
    // the plan's own tools that no host picker stands before
    einfach(u"werkzeugRahmen"_s,
            u"Rahmen"_s,
            u"highlight_alt"_s,
            u"Mehrere Objekte mit einem Rahmen auswählen"_s,
            tuerkis,
            W::rahmenAuswaehlen);
    // pasting needs something copied: without it the button is shown disabled
    l.append(taste(TastenArt::werkzeug,
                   u"werkzeugEinfuegen"_s,
                   u"Einfügen"_s,
                   u"content_paste"_s,
                   u"Kopierte Leuchten einfügen – Ziel im Raum anklicken"_s,
                   tuerkis,
                   w == W::leuchteEinfuegen,
                   z.zwischenablage.isEmpty() ? std::function<void()> {}
                                              : werkzeug(n, W::leuchteEinfuegen)));
    einfach(u"werkzeugLoeschen"_s,
            u"Löschen"_s,
            u"backspace"_s,
            u"Objekte anklicken zum Löschen"_s,
            rot,
            W::loeschen);
    return l;
}

} // namespace

LeistenModell baue(ZeichenZustandNotifier &notifier,
                   const DachInfo &dach,
                   const LeistenHost &host,
                   double hoehePx)
{
    const Zeiger n(&notifier);
    const ZeichenZustand &z = notifier.zustand();
    LeistenModell m;
    m.kompakt = hoehePx < kompaktUnterPx;
    if (z.installationsModus) {
        m.installation = true;
        m.werkzeuge = installationsLeiste(n, z, host);
        return m;
    }
    if (host.berechnen) {
        m.berechnung.append(taste(TastenArt::werkzeug,
                                  u"leisteBerechnen"_s,
                                  u"Berechnen"_s,
                                  u"calculate"_s,
                                  u"Lichtberechnung starten"_s,
                                  orange,
                                  false,
                                  host.berechnen));
        TasteModell tl =
            taste(TastenArt::werkzeug,
                  u"leisteTageslicht"_s,
                  u"Tageslicht"_s,
                  u"wb_sunny"_s,
                  u"Tageslichtanteil ein-/ausschalten\n"
                  u"Standard: τ=0,6 (Normalglas), 10.000 lx (CIE Bedeckter Himmel)\n"
                  u"Maustaste gedrückt halten: Datum & Uhrzeit für Sonnenstand wählen"_s,
                  tageslichtGelb,
                  z.tageslichtAktiv,
                  mitN(n, [](auto &x) { WerkzeugOperationen {x}.tageslichtToggle(); }));
        tl.langDruck = host.sonnenZeitpunktWaehlen;
        m.berechnung.append(tl);
    }
    m.auswahl = auswahlSpalte(n, z, host, m.kompakt);
    m.werkzeuge = werkzeugSpalte(n, z, dach, host);
    return m;
}

QList<FlyoutEintrag> platzierenEintraege(ZeichenZustandNotifier &notifier,
                                         ZeichenWerkzeug werkzeug,
                                         const QString &id,
                                         bool istLichtbandeinsatz,
                                         const Melde &melde)
{
    const Zeiger n(&notifier);
    const bool istLeuchte = werkzeug == W::leuchteSetzen;
    const auto modi = [](ZeichenZustandNotifier &x, bool automatik, bool linear, bool band) {
        x.aendere([&](ZeichenZustand &z) {
            z.leuchtenAutomatikModus = automatik;
            z.leuchtenLinearModus = linear;
            z.leuchtenLichtbandModus = band;
        });
    };
    QList<FlyoutEintrag> l;
    l.append({u"platzierenEinzeln"_s,
              u"Einzeln"_s,
              u"add_location"_s,
              false,
              mitN(n, [werkzeug, id, modi](ZeichenZustandNotifier &x) {
                  WerkzeugOperationen {x}.werkzeugWaehlen(werkzeug);
                  LeuchtenOperationen {x}.leuchteVorbereitenFuerPlatzierung(id);
                  modi(x, false, false, false);
                  x.aendere([](ZeichenZustand &z) { z.notleuchteLinearModus = false; });
              })});
    // An emergency luminaire placed in a row stays an emergency luminaire: the row runs on the
    // emergency tool's own linear mode, never on the general luminaire tool.
    l.append({u"platzierenLinear"_s,
              u"Linear"_s,
              u"linear_scale"_s,
              false,
              mitN(n, [werkzeug, istLeuchte, id, modi, melde](ZeichenZustandNotifier &x) {
                  if (istLeuchte) {
                      WerkzeugOperationen {x}.werkzeugWaehlen(W::leuchteSetzen);
                      LeuchtenOperationen {x}.leuchteVorbereitenFuerPlatzierung(id);
                      modi(x, false, true, false);
                  } else {
                      WerkzeugOperationen {x}.werkzeugWaehlen(werkzeug);
                      LeuchtenOperationen {x}.leuchteVorbereitenFuerPlatzierung(id);
                      x.aendere([werkzeug](ZeichenZustand &z) {
                          if (werkzeug == W::notleuchteSetzen)
                              z.notleuchteLinearModus = true;
                          else
                              z.rzlLinearModus = true;
                      });
                  }
                  if (melde)
                      melde(u"Startpunkt anklicken, dann Endpunkt → Lineare Reihe"_s, petrol, 3);
              })});
    if (istLeuchte) {
        l.append({u"platzierenAutomatik"_s,
                  u"Automatik"_s,
                  u"auto_awesome"_s,
                  false,
                  mitN(n, [id, melde](ZeichenZustandNotifier &x) {
                      WerkzeugOperationen {x}.werkzeugWaehlen(W::leuchteSetzen);
                      LeuchtenOperationen {x}.leuchteVorbereitenFuerPlatzierung(id);
                      x.aendere([](ZeichenZustand &z) { z.leuchtenAutomatikModus = true; });
                      if (melde)
                          melde(u"In einen Raum klicken → Automatische Anordnung"_s, petrol, 2);
                  })});
        if (istLichtbandeinsatz)
            l.append({u"platzierenLichtband"_s,
                      u"Lichtband"_s,
                      u"view_week"_s,
                      false,
                      mitN(n, [id, melde](ZeichenZustandNotifier &x) {
                          WerkzeugOperationen {x}.werkzeugWaehlen(W::leuchteSetzen);
                          LeuchtenOperationen {x}.leuchteVorbereitenFuerPlatzierung(id);
                          x.aendere([](ZeichenZustand &z) { z.leuchtenLichtbandModus = true; });
                          if (melde)
                              melde(
                                  u"Lichtband: In einen Raum klicken → Konfiguration"_s, orange, 2);
                      })});
    }
    return l;
}

} // namespace werkzeugleiste
