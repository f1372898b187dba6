// The panel contents of the floor's distribution: sub-distribution boards, heating manifolds,
// junction boxes, cable branches and LED strips, and a luminaire's tunable-white rows.

#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "models/elemente/HclStuetzpunkt.h"
#include "models/elemente/UvMontageArt.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/InstallationsPanelTeile.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/KnxTasterPanelInhalt.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

std::optional<QList<PanelZeile>>
uvInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r)
{
    const auto id = k.zustand.auswahl.id(ElementArt::unterverteilung);
    if (!id)
        return std::nullopt;
    const auto fund = installationsteile::findeAufEtage(n, &EtageModel::unterverteilungen, *id);
    if (!fund)
        return std::nullopt;
    const auto &[ort, uv] = *fund;

    UvKonfigEingabe eingabe;
    eingabe.uvId = uv->id;
    eingabe.konfiguration = uv->konfiguration;
    eingabe.montageArt = uv->montageArt;
    eingabe.nutzungstyp = ort.gebaeude->nutzungstyp;
    eingabe.etage = *ort.etage;
    eingabe.eigeneSonderverbraucher = uv->sonderverbraucher;
    eingabe.istHakErsatz = uv->istHakErsatz;
    eingabe.hakKonfiguration = uv->hakKonfiguration;
    for (const EtageModel &e : ort.gebaeude->etagen)
        for (const UnterverteilungInstanz &andere : e.unterverteilungen)
            if (andere.id != uv->id && andere.istHakErsatz)
                eingabe.hakErlaubt = false;

    const projekte::KnotenPfad pfad = ort.pfad;
    const QString uvId = uv->id;
    Absicht konfigurieren;
    if (r.uvKonfigurieren)
        konfigurieren.leinwand = [r, eingabe, &n, pfad, uvId] {
            r.uvKonfigurieren(eingabe, [&n, pfad, uvId](const UvKonfigErgebnis &e) {
                Absicht a;
                // the board as stored when the write runs: its position, name and fittings stay
                a.speicher = [&n, pfad, uvId, e] {
                    return schreibeInEtage(n, pfad, [uvId, e](EtageModel &etage) {
                        return installationsteile::ersetzeNachId<UnterverteilungInstanz>(
                            etage.unterverteilungen, uvId, [&](UnterverteilungInstanz &x) {
                                x.montageArt = e.montageArt;
                                x.konfiguration = e.konfiguration;
                                x.sonderverbraucher = e.sonderverbraucher;
                                x.istHakErsatz = e.istHakErsatz;
                                x.hakKonfiguration =
                                    e.istHakErsatz ? e.hakKonfiguration : std::nullopt;
                            });
                    });
                };
                return a;
            });
        };
    Absicht bestuecken;
    if (r.uvBestuecken)
        bestuecken.leinwand = [r, uvId] { r.uvBestuecken(uvId); };
    return QList<PanelZeile> {
        {u"Objekt"_s,
         {installationsteile::textFeld(u"panelUv"_s,
                                       u"UV – "_s
                                           + elemente::uvMontageArtBezeichnung(uv->montageArt),
                                       u"electrical_services"_s)}},
        {u"Aktion"_s,
         {installationsteile::taste(
              u"panelUvKonfigurieren"_s, u"Konfigurieren"_s, u"settings"_s, konfigurieren),
          installationsteile::taste(
              u"panelUvBestuecken"_s, u"Bestücken"_s, u"view_module"_s, bestuecken),
          installationsteile::loeschTaste(u"panelUvLoeschen"_s, [r, uvId] {
              if (r.uvLoeschen)
                  r.uvLoeschen(uvId);
          })}}};
}

