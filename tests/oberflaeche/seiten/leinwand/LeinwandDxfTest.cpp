// Architects' DXF plans on the canvas: planned on and written out, broken files refused, plans in
// millimetres brought into view.

#include "../../../logik/austausch/PythonLeser.h"
#include "../daten/FakeDateiWahl.h"
#include "LeinwandUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "logik/austausch/IfcImport.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "logik/plan/Ansicht.h"
#include "models/material/Material.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/daten/AktionsKachel.h"
#include "oberflaeche/seiten/leinwand/DreiDAnsicht.h"
#include "oberflaeche/seiten/leinwand/DxfImportDialog.h"
#include "oberflaeche/seiten/leinwand/DxfModusBlatt.h"
#include "oberflaeche/seiten/leinwand/KalibrierungsDialog.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/RaumAnlegenDialog.h"
#include "oberflaeche/seiten/leinwand/TageslichtPanel.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPolygonF>
#include <QPushButton>
#include <QRectF>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leinwandseite {

// An architect's DXF into a new floor: the review's walls become the floor's outer hull, a room
// and a luminaire are planned inside it, and the project leaves as project file, DXF and IFC
// from the project's "Ausgabe" sheet; each file is read back by a reader of its own.
TEST(LeinwandSeite, ArchitektenDxfPlanenUndAusgeben)
{
    FakeDateiWahl wahl;
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::ohne, &wahl);
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    const ProjektModel neu = neuesProjekt(u"Neubau Lindenweg"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(neu));
    u.fenster.resize(1400, 900);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + neu.id);
    warteEreignisse();
    auto *detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    const auto projekt = [&]() -> ProjektModel {
        return u.liste().liste()[projekte::finde(u.liste().liste(), neu.id)];
    };

    // site, building and a new floor through their sheets; the canvas opens on the floor
    detail->zeichnungOeffnen();
    for (const auto &[name, text] : {std::pair {u"grundstueckAnlegenSheet"_s, u"Lindenweg 4"_s},
                                     std::pair {u"gebaeudeAnlegenSheet"_s, u"Haus A"_s},
                                     std::pair {u"etageAnlegenSheet"_s, u"Erdgeschoss"_s}}) {
        AnlageSheet *s = sichtbaresKind<AnlageSheet>(*detail, name);
        ASSERT_TRUE(s) << qPrintable(name);
        s->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(text);
        klickeImFenster(s->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    }
    LeinwandSeite *seite = nullptr;
    cloudtest::warteBis([&] {
        seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
        return seite != nullptr;
    });
    ASSERT_TRUE(seite && seite->leinwand());
    u.liste().schreibenAbwarten();
    ASSERT_EQ(projekt().grundstuecke.size(), 1);
    const QString etageId = projekt().grundstuecke[0].gebaeude[0].etagen[0].id;
    const projekte::KnotenPfad pfad {
        neu.id, projekt().grundstuecke[0].id, projekt().grundstuecke[0].gebaeude[0].id, etageId};
    EXPECT_TRUE(projekte::findeEtage(u.liste().liste(), pfad)->aussenHuelle.isEmpty());

    // "Grundriss importieren": the DXF by its entities, through the review dialog
    wahl.oeffnenAntwort = testDatei(u"austausch/klein.dxf"_s);
    auto *importieren = seite->findChild<QPushButton *>(u"leinwandGrundrissImport"_s);
    ASSERT_TRUE(importieren);
    klickeImFenster(importieren);
    DxfModusBlatt *blatt = nullptr;
    cloudtest::warteBis(
        [&] { return (blatt = u.fenster.findChild<DxfModusBlatt *>(u"dxfModusBlatt"_s)); });
    ASSERT_TRUE(blatt);
    u.fotoInBeidenThemen(u"weg_dxf_modus"_s, blatt);
    auto *pro = blatt->findChild<AktionsKachel *>(u"dxfPro"_s);
    ASSERT_TRUE(pro);
    klickeImFenster(pro);
    DxfImportDialog *pruefung = nullptr;
    // the dialog frame has no meta object of its own: looked for by its class
    cloudtest::warteBis([&] {
        for (QDialog *d : u.fenster.findChildren<QDialog *>())
            if (auto *p = dynamic_cast<DxfImportDialog *>(d); p && p->isVisible())
                pruefung = p;
        return pruefung != nullptr;
    });
    ASSERT_TRUE(pruefung);
    u.fotoInBeidenThemen(u"weg_dxf_pruefung"_s, pruefung);
    klickeImFenster(pruefung->primaerKnopf());
    const EtageModel *etage = nullptr;
    cloudtest::warteBis([&] {
        etage = projekte::findeEtage(u.liste().liste(), pfad);
        return etage && !etage->aussenHuelle.isEmpty();
    });
    ASSERT_TRUE(etage);
    ASSERT_EQ(etage->aussenHuelle.size(), 1);
    // the drawing's two wall pairs, 5 m long, their outer faces 4.24 m apart, in drawing units
    const QRectF huelle = QPolygonF(etage->aussenHuelle[0].punkte).boundingRect();
    EXPECT_NEAR(huelle.width(), 5 * etage->pixelProMeter, 1e-6);
    EXPECT_NEAR(huelle.height(), 4.24 * etage->pixelProMeter, 1e-6);
    warteEreignisse();
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    // the plan fitted to the imported hull, as the room is drawn into it
    const auto passend = plan::planEinpassen({etage->aussenHuelle[0].punkte}, l->size());
    ASSERT_TRUE(passend);
    l->setzeAnsicht(*passend);
    warteEreignisse();

    // a room drawn inside the hull's walls, and a luminaire in it
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt).toPoint(); };
    const double w = 0.12 * etage->pixelProMeter;
    const QRectF innen = huelle.adjusted(0, w, 0, -w);
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    klickeImFenster(werkzeuge->knopf(u"auswahlRaeume"_s));
    for (const QPointF p :
         {innen.topLeft(), innen.topRight(), innen.bottomRight(), innen.bottomLeft()})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
    QTest::mouseMove(l, bild(innen.topLeft()));
    QTest::mouseClick(l, Qt::LeftButton, {}, bild(innen.topLeft()));
    warteEreignisse();
    auto *anlegen = l->findChild<RaumAnlegenDialog *>();
    ASSERT_TRUE(anlegen);
    anlegen->name()->setzeText(u"Wohnen"_s);
    klickeImFenster(anlegen->findChild<QPushButton *>(u"raumAnlegen"_s));
    warteEreignisse();
    // the room reaches the list once the drawing's own write is done
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    ASSERT_TRUE(gespeicherterRaum(u.liste(), neu.id, etageId));
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(typ.id);
    QTest::mouseClick(l, Qt::LeftButton, {}, bild(innen.center()));
    // the floor's write follows the placement on a timer, later under load
    cloudtest::warteBis([&] {
        u.liste().schreibenAbwarten();
        const RaumModel *r = gespeicherterRaum(u.liste(), neu.id, etageId);
        return r && !r->leuchten.isEmpty();
    });
    const RaumModel *raum = gespeicherterRaum(u.liste(), neu.id, etageId);
    ASSERT_TRUE(raum);
    EXPECT_EQ(raum->bezeichnung, u"Wohnen"_s);
    ASSERT_EQ(raum->leuchten.size(), 1);
    EXPECT_EQ(raum->leuchten[0].leuchtenId, typ.id);
    klickeImFenster(werkzeuge->knopf(u"werkzeugAuswaehlen"_s));
    l->einpassen();
    warteEreignisse();
    u.fotoInBeidenThemen(u"weg_geplant"_s);
    // the 3D view: the hull's walls around the room
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sicht3D"_s));
    ASSERT_EQ(l->sicht(), LeinwandSicht::dreiD);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !l->dreiD().bild().isNull(); }));
    l->einpassen();
    warteEreignisse();
    u.fotoInBeidenThemen(u"weg_geplant_3d"_s);
    const ProjektModel geplant = projekt();
    const int waende = int(projekte::findeEtage(u.liste().liste(), pfad)->waende.size());
    EXPECT_GT(waende, 0);

    // back to the project page: its "Ausgabe" sheet writes the three files
    u.router->push(u"/projekt/"_s + neu.id);
    warteEreignisse();
    detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    const auto ausgeben = [&](const QString &zeile, const QString &datei) {
        wahl.speichernAntwort = u.tmp.filePath(datei);
        klickeImFenster(detail->findChild<QAbstractButton *>(u"btn_ausgabe"_s));
        warteEreignisse();
        auto *sheet = detail->findChild<QDialog *>(u"ausgabeSheet"_s);
        ASSERT_TRUE(sheet);
        QTest::mouseClick(sheet->findChild<ListenZeile *>(zeile), Qt::LeftButton);
        cloudtest::warteBis([&] { return QFile::exists(u.tmp.filePath(datei)); });
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(hinweis(u), u"Gespeichert: "_s + u.tmp.filePath(datei));
    };
    ausgeben(u"ausgabe_projektTvpro"_s, u"Lindenweg.qvz"_s);
    ausgeben(u"ausgabe_dxf"_s, u"Lindenweg.dxf"_s);
    ausgeben(u"ausgabe_ifc"_s, u"Lindenweg.ifc"_s);
    const auto lies = [&](const QString &datei) {
        QFile f(u.tmp.filePath(datei));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };

    // the project file: the floor with its hull, room, walls and luminaire, and the type
    const Ergebnis<austausch::GelesenesProjekt> datei =
        austausch::liesProjektDatei(lies(u"Lindenweg.qvz"_s));
    ASSERT_TRUE(datei.ok()) << qPrintable(datei.fehler);
    EXPECT_EQ(datei.wert->projekt.grundstuecke, geplant.grundstuecke);
    EXPECT_TRUE(std::any_of(datei.wert->leuchten.cbegin(),
                            datei.wert->leuchten.cend(),
                            [&](const LeuchteModel &t) { return t.id == typ.id; }));

    // the IFC read again: one storey with the room as a space, its walls and its luminaire
    const ifc::ImportErgebnis ifcDatei =
        ifc::importiere(lies(u"Lindenweg.ifc"_s), QDateTime::currentDateTime());
    EXPECT_EQ(ifcDatei.anzahlen.value(u"IfcBuildingStorey"_s), 1);
    EXPECT_EQ(ifcDatei.anzahlen.value(u"IfcSpace"_s), 1);
    EXPECT_EQ(ifcDatei.anzahlen.value(u"IfcWall"_s), waende);
    EXPECT_EQ(ifcDatei.anzahlen.value(u"IfcLightFixture"_s), 1);
    ASSERT_EQ(ifcDatei.projekt.grundstuecke.size(), 1);
    const EtageModel &ifcEtage = ifcDatei.projekt.grundstuecke[0].gebaeude[0].etagen[0];
    ASSERT_EQ(ifcEtage.raeume.size(), 1);
    EXPECT_EQ(ifcEtage.raeume[0].bezeichnung, u"Wohnen"_s);

    // the DXF through Debian's ezdxf: the room's outline and name, and the luminaire's symbol
    const auto lauf = python(uR"(import sys
try:
    import ezdxf
except ImportError:
    print('OHNE-EZDXF'); sys.exit(0)
msp = ezdxf.readfile(sys.argv[1]).modelspace()
print('raeume', len(msp.query('POLYLINE[layer=="RAUM"]')))
print('wohnen', 'Wohnen' in [e.dxf.text for e in msp.query('TEXT[layer=="BESCHRIFTUNG"]')])
print('leuchten', len(msp.query('POLYLINE[layer=="LEUCHTE"]')))
)"_s,
                             {u.tmp.filePath(u"Lindenweg.dxf"_s)});
    if (lauf && !lauf->ausgabe.startsWith(u"OHNE-EZDXF"_s)) {
        ASSERT_EQ(lauf->code, 0) << qPrintable(lauf->ausgabe);
        // the legend draws one more luminaire symbol
        EXPECT_EQ(lauf->ausgabe, u"raeume 1\nwohnen True\nleuchten 2\n"_s);
    } else if (qEnvironmentVariableIsSet("CI")) {
        FAIL() << "python3-ezdxf fehlt in CI";
    }
}

