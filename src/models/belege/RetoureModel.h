#pragma once

#include "kern/EnumTabelle.h"
#include "kern/json/JsonFwd.h"
#include "models/belege/BelegAufzaehlung.h"
#include "models/belege/BelegNotiz.h"
#include "models/belege/BestellEinheit.h"
#include "models/belege/RueckgabeBeleg.h"
#include "models/belege/RueckgabeZeile.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

enum class RetoureStatus {
    entwurf,
    versendet,
    akzeptiert,
    abgelehnt,
    gutschriftErhalten,
    erledigt,
    archiviert,
};
// Not the complaint's grounds: nothing for too little delivered, and our own ordering error.
enum class RetoureGrund {
    mangel,
    falschlieferung,
    transportSchaden,
    garantie,
    zuVielGeliefert,
    qualitaet,
    fehlbestellung,
    sonstiges,
};

using RetoureNotiz = BelegNotiz;

// One returned line; an own article's line leaves the stock when the return is sent.
struct RetourePosition : RueckgabeZeilenArt<RetourePosition>
{
    // the supplier credits what we paid
    [[nodiscard]] static constexpr qint64 RetourePosition::*preis()
    {
        return &RetourePosition::ekProEinheitInCent;
    }

    QString herstellerArtNr;
    QString ean;
    QString lieferantenArtikelnummer;
    RetoureGrund grund = RetoureGrund::sonstiges;

    bool operator==(const RetourePosition &) const = default;
};

// Goods that go back to a supplier. The supplier's data are copied at creation and stay.
struct RetoureModel : RueckgabeBeleg<RetourePosition, RetoureStatus::entwurf, RetoureGrund>
{
    QString bezugBestellungId;
    QString bezugBestellnummer;
    QString bezugWareneingangId;
    QString bezugWareneingangsnummer;
    QString bezugReklamationId;
    QString bezugReklamationsnummer;
    std::optional<QString> lieferantId;
    QString lieferantenname;
    QString lieferantenAdresse;
    QString lieferantenAnsprechpartner;
    QString lieferantenEmail;
    QString lieferantenKundennummer;
    std::optional<QDateTime> versendetAm;
    std::optional<QDateTime> bestaetigtAm;
    std::optional<QDateTime> gutschriftErhaltenAm;
    QString erhalteneGutschriftNummer;
    qint64 erhaltenerGutschriftBetragInCent = 0;
    // lines whose goods have left the stock, so that a line is booked once
    QList<QString> gebuchtePositionIds;

    bool operator==(const RetoureModel &) const = default;
};

// One step of a return: from which state, its label, the state it leads to and the date it
// sets (none for a rejection).
struct RetoureSchritt
{
    RetoureStatus von;
    QString label;
    QString symbol;
    quint32 farbe;
    RetoureStatus nach;
    std::optional<QDateTime> RetoureModel::*datum;
};

const EnumTabelle<RetoureStatus, quint32> &belegTabelle(RetoureStatus);
// "Entwurf", "Gutschrift erhalten"; "Fehlbestellung (unsere Schuld)"
const EnumTabelle<RetoureGrund> &belegTabelle(RetoureGrund);
const json::Schema<RetourePosition> &jsonSchema(const RetourePosition *);
const json::Schema<RetoureModel> &jsonSchema(const RetoureModel *);

namespace retoure {

[[nodiscard]] quint32 farbe(RetoureStatus s);
// A return is open until it is settled, archived or refused.
[[nodiscard]] bool istOffen(RetoureStatus s);
// The steps a return in state `s` may take; none from refused, settled or archived.
[[nodiscard]] QList<RetoureSchritt> schritteAb(RetoureStatus s);

} // namespace retoure
