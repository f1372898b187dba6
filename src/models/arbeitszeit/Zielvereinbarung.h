#pragma once

#include "kern/json/JsonFwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <optional>

// The order of the status menu; any status may follow any other.
enum class ZielStatus {
    offen,
    inArbeit,
    erreicht,
    teilweiseErreicht,
    nichtErreicht,
};

// A goal agreed in an appraisal talk; it belongs to its talk alone and goes with it. Only its
// status changes after it was agreed.
struct Zielvereinbarung
{
    QString id;
    QString gespraechId;
    QString titel;
    QString beschreibung;
    std::optional<QDateTime> faelligkeit;
    ZielStatus status = ZielStatus::offen;
    // kept for the stored form; nothing here sets it
    QString bewertungsNotiz;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const Zielvereinbarung &, const Zielvereinbarung &) = default;
};

namespace ziel {

[[nodiscard]] const QList<ZielStatus> &status();
[[nodiscard]] QString name(ZielStatus status);
[[nodiscard]] QString label(ZielStatus status);
// an unknown or missing text reads as `offen`
[[nodiscard]] ZielStatus statusVon(const QString &text);

[[nodiscard]] Zielvereinbarung neu(const QString &beschreibung,
                                   const std::optional<QDateTime> &faelligkeit,
                                   const QString &gespraechId,
                                   const QString &titel,
                                   const QDateTime &jetzt);

[[nodiscard]] QVariantMap alsZeile(const Zielvereinbarung &z);
[[nodiscard]] json::Json cloudForm(const Zielvereinbarung &z);
// Throws Fehler when the id or a time stamp is missing or does not read; a due date that does
// not read is none.
[[nodiscard]] Zielvereinbarung ausZeile(const QVariantMap &zeile, const QTimeZone &zone);

} // namespace ziel
