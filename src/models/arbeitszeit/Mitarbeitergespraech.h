#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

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

} // namespace gespraech
