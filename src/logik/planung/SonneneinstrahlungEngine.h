#pragma once

#include "logik/planung/TageslichtEngine.h"
#include "models/elemente/SonneneinstrahlungsErgebnis.h"

#include <QDateTime>

#include <array>
#include <optional>

struct RaumModel;
struct WandOeffnung;

struct Sonnenposition
{
    double hoehenwinkelGrad = 0;
    // 0 … 360, clockwise from north
    double azimutGrad = 0;
};

// The sun over one reference day at one place, in the 288 five-minute slots the sun hours
// count: computed once and shared by every room and window rated for that day.
struct SonnenTag
{
    static constexpr int anzahlSlots = 288;
    std::array<Sonnenposition, anzahlSlots> positionen;
};

struct AusblickErgebnis
{
    double sichtweiteM = 0;
    double horizontalWinkelGrad = 0;
    int schichten = 0;
    std::optional<AusblickStufe> erreichteStufe;
    AusblickStufe zielStufe = AusblickStufe::mittel;

    bool operator==(const AusblickErgebnis &) const = default;
};

struct TageslichtProErgebnis
{
    double tageslichtquotient = 0;
    double beleuchtungsstaerkeLx = 0;
    TageslichtZielStufe stufe = TageslichtZielStufe::mindest;
    bool erfuellt = false;

    [[nodiscard]] double luckeLx() const;
    bool operator==(const TageslichtProErgebnis &) const = default;
};

// Sun position by the low-precision formulas of the astronomical almanac, and the EN 17037
// ratings built on it: sun hours on a reference day, view out and daylight provision.
class SonneneinstrahlungEngine
{
public:
    [[nodiscard]] static Sonnenposition
    sonnenstand(const QDateTime &zeitpunkt, double breitengrad, double laengengrad);
    // The wall clock counts as UTC+1 all year, so a day is the same on every machine.
    [[nodiscard]] static SonnenTag
    sonnenTag(SonneneinstrahlungsReferenzDatum datum, double breitengrad, double laengengrad);
    // The day's 288 slots for any calendar date.
    [[nodiscard]] static SonnenTag sonnenTag(QDate datum, double breitengrad, double laengengrad);
    // Direction the window faces, 0 … 360 clockwise from north.
    [[nodiscard]] static double
    fensterAzimutGrad(const WandOeffnung &fenster, const RaumModel &raum, double nordwinkelGrad);
    [[nodiscard]] static SonneneinstrahlungsErgebnis bewerteRaum(const RaumModel &raum,
                                                                 const SonnenTag &tag,
                                                                 SonneneinstrahlungsZielStufe stufe,
                                                                 double nordwinkelGrad);
    [[nodiscard]] static SonneneinstrahlungsErgebnis
    bewerteRaum(const RaumModel &raum,
                SonneneinstrahlungsReferenzDatum datum,
                SonneneinstrahlungsZielStufe stufe,
                double breitengrad,
                double laengengrad,
                double nordwinkelGrad);
    [[nodiscard]] static AusblickErgebnis
    bewerteAusblick(const RaumModel &raum, int schichten, AusblickStufe stufe, double sichtweiteM);
};

// Daylight provision of a room against an EN 17037 level.
class TageslichtProEngine
{
public:
    // Without a level the room's usage decides: work and public rooms `mittel`, homes and rooms
    // without a usage `mindest`.
    [[nodiscard]] static TageslichtProErgebnis
    bewerteRaum(const RaumModel &raum, std::optional<TageslichtZielStufe> stufe);
    [[nodiscard]] static TageslichtZielStufe standardStufeFuer(const RaumModel &raum);
};