std::optional<QList<PanelZeile>>
hkvInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r)
{
    const auto id = k.zustand.auswahl.id(ElementArt::heizkreisverteiler);
    if (!id)
        return std::nullopt;
    const auto fund = installationsteile::findeAufEtage(n, &EtageModel::heizkreisverteiler, *id);
    if (!fund)
        return std::nullopt;
    const auto &[ort, hkv] = *fund;
    const QString name =
        hkv->bezeichnung.value_or(QString()).isEmpty() ? u"HKV"_s : *hkv->bezeichnung;
    const bool up = hkv->montageArt == UvMontageArt::unterputz;
    const UvMontageArt neu = up ? UvMontageArt::aufputz : UvMontageArt::unterputz;
    Absicht wechseln;
    wechseln.speicher = [&n, pfad = ort.pfad, hkvId = hkv->id, neu] {
        return schreibeInEtage(n, pfad, [hkvId, neu](EtageModel &e) {
            return installationsteile::ersetzeNachId<HeizkreisverteilerInstanz>(
                e.heizkreisverteiler, hkvId, [neu](HeizkreisverteilerInstanz &x) {
                    x.montageArt = neu;
                });
        });
    };
    const QString hkvId = hkv->id;
    return QList<PanelZeile> {
        {u"Objekt"_s,
         {installationsteile::textFeld(u"panelHkv"_s,
                                       name + u" · "_s
                                           + elemente::uvMontageArtBezeichnung(hkv->montageArt),
                                       u"thermostat"_s)}},
        {u"Parameter"_s,
         {installationsteile::taste(
             u"panelHkvMontage"_s, up ? u"UP→AP"_s : u"AP→UP"_s, u"swap_horiz"_s, wechseln)}},
        {u"Aktion"_s, {installationsteile::loeschTaste(u"panelHkvLoeschen"_s, [r, hkvId] {
             if (r.hkvLoeschen)
                 r.hkvLoeschen(hkvId);
         })}}};
}

std::optional<QList<PanelZeile>>
verteilerdoseInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &)
{
    const auto ref = k.zustand.auswahl.von(ElementArt::verteilerdose);
    if (!ref)
        return std::nullopt;
    const RaumModel *raum = installationsteile::gespeicherterRaum(n, ref->ortId);
    const VerteilerdoseInstanz *vd =
        raum ? installationsteile::findeNachId(raum->verteilerdosen, ref->id) : nullptr;
    if (!vd)
        return std::nullopt;
    Steuerung s =
        installationsteile::textFeld(u"panelVd"_s, u"Verteilerdose"_s, u"electrical_services"_s);
    s.wert = u"Pos: "_s + zahl::anzeige(vd->position.x(), 1) + u" / "_s
        + zahl::anzeige(vd->position.y(), 1) + u" m"_s;
    return QList<PanelZeile> {
        {u"Objekt"_s,
         {s, installationsteile::textFeld(u"panelVdHinweis"_s, u"Automatisch berechnet"_s)}}};
}

