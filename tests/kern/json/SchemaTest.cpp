#include "kern/json/Schema.h"

#include "hilfen/TestHilfen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace beispiel {

enum class Art { lssB16, fiSchalter, reserve };

inline const NamensTabelle<Art> &namensTabelle(Art)
{
    static const NamensTabelle<Art> t {
        {Art::lssB16, u"lssB16"_s},
        {Art::fiSchalter, u"fiSchalter"_s},
        {Art::reserve, u"reserve"_s},
        // an older name, read but never written
        {Art::fiSchalter, u"rcd"_s},
    };
    return t;
}

struct Punkt
{
    double x = 0;
    double y = 0;
    bool operator==(const Punkt &) const = default;
};

const json::Schema<Punkt> &jsonSchema(const Punkt *)
{
    static const json::Schema<Punkt> s = [] {
        json::Schema<Punkt> s;
        s.feld("x", &Punkt::x).pflicht();
        s.feld("y", &Punkt::y).pflicht();
        return s;
    }();
    return s;
}

struct Modul
{
    QString id;
    Art typ = Art::lssB16;
    int breite = 1;
    double hoehe = std::nan("");
    std::optional<QString> notiz;
    QList<Punkt> punkte;
    QMap<int, QString> beschriftung;
    json::Rest extras;
    bool operator==(const Modul &) const = default;
};

int breiteVon(Art a)
{
    return a == Art::fiSchalter ? 2 : 1;
}

const json::Schema<Modul> &jsonSchema(const Modul *)
{
    static const json::Schema<Modul> s = [] {
        json::Schema<Modul> s;
        s.feld("id", &Modul::id).pflicht();
        s.feld("typ", &Modul::typ).sonst(Art::reserve);
        s.feld("breite", &Modul::breite)
            .standardAus([](const Modul &m) { return breiteVon(m.typ); })
            .nurWennAnders();
        s.feld("hoehe", &Modul::hoehe).alias(u"hoeheM"_s);
        s.feld("notiz", &Modul::notiz).nurWennVorhanden();
        s.feld("punkte", &Modul::punkte).nurWennAnders();
        s.feld("beschriftung", &Modul::beschriftung).nurWennAnders();
        s.extras(&Modul::extras);
        return s;
    }();
    return s;
}

} // namespace beispiel

using beispiel::Art;
using beispiel::Modul;

namespace {
QByteArray text(const json::Json &j)
{
    return json::schreibe(j);
}
} // namespace

TEST(JsonSchema, StandardwerteUndWasGeschriebenWird)
{
    const Modul m = json::lese<Modul>(json::Json::parse(R"({"id":"m1"})"));
    EXPECT_EQ(m.typ, Art::lssB16);
    EXPECT_EQ(m.breite, 1);
    EXPECT_TRUE(std::isnan(m.hoehe));
    // NaN has no JSON form: null, which reads back as the default.
    EXPECT_EQ(text(json::schreibe(m)), R"({"id":"m1","typ":"lssB16","hoehe":null})");
}

TEST(JsonSchema, BerechneterStandardFolgtFruehererFeldern)
{
    const Modul fi = json::lese<Modul>(json::Json::parse(R"({"id":"f","typ":"rcd"})"));
    EXPECT_EQ(fi.typ, Art::fiSchalter);
    EXPECT_EQ(fi.breite, 2);
    EXPECT_EQ(text(json::schreibe(fi)), R"({"id":"f","typ":"fiSchalter","hoehe":null})");
    // A stored width wins over the type's.
    const Modul breit =
        json::lese<Modul>(json::Json::parse(R"({"id":"f","typ":"fiSchalter","breite":4})"));
    EXPECT_EQ(breit.breite, 4);
    EXPECT_EQ(json::schreibe(breit)["breite"], 4);
}

