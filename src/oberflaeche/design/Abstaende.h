#pragma once

// The spacing words of every page and dialog, so layouts say "eng" or "abschnitt" instead of
// a pixel count each time. Values in device-independent pixels.
namespace abstaende {

// between a label and its field, between chips
inline constexpr int eng = 4;
// between fields of one group, between a row's parts
inline constexpr int normal = 8;
// between groups of a form, the inner margin of a card
inline constexpr int weit = 12;
// between sections of a page, the margin of a dialog
inline constexpr int abschnitt = 16;
// the margin of a page's content
inline constexpr int seite = 24;

} // namespace abstaende
