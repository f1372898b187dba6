#pragma once

#include "logik/beleuchtung/LeuchtenAnordnung.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace beleuchtung {

struct LichtbandOptionen
{
    // repeated along each run; 0 leaves a module position blank; empty counts as {1}
    QList<int> muster;
    std::optional<int> emSoll;
    // runs the user fixed; they switch the sizing to a target off
    std::optional<int> erzwungeneZuege;
    // runs along x, else along y
    bool laengsAusgerichtet = true;
};

struct LichtbandAnordnungsErgebnis
{
    QList<::LeuchtenInstanz> instanzen;
    int anzahlZuege = 0;
    int segmenteProZug = 0;
    double zuglaengeM = 0;
    double zugabstandM = 0;
    bool querAusgerichtet = true;
    double emErwartet = 0;
    int anzahlVerbinder = 0;
    int anzahlEinspeiser = 0;
    int anzahlEndkappen = 0;
    int leermoduleProZug = 0;
    QString musterText = QStringLiteral("1");
    double gleichmaessigkeitU0 = 1.0;
    int empfohleneZuege = 1;

    [[nodiscard]] qsizetype anzahlSegmenteGesamt() const { return instanzen.size(); }
};

// Rail pieces of one run, longest first: (length in m, count).
using SchienenStuecke = QList<std::pair<double, int>>;

// Parallel runs of linear modules mounted end to end, with their accessories, and the split of
// a run into the trunking rails of the luminaire's rail system.
class LichtbandAnordnung
{
public:
    // The room's mounting height must be above 0 (the band dialog passes 1 m or more).
    [[nodiscard]] static LichtbandAnordnungsErgebnis
    berechne(const LichtbandOptionen &optionen,
             const LeuchteModel &leuchte,
             const AnordnungsRaum &raum,
             const Rueckmeldung &rueckmeldung = {});
    // Pieces of the rail system covering `laengeM` from the longest down; a rest shorter than
    // the shortest rail stays open. No rail system: nothing.
    [[nodiscard]] static SchienenStuecke schienenAufteilung(std::optional<Schienensystem> system,
                                                            double laengeM);
    // The rail lengths of a system in m, longest first.
    [[nodiscard]] static QList<double> schienenLaengen(Schienensystem system);
    // Distance between run axes from the half-value angle of the C90 plane.
    [[nodiscard]] static double zugAbstandAusLvk(const LeuchteModel &leuchte, double montagehoeheM);

    static constexpr int hoechstensZuege = 40;
};

} // namespace beleuchtung
