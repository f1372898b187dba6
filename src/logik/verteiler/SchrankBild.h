#pragma once

#include "logik/verteiler/Besteckung.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

struct ProjektModel;

// The meter cabinet as a picture for the report: always 2400 px wide, five rows in every
// distribution column, no selection or preview. Drawing and encoding run in a worker, so the
// page that asks stays usable.
namespace verteiler {

inline constexpr int schrankBildBreite = 2400;

// None for an empty fitting. Pure and safe off the interface thread.
[[nodiscard]] std::optional<QImage> zaehlerschrankBild(const Besteckung &besteckung);
[[nodiscard]] std::optional<QByteArray> zaehlerschrankPng(const Besteckung &besteckung);

// The same in a worker.
[[nodiscard]] QFuture<std::optional<QByteArray>> zaehlerschrankPngImHintergrund(Besteckung b);

// One picture per building whose cabinet is fitted, by building id.
[[nodiscard]] QHash<QString, QImage> zaehlerschrankBilder(const ProjektModel &projekt);

} // namespace verteiler
