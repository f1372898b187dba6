#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Kept in the order of the mode choice on the time clock.
enum class ArbeitszeitPhaseTyp {
    buero,
    homeoffice,
    aussendienst,
    schulung,
    pause,
};

enum class ArbeitszeitSyncStatus {
    pending,
    synced,
};

// Times are instants: an elapsed span is taken with secsTo, so a night with a change of
// daylight-saving time counts the hours that really passed.
struct ArbeitszeitPhase
{
    QString id;
    ArbeitszeitPhaseTyp typ = ArbeitszeitPhaseTyp::buero;
    QDateTime start;
    std::optional<QDateTime> ende;
    QString notiz;

    [[nodiscard]] bool istPause() const { return typ == ArbeitszeitPhaseTyp::pause; }
    // Whole seconds; a running phase counts up to `jetzt`.
    [[nodiscard]] qint64 dauerSekunden(const QDateTime &jetzt) const;

    friend bool operator==(const ArbeitszeitPhase &, const ArbeitszeitPhase &) = default;
};

// One entry of a day's audit trail; entries are only ever appended.
struct ArbeitszeitKorrektur
{
    QString id;
    QDateTime durchgefuehrtAm;
    QString durchgefuehrtVonUid;
    QString feld;
    QString alterWert;
    QString neuerWert;
    QString begruendung;

    friend bool operator==(const ArbeitszeitKorrektur &, const ArbeitszeitKorrektur &) = default;
};

struct ArbeitszeitGpsPunkt
{
    QDateTime zeitpunkt;
    double latitude = 0;
    double longitude = 0;
    QString anlass;

    friend bool operator==(const ArbeitszeitGpsPunkt &, const ArbeitszeitGpsPunkt &) = default;
};

// One employee's attendance on one calendar day: `datum` is the local day of clocking in, so a
// night shift belongs to the evening it began.
struct ArbeitszeitTag
{
    QString id;
    QString mitarbeiterUid;
    // His sign-in address, lower-cased: member records know him only by it, so the month and
    // the payroll find his record through it.
    QString mitarbeiterEmail;
    QString lizenzSchluessel;
    // "yyyy-MM-dd"
    QString datum;
    // The IANA zone in which `datum` is the calendar day of clocking in ("Europe/Berlin").
    // Times are instants; they are stored in UTC and shown in this zone.
    QString zeitzone;
    std::optional<QDateTime> start;
    std::optional<QDateTime> ende;
    QList<ArbeitszeitPhase> phasen;
    QList<ArbeitszeitGpsPunkt> gpsLog;
    QList<ArbeitszeitKorrektur> korrekturen;
    bool abgeschlossen = false;
    QString notiz;
    ArbeitszeitSyncStatus syncStatus = ArbeitszeitSyncStatus::pending;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    [[nodiscard]] QList<ArbeitszeitPhase> arbeitsphasen() const;
    [[nodiscard]] QList<ArbeitszeitPhase> pausen() const;
    // The first phase without end.
    [[nodiscard]] std::optional<ArbeitszeitPhase> aktivePhase() const;
    // Clock-in to clock-out; 0 while the day runs.
    [[nodiscard]] double bruttoStunden() const;
    // The work phases, each truncated to whole seconds; a running one counts up to `jetzt`.
    [[nodiscard]] double nettoStunden(const QDateTime &jetzt) const;

    friend bool operator==(const ArbeitszeitTag &, const ArbeitszeitTag &) = default;
};
