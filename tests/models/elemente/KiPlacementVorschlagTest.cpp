#include "models/elemente/KiPlacementVorschlag.h"

#include "ElementTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/elemente/KiPlacementFehler.h"
#include "models/elemente/KiPlacementLeuchtenKandidat.h"
#include "models/elemente/KiPlacementRaumKontext.h"
#include "models/elemente/KiPlacementState.h"

using namespace Qt::StringLiterals;
using elementtest::parse;

TEST(KiPlacementVorschlag, AntwortLesen)
{
    const auto v = json::lese<KiPlacementVorschlag>(
        parse(R"({"positionen":[5,{"leuchten_id":"a","position_m":[1.5]}],"konfidenz":0.8,)"
              R"("geschaetzter_mittel_lux":512})"));
    ASSERT_EQ(v.positionen.size(), 1);
    EXPECT_EQ(v.positionen[0].leuchtenId, u"a"_s);
    EXPECT_EQ(v.positionen[0].positionM, QPointF(1.5, 0));
    EXPECT_EQ(v.positionen[0].rotationGrad, 0.0);
    EXPECT_EQ(v.positionen[0].montagehoeheM, 0.0);
    EXPECT_EQ(v.konfidenz, 0.8);
    EXPECT_EQ(v.geschaetzterMittelLux, 512.0);

    const auto leer = json::lese<KiPlacementVorschlag>(parse(R"({"begruendung":null})"));
    EXPECT_TRUE(leer.istLeer());
    EXPECT_TRUE(leer.begruendung.isEmpty());
    EXPECT_EQ(json::lese<KiPlacementPosition>(parse(R"({"position_m":[]})")).positionM,
              QPointF(0, 0));
    // a value of the wrong kind fails with its path, for the service to report
    EXPECT_EQ(elementtest::fehlerPfad<KiPlacementVorschlag>(
                  parse(R"({"positionen":[{"position_m":["x",1]}]})")),
              u"$.positionen[0].position_m[0]"_s);
}

TEST(KiPlacementVorschlag, HinweiseUndPlatzierungen)
{
    KiPlacementVorschlag v;
    v.hinweise.append(u"erster"_s);
    v.hinweise.append({u"zweiter"_s, u"dritter"_s});
    EXPECT_EQ(v.hinweise, (QList<QString> {u"erster"_s, u"zweiter"_s, u"dritter"_s}));
    EXPECT_FALSE(json::schreibe(v).contains("hinweise"));

    v.positionen = {{u"a"_s, {1, 2}, 90, 2.8}, {u"b"_s, {3, 2}, 0, 3.0}};
    const QList<LeuchtenInstanz> leuchten = v.alsLeuchten();
    ASSERT_EQ(leuchten.size(), 2);
    EXPECT_NE(leuchten[0].id, leuchten[1].id);
    EXPECT_EQ(leuchten[0].leuchtenId, u"a"_s);
    EXPECT_EQ(leuchten[0].position, QPointF(1, 2));
    EXPECT_EQ(leuchten[0].rotationZ, 90.0);
    EXPECT_EQ(leuchten[0].montagehoeheM, 2.8);
    EXPECT_EQ(leuchten[1].kontext, LeuchtenKontext::allgemein);
    EXPECT_EQ(leuchten[1].dimmlevel, 1.0);
}

TEST(KiPlacementRaumKontext, PromptForm)
{
    KiPlacementRaumKontext r;
    r.bezeichnung = u"Büro"_s;
    r.normBereich = u"buero"_s;
    r.polygonM = {{1.23456, 2}, {0, 0.0004}};
    r.zielLuxEm = 500;
    r.nutzung = QString();
    json::Json aus = json::schreibe(r);
    EXPECT_EQ(elementtest::text(aus["polygon_m"]), "[[1.235,2.0],[0.0,0.0]]");
    EXPECT_FALSE(aus.contains("nutzung"));
    EXPECT_EQ(elementtest::schluessel(aus).first(3),
              (QStringList {u"bezeichnung"_s, u"norm_bereich"_s, u"polygon_m"_s}));
    r.nutzung = u"Einzelbüro"_s;
    EXPECT_EQ(json::schreibe(r)["nutzung"], "Einzelbüro");
}

TEST(KiPlacementLeuchtenKandidat, NurPositiveMasse)
{
    KiPlacementLeuchtenKandidat k;
    k.id = u"k"_s;
    k.durchmesserM = 0.2;
    k.cctK = 3000;
    const json::Json aus = json::schreibe(k);
    EXPECT_TRUE(aus.contains("durchmesser_m"));
    EXPECT_FALSE(aus.contains("laenge_m") || aus.contains("breite_m"));
    EXPECT_EQ(elementtest::text(aus["cct_k"]), "3000");
    EXPECT_EQ(elementtest::schluessel(aus),
              (QStringList {u"id"_s,
                            u"hersteller"_s,
                            u"modell"_s,
                            u"watt"_s,
                            u"lumen"_s,
                            u"cct_k"_s,
                            u"cri"_s,
                            u"durchmesser_m"_s,
                            u"symmetrie"_s}));
}

TEST(KiPlacementState, AnfangUndFehler)
{
    const KiPlacementState s;
    EXPECT_EQ(s.status, KiPlacementStatus::idle);
    EXPECT_FALSE(s.vorschlag || s.fehlerMeldung || s.raumKontext);
    const KiPlacementFehler f(u"Dienst nicht erreichbar"_s);
    EXPECT_EQ(f.meldung(), u"Dienst nicht erreichbar"_s);
    EXPECT_EQ(f.text(), u"KiPlacementFehler: Dienst nicht erreichbar"_s);
}
