#pragma once

#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>

#include <optional>

// The room-usage wizard: every room of a project with its place in the tree, how many have a
// usage profile, and the values its editor reads and writes.
namespace projektseiten {

struct RaumMitKontext
{
    QString grundstueckId;
    QString gebaeudeId;
    QString etageId;
    QString etageBezeichnung;
    QString gebaeudeBezeichnung;
    RaumModel raum;
};

// Sites, buildings, floors and rooms in stored order.
[[nodiscard]] QList<RaumMitKontext> alleRaeumeMitKontext(const ProjektModel &projekt);

struct NutzungsFortschritt
{
    int erfasst = 0;
    int gesamt = 0;

    // "1 von 3 Räumen erfasst"
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool vollstaendig() const { return gesamt > 0 && erfasst == gesamt; }
    [[nodiscard]] double anteil() const { return gesamt > 0 ? double(erfasst) / gesamt : 0; }
};
[[nodiscard]] NutzungsFortschritt nutzungsFortschritt(const QList<RaumMitKontext> &raeume);

// Dwelling rooms are ventilated after DIN 1946-6, all others after DIN EN 16798-1.
[[nodiscard]] bool istWohnbau(RaumNutzungsTyp typ);

// A number as the editor's fields read it: comma or point; none for an empty or unreadable
// text, which leaves the value as it was.
[[nodiscard]] std::optional<double> profilZahl(const QString &text);
// The text a field starts with: whole numbers without decimals, others with one.
[[nodiscard]] QString profilZahlText(double wert, bool ganzzahl);

// The standard profile of the working kind for the room, the note kept.
[[nodiscard]] RaumNutzungsProfil profilMitDefaults(const RaumNutzungsProfil &arbeit,
                                                   const RaumModel &raum);

} // namespace projektseiten
