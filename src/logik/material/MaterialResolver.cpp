#include "logik/material/MaterialResolver.h"

#include "logik/material/MaterialKatalog.h"

#include <atomic>
#include <cmath>
#include <memory>

namespace {

std::atomic<std::shared_ptr<const MaterialResolver::Hooks>> &resolverSlot()
{
    static std::atomic<std::shared_ptr<const MaterialResolver::Hooks>> slot;
    return slot;
}

std::optional<double> positivEndlich(std::optional<double> wert)
{
    if (wert && std::isfinite(*wert) && *wert > 0.0)
        return wert;
    return std::nullopt;
}

} // namespace

void MaterialResolver::setzeHooks(Hooks hooks)
{
    resolverSlot().store(std::make_shared<const Hooks>(std::move(hooks)));
}

void MaterialResolver::entferneHooks()
{
    resolverSlot().store(nullptr);
}

std::optional<double> MaterialResolver::lambdaVon(const QString &id)
{
    if (const auto hooks = resolverSlot().load(); hooks && hooks->lambda)
        if (const auto wert = positivEndlich(hooks->lambda(id)))
            return wert;
    if (const auto bauteil = materialkatalog::nachId(id))
        return bauteil->lambda;
    return std::nullopt;
}

std::optional<QString> MaterialResolver::bezeichnungVon(const QString &id)
{
    if (const auto hooks = resolverSlot().load(); hooks && hooks->bezeichnung)
        if (auto wert = hooks->bezeichnung(id))
            return wert;
    if (const auto bauteil = materialkatalog::nachId(id))
        return bauteil->bezeichnung;
    return std::nullopt;
}

std::optional<double> MaterialResolver::uWertVon(const QString &id)
{
    if (const auto hooks = resolverSlot().load(); hooks && hooks->uWert)
        return positivEndlich(hooks->uWert(id));
    return std::nullopt;
}

std::optional<double> MaterialResolver::gWertVon(const QString &id)
{
    const auto hooks = resolverSlot().load();
    if (!hooks || !hooks->gWert)
        return std::nullopt;
    const auto wert = hooks->gWert(id);
    // a transmittance is a fraction
    if (wert && std::isfinite(*wert) && *wert >= 0.0 && *wert <= 1.0)
        return wert;
    return std::nullopt;
}
