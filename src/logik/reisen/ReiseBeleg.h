#pragma once

#include <QString>

#include <optional>

// The picture of a receipt as an expense item keeps it: at most 1600 pixels wide, JPEG at
// quality 85, in a folder of the app's own, so the item's path stays valid when the user moves
// or deletes the original.
namespace reisebeleg {

inline constexpr int hoechsteBreite = 1600;
inline constexpr int jpegQualitaet = 85;

// Reads the picture at `quelle` and writes it as "<name>.jpg" into `ordner` (made when
// missing); the written path, or nothing when `quelle` is no picture or writing failed.
// `name` is an id of ours, never input.
[[nodiscard]] std::optional<QString>
legeAb(const QString &quelle, const QString &ordner, const QString &name);

} // namespace reisebeleg
