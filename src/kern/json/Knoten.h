#pragma once

#include "kern/json/JsonFwd.h"

#include <QByteArray>
#include <QList>
#include <QVarLengthArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// The record codec's second input: a document parsed into a compact tape (simdjson's DOM)
// instead of a tree of millions of nodes. A large project is read straight from it; the codec's
// forms read a Knoten as they read a Json and give the same records and the same errors.
// A value may also stand alone, outside any tape: a cell of a stored row, so that a row whose
// cells are the record's keys is read without writing and parsing its text first.
namespace json {

class EinzelWert;

// One value of a parsed Dokument or one EinzelWert; a small view, valid while what it views
// lives. A default-constructed Knoten is null.
class Knoten
{
public:
    enum class Typ : std::uint8_t {
        null,
        wahrheitswert,
        // a JSON integer written with a minus sign
        ganzzahl,
        // a JSON integer without one, as the tree reader tells them apart
        vorzeichenlos,
        zahl,
        text,
        liste,
        objekt,
    };

    [[nodiscard]] Typ typ() const;
    [[nodiscard]] bool istNull() const { return typ() == Typ::null; }
    [[nodiscard]] bool istZahl() const
    {
        const Typ t = typ();
        return t == Typ::ganzzahl || t == Typ::vorzeichenlos || t == Typ::zahl;
    }
    [[nodiscard]] bool wahrheitswert() const;
    [[nodiscard]] std::int64_t ganzzahl() const;
    [[nodiscard]] std::uint64_t vorzeichenlos() const;
    // Any number as a real, integers converted as the tree reader's get<double>() does.
    [[nodiscard]] double zahl() const;
    // The text of a string, unescaped; points into the document.
    [[nodiscard]] std::string_view text() const;

    // The value as the tree reader would have built it from the same text: key order, the last
    // of repeated keys at the place of the first, integers with and without sign.
    [[nodiscard]] Json alsJson() const;

    // Walks the elements of a list or the members of an object, in the order of the text.
    class Laeufer
    {
    public:
        [[nodiscard]] bool naechstes(Knoten &wert);
        [[nodiscard]] bool naechstes(std::string_view &schluessel, Knoten &wert);

    private:
        friend class Knoten;
        const void *m_dok = nullptr;
        std::size_t m_index = 0;
        std::size_t m_ende = 0;
    };
    [[nodiscard]] Laeufer laeufer() const;
    // Elements of a list.
    [[nodiscard]] std::size_t groesse() const;
    // A list of numbers and nulls as Art<double> reads each (null as NaN) into `ziel`, in one
    // walk of the tape: the calculated grids of a large project are millions of them. False,
    // leaving `ziel` unspecified, when the value is no such list; the caller then reads it
    // element by element, which reports what is wrong.
    [[nodiscard]] bool zahlenLesen(QList<double> &ziel) const;
    // The same into `ziel`, which must hold exactly `groesse()` values: the rows of a grid read
    // into one block.
    [[nodiscard]] bool zahlenLesen(std::span<double> ziel) const;

    Knoten() = default;
    // A view of `wert`, which must outlive it.
    explicit Knoten(const EinzelWert &wert)
        : m_einzeln(&wert)
    {}

private:
    friend class Dokument;
    // typ() and text() of a value on a tape; a row's cells ask for these of each field
    [[nodiscard]] Typ bandTyp() const;
    [[nodiscard]] std::string_view bandText() const;

    const void *m_dok = nullptr;
    std::size_t m_index = 0;
    const EinzelWert *m_einzeln = nullptr;
};

// A scalar, an empty list or an empty object held by itself, as a stored row's cell gives it.
// A text is viewed, not copied: the cell's bytes must outlive the value.
class EinzelWert
{
public:
    EinzelWert() = default;
    [[nodiscard]] static EinzelWert wahrheitswert(bool wert);
    [[nodiscard]] static EinzelWert ganzzahl(std::int64_t wert);
    [[nodiscard]] static EinzelWert zahl(double wert);
    [[nodiscard]] static EinzelWert text(std::string_view utf8);
    [[nodiscard]] static EinzelWert leereListe();
    [[nodiscard]] static EinzelWert leeresObjekt();

private:
    friend class Knoten;
    Knoten::Typ m_typ = Knoten::Typ::null;
    bool m_wahr = false;
    std::int64_t m_ganz = 0;
    double m_zahl = 0;
    std::string_view m_text;
};

inline Knoten::Typ Knoten::typ() const
{
    if (m_einzeln) {
        const Typ t = m_einzeln->m_typ;
        // As the tape: an integer without a minus sign counts as unsigned.
        if (t == Typ::ganzzahl && m_einzeln->m_ganz >= 0)
            return Typ::vorzeichenlos;
        return t;
    }
    return bandTyp();
}

inline std::string_view Knoten::text() const
{
    if (m_einzeln)
        return m_einzeln->m_text;
    return bandText();
}

// The members of an object as the tree reader sees them: each key once, at the place of its
// first occurrence, with the value of its last.
class KnotenObjekt
{
public:
    struct Eintrag
    {
        std::string_view schluessel;
        Knoten wert;
        // found by `finde`: a key some field claims, so a record's rest need not look it up
        mutable bool gefunden = false;
    };

