#include "plattform/cloud/postgres/PostgresDatenLeser.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/DokumentFelder.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The server's documents read as the embedded home reads its own: the home's decoder is the
// reference, down to the kind of every value.
TEST(PostgresDatenLeser, LiestWieDasHeim)
{
    const char *faelle[] = {
        R"({})",
        R"({"id": "A1", "n": 3, "r": 2.0, "neg": -7, "ja": true, "nichts": null})",
        R"({"gross": 18446744073709551615, "klein": -9223372036854775808})",
        // stored timestamps and non-finite reals, nested as well
        R"({"am": {"$zeit": 1768467600000000}, "liste": [{"$zeit": -5}, {"$real": "NaN"}]})",
        R"({"a": {"$real": "Infinity"}, "b": {"$real": "-Infinity"}, "c": {"$real": "x"}})",
        // look-alikes stay maps: a second member, a value of another kind
        R"({"z": {"$zeit": 5, "x": 1}, "t": {"$zeit": "5"}, "u": {"$zeit": 1.5}})",
        R"({"r": {"$real": 1}, "leer": {"$real": "NaN", "$zeit": 3}})",
        // escaped keys: "$$x" is the field "$x", and "$$zeit" no timestamp
        R"({"$$preis": 5, "m": {"$$zeit": 7}, "$$$drei": 1})",
        // deeper structure, repeated names, text with escapes and umlauts
        R"({"positionen": [{"text": "Leuchte", "menge": 4}, {"text": "Kabel \"NYM\"\n", "menge": 1}],
            "reaktionen": {"hilfreich": ["uA", "uB"], "daumen": []}, "name": "Müller \u00e4"})",
        // a top-level value that is no object
        R"([1, 2, 3])",
        R"("text")",
    };
    PostgresDatenLeser leser;
    for (const char *fall : faelle) {
        SCOPED_TRACE(fall);
        const QByteArray text(fall);
        const CloudMap erwartet = heim::dekodiere(text);
        const CloudMap gelesen = leser.lies(text);
        // the stored form tells every kind apart (CloudWert's == takes 1 for 1.0 and never
        // NaN for NaN)
        EXPECT_EQ(heim::kodiere(gelesen), heim::kodiere(erwartet));
    }
}

// A few fields read from a document give exactly those fields of the whole document, whatever
// they hold and however the rest of it is spelt; text the reader cannot take is left to the
// whole read.
TEST(PostgresDatenLeser, EinzelneFelderWieDasGanzeDokument)
{
    const char *faelle[] = {
        R"({"eigentuemerId": "u1", "n": 3, "r": 2.0, "ja": true, "nichts": null, "g": 18446744073709551615})",
        R"({"am": {"$zeit": 1768467600000000}, "liste": [{"$zeit": -5}, {"$real": "NaN"}], "x": 1})",
        R"({"z": {"$zeit": 5, "x": 1}, "t": {"$zeit": "5"}, "$$am": 7, "m": {"$$zeit": 7}})",
        R"({"freigegebeneUids": ["a", "b\u00e4"], "tief": {"a": [[{"b": []}]]}, "s": "}{\"]"})",
        // keys spelt with escapes, space as the server writes it, a field twice
        R"({"eigentuemer\u0049d" : "u2" , "n":1,"n":2})",
        // brackets and quotes inside strings of members in between, line breaks between members
        "{ \"x\" : [ \"]\" , {\"y\":\"\\\\\\\"}[\"}, -1.5e3 ] "
        ",\r\n\t\"eigentuemerId\":\"u3\",\"w\":false }",
        // strings that end right behind escaped backslashes, one with a quote escaped before
        R"({"a": "x\\", "b": ["\\\\"], "c": "\\\"", "eigentuemerId": "u4"})",
        R"({})",
    };
    DokumentFelderLeser leser;
    for (const char *fall : faelle) {
        SCOPED_TRACE(fall);
        const QByteArray text(fall);
        const CloudMap ganz = heim::dekodiere(text);
        QList<QByteArray> felder = {"fehlt"};
        CloudMap erwartet;
        for (auto it = ganz.cbegin(); it != ganz.cend(); ++it) {
            if (it.key().startsWith(u'$'))
                continue;
            felder.append(it.key().toUtf8());
            erwartet.insert(it.key(), it.value());
        }
        const auto gelesen = leser.lies(text, felder);
        ASSERT_TRUE(gelesen.has_value());
        EXPECT_EQ(heim::kodiere(*gelesen), heim::kodiere(erwartet));
        // only what was asked for
        EXPECT_EQ(leser.lies(text, {"fehlt"}), CloudMap {});
    }
    for (const char *kaputt : {R"({"a": )",
                               R"([1, 2])",
                               R"("text")",
                               R"({"a": 1e999})",
                               "",
                               R"({"b": "offen)",
                               R"({"b": "offen\", "a": 1})",
                               R"({"b": [1, {"c": 2}, "a": 1})",
                               R"({"b" 1, "a": 1})",
                               R"({"a": 1,})"})
        EXPECT_FALSE(leser.lies(QByteArray(kaputt), {"a"}).has_value()) << kaputt;
}

TEST(PostgresDatenLeser, SonderwerteUndArten)
{
    PostgresDatenLeser leser;
    const CloudMap m =
        leser.lies(R"({"am": {"$zeit": 42}, "nan": {"$real": "NaN"}, "g": 2, "r": 2.0})");
    EXPECT_EQ(m.value(u"am"_s).zeit(), Zeitstempel {42});
    EXPECT_TRUE(std::isnan(m.value(u"nan"_s).zahl().value_or(0)));
    EXPECT_EQ(m.value(u"g"_s).art(), CloudWert::Art::ganz);
    EXPECT_EQ(m.value(u"r"_s).art(), CloudWert::Art::real);
}

TEST(PostgresDatenLeser, FehlerhafterText)
{
    struct Fall
    {
        QByteArray text;
        QString meldung;
    };
    const Fall faelle[] = {
        {R"({"a": )", u"Kein gültiges JSON"_s},
        {R"({"a": 1e999})", u"Zahl außerhalb des Wertebereichs"_s},
        {QByteArray(300, '[') + QByteArray(300, ']'), u"zu tief verschachtelt"_s},
    };
    PostgresDatenLeser leser;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text.left(40).toStdString());
        try {
            (void)leser.lies(fall.text);
            ADD_FAILURE() << "gelesen";
        } catch (const json::LeseFehler &f) {
            EXPECT_TRUE(QString::fromUtf8(f.what()).contains(fall.meldung)) << f.what();
        }
        EXPECT_THROW((void)heim::dekodiere(fall.text), json::LeseFehler);
    }
}
