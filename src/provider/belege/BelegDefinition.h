#pragma once

#include "logik/belege/BelegArt.h"
#include "provider/belege/BelegStore.h"
#include "provider/bereich/BereichsArt.h"
#include "provider/bereich/BereichsSpalten.h"

#include <QDateTime>
#include <QHash>
#include <QList>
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

// A numbered document's cloud copy: one collection for the user's and the company's copies,
// the record's sharing fields, its number as the unique key, tombstones for deletions.
template <typename T> void teileSammlung(BereichsArt<T> &a, const QString &sammlung)
{
    bereich::teileSammlung(a, sammlung);
    a.eindeutig = &T::nummer;
}

// What every numbered document kind's file and cloud copy share: created and changed time as
// required texts, the table with the number as its unique column (numbers come from the
// company's counter, so two devices never hand out the same one), one collection for the
// user's and the company's copies, the record's sharing fields and tombstones. The indexes
// are set before, as the table's schema is made from them.
template <typename T, typename P>
void legeTabelleAn(BelegDefinition<T, P> &d,
                   const QString &tabelle,
                   const QString &sortierung,
                   const QString &sammlung,
                   int dateiVersion)
{
    d.wahl.definitionen.insert(QStringLiteral("erstelltAm"), QStringLiteral("TEXT NOT NULL"));
    d.wahl.definitionen.insert(QStringLiteral("geaendertAm"), QStringLiteral("TEXT NOT NULL"));
    BereichsArt<T> &a = d.bereich;
    a.tabelle = {tabelle, bereich::spaltenVon<T>(d.wahl), sortierung, QStringLiteral("nummer")};
    a.schema = bereich::dateiSchema(a.tabelle, d.wahl, dateiVersion);
    teileSammlung(a, sammlung);
}

// A final state reached on one device (a rejection, a cancellation) is undone by no later
// edit of another; its reason in the note goes with it.
template <typename T, typename S>
[[nodiscard]] std::function<bool(T &, const T &)> endStatusBleibt(S T::*status, S ende)
{
    return [status, ende](T &satz, const T &andere) {
        if (andere.*status != ende || satz.*status == ende)
            return false;
        satz.*status = ende;
        satz.interneNotiz = andere.interneNotiz;
        return true;
    };
}

// The list order of documents by a date, the newest first and alike dates by id, as the
// table's `sortierung` orders them.
template <typename T>
[[nodiscard]] std::function<bool(const T &, const T &)> neuesteZuerst(QDateTime T::*datum)
{
    return [datum](const T &x, const T &y) {
        return x.*datum != y.*datum ? x.*datum > y.*datum : x.id < y.id;
    };
}

// One of the company's own document kinds as the flow knows it, under its counter's prefix:
// its state is no text, so it has no draft state of text; `storno` is the state the store
// cancels to, none where the kind cancels through a step of its own.
[[nodiscard]] BelegArt
eigeneArt(const QString &schluessel, const QString &praefix, const QString &storno = {});

// The file of one of the company's own documents: one row per document with its lines,
// listed by when it was made, the newest first.
struct EigeneTabelle
{
    QString datei;
    QString tabelle;
    QList<bereich::Index> indizes;
    QString sammlung;
    QString tag;
    // the kind's row of the document flow, its counter's prefix and its cancelled state
    QString fluss;
    QString praefix;
    QString storno;
    int version = 1;
    // declarations that differ from the derived one, by column
    QHash<QString, QString> definitionen = {};
};

// The file of the company's own document kind of `fluss`, its row of the document flow
// ("anfrage"); the files of all kinds stand side by side in one table. A key the table does
// not know is a fault of the definition, found the first time it is built.
[[nodiscard]] const EigeneTabelle &eigeneTabelle(const QString &fluss);

