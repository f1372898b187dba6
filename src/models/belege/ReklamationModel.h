#pragma once

#include "kern/EnumTabelle.h"
#include "kern/json/JsonFwd.h"
#include "models/belege/BelegAufzaehlung.h"
#include "models/belege/BelegNotiz.h"
#include "models/belege/BestellEinheit.h"
#include "models/belege/RueckgabeBeleg.h"
#include "models/belege/RueckgabeZeile.h"

#include <QDateTime>
#include <QString>

#include <optional>

enum class ReklamationStatus { eingegangen, inBearbeitung, erledigt, abgelehnt, archiviert };
enum class ReklamationGrund {
    mangel,
    falschlieferung,
    transportSchaden,
    garantie,
    zuVielGeliefert,
    zuWenigGeliefert,
    qualitaet,
    sonstiges,
};
enum class ReklamationLoesung { offen, tausch, reparatur, gutschrift, nachlieferung, abgewiesen };
// Money back to the customer as a credit note, or settled on the still unpaid invoice.
enum class ReklamationAuszahlungArt { extern_, intern };
// Stored "kompletStorno" with one t, as every stored complaint has it.
enum class ReklamationKorrekturPfad { offen, kompletStorno, positionStundung };

using ReklamationNotiz = BelegNotiz;

// One complained line: which line of the order, how many, why and how it is settled.
struct ReklamationPosition : RueckgabeZeilenArt<ReklamationPosition>
{
    // every credit is counted from the selling price
    [[nodiscard]] static constexpr qint64 ReklamationPosition::*preis()
    {
        return &ReklamationPosition::vkProEinheitInCent;
    }

    qint64 vkProEinheitInCent = 0;
    ReklamationGrund grund = ReklamationGrund::sonstiges;
    ReklamationLoesung loesung = ReklamationLoesung::offen;
    // carried, never filled here
    std::optional<double> ersatzMenge;

    bool operator==(const ReklamationPosition &) const = default;
};

// A customer's complaint about goods or work supplied. Number, references and the customer as
// he was when the complaint came in are fixed at creation; the store keeps them on every save.
struct ReklamationModel
    : RueckgabeBeleg<ReklamationPosition, ReklamationStatus::eingegangen, ReklamationGrund>
{
    QString bezugAuftragId;
    QString bezugAuftragsnummer;
    QString bezugLieferscheinId;
    QString bezugLieferscheinnummer;
    QString bezugRechnungId;
    QString bezugRechnungsnummer;
    std::optional<QString> kundeId;
    QString kundennummer;
    std::optional<QDateTime> eingegangenAm;
    std::optional<QDateTime> bearbeitetAm;
    ReklamationLoesung hauptloesung = ReklamationLoesung::offen;
    ReklamationAuszahlungArt auszahlungArt = ReklamationAuszahlungArt::extern_;
    ReklamationKorrekturPfad korrekturPfad = ReklamationKorrekturPfad::offen;
    // whether the reference invoice was paid in full when the complaint was made
    bool bezugRechnungBezahltSnapshot = false;
    QString folgeGutschriftId;
    QString folgeStornoRechnungId;
    QString folgeKorrekturRechnungId;
    QString folgeLieferscheinId;
    QString folgeRetoureId;

    bool operator==(const ReklamationModel &) const = default;

    // lines not yet dealt with
    [[nodiscard]] int offeneAnzahl() const;
    // Only an invoice that was still open when the complaint came in may be corrected.
    [[nodiscard]] bool internVerrechenbar() const
    {
        return !bezugRechnungId.isEmpty() && !bezugRechnungBezahltSnapshot;
    }
};

const EnumTabelle<ReklamationStatus, quint32> &belegTabelle(ReklamationStatus);
// "Eingegangen", "Mangel / Defekt", "Tausch / Ersatzlieferung", "Geld zurück",
// "Komplett-Storno + Neuausstellung"
const EnumTabelle<ReklamationGrund> &belegTabelle(ReklamationGrund);
const EnumTabelle<ReklamationLoesung> &belegTabelle(ReklamationLoesung);
const EnumTabelle<ReklamationAuszahlungArt> &belegTabelle(ReklamationAuszahlungArt);
const EnumTabelle<ReklamationKorrekturPfad> &belegTabelle(ReklamationKorrekturPfad);
const json::Schema<ReklamationPosition> &jsonSchema(const ReklamationPosition *);
const json::Schema<ReklamationModel> &jsonSchema(const ReklamationModel *);

namespace reklamation {

// ARGB of a state wherever it is shown
[[nodiscard]] quint32 farbe(ReklamationStatus s);

} // namespace reklamation
