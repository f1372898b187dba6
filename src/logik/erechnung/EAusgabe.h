#pragma once

#include "logik/erechnung/CiiRechnung.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct KundeModel;
struct NutzerprofilModel;
struct RechnungModel;

// The XRechnung file of one invoice as the invoice page hands it on: checked for what XRechnung
// requires before anything is written, and read back by our own reader, so that no file leaves
// that the next reader would take for other amounts.
namespace erechnung {

struct XRechnungDatei
{
    // what the invoice, profile or customer lacks; nothing is written while any is missing
    QStringList luecken;
    // the read-back did not give the invoice's number and totals; empty when it did
    QString fehler;
    QByteArray xml;
    QString dateiname;

    [[nodiscard]] bool fertig() const { return luecken.isEmpty() && fehler.isEmpty(); }
};

// The invoice as the e-invoice sends it: the customer record's routing identifier where the
// invoice has none (it is the recipient's address for the document, not part of the billed
// content, and is often entered after the invoice was issued).
[[nodiscard]] RechnungModel mitKunde(const RechnungModel &rechnung,
                                     const std::optional<KundeModel> &kunde);
[[nodiscard]] Kaeufer kaeuferAus(const std::optional<KundeModel> &kunde);

[[nodiscard]] XRechnungDatei xrechnungDatei(const std::optional<NutzerprofilModel> &profil,
                                            const RechnungModel &rechnung,
                                            const Kaeufer &kaeufer = {});

// Empty when `xml` reads back with the invoice's number and the totals the writer states for
// it; else the German reason.
[[nodiscard]] QString pruefeRueckweg(const QByteArray &xml, const RechnungModel &rechnung);

} // namespace erechnung
