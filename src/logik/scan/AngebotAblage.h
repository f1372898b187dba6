#pragma once

#include "logik/projektseiten/ProjektAufgabe.h"
#include "logik/scan/KiScanService.h"
#include "logik/scan/PdfAnalyse.h"
#include "models/kunden/AktivitaetModel.h"
#include "models/kunden/KundeModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Filing a read quote with a customer: which customer it belongs to, the activity with the PDF
// attached and the follow-up task.
namespace scan {

inline constexpr int nachfassTage = 7;

// The offline reading as a scan result: the subject becomes the commission.
[[nodiscard]] PdfAngebotsErgebnis ausAnalyse(const PdfAnalyseErgebnis &a);

// The customer a quote names: first by customer number (letter case aside), then by a company
// that contains the read one or is contained in it. Archived customers and customers without a
// company name are not matched: an empty name is contained in every quote.
[[nodiscard]] std::optional<KundeModel> findeKunde(const QList<KundeModel> &kunden,
                                                   const PdfAngebotsErgebnis &e);

// When the follow-up is due: seven days after the quote date, else after `jetzt`.
[[nodiscard]] QDateTime faelligkeit(const PdfAngebotsErgebnis &e, const QDateTime &jetzt);

// The activity of the quote with its copy at `ablagePfad` attached.
[[nodiscard]] AktivitaetModel angebotsAktivitaet(const PdfAngebotsErgebnis &e,
                                                 const QString &kundeId,
                                                 const QString &dateiname,
                                                 const QString &ablagePfad,
                                                 const QDateTime &jetzt);

// "Angebot nachfassen: " and the customer's company, high priority.
[[nodiscard]] TodoAufgabe
nachfassAufgabe(const PdfAngebotsErgebnis &e, const KundeModel &kunde, const QDateTime &jetzt);

} // namespace scan