std::optional<QList<PanelZeile>>
kabelstrangInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r)
{
    const std::optional<ElementRef> gewaehlt = k.zustand.auswahl.von(ElementArt::kabelstrang);
    if (!gewaehlt)
        return std::nullopt;
    const auto fund =
        installationsteile::findeAufEtage(n, &EtageModel::kabelstraenge, gewaehlt->id);
    if (!fund)
        return std::nullopt;
    const auto &[ort, strang] = *fund;
    const QString id = strang->id;
    Steuerung loeschen = installationsteile::loeschTaste(u"panelKabelLoeschen"_s, [r, id] {
        if (r.kabelstrangLoeschen)
            r.kabelstrangLoeschen(id);
    });

    if (!gewaehlt->teil) {
        double laenge = 0;
        for (const KabelstrangAst &a : strang->aeste)
            for (qsizetype i = 1; i < a.punkte.size(); ++i)
                laenge += std::hypot(a.punkte[i].x() - a.punkte[i - 1].x(),
                                     a.punkte[i].y() - a.punkte[i - 1].y());
        // drawing units, 50 to the metre
        return QList<PanelZeile> {
            {u"Objekt"_s,
             {installationsteile::textFeld(u"panelKabelstrang"_s,
                                           strang->bezeichnung + u"  ·  "_s
                                               + zahl::anzeige(laenge / 50, 1) + u" m"_s,
                                           u"cable"_s)}},
            {u"Aktion"_s, {loeschen}}};
    }

    // the branch at the selected place of the strand as stored
    const int astIndex = gewaehlt->teil->ast;
    if (astIndex < 0 || astIndex >= strang->aeste.size())
        return std::nullopt;
    const KabelstrangAst *ast = &strang->aeste[astIndex];
    const QString text = ast->verlegungsart
        ? kabelverlegung::artLabel(*ast->verlegungsart) + kabelverlegung::groesseLabel(*ast)
        : u"Keine Verlegungsart"_s;
    const KabelVerlegungsWahl start = KabelVerlegungsWahl::aus(ast->verlegungsart,
                                                               ast->leerrohrDurchmesser,
                                                               ast->kabelkanalGroesse,
                                                               ast->kabelpritscheBreite);
    Absicht aendern;
    if (r.kabelVerlegungWaehlen)
        aendern.leinwand = [r, start, &n, pfad = ort.pfad, id, astId = ast->id] {
            r.kabelVerlegungWaehlen(start, [&n, pfad, id, astId](const auto &e) {
                Absicht a;
                // the next branch drawn takes the choice too
                a.zustand = [e](ZeichenZustandNotifier &m) {
                    m.kabel().kabelstrangVerlegungsartSetzen(
                        e.art, e.kanal, e.pritsche, e.leerrohr);
                };
                // the branch as stored when the write runs; a size not chosen stays as it was
                a.speicher = [&n, pfad, id, astId, e] {
                    return schreibeInEtage(n, pfad, [id, astId, e](EtageModel &etage) {
                        bool gefunden = false;
                        installationsteile::ersetzeNachId<KabelstrangModel>(
                            etage.kabelstraenge, id, [&](KabelstrangModel &s) {
                                gefunden = installationsteile::ersetzeNachId<KabelstrangAst>(
                                    s.aeste, astId, [&](KabelstrangAst &a) {
                                        a.verlegungsart = e.art;
                                        if (e.leerrohr)
                                            a.leerrohrDurchmesser = e.leerrohr;
                                        if (e.kanal)
                                            a.kabelkanalGroesse = e.kanal;
                                        if (e.pritsche)
                                            a.kabelpritscheBreite = e.pritsche;
                                    });
                            });
                        return gefunden;
                    });
                };
                return a;
            });
        };
    return QList<PanelZeile> {
        {u"Objekt"_s,
         {installationsteile::textFeld(u"panelKabelAst"_s, u"Ast: "_s + text, u"cable"_s)}},
        {u"Aktion"_s,
         {installationsteile::taste(u"panelKabelAstAendern"_s, u"Ändern"_s, u"edit"_s, aendern),
          loeschen}}};
}

