#include "provider/zeichnen/KnxTasterPanelInhalt.h"

#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/RaumModel.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <array>
#include <exception>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

namespace {

constexpr int knxSchritt = zeichnen::knxUnterSchritt;
constexpr QRgb grau = 0xFF95A5B5;
constexpr QRgb gruen = 0xFF2ECC71;

constexpr std::array angeboteneAktionen {
    TastenAktion::keine,
    TastenAktion::schalten,
    TastenAktion::dimmenHoch,
    TastenAktion::dimmenRunter,
    TastenAktion::dimmenAbsolut,
    TastenAktion::szeneAbrufen,
    TastenAktion::jalousieAufAb,
    TastenAktion::jalousiePosition,
    TastenAktion::wertSenden,
    TastenAktion::rueckmeldung,
};

TastenBelegungEintrag eintrag(int taste, TastenDruckTyp druck, TastenAktion aktion)
{
    TastenBelegungEintrag e;
    e.tastenIndex = taste;
    e.druckTyp = druck;
    e.aktion = aktion;
    return e;
}

// short press switches, long press dims up, key by key
QList<TastenBelegungEintrag> schaltenUndDimmen(int tasten)
{
    QList<TastenBelegungEintrag> l;
    for (int t = 0; t < tasten; ++t) {
        l.append(eintrag(t, TastenDruckTyp::kurzdruck, TastenAktion::schalten));
        l.append(eintrag(t, TastenDruckTyp::langdruck, TastenAktion::dimmenHoch));
    }
    return l;
}

QList<TastenBelegungEintrag> szenen()
{
    QList<TastenBelegungEintrag> l;
    for (int t = 0; t < 4; ++t) {
        TastenBelegungEintrag e = eintrag(t, TastenDruckTyp::kurzdruck, TastenAktion::szeneAbrufen);
        e.szenenNummer = t + 1;
        l.append(e);
    }
    return l;
}

Steuerung text(const QString &name, const QString &label, const QString &icon = {})
{
    Steuerung s;
    s.art = SteuerArt::text;
    s.name = name;
    s.label = label;
    s.icon = icon;
    s.farbe = grau;
    return s;
}

// One push-button's list changed as the outlet is stored when the write runs. A field that is
// no longer a push-button there (the rows were edited meanwhile) takes nothing.
Absicht
belegungSchreiben(ZeichenZustandNotifier &notifier,
                  const QString &raumId,
                  const QString &waId,
                  int feld,
                  std::function<QList<TastenBelegungEintrag>(QList<TastenBelegungEintrag>)> aendern)
{
    Absicht a;
    a.speicher = [n = QPointer(&notifier), raumId, waId, feld, aendern] {
        if (!n)
            return QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
        return schreibeInRaum(*n, raumId, [waId, feld, aendern](RaumModel &r) {
            for (WandauslassInstanz &wa : r.wandauslaesse) {
                if (wa.id != waId)
                    continue;
                if (!knxTasterFelder(wa).contains(feld))
                    return false;
                wa.knxTastenBelegung.insert(feld, json::schreibe(aendern(knxBelegung(wa, feld))));
                return true;
            }
            return false;
        });
    };
    return a;
}

} // namespace

const QList<KnxTasterPreset> &knxTasterPresets()
{
    static const QList<KnxTasterPreset> liste {
        {u"gira_s55_1fach"_s, u"Gira S55 – 1-fach"_s, u"Gira"_s, 1, schaltenUndDimmen(1)},
        {u"standard_2fach"_s, u"Standard – 2-fach"_s, u"Standard"_s, 2, schaltenUndDimmen(2)},
        {u"standard_4fach"_s, u"Standard – 4-fach"_s, u"Standard"_s, 4, schaltenUndDimmen(4)},
        {u"szenen_4fach"_s, u"Szenen – 4-fach"_s, u"Standard"_s, 4, szenen()},
    };
    return liste;
}

QList<int> knxTasterFelder(const WandauslassInstanz &wa)
{
    QList<int> felder;
    for (qsizetype i = 0; i < wa.felderOben.size(); ++i)
        if (wa.felderOben[i] == WandauslassFeldTyp::knxTaster)
            felder.append(int(i));
    if (felder.isEmpty())
        felder = wa.knxTastenAnzahl.keys();
    return felder;
}

int knxTastenAnzahl(const WandauslassInstanz &wa, int feld)
{
    return wa.knxTastenAnzahl.value(feld, 2);
}