// Damaged and foreign drawings handed to "Grundriss importieren", in both of its modes and
// pressed through the window system: each ends in a German message, and the floor gets neither
// an outline nor a plan.
TEST(LeinwandSeite, DefekteDxfDateienMeldenUndSpeichernNichts)
{
    FakeDateiWahl wahl;
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::ohne, &wahl);
    ProjektModel neu = neuesProjekt(u"Neubau Birkenweg"_s, u.kontext->uhr().jetzt());
    EtageModel e;
    e.id = u"eg"_s;
    e.deckenhoehe = 2.8;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    neu.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(neu));
    LeinwandSeite *seite = u.oeffne(neu.id);
    ASSERT_TRUE(seite && seite->leinwand());
    warteEreignisse();
    const projekte::KnotenPfad pfad {neu.id, u"g"_s, u"b"_s, u"eg"_s};
    QFile f(testDatei(u"austausch/grundriss_mm.dxf"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray gut = f.readAll();
    const QByteArray weit = "0\nSECTION\n2\nENTITIES\n"
                            "0\nLINE\n8\nW\n10\n1e300\n20\n0\n11\n2e300\n21\n0\n"
                            "0\nLINE\n8\nW\n10\n1e300\n20\n0.24\n11\n2e300\n21\n0.24\n"
                            "0\nLINE\n8\nW\n10\n1e300\n20\n0\n11\n1e300\n21\n5\n"
                            "0\nLINE\n8\nW\n10\n1.0000000000000002e300\n20\n0\n11\n"
                            "1.0000000000000002e300\n21\n5\n0\nENDSEC\n0\nEOF\n";
    const struct
    {
        const char *fall;
        QByteArray inhalt;
    } faelle[] = {
        {"leer", ""},
        {"Binärdaten", QByteArray(4000, '\xff')},
        {"Text ohne Gruppencodes", "hallo welt\n"},
        {"nur der Kopf", gut.left(gut.indexOf("ENTITIES"))},
        {"Wände bei 1e300", weit},
        {"Wände bei 1e300 in Millimetern",
         "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n" + weit},
    };
    const auto etage = [&] { return projekte::findeEtage(u.liste().liste(), pfad); };
    const auto waehle = [&](const QString &kachelName) -> DxfModusBlatt * {
        klickeImFenster(seite->findChild<QPushButton *>(u"leinwandGrundrissImport"_s));
        DxfModusBlatt *blatt = nullptr;
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
            blatt = u.fenster.findChild<DxfModusBlatt *>(u"dxfModusBlatt"_s);
            return blatt && blatt->isVisible() && blatt->windowHandle();
        }));
        if (blatt)
            klickeImFenster(blatt->findChild<AktionsKachel *>(kachelName));
        return blatt;
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const QString datei = u.tmp.filePath(u"defekt.dxf"_s);
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(fall.inhalt);
        d.close();
        wahl.oeffnenAntwort = datei;

        // by its entities: the review names the fault, or the take-over says it took nothing
        Hinweisleiste::zeigeIn(seite, u"–"_s, Hinweisleiste::Art::info);
        waehle(u"dxfPro"_s);
        DxfImportDialog *pruefung = nullptr;
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            for (QDialog *dlg : u.fenster.findChildren<QDialog *>())
                if (auto *p = dynamic_cast<DxfImportDialog *>(dlg);
                    p && p->isVisible() && p->windowHandle())
                    pruefung = p;
            return pruefung != nullptr;
        }));
        QPushButton *uebernehmen = pruefung->primaerKnopf();
        if (uebernehmen->isVisible() && uebernehmen->isEnabled()) {
            klickeImFenster(uebernehmen);
            ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return hinweis(u) != u"–"_s; }));
            EXPECT_TRUE(hinweis(u).contains(u"nichts übernommen"_s)) << qPrintable(hinweis(u));
        } else {
            QLabel *grund = pruefung->findChild<QLabel *>(u"dxfFehler"_s);
            if (!grund)
                grund = pruefung->findChild<QLabel *>(u"dxfWandText"_s);
            ASSERT_TRUE(grund);
            EXPECT_TRUE(grund->isVisible());
            EXPECT_FALSE(grund->text().isEmpty());
            klickeImFenster(pruefung->findChild<QPushButton *>(u"dialogAbbrechen"_s));
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        warteEreignisse();
        EXPECT_TRUE(etage()->aussenHuelle.isEmpty());

        // as a background plan: a notice and no plan; a drawing without a unit whose picture
        // could be made goes to the calibration, which stores nothing until it is confirmed
        Hinweisleiste::zeigeIn(seite, u"–"_s, Hinweisleiste::Art::info);
        waehle(u"dxfAlsPlan"_s);
        KalibrierungsDialog *kalibrieren = nullptr;
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            kalibrieren = u.fenster.findChild<KalibrierungsDialog *>();
            return hinweis(u) != u"–"_s || (kalibrieren && kalibrieren->isVisible());
        }));
        if (kalibrieren) {
            EXPECT_STREQ(fall.fall, "Wände bei 1e300");
            ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return kalibrieren->windowHandle(); }));
            QPushButton *abbrechen = nullptr;
            for (QPushButton *k : kalibrieren->findChildren<QPushButton *>())
                if (k->text() == u"Abbrechen"_s)
                    abbrechen = k;
            // the press closes the dialog, which takes its buttons with it
            klickeImFenster(abbrechen);
        } else {
            EXPECT_FALSE(hinweis(u).startsWith(u"Plan gesetzt"_s)) << qPrintable(hinweis(u));
        }
        warteEreignisse();
        EXPECT_FALSE(etage()->hintergrundBild);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An architect's plan in millimetres, drawn at its origin, into an empty floor: the outline is
