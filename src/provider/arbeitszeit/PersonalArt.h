#pragma once

#include "kern/json/Json.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"

#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <functional>
#include <optional>

// How a kind of staff record takes in what other devices wrote.
enum class PersonalAbgleich {
    // Who has the kind's right reads the company's copies and tombstones: the newer
    // `geaendertAm` wins, a tombstone wins over any change, and a deletion made here is kept in
    // the file's tombstones until the cloud holds its own.
    grabsteinSiegt,
    // Who has the kind's right reads the company's copies, anyone else his own; each row waits
    // (`sync_status`) until the cloud accepted it as it stands, and a copy wins over a row of
    // the same time only while the row waits.
    wartendeMarke,
    // written up only: what other devices wrote is not read back
    nurHoch,
};

namespace personalart {

// approval of time records: the owner, or a member with approval in the time clock
[[nodiscard]] inline bool hrRecht(const Mitarbeiterkreis &kreis)
{
    return kreis.hrFreigabe();
}

} // namespace personalart

// A kind of staff record in one place: its cloud collection and table, its row and cloud forms,
// who may read and change the company's records and how it takes in what other devices wrote.
// `PersonalStore` builds the kind's loading, writing, mirroring, merging and tombstones from
// it; the kind's store keeps only its own steps.
template <typename T> struct PersonalArt
{
    // "lizenzen/<key>/hr_<art>" in the cloud, and the name of the kind's tombstones in the file
    QString art {};
    // its table of the staff file, a name of ours, never input
    QString tabelle {};
    // the column naming whose row it is, by which a user without a company finds his own
    QString eigeneSpalte = QStringLiteral("mitarbeiter_uid");
    // the order the rows are read in; empty for the file's
    QString ordnung {};
    // the row as the file holds it; a row that does not read throws, which fails the load
    std::function<T(const QVariantMap &, const QTimeZone &)> ausZeile {};
    // every column of the row, so that writing it replaces the whole row in place
    std::function<QVariantMap(const T &)> alsZeile {};
    std::function<json::Json(const T &)> cloudForm {};
    // The cloud's copy read back; none for one that does not read. Without it the copy is
    // the row form (`hrabgleich::alsZeile`).
    std::function<std::optional<T>(const Dokument &, const QTimeZone &)> ausKopie {};
    // the right to read and change all of the company's records of the kind
    bool (*recht)(const Mitarbeiterkreis &) = &personalart::hrRecht;
    // the right to take in the company's copies of other devices; none: the right above. A kind
    // that everybody of the module reads (appointments that send a fitter somewhere) names
    // the module's view right here.
    bool (*abgleichRecht)(const Mitarbeiterkreis &) = nullptr;
    PersonalAbgleich abgleich = PersonalAbgleich::grabsteinSiegt;
    // Rows are read only in a company; else without one the user's own are read too.
    bool nurInFirma = true;
    // Rows are read only with the right: who may not see them does not hold them in memory.
    bool nurMitRecht = false;
    // the refusals without a company and without the right, as the page shows them
    QString ohneFirma {};
    QString ohneRecht {};
    // With `wartendeMarke`: which rows a tombstone of the cloud takes away here; without it
    // the tombstones are not read, and a removal is not kept in the file.
    std::function<bool(const T &)> wegMitGrabstein {};
    // The order the list keeps after loading and `sortiere`, where the rows' text order is not
    // the records' (times in different offsets); none: as read.
    std::function<bool(const T &, const T &)> vorher {};
    // Of a kind of requests: one nobody decided yet, the only one that may still be decided,
    // changed or withdrawn.
    std::function<bool(const T &)> offen {};
};