TEST(JsonSchema, RundreiseBehaeltUnbekannteSchluesselUndReihenfolge)
{
    const auto ein = json::Json::parse(
        R"({"id":"m","zukunft":{"a":[1,2.0]},"typ":"reserve","breite":3,"hoehe":2.5,"notiz":"x",)"
        R"("punkte":[{"x":1,"y":2.5}],"beschriftung":{"2":"L1","10":"N"}})");
    const Modul m = json::lese<Modul>(ein);
    EXPECT_EQ(m.beschriftung.value(10), u"N"_s);
    EXPECT_EQ(m.punkte, (QList<beispiel::Punkt> {{1, 2.5}}));
    const json::Json aus = json::schreibe(m);
    EXPECT_EQ(
        text(aus),
        R"({"id":"m","typ":"reserve","breite":3,"hoehe":2.5,"notiz":"x","punkte":[{"x":1.0,"y":2.5}],)"
        R"("beschriftung":{"2":"L1","10":"N"},"zukunft":{"a":[1,2.0]}})");
    EXPECT_EQ(json::lese<Modul>(aus), m);
}

TEST(JsonSchema, AltSchluesselUndUnbekannterName)
{
    const Modul m =
        json::lese<Modul>(json::Json::parse(R"({"id":"m","typ":"neuerTyp","hoeheM":1.2})"));
    EXPECT_EQ(m.typ, Art::reserve);
    EXPECT_DOUBLE_EQ(m.hoehe, 1.2);
    EXPECT_FALSE(json::schreibe(m).contains("hoeheM"));
    EXPECT_TRUE(m.extras.leer());
}

