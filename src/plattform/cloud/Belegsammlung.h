#pragma once

#include "models/firma/Modul.h"
#include "plattform/cloud/CloudWert.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One kind of business document as the cloud and data maintenance see it: where its documents
// lie, which module of the rights matrix the company's access needs, how long they are kept and
// how the maintenance page shows the kind. The home's access rules, its data maintenance
// functions and the maintenance page iterate these rows; the company server's `qv.bereiche` and
// `qv.pflege_arten` hold the same rows, and a test compares them. What a document means
// commercially (number prefix, states, references) is the kind's `BelegArt`, which names its row
// by the collection.
struct Belegsammlung
{
    // cloud collection, also the `belegTyp` of the data maintenance functions
    QString sammlung {};
    Modul modul = Modul::angebote;
    // A member enters or changes a document under the company's key only with the right of
    // the module ("anlegen", "bearbeiten"), not merely as its owner: the company's books.
    bool schreibenMitModulrecht = false;
    // Users on the document's read list may write it as well.
    bool leserDuerfenSchreiben = false;
    // Sub-collections written by whoever may read the document (an invoice's reminders).
    QStringList unterSammlungenFuerLeser {};
    // Booking records are kept 10 years, commercial letters 6 (§147 AO, §257 HGB).
    int aufbewahrungsJahre = 10;
    // the field of the document's date; see `belegsammlung::datumsFelder`
    QString datumsFeld = QStringLiteral("datum");
    // how the maintenance page names the kind, and its Material symbol
    QString label {};
    QString symbol {};
    // whether the kind has a card of its own on the maintenance page's documents tab; kinds
    // without one still count among a person's documents
    bool pflegeKarte = true;

    bool operator==(const Belegsammlung &) const = default;
};

namespace belegsammlung {

// Every kind, in the order of the maintenance page's cards; kinds without a card last.
[[nodiscard]] const QList<Belegsammlung> &alle();
[[nodiscard]] const Belegsammlung *finde(const QString &sammlung);
// The module's key in member records and on the server ("wartungsvertraege").
[[nodiscard]] QString modulSchluessel(const Belegsammlung &art);

// What an issued invoice keeps: the fields that make it the booking record it is. Its payments,
// dunning letters, state, sending date, dunning block and internal note still move; owner,
// sharing and company key follow the rules of every record. The server's
// `qv.rechnung_feste_felder` names the same fields.
[[nodiscard]] const QStringList &rechnungFesteFelder();

// Where a document's date is looked for: the kind's field, then where the area stores keep it.
// The server's `qv.pflege_datum` reads the same list.
[[nodiscard]] QStringList datumsFelder(const Belegsammlung &art);
// The document's date as local time: a cloud timestamp or ISO-8601 text in the first field of
// `datumsFelder` that holds one. Anything else: none.
[[nodiscard]] std::optional<QDateTime> belegDatum(const CloudMap &daten, const Belegsammlung &art);
// 31 December of the year of `datum` plus `jahre`, 23:59:59 local time.
[[nodiscard]] QDateTime aufbewahrungsEnde(const QDateTime &datum, int jahre);
// Strictly after the end of the retention; an undated document is kept.
[[nodiscard]] bool
fristAbgelaufen(const std::optional<QDateTime> &datum, int jahre, const QDateTime &jetzt);

} // namespace belegsammlung
