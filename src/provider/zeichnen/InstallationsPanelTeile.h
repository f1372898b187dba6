#pragma once

#include "kern/Zahl.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/PanelInhalt.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

// What the installation contents share: their buttons and text rows, and finding a device
// by id in the room or on the floor the project holds.
namespace panel::installationsteile {

using namespace Qt::StringLiterals;

inline Steuerung taste(const QString &name,
                       const QString &label,
                       const QString &icon,
                       Absicht tippen,
                       QRgb farbe = akzent::cyan,
                       bool aktiv = false)
{
    return panel::taste(name, label, icon, farbe, std::move(tippen), aktiv);
}

inline Steuerung loeschTaste(const QString &name, std::function<void()> loeschen)
{
    Absicht a;
    a.leinwand = std::move(loeschen);
    return taste(name, u"Löschen"_s, u"delete"_s, a, akzent::rot);
}

inline Steuerung textFeld(const QString &name, const QString &label, const QString &icon = {})
{
    Steuerung s;
    s.art = SteuerArt::text;
    s.name = name;
    s.label = label;
    s.icon = icon;
    return s;
}

inline const RaumModel *gespeicherterRaum(const ZeichenZustandNotifier &n, const QString &raumId)
{
    return projekte::findeRaumOrt(n.projekt(), raumId).raum;
}

template <typename T> const T *findeNachId(const QList<T> &liste, const QString &id)
{
    const auto it = std::ranges::find(liste, id, &T::id);
    return it != liste.cend() ? &*it : nullptr;
}

template <typename T>
bool ersetzeNachId(QList<T> &liste, const QString &id, const std::function<void(T &)> &aendern)
{
    for (T &x : liste)
        if (x.id == id) {
            aendern(x);
            return true;
        }
    return false;
}

inline QString meterMitKomma(double m)
{
    return zahl::fest(m, 2, u',') + u" m"_s;
}

struct EtagenFund
{
    projekte::KnotenPfad pfad;
    const GebaeudeModel *gebaeude = nullptr;
    const EtageModel *etage = nullptr;
};

template <typename T>
std::optional<std::pair<EtagenFund, const T *>>
findeAufEtage(const ZeichenZustandNotifier &n, QList<T> EtageModel::*liste, const QString &id)
{
    const ProjektModel *p = n.projekt();
    if (!p)
        return std::nullopt;
    for (const GrundstueckModel &g : p->grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                if (const T *x = findeNachId(e.*liste, id))
                    return std::pair {EtagenFund {{p->id, g.id, b.id, e.id}, &b, &e}, x};
    return std::nullopt;
}

} // namespace panel::installationsteile