std::optional<QList<PanelZeile>>
stripeInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r)
{
    const std::optional<ElementRef> ort = k.zustand.auswahl.von(ElementArt::stripe);
    if (!ort)
        return std::nullopt;
    const RaumModel *raum = installationsteile::gespeicherterRaum(n, ort->ortId);
    const StripeGruppeModel *g =
        raum ? installationsteile::findeNachId(raum->stripeGruppen, ort->id) : nullptr;
    if (!g)
        return QList<PanelZeile> {
            {u"Objekt"_s,
             {installationsteile::textFeld(u"panelStripeFehlt"_s, u"Stripe nicht gefunden."_s)}}};

    QString name = u"LED-Stripe"_s;
    if (r.katalog)
        for (const LeuchteModel &l : r.katalog())
            if (l.id == g->varianteLeuchtenId) {
                name = l.modellName;
                break;
            }
    Steuerung titel = installationsteile::textFeld(u"panelStripeName"_s, name, u"linear_scale"_s);
    QString art = u"Einfarbig"_s;
    if (g->tunableWhite)
        art = u"TW"_s;
    else if (g->rgbw)
        art = u"RGB-W"_s;
    QList<Steuerung> objekt {
        titel,
        installationsteile::textFeld(u"panelStripeLaenge"_s,
                                     installationsteile::meterMitKomma(g->gesamtlaengeM()),
                                     u"straighten"_s),
        installationsteile::textFeld(
            u"panelStripeCct"_s, QString::number(g->cctK) + u" K"_s, u"lightbulb"_s),
        installationsteile::textFeld(u"panelStripeArt"_s, art, u"tune"_s),
        installationsteile::textFeld(u"panelStripeHoehe"_s,
                                     installationsteile::meterMitKomma(g->montagehoeheM),
                                     u"height"_s),
    };
    const QString raumId = ort->ortId, id = g->id;
    return QList<PanelZeile> {
        {u"Objekt"_s, objekt},
        {u"Aktion"_s, {installationsteile::loeschTaste(u"panelStripeLoeschen"_s, [r, raumId, id] {
             if (r.stripeLoeschen)
                 r.stripeLoeschen(raumId, id);
         })}}};
}

