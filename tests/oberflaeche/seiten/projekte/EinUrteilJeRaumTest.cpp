// A three-floor project read on every surface that judges a room: the project page's row, the
// drawing's result panel, the report's room page and the lighting sheet's label give each room
// the same verdict, one failing by its ceiling, one by its mean and the rest passing.

#include "logik/austausch/ProjektMappe.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/PdfLesen.h"
#include "logik/bericht/PlanungsAnlagen.h"
#include "logik/bericht/ProjektBericht.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/planblatt/PlotBlatt.h"
#include "logik/planblatt/PlotLayout.h"
#include "logik/planung/RaumUrteil.h"
#include "logik/projektseiten/RaumErgebnis.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/normen/NormBereich.h"
#include "models/projekt/ProjektModel.h"
#include "provider/zeichnen/ErgebnisPanelInhalt.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

namespace einurteiljeraumtest {

using namespace Qt::StringLiterals;

// The first task of 500 lx with a glare limit of 19, U0 0.60, Ra 80 and a ceiling target of
// 100 lx (writing and reading in an office, EN 12464-1:2021).
QString aufgabe500()
{
    for (const NormBereich &b : DinNormenDaten::alleBereiche())
        for (const NormAufgabe &a : b.aufgaben)
            if (a.emSoll == 500 && a.ugrMax == 19 && a.uoMin == 0.6 && a.raMin == 80
                && a.emDecke() == 100)
                return normen::label(b, a);
    return {};
}

LeuchtenInstanz leuchte(const QString &id, QPointF lage, LeuchtenKontext kontext)
{
    LeuchtenInstanz l;
    l.id = id;
    l.leuchtenId = u"panel"_s;
    l.position = lage;
    l.kontext = kontext;
    return l;
}

// Three floors of three rooms, 4 m × 4 m side by side; "Besprechung 1.02" misses its ceiling
// target, "Büro 2.03" its mean; the 1st floor's office has a tabular UGR below and a computed
// one above the limit. Every floor has an exit sign, signs on the wall and an escape route.
ProjektModel dreiEtagen()
{
    const QString aufgabe = aufgabe500();
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.bezeichnung = u"Haus A"_s;
    for (int e = 0; e < 3; ++e) {
        EtageModel etage;
        etage.id = u"e%1"_s.arg(e);
        etage.etageNummer = e;
        etage.bezeichnung = e == 0 ? u"EG"_s : u"%1. OG"_s.arg(e);
        const QStringList namen {
            u"Büro %1.01"_s.arg(e), u"Besprechung %1.02"_s.arg(e), u"Büro %1.03"_s.arg(e)};
        for (int i = 0; i < 3; ++i) {
            RaumModel r;
            r.id = u"r%1%2"_s.arg(e).arg(i);
            r.parentId = etage.id;
            r.bezeichnung = namen[i];
            r.normBereich = aufgabe;
            r.flaeche = 16;
            r.deckenhoehe = 2.8;
            r.emMittelwert = 520 + 10 * i;
            r.uniformitaet = 0.64;
            r.ugr = 18.2;
            r.wandEmMittel = 210;
            r.deckenEmMittel = 180;
            r.polygon = {QPointF(i * 200, 0),
                         QPointF(i * 200 + 200, 0),
                         QPointF(i * 200 + 200, 200),
                         QPointF(i * 200, 200)};
            r.leuchten = {leuchte(r.id + u"-1"_s, {i * 4 + 1.0, 1.0}, LeuchtenKontext::allgemein),
                          leuchte(r.id + u"-2"_s, {i * 4 + 3.0, 3.0}, LeuchtenKontext::allgemein)};
            etage.raeume.append(r);
        }
        etage.raeume[0].leuchten.append(
            leuchte(u"not%1"_s.arg(e), {0.5, 3.5}, LeuchtenKontext::rettungszeichen));
        etage.brandschutzSymbole = {
            BrandschutzSymbolInstanz::neu({0.3, 2.0}, BrandschutzSymbol::notausgangLinks),
            BrandschutzSymbolInstanz::neu({11.6, 2.0}, BrandschutzSymbol::feuerloescher)};
        RettungswegModel weg;
        weg.id = u"w%1"_s.arg(e);
        weg.bezeichnung = u"Flur %1"_s.arg(etage.bezeichnung);
        RettungswegAst ast;
        ast.id = u"a%1"_s.arg(e);
        ast.punkte = {QPointF(580, 100), QPointF(20, 100)};
        weg.aeste = {ast};
        weg.emMinimum = 1.4;
        weg.emMaximum = 20;
        etage.rettungswege = {weg};
        haus.etagen.append(etage);
    }
    haus.etagen[1].raeume[0].ugr = 18.6;
    haus.etagen[1].raeume[0].ugrBerechnet = 19.6;
    haus.etagen[1].raeume[1].deckenEmMittel = 92;
    haus.etagen[2].raeume[2].emMittelwert = 380;
    GrundstueckModel gs;
    gs.id = u"gs"_s;
    gs.gebaeude = {haus};
    ProjektModel p;
    p.id = u"p3"_s;
    p.name = u"Verwaltung Drei"_s;
    p.grundstuecke = {gs};
    return p;
}

TEST(EinUrteilJeRaum, ProjektseitePanelBerichtUndPlan)
{
    const ProjektModel p = dreiEtagen();
    ASSERT_FALSE(p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0].normBereich.isEmpty());
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600"_s;
    panel.leistungW = 28;
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
        QFile f(QDir(ordner).filePath(u"drei-etagen.qvz"_s));
        if (f.open(QIODevice::WriteOnly))
            f.write(austausch::projektDatei(p, {panel}, QDateTime(QDate(2025, 3, 7), QTime(9, 0))));
    }

    bericht::BerichtKontext k;
    k.projekt = p;
    k.katalog = {panel};
    k.erstelltAm = QDateTime(QDate(2025, 3, 7), QTime(9, 0), Qt::UTC);
    k.optionen = bericht::optionenAus({{u"raeume"_s, true}}, false);
    k.quellen.anlagen = std::make_shared<bericht::PlanungsAnlagen>();
    const auto pdf = bericht::erstelleBericht(k, {}, {});
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto seiten = pdflesen::seiten(*pdf.wert);
    const QList<planblatt::PlotSeite> blaetter = planblatt::plotSeiten(
        p, {planblatt::PlanArt::beleuchtung}, plandaten::NormPapierformat::a3);
    ASSERT_EQ(blaetter.size(), 3);
    planblatt::PlotAngaben angaben {p.name};
    angaben.mitVerzeichnis = false;
    const auto plot = planblatt::plotPdf(blaetter, angaben);
    ASSERT_TRUE(plot.ok()) << plot.fehler.toStdString();

    int durchgefallen = 0;
    const auto &etagen = p.grundstuecke[0].gebaeude[0].etagen;
    for (int e = 0; e < etagen.size(); ++e) {
        const EtageModel &etage = etagen[e];
        // the drawing open on this floor
        ZeichenZustand zustand;
        for (const RaumModel &r : etage.raeume) {
            CadPolygon c;
            c.id = r.id;
            zustand.raumPolygone.append(c);
            zustand.leuchtenProRaum.insert(r.id, r.leuchten);
        }
        const ergebnispanel::Inhalt panelInhalt =
            ergebnispanel::inhalt(&p, &zustand, {panel}, ergebnispanel::Reiter::allgemein);
        ASSERT_EQ(panelInhalt.karten.size(), etage.raeume.size());
        const auto woerter = pdflesen::woerter(*plot.wert, e + 1);
        const QSizeF blatt = blaetter[e].plan.blattMm() * planblatt::ptProMm;
        const auto abb = planblatt::blattAbbildung(blatt, blaetter[e]);
        ASSERT_TRUE(abb);
        for (int i = 0; i < etage.raeume.size(); ++i) {
            const RaumModel &r = etage.raeume[i];
            SCOPED_TRACE(r.bezeichnung.toStdString());
            const raumurteil::Urteil u = raumurteil::beurteile(r);
            ASSERT_TRUE(u.ok());
            const bool ok = *u.ok();
            durchgefallen += ok ? 0 : 1;
            EXPECT_EQ(projektseiten::raumErgebnis(r, false).normOk, ok) << "project page";
            EXPECT_EQ(panelInhalt.karten[i].normOk, ok) << "result panel";
            if (seiten) {
                // the room's own page, not the floor's separator page that lists it too
                QStringList eigene;
                for (const QString &seite : *seiten)
                    if (seite.contains(r.bezeichnung) && !seite.contains(u"Räume in dieser Etage"_s)
                        && seite.contains(u"Norm"_s) && seite.contains(u"Decke"_s))
                        eigene.append(seite);
                ASSERT_EQ(eigene.size(), 1) << "report";
                EXPECT_TRUE(eigene[0].contains(raumurteil::text(u))) << eigene[0].toStdString();
                EXPECT_EQ(eigene[0].contains(u"Norm nicht erfüllt"_s), !ok) << "report";
            }
            if (woerter) {
                QRectF box;
                for (const QPointF &punkt : r.polygon)
                    box |= QRectF((*abb)(punkt), QSizeF(0.01, 0.01));
                QStringList imRaum;
                for (const pdflesen::Wort &w : *woerter)
                    if (box.contains(w.box.center()))
                        imRaum.append(w.text);
                EXPECT_EQ(imRaum.contains(u"OK"_s), ok) << imRaum.join(u' ').toStdString();
                EXPECT_EQ(imRaum.contains(u"✗"_s), !ok) << imRaum.join(u' ').toStdString();
            }
        }
    }
    EXPECT_EQ(durchgefallen, 2);
}

} // namespace einurteiljeraumtest
