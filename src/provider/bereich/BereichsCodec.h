#pragma once

#include "kern/json/Knoten.h"
#include "kern/json/Schema.h"
#include "plattform/Datenbank.h"
#include "plattform/cloud/CloudWert.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The row and the cloud form of an area record, both from the record's one schema: the cloud
// form is what the schema writes (arrays, booleans); the row form is the same values with
// arrays and objects as JSON text and flags as 0/1, in the table's column order. Reading takes
// either: the columns that hold a list or an object in a new record are turned back from JSON
// text before the record reads the row, and the record's tolerant forms accept flags as 1 (and
// lists as text, for a list a new record leaves out).
namespace bereich {

// The column of each key, so that a row is filled in one pass over the record's keys.
using SpaltenIndex = std::unordered_map<std::string, qsizetype>;
[[nodiscard]] SpaltenIndex spaltenIndex(const QStringList &spalten);
[[nodiscard]] QVariantList zeileAus(const json::Json &objekt, const SpaltenIndex &index);
// `strukturiert`: the columns whose text is JSON; a text that is no JSON stays text.
[[nodiscard]] json::Json jsonAus(const QVariantMap &zeile, const QSet<QString> &strukturiert);
// The columns of a positional row, as JSON keys, and whether each one holds JSON text.
struct ZeilenForm
{
    std::vector<std::string> schluessel;
    // each key as the row's JSON text writes it, `"key":`, with the comma before all but the
    // first: escaped once instead of once per row
    std::vector<std::string> koepfe;
    // one byte per column: a vector<bool> cost a call per cell to read
    std::vector<char> strukturiert;
    // the same for every copy of one form and no other, so that a reader of its rows knows the
    // keys it put together for the last row still stand (0: a form not made by zeilenForm)
    std::uint64_t nummer = 0;
};
[[nodiscard]] ZeilenForm zeilenForm(const QStringList &spalten, const QSet<QString> &strukturiert);

// Rows copied from the engine as they are, so that another thread can read records from them
// while the next rows are read; the texts of all cells share one buffer.
class ZeilenStapel
{
public:
    // `erwartet`: the rows it will take, so that its buffers are allocated once.
    explicit ZeilenStapel(qsizetype erwartet = 0)
        : m_erwartet(erwartet)
    {}
    void nimm(const ZeilenSicht &zeile);
    [[nodiscard]] qsizetype groesse() const { return m_zeilen; }
    [[nodiscard]] std::size_t spalten() const { return m_spalten; }
    // Row `zeile` with the columns of `form.schluessel` in their order; a shorter row leaves
    // the rest out.
    [[nodiscard]] json::Json json(qsizetype zeile, const ZeilenForm &form) const;
    // Cell `spalte` of row `zeile`; a text points into the batch.
    [[nodiscard]] ZeilenSicht::Zelle zelle(qsizetype zeile, std::size_t spalte) const;
    // A text cell as text (the id of a row that cannot be read); empty for any other kind.
    [[nodiscard]] QString text(qsizetype zeile, std::size_t spalte) const;
    // An integer cell (a rowid read beside the columns); 0 for any other kind.
    [[nodiscard]] qint64 ganz(qsizetype zeile, std::size_t spalte) const;
    // Row `zeile` as the JSON text of the object `json` builds, the structured cells' texts
    // taken as they stand, into `aus`; false for a cell no text stands for (a real that is not
    // finite). Whether a structured cell held exactly one JSON value is for the reader of the
    // text to check: then the object has exactly the keys of `form`, in their order.
    [[nodiscard]] bool jsonText(qsizetype zeile, const ZeilenForm &form, QByteArray &aus) const;

private:
    // Small, as a batch holds one per cell: a number or the place of a text in `m_text`.
    struct Zelle
    {
        union {
            qint64 ganz;
            double zahl;
            std::size_t anfang;
        };
        quint32 laenge = 0;
        ZeilenSicht::Art art = ZeilenSicht::Art::leer;
    };
    std::vector<Zelle> m_zellen;
    std::string m_text;
    std::size_t m_spalten = 0;
    qsizetype m_zeilen = 0;
    qsizetype m_erwartet = 0;
};
// Reads the rows of a batch as tapes of their JSON text, one document reused for every row,
// so that a record is read without a value tree.
class ZeilenLeser
{
public:
    // The row as the tape of the object `ZeilenStapel::json` builds; nullptr when the row is
    // to be read through that tree instead: a cell without text, or a structured cell that is
    // not exactly one JSON value the tape parser takes (the tree then keeps it as text, or the
    // tree reader gives its own answer).
    [[nodiscard]] const json::Knoten *
    lies(const ZeilenStapel &stapel, qsizetype zeile, const ZeilenForm &form);

    // The row as the object `ZeilenStapel::json` builds, its members viewing the cells (a
    // structured cell parsed on a tape of its own), so that a record reads its fields without the
    // row's text; valid until the next call and while the cells live. nullptr where the row is to
    // be read from its text or its tree instead: a real that is not finite, a text that is no
    // UTF-8, a structured cell that is not exactly one value the tape parser takes.
    [[nodiscard]] const json::KnotenObjekt *
    zellen(const ZeilenStapel &stapel, qsizetype zeile, const ZeilenForm &form);
    // The same of a row as the engine gives it, read before the next step.
    [[nodiscard]] const json::KnotenObjekt *zellen(const ZeilenSicht &zeile,
                                                   const ZeilenForm &form);

private:
    template <typename Zelle>
    const json::KnotenObjekt *ausZellen(std::size_t spalten, Zelle zelle, const ZeilenForm &form);

