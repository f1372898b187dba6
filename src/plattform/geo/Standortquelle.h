#pragma once

#include "plattform/geo/GeoPosition.h"

#include <QFuture>

class Uhr;

// The device's geolocation as the platform offers it.
class Standortquelle
{
public:
    enum class Berechtigung { verweigert, dauerhaftVerweigert, waehrendNutzung, immer };

    virtual ~Standortquelle() = default;

    [[nodiscard]] virtual bool dienstAktiv() const = 0;
    [[nodiscard]] virtual Berechtigung berechtigung() const = 0;
    // Asks the user once; the state afterwards.
    [[nodiscard]] virtual QFuture<Berechtigung> berechtigungAnfragen() = 0;
    [[nodiscard]] virtual QFuture<GeoPosition> position() = 0;
};

// A desktop without a geolocation service: location is switched off.
class KeineStandortquelle final : public Standortquelle
{
public:
    [[nodiscard]] bool dienstAktiv() const override { return false; }
    [[nodiscard]] Berechtigung berechtigung() const override { return Berechtigung::verweigert; }
    [[nodiscard]] QFuture<Berechtigung> berechtigungAnfragen() override
    {
        return QtFuture::makeReadyFuture(Berechtigung::verweigert);
    }
    [[nodiscard]] QFuture<GeoPosition> position() override;
};

namespace geo {

// A position that has not come within this time never will for the page that asked.
inline constexpr int standortFristMs = 15000;

// The current position: checks the service and the permission (asking once), then waits at
// most `fristMs` for the position. Fails with Fehler and the German reason.
[[nodiscard]] QFuture<GeoPosition>
standortHolen(Standortquelle &quelle, Uhr &uhr, int fristMs = standortFristMs);

} // namespace geo