std::optional<QList<Steuerung>> twHclSteuerungen(const Kontext &k,
                                                 ZeichenZustandNotifier &n,
                                                 const InstallationsRueckrufe &r,
                                                 const QString &raumId,
                                                 const QString &leuchteId)
{
    const QList<SchaltgruppeModel> gruppen = k.zustand.schaltgruppenProRaum.value(raumId);
    const auto it = std::ranges::find_if(gruppen, [&](const SchaltgruppeModel &g) {
        return g.leuchtenInstanzIds.contains(leuchteId);
    });
    if (it == gruppen.cend())
        return std::nullopt;
    const SchaltgruppeModel g = *it;
    if (g.steuerungsArt != SteuerungsArt::daliTwKanal
        && g.steuerungsArt != SteuerungsArt::knxTwKanal)
        return std::nullopt;

    // One field of the group: shown at once in the drawing state, written as one field of the
    // group as stored when the write runs. A write that does not go through puts the stored
    // groups back, so the panel never shows a setting the project does not hold.
    const auto aendere = [&n, raumId, id = g.id](std::function<void(SchaltgruppeModel &)> f) {
        Absicht a;
        a.zustand = [raumId, id, f](ZeichenZustandNotifier &m) {
            QList<SchaltgruppeModel> liste = m.zustand().schaltgruppenProRaum.value(raumId);
            if (installationsteile::ersetzeNachId<SchaltgruppeModel>(liste, id, f))
                InstallationsOperationen {m}.raumSchaltgruppenImZustandAktualisieren(raumId, liste);
        };
        a.speicher = [&n, raumId, id, f] {
            QFuture<SchreibErgebnis> s = schreibeInRaum(n, raumId, [id, f](RaumModel &raum) {
                return installationsteile::ersetzeNachId<SchaltgruppeModel>(
                    raum.schaltgruppen, id, f);
            });
            return fortsetzung::wennFertig(s, &n, [&n, raumId](QFuture<SchreibErgebnis> e) {
                const bool geschrieben =
                    e.resultCount() > 0 && e.result() == SchreibErgebnis::geschrieben;
                if (!geschrieben) {
                    const RaumModel *raum = installationsteile::gespeicherterRaum(n, raumId);
                    InstallationsOperationen {n}.raumSchaltgruppenImZustandAktualisieren(
                        raumId, raum ? raum->schaltgruppen : QList<SchaltgruppeModel> {});
                }
                // passes a failure on as it came
                e.waitForFinished();
                if (e.resultCount() == 0)
                    throw Fehler(u"Nicht gespeichert."_s);
                return e.result();
            });
        };
        return a;
    };

    const QList<LeuchteModel> katalog = r.katalog ? r.katalog() : QList<LeuchteModel> {};
    const auto kanal = [&](const QString &name,
                           const QString &label,
                           LichtKanalTyp typ,
                           const std::optional<QString> &aktuell,
                           std::optional<QString> SchaltgruppeModel::*feld) {
        QList<std::optional<QString>> werte {std::nullopt};
        AuswahlFrage f {label, {u"– nicht verknüpft –"_s}, std::nullopt, {}};
        QString anzeige;
        for (const LeuchteModel &l : katalog)
            if (l.lichtKanalTyp == typ) {
                werte.append(l.id);
                f.optionen.append(l.hersteller + u' ' + l.modellName);
                if (aktuell == l.id) {
                    f.aktuell = int(werte.size()) - 1;
                    anzeige = f.optionen.last();
                }
            }
        if (anzeige.isEmpty())
            anzeige = werte.size() > 1 ? u"– wählen –"_s : u"– keine –"_s;
        f.gewaehlt = [aendere, werte, feld](int i) {
            const std::optional<QString> wert = werte.value(i);
            return aendere([wert, feld](SchaltgruppeModel &x) { x.*feld = wert; });
        };
        Absicht oeffnen;
        if (r.auswahl)
            oeffnen.leinwand = [r, f] { r.auswahl(f); };
        Steuerung s = installationsteile::taste(name, label, {}, oeffnen, akzent::teal);
        s.wert = anzeige;
        return s;
    };

    QList<Steuerung> l;
    Steuerung kopf = installationsteile::textFeld(u"panelTwKopf"_s,
                                                  g.steuerungsArt == SteuerungsArt::daliTwKanal
                                                      ? u"DALI Tunable White"_s
                                                      : u"KNX Tunable White"_s,
                                                  u"wb_sunny"_s);
    l.append(kopf);
    l.append(kanal(u"panelTwWw"_s,
                   u"WW-Kanal"_s,
                   LichtKanalTyp::twWarmweiss,
                   g.twWwLeuchteId,
                   &SchaltgruppeModel::twWwLeuchteId));
    l.append(kanal(u"panelTwKw"_s,
                   u"KW-Kanal"_s,
                   LichtKanalTyp::twKaltweiss,
                   g.twKwLeuchteId,
                   &SchaltgruppeModel::twKwLeuchteId));
    const bool hcl = g.hclAktiv;
    l.append(installationsteile::taste(u"panelHcl"_s,
                                       u"HCL aktiv"_s,
                                       hcl ? u"toggle_on"_s : u"toggle_off"_s,
                                       aendere([hcl](SchaltgruppeModel &x) { x.hclAktiv = !hcl; }),
                                       akzent::teal,
                                       hcl));
    if (hcl) {
        QList<HclProfil> profile;
        AuswahlFrage f {u"Profil"_s, {}, std::nullopt, {}};
        for (const HclProfil p : {HclProfil::buero,
                                  HclProfil::industrie,
                                  HclProfil::schule,
                                  HclProfil::krankenhaus,
                                  HclProfil::individuell}) {
            if (elemente::hclKurve(p).isEmpty())
                continue;
            if (p == g.hclProfil)
                f.aktuell = int(profile.size());
            profile.append(p);
            f.optionen.append(elemente::anzeige(p));
        }
        f.gewaehlt = [aendere, profile](int i) {
            const HclProfil p = profile.value(i, HclProfil::buero);
            return aendere([p](SchaltgruppeModel &x) { x.hclProfil = p; });
        };
        Absicht oeffnen;
        if (r.auswahl)
            oeffnen.leinwand = [r, f] { r.auswahl(f); };
        Steuerung profil =
            installationsteile::taste(u"panelHclProfil"_s, u"Profil"_s, {}, oeffnen, akzent::teal);
        profil.wert = f.aktuell ? f.optionen.at(*f.aktuell) : QString();
        l.append(profil);
    }
    return l;
}

} // namespace panel
