#pragma once

#include "kern/Fehler.h"

#include <optional>

// A file from outside does not follow its format: the reader's German message and, where it has
// one, the byte offset in the file at which it gave up.
class FormatFehler : public Fehler
{
public:
    explicit FormatFehler(const QString &meldung, std::optional<qint64> offset = std::nullopt)
        : Fehler(meldung)
        , m_offset(offset)
    {}

    [[nodiscard]] std::optional<qint64> offset() const { return m_offset; }

private:
    std::optional<qint64> m_offset;
};
