#pragma once

#include "kern/json/JsonFwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Who is working in a project right now, as shown to the other users.
struct ProjektPresence
{
    QString uid;
    QString displayName;
    std::optional<QString> avatarUrl;
    // the floor the user has open
    std::optional<QString> etageIdAktiv;
    // last sign of life
    QDateTime letzteAktivitaet;
    // 32-bit ARGB
    quint32 farbe = 0xFF00BCD4;

    bool operator==(const ProjektPresence &) const = default;
};

// The presence document of the cloud store. The time of life is written as microseconds since
// the epoch (the client's clock), the value the cloud's time stamp is made from.
[[nodiscard]] json::Json toFirestore(const ProjektPresence &presence);
// Lenient: missing values take their defaults; a time that cannot be read is `jetzt`.
[[nodiscard]] ProjektPresence presenceFromFirestore(const json::Json &dokument,
                                                    const QDateTime &jetzt);
