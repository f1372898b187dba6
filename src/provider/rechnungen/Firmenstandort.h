#pragma once

#include "logik/belege/Anfahrt.h"

#include <QFuture>
#include <QHash>
#include <QString>

#include <optional>

class Geokodierung;
struct NutzerprofilModel;

// Where the company sits: the start of every way to a site. The profile keeps only the
// company's postal address, so the point is looked up from it.
class Firmenstandort
{
public:
    virtual ~Firmenstandort() = default;
    // Nothing when no place has that address; may fail (service unreachable).
    [[nodiscard]] virtual QFuture<std::optional<anfahrt::Ort>> ort(const QString &adresse) = 0;
};

// Looks the address up with the address search of the project pages and keeps what it found,
// so that travelling from the same office asks the service once per session.
class GeoFirmenstandort final : public Firmenstandort
{
public:
    explicit GeoFirmenstandort(Geokodierung &geo);
    [[nodiscard]] QFuture<std::optional<anfahrt::Ort>> ort(const QString &adresse) override;

private:
    Geokodierung &m_geo;
    QHash<QString, anfahrt::Ort> m_bekannt;
};

namespace anfahrt {

// "Straße, PLZ Ort" from the profile; empty while street or town is missing.
[[nodiscard]] QString firmenAdresse(const NutzerprofilModel &profil);

} // namespace anfahrt
