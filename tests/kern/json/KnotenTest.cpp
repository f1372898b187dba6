#include "kern/json/Knoten.h"

#include "kern/json/IsoZeit.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using json::Json;

namespace {

// An object's members as the tree reader keeps them: each key once, the last value of a repeat.
void vergleiche(const QByteArray &text, const std::vector<std::string> &fragen)
{
    SCOPED_TRACE(text.left(200).toStdString());
    const Json baum = json::lies(text);
    json::Dokument band;
    ASSERT_TRUE(band.lies(text));
    const json::KnotenObjekt objekt(band.wurzel());
    EXPECT_EQ(objekt.size(), qsizetype(baum.size()));
    qsizetype i = 0;
    for (auto it = baum.begin(); it != baum.end(); ++it, ++i) {
        ASSERT_LT(i, objekt.size());
        EXPECT_EQ(std::string(objekt.begin()[i].schluessel), it.key());
        EXPECT_EQ(objekt.begin()[i].wert.alsJson(), it.value());
    }
    for (const std::string &f : fragen) {
        SCOPED_TRACE(f);
        const json::Knoten *k = objekt.finde(f);
        const auto it = baum.find(f);
        ASSERT_EQ(k != nullptr, it != baum.end());
        if (k) {
            EXPECT_EQ(k->alsJson(), *it);
        }
    }
}

} // namespace

// Lookups in the record's own order, out of order, repeated, of missing keys and in between
// the lookups of another object; objects with repeated keys and with more keys than the small
// table takes.
TEST(JsonKnoten, ObjektFindetWieDerBaum)
{
    vergleiche(R"({"a":1,"b":2,"a":3,"c":{"a":4}})", {"a", "b", "c", "a", "x", "c", "b"});
    vergleiche(R"({})", {"a"});
    vergleiche(R"({"":1,"a":null})", {"", "a", ""});

    std::mt19937 zufall(46);
    for (const int anzahl : {5, 60, 95, 96, 97, 300}) {
        std::string text = "{";
        std::vector<std::string> schluessel;
        for (int i = 0; i < anzahl; ++i)
            schluessel.push_back("feld" + std::to_string(i));
        // Repeats: every seventh key once more, later, with another value.
        for (int i = 0; i < anzahl; i += 7)
            schluessel.push_back(schluessel[std::size_t(i)]);
        for (std::size_t i = 0; i < schluessel.size(); ++i)
            text += (i ? "," : "") + ("\"" + schluessel[i] + "\":") + std::to_string(i);
        text += "}";
        std::vector<std::string> fragen = schluessel;
        std::shuffle(fragen.begin(), fragen.end(), zufall);
        fragen.insert(fragen.end(), schluessel.begin(), schluessel.end());
        fragen.push_back("fehlt");
        vergleiche(QByteArray::fromStdString(text), fragen);
    }

    // Two objects read in turn: where one search stopped says nothing about the other.
    json::Dokument band;
    ASSERT_TRUE(band.lies(R"([{"a":1,"b":2,"c":3},{"c":30,"b":20,"a":10}])"));
    json::Knoten::Laeufer l = band.wurzel().laeufer();
    json::Knoten erstes;
    json::Knoten zweites;
    ASSERT_TRUE(l.naechstes(erstes));
    ASSERT_TRUE(l.naechstes(zweites));
    const json::KnotenObjekt a(erstes);
    const json::KnotenObjekt b(zweites);
    for (const char *k : {"a", "b", "c", "b", "a"}) {
        ASSERT_TRUE(a.finde(k) && b.finde(k));
        EXPECT_EQ(a.finde(k)->zahl() * 10, b.finde(k)->zahl()) << k;
    }
}

namespace knotenzahlen {

// What a reading gives: the numbers (NaN written as "nan", so that it compares) or the error.
std::string zahlenGelesen(const std::function<QList<double>()> &lesen)
{
    try {
        std::string s;
        for (const double d : lesen())
            s += (std::isnan(d) ? std::string("nan") : std::to_string(d)) + ";";
        return s;
    } catch (const std::exception &e) {
        return std::string("Fehler: ") + e.what();
    }
}

} // namespace knotenzahlen

