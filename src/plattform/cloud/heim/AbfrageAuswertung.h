#pragma once

#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Dokumente.h"

#include <QList>

// How the cloud home answers a query once it has the candidate documents.
namespace heim {

// Throws CloudFehler "invalid-argument" for a query the store would not take (an "in" with
// more than 30 values or none, a negative limit, a limit from the end without an order).
void pruefeAbfrage(const Abfrage &abfrage);
[[nodiscard]] bool passt(const CloudMap &daten, const Abfrage &abfrage);
// Sorts by the query's order, then by path; documents lacking an order field drop out; then
// the limit from the front or the end.
[[nodiscard]] QList<Dokument> ordneUndBegrenze(QList<Dokument> dokumente, const Abfrage &abfrage);
// The same order and limit for documents as text: `texte[i]` is the text of `dokumente[i]`.
[[nodiscard]] QList<DokumentText>
ordneUndBegrenzeTexte(QList<Dokument> dokumente, QList<QByteArray> texte, const Abfrage &abfrage);

} // namespace heim
