#pragma once

#include "kern/json/Rest.h"
#include "models/belege/BelegKopf.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What a complaint and a return hold alike: number, project, times, state and main reason, the
// lines of kind `P` (built on `RueckgabeZeilenArt`) and the keys this build does not know. A
// new one starts in the state `anfang`; its reason is "sonstiges" until one is chosen. The kind
// adds its references, its partner, the dates of its steps and what settles it.
template <typename P, auto anfang, typename G> struct RueckgabeBeleg : BelegKopf
{
    using Status = decltype(anfang);
    using Grund = G;
    static constexpr Status anfangsStatus = anfang;

    QString id;
    // "REK-2026-0000042", "RET-2026-0000042"; empty until the company counter gave one
    QString nummer;
    std::optional<QString> projektId;
    QDateTime erstelltAm;
    QDateTime geaendertAm;
    std::optional<QDateTime> erledigtAm;
    Status status = anfangsStatus;
    G hauptgrund = G::sonstiges;
    QList<P> positionen;
    json::Rest extras;

    bool operator==(const RueckgabeBeleg &) const = default;

    // the credit of every line, whatever its state
    [[nodiscard]] qint64 gesamtGutschriftInCent() const
    {
        qint64 summe = 0;
        for (const P &p : positionen)
            summe += p.gutschriftInCent();
        return summe;
    }
};
