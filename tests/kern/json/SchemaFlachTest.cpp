// A part a record is built on, written flat among the record's own keys by the part's one schema.
#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace schemaflach {

struct Kopf
{
    QString name;
    double satz = 19.0;
    bool frei = false;
    std::optional<QString> notiz;
    bool operator==(const Kopf &) const = default;
};

const json::Schema<Kopf> &jsonSchema(const Kopf *)
{
    static const json::Schema<Kopf> s = [] {
        json::Schema<Kopf> s;
        s.feld("name", &Kopf::name).alias(u"kunde"_s).sonst({});
        s.feld("satz", &Kopf::satz).sonst(19.0);
        s.feld("frei", &Kopf::frei);
        s.feld("notiz", &Kopf::notiz).nurWennVorhanden();
        return s;
    }();
    return s;
}

// Its own keys before, between and after the part's, as a stored layout had them.
struct Beleg : Kopf
{
    QString id;
    qint64 stufe = 0;
    json::Rest extras;
    bool operator==(const Beleg &) const = default;
};

const json::Schema<Beleg> &jsonSchema(const Beleg *)
{
    static const json::Schema<Beleg> s = [] {
        json::Schema<Beleg> s;
        s.feld("id", &Beleg::id).pflicht();
        s.flach(jsonSchema(static_cast<const Kopf *>(nullptr)), {"name"});
        s.feld("stufe", &Beleg::stufe).sonst(0);
        s.flach(jsonSchema(static_cast<const Kopf *>(nullptr)), {"frei", "satz", "notiz"});
        s.extras(&Beleg::extras);
        return s;
    }();
    return s;
}

TEST(SchemaFlach, SchreibtDieTeilfelderAnIhrerStelle)
{
    Beleg b;
    b.id = u"b1"_s;
    b.name = u"Maier"_s;
    b.stufe = 2;
    b.satz = 7.0;
    b.frei = true;
    EXPECT_EQ(json::schreibe(json::schreibe(b)),
              R"({"id":"b1","name":"Maier","stufe":2,"frei":true,"satz":7.0})");
    b.notiz = u"Hof"_s;
    const QByteArray text = json::schreibe(json::schreibe(b));
    EXPECT_EQ(json::lese<Beleg>(json::lies(text)), b);
    EXPECT_EQ(json::leseText<Beleg>(text), b);
}

TEST(SchemaFlach, LiestDieRegelnDesTeils)
{
    // the part's alias, its defaults, and a bad value falling back with the part's key in the path
    Warnungen w;
    const Beleg b = json::leseNachsichtig<Beleg>(
        json::lies(R"({"id":"b2","kunde":"Alt","satz":"x","morgen":1})"), w);
    EXPECT_EQ(b.name, u"Alt"_s);
    EXPECT_EQ(b.satz, 19.0);
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w.front().ort, u"$.satz"_s);
    // a key the part claims is no unknown key; an unknown one stays
    EXPECT_EQ(json::schreibe(json::schreibe(b)),
              R"({"id":"b2","name":"Alt","stufe":0,"frei":false,"satz":19.0,"morgen":1})");
}

TEST(SchemaFlach, ZeileUndFelderWieDieEigenen)
{
    const auto &s = jsonSchema(static_cast<const Beleg *>(nullptr));
    std::vector<std::string> namen;
    for (const auto &f : s.felder())
        namen.push_back(f.schluessel);
    EXPECT_EQ(namen, (std::vector<std::string> {"id", "name", "stufe", "frei", "satz", "notiz"}));

    Beleg b;
    b.id = u"b3"_s;
    b.name = u"Roth"_s;
    b.frei = true;
    b.notiz = u"n"_s;
    const std::vector<std::string> spalten {"notiz", "id", "satz", "name", "frei"};
    std::unordered_map<std::string, qsizetype> index;
    for (qsizetype i = 0; i < qsizetype(spalten.size()); ++i)
        index.emplace(spalten[std::size_t(i)], i);
    EXPECT_EQ(s.zeile(b, s.zeilenSpalten(spalten)),
              json::zeileAusObjekt(json::schreibe(b), index, qsizetype(spalten.size())));
}

TEST(SchemaFlach, EinFremderSchluesselIstEinFehler)
{
    json::Schema<Beleg> s;
    EXPECT_THROW(s.flach(jsonSchema(static_cast<const Kopf *>(nullptr)), {"stufe"}),
                 std::logic_error);
}

} // namespace schemaflach
