#include "models/projekt/PlanMetadaten.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace plandaten;

namespace planmetadatentest {

namespace {

RevisionsEintrag revision(const QString &index, const QDateTime &datum)
{
    RevisionsEintrag r;
    r.index = index;
    r.datum = datum;
    r.anlass = u"Änderung"_s;
    r.bearbeiter = u"Anna"_s;
    return r;
}

QDateTime zeit(int tag, int monat = 3)
{
    return QDateTime(QDate(2026, monat, tag), QTime(9, 30, 15, 250));
}

} // namespace

// Labels are what sheets and the directory print; names are what the archive stores.
TEST(PlanMetadaten, BezeichnungenUndNamen)
{
    EXPECT_EQ(bezeichnung(PlanArt::ansichtsplan), u"Ansicht"_s);
    EXPECT_EQ(bezeichnung(PlanArt::rettungsweg), u"Rettungswegeplan"_s);
    EXPECT_EQ(bezeichnung(PlanArt::bemassungsplan), u"Bemaßungsplan"_s);
    EXPECT_EQ(bezeichnung(PlanArt::fluchtRettung), u"Flucht- und Rettungsplan"_s);
    EXPECT_EQ(bezeichnung(PlanMassstab::m_1_5000), u"1:5000"_s);
    EXPECT_EQ(bezeichnung(PlanMassstab::m_1_1), u"1:1"_s);
    EXPECT_EQ(kurzzeichen(PapierOrientierung::hochkant), u"h"_s);
    EXPECT_EQ(kurzzeichen(PapierOrientierung::quer), u"q"_s);
    // every value comes back from its own stored name
    for (int i = 0; i <= int(PlanArt::notleuchten); ++i)
        EXPECT_EQ(planArtAus(name(PlanArt(i))), PlanArt(i)) << name(PlanArt(i)).toStdString();
    for (int i = 0; i <= int(PlanMassstab::m_1_1); ++i)
        EXPECT_EQ(massstabAus(name(PlanMassstab(i))), PlanMassstab(i));
    // ISO 216 A series, portrait (ISO 216:2007, table 1)
    const struct
    {
        NormPapierformat f;
        const char16_t *label;
        double b, h;
    } iso[] = {{NormPapierformat::a0, u"A0", 841, 1189},
               {NormPapierformat::a1, u"A1", 594, 841},
               {NormPapierformat::a2, u"A2", 420, 594},
               {NormPapierformat::a3, u"A3", 297, 420},
               {NormPapierformat::a4, u"A4", 210, 297}};
    for (const auto &z : iso) {
        EXPECT_EQ(bezeichnung(z.f), QString::fromUtf16(z.label));
        EXPECT_EQ(papierformatAus(name(z.f)), z.f);
        EXPECT_EQ(hochkantMm(z.f), QSizeF(z.b, z.h));
    }
}

// Without revisions the first issue stands; with A then B, B's index and date, even when B is
// dated before A: the list is never sorted.
TEST(PlanMetadaten, AktuellerIndexUndDatum)
{
    const PlanMetadaten ohne(PlanArt::elektroplan,
                             u"E-01"_s,
                             u"EG"_s,
                             NormPapierformat::a1,
                             PapierOrientierung::hochkant,
                             {},
                             std::nullopt,
                             std::nullopt,
                             {.erstAusgabe = zeit(1)});
    EXPECT_EQ(ohne.aktuellerIndex(), u"—"_s);
    EXPECT_EQ(ohne.aktuellesDatum(), zeit(1));
    EXPECT_FALSE(ohne.toJson().contains("revisionen"));
    EXPECT_EQ(ohne.blattMm(), QSizeF(594, 841));
    const PlanMetadaten mit(
        PlanArt::elektroplan,
        u"E-01"_s,
        u"EG"_s,
        NormPapierformat::a3,
        PapierOrientierung::quer,
        {},
        std::nullopt,
        std::nullopt,
        {.erstAusgabe = zeit(1),
         .revisionen = {revision(u"A"_s, zeit(20)), revision(u"B"_s, zeit(5))}});
    EXPECT_EQ(mit.aktuellerIndex(), u"B"_s);
    EXPECT_EQ(mit.aktuellesDatum(), zeit(5));
    EXPECT_EQ(mit.blattMm(), QSizeF(420, 297));
    // two records made without an id get different random ones
    EXPECT_NE(ohne.id(), mit.id());
    EXPECT_TRUE(QRegularExpression(
                    u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s)
                    .match(ohne.id())
                    .hasMatch())
        << ohne.id().toStdString();
}

// Written and read back: every field the same, id and first issue included; the title block
// writes only its given texts, and the record's keys come in their fixed order.
TEST(PlanMetadaten, JsonHinUndZurueck)
{
    RevisionsEintrag b = revision(u"b"_s, zeit(9, 4));
    b.gepruefteVon = u"Ben"_s;
    const PlanMetadaten voll(
        PlanArt::notleuchten,
        u"P-1UG-007"_s,
        u"Keller — Notleuchtenplan"_s,
        NormPapierformat::a0,
        PapierOrientierung::hochkant,
        {u"Stadt"_s, u"Rathaus"_s, u"Markt 1, 12345 Ort"_s, u"Büro"_s, u"Weg 2"_s},
        u"etage-1"_s,
        u"haus-1"_s,
        {.id = u"fest"_s,
         .massstab = PlanMassstab::m_1_50,
         .erstAusgabe = zeit(2),
         .revisionen = {revision(u"a"_s, zeit(3)), b},
         .vorgaengerPlanId = u"alt"_s,
         .pdfPfad = u"/plaene/p.pdf"_s});
    const PlanMetadaten knapp(PlanArt::werkplan,
                              u""_s,
                              u""_s,
                              NormPapierformat::a4,
                              PapierOrientierung::quer,
                              {.bauherr = u"Nur Bauherr"_s},
                              std::nullopt,
                              std::nullopt);
    for (const PlanMetadaten *p : {&voll, &knapp}) {
        SCOPED_TRACE(p->planNr().toStdString());
        const json::Json j = p->toJson();
        // through text as the project file holds it
        const PlanMetadaten zurueck = PlanMetadaten::fromJson(json::lies(json::schreibe(j)));
        EXPECT_EQ(zurueck, *p);
        EXPECT_EQ(zurueck.toJson(), j);
    }
    std::vector<std::string> schluessel;
    const json::Json vollJson = voll.toJson();
    for (const auto &[k, w] : vollJson.items())
        schluessel.push_back(k);
    EXPECT_EQ(schluessel,
              (std::vector<std::string> {"id",
                                         "planNr",
                                         "titel",
                                         "art",
                                         "massstab",
                                         "papierformat",
                                         "orientierung",
                                         "erstAusgabe",
                                         "revisionen",
                                         "plankopf",
                                         "etageId",
                                         "gebaeudeId",
                                         "vorgaengerPlanId",
                                         "pdfPfad"}));
    EXPECT_EQ(knapp.toJson()["plankopf"], json::lies(R"({"bauherr":"Nur Bauherr"})"));
    EXPECT_EQ(Plankopf {}.toJson(), json::Json::object());
    EXPECT_EQ(knapp.toJson().size(), 9u);
}

// Stored records as earlier builds and hands left them: the tolerant keys fall back, the
// required ones refuse the record with the key named.
TEST(PlanMetadaten, GespeicherteUndKaputteSaetze)
{
    // only the required keys, as an earlier build wrote a plan with a date alone
    const PlanMetadaten alt = PlanMetadaten::fromJson(
        json::lies(R"({"planNr":"P1","titel":"EG","erstAusgabe":"2026-01-01"})"));
    EXPECT_EQ(alt.art(), PlanArt::werkplan);
    EXPECT_EQ(alt.massstab(), PlanMassstab::m_1_100);
    EXPECT_EQ(alt.papierformat(), NormPapierformat::a3);
    EXPECT_EQ(alt.orientierung(), PapierOrientierung::quer);
    EXPECT_EQ(alt.erstAusgabe(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(alt.revisionen().isEmpty());
    EXPECT_EQ(alt.plankopf(), Plankopf {});
    EXPECT_FALSE(alt.id().isEmpty());
    EXPECT_FALSE(alt.etageId());

    const struct
    {
        const char *json;
        PlanArt art;
        PlanMassstab massstab;
        NormPapierformat format;
        PapierOrientierung orientierung;
    } nachsichtig[] = {
        {R"("art":"elektroplan","massstab":"m_1_20","papierformat":"a1","orientierung":"hochkant")",
         PlanArt::elektroplan,
         PlanMassstab::m_1_20,
         NormPapierformat::a1,
         PapierOrientierung::hochkant},
        {R"("art":"Grundriss","massstab":"1:100","papierformat":"A1","orientierung":"liegend")",
         PlanArt::werkplan,
         PlanMassstab::m_1_100,
         NormPapierformat::a3,
         PapierOrientierung::quer},
        {R"("art":7,"massstab":null,"papierformat":{},"orientierung":[])",
         PlanArt::werkplan,
         PlanMassstab::m_1_100,
         NormPapierformat::a3,
         PapierOrientierung::quer},
    };
    for (const auto &f : nachsichtig) {
        SCOPED_TRACE(f.json);
        const PlanMetadaten p = PlanMetadaten::fromJson(json::lies(
            QByteArray(R"({"planNr":"X","titel":"T","erstAusgabe":"2026-02-03T04:05:06",)") + f.json
            + "}"));
        EXPECT_EQ(p.art(), f.art);
        EXPECT_EQ(p.massstab(), f.massstab);
        EXPECT_EQ(p.papierformat(), f.format);
        EXPECT_EQ(p.orientierung(), f.orientierung);
        // what fell back is written under its own name and reads the same again
        EXPECT_EQ(PlanMetadaten::fromJson(p.toJson()), p);
    }

    const struct
    {
        const char *json;
        const char16_t *pfad;
    } kaputt[] = {
        {R"({"titel":"T","erstAusgabe":"2026-01-01"})", u"$.planNr"},
        {R"({"planNr":5,"titel":"T","erstAusgabe":"2026-01-01"})", u"$.planNr"},
        {R"({"planNr":"P","erstAusgabe":"2026-01-01"})", u"$.titel"},
        {R"({"planNr":"P","titel":"T"})", u"$.erstAusgabe"},
        {R"({"planNr":"P","titel":"T","erstAusgabe":"gestern"})", u"$.erstAusgabe"},
        {R"({"planNr":"P","titel":"T","erstAusgabe":20260101})", u"$.erstAusgabe"},
        {R"({"planNr":"P","titel":"T","erstAusgabe":"2026-01-01",
             "revisionen":[{"index":"a","datum":"2026-02-01T00:00:00","bearbeiter":"A"}]})",
         u"$.revisionen[0]"},
        {R"({"planNr":"P","titel":"T","erstAusgabe":"2026-01-01",
             "revisionen":[{"index":"a","datum":"bald","anlass":"x","bearbeiter":"A"}]})",
         u"$.revisionen[0]"},
        {R"({"planNr":"P","titel":"T","erstAusgabe":"2026-01-01","revisionen":{}})",
         u"$.revisionen"},
        {R"({"planNr":"P","titel":"T","erstAusgabe":"2026-01-01","plankopf":{"bauherr":3}})",
         u"$.plankopf.bauherr"},
        {R"([1,2])", u"$"},
    };
    for (const auto &f : kaputt) {
        SCOPED_TRACE(f.json);
        try {
            (void)PlanMetadaten::fromJson(json::lies(f.json));
            ADD_FAILURE() << "gelesen";
        } catch (const json::LeseFehler &fehler) {
            EXPECT_TRUE(fehler.pfad().startsWith(QString::fromUtf16(f.pfad)))
                << fehler.pfad().toStdString();
        }
    }
}

// A record the reader would refuse is never made, so never written: a revision without a date
// is turned away at once, and a first issue not given becomes now.
TEST(PlanMetadaten, NichtsUnlesbaresEntsteht)
{
    EXPECT_THROW((PlanMetadaten(PlanArt::werkplan,
                                u"P"_s,
                                u"T"_s,
                                NormPapierformat::a3,
                                PapierOrientierung::quer,
                                {},
                                std::nullopt,
                                std::nullopt,
                                {.revisionen = {revision(u"a"_s, QDateTime())}})),
                 Fehler);
    const QDateTime vorher = QDateTime::currentDateTime();
    const PlanMetadaten jetzt(PlanArt::werkplan,
                              u"P"_s,
                              u"T"_s,
                              NormPapierformat::a3,
                              PapierOrientierung::quer,
                              {},
                              std::nullopt,
                              std::nullopt);
    EXPECT_GE(jetzt.erstAusgabe(), vorher);
    EXPECT_EQ(PlanMetadaten::fromJson(jetzt.toJson()), jetzt);
    EXPECT_EQ(datumFormatiert(QDateTime(QDate(2024, 3, 5), QTime(23, 0))), u"05.03.2024"_s);
}

} // namespace planmetadatentest
