#pragma once

#include "logik/belege/BelegArt.h"
#include "provider/belege/BelegStore.h"
#include "provider/bereich/BereichsArt.h"
#include "provider/bereich/BereichsSpalten.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Nummernkreis;

// A business document kind in one place: its file, its table and cloud collections, its row
// of the document flow with its counter, the members that hold number and positions, and what
// a save keeps of the stored copy. The area object opens the file and builds the store from
// it; the kind's notifier keeps only its own operations.
template <typename T, typename P> struct BelegDefinition
{
    // the kind's SQLite file in the documents folder
    QString dateiName;
    // what the record's schema cannot say about its table (indexes, old column names)
    bereich::SpaltenWahl wahl;
    BereichsArt<T> bereich;
    BelegArt art;
    BelegFelder<T, P> felder;
    typename BelegStore<T, P>::Behalten behalten;
    // for a kind whose drafts stay unnumbered or whose series follows the document
    std::function<std::optional<QString>(const T &)> nummernWahl;
    // what a document that found no number becomes, for a kind whose state is no text
    std::function<void(T &)> ohneNummer;
};

namespace belegdefinition {

// The kind's row of `belegfluss::arten()`; a key the flow does not know is a fault of the
// definition, found the first time it is built.
[[nodiscard]] BelegArt flussArt(const QString &schluessel);

// The document frame of a kind on its area store.
template <typename T, typename P>
[[nodiscard]] std::unique_ptr<BelegStore<T, P>>
store(const BelegDefinition<T, P> &d, BereichsStore<T> &store, Nummernkreis &nummernkreis)
{
    auto b = std::make_unique<BelegStore<T, P>>(d.art, d.felder, store, nummernkreis, d.behalten);
    if (d.nummernWahl)
        b->setzeNummernWahl(d.nummernWahl);
    if (d.ohneNummer)
        b->setzeOhneNummer(d.ohneNummer);
    return b;
}

} // namespace belegdefinition
