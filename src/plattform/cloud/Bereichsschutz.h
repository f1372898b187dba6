#pragma once

#include "models/firma/Modul.h"
#include "plattform/cloud/Belegsammlung.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Which module of the rights matrix guards the company's access to each area collection: the
// business documents (the rows of `belegsammlung::alle()`) and the other area records. The
// home's access rules are built from these rows and the company server's `qv.bereiche` holds
// the same, which a test compares. A client reads them only to leave out the company's reads a
// member would be refused; the backends' rules decide all the same.
struct Bereichsschutz
{
    QString sammlung {};
    // nothing: membership alone reads the company's records
    std::optional<Modul> modul {};
    // Users on a record's read list may write it as well.
    bool leseListeDarfSchreiben = false;
    // Sub-collections written by whoever may read the parent record.
    QStringList unterSammlungenFuerLeser {};
    // A member enters or changes a record under the company's key only with the module's right.
    bool schreibenMitModulrecht = false;
    // false: one person's records, also under a company key; the company never reads them
    bool firmaLiest = true;
    // Set where the module follows the record: the field naming the kind of document the
    // record belongs to (an attachment's `belegTyp`). A record naming no known kind is refused.
    QString modulFeld {};
};

namespace bereichsschutz {

// Every area collection, the business documents first.
[[nodiscard]] const QList<Bereichsschutz> &alle();
[[nodiscard]] const Bereichsschutz *finde(const QString &sammlung);
// The module's key in member records and on the server; empty without a module.
[[nodiscard]] QString modulSchluessel(const Bereichsschutz &bereich);

// Whether a member who views the modules `siehtModul` admits reads the company's records of
// the collection: by the company's key and in the company's mirror. A collection without a row
// is no area's and answers true, leaving the decision to the backend.
[[nodiscard]] bool firmaLesbar(const QString &sammlung,
                               const std::function<bool(Modul)> &siehtModul);

// The document kind an attachment's `belegTyp` names, whose module guards the attachment's
// record and file; nothing for a value no kind has.
[[nodiscard]] const Belegsammlung *anhangBeleg(const QString &belegTyp);
// Every `belegTyp` an attachment may name.
[[nodiscard]] const QStringList &anhangBelegTypen();
// For a collection with a `modulFeld`: the field's values whose module the member views, so
// that he asks the company's records of those only. Empty for every other collection.
[[nodiscard]] QStringList firmaLesbareWerte(const QString &sammlung,
                                            const std::function<bool(Modul)> &siehtModul);

} // namespace bereichsschutz