QList<TastenBelegungEintrag> knxBelegung(const WandauslassInstanz &wa, int feld)
{
    QList<TastenBelegungEintrag> liste;
    const auto roh = wa.knxTastenBelegung.constFind(feld);
    if (roh == wa.knxTastenBelegung.cend() || !roh->is_array())
        return liste;
    for (const json::Json &e : *roh) {
        if (!e.is_object())
            continue;
        try {
            Warnungen w;
            liste.append(json::leseNachsichtig<TastenBelegungEintrag>(e, w));
        } catch (const std::exception &) {
            // an entry no build could read is left out rather than failing the panel
        }
    }
    return liste;
}

QList<TastenBelegungEintrag> mitEintrag(QList<TastenBelegungEintrag> liste,
                                        const TastenBelegungEintrag &neu)
{
    const auto gleich = [&](const TastenBelegungEintrag &e) {
        return e.tastenIndex == neu.tastenIndex && e.druckTyp == neu.druckTyp;
    };
    const auto it = std::ranges::find_if(liste, gleich);
    if (neu.aktion == TastenAktion::keine) {
        if (it != liste.end())
            liste.erase(it);
    } else if (it != liste.end()) {
        *it = neu;
    } else {
        liste.append(neu);
    }
    return liste;
}

void knxKonfigurationStarten(ZeichenZustandNotifier &n, const QString &raumId, const QString &waId)
{
    const RaumModel *raum = raumImProjekt(n, raumId);
    if (!raum)
        return;
    int index = 0;
    for (qsizetype i = 0; i < raum->wandauslaesse.size(); ++i)
        if (raum->wandauslaesse[i].id == waId)
            index = int(i);
    // selected first: the step lasts only while an outlet is
    ObjektAuswahlOperationen {n}.elementAuswaehlen({ElementArt::wandauslass, waId, raumId});
    n.aendere([](ZeichenZustand &z) { z.installationsUnterSchritt = knxSchritt; });
    InstallationsOperationen {n}.installationsWaKonfigIndexSetzen(index, waId);
}

