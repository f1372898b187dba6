#pragma once

#include <QColor>
#include <QtGlobal>

// The look of every business document: type sizes and colours of the letterhead, the tables
// and the sums. A document kind takes its sizes from here, so all papers read alike.
namespace pdf::thema {

inline const QColor hausTuerkis(0x00, 0x83, 0x8F);
inline const QColor nebenGrau(0x54, 0x6E, 0x7A);
inline const QColor angebotOrange(0xF3, 0x9C, 0x12);
inline const QColor bestellLila(0x9B, 0x59, 0xB6);
inline const QColor rechnungGruen(0x27, 0xAE, 0x60);
inline const QColor rahmenHell(0xCF, 0xD8, 0xDC);
inline const QColor flaecheHell(0xF5, 0xF7, 0xFA);
inline const QColor wertDunkel(0x1A, 0x1F, 0x2E);
// every other table row
inline const QColor zeileGestreift(0xF7, 0xF9, 0xFA);

inline constexpr qreal titelPt = 22;
inline constexpr qreal firmaPt = 13;
inline constexpr qreal grundPt = 10;
inline constexpr qreal tabellePt = 9;
inline constexpr qreal kleinPt = 8.5;
inline constexpr qreal beschriftungPt = 7.5;
inline constexpr qreal summePt = 11;

} // namespace pdf::thema
