#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// Postcode and town a geocoding search found for a street; empty texts when it found none.
struct AdressTreffer
{
    QString plz;
    QString ort;

    bool operator==(const AdressTreffer &) const = default;
};

// A geocoding search service. Failures (no connection, time-out, an answer that is not the
// expected JSON) arrive as an empty result, never as an error.
class AdressSuche
{
public:
    virtual ~AdressSuche() = default;
    [[nodiscard]] virtual QFuture<AdressTreffer> suche(const QString &text) = 0;
};
