#include "kern/json/Knoten.h"

#include "kern/json/Band.h"
#include "kern/json/Json.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <simdjson.h>
#include <span>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace json {

namespace {

using Band = band::Ref;
using BandTyp = band::Typ;
using band::dokumentVon;

} // namespace

Knoten::Typ Knoten::bandTyp() const
{
    if (!m_dok)
        return Typ::null;
    const Band b(dokumentVon(m_dok), m_index);
    switch (b.tape_ref_type()) {
    case BandTyp::START_ARRAY:
        return Typ::liste;
    case BandTyp::START_OBJECT:
        return Typ::objekt;
    case BandTyp::STRING:
        return Typ::text;
    case BandTyp::INT64:
        // The tape keeps integers that fit as signed; the tree reader calls every integer
        // without a minus sign unsigned.
        return b.next_tape_value<std::int64_t>() < 0 ? Typ::ganzzahl : Typ::vorzeichenlos;
    case BandTyp::UINT64:
        return Typ::vorzeichenlos;
    case BandTyp::DOUBLE:
        return Typ::zahl;
    case BandTyp::TRUE_VALUE:
    case BandTyp::FALSE_VALUE:
        return Typ::wahrheitswert;
    default:
        return Typ::null;
    }
}

bool Knoten::wahrheitswert() const
{
    if (m_einzeln || !m_dok)
        return m_einzeln && m_einzeln->m_wahr;
    return Band(dokumentVon(m_dok), m_index).is_true();
}

std::int64_t Knoten::ganzzahl() const
{
    if (m_einzeln || !m_dok)
        return m_einzeln ? m_einzeln->m_ganz : 0;
    const Band b(dokumentVon(m_dok), m_index);
    if (b.is_uint64())
        return static_cast<std::int64_t>(b.next_tape_value<std::uint64_t>());
    return b.next_tape_value<std::int64_t>();
}

std::uint64_t Knoten::vorzeichenlos() const
{
    if (m_einzeln || !m_dok)
        return m_einzeln ? static_cast<std::uint64_t>(m_einzeln->m_ganz) : 0;
    const Band b(dokumentVon(m_dok), m_index);
    if (b.is_uint64())
        return b.next_tape_value<std::uint64_t>();
    return static_cast<std::uint64_t>(b.next_tape_value<std::int64_t>());
}

double Knoten::zahl() const
{
    if (m_einzeln || !m_dok) {
        if (!m_einzeln)
            return 0.0;
        if (m_einzeln->m_typ == Typ::ganzzahl)
            return static_cast<double>(m_einzeln->m_ganz);
        return m_einzeln->m_typ == Typ::zahl ? m_einzeln->m_zahl : 0.0;
    }
    const Band b(dokumentVon(m_dok), m_index);
    switch (b.tape_ref_type()) {
    case BandTyp::DOUBLE:
        return b.next_tape_value<double>();
    case BandTyp::INT64:
        return static_cast<double>(b.next_tape_value<std::int64_t>());
    case BandTyp::UINT64:
        return static_cast<double>(b.next_tape_value<std::uint64_t>());
    default:
        return 0.0;
    }
}

std::string_view Knoten::bandText() const
{
    if (!m_dok)
        return {};
    return Band(dokumentVon(m_dok), m_index).get_string_view();
}

Knoten::Laeufer Knoten::laeufer() const
{
    Laeufer l;
    l.m_dok = m_dok;
    // a value of its own is at most an empty list or object: nothing to walk
    if (m_einzeln || !m_dok)
        return l;
    const Band b(dokumentVon(m_dok), m_index);
    const BandTyp t = b.tape_ref_type();
    if (t == BandTyp::START_ARRAY || t == BandTyp::START_OBJECT) {
        l.m_index = m_index + 1;
        l.m_ende = b.matching_brace_index() - 1;
    }
    return l;
}

