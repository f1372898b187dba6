#include "provider/DebugFlags.h"

#include "plattform/Einstellungen.h"

using namespace Qt::StringLiterals;

DebugFlags::DebugFlags(Einstellungen &einstellungen, QObject *parent)
    : QObject(parent)
    , m_einstellungen(einstellungen)
{
    for (const DebugFlagDef &d : definitionen())
        m_werte.insert(d.schluessel, false);
}

const QList<DebugFlagDef> &DebugFlags::definitionen()
{
    static const QList<DebugFlagDef> liste {
        {u"lightmap"_s,
         u"Lightmap (3D)"_s,
         u"Logt im 3D-Renderer welchen Pfad die Lightmap je Fläche nutzt (engine vs. lambert). "
         "Feuert pro Build der 3D-Etagen-Ansicht."_s},
        {u"lightmapPlumbing"_s,
         u"Lightmap-Plumbing (DTO-Flow)"_s,
         u"Nach jeder Lichtberechnung: hat der Provider die Patch-Daten von der Engine erhalten? "
         "Hilft Drift zwischen Engine und RaumModel zu finden."_s},
        {u"radiosityPatches"_s,
         u"Radiosity Patches"_s,
         u"Lux-Statistik (min/p10/p25/Mittel/max/Uo) und Patch-Verteilung nach jeder "
         "Radiosity-Berechnung. Nur eine Berechnung pro Klick — kein Idle-Spam."_s},
        {u"radiosityShadows"_s,
         u"Radiosity Möbel-Schatten"_s,
         u"Statistik: wie viele Patch-Patch- und Leuchte-Patch-Strahlen werden durch Möbel-AABBs "
         "blockiert. Hohe Blockierrate (>50%) = AABBs zu groß/falsch positioniert."_s},
    };
    return liste;
}

QString DebugFlags::praeferenzSchluessel(const QString &schluessel)
{
    return u"debug_flag_"_s + schluessel;
}

void DebugFlags::laden()
{
    for (const DebugFlagDef &d : definitionen())
        m_werte[d.schluessel] =
            m_einstellungen.flag(praeferenzSchluessel(d.schluessel)).value_or(false);
    emit geaendert();
}

bool DebugFlags::wert(const QString &schluessel) const
{
    return m_werte.value(schluessel, false);
}

void DebugFlags::setze(const QString &schluessel, bool neu)
{
    const auto it = m_werte.find(schluessel);
    if (it == m_werte.end() || it.value() == neu)
        return;
    m_einstellungen.setzeFlag(praeferenzSchluessel(schluessel), neu);
    it.value() = neu;
    emit geaendert();
}

bool DebugFlags::lightmap() const
{
    return wert(u"lightmap"_s);
}

bool DebugFlags::lightmapPlumbing() const
{
    return wert(u"lightmapPlumbing"_s);
}

bool DebugFlags::radiosityPatches() const
{
    return wert(u"radiosityPatches"_s);
}

bool DebugFlags::radiosityShadows() const
{
    return wert(u"radiosityShadows"_s);
}
