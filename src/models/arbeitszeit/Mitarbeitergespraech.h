#pragma once

#include "kern/json/JsonFwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <optional>

// The order of the type choice.
enum class GespraechsTyp {
    jahresgespraech,
    probezeit,
    zwischengespraech,
    austrittsgespraech,
    feedback,
    konflikt,
    sonstiges,
};

// A talk HR held with an employee, with the goals agreed in it (`Zielvereinbarung`). Only the
// content, the follow-up date and the release to the employee change after it was recorded;
// the follow-up date, once set, is replaced but never removed.
struct Mitarbeitergespraech
{
    QString id;
    int slotNr = 0;
    QString lizenzSchluessel;
    // the employee's e-mail address on his member record when the talk was recorded
    QString mitarbeiterUid;
    GespraechsTyp typ = GespraechsTyp::sonstiges;
    QDateTime datum;
    // who recorded it: the signed-in user's e-mail address, "Admin" without one
    QString gefuehrtVon;
    QString inhalt;
    std::optional<QDateTime> naechsteRunde;
    bool fuerMitarbeiterSichtbar = false;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const Mitarbeitergespraech &, const Mitarbeitergespraech &) = default;
};

namespace gespraech {

[[nodiscard]] const QList<GespraechsTyp> &typen();
[[nodiscard]] QString name(GespraechsTyp typ);
[[nodiscard]] QString label(GespraechsTyp typ);
// an unknown or missing text reads as `sonstiges`
[[nodiscard]] GespraechsTyp typVon(const QString &text);

[[nodiscard]] Mitarbeitergespraech neu(const QDateTime &datum,
                                       const QString &gefuehrtVon,
                                       const QString &lizenzSchluessel,
                                       const QString &mitarbeiterUid,
                                       int slotNr,
                                       GespraechsTyp typ,
                                       const QDateTime &jetzt);

// The row of the staff file's table; the cloud copy holds the same keys and values.
[[nodiscard]] QVariantMap alsZeile(const Mitarbeitergespraech &g);
[[nodiscard]] json::Json cloudForm(const Mitarbeitergespraech &g);
// Throws Fehler when the id, the date or a time stamp is missing or does not read; a follow-up
// date that does not read is none.
[[nodiscard]] Mitarbeitergespraech ausZeile(const QVariantMap &zeile, const QTimeZone &zone);

} // namespace gespraech
