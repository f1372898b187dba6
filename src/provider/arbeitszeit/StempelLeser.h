#pragma once

#include "models/arbeitszeit/ArbeitszeitTag.h"

#include <QDate>
#include <QList>

#include <optional>

// What other pages read of the signed-in employee's time clock: his attendance days by their
// calendar day. The attendance store implements it and says `geaendert` after every change.
class StempelLeser
{
public:
    virtual ~StempelLeser() = default;

    // The day he clocked in on `datum`; none when he did not.
    [[nodiscard]] virtual std::optional<ArbeitszeitTag> tagVom(const QDate &datum) const = 0;
    // His days from `von` to `bis`, both included, oldest first.
    [[nodiscard]] virtual QList<ArbeitszeitTag> tageZwischen(const QDate &von,
                                                             const QDate &bis) const = 0;
};
