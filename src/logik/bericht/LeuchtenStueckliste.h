#pragma once

#include "logik/bericht/BerichtDokument.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QHash>
#include <QList>
#include <QString>

namespace bericht {

struct BerichtKontext;

// One luminaire type as the project places it. Exit signs count with the emergency
// luminaires: both are fed by the safety supply, the general ones are not.
struct LeuchtenTypMenge
{
    // none: the catalogue does not know the id
    const LeuchteModel *leuchte = nullptr;
    QString leuchtenId;
    int normal = 0;
    int notLicht = 0;
};

// Surface ("Anbau") and recessed ("Einbau"); pendants, wall and pole-top mountings and a
// placement without mounting count as surface-mounted.
struct MontageMengen
{
    int anbau = 0;
    int einbau = 0;

    [[nodiscard]] int summe() const { return anbau + einbau; }
};

struct StripeMenge
{
    const LeuchteModel *variante = nullptr;
    QString varianteId;
    double laengeM = 0;
    int gruppen = 0;
    bool tunableWhite = false;
    bool rgbw = false;
};

struct LeuchtenMengen
{
    // known types by maker and model, then the unknown ids in order of first appearance
    QList<LeuchtenTypMenge> typen;
    // in order of first appearance
    QList<StripeMenge> stripes;
    MontageMengen allgemein;
    MontageMengen notleuchten;
    MontageMengen rettungszeichen;

    // the known types' power at full output, emergency and exit-sign luminaires included
    [[nodiscard]] double leistungW() const;
    [[nodiscard]] bool leer() const { return typen.isEmpty() && stripes.isEmpty(); }
};

// Every placed luminaire and LED strip of the project; a strip's support points are parts of
// their strip, not luminaires.
[[nodiscard]] LeuchtenMengen leuchtenMengen(const ProjektModel &projekt,
                                            const QHash<QString, const LeuchteModel *> &katalog);

// "Stückliste Leuchten": types with their catalogue figures, LED strips with profile, cover
// and end caps, and the counts by mounting.
[[nodiscard]] Kapitel stuecklisteLeuchtenKapitel(const BerichtKontext &kontext);

} // namespace bericht
