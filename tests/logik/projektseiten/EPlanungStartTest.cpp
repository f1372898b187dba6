#include "logik/projektseiten/EPlanungStart.h"

#include "hilfen/TestHilfen.h"
#include "logik/projektseiten/PdfAuswahl.h"
#include "logik/projektseiten/PlanArchiv.h"
#include "models/projekt/ProjektModel.h"

#include <gtest/gtest.h>

namespace eplanungstarttest {

using namespace Qt::StringLiterals;

namespace {

RaumModel raum(const QString &id, bool mitLeuchte)
{
    RaumModel r;
    r.id = id;
    if (mitLeuchte)
        r.leuchten.append(LeuchtenInstanz {});
    return r;
}

EtageModel etage(const QString &id, QList<RaumModel> raeume)
{
    EtageModel e;
    e.id = id;
    e.raeume = std::move(raeume);
    return e;
}

ProjektModel projektMit(QList<EtageModel> etagenErstes, QList<EtageModel> etagenZweites)
{
    ProjektModel p;
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel a;
    a.id = u"a"_s;
    a.etagen = std::move(etagenErstes);
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = std::move(etagenZweites);
    g.gebaeude = {a, b};
    p.grundstuecke = {g};
    return p;
}

QStringList knoepfe(const EPlanungDialog &d)
{
    QStringList k;
    for (const auto &[text, wert] : d.knoepfe)
        k << u"%1=%2"_s.arg(text).arg(wert);
    return k;
}

} // namespace

TEST(EPlanungStart, EtagenWahl)
{
    using A = EPlanungLage::Art;
    EXPECT_EQ(
        projektseiten::ePlanungLage(projektMit({etage(u"e0"_s, {raum(u"r"_s, false)})}, {}), {})
            .art,
        A::nichtStartbar);
    const ProjektModel p = projektMit({etage(u"e1"_s, {raum(u"r1"_s, true)})},
                                      {etage(u"e2"_s, {raum(u"x"_s, false), raum(u"r2"_s, true)})});
    EXPECT_EQ(projektseiten::ePlanungLage(p, {u"e1"_s, u"e2"_s}).art, A::abgeschlossen);
    const EPlanungLage zweite = projektseiten::ePlanungLage(p, {u"e1"_s});
    ASSERT_EQ(zweite.art, A::starten);
    EXPECT_EQ(zweite.etage->etageId, u"e2"_s);
    EXPECT_EQ(zweite.etage->gebaeudeId, u"b"_s);
    EXPECT_EQ(zweite.etage->raumIds, QStringList {u"r2"_s});
}

TEST(EPlanungStart, DialogJeFortschrittUndInstallation)
{
    EPlanungEtage e {u"g"_s, u"b"_s, u"e"_s, {u"r1"_s, u"r2"_s, u"r3"_s}, false};
    const auto mitFortschritt = projektseiten::ePlanungDialog(e, 4);
    EXPECT_EQ(mitFortschritt.titel, u"E-Planung fortsetzen?"_s);
    // the stored progress is the step left at, minus one: board, outlets, cables
    EXPECT_EQ(mitFortschritt.text, u"Zuletzt bei Schritt 3 von 3 aufgehört."_s);
    EXPECT_EQ(projektseiten::ePlanungDialog(e, 1).text,
              u"Zuletzt bei Schritt 2 von 3 aufgehört."_s);
    EXPECT_EQ(knoepfe(mitFortschritt),
              (QStringList {u"Zurücksetzen=2"_s, u"Starten=0"_s, u"Weitermachen=1"_s}));
    // a negative progress counts as none
    EXPECT_EQ(knoepfe(projektseiten::ePlanungDialog(e, -1)), QStringList {u"Starten=0"_s});
    e.installation = true;
    const auto mitInstallation = projektseiten::ePlanungDialog(e, std::nullopt);
    EXPECT_EQ(mitInstallation.text, u"3 Räume mit Leuchten. Bestehende Installation vorhanden."_s);
    // one room is one "Raum", not "1 Räume"
    EPlanungEtage einer = e;
    einer.raumIds = {einer.raumIds.first()};
    einer.installation = false;
    EXPECT_EQ(projektseiten::ePlanungDialog(einer, std::nullopt).text, u"1 Raum mit Leuchten."_s);
    EXPECT_EQ(knoepfe(mitInstallation),
              (QStringList {u"Zurücksetzen=2"_s, u"Neu starten=0"_s, u"Behalten + weiter=3"_s}));
}

TEST(EPlanungStart, NeuStartenLaesstSichZurueckholen)
{
    EtageModel e = etage(u"e"_s, {raum(u"mit"_s, true), raum(u"ohne"_s, false)});
    e.unterverteilungen.append(UnterverteilungInstanz {});
    e.kabelstraenge.append(KabelstrangModel {});
    e.raeume[1].wandauslaesse.append(WandauslassInstanz {});
    e.raeume[0].sensoren.append(SensorInstanz {});
    const EtageModel vorher = e;

    const EtagenInstallation weg = projektseiten::installationLeeren(e);
    EXPECT_TRUE(e.unterverteilungen.isEmpty());
    EXPECT_TRUE(e.kabelstraenge.isEmpty());
    // rooms without luminaires lose their outlets as well
    EXPECT_TRUE(e.raeume[1].wandauslaesse.isEmpty());
    EXPECT_TRUE(e.raeume[0].sensoren.isEmpty());
    EXPECT_EQ(e.raeume[0].leuchten.size(), 1);

    projektseiten::installationWiederherstellen(e, weg);
    EXPECT_EQ(e, vorher);
}

TEST(PdfAuswahl, StartwerteJeProjektstand)
{
    // rooms drawn in the plan, but no electrical planning, house connection, documents or notes
    const auto wahlen = projektseiten::pdfWahlen({true, false, true, false, false, false, true});
    QHash<QString, PdfWahl> nach;
    for (const PdfWahl &w : wahlen)
        nach.insert(w.schluessel, w);
    for (const QString &an : {u"raeume"_s,
                              u"wartungsplan"_s,
                              u"energie"_s,
                              u"stuecklisteLeuchten"_s,
                              u"daliKnx"_s,
                              u"knxAdressplan"_s,
                              u"plotVerzeichnis"_s})
        EXPECT_TRUE(nach[an].gewaehlt && nach[an].aktiv) << an.toStdString();
    EXPECT_FALSE(nach[u"stuecklisteElektro"_s].aktiv);
    EXPECT_EQ(nach[u"stuecklisteElektro"_s].hinweis, u"Zuerst E-Planung durchführen"_s);
    EXPECT_FALSE(nach[u"hak"_s].gewaehlt);
    EXPECT_EQ(nach[u"planerDoku"_s].hinweis, u"Noch keine Doku-Einträge erfasst"_s);
    // plots start unticked even where they are possible
    EXPECT_TRUE(nach[u"plotBeleuchtung"_s].aktiv);
    EXPECT_FALSE(nach[u"plotBeleuchtung"_s].gewaehlt);

    // rooms only in the tree, none drawn: no floor has a plan, and the dialog says why
    for (const PdfWahl &w : projektseiten::pdfWahlen({true, false, true, false, false, false}))
        if (w.schluessel.startsWith(u"plot"_s) && w.schluessel != u"plotVerzeichnis"_s) {
            SCOPED_TRACE(w.schluessel.toStdString());
            EXPECT_FALSE(w.aktiv);
            EXPECT_EQ(w.hinweis, u"Zuerst Räume im Plan zeichnen"_s);
        }
}

// The remembered choice read back as written; what it does not know, a value that is no tick
// or no paper size, is passed over, and a choice the project cannot offer stays unticked.
TEST(PdfAuswahl, GemerkteWahlZurueckGelesen)
{
    const projektseiten::GemerkteWahl g {
        {{u"plotSensor"_s, true}, {u"energie"_s, false}}, u"A4"_s, true};
    EXPECT_EQ(projektseiten::gemerkteWahlAus(projektseiten::alsListe(g)), g);
    const auto gelesen = projektseiten::gemerkteWahlAus({u"plotSensor=1"_s,
                                                         u"unbekannt=1"_s,
                                                         u"energie=ja"_s,
                                                         u"papierformat=B5"_s,
                                                         u"querformat"_s,
                                                         u"plotElektro=1"_s});
    EXPECT_EQ(gelesen.wahl,
              (QHash<QString, bool> {{u"plotSensor"_s, true}, {u"plotElektro"_s, true}}));
    EXPECT_FALSE(gelesen.papierformat);
    EXPECT_FALSE(gelesen.querformat);
    // no electrical planning: the electrical plot stays unticked, the sensor plot is ticked
    for (const PdfWahl &w : projektseiten::mitGemerkter(
             projektseiten::pdfWahlen({true, false, true, false, false, false, true}), gelesen)) {
        const bool erwartet = w.schluessel != u"plotElektro"_s;
        if (w.schluessel == u"plotElektro"_s || w.schluessel == u"plotSensor"_s
            || w.schluessel == u"raeume"_s) {
            EXPECT_EQ(w.gewaehlt, erwartet) << w.schluessel.toStdString();
        }
    }
}

TEST(PlanArchiv, NeuesteRevisionZuerst)
{
    const json::Json archiv = json::lies(R"([
        {"planNr":"A-1","titel":"Erdgeschoss","art":"elektroplan","massstab":"m_1_100",
         "papierformat":"a3","orientierung":"quer","erstAusgabe":"2026-01-10T00:00:00",
         "revisionen":[{"index":"a","datum":"2026-02-01T00:00:00","anlass":"Änderung",
                        "bearbeiter":"Anna"},
                       {"index":"b","datum":"2026-04-01T00:00:00","anlass":"Freigabe",
                        "bearbeiter":"Anna","gepruefteVon":"Ben"}]},
        {"planNr":"A-2","titel":"Dach","art":"lageplan","massstab":"m_1_500",
         "papierformat":"a1","orientierung":"hochkant","erstAusgabe":"2026-03-01T00:00:00"},
        7,
        {"titel":"ohne Nummer","erstAusgabe":"2026-05-01T00:00:00"},
        {"planNr":"P1","titel":"EG","erstAusgabe":"2026-01-01"}
    ])");
    const auto archivInhalt = projektseiten::planArchiv(archiv);
    const auto &plaene = archivInhalt.plaene;
    // the number 7 and the record without a number are counted, not shown; the record an
    // earlier build wrote with a date alone reads
    EXPECT_EQ(archivInhalt.unlesbar, 2);
    ASSERT_EQ(plaene.size(), 3);
    EXPECT_EQ(plaene[0].planNr(), u"A-1"_s);
    EXPECT_EQ(plaene[0].aktuellerIndex(), u"b"_s);
    EXPECT_EQ(plandaten::bezeichnung(plaene[0].art()), u"Elektroplan"_s);
    EXPECT_EQ(plandaten::bezeichnung(plaene[0].massstab()), u"1:100"_s);
    EXPECT_EQ(plaene[1].aktuellerIndex(), u"—"_s);
    EXPECT_EQ(plaene[1].aktuellesDatum(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(plaene[2].planNr(), u"P1"_s);
    EXPECT_EQ(plaene[2].art(), plandaten::PlanArt::werkplan);
    EXPECT_EQ(projektseiten::revisionsZeile(plaene[0].revisionen()[1]),
              u"01.04.2026 · Anna · gepr. Ben"_s);
}

} // namespace eplanungstarttest