// Lists of numbers are read from the tape in one walk: with the same values and the same errors
// as the tree reader, whatever the kinds of their elements.
TEST(JsonKnoten, ZahlenlistenWieDerBaum)
{
    const char *texte[] = {
        "[1, -2, 3.5, null, 18446744073709551615, -9223372036854775808, 1e300, 0]",
        "[]",
        "[1, \"zwei\", 3]",
        "[1, [2]]",
        "[true]",
        "{\"a\": 1}",
        "7",
    };
    for (const char *t : texte) {
        const QByteArray text(t);
        EXPECT_EQ(knotenzahlen::zahlenGelesen([&] { return json::leseText<QList<double>>(text); }),
                  knotenzahlen::zahlenGelesen(
                      [&] { return json::lese<QList<double>>(json::lies(text)); }))
            << t;
    }
}

// A calculated project holds millions of numbers in rows of a few dozen: each row is read into
// a block of its own size, not one rounded up to the next power of two (which for the lux grid's
// rows of 32 nearly doubled the memory of a large project).
TEST(JsonKnoten, ZahlenzeilenBelegenNurIhreGroesse)
{
    for (const int n : {1, 17, 32, 100, 1000}) {
        std::string text = "[[";
        for (int i = 0; i < n; ++i)
            text += (i > 0 ? "," : "") + std::to_string(300 + i) + ".25";
        text += "]]";
        const auto gitter = json::leseText<QList<QList<double>>>(QByteArray::fromStdString(text));
        ASSERT_EQ(gitter.size(), 1);
        EXPECT_EQ(gitter[0].size(), n);
        EXPECT_EQ(gitter[0].capacity(), n) << n;
        EXPECT_EQ(gitter[0].last(), 300 + n - 1 + 0.25);
    }
}

// A read inside a read borrows a document of its own; the thread's document is lent again once
// given back.
TEST(JsonKnoten, GeliehenesDokumentInnerhalbEinesAnderen)
{
    json::leereDokumenteFreigeben();
    const json::Dokument *erstes = nullptr;
    {
        const json::GeliehenesDokument aussen;
        erstes = &*aussen;
        const json::GeliehenesDokument innen;
        EXPECT_NE(&*innen, erstes);
        ASSERT_TRUE(aussen->lies("[1, 2]"));
        ASSERT_TRUE(innen->lies("{\"a\": [3]}"));
        EXPECT_EQ(aussen->wurzel().alsJson(), json::lies("[1, 2]"));
    }
    const json::GeliehenesDokument wieder;
    EXPECT_EQ(&*wieder, erstes);
}

// One document that read a large text is kept until the process goes quiet (its buffers hold
// some fifteen times the text) and lent to the read of a text it holds, while a short text's read
// gets the small document beside it; a second large one is not kept beside the first.
TEST(JsonKnoten, GrossesDokumentBisZurRuhe)
{
    json::leereDokumenteFreigeben();
    QByteArray gross = "[";
    while (gross.size() < 700'000)
        gross += "1.25,";
    gross += "1]";
    const auto laenge = static_cast<std::size_t>(gross.size());
    {
        const json::GeliehenesDokument klein;
        const json::GeliehenesDokument grosses(laenge);
        ASSERT_TRUE(klein->lies("[1, 2]"));
        ASSERT_TRUE(grosses->lies(gross));
    }
    {
        const json::GeliehenesDokument klein(6);
        EXPECT_LT(klein->kapazitaet(), laenge);
        const json::GeliehenesDokument grosses(laenge);
        EXPECT_GE(grosses->kapazitaet(), laenge);
    }
    {
        const json::GeliehenesDokument erstes(laenge);
        const json::GeliehenesDokument zweites(laenge);
        ASSERT_TRUE(erstes->lies(gross));
        ASSERT_TRUE(zweites->lies(gross));
    }
    {
        const json::GeliehenesDokument erstes(laenge);
        EXPECT_GE(erstes->kapazitaet(), laenge);
        const json::GeliehenesDokument zweites(laenge);
        EXPECT_EQ(zweites->kapazitaet(), 0u);
    }
    json::leereDokumenteFreigeben();
    const json::GeliehenesDokument danach(laenge);
    EXPECT_EQ(danach->kapazitaet(), 0u);
}

// One document reads text after text, longer and shorter ones mixed, each as the tree reads it:
// its buffers grow ahead of the text and are kept for shorter ones.
TEST(JsonKnoten, EinDokumentLiestTexteWachsenderLaenge)
{
    json::Dokument band;
    for (int n : {1, 2, 3, 40, 41, 5, 900, 901, 3000, 2, 7000}) {
        QByteArray text = "[";
        for (int i = 0; i < n; ++i)
            text += (i ? "," : "") + QByteArray::number(i);
        text += "]";
        SCOPED_TRACE(n);
        ASSERT_TRUE(band.lies(text));
        EXPECT_EQ(band.wurzel().alsJson(), json::lies(text));
    }
}

namespace {

std::string alsText(const QDateTime &z)
{
    return z.isValid()
        ? (z.toString(Qt::ISODateWithMs) + u' ' + QString::number(int(z.timeSpec()))).toStdString()
        : "ungültig";
}
std::string alsText(const std::optional<QDateTime> &z)
{
    return z ? alsText(*z) : "keine";
}
std::string alsText(qint64 z)
{
    return std::to_string(z);
}
std::string alsText(double z)
{
    return (std::signbit(z) ? "-" : "+") + QString::number(std::fabs(z), 'g', 17).toStdString();
}
std::string alsText(const QList<QString> &l)
{
    return (QString::number(l.size()) + u':' + l.join(u'|')).toStdString();
}

// What a form reads from a value, or the error it throws, as text.
template <typename F> std::string gelesen(const auto &wert)
{
    try {
        const auto w = [&] {
            if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, json::Knoten>)
                return json::detail::mitForm<F>(wert, {});
            else
                return F::lese(wert, {});
        }();
        return alsText(w);
    } catch (const json::LeseFehler &e) {
        return "Fehler " + e.pfad().toStdString() + ": " + e.meldung().toStdString();
    }
}

template <typename F> void wieDerBaum(const char *wertText)
{
    SCOPED_TRACE(wertText);
    const QByteArray text = QByteArray(R"({"w":)") + wertText + '}';
    const Json baum = json::lies(text);
    json::Dokument band;
    ASSERT_TRUE(band.lies(text));
    const json::KnotenObjekt objekt(band.wurzel());
    EXPECT_EQ(gelesen<F>(*objekt.finde("w")), gelesen<F>(baum.at("w")));
}

} // namespace

