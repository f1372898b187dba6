#pragma once

#include <QMargins>

// The spacing words of every page and dialog, so layouts say "eng" or "abschnitt" instead of
// a pixel count each time. Values in device-independent pixels.
namespace abstaende {

// between the lines of one block: a title and the line below it
inline constexpr int haar = 2;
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
// below a page's last card, so a floating button covers none of it
inline constexpr int fussFreiraum = 80;

// the body of a dialog or sheet: the title sits a little lower than the buttons' bottom edge
inline constexpr QMargins dialogRand {seite, abschnitt + eng, seite, abschnitt};

} // namespace abstaende