bool Knoten::Laeufer::naechstes(Knoten &wert)
{
    if (m_index >= m_ende)
        return false;
    // a member of a large list, parsed apart from the frame this list is part of
    if (const std::uint64_t wort = dokumentVon(m_dok)->tape[m_index];
        (wort >> 56) == band::umgeleitet) {
        wert = *reinterpret_cast<const Knoten *>(wort & simdjson::internal::JSON_VALUE_MASK);
        ++m_index;
        return true;
    }
    wert.m_dok = m_dok;
    wert.m_index = m_index;
    wert.m_einzeln = nullptr;
    m_index = Band(dokumentVon(m_dok), m_index).after_element();
    return true;
}

bool Knoten::Laeufer::naechstes(std::string_view &schluessel, Knoten &wert)
{
    if (m_index >= m_ende)
        return false;
    schluessel = Band(dokumentVon(m_dok), m_index).get_string_view();
    wert.m_dok = m_dok;
    wert.m_index = m_index + 1;
    wert.m_einzeln = nullptr;
    m_index = Band(dokumentVon(m_dok), m_index + 1).after_element();
    return true;
}

std::size_t Knoten::groesse() const
{
    if (m_einzeln || !m_dok)
        return 0;
    const Band b(dokumentVon(m_dok), m_index);
    // The tape counts elements up to 2^24 - 1; a longer list is counted by walking it.
    const std::uint32_t gezaehlt = b.scope_count();
    if (gezaehlt < 0xFFFFFF)
        return gezaehlt;
    std::size_t n = 0;
    Laeufer l = laeufer();
    Knoten k;
    while (l.naechstes(k))
        ++n;
    return n;
}

bool Knoten::zahlenLesen(QList<double> &ziel) const
{
    if (m_einzeln || !m_dok) {
        ziel.clear();
        return typ() == Typ::liste;
    }
    if (Band(dokumentVon(m_dok), m_index).tape_ref_type() != BandTyp::START_ARRAY)
        return false;
    // Sized exactly: resizing an empty list rounds its block up to the next power of two, which
    // for a lux grid's rows of 32 numbers nearly doubles what a calculated project holds.
    ziel = QList<double>(qsizetype(groesse()));
    return zahlenLesen(std::span<double>(ziel.data(), static_cast<std::size_t>(ziel.size())));
}

bool Knoten::zahlenLesen(std::span<double> ziel) const
{
    if (m_einzeln || !m_dok)
        return ziel.empty() && typ() == Typ::liste;
    const simdjson::dom::document *dok = dokumentVon(m_dok);
    const Band b(dok, m_index);
    if (b.tape_ref_type() != BandTyp::START_ARRAY)
        return false;
    const std::size_t ende = b.matching_brace_index() - 1;
    double *wert = ziel.data();
    double *const wertEnde = wert + ziel.size();
    // A number takes two words of the tape (its type, then its value), a null one; stepping
    // so spares the general step over any value for each of a grid's millions of numbers.
    for (std::size_t i = m_index + 1; i < ende; ++wert) {
        if (wert == wertEnde)
            return false;
        const Band e(dok, i);
        switch (e.tape_ref_type()) {
        case BandTyp::DOUBLE:
            *wert = e.next_tape_value<double>();
            i += 2;
            break;
        case BandTyp::INT64:
            *wert = static_cast<double>(e.next_tape_value<std::int64_t>());
            i += 2;
            break;
        case BandTyp::UINT64:
            *wert = static_cast<double>(e.next_tape_value<std::uint64_t>());
            i += 2;
            break;
        case BandTyp::NULL_VALUE:
            *wert = std::numeric_limits<double>::quiet_NaN();
            i += 1;
            break;
        default:
            return false;
        }
    }
    return wert == wertEnde;
}

Json Knoten::alsJson() const
{
    switch (typ()) {
    case Typ::null:
        return Json(nullptr);
    case Typ::wahrheitswert:
        return Json(wahrheitswert());
    case Typ::ganzzahl:
        return Json(static_cast<std::int64_t>(ganzzahl()));
    case Typ::vorzeichenlos:
        return Json(static_cast<std::uint64_t>(vorzeichenlos()));
    case Typ::zahl:
        return Json(zahl());
    case Typ::text:
        return Json(std::string(text()));
    case Typ::liste: {
        Json liste = Json::array();
        Laeufer l = laeufer();
        Knoten k;
        while (l.naechstes(k))
            liste.push_back(k.alsJson());
        return liste;
    }
    case Typ::objekt: {
        Json objekt = Json::object();
        Laeufer l = laeufer();
        std::string_view s;
        Knoten k;
        // Assigning by key keeps a repeated key at its first place with its last value, as
        // the tree reader builds it.
        while (l.naechstes(s, k))
            objekt[std::string(s)] = k.alsJson();
        return objekt;
    }
    }
    return Json(nullptr);
}