TEST(JsonSchema, FehlerNennenDenPfad)
{
    struct Fall
    {
        const char *json;
        QString pfad;
    };
    const Fall faelle[] = {
        {R"({"typ":"lssB16"})", u"$.id"_s},
        {R"({"id":7})", u"$.id"_s},
        {R"({"id":"m","punkte":[{"x":1,"y":2},{"x":"a","y":2}]})", u"$.punkte[1].x"_s},
        {R"({"id":"m","beschriftung":{"L":"x"}})", u"$.beschriftung.L"_s},
        {R"([1])", u"$"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        try {
            (void)json::lese<Modul>(json::Json::parse(fall.json));
            ADD_FAILURE() << "kein Fehler";
        } catch (const json::LeseFehler &f) {
            EXPECT_EQ(f.pfad(), fall.pfad);
        }
    }
}

TEST(JsonSchema, NachsichtigFaelltAufStandardZurueckUndWarnt)
{
    Warnungen warnungen;
    const Modul m = json::leseNachsichtig<Modul>(
        json::Json::parse(R"({"id":"m","breite":"zwei","hoehe":true})"),
        warnungen,
        u"$.module[4]"_s);
    EXPECT_EQ(m.breite, 1);
    EXPECT_TRUE(std::isnan(m.hoehe));
    ASSERT_EQ(warnungen.size(), 2);
    EXPECT_EQ(warnungen[0].ort, u"$.module[4].breite"_s);
}

TEST(JsonSchema, ZahlenUndNichtEndlicheWerte)
{
    Modul m;
    m.id = u"m"_s;
    m.hoehe = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(json::schreibe(m)["hoehe"].is_null());
    // 3.0 written by an older build reads as an integer count.
    EXPECT_EQ(json::lese<Modul>(json::Json::parse(R"({"id":"m","breite":3.0})")).breite, 3);
    EXPECT_EQ(json::lese<Modul>(json::Json::parse(R"({"id":"m","hoehe":3})")).hoehe, 3.0);
}

#include "kern/json/Punkte.h"

namespace beispiel {
struct Umriss
{
    QPointF mitte;
    QList<QPointF> polygon;
    json::Rest extras;
    bool operator==(const Umriss &) const = default;
};

const json::Schema<Umriss> &jsonSchema(const Umriss *)
{
    static const json::Schema<Umriss> s = [] {
        json::Schema<Umriss> s;
        s.feld<QPointF, json::PunktXY>("mitteM", &Umriss::mitte);
        s.feld<QList<QPointF>, json::Liste<json::PunktDxDy>>("polygon", &Umriss::polygon);
        return s;
    }();
    return s;
}
} // namespace beispiel

TEST(JsonSchema, PunktFormen)
{
    const auto j = json::Json::parse(
        R"({"mitteM":{"x":1.5,"y":-2},"polygon":[{"dx":0,"dy":0},{"dx":50,"dy":25.5}]})");
    const auto u = json::lese<beispiel::Umriss>(j);
    EXPECT_EQ(u.mitte, QPointF(1.5, -2));
    EXPECT_EQ(u.polygon, (QList<QPointF> {{0, 0}, {50, 25.5}}));
    EXPECT_EQ(json::lese<beispiel::Umriss>(json::schreibe(u)), u);
    try {
        (void)json::lese<beispiel::Umriss>(json::Json::parse(R"({"mitteM":{"x":1},"polygon":[]})"));
        ADD_FAILURE();
    } catch (const json::LeseFehler &f) {
        EXPECT_EQ(f.pfad(), u"$.mitteM.y"_s);
    }
}

namespace beispiel {
struct Regeln
{
    double pflichtZahl = 0;
    int anzahl = 1;
    std::optional<int> index;
    Art typ = Art::lssB16;
    std::optional<Art> montage;
    QMap<int, QString> texte;
    QList<Art> arten;
    Modul modul;
    bool operator==(const Regeln &) const = default;
};

const json::Schema<Regeln> &jsonSchema(const Regeln *)
{
    static const json::Schema<Regeln> s = [] {
        json::Schema<Regeln> s;
        s.feld("pflichtZahl", &Regeln::pflichtZahl).pflicht();
        s.feld("anzahl", &Regeln::anzahl).nurGanzzahl();
        s.feld("index", &Regeln::index).nurGanzzahl().nurWennVorhanden();
        s.feld("typ", &Regeln::typ).unbekannt(Art::reserve);
        s.feld("montage", &Regeln::montage)
            .alias(u"montageAlt"_s)
            .unbekannt(std::nullopt)
            .nurWennVorhanden();
        s.feld("texte", &Regeln::texte).nurWenn([](const QMap<int, QString> &m) {
            return !m.isEmpty();
        });
        s.feld("arten", &Regeln::arten).unbekannt({}).nurWennAnders();
        s.feld("modul", &Regeln::modul);
        return s;
    }();
    return s;
}
} // namespace beispiel

namespace {
beispiel::Regeln regeln(const char *text)
{
    return json::lese<beispiel::Regeln>(json::Json::parse(text));
}

QString fehlerPfad(const char *text)
{
    try {
        (void)regeln(text);
    } catch (const json::LeseFehler &f) {
        return f.pfad();
    }
    return {};
}
} // namespace

TEST(JsonSchema, UnbekannterNameIstKeineFalscheArt)
{
    const char *modul = R"("modul":{"id":"m"})";
    const auto r = regeln((std::string(R"({"pflichtZahl":1,"typ":"neu",)") + modul + "}").c_str());
    EXPECT_EQ(r.typ, Art::reserve);
    // A number where a name belongs is no unknown name: it fails.
    EXPECT_EQ(fehlerPfad(R"({"pflichtZahl":1,"typ":3,"modul":{"id":"m"}})"), u"$.typ"_s);
    // An unknown name inside a list is not the list's own value: the list's fallback stays out.
    EXPECT_EQ(fehlerPfad(R"({"pflichtZahl":1,"arten":["reserve","x"],"modul":{"id":"m"}})"),
              u"$.arten[1]"_s);
    Warnungen warnungen;
    const auto nachsichtig = json::leseNachsichtig<beispiel::Regeln>(
        json::Json::parse(R"({"pflichtZahl":1,"typ":"neu","modul":{"id":"m"}})"), warnungen);
    EXPECT_EQ(nachsichtig.typ, Art::reserve);
    EXPECT_EQ(warnungen.size(), 1);
}

TEST(JsonSchema, NurGanzzahlLehntReelleZahlenAb)
{
    const char *modul = R"(,"modul":{"id":"m"}})";
    auto mit = [&](const char *anfang) { return std::string(anfang) + modul; };
    EXPECT_EQ(regeln(mit(R"({"pflichtZahl":1,"anzahl":4,"index":2)").c_str()).index, 2);
    EXPECT_EQ(fehlerPfad(mit(R"({"pflichtZahl":1,"anzahl":4.0)").c_str()), u"$.anzahl"_s);
    EXPECT_EQ(fehlerPfad(mit(R"({"pflichtZahl":1,"index":1.5)").c_str()), u"$.index"_s);
    EXPECT_EQ(regeln(mit(R"({"pflichtZahl":1,"index":null)").c_str()).index, std::nullopt);
}

TEST(JsonSchema, AliasWennNeuerSchluesselFehltOderNullIst)
{
    struct Fall
    {
        const char *json;
        std::optional<Art> montage;
    };
    const Fall faelle[] = {
        {R"({"montage":"fiSchalter","montageAlt":"reserve"})", Art::fiSchalter},
        {R"({"montage":null,"montageAlt":"reserve"})", Art::reserve},
        {R"({"montageAlt":"reserve"})", Art::reserve},
        // an unknown current name does not fall back to the older key
        {R"({"montage":"neu","montageAlt":"reserve"})", std::nullopt},
        {R"({"montage":null})", std::nullopt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        auto j = json::Json::parse(fall.json);
        j["pflichtZahl"] = 1;
        j["modul"] = {{"id", "m"}};
        const auto r = json::lese<beispiel::Regeln>(j);
        EXPECT_EQ(r.montage, fall.montage);
        EXPECT_FALSE(json::schreibe(r).contains("montageAlt"));
    }
}

TEST(JsonSchema, BedingtesSchreibenUndNichtEndlichePflichtzahl)
{
    beispiel::Regeln r;
    r.modul.id = u"m"_s;
    r.pflichtZahl = std::numeric_limits<double>::quiet_NaN();
    const json::Json aus = json::schreibe(r);
    EXPECT_FALSE(aus.contains("texte"));
    EXPECT_TRUE(aus["pflichtZahl"].is_null());
    // What was written must read back: the required number becomes NaN again.
    const auto zurueck = json::lese<beispiel::Regeln>(aus);
    EXPECT_TRUE(std::isnan(zurueck.pflichtZahl));
    EXPECT_EQ(text(aus).contains("NaN"), false);
    r.texte.insert(3, u"x"_s);
    EXPECT_EQ(json::schreibe(r)["texte"], json::Json::parse(R"({"3":"x"})"));
    EXPECT_EQ(fehlerPfad(R"({"modul":{"id":"m"}})"), u"$.pflichtZahl"_s);
}

TEST(JsonSchema, GanzzahlenAusserhalbIhresBereichsSindLeseFehler)
{
    // A real beyond the integer's range must never reach a cast: that is undefined behaviour.
    struct Fall
    {
        const char *breite;
        std::optional<int> erwartet;
    };
    const Fall faelle[] = {
        {"1e300", std::nullopt},
        {"-1e300", std::nullopt},
        {"3e9", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648.5", -2147483647 - 1},
        {"7.9", 7},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.breite);
        const QByteArray text = QByteArray(R"({"id":"m","breite":)") + fall.breite + "}";
        if (fall.erwartet) {
            EXPECT_EQ(json::lese<Modul>(json::lies(text)).breite, *fall.erwartet);
            continue;
        }
        try {
            (void)json::lese<Modul>(json::lies(text));
            ADD_FAILURE() << "kein Fehler";
        } catch (const json::LeseFehler &f) {
            EXPECT_EQ(f.pfad(), u"$.breite"_s);
        }
        // leniently the field keeps its default and the record is still read
        Warnungen warnungen;
        EXPECT_EQ(json::leseNachsichtig<Modul>(json::lies(text), warnungen).breite, 1);
        EXPECT_EQ(warnungen.size(), 1);
    }
    // the same holds inside lists and maps, and for a strict-integer field
    EXPECT_EQ(fehlerPfad(R"({"pflichtZahl":1,"anzahl":1e300,"modul":{"id":"m"}})"), u"$.anzahl"_s);
    EXPECT_EQ(fehlerPfad(R"({"pflichtZahl":1,"texte":{"99999999999":"x"},"modul":{"id":"m"}})"),
              u"$.texte.99999999999"_s);
}

TEST(JsonSchema, TieferUnbekannterSchluesselWirdGelesenUndGeschrieben)
{
    // Up to the reader's limit a newer build's deep value is kept and written back unchanged.
    const int tiefe = json::maxTiefe - 1;
    const QByteArray tief = QByteArray("[").repeated(tiefe) + QByteArray("]").repeated(tiefe);
    // a height, since the default NaN never equals itself
    const QByteArray text = R"({"id":"m","hoehe":1,"zukunft":)" + tief + "}";
    const Modul m = json::lese<Modul>(json::lies(text));
    ASSERT_FALSE(m.extras.leer());
    const Modul kopie = m;
    EXPECT_EQ(kopie, m);
    const QByteArray geschrieben = json::schreibe(json::schreibe(m));
    EXPECT_TRUE(geschrieben.endsWith(R"("zukunft":)" + tief + "}"));
    EXPECT_EQ(json::lese<Modul>(json::lies(geschrieben)), m);
    // one level more and the text is refused before any record sees it
    const QByteArray zuTief = R"({"id":"m","zukunft":[)" + tief + "]}";
    EXPECT_THROW((void)json::lies(zuTief), json::LeseFehler);
}

TEST(JsonSchema, BehalteneSchluesselVergleichenNachInhalt)
{
    const auto lese = [](const char *text) { return json::lese<Modul>(json::lies(text)); };
    EXPECT_EQ(lese(R"({"id":"m","hoehe":1,"z":[1,{"a":2}]})"),
              lese(R"({"id":"m","hoehe":1,"z":[1,{"a":2}]})"));
    EXPECT_NE(lese(R"({"id":"m","hoehe":1,"z":[1,{"a":2}]})"),
              lese(R"({"id":"m","hoehe":1,"z":[1,{"a":3}]})"));
    EXPECT_NE(lese(R"({"id":"m","hoehe":1,"z":1})"), lese(R"({"id":"m","hoehe":1})"));
}

namespace beispiel {
struct Strecke
{
    QList<Punkt> punkte;
    json::Rest extras;
    bool operator==(const Strecke &) const = default;
};

const json::Schema<Strecke> &jsonSchema(const Strecke *)
{
    static const json::Schema<Strecke> s = [] {
        json::Schema<Strecke> s;
        s.feld<QList<Punkt>, json::ListeParallel<Punkt>>("punkte", &Strecke::punkte);
        s.extras(&Strecke::extras);
        return s;
    }();
    return s;
}
} // namespace beispiel

// Read side by side, the list must still come out in order and fail as an ordered read does:
// with the first bad element, and a lenient read warns in element order.
TEST(JsonSchema, ParallelGeleseneListeGleichtDerGeordneten)
{
    json::Json punkte = json::Json::array();
    for (int i = 0; i < 500; ++i)
        punkte.push_back({{"x", i}, {"y", -i}});
    const auto strecke = json::lese<beispiel::Strecke>(json::Json {{"punkte", punkte}});
    ASSERT_EQ(strecke.punkte.size(), 500);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(strecke.punkte[i], (beispiel::Punkt {double(i), double(-i)}));
    EXPECT_EQ(json::schreibe(strecke), (json::Json {{"punkte", punkte}}));

    punkte[7]["x"] = "sieben";
    punkte[300]["y"] = "dreihundert";
    punkte[3]["x"] = "drei";
    try {
        (void)json::lese<beispiel::Strecke>(json::Json {{"punkte", punkte}});
        ADD_FAILURE() << "kein Fehler";
    } catch (const json::LeseFehler &f) {
        EXPECT_EQ(f.pfad(), u"$.punkte[3].x"_s);
    }

    Warnungen warnungen;
    const auto nachsichtig =
        json::leseNachsichtig<beispiel::Strecke>(json::Json {{"punkte", punkte}}, warnungen);
    EXPECT_EQ(nachsichtig.punkte.size(), 500);
    ASSERT_EQ(warnungen.size(), 3);
    EXPECT_EQ(warnungen[0].ort, u"$.punkte[3].x"_s);
    EXPECT_EQ(warnungen[1].ort, u"$.punkte[7].x"_s);
    EXPECT_EQ(warnungen[2].ort, u"$.punkte[300].y"_s);
}
