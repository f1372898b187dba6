#include "models/belege/BelegNotiz.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Z = BelegNotizZielgruppe;
using A = BelegNotizAltform;

json::Json ausText(const char *text)
{
    return json::lies(QByteArray(text));
}

} // namespace

// Only texts that name a tag count, each once, in list order; anything but a list is no tag.
TEST(BelegNotiz, TagsAusJson)
{
    struct Fall
    {
        const char *json;
        BelegNotizTags tags;
    };
    const Fall faelle[] = {
        {R"(["kundeRechnung", 7, "x", "kundeRechnung"])", {Z::kundeRechnung}},
        {R"(["lagerWareneingang", "intern"])", {Z::lagerWareneingang, Z::intern}},
        {R"("kundeRechnung")", {}},
        {R"({"a": "intern"})", {}},
        {R"(null)", {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(belegnotiz::tagsAusJson(ausText(fall.json)), fall.tags);
    }
    EXPECT_EQ(belegnotiz::tagsZuJson({Z::kundeMahnung, Z::intern}),
              ausText(R"(["kundeMahnung", "intern"])"));
}

// Older notes carried one audience text, read per kind; `tags` wins over it when present.
TEST(BelegNotiz, AlteZielgruppeJeBelegart)
{
    struct Fall
    {
        A art;
        const char *json;
        BelegNotizTags tags;
    };
    const Fall faelle[] = {
        {A::auftrag,
         R"({"zielgruppe": "alleBelege"})",
         {Z::kundeAuftragsbestaetigung, Z::kundeRechnung}},
        {A::angebot,
         R"({"zielgruppe": "alleBelege"})",
         {Z::kundeAngebot, Z::kundeAuftragsbestaetigung, Z::kundeRechnung}},
        {A::anfrage, R"({"zielgruppe": "grosshandel"})", {Z::lieferantAnfrage}},
        {A::angebot, R"({"zielgruppe": "grosshandel"})", {Z::lieferantBestellung}},
        {A::auftrag, R"({"zielgruppe": "grosshandel"})", {Z::lieferantBestellung}},
        {A::bestellung, R"({"zielgruppe": "intern"})", {Z::intern}},
        {A::rechnung, R"({"zielgruppe": "kunde"})", {Z::kundeRechnung}},
        {A::rechnung, R"({"zielgruppe": "Kunde"})", {Z::intern}},
        {A::angebot,
         R"({"tags": ["kundeMahnung"], "zielgruppe": "alleBelege"})",
         {Z::kundeMahnung}},
        {A::angebot, R"({"tags": null, "zielgruppe": "nurRechnung"})", {Z::kundeRechnung}},
        {A::angebot, R"({})", {Z::intern}},
        {A::keine, R"({"zielgruppe": "alleBelege"})", {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(belegnotiz::lese(ausText(fall.json), fall.art).tags, fall.tags);
    }
}

// Written and read again, a note stays the same; without an id it gets one.
TEST(BelegNotiz, RundreiseUndFilter)
{
    const BelegNotiz n {u"n1"_s, {Z::kundeRechnung, Z::intern}, u"Zufahrt über Hof"_s};
    EXPECT_EQ(belegnotiz::lese(belegnotiz::schreibe(n), A::angebot), n);
    EXPECT_FALSE(belegnotiz::lese(ausText(R"({"text": "x"})"), A::keine).id.isEmpty());

    const BelegNotiz intern {u"n2"_s, {Z::intern}, u"nur wir"_s};
    EXPECT_EQ(belegnotiz::fuer({n, intern}, Z::kundeRechnung), QList<BelegNotiz> {n});
    EXPECT_EQ(belegnotiz::fuer({n, intern}, Z::kundeAngebot), QList<BelegNotiz> {});
}

// A tap removes a chosen tag; tapped again it comes back at the end.
TEST(BelegNotiz, UmschaltenUndKategorien)
{
    BelegNotizTags t {Z::kundeAngebot, Z::kundeRechnung};
    t = belegnotiz::umschalten(t, Z::kundeAngebot);
    EXPECT_EQ(t, (BelegNotizTags {Z::kundeRechnung}));
    t = belegnotiz::umschalten(t, Z::kundeAngebot);
    EXPECT_EQ(t, (BelegNotizTags {Z::kundeRechnung, Z::kundeAngebot}));

    EXPECT_EQ(belegnotiz::tagsDerKategorie(BelegNotizKategorie::lager),
              (QList<Z> {Z::lagerWareneingang, Z::lagerLieferscheinAnLager}));
    EXPECT_EQ(belegnotiz::tagsDerKategorie(BelegNotizKategorie::kunde).size(), 8);
    EXPECT_EQ(belegnotiz::kurz(Z::kundeAuftragsbestaetigung), u"AB"_s);
}