namespace {

// Up to this many keys, repeats are found through a small table on the stack; a record's few
// dozen keys were compared with each other pairwise before, which cost more than reading them.
constexpr qsizetype kleinBis = KnotenObjekt::kleinBis;
constexpr std::size_t kleinePlaetze = KnotenObjekt::plaetze;

std::size_t streuwert(std::string_view s)
{
    // The length and four of its bytes tell a record's keys apart well enough for a table that
    // compares the keys on a collision anyway; hashing every byte cost more than the walk.
    if (s.empty())
        return 0;
    const auto byte = [s](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(s[i]));
    };
    const std::size_t n = s.size();
    return (n * 0x9E3779B1U) ^ (byte(0) * 31U) ^ (byte(n - 1) * 131U) ^ (byte(n / 2) * 1031U)
        ^ (byte(n / 3) * 7U);
}

} // namespace

KnotenObjekt::KnotenObjekt(const Knoten &objekt)
{
    Knoten::Laeufer l = objekt.laeufer();
    Eintrag e;
    std::array<qint16, kleinePlaetze> &platz = m_platz;
    platz.fill(-1);
    std::unordered_map<std::string_view, qsizetype> index;
    while (l.naechstes(e.schluessel, e.wert)) {
        qsizetype gefunden = -1;
        if (m_eintraege.size() < kleinBis) {
            std::size_t p = streuwert(e.schluessel) & (kleinePlaetze - 1);
            while (platz[p] >= 0 && m_eintraege[platz[p]].schluessel != e.schluessel)
                p = (p + 1) & (kleinePlaetze - 1);
            if (platz[p] >= 0)
                gefunden = platz[p];
            else
                platz[p] = static_cast<qint16>(m_eintraege.size());
        } else {
            if (index.empty())
                for (qsizetype i = 0; i < m_eintraege.size(); ++i)
                    index.emplace(m_eintraege[i].schluessel, i);
            if (const auto it = index.find(e.schluessel); it != index.end())
                gefunden = it->second;
        }
        if (gefunden >= 0) {
            m_eintraege[gefunden].wert = e.wert;
            continue;
        }
        if (!index.empty())
            index.emplace(e.schluessel, m_eintraege.size());
        m_eintraege.append(e);
    }
}

void KnotenObjekt::haengeAn(std::string_view schluessel, const Knoten &wert)
{
    // a key added may be the one a reader found missing
    m_merker.clear();
    // the same key table the parsed object keeps, so `finde` answers both alike
    if (m_eintraege.size() < kleinBis) {
        std::size_t p = streuwert(schluessel) & (kleinePlaetze - 1);
        while (m_platz[p] >= 0)
            p = (p + 1) & (kleinePlaetze - 1);
        m_platz[p] = static_cast<qint16>(m_eintraege.size());
    }
    m_eintraege.append(Eintrag {schluessel, wert, false});
}

Json KnotenObjekt::alsJson() const
{
    Json objekt = Json::object();
    // The keys are unique already, so each is appended without a search for an earlier one.
    auto &felder = objekt.get_ref<Json::object_t &>();
    felder.reserve(static_cast<std::size_t>(m_eintraege.size()));
    for (const Eintrag &e : m_eintraege)
        felder.Container::emplace_back(std::string(e.schluessel), e.wert.alsJson());
    return objekt;
}

const Knoten *KnotenObjekt::finde(std::string_view schluessel) const
{
    const qsizetype i = platzVon(schluessel);
    return i < 0 ? nullptr : &m_eintraege[i].wert;
}

