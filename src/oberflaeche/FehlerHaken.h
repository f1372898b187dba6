#pragma once

#include <QEvent>

#include <exception>

// The error hooks of the application: they only log, in block form, and never end the process.
namespace fehlerhaken {

// Name in the header of the block of errors the toolkit reports while painting or laying out.
inline constexpr auto toolkitWort = "QtError";

// True for the events in which the toolkit builds, lays out or paints.
[[nodiscard]] bool istToolkitEreignis(QEvent::Type typ);

// Prints the block of an error that escaped an event handler: the toolkit block (followed by
// the toolkit's own console report) for painting and layout, the "ZoneError" block otherwise.
void meldeEreignisFehler(QEvent::Type typ, std::exception_ptr fehler);
// Prints the "ZoneError" block: errors that nothing else caught, start-up included.
void meldeZonenFehler(std::exception_ptr fehler);

} // namespace fehlerhaken