// the walls' outer faces at the file's scale, lands in what the user sees, and "Einpassen" fits
// the plan to it. Every step is pressed through the window system.
TEST(LeinwandSeite, MillimeterPlanLandetInDerSicht)
{
    FakeDateiWahl wahl;
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::ohne, &wahl);
    ProjektModel neu = neuesProjekt(u"Neubau Ahornweg"_s, u.kontext->uhr().jetzt());
    EtageModel e;
    e.id = u"eg"_s;
    e.bezeichnung = u"Erdgeschoss"_s;
    e.deckenhoehe = 2.8;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    neu.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(neu));
    LeinwandSeite *seite = u.oeffne(neu.id);
    ASSERT_TRUE(seite && seite->leinwand());
    warteEreignisse();
    ZeichenLeinwand *l = seite->leinwand();
    // the user looks somewhere away from the drawing's origin
    l->setzeAnsicht({{-2000, -1500}, 1});
    warteEreignisse();
    const QRectF sicht = plan::sichtbareWelt(l->ansicht(), l->size());

    wahl.oeffnenAntwort = testDatei(u"austausch/grundriss_mm.dxf"_s);
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandGrundrissImport"_s));
    DxfModusBlatt *blatt = nullptr;
    cloudtest::warteBis([&] {
        blatt = u.fenster.findChild<DxfModusBlatt *>(u"dxfModusBlatt"_s);
        return blatt && blatt->isVisible() && blatt->windowHandle();
    });
    ASSERT_TRUE(blatt);
    klickeImFenster(blatt->findChild<AktionsKachel *>(u"dxfPro"_s));
    DxfImportDialog *pruefung = nullptr;
    cloudtest::warteBis([&] {
        for (QDialog *d : u.fenster.findChildren<QDialog *>())
            if (auto *p = dynamic_cast<DxfImportDialog *>(d);
                p && p->isVisible() && p->windowHandle())
                pruefung = p;
        return pruefung != nullptr;
    });
    ASSERT_TRUE(pruefung);
    EXPECT_EQ(pruefung->findChild<QLabel *>(u"dxfKachel_Wände"_s)->text(), u"5"_s);
    klickeImFenster(pruefung->primaerKnopf());
    const projekte::KnotenPfad pfad {neu.id, u"g"_s, u"b"_s, u"eg"_s};
    const EtageModel *etage = nullptr;
    cloudtest::warteBis([&] {
        etage = projekte::findeEtage(u.liste().liste(), pfad);
        return etage && !etage->aussenHuelle.isEmpty();
    });
    ASSERT_TRUE(etage);
    ASSERT_EQ(etage->aussenHuelle.size(), 1);
    const QList<QPointF> punkte = etage->aussenHuelle[0].punkte;
    ASSERT_EQ(punkte.size(), 4) << "no corner cut off";
    const QRectF huelle = QPolygonF(punkte).boundingRect();
    EXPECT_NEAR(huelle.width(), 8.48 * etage->pixelProMeter, 1e-6);
    EXPECT_NEAR(huelle.height(), 6.48 * etage->pixelProMeter, 1e-6);
    EXPECT_NEAR(huelle.center().x(), sicht.center().x(), 1e-6);
    EXPECT_NEAR(huelle.center().y(), sicht.center().y(), 1e-6);
    // the canvas shows it at once, not only after the floor is opened again
    cloudtest::warteBis([&] { return l->notifier()->zustand().gebaeudePolygone.size() == 1; });
    ASSERT_EQ(l->notifier()->zustand().gebaeudePolygone.size(), 1);
    EXPECT_EQ(l->notifier()->zustand().gebaeudePolygone[0].punkte, punkte);

    // the same drawing as background plan lands there too, at its scale, with no calibration
    warteEreignisse();
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandGrundrissImport"_s));
    DxfModusBlatt *modus = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        modus = u.fenster.findChild<DxfModusBlatt *>(u"dxfModusBlatt"_s);
        return modus && modus->isVisible() && modus->windowHandle();
    }));
    klickeImFenster(modus->findChild<AktionsKachel *>(u"dxfAlsPlan"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        etage = projekte::findeEtage(u.liste().liste(), pfad);
        return etage && etage->hintergrundBild;
    }));
    EXPECT_FALSE(u.fenster.findChild<KalibrierungsDialog *>());
    const HintergrundBildModel &unterlage = *etage->hintergrundBild;
    // one metre of the picture is one metre of the plan
    EXPECT_NEAR(
        skalierung(unterlage) * unterlage.bildBreitePx / plan::einheitenProMeter, 8.48 * 1.1, 0.05);
    EXPECT_NEAR(unterlage.zentrum.x() * plan::einheitenProMeter, huelle.center().x(), 1);
    EXPECT_NEAR(unterlage.zentrum.y() * plan::einheitenProMeter, huelle.center().y(), 1);

    // fitted to the hull on a floor without rooms
    l->setzeAnsicht({{0, 0}, 0.2});
    warteEreignisse();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"leinwandEinpassen"_s));
    const auto passend = plan::planEinpassen({punkte}, l->size());
    ASSERT_TRUE(passend);
    EXPECT_NEAR(l->ansicht().scale, passend->scale, 1e-9);
    EXPECT_TRUE(
        QRectF(l->rect()).contains(QRectF(l->ansicht().zuBildschirm(huelle.topLeft()),
                                          l->ansicht().zuBildschirm(huelle.bottomRight()))));
}

} // namespace leinwandseite
