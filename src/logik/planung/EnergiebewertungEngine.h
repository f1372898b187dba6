#pragma once

#include "models/leuchte/LeuchteModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct ProjektModel;
struct RaumModel;

struct RaumEnergieergebnis
{
    QString raumBezeichnung;
    QString normBereich;
    double leistungW = 0;
    double flaecheM2 = 0;
    double leniOhneTageslicht = 0;
    double leniMitTageslicht = 0;
    double fO = 1;
    bool tageslichtWirksam = false;
    QString energieklasse;
    bool grenzwertEingehalten = false;
    std::optional<QString> hinweis;
    double fC = 1;

    bool operator==(const RaumEnergieergebnis &) const = default;
};

struct ProjektEnergieergebnis
{
    QList<RaumEnergieergebnis> raeume;
    double leniMitTageslicht = 0;
    double leniOhneTageslicht = 0;
    bool tageslichtBonus = false;
    QString energieklasse = QStringLiteral("–");
    double leistungGesamtW = 0;
    double flaecheGesamtM2 = 0;

    bool operator==(const ProjektEnergieergebnis &) const = default;
};

// A norm area as the usage text of a room is matched against: its id and display name.
struct NormBereichName
{
    QString id;
    QString bezeichnung;
};

// The LENI figure of a project's general lighting after DIN EN 15193-1: per room from installed
// power, control, daylight and usage, area-weighted over the project, with classes A to G.
class EnergiebewertungEngine
{
public:
    [[nodiscard]] static ProjektEnergieergebnis
    berechneProjekt(const QHash<QString, LeuchteModel> &leuchtenNachId,
                    const ProjektModel &projekt,
                    const QList<NormBereichName> &normBereiche = {});
    // none when the room has no general luminaire of the catalogue, no area or no power
    [[nodiscard]] static std::optional<RaumEnergieergebnis>
    berechneRaum(const QHash<QString, LeuchteModel> &leuchtenNachId,
                 const RaumModel &raum,
                 const QList<NormBereichName> &normBereiche = {});
    [[nodiscard]] static double flaecheErmitteln(const RaumModel &raum);
    [[nodiscard]] static double berechneFc(const RaumModel &raum);
    [[nodiscard]] static double berechneFoMitTq(const RaumModel &raum);
    [[nodiscard]] static QString
    bereichIdAusNormBereich(const QString &normBereich, const QList<NormBereichName> &normBereiche);
    [[nodiscard]] static double leniGrenzwert(const QString &bereichId);
    [[nodiscard]] static std::optional<QString> optimierungsHinweis(const QString &bereichId,
                                                                    double leni);
    [[nodiscard]] static QString energieklasse(double leni);
    [[nodiscard]] static quint32 klasseFarbe(const QString &klasse);
};