const Knoten *KnotenObjekt::findeFuer(std::uint32_t leser, std::string_view schluessel) const
{
    if (!m_merken)
        return finde(schluessel);
    if (leser >= m_merker.size())
        m_merker.resize(leser + 1, unbekannt);
    qint16 &gemerkt = m_merker[leser];
    if (gemerkt == unbekannt) {
        const qsizetype platz = platzVon(schluessel);
        if (platz >= std::numeric_limits<qint16>::max() - 1)
            return &m_eintraege[platz].wert;
        gemerkt = static_cast<qint16>(platz + 1);
    }
    if (gemerkt == 0)
        return nullptr;
    const Eintrag &e = m_eintraege[gemerkt - 1];
    e.gefunden = true;
    return &e.wert;
}

qsizetype KnotenObjekt::platzVon(std::string_view schluessel) const
{
    // Readers ask for keys in the order a record writes them, so the search goes on after the
    // last key found in the same object and wraps around: one comparison per field instead of
    // half the record's keys. The place is only where the search starts, so an object that
    // happens to take the address of an earlier one reads the same.
    thread_local const KnotenObjekt *zuletzt = nullptr;
    thread_local qsizetype weiter = 0;
    const qsizetype n = m_eintraege.size();
    const qsizetype start = zuletzt == this && weiter < n ? weiter : 0;
    zuletzt = this;
    const auto treffer = [this](qsizetype i) {
        weiter = i + 1;
        m_eintraege[i].gefunden = true;
        return i;
    };
    if (start < n && m_eintraege[start].schluessel == schluessel)
        return treffer(start);
    // Beyond the next key the table answers, a missing key after one or two slots.
    if (n <= kleinBis) {
        for (std::size_t p = streuwert(schluessel) & (kleinePlaetze - 1); m_platz[p] >= 0;
             p = (p + 1) & (kleinePlaetze - 1))
            if (m_eintraege[m_platz[p]].schluessel == schluessel)
                return treffer(m_platz[p]);
        return -1;
    }
    for (qsizetype i = start; i < n; ++i)
        if (m_eintraege[i].schluessel == schluessel)
            return treffer(i);
    for (qsizetype i = 0; i < start; ++i)
        if (m_eintraege[i].schluessel == schluessel)
            return treffer(i);
    return -1;
}

EinzelWert EinzelWert::wahrheitswert(bool wert)
{
    EinzelWert w;
    w.m_typ = Knoten::Typ::wahrheitswert;
    w.m_wahr = wert;
    return w;
}

EinzelWert EinzelWert::ganzzahl(std::int64_t wert)
{
    EinzelWert w;
    w.m_typ = Knoten::Typ::ganzzahl;
    w.m_ganz = wert;
    return w;
}

EinzelWert EinzelWert::zahl(double wert)
{
    EinzelWert w;
    w.m_typ = Knoten::Typ::zahl;
    w.m_zahl = wert;
    return w;
}

EinzelWert EinzelWert::text(std::string_view utf8)
{
    EinzelWert w;
    w.m_typ = Knoten::Typ::text;
    w.m_text = utf8;
    return w;
}

EinzelWert EinzelWert::leereListe()
{
    EinzelWert w;
    w.m_typ = Knoten::Typ::liste;
    return w;
}

EinzelWert EinzelWert::leeresObjekt()
{
    EinzelWert w;
    w.m_typ = Knoten::Typ::objekt;
    return w;
}

bool istUtf8(std::string_view text)
{
    // Most texts of a record are short and plain ASCII: checked here without the call through
    // the parser's choice of implementation, which cost more than the check itself.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return simdjson::validate_utf8(text.data(), text.size());
    return true;
}

QString artName(const Knoten &wert)
{
    switch (wert.typ()) {
    case Knoten::Typ::null:
        return u"null"_s;
    case Knoten::Typ::wahrheitswert:
        return u"Wahrheitswert"_s;
    case Knoten::Typ::ganzzahl:
    case Knoten::Typ::vorzeichenlos:
        return u"Ganzzahl"_s;
    case Knoten::Typ::zahl:
        return u"Zahl"_s;
    case Knoten::Typ::text:
        return u"Text"_s;
    case Knoten::Typ::liste:
        return u"Liste"_s;
    case Knoten::Typ::objekt:
        return u"Objekt"_s;
    }
    return u"unbekannt"_s;
}

} // namespace json
