#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct LeuchteModel;
struct RaumModel;

// One luminaire type of a room with its replacement interval.
struct WartungsLeuchtenGruppe
{
    QString name;
    int anzahl = 0;
    // rated lumen maintenance in percent: 80 for L80
    int lxx = 80;
    int lebensdauerStunden = 50000;
    int tauschNachJahren = 0;
    // the lifetime values are assumed, not from a data sheet
    bool istAnnahme = true;
    bool operator==(const WartungsLeuchtenGruppe &) const = default;
};

struct Wartungsschritt
{
    QString turnus;
    QString taetigkeit;
    QString umfang;
    bool operator==(const Wartungsschritt &) const = default;
};

// The maintenance plan of one room.
struct RaumWartungsplan
{
    double wartungsfaktor = 0.0;
    QString verschmutzungsgrad;
    int betriebsstundenProJahr = 0;
    bool betriebsstundenAuto = false;
    int reinigungsintervallMonate = 0;
    bool reinigungsintervallAuto = false;
    double lichtstromerhalt = 0.8;
    std::optional<int> fruehesterTauschJahre;
    std::optional<double> emNeuwert;
    std::optional<double> emWartungswert;
    std::optional<int> emSoll;
    std::optional<bool> normErfuellt;
    QList<WartungsLeuchtenGruppe> gruppen;
    QList<Wartungsschritt> schritte;
    bool operator==(const RaumWartungsplan &) const = default;

    [[nodiscard]] bool tauschIstAnnahme() const;
};

// A lighting task of the norms library as the plan reads it: the usage area's id and label, the
// task's label and its target illuminance.
struct WartungsNormAufgabe
{
    // "buero"
    QString bereichId;
    // "Bürogebäude"
    QString bereich;
    // "Empfangsbereich"
    QString aufgabe;
    int emSoll = 0;
    bool operator==(const WartungsNormAufgabe &) const = default;
};

// How a room's lighting is kept: operating hours, cleaning, group replacement and whether the
// maintained illuminance still meets the task's target. Pure functions of their inputs.
namespace wartungsplan {

[[nodiscard]] int defaultBetriebsstundenFuerBereichId(const QString &bereichId);

// The room's own hours when set, else those of the usage area of its lighting task.
[[nodiscard]] int betriebsstundenFuerRaum(const RaumModel &raum,
                                          const QList<WartungsNormAufgabe> &normen);

// The target of the task named "<area> – <task>", also with a bracketed note after it.
[[nodiscard]] std::optional<int> emSollFuer(const QList<WartungsNormAufgabe> &normen,
                                            const QString &normBereich);

[[nodiscard]] RaumWartungsplan berechne(const RaumModel &raum,
                                        const QHash<QString, LeuchteModel> &katalog,
                                        const QList<WartungsNormAufgabe> &normen);

} // namespace wartungsplan
