#include "logik/belege/BelegArt.h"

QString BelegArt::statusLabel(const QString &name) const
{
    for (const BelegStatus &s : status)
        if (s.name == name)
            return s.label;
    return name;
}

const BelegDarstellung &BelegArt::darstellungFuer(const QString &variante) const
{
    for (const BelegVariante &v : varianten)
        if (v.name == variante)
            return v.darstellung;
    return darstellung;
}
