#pragma once

#include "kern/json/JsonFwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// How far a meeting note has come: recorded, transcribed (names not yet confirmed), finished.
enum class NotizenStatus { aufnahme, transkribiert, abgeschlossen };

[[nodiscard]] QString notizenStatusName(NotizenStatus s);
[[nodiscard]] QString notizenStatusText(NotizenStatus s);

struct SprecherInfo
{
    QString id;
    QString name;
    bool operator==(const SprecherInfo &) const = default;
};

struct TranskriptSegment
{
    QString id;
    qint64 startMs = 0;
    qint64 endeMs = 0;
    // the id of a speaker of the same note; empty when none is assigned
    QString sprecherId;
    QString text;
    bool operator==(const TranskriptSegment &) const = default;
};

// One meeting with a customer, a supplier or on a project. It has no table of its own: the
// owner keeps its notes as a list of maps inside its own record, and every map it writes holds
// every key.
struct BesprechungsNotizenModel
{
    QString id;
    QString projektId;
    QDateTime datum;
    QString titel = QStringLiteral("Besprechung");
    qint64 dauerSekunden = 0;
    std::optional<QString> audioPfad;
    std::optional<QString> audioStorageUrl;
    NotizenStatus status = NotizenStatus::aufnahme;
    QList<SprecherInfo> sprecher;
    QList<TranskriptSegment> segmente;
    bool istTextNotiz = false;
    QString textInhalt;

    bool operator==(const BesprechungsNotizenModel &) const = default;

    // A new note with a fresh id, dated `jetzt`.
    [[nodiscard]] static BesprechungsNotizenModel neu(const QDateTime &jetzt);

    [[nodiscard]] json::Json zuJson() const;
    // Reads one map; a value of the wrong type, a date that does not parse, an unknown status
    // or a speaker without id throws Fehler. Missing keys take their defaults, `jetzt` the date.
    [[nodiscard]] static BesprechungsNotizenModel ausJson(const json::Json &map,
                                                          const QDateTime &jetzt);
    // The same, none instead of the error: the owner keeps such an element as it stands.
    [[nodiscard]] static std::optional<BesprechungsNotizenModel> versuche(const json::Json &map,
                                                                          const QDateTime &jetzt);

    // The speaker a segment names; none when no speaker has that id.
    [[nodiscard]] std::optional<SprecherInfo> sprecherVon(const TranskriptSegment &s) const;
};
