#pragma once

#include "logik/projektseiten/ErgebnisUebersicht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/projekte/ErgebnisZeilenListe.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

// What the results overviews below a widget draw, row by row: their rows are painted, not
// widgets of their own.
namespace ergebniszeilen {

// the calculated rooms' rows, in the order they show
[[nodiscard]] inline QList<projektseiten::UebersichtZeile> raeume(const QWidget *in)
{
    QList<projektseiten::UebersichtZeile> alle;
    if (!in)
        return alle;
    for (const ErgebnisZeilenListe *l : in->findChildren<ErgebnisZeilenListe *>())
        for (const ErgebnisZeilenListe::Zeile &z : l->zeilen())
            if (z.raum)
                alle.append(*z.raum);
    return alle;
}

[[nodiscard]] inline std::optional<projektseiten::UebersichtZeile> raum(const QWidget *in,
                                                                        const QString &raumId)
{
    for (const projektseiten::UebersichtZeile &z : raeume(in))
        if (z.raumId == raumId)
            return z;
    return std::nullopt;
}

// the tone's name of the chip `text` in the room's row; empty where the row shows no such chip
[[nodiscard]] inline QString chipTon(const QWidget *in, const QString &raumId, const QString &text)
{
    if (const auto z = raum(in, raumId); z && !z->veraltet)
        for (const ErgebnisZeilenListe::Chip &c : ErgebnisZeilenListe::chips(*z))
            if (c.text == text)
                return AppDesign::name(c.ton);
    return {};
}

// the values' names of every chip drawn ("Em", "U₀", …)
[[nodiscard]] inline QStringList chipNamen(const QWidget *in)
{
    QStringList namen;
    for (const projektseiten::UebersichtZeile &z : raeume(in))
        if (!z.veraltet)
            for (const ErgebnisZeilenListe::Chip &c : ErgebnisZeilenListe::chips(z))
                namen << c.text.section(u' ', 0, 0);
    return namen;
}

// whether a row shows "Änderungen seit letzter Berechnung" instead of its chips
[[nodiscard]] inline bool veraltet(const QWidget *in)
{
    for (const projektseiten::UebersichtZeile &z : raeume(in))
        if (z.veraltet)
            return true;
    return false;
}

} // namespace ergebniszeilen
