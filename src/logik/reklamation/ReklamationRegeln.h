#pragma once

#include "logik/belege/AuftragFolgebelege.h"
#include "models/belege/BestellungModel.h"
#include "models/belege/RechnungModel.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "models/lieferanten/LieferantModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The rules of complaints and returns that pages, papers and stores share. Complaint and return
// screens and papers write amounts with a decimal point ("12.50 €"), as the letters to
// suppliers and customers always have.
namespace reklamation {

// "12,50 €", "-3,20 €", "1.234,50 €", as every page and paper of the suite writes amounts
[[nodiscard]] QString betragText(qint64 cent);
// "12,50"; for the price fields, empty for 0
[[nodiscard]] QString preisFeld(qint64 cent);
// "3", "2,5", "0,25": as few decimals as the quantity needs
[[nodiscard]] QString mengeText(double menge);
// "05.03.2025"
[[nodiscard]] QString datumText(const QDateTime &zeit);
// What the complaint's value is called on its page and paper: "Gutschrift-Wert (VK × Menge)",
// or "Verrechnungswert (VK × Menge)" where it is settled internally.
[[nodiscard]] QString wertBeschriftung(ReklamationAuszahlungArt art);

// One order line chosen for a complaint, with the quantity and reason complained.
struct GewaehltePosition
{
    AuftragPosition position;
    double menge = 0;
    ReklamationGrund grund = ReklamationGrund::sonstiges;
};

// What is left to complain about of the order line `p` of order `auftragId`: what the line
// delivered less what the other complaints about the same order (all but `ausser`, the one
// being edited) already took of it, never below 0. A replacement delivered later is a line of
// its own and counts against the line it refers to, not against the order's.
[[nodiscard]] double reklamierbar(const AuftragPosition &p,
                                  const QString &auftragId,
                                  const QList<ReklamationModel> &reklamationen,
                                  const QString &ausser = {});
// "Höchstens 5 Stück reklamierbar.", in the line's unit where it has another
[[nodiscard]] QString hoechstmengeText(double rest, const QString &einheit);

// The order's lines that can be complained about: no headings or subtotals.
[[nodiscard]] QList<AuftragPosition> waehlbarePositionen(const QList<AuftragPosition> &positionen);
// The new complaint about an order: its customer, project, the order and its last invoice as
// references, and one line per chosen line in the order's order, numbered 10, 20, 30 …
[[nodiscard]] ReklamationModel ausAuftrag(const ReklamationsEntwurf &entwurf,
                                          const QList<GewaehltePosition> &gewaehlt);
// "AB: A-1 · LS: L-2 · RE: R-3", only the references that are set
[[nodiscard]] QString bezugText(const ReklamationModel &r);
// State first, then the lower-cased search text in number, customer number and name, order
// and invoice number; in the list's order.
[[nodiscard]] QList<ReklamationModel> filtere(const QList<ReklamationModel> &alle,
                                              std::optional<ReklamationStatus> status,
                                              const QString &suche);

// How a complaint in work is completed: the unpaid reference invoice is corrected (money
// settled internally), a credit note is issued (money back, solution "Gutschrift", with lines),
// or it is only marked done. The paid state taken when the complaint came in decides.
enum class Erledigung { korrektur, gutschrift, einfach };
[[nodiscard]] Erledigung erledigungsweg(const ReklamationModel &r);
// "Reklamation REK-2025-0000007 (Transport-Schaden)": the main reason, whatever the lines say
[[nodiscard]] QString grundText(const ReklamationModel &r);
// The credit note of a complaint: one line per complained line at its selling price (every
// line counts, whatever its state), numbered 10, 20, 30, the customer as the complaint names
// him; the invoice store takes the tax treatment from the reference invoice.
[[nodiscard]] RechnungModel::Entwurf
gutschriftAngaben(const ReklamationModel &r, const QString &firma, const QString &bearbeiter);

} // namespace reklamation

namespace retoure {

// A complaint's reason as a return's: "zu wenig geliefert" is nothing to send back.
[[nodiscard]] RetoureGrund grundAus(ReklamationGrund g);
// A new return to `lieferant` with his data as they are now: name, address (the structured one,
// else the free text), mail, our customer number there and the first contact.
[[nodiscard]] RetoureModel fuerLieferant(const LieferantModel &lieferant);
// The return of a complaint's goods to `lieferant`: every line with its purchase price (no
// sales prices), the complaint as reference and its reason in the introduction.
[[nodiscard]] RetoureModel ausReklamation(const ReklamationModel &r,
                                          const LieferantModel &lieferant);
// The return of a purchase order's delivered goods: its supplier as the order names him, the
// order as reference and one line per received line, with the received quantity.
[[nodiscard]] RetoureModel ausBestellung(const BestellungModel &b);
[[nodiscard]] QList<RetoureModel>
filtere(const QList<RetoureModel> &alle, std::optional<RetoureStatus> status, const QString &suche);
// The suppliers a return may go to (not archived), narrowed by the lower-cased search text
// in name or customer number, in the list's order.
[[nodiscard]] QList<LieferantModel> lieferantenFuer(const QList<LieferantModel> &alle,
                                                    const QString &suche);

} // namespace retoure
