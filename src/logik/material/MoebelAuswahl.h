#pragma once

#include "models/elemente/MoebelPreset.h"
#include "models/elemente/MoebelTyp.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SanitaerPreset.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the furniture picker lists and what its editors accept, without widgets.
namespace moebelauswahl {

// A tab of the picker: the sanitary presets, or the furniture of one category.
struct Reiter
{
    // none: "Sanitär"
    std::optional<MoebelKategorie> kategorie;
    QString text;
    QString symbol;
};

// "Sanitär" first, then the categories in the order users look for them (not the category
// order): Küche, Wohnen, Schlafen, Essen, Bad, Büro, Kinder, Garderobe, Außen, Sonstige.
[[nodiscard]] const std::array<Reiter, 11> &reiter();

// The search text as the filter compares it: trimmed and in lower case.
[[nodiscard]] QString suchText(const QString &eingabe);
// Empty search: everything passes; otherwise the name or the type's display name contains it.
[[nodiscard]] bool
passt(const QString &bezeichnung, const QString &typAnzeige, const QString &suche);

// The category a catalogue folder names (trimmed, any case; "küche"/"kueche" and so on), or none.
[[nodiscard]] std::optional<MoebelKategorie>
kategorieAusOrdner(const std::optional<QString> &ordner);
// The folder's category, else the type's: a "Bad" folder files a fridge under Bad.
[[nodiscard]] MoebelKategorie kategorie(const MoebelPreset &preset);

// Indexes into the lists of what tab `r` shows for `suche` (already a suchText), in list order.
[[nodiscard]] QList<int>
moebelIn(const QList<MoebelPreset> &liste, MoebelKategorie kategorie, const QString &suche);
[[nodiscard]] QList<int> sanitaerIn(const QList<SanitaerPreset> &liste, const QString &suche);

// Width × depth in whole centimetres, halves away from zero: "90×200 cm".
[[nodiscard]] QString groesseText(double breiteM, double tiefeM);

// ---- the editors' field rules

// Trimmed; empty text clears the value.
[[nodiscard]] std::optional<QString> text(const QString &eingabe);
// A size typed with comma or point: a finite number above 0, else none (the field is ignored).
[[nodiscard]] std::optional<double> groesse(const QString &eingabe);
// What the fresh-water override field means.
struct Override
{
    enum class Art { loeschen, setzen, ignorieren } art = Art::ignorieren;
    double wert = 0;
};
// Empty: clear the override; a finite number of any value: set it; anything else: ignore.
[[nodiscard]] Override frischwasser(const QString &eingabe);

// The rotation slider runs 0–360 in steps of 15: the step its thumb stands on for a stored
// rotation (limited to that range), and the rotation a step means.
inline constexpr int drehSchritte = 24;
[[nodiscard]] int drehSchritt(double winkelGrad);
[[nodiscard]] double drehWinkel(int schritt);
// the stored rotation, rounded to whole degrees: "45°"
[[nodiscard]] QString drehText(double winkelGrad);

// "Frischwasser 0.55 m · Abfluss DN 40" for the object's effective height and its type's drain.
[[nodiscard]] QString frischwasserZeile(const SanitaerInstanz &s);

} // namespace moebelauswahl
