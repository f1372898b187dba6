#pragma once

#include <QString>

// A free-text address of an older customer split into the structured fields, as a suggestion
// the user takes over or not.
struct ZerlegteAdresse
{
    QString strasse;
    QString plz;
    QString ort;

    friend bool operator==(const ZerlegteAdresse &, const ZerlegteAdresse &) = default;
};

namespace kundenadresse {

// The first four- or five-digit word is the postcode, what stands before it the street, what
// follows the town without a trailing country name ("Deutschland", "Germany", "DE"). Without
// such a word the whole text is the street.
[[nodiscard]] ZerlegteAdresse zerlege(const QString &freitext);

} // namespace kundenadresse
