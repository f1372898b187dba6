#include "models/belege/BelegNotiz.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Ziel = BelegNotizZielgruppe;
using Alt = BelegNotizAltform;

json::Json notizJson(const char *text)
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
        {R"(["kundeRechnung", 7, "x", "kundeRechnung"])", {Ziel::kundeRechnung}},
        {R"(["lagerWareneingang", "intern"])", {Ziel::lagerWareneingang, Ziel::intern}},
        {R"("kundeRechnung")", {}},
        {R"({"a": "intern"})", {}},
        {R"(null)", {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(belegnotiz::tagsAusJson(notizJson(fall.json)), fall.tags);
    }
    EXPECT_EQ(belegnotiz::tagsZuJson({Ziel::kundeMahnung, Ziel::intern}),
              notizJson(R"(["kundeMahnung", "intern"])"));
}

// Older notes carried one audience text, read per kind; `tags` wins over it when present.
TEST(BelegNotiz, AlteZielgruppeJeBelegart)
{
    struct Fall
    {
        Alt art;
        const char *json;
        BelegNotizTags tags;
    };
    const Fall faelle[] = {
        {Alt::auftrag,
         R"({"zielgruppe": "alleBelege"})",
         {Ziel::kundeAuftragsbestaetigung, Ziel::kundeRechnung}},
        {Alt::angebot,
         R"({"zielgruppe": "alleBelege"})",
         {Ziel::kundeAngebot, Ziel::kundeAuftragsbestaetigung, Ziel::kundeRechnung}},
        {Alt::anfrage, R"({"zielgruppe": "grosshandel"})", {Ziel::lieferantAnfrage}},
        {Alt::angebot, R"({"zielgruppe": "grosshandel"})", {Ziel::lieferantBestellung}},
        {Alt::auftrag, R"({"zielgruppe": "grosshandel"})", {Ziel::lieferantBestellung}},
        {Alt::bestellung, R"({"zielgruppe": "intern"})", {Ziel::intern}},
        {Alt::rechnung, R"({"zielgruppe": "kunde"})", {Ziel::kundeRechnung}},
        {Alt::rechnung, R"({"zielgruppe": "Kunde"})", {Ziel::intern}},
        {Alt::angebot,
         R"({"tags": ["kundeMahnung"], "zielgruppe": "alleBelege"})",
         {Ziel::kundeMahnung}},
        {Alt::angebot, R"({"tags": null, "zielgruppe": "nurRechnung"})", {Ziel::kundeRechnung}},
        {Alt::angebot, R"({})", {Ziel::intern}},
        {Alt::keine, R"({"zielgruppe": "alleBelege"})", {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.json);
        EXPECT_EQ(belegnotiz::lese(notizJson(fall.json), fall.art).tags, fall.tags);
    }
}

// Written and read again, a note stays the same; without an id it gets one.
TEST(BelegNotiz, RundreiseUndFilter)
{
    const BelegNotiz n {u"n1"_s, {Ziel::kundeRechnung, Ziel::intern}, u"Zufahrt über Hof"_s};
    EXPECT_EQ(belegnotiz::lese(belegnotiz::schreibe(n), Alt::angebot), n);
    EXPECT_FALSE(belegnotiz::lese(notizJson(R"({"text": "x"})"), Alt::keine).id.isEmpty());

    const BelegNotiz intern {u"n2"_s, {Ziel::intern}, u"nur wir"_s};
    EXPECT_EQ(belegnotiz::fuer({n, intern}, Ziel::kundeRechnung), QList<BelegNotiz> {n});
    EXPECT_EQ(belegnotiz::fuer({n, intern}, Ziel::kundeAngebot), QList<BelegNotiz> {});
}

// A tap removes a chosen tag; tapped again it comes back at the end.
TEST(BelegNotiz, UmschaltenUndKategorien)
{
    BelegNotizTags t {Ziel::kundeAngebot, Ziel::kundeRechnung};
    t = belegnotiz::umschalten(t, Ziel::kundeAngebot);
    EXPECT_EQ(t, (BelegNotizTags {Ziel::kundeRechnung}));
    t = belegnotiz::umschalten(t, Ziel::kundeAngebot);
    EXPECT_EQ(t, (BelegNotizTags {Ziel::kundeRechnung, Ziel::kundeAngebot}));

    EXPECT_EQ(belegnotiz::tagsDerKategorie(BelegNotizKategorie::lager),
              (QList<Ziel> {Ziel::lagerWareneingang, Ziel::lagerLieferscheinAnLager}));
    EXPECT_EQ(belegnotiz::tagsDerKategorie(BelegNotizKategorie::kunde).size(), 8);
    EXPECT_EQ(belegnotiz::kurz(Ziel::kundeAuftragsbestaetigung), u"AB"_s);
}
