#pragma once

#include "kern/json/LeseKontext.h"
#include "kern/json/Rest.h"

#include <QList>

#include <optional>

// One row of a data sheet's UGR table: room size in multiples of the height and the values
// seen along C0 and C90.
struct UgrTabellenEintrag
{
    int xH = 0;
    int yH = 0;
    std::optional<double> c0;
    std::optional<double> c90;
    json::Rest extras;

    bool operator==(const UgrTabellenEintrag &) const = default;
};

// The larger of the two viewing directions, ignoring a missing one.
[[nodiscard]] std::optional<double> ugrMax(const UgrTabellenEintrag &eintrag);

const json::Schema<UgrTabellenEintrag> &jsonSchema(const UgrTabellenEintrag *);

// The UGR table of a luminaire type; its JSON form is the bare array of its rows.
struct UgrTabelle
{
    QList<UgrTabellenEintrag> eintraege;

    bool operator==(const UgrTabelle &) const = default;
};

// The largest row maximum; none for a table without any value.
[[nodiscard]] std::optional<double> maximum(const UgrTabelle &tabelle);

namespace json {
template <> struct Art<UgrTabelle>
{
    static UgrTabelle lese(const Json &j, const LeseKontext &k);
    static Json schreibe(const UgrTabelle &tabelle);
};
} // namespace json