// One of the company's own document kinds: its file, its numbers from the company's counter,
// its lines numbered by the frame.
template <typename T, typename P>
[[nodiscard]] BelegDefinition<T, P> eigenerBeleg(const QString &fluss)
{
    const EigeneTabelle &t = eigeneTabelle(fluss);
    BelegDefinition<T, P> d;
    d.dateiName = t.datei;
    d.wahl.definitionen = t.definitionen;
    d.wahl.indizes = t.indizes;
    legeTabelleAn(d, t.tabelle, QStringLiteral("erstelltAm DESC"), t.sammlung, t.version);
    d.bereich.tag = t.tag;
    d.bereich.vor = [](const T &x, const T &y) { return x.erstelltAm > y.erstelltAm; };
    d.art = eigeneArt(t.fluss, t.praefix, t.storno);
    d.felder = {&T::nummer, nullptr, nullptr, &T::positionen, &P::positionsNummer};
    return d;
}

// A supplier's document as the flow knows it, under its own counter prefix: it comes in
// finished, so it has no draft, and it has no cancellation step of the flow.
[[nodiscard]] BelegArt lieferantenArt(const QString &schluessel, const QString &praefix);

// Owner and company key of the stored document where the page's copy has none.
template <typename T> void behalteBesitz(T &neu, const T &gespeichert)
{
    if (neu.eigentuemerId.isEmpty())
        neu.eigentuemerId = gespeichert.eigentuemerId;
    if (neu.lizenzSchluessel.isEmpty())
        neu.lizenzSchluessel = gespeichert.lizenzSchluessel;
}

// What every supplier's document (his quote, his invoice) keeps of the stored copy on a
// save: when it was made, who it is shared with, its owner and company key.
template <typename T> void behalteFreigaben(T &neu, const T &gespeichert)
{
    neu.erstelltAm = gespeichert.erstelltAm;
    neu.freigegebeneUids = gespeichert.freigegebeneUids;
    neu.vollzugriffUids = gespeichert.vollzugriffUids;
    behalteBesitz(neu, gespeichert);
}

// The file of a supplier's document: its table of one row per document, with the supplier,
// the document's own date and the day it came in as required texts; listed by `sortierung`
// (one of those dates), the newest first.
struct LieferantenTabelle
{
    QString datei;
    QString tabelle;
    QString belegDatum;
    QString sortierung;
    QList<bereich::Index> indizes;
    QString sammlung;
    QString tag;
    // the kind's row of the document flow and its counter's prefix
    QString fluss;
    QString praefix;
    int version = 1;
};

// The file of the supplier's document kind of `fluss`, beside the company's own.
[[nodiscard]] const LieferantenTabelle &lieferantenTabelle(const QString &fluss);

// A supplier's document kind: its file, its numbers from the company's counter, its lines
// keeping the numbers they came with, and `ende` (a rejection, a cancellation), which once
// reached on one device no later edit of another undoes; its state is its `status`. A save
// keeps what every supplier's document keeps of the stored copy (`behalteFreigaben`), then what
// `behalten` names of the kind's own.
template <typename P, typename T, typename S>
[[nodiscard]] BelegDefinition<T, P> lieferantenBeleg(const QString &fluss,
                                                     QDateTime T::*sortDatum,
                                                     S ende,
                                                     void (*behalten)(T &, const T &))
{
    const LieferantenTabelle &t = lieferantenTabelle(fluss);
    BelegDefinition<T, P> d;
    d.dateiName = t.datei;
    for (const QString &spalte :
         {QStringLiteral("lieferantId"), t.belegDatum, QStringLiteral("eingangsdatum")})
        d.wahl.definitionen.insert(spalte, QStringLiteral("TEXT NOT NULL"));
    d.wahl.indizes = t.indizes;
    legeTabelleAn(
        d, t.tabelle, t.sortierung + QStringLiteral(" DESC, id ASC"), t.sammlung, t.version);
    d.bereich.tag = t.tag;
    d.bereich.vor = neuesteZuerst(sortDatum);
    d.bereich.vereinige = endStatusBleibt(&T::status, ende);
    d.art = lieferantenArt(t.fluss, t.praefix);
    d.felder = {&T::nummer, nullptr, nullptr, nullptr, &P::positionsNummer};
    d.behalten = [behalten](T &neu, const T &gespeichert) {
        behalteFreigaben(neu, gespeichert);
        behalten(neu, gespeichert);
    };
    return d;
}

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