std::optional<QList<PanelZeile>> knxTasterInhalt(const Kontext &k, ZeichenZustandNotifier &n)
{
    if (k.zustand.installationsUnterSchritt != knxSchritt)
        return std::nullopt;
    // the step is on the outlet it marked; another one picked on the plan shows its own content
    const auto ref = k.zustand.auswahl.von(ElementArt::wandauslass);
    if (!ref || k.zustand.hervorgehobenerWaId != ref->id)
        return std::nullopt;
    const RaumModel *raum = raumImProjekt(n, ref->ortId);
    if (!raum)
        return std::nullopt;
    const QList<WandauslassInstanz> &alle = raum->wandauslaesse;
    const auto it =
        std::ranges::find_if(alle, [&](const WandauslassInstanz &w) { return w.id == ref->id; });
    if (it == alle.end())
        return std::nullopt;
    const WandauslassInstanz &wa = *it;
    const QList<int> felder = knxTasterFelder(wa);
    if (felder.isEmpty())
        return std::nullopt;
    const QString raumId = ref->ortId, waId = wa.id;
    const int position = int(it - alle.begin());

    QList<PanelZeile> zeilen;
    Steuerung kopf = text(u"panelKnxTitel"_s,
                          wa.nummerLabel.value_or(u"Wandauslass"_s) + u" · KNX-Konfiguration"_s,
                          u"settings"_s);
    kopf.farbe = akzent::cyan;
    zeilen.append({u"Objekt"_s, {kopf}});

    QStringList aktionen;
    for (const TastenAktion a : angeboteneAktionen)
        aktionen.append(elemente::anzeige(a));
    for (const int feld : felder) {
        const int tasten = knxTastenAnzahl(wa, feld);
        const QList<TastenBelegungEintrag> belegung = knxBelegung(wa, feld);
        PanelZeile block {u"Parameter"_s, {}};
        if (felder.size() > 1)
            block.kinder.append(
                text(u"panelKnxFeld%1"_s.arg(feld),
                     u"Feld %1 – KNX-Taster (%2 Tasten)"_s.arg(feld + 1).arg(tasten)));
        QList<Steuerung> presets;
        for (const KnxTasterPreset &p : knxTasterPresets()) {
            if (p.tasten != tasten)
                continue;
            presets.append(
                taste(u"panelKnxPreset_%1_%2"_s.arg(feld).arg(p.id),
                      p.name,
                      {},
                      akzent::cyan,
                      belegungSchreiben(
                          n, raumId, waId, feld, [liste = p.belegung](auto) { return liste; })));
        }
        if (!presets.isEmpty()) {
            block.kinder.append(text(u"panelKnxPresetText%1"_s.arg(feld), u"Preset:"_s));
            block.kinder.append(presets);
        }
        zeilen.append(block);
        for (int t = 0; t < tasten; ++t) {
            PanelZeile zeile {u"T%1:"_s.arg(t + 1), {}};
            for (const auto &[druck, caption, kurz] :
                 {std::tuple {TastenDruckTyp::kurzdruck, u"Kurz"_s, u"kurz"_s},
                  std::tuple {TastenDruckTyp::langdruck, u"Lang"_s, u"lang"_s}}) {
                TastenAktion jetzt = TastenAktion::keine;
                for (const TastenBelegungEintrag &e : belegung)
                    if (e.tastenIndex == t && e.druckTyp == druck) {
                        jetzt = e.aktion;
                        break;
                    }
                Steuerung s;
                s.art = SteuerArt::auswahl;
                s.name = u"panelKnx_%1_%2_%3"_s.arg(feld).arg(t).arg(kurz);
                s.label = caption;
                s.wert = caption;
                s.optionen = aktionen;
                const auto pos = std::ranges::find(angeboteneAktionen, jetzt);
                s.gewaehlt =
                    pos == angeboteneAktionen.end() ? 0 : int(pos - angeboteneAktionen.begin());
                s.waehlen = [&n, raumId, waId, feld, t, d = druck](int i) {
                    if (i < 0 || i >= int(angeboteneAktionen.size()))
                        return Absicht {};
                    // a choice makes a fresh entry: no switch group, no scene
                    const TastenBelegungEintrag neu =
                        eintrag(t, d, angeboteneAktionen[std::size_t(i)]);
                    return belegungSchreiben(n, raumId, waId, feld, [neu](auto liste) {
                        return mitEintrag(std::move(liste), neu);
                    });
                };
                zeile.kinder.append(s);
            }
            zeilen.append(zeile);
        }
    }

    // the steps move through every outlet of the room, those without push-buttons too
    const auto gehe = [raumId](const WandauslassInstanz &ziel, int index) {
        Absicht a;
        a.zustand = [raumId, id = ziel.id, index](ZeichenZustandNotifier &x) {
            InstallationsOperationen {x}.installationsWaKonfigIndexSetzen(index, id);
            ObjektAuswahlOperationen {x}.elementAuswaehlen({ElementArt::wandauslass, id, raumId});
        };
        return a;
    };
    PanelZeile aktion {u"Aktion"_s, {}};
    if (position > 0)
        aktion.kinder.append(taste(u"panelKnxZurueck"_s,
                                   u"Zurück"_s,
                                   u"arrow_back"_s,
                                   grau,
                                   gehe(alle[position - 1], position - 1)));
    if (position + 1 < alle.size()) {
        aktion.kinder.append(taste(u"panelKnxWeiter"_s,
                                   u"Weiter"_s,
                                   u"arrow_forward"_s,
                                   akzent::cyan,
                                   gehe(alle[position + 1], position + 1)));
    } else {
        Absicht fertig;
        fertig.zustand = [](ZeichenZustandNotifier &x) {
            InstallationsOperationen {x}.installationsWaKonfigIndexSetzen(0);
            x.aendere([](ZeichenZustand &z) {
                z.installationsUnterSchritt = 0;
                z.hervorgehobenerWaId.reset();
            });
            ObjektAuswahlOperationen {x}.elementAbwaehlen(ElementArt::wandauslass);
        };
        aktion.kinder.append(taste(u"panelKnxFertig"_s, u"Fertig"_s, u"check"_s, gruen, fertig));
    }
    zeilen.append(aktion);
    return zeilen;
}

Eintrag knxTasterEintrag(ZeichenZustandNotifier &n)
{
    return {u"knxTaster"_s,
            [](const Kontext &k) {
                return k.zustand.installationsUnterSchritt == knxSchritt
                    && k.zustand.auswahl.hat(ElementArt::wandauslass);
            },
            [&n](const Kontext &k) { return knxTasterInhalt(k, n); }};
}

} // namespace panel
