#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One employee's working-time account in one company. Its balance changes only by bookings,
// which stay stored, so the balance is always explained by them.
struct ArbeitszeitKonto
{
    QString id;
    QString mitarbeiterUid;
    QString lizenzSchluessel;
    // overtime above zero, minus hours below
    qint64 saldoMinuten = 0;
    QDateTime geaendertAm;

    friend bool operator==(const ArbeitszeitKonto &, const ArbeitszeitKonto &) = default;
};

struct KontoBuchung
{
    QString id;
    QString kontoId;
    // the day the booking refers to
    QDateTime datum;
    qint64 differenzMinuten = 0;
    // "tag_buchung", "freizeitausgleich", "auszahlung", "manuell"
    QString anlass;
    QString begruendung;
    // the record that caused it; a second booking of one source is skipped
    std::optional<QString> quellId;
    // user id, "system" when nobody was signed in
    QString durchgefuehrtVon;
    QDateTime erstelltAm;

    friend bool operator==(const KontoBuchung &, const KontoBuchung &) = default;
};
