#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct LeuchteModel;

// The read-only data sheet of one luminaire type as texts, so the sheet on screen and any
// printed form show the same values. Numbers carry a decimal point and no grouping.
namespace datenblatt {

struct Zeile
{
    QString label;
    QString wert;

    bool operator==(const Zeile &) const = default;
};

struct Sektion
{
    QString titel;
    QList<Zeile> zeilen;

    bool operator==(const Sektion &) const = default;
};

struct Datenblatt
{
    QString titel;
    QString hersteller;
    // "Art.-Nr. …"; empty without an article number
    QString artikelZeile;
    QList<Sektion> sektionen;
    QStringList warnungen;
};

inline constexpr char16_t ugrErklaerung[] =
    u"Der UGR ist kein fester Gerätewert, sondern beschreibt die Blendwirkung in einer "
    u"bestimmten Raumsituation. Die Tabelle zeigt Vergleichswerte für alle Normräume nach "
    u"CIE 190 (Reflexionsgrade 70/50/20). Der tatsächliche UGR im Projekt wird separat aus der "
    u"Leuchtenanordnung berechnet.";

[[nodiscard]] QString isymBeschreibung(int isym);
[[nodiscard]] Datenblatt aus(const LeuchteModel &leuchte);

} // namespace datenblatt
