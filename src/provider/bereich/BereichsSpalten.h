#pragma once

#include "kern/json/Schema.h"
#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// An area table's columns come from its record's schema: one column per key the record writes,
// in key order, typed and defaulted as the record's default is written. What the schema cannot
// say is stated beside it.
namespace bereich {

struct Index
{
    QString name;
    // the indexed columns ("wartungsvertragId, wartungsPeriode")
    QString spalten;
};

struct SpaltenWahl
{
    // Declarations that differ from the derived one, by column ("TEXT NOT NULL" where files
    // were made without a default).
    QHash<QString, QString> definitionen;
    // Column → the name files of earlier builds gave it; such a column is renamed on opening.
    QHash<QString, QString> alteNamen;
    // Keys of the record that have no column (kept in the cloud copy only).
    QStringList ohne;
    // Columns of the table that no key of the record has, after the derived ones.
    QList<Spalte> zusaetzlich;
    QList<Index> indizes;
};

// "TEXT NOT NULL DEFAULT ''", "INTEGER NOT NULL DEFAULT 14", "TEXT" for an optional value; the
// key `id` is the primary key.
[[nodiscard]] QString definition(const json::FeldBeschreibung &feld);
[[nodiscard]] QList<Spalte> spaltenAus(const std::vector<json::FeldBeschreibung> &felder,
                                       const SpaltenWahl &wahl);

template <typename T> [[nodiscard]] QList<Spalte> spaltenVon(const SpaltenWahl &wahl)
{
    return spaltenAus(jsonSchema(static_cast<const T *>(nullptr)).felder(), wahl);
}

// How a file holding one area table is made and kept up to date: the table and its indexes in
// a new file; in every file the columns a newer build added (and the ones renamed) after the
// file's own upgrade steps; a tombstone table when `grabsteine`.
[[nodiscard]] DatenbankSchema dateiSchema(const BereichsTabelle &tabelle,
                                          const SpaltenWahl &wahl,
                                          int version,
                                          QMap<int, std::function<void(Datenbank &)>> schritte = {},
                                          bool grabsteine = true);

} // namespace bereich
