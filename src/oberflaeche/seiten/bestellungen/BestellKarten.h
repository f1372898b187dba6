#pragma once

#include "models/belege/BestellungModel.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;

// The purchase order's cards of what came back from the supplier: his order confirmation and
// the goods receipts recorded against the order. Both only show; the page's dialogs record.
namespace bestellkarten {

// opens a stored file by its full path
using DateiOeffnen = std::function<void(const QString &pfad)>;

// The confirmation as recorded ("AB-Nr.", "AB-Datum", its file as a chip that opens it), or
// "Noch keine AB vom Lieferant erfasst."; the button reads "Bearbeiten" once one is recorded.
void fuelleAb(QVBoxLayout *spalte,
              QPushButton *knopf,
              const BestellungModel &b,
              const DateiOeffnen &oeffnen);

// "Wareneingänge (2)" over one row per receipt, newest first, each opening `oeffne`; without
// any the empty state alone.
void fuelleEingaenge(QVBoxLayout *spalte,
                     QLabel *titel,
                     const BestellungModel &b,
                     const std::function<void(const BestellLieferungModel &)> &oeffne);

// "LS 4711 · 06.03.2026", without number "Wareneingang 06.03.2026"
[[nodiscard]] QString eingangsTitel(const BestellLieferungModel &l);
// "2 Positionen · 3,5 Stück gesamt"
[[nodiscard]] QString eingangsUmfang(const BestellLieferungModel &l);
// true once a confirmation number or day is recorded
[[nodiscard]] bool hatAb(const BestellungModel &b);

} // namespace bestellkarten

// What came in with one delivery: its day, delivery-note number and note, each received line
// (a line deleted since reads "— gelöschte Position —") and its delivery note's file.
class LieferungsDialog final : public DialogRahmen
{
public:
    LieferungsDialog(const BestellungModel &bestellung,
                     const BestellLieferungModel &lieferung,
                     bestellkarten::DateiOeffnen oeffnen,
                     QWidget *parent);
};
