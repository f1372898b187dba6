#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

// Text on plot sheets and the plan directory, measured in points. Blocks take their height from
// what they hold, so a text is broken into lines once and drawn as those lines: the height a
// block was given is the height its text fills.
namespace planblatt {

// #616161: labels and secondary lines
inline const QColor blattGrau(0x61, 0x61, 0x61);

// The document fonts at `pt` points.
[[nodiscard]] QFont blattSchrift(double pt, bool fett = false);
[[nodiscard]] double textBreitePt(const QFont &schrift, const QString &text);
// Height of a capital letter above the baseline.
[[nodiscard]] double versalHoehePt(const QFont &schrift);
// Distance from one baseline to the next.
[[nodiscard]] double zeilenAbstandPt(const QFont &schrift);
// The lines `text` takes at `breitePt`: broken at spaces, a word wider than the column inside
// it, at each line break of the text; at least one line.
[[nodiscard]] QStringList umbrochen(const QString &text, const QFont &schrift, double breitePt);
// One line, ending in "…" where it would pass `breitePt`.
[[nodiscard]] QString gekuerzt(const QString &text, const QFont &schrift, double breitePt);
// The lines from `obenLinks` down, one line spacing apart; `breitePt` for centred lines.
void maleZeilen(QPainter &m,
                QPointF obenLinks,
                const QStringList &zeilen,
                const QFont &schrift,
                const QColor &farbe,
                double breitePt = 0,
                bool zentriert = false);

} // namespace planblatt
