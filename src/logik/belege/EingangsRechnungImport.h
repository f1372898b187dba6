#pragma once

#include "logik/erechnung/RechnungsXmlLeser.h"
#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/LieferantAngebotModel.h"

#include <QList>
#include <QString>

struct LieferantModel;

// What an e-invoice read from its file brings into the invoice being entered: it fills what
// the user has not entered yet, finds the supplier by VAT id and says what it took over.
namespace eingangsimport {

struct Uebernahme
{
    EingangsRechnungModel rechnung;
    // "XRechnung (UBL) übernommen — USt-Id DE 123 nicht im Lieferanten-Stamm"
    QString meldung;
    // something to look at: the supplier was not found, or the invoice has several rates
    bool warnung = false;
    // the supplier found by VAT id, when one was
    QString lieferantId;
};

// "DE 123 456 789" and "de123456789" are the same VAT id.
[[nodiscard]] QString ustIdSchluessel(const QString &ustId);

// `quelle` names the file in the notice ("XRechnung"). Empty fields and amounts of 0 take the
// file's; the invoice and service dates and a rate above 0 are the file's; the per-rate split
// is filled only for an invoice with several rates. The cash-discount deadline and amount
// follow the taken-over gross, date and terms.
[[nodiscard]] Uebernahme uebernimm(const EingangsRechnungModel &rechnung,
                                   const erechnung::ImportErgebnis &datei,
                                   const QList<LieferantModel> &lieferanten,
                                   const QString &quelle);

// A supplier's quote filled by the same rules, so both fill what is empty alike and word the
// same notice; only the head fields a quote has come back (`rechnung` holds the quote).
struct AngebotUebernahme
{
    LieferantAngebotModel angebot;
    QString meldung;
    bool warnung = false;
};
[[nodiscard]] AngebotUebernahme uebernimm(const LieferantAngebotModel &angebot,
                                          const erechnung::ImportErgebnis &datei,
                                          const QList<LieferantModel> &lieferanten,
                                          const QString &quelle);

} // namespace eingangsimport
