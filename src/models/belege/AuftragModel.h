#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/JsonFwd.h"
#include "kern/json/Rest.h"
#include "models/belege/AngebotModel.h"
#include "models/belege/BelegKopf.h"
#include "models/belege/BelegNotiz.h"
#include "models/belege/BelegWare.h"
#include "models/belege/Verkaufsbeleg.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

enum class AuftragStatus {
    entwurf,
    bestaetigt,
    inAusfuehrung,
    geliefert,
    abgerechnet,
    storniert,
    archiviert
};
enum class AuftragPositionsTyp {
    uebernommen,
    manuell,
    dienstleistung,
    ueberschrift,
    zwischensumme
};
// Construction work for another contractor may shift the tax to the customer (§13b).
// The business case; construction work is the one taxed by the recipient (§13b).
enum class AuftragBestelltyp { standard, nurLieferung, nurDienstleistung, bauleistung };

// One line of a customer order. The sale price per unit is a fixed number, frozen when the
// order was confirmed; a cancelled line and free goods stay on the order for the record but
// carry no amount.
struct AuftragPosition : BelegWare
{
    QString id;
    AuftragPositionsTyp typ = AuftragPositionsTyp::uebernommen;
    AngebotKategorie kategorie = AngebotKategorie::sonstiges;
    qint64 positionsNummer = 0;
    QString artikelNummer;
    qint64 ekProEinheitInCent = 0;
    qint64 vkProEinheitInCent = 0;
    double aufschlagProzent = 0.0;
    // once per line, not per unit
    qint64 portoFrachtInCent = 0;
    QString quellArtikelnummer;
    bool istNaturalrabatt = false;
    QList<BelegNotiz> notizen;
    QString lieferantId;
    QString bevorzugterZugangId;
    QString bestellEinheit = QStringLiteral("stueck");
    double verpackungsmenge = 1.0;
    bool storniert = false;
    QString stornoGrund;
    // delivery and warehouse fields the order pages of other devices write
    json::Rest extras;

    bool operator==(const AuftragPosition &) const = default;

    [[nodiscard]] bool traegtBetrag() const
    {
        return typ != AuftragPositionsTyp::ueberschrift
            && typ != AuftragPositionsTyp::zwischensumme;
    }
    // the blank row kept ready for typing: no text, no article, no price
    [[nodiscard]] bool istLeerSkelett() const;
    // Neither an own article nor a purchase price is known yet; the blank row kept ready for
    // typing and a cancelled line are no such lines.
    [[nodiscard]] bool ohneZuordnung() const
    {
        return traegtBetrag() && !istLeerSkelett() && !storniert && ohneArtikel()
            && ekProEinheitInCent == 0;
    }
    // sale price times quantity, rounded, plus carriage; 0 for a line that is not billed
    [[nodiscard]] qint64 gesamtSummeInCent() const;
};

// A confirmed customer order: header and addresses as in the quote it came from, its lines
// with frozen sale prices, and the notes meant for the order confirmation and the invoice. The
// number reads "AB-2026-0000042"; cancelled lines and free goods add nothing to its sums.
struct AuftragModel : Verkaufsbeleg<AuftragPosition>
{
    std::optional<QDateTime> bestaetigtAm;
    AuftragStatus status = AuftragStatus::entwurf;
    AuftragBestelltyp bestelltyp = AuftragBestelltyp::standard;
    QString referenzAngebotId;
    QString referenzAngebotsnummer;
    std::optional<QDateTime> geliefertAm;

    bool operator==(const AuftragModel &) const = default;

    // confirmation time, else creation time: which order of a project is the newest
    [[nodiscard]] QDateTime stand() const { return bestaetigtAm.value_or(erstelltAm); }
};

const NamensTabelle<AuftragStatus> &namensTabelle(AuftragStatus);
const NamensTabelle<AuftragPositionsTyp> &namensTabelle(AuftragPositionsTyp);
const NamensTabelle<AuftragBestelltyp> &namensTabelle(AuftragBestelltyp);
const json::Schema<AuftragPosition> &jsonSchema(const AuftragPosition *);
const json::Schema<AuftragModel> &jsonSchema(const AuftragModel *);

// "Bestätigt", "Abgerechnet"
[[nodiscard]] QString bezeichnung(AuftragStatus wert);
// "Standard (Lieferung + Service)", …, "Bauleistung (§13b)"
[[nodiscard]] QString bezeichnung(AuftragBestelltyp wert);

namespace auftragstatus {
// The ordinary road: draft, confirmed, in progress, delivered, billed; nothing after billed,
// cancelled or archived.
[[nodiscard]] std::optional<AuftragStatus> naechster(AuftragStatus s);
// Whether the order's lines may still change: not once it is billed, cancelled or archived.
[[nodiscard]] bool aenderbar(AuftragStatus s);
// Whether goods may still leave for it: from its confirmation until it is cancelled or
// archived. An order billed in advance or marked delivered by hand may have lines open; what
// is open the delivery note works out.
[[nodiscard]] bool lieferbar(AuftragStatus s);
// The order with the next status and, on the way, the date it was confirmed or delivered,
// where it has none yet.
void schritt(AuftragModel &auftrag, AuftragStatus neu, const QDateTime &jetzt);
} // namespace auftragstatus