    json::Dokument m_band;
    QByteArray m_text;
    json::Knoten m_wurzel;
    // per column: the cell's value, and the tape of a structured cell
    std::vector<json::EinzelWert> m_werte;
    std::vector<std::unique_ptr<json::Dokument>> m_zellBaender;
    std::vector<QByteArray> m_zellTexte;
    // The members of the last row, whose keys (and each field's place among them) the next row
    // of the same form keeps: only the values change.
    json::KnotenObjekt m_objekt;
    std::uint64_t m_objektForm = 0;
    std::size_t m_objektSpalten = 0;
};

// The columns that hold a list or an object in `objekt` (a record as written).
[[nodiscard]] QSet<QString> strukturierteSpalten(const json::Json &objekt,
                                                 const QStringList &spalten);

} // namespace bereich

template <typename T> class BereichsCodec
{
public:
    explicit BereichsCodec(QStringList spalten)
        : m_spalten(std::move(spalten))
        , m_index(bereich::spaltenIndex(m_spalten))
        , m_strukturiert(bereich::strukturierteSpalten(json::schreibe(T {}), m_spalten))
        , m_form(bereich::zeilenForm(m_spalten, m_strukturiert))
        , m_zeilenSpalten(zeilenSpaltenVon(m_spalten))
    {}

    [[nodiscard]] const QStringList &spalten() const { return m_spalten; }
    // The row straight from the record's fields: the values of zeileUeberBaum.
    [[nodiscard]] QVariantList zeile(const T &satz) const
    {
        if constexpr (json::HatSchema<T>)
            return schema().zeile(satz, m_zeilenSpalten);
        else
            return zeileUeberBaum(satz);
    }
    // The row from the record's value tree, as the cloud form is written.
    [[nodiscard]] QVariantList zeileUeberBaum(const T &satz) const
    {
        return bereich::zeileAus(json::schreibe(satz), m_index);
    }
    // Throws json::LeseFehler for a row the record cannot be read from.
    [[nodiscard]] T ausZeile(const QVariantMap &zeile) const
    {
        return json::lese<T>(bereich::jsonAus(zeile, m_strukturiert));
    }
    // Row `zeile` of a batch read with the columns of `spalten()` in their order.
    [[nodiscard]] T ausStapel(const bereich::ZeilenStapel &stapel, qsizetype zeile) const
    {
        return json::lese<T>(stapel.json(zeile, m_form));
    }
    // The same record and errors, read from the row's text through `leser` where it can be.
    [[nodiscard]] T ausStapel(const bereich::ZeilenStapel &stapel,
                              qsizetype zeile,
                              bereich::ZeilenLeser &leser) const
    {
        if constexpr (json::HatSchema<T>)
            if (const json::KnotenObjekt *o = leser.zellen(stapel, zeile, m_form))
                return schema().lese(*o);
        if (const json::Knoten *k = leser.lies(stapel, zeile, m_form))
            return json::detail::mitForm<json::Art<T>>(*k, {});
        return ausStapel(stapel, zeile);
    }
    // A row as the engine gives it with the columns of `spalten()` in their order (and maybe more
    // after them), read as ausStapel reads it from a batch, before the next step.
    [[nodiscard]] T ausZeile(const ZeilenSicht &zeile, bereich::ZeilenLeser &leser) const
    {
        if constexpr (json::HatSchema<T>)
            if (const json::KnotenObjekt *o = leser.zellen(zeile, m_form))
                return schema().lese(*o);
        bereich::ZeilenStapel eine(1);
        eine.nimm(zeile);
        return ausStapel(eine, 0, leser);
    }
    // ausZeile into `ziel`, a default-constructed record where the record is to stay; on an
    // error (json::LeseFehler) `ziel` is left part read.
    void ausZeileIn(const ZeilenSicht &zeile, bereich::ZeilenLeser &leser, T &ziel) const
    {
        if constexpr (json::HatSchema<T>)
            if (const json::KnotenObjekt *o = leser.zellen(zeile, m_form)) {
                schema().liesIn(ziel, *o);
                return;
            }
        ziel = ausZeile(zeile, leser);
    }
    // Whether the record read back from its row may differ from `satz`: it keeps keys this build
    // does not know, which the row keeps only where they name a column, and as a cell.
    [[nodiscard]] bool zeileHaeltWenigerAls(const T &satz) const
    {
        if constexpr (json::HatSchema<T>)
            return schema().haeltRest(satz);
        else
            return true;
    }
    [[nodiscard]] CloudMap cloud(const T &satz) const
    {
        return cloud::mapAusJson(json::schreibe(satz));
    }
    // The cloud form, or the row form from zeilenJson.
    [[nodiscard]] T ausJson(const json::Json &j) const { return json::lese<T>(j); }
    // The cloud form from a parsed tape: the record and the errors of ausJson.
    [[nodiscard]] T ausKnoten(const json::Knoten &k) const
    {
        return json::detail::mitForm<json::Art<T>>(k, {});
    }

private:
    static const json::Schema<T> &schema() { return jsonSchema(static_cast<const T *>(nullptr)); }
    static json::ZeilenSpalten zeilenSpaltenVon(const QStringList &spalten)
    {
        if constexpr (json::HatSchema<T>) {
            std::vector<std::string> namen;
            for (const QString &s : spalten)
                namen.push_back(json::utf8(s));
            return schema().zeilenSpalten(namen);
        } else {
            return {};
        }
    }

    QStringList m_spalten;
    bereich::SpaltenIndex m_index;
    QSet<QString> m_strukturiert;
    bereich::ZeilenForm m_form;
    json::ZeilenSpalten m_zeilenSpalten;
};
