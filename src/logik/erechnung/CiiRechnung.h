#pragma once

#include "kern/NamensTabelle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct NutzerprofilModel;
struct RechnungModel;

// The e-invoice of an outgoing invoice as a UN/CEFACT Cross Industry Invoice (D16B), written
// line by line. Amounts are worked out in whole cents and formatted once.
namespace erechnung {

// The five profiles differ only in the guideline identifier written into the document.
enum class ZugferdProfil { minimum, basic, en16931, extended, xrechnung };

const NamensTabelle<ZugferdProfil> &namensTabelle(ZugferdProfil);
// "ZugferdProfil.xrechnung"
[[nodiscard]] QString text(ZugferdProfil profil);
[[nodiscard]] QString guideline(ZugferdProfil profil);

// What the invoice does not carry but the e-invoice needs, looked up by the caller from the
// customer record.
struct Kaeufer
{
    // the buyer's VAT identifier, which a reverse-charge invoice must name
    QString umsatzsteuerId;
};

// Never fails: a missing optional value leaves its element out, an empty mandatory one gives
// an empty element. Without a profile the seller is the invoice's `bearbeiterFirma` only.
[[nodiscard]] QString erstelleXml(const std::optional<NutzerprofilModel> &profil,
                                  ZugferdProfil art,
                                  const RechnungModel &rechnung,
                                  const Kaeufer &kaeufer = {});

// The code a document type carries. XRechnung admits neither the prepayment (386) nor the
// final invoice (388): there a down payment is a partial invoice (326, for construction work
// 875) and a final invoice a commercial one (380, for construction work 877).
[[nodiscard]] QString typCode(const RechnungModel &rechnung, ZugferdProfil art);

// Unit text as typed ("Stk", "Std", "m²") to its UN/ECE Recommendation 20 code.
[[nodiscard]] QString einheitCode(const QString &einheit);

// "Zahlung innerhalb 14 Tagen netto, bei Zahlung innerhalb 7 Tagen 2.0% Skonto". The days are
// calendar days between the two local dates, so a term across a clock change keeps its count.
[[nodiscard]] QString zahlungsBeschreibung(const RechnungModel &rechnung);

// An amount in cents as euros with two decimals and a point: 123450 gives "1234.50".
[[nodiscard]] QString euro(qint64 cent);
// A quantity with two decimals, taken from the exact stored value of the double, halves away
// from zero: 0.125 gives "0.13", 2.675 (stored as 2.67499…) gives "2.67".
[[nodiscard]] QString menge(double wert);

// What XRechnung requires and the invoice, profile or customer lacks, as German sentences for
// the export to show; empty when the document can be sent.
[[nodiscard]] QStringList xrechnungLuecken(const std::optional<NutzerprofilModel> &profil,
                                           const RechnungModel &rechnung,
                                           const Kaeufer &kaeufer = {});
// The `xrechnung` document as UTF-8 without a byte-order mark.
[[nodiscard]] QByteArray xrechnungXml(const std::optional<NutzerprofilModel> &profil,
                                      const RechnungModel &rechnung,
                                      const Kaeufer &kaeufer = {});
// "xrechnung_RE_2025_001.xml": the number, or the id without one, with every character other
// than A–Z, a–z, digits, "_" and "-" replaced by "_".
[[nodiscard]] QString xrechnungDateiname(const RechnungModel &rechnung);

} // namespace erechnung
