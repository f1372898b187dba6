#pragma once

#include "models/elemente/WandauslassFeldTyp.h"

#include <QList>
#include <QString>

#include <optional>

// The orderable articles behind a wall outlet's fields: inserts and covers of one switch range
// (Jung AS 500, alpine white), cover frames by number of gangs, and the Kaiser flush box per
// slot. Devices the range lacks are other makers' articles, marked as foreign.
namespace stueckliste {

struct SchalterArtikel
{
    QString beschreibung;
    QString bezeichnung;
    bool istFremdartikel = false;
    // the maker's order number, or the search term of a foreign article; equal numbers add up
    QString nr;
    // pieces one field needs: a double data outlet takes two keystone modules
    int jeFeld = 1;

    bool operator==(const SchalterArtikel &) const = default;
};

// A device that sits in a frame slot and needs a flush box; special-consumer connections and
// empty fields do not.
[[nodiscard]] bool feldBelegtRahmenSlot(WandauslassFeldTyp typ);
// Insert first, then cover; empty for special-consumer connections and empty fields.
[[nodiscard]] QList<SchalterArtikel> jungAS500ArtikelFuer(WandauslassFeldTyp typ);
// The cover frame of a row of n occupied slots, for n from 1 to 5.
[[nodiscard]] std::optional<SchalterArtikel> jungRahmenAS500(int n);
// The flush box of one slot; "hohlwand" in any case gives the hollow-wall box.
[[nodiscard]] SchalterArtikel kaiserUpDose(const QString &wandTyp = QStringLiteral("massiv"));

} // namespace stueckliste