    explicit KnotenObjekt(const Knoten &objekt);
    // An object put together member by member (the cells of a row under their columns' keys).
    KnotenObjekt() { m_platz.fill(-1); }
    // The key must differ from every key held: no repeat is looked for.
    void haengeAn(std::string_view schluessel, const Knoten &wert);
    void leere()
    {
        m_eintraege.clear();
        m_platz.fill(-1);
        m_merker.clear();
    }
    [[nodiscard]] const Knoten *finde(std::string_view schluessel) const;

    // For an object whose keys stay as they are from one use to the next (the cells of the rows
    // of one query, put together once): the member at `platz` takes a new value, not yet found.
    // `schluessel` must equal the member's key: only where its bytes lie may differ.
    void ersetze(qsizetype platz, std::string_view schluessel, const Knoten &wert)
    {
        Eintrag &e = m_eintraege[platz];
        e.schluessel = schluessel;
        e.wert = wert;
        e.gefunden = false;
    }
    // Whether `findeFuer` keeps each reader's answer for the next use of the same keys; until
    // the keys change (`leere`, `haengeAn`).
    void merkePlaetze(bool merken)
    {
        m_merken = merken;
        m_merker.clear();
    }
    // `finde` for a reader that asks for the same key every time (a field, by its number):
    // where the keys stay as they are, the place found for it the first time is the answer.
    [[nodiscard]] const Knoten *findeFuer(std::uint32_t leser, std::string_view schluessel) const;
    // The object as the tree reader would have built it.
    [[nodiscard]] Json alsJson() const;
    [[nodiscard]] const Eintrag *begin() const { return m_eintraege.cbegin(); }
    [[nodiscard]] const Eintrag *end() const { return m_eintraege.cend(); }
    [[nodiscard]] qsizetype size() const { return m_eintraege.size(); }

    // Slots of the key table: every key of an object of up to `kleinBis` keys is found there.
    static constexpr std::size_t plaetze = 256;
    static constexpr qsizetype kleinBis = 96;

private:
    // The place of `schluessel`, marked as found, or -1.
    [[nodiscard]] qsizetype platzVon(std::string_view schluessel) const;

    QVarLengthArray<Eintrag, 48> m_eintraege;
    // The constructor's table of the keys, kept: a record asks for every field it knows, and a
    // field it does not find (most of a record's defaults are not written) cost a comparison
    // with every key of the object.
    std::array<qint16, plaetze> m_platz;
    // per reader number: its key's place + 1, 0 for a key not held, or `unbekannt`; the rows
    // of a large table cost a key search per field per row without it
    static constexpr qint16 unbekannt = -1;
    mutable std::vector<qint16> m_merker;
    bool m_merken = false;
};

// A parsed document. Parsing refuses what the fast parser cannot take (some texts the tree
// reader still reads or reports with its own position); the caller then reads the text with
// `lies`, so every text ends with the tree reader's answer.
class Dokument
{
public:
    Dokument();
    ~Dokument();
    Dokument(const Dokument &) = delete;
    Dokument &operator=(const Dokument &) = delete;

    // false when the text is not taken here: no JSON, nested too deep, or a form the tree
    // reader treats differently.
    [[nodiscard]] bool lies(const QByteArray &text);
    [[nodiscard]] Knoten wurzel() const;
    // The length of the largest text the buffers were allocated for.
    [[nodiscard]] std::size_t kapazitaet() const;
    // The parts the last text was parsed in side by side; 0 when it was parsed whole.
    [[nodiscard]] std::size_t teile() const;

private:
    // A large text parsed in parts on several threads, where it splits; false when it does not.
    [[nodiscard]] bool liesGeteilt(const QByteArray &text);

    struct Daten;
    std::unique_ptr<Daten> d;
};

// A document lent for one read from the process's few idle ones, or a new one when none is idle
// (a read inside a read, many threads at once). Its parser keeps the buffers it allocated for the
// largest text it read: allocating and first touching them cost as much again as parsing a large
// text, and a thread's own document left every new worker thread to pay that once more (a 30 MB
// project read 3.6 times as long as simdjson's reused parser on a fresh thread). Buffers of a
// text of more than a few hundred kilobytes hold some fifteen times the text: one such document
// is kept only until the process has gone quiet (`speicher::freiesZurueckgeben`).
class GeliehenesDokument
{
public:
    // `laenge`: the length of the text to be read, if known, for the idle document that fits it
    explicit GeliehenesDokument(std::size_t laenge = 0);
    ~GeliehenesDokument();
    GeliehenesDokument(const GeliehenesDokument &) = delete;
    GeliehenesDokument &operator=(const GeliehenesDokument &) = delete;

    [[nodiscard]] Dokument &operator*() const { return *m_dokument; }
    [[nodiscard]] Dokument *operator->() const { return m_dokument; }

private:
    std::unique_ptr<Dokument> m_eigenes;
    Dokument *m_dokument = nullptr;
};

// Drops the idle documents' buffers, for when the process has gone quiet: the next read makes
// them anew. Callable from any thread.
void leereDokumenteFreigeben();

// German name of the kind of a value, as artName gives it for the tree.
[[nodiscard]] QString artName(const Knoten &wert);

// Whether `text` is valid UTF-8, as the tape parser checks every text it takes.
[[nodiscard]] bool istUtf8(std::string_view text);

} // namespace json
