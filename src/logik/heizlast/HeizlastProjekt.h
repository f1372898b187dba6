#pragma once

#include "kern/Ergebnis.h"
#include "logik/heizlast/HeizlastEngine.h"
#include "logik/heizlast/Heizung.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct ProjektModel;

// The heat load of every room of a project, calculated once per project revision.
struct HeizlastRaumZeile
{
    QString etage;
    // where the room lies in the tree, for a change of the room itself
    QString grundstueckId;
    QString gebaeudeId;
    QString etageId;
    QString raumId;
    QString raum;
    RaumHuelle huelle;
    RaumHeizlastErgebnis ergebnis;
    FbhAuslegungErgebnis fbh;
};

struct HeizlastProjektErgebnis
{
    KlimaZone zone;
    HeizlastParameter parameter;
    HeizlastKatalog katalog;
    QList<HeizlastRaumZeile> raeume;
    double gesamtW = 0;
    // floor area of the rooms with a heat load
    double beheizteFlaecheM2 = 0;

    [[nodiscard]] double gesamtKw() const { return gesamtW / 1000; }
};

namespace heizlast {

// In the project's stored zone or, without one, the zone of its postcode.
[[nodiscard]] HeizlastProjektErgebnis berechneProjekt(const ProjektModel &projekt);
// In the given zone, whatever the project stores.
[[nodiscard]] HeizlastProjektErgebnis berechneProjekt(const ProjektModel &projekt,
                                                      const KlimaZone &zone);

// A bathroom by its use or its name ("Bad", "Dusche")
[[nodiscard]] bool istBad(const HeizlastRaumZeile &zeile);

struct BerichtOptionen
{
    bool fbhSystem = true;
    bool bivalent = true;
    QDateTime erstelltAm;
};

// The heat-load report on the project report's frame: project and climate, components, rooms,
// heat-pump pre-design and underfloor heating per room.
[[nodiscard]] Ergebnis<QByteArray> berichtPdf(const ProjektModel &projekt,
                                              const HeizlastProjektErgebnis &ergebnis,
                                              const BerichtOptionen &optionen);

} // namespace heizlast
