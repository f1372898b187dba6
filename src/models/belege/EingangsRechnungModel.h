#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

enum class EingangsRechnungStatus {
    entwurf,
    erfasst,
    freigegeben,
    teilbezahlt,
    mahnstufe1,
    mahnstufe2,
    mahnstufe3,
    bezahlt,
    storniert
};

// A supplier's invoice to us, as far as the dunning overview reads it. Amounts in cents.
struct EingangsRechnungModel
{
    QString id;
    // our own "ER" number
    QString nummer;
    QString lieferantenRechnungsnummer;
    QString lieferantenname;
    std::optional<QDateTime> faelligAm;
    qint64 bruttoSummeInCent = 0;
    qint64 bezahlterBetragInCent = 0;
    EingangsRechnungStatus status = EingangsRechnungStatus::erfasst;
    // the dunning level the supplier has reached; 0 when none
    qint64 mahnstufeLieferant = 0;

    bool operator==(const EingangsRechnungModel &) const = default;
};

namespace eingangsrechnung {

// Still to be paid by us: every state before `bezahlt`, the supplier's dunning levels included.
[[nodiscard]] inline bool istOffen(EingangsRechnungStatus s)
{
    return s != EingangsRechnungStatus::bezahlt && s != EingangsRechnungStatus::storniert;
}

} // namespace eingangsrechnung