// Dates and tolerant text lists are read from the tape without a tree of the value, with the
// tree reader's values and errors.
TEST(JsonKnoten, ZeitenUndTextlistenWieDerBaum)
{
    const char *zeiten[] = {R"("2025-03-07T09:00:00.000")",
                            R"("2025-03-07T09:00:00Z")",
                            R"("2025-03-07T11:30:00.125+02:00")",
                            R"("2025-03-07")",
                            R"("kein Datum")",
                            // beyond ASCII, the pattern's forms, and around the length a time
                            // is read from the stack
                            R"("2025-03-07T09:00:00.000ä")",
                            R"(" 2025-03-07 09:00 ")",
                            R"("2025-03-07T09:00:00,5+01:00")",
                            R"("2025-03-07T09:00:00.123456789+01:00xxxxx")",
                            R"("2025-03-07T09:00:00.123456789+01:00xxxxxx")",
                            R"("")",
                            "7",
                            "null",
                            "[]"};
    for (const char *z : zeiten) {
        wieDerBaum<json::IsoZeit>(z);
        wieDerBaum<json::IsoZeitForm<json::isoLokal>>(z);
        wieDerBaum<json::IsoZeitForm<json::isoUngueltigBeiFehler | json::isoLeerOhneZeit>>(z);
        wieDerBaum<json::OptionaleIsoZeit<>>(z);
        wieDerBaum<json::OptionaleIsoZeit<json::isoUngueltigBeiFehler | json::isoLokal>>(z);
    }
    const char *listen[] = {R"(["a","b"])",
                            R"(["ä",1,2.5,true,null,{"x":1},["y"]])",
                            "[]",
                            R"("[\"a\",\"b\"]")",
                            R"("")",
                            R"("keine Liste")",
                            "5",
                            "null",
                            R"({"a":1})"};
    for (const char *l : listen)
        wieDerBaum<json::TextListeTolerant>(l);
}

// Numbers held as text, as the text columns of older tables hold them, read from the tape as
// the tree reads them: plain ones without a text made for them, the rest as before.
TEST(JsonKnoten, ToleranteZahlenWieDerBaum)
{
    const char *werte[] = {R"("0")",
                           R"("-0")",
                           R"("007")",
                           R"("-42")",
                           R"("123456789012345678")",
                           R"("-123456789012345678")",
                           R"("9223372036854775807")",
                           R"("9223372036854775808")",
                           R"("-9223372036854775808")",
                           R"(" 5 ")",
                           R"("+5")",
                           R"("")",
                           R"("-")",
                           R"("0.0")",
                           R"("-0.0")",
                           R"("12,5")",
                           R"("0.1")",
                           R"("2.675")",
                           R"("1234567890.12345678")",
                           R"("1.")",
                           R"(".5")",
                           R"("1,2,3")",
                           R"("1.2,3")",
                           R"("1e3")",
                           R"("٣")",
                           R"("0x10")",
                           "5",
                           "-3",
                           "5.5",
                           "1e300",
                           "18446744073709551615",
                           "null",
                           "true",
                           "[]"};
    for (const char *w : werte) {
        wieDerBaum<json::GanzzahlTolerant>(w);
        wieDerBaum<json::RealTolerant>(w);
    }
}

