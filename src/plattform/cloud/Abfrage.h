#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QList>
#include <QString>

#include <optional>

// The store accepts at most this many values in one "in" filter; callers split longer lists.
constexpr int maxInWerte = 30;

enum class Vergleich {
    gleich,
    ungleich,
    kleiner,
    kleinerGleich,
    groesser,
    groesserGleich,
    // array-contains: the field is a list holding the value
    enthaelt,
    // the field equals one of the values of a list
    in,
};

struct Bedingung
{
    QString feld;
    Vergleich vergleich = Vergleich::gleich;
    CloudWert wert;

    bool operator==(const Bedingung &) const = default;
};

struct Sortierung
{
    QString feld;
    bool absteigend = false;

    bool operator==(const Sortierung &) const = default;
};

// A query on one collection, or on every collection with a given id (a collection group).
// Documents lacking a field that the query sorts by are not in the result.
struct Abfrage
{
    // The collection's path ("firmen/F1/kunden"), or its last segment for a group query.
    QString sammlung;
    bool sammlungsGruppe = false;
    QList<Bedingung> bedingungen;
    QList<Sortierung> sortierungen;
    std::optional<int> grenze;
    // The limit takes the last documents of the order instead of the first.
    bool grenzeVonHinten = false;

    [[nodiscard]] static Abfrage auf(const QString &sammlung);
    [[nodiscard]] static Abfrage gruppe(const QString &sammlungsId);

    [[nodiscard]] Abfrage wo(const QString &feld, Vergleich vergleich, const CloudWert &wert) const;
    [[nodiscard]] Abfrage sortiertNach(const QString &feld, bool absteigend = false) const;
    [[nodiscard]] Abfrage begrenzt(int anzahl) const;
    [[nodiscard]] Abfrage letzte(int anzahl) const;

    bool operator==(const Abfrage &) const = default;
};
