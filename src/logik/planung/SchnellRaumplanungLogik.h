#pragma once

#include "kern/Ergebnis.h"
#include "logik/beleuchtung/LeuchtenAnordnung.h"
#include "logik/beleuchtung/Rueckmeldung.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"

#include <QFuture>
#include <QList>
#include <QString>

struct SchnellRaumplanungParameter
{
    QString raumName;
    // along y of the drawing
    double laengeM = 6;
    // along x of the drawing
    double breiteM = 5;
    double raumHoeheM = 2.8;
    double nutzebeneM = 0.85;
    double reflexionDecke = 0.7;
    double reflexionWand = 0.5;
    double reflexionBoden = 0.2;
    LeuchteModel leuchte;
    QString normAufgabe;
    int emSoll = 500;
    beleuchtung::AnordnungsTyp anordnung = beleuchtung::AnordnungsTyp::grid;
};

struct SchnellRaumplanungErgebnis
{
    double emMittel = 0;
    double emMin = 0;
    double uniformitaet = 0;
    double gesamtLeistungW = 0;
    int anzahlLeuchten = 0;
    // metres
    QList<LeuchtenInstanz> leuchten;
    int emSoll = 0;
    bool normErfuellt = false;
    // the room as calculated, ready to be added to a project; its id is made once here
    RaumModel raum;
};

// One lighting task of the norm table as quick planning offers it.
struct NormaufgabeEintrag
{
    QString aufgabeBezeichnung;
    QString bereichBezeichnung;
    int emSoll = 0;
};

// One rectangular room laid out by the automatic layout and calculated once by the engine.
class SchnellRaumplanungLogik
{
public:
    // The layout's mounting height: just below the ceiling, at least 0.3 m above the work
    // plane; none when the room is too low for that.
    [[nodiscard]] static std::optional<double> montagehoeheM(double raumHoeheM, double nutzebeneM);
    [[nodiscard]] static QList<QPointF> umriss(double laengeM, double breiteM);
    // The error is the text after "Berechnungsfehler: ".
    [[nodiscard]] static Ergebnis<SchnellRaumplanungErgebnis>
    berechne(const SchnellRaumplanungParameter &parameter, const beleuchtung::Rueckmeldung &r = {});
    // Every task of the active norm table in table order (areas in order, their tasks in order).
    [[nodiscard]] static QList<NormaufgabeEintrag> alleNormaufgaben();
    // Indices into `aufgaben` of the tasks whose task or area label holds `suche`, ignoring
    // case; every index for an empty search. Indices, so a choice survives a changed filter.
    [[nodiscard]] static QList<int> passendeAufgaben(const QList<NormaufgabeEintrag> &aufgaben,
                                                     const QString &suche);
    // The same for luminaires, searched in "manufacturer model".
    [[nodiscard]] static QList<int> passendeLeuchten(const QList<LeuchteModel> &leuchten,
                                                     const QString &suche);
    // The same on the thread pool: the layout runs the solver several times.
    [[nodiscard]] static QFuture<Ergebnis<SchnellRaumplanungErgebnis>>
    imHintergrund(const SchnellRaumplanungParameter &parameter);
};