// A value standing alone (a stored row's cell) reads as the same value on a tape: its kind, its
// number in each reading, its text and its tree; an object put together from such values is the
// object parsed.
TEST(JsonKnoten, EinzelwertWieAufDemBand)
{
    struct Fall
    {
        json::EinzelWert wert;
        QByteArray text;
    };
    const std::string mitNul("a\0b", 3);
    const Fall faelle[] = {
        {json::EinzelWert(), "null"},
        {json::EinzelWert::wahrheitswert(true), "true"},
        {json::EinzelWert::wahrheitswert(false), "false"},
        {json::EinzelWert::ganzzahl(0), "0"},
        {json::EinzelWert::ganzzahl(42), "42"},
        {json::EinzelWert::ganzzahl(-7), "-7"},
        {json::EinzelWert::ganzzahl(std::numeric_limits<std::int64_t>::min()),
         "-9223372036854775808"},
        {json::EinzelWert::zahl(2.5), "2.5"},
        {json::EinzelWert::zahl(-0.0), "-0.0"},
        {json::EinzelWert::text("Grüße"), "\"Grüße\""},
        {json::EinzelWert::text(""), "\"\""},
        {json::EinzelWert::text(mitNul), "\"a\\u0000b\""},
        {json::EinzelWert::leereListe(), "[]"},
        {json::EinzelWert::leeresObjekt(), "{}"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        json::Dokument band;
        ASSERT_TRUE(band.lies(f.text));
        const json::Knoten soll = band.wurzel();
        const json::Knoten ist(f.wert);
        EXPECT_EQ(ist.typ(), soll.typ());
        EXPECT_EQ(ist.alsJson(), soll.alsJson());
        EXPECT_EQ(ist.groesse(), soll.groesse());
        switch (soll.typ()) {
        case json::Knoten::Typ::wahrheitswert:
            EXPECT_EQ(ist.wahrheitswert(), soll.wahrheitswert());
            break;
        case json::Knoten::Typ::ganzzahl:
        case json::Knoten::Typ::vorzeichenlos:
            EXPECT_EQ(ist.ganzzahl(), soll.ganzzahl());
            EXPECT_EQ(ist.vorzeichenlos(), soll.vorzeichenlos());
            EXPECT_EQ(ist.zahl(), soll.zahl());
            break;
        case json::Knoten::Typ::zahl:
            EXPECT_EQ(std::signbit(ist.zahl()), std::signbit(soll.zahl()));
            EXPECT_EQ(ist.zahl(), soll.zahl());
            break;
        case json::Knoten::Typ::text:
            EXPECT_EQ(ist.text(), soll.text());
            break;
        case json::Knoten::Typ::liste: {
            QList<double> zahlen {1.0};
            EXPECT_TRUE(ist.zahlenLesen(zahlen));
            EXPECT_TRUE(zahlen.isEmpty());
            break;
        }
        default:
            break;
        }
        json::Knoten::Laeufer l = ist.laeufer();
        json::Knoten e;
        EXPECT_FALSE(l.naechstes(e));
    }
    EXPECT_EQ(json::Knoten().typ(), json::Knoten::Typ::null);

    // {"flag": 1, "zahl": "x", "liste": []} put together and parsed
    const json::EinzelWert eins = json::EinzelWert::ganzzahl(1);
    const json::EinzelWert x = json::EinzelWert::text("x");
    const json::EinzelWert leer = json::EinzelWert::leereListe();
    json::KnotenObjekt objekt;
    objekt.haengeAn("flag", json::Knoten(eins));
    objekt.haengeAn("zahl", json::Knoten(x));
    objekt.haengeAn("liste", json::Knoten(leer));
    const Json baum = json::lies(R"({"flag":1,"zahl":"x","liste":[]})");
    EXPECT_EQ(objekt.alsJson(), baum);
    EXPECT_EQ(objekt.size(), 3);
    ASSERT_NE(objekt.finde("zahl"), nullptr);
    EXPECT_EQ(objekt.finde("zahl")->text(), "x");
    EXPECT_EQ(objekt.finde("fehlt"), nullptr);
}
