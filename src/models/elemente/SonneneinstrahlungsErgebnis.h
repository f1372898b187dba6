#pragma once

#include <QDate>
#include <QString>

// The choices and targets of the sun-exposure and view-out ratings of EN 17037; nothing of it
// is stored.
enum class SonneneinstrahlungsReferenzDatum { maerz21, februar1 };
enum class SonneneinstrahlungsZielStufe { mindest, mittel, hoch };
enum class AusblickStufe { mindest, mittel, hoch };

// The sun-exposure result of one room.
struct SonneneinstrahlungsErgebnis
{
    // hours of direct sun on the reference day through any window of the room
    double stundenH = 0;
    SonneneinstrahlungsZielStufe zielStufe = SonneneinstrahlungsZielStufe::mindest;
    bool erfuellt = false;
    int anzahlFenster = 0;

    // hours missing to the level's target; negative when it is exceeded
    [[nodiscard]] double luckeH() const;

    bool operator==(const SonneneinstrahlungsErgebnis &) const = default;
};

namespace elemente {
[[nodiscard]] QString anzeige(SonneneinstrahlungsReferenzDatum datum);
[[nodiscard]] QString anzeige(SonneneinstrahlungsZielStufe stufe);
[[nodiscard]] QString anzeige(AusblickStufe stufe);
// The reference day in the year every rating is calculated for.
[[nodiscard]] QDate fuerJahr(SonneneinstrahlungsReferenzDatum datum);
[[nodiscard]] double sollStundenH(SonneneinstrahlungsZielStufe stufe);
[[nodiscard]] double sollHorizontalWinkelGrad(AusblickStufe stufe);
[[nodiscard]] double sollSichtweiteM(AusblickStufe stufe);
[[nodiscard]] int sollSchichten(AusblickStufe stufe);
} // namespace elemente
