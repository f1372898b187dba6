#pragma once

#include "kern/Zahl.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "provider/zeichnen/ObjektPanelInhalt.h"
#include "provider/zeichnen/PanelInhalt.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// What the object and the architecture contents share: finding the selected object on its
// floor, writing one change of it, its title, turn and delete rows.
namespace panel::objektteile {

using namespace Qt::StringLiterals;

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
inline QList<Steuerung> loeschTaste(const ObjektDienste &d, const ElementRef &ref)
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

inline Steuerung titel(const QString &name, const QString &icon, const QString &text)
{
    Steuerung s;
    s.art = SteuerArt::symbol;
    s.name = name;
    s.icon = icon;
    s.farbe = akzent::teal;
    s.label = text;
    return s;
}

inline Steuerung textZeile(const QString &name, const QString &text)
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

} // namespace panel::objektteile
