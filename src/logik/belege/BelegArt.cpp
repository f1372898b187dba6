#include "logik/belege/BelegArt.h"

QString BelegArt::statusLabel(const QString &name) const
{
    for (const BelegStatus &s : status)
        if (s.name == name)
            return s.label;
    return name;
}
