// The sheets the canvas opens for rooms, walls, zones, workplaces and room use.

#include "../../FensterDruck.h"
#include "LeinwandUmgebung.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/projektseiten/ZonenAnlage.h"
#include "models/material/Material.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/ZonenModel.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/elemente/MaterialPickerSheet.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "oberflaeche/seiten/projekte/ArbeitsplatzSheet.h"
#include "oberflaeche/seiten/projekte/Cie97Dialog.h"
#include "oberflaeche/seiten/projekte/RaumBearbeitenSheet.h"
#include "oberflaeche/seiten/projekte/RaumnutzungSeite.h"
#include "oberflaeche/seiten/projekte/ZonenSheet.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/material/MaterialStore.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leinwandseite {

using fensterdruck::drueckeZeile;

// The room edit sheet from the canvas: a height above the floor's asks first; "Abbrechen" writes
// nothing and keeps the sheet, "OK, anpassen" raises the floor, then stores the room's fields on
// the room as it then is (a result stored meanwhile stays) and renames its outline. The CIE 97
// dialog hands its factor to the sheet.
TEST(LeinwandSeite, RaumBearbeitenSheet)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const projekte::KnotenPfad raumPfad {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s};
    const auto raum = [&] { return *projekte::findeRaum(u.liste().liste(), raumPfad); };
    const auto etage = [&] { return *projekte::findeEtage(u.liste().liste(), raumPfad); };

    auto *knopf = seite->findChild<QPushButton *>(u"leinwandBearbeiten"_s);
    ASSERT_TRUE(knopf);
    EXPECT_FALSE(knopf->isEnabled());
    n->aendere([](ZeichenZustand &z) { z.auswahl.setze({ElementArt::raum, u"buero1"_s}); });
    ASSERT_TRUE(knopf->isEnabled());
    klickeImFenster(knopf);
    RaumBearbeitenSheet *sheet =
        sichtbaresKind<RaumBearbeitenSheet>(*seite, u"raumBearbeitenSheet"_s);
    const auto feld = [&](const QString &name) {
        return sheet->findChild<FormularTextfeld *>(name);
    };
    EXPECT_EQ(feld(u"raumName"_s)->text(), u"Büro 1"_s);
    EXPECT_EQ(feld(u"raumHoehe"_s)->text(), u"2,80"_s);
    // soiling and the automatic cleaning interval follow the factor
    sheet->setzeWartungsfaktor(0.85);
    EXPECT_EQ(sheet->findChild<QLabel *>(u"raumVerschmutzung"_s)->text(),
              u"Verschmutzungsgrad: normal"_s);
    EXPECT_EQ(feld(u"raumReinigung"_s)->eingabe()->placeholderText(), u"Auto: 36 Monate"_s);
    sheet->setzeWartungsfaktor(0.55);
    EXPECT_EQ(feld(u"raumReinigung"_s)->eingabe()->placeholderText(), u"Auto: 6 Monate"_s);
    // heating circuits: minus stops at 0
    auto *weniger = sheet->findChild<QToolButton *>(u"heizkreiseWeniger"_s);
    klickeImFenster(weniger);
    EXPECT_EQ(sheet->findChild<QLabel *>(u"heizkreiseWert"_s)->text(), u"0"_s);
    EXPECT_FALSE(weniger->isEnabled());
    klickeImFenster(sheet->findChild<QToolButton *>(u"heizkreiseMehr"_s));
    klickeImFenster(sheet->findChild<QToolButton *>(u"heizkreiseMehr"_s));

    // the CIE 97 dialog's factor becomes the sheet's
    klickeImFenster(sheet->findChild<QPushButton *>(u"raumCie97"_s));
    QDialog *cie = sichtbaresKind<QDialog>(*sheet, u"cie97Dialog"_s);
    const double mf = static_cast<Cie97Dialog *>(cie)->wartungsfaktor();
    klickeImFenster(cie->findChild<QPushButton *>(u"cie97Uebernehmen"_s));
    warteEreignisse();
    EXPECT_DOUBLE_EQ(sheet->eingaben().wartungsfaktor, mf);
    u.fotoInBeidenThemen(u"raum_bearbeiten"_s, sheet);

    feld(u"raumName"_s)->setzeText(u"Chefbüro"_s);
    feld(u"raumHoehe"_s)->setzeText(u"2,9"_s);
    // a result that reaches the room while the sheet is open
    cloudtest::warte(u.kontext->projekte().operationen().aendereRaum(
        raumPfad, {}, [](RaumModel &r) { r.emMittelwert = 612; }));
    const auto frage = [&] {
        QMessageBox *f = sichtbaresKind<QMessageBox>(*sheet, u"etagenhoeheFrage"_s);
        return f;
    };
    const auto antworte = [](QMessageBox *f, const QString &knopfText) {
        // the press closes the box and takes its buttons with it, so the loop ends there
        for (QAbstractButton *k : f->buttons())
            if (k->text() == knopfText) {
                klickeImFenster(k);
                return;
            }
        ADD_FAILURE() << knopfText.toStdString();
    };
    klickeImFenster(sheet->findChild<QPushButton *>(u"raumSpeichern"_s));
    QMessageBox *f = frage();
    EXPECT_TRUE(f->informativeText().contains(u"(2,90 m)"_s));
    EXPECT_TRUE(f->informativeText().contains(u"(2,80 m)"_s));
    u.fotoInBeidenThemen(u"etagenhoehe_frage"_s, f);
    antworte(f, u"Abbrechen"_s);
    warteEreignisse();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(raum().bezeichnung, u"Büro 1"_s);
    EXPECT_DOUBLE_EQ(etage().deckenhoehe, 2.8);

    QPointer<RaumBearbeitenSheet> offen(sheet);
    klickeImFenster(sheet->findChild<QPushButton *>(u"raumSpeichern"_s));
    antworte(frage(), u"OK, anpassen"_s);
    cloudtest::warteBis([&] { return !offen || !offen->isVisible(); });
    EXPECT_DOUBLE_EQ(etage().deckenhoehe, 2.9);
    const RaumModel r = raum();
    EXPECT_EQ(r.bezeichnung, u"Chefbüro"_s);
    EXPECT_DOUBLE_EQ(r.deckenhoehe, 2.9);
    EXPECT_DOUBLE_EQ(r.wartungsfaktor, mf);
    EXPECT_EQ(r.anzahlHeizkreise, 2);
    EXPECT_EQ(r.emMittelwert, std::optional(612.0));
    bool umbenannt = false;
    for (const CadPolygon &p : n->zustand().raumPolygone)
        umbenannt = umbenannt || (p.id == u"buero1"_s && p.bezeichnung == u"Chefbüro"_s);
    EXPECT_TRUE(umbenannt);
}

// A zone of a room goes through the floor's write path into the room's zone list; edited in its
// sheet it keeps its id and outline, takes the task's targets, and its outline the new name.
TEST(LeinwandSeite, ZoneSpeichernUndBearbeiten)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const projekte::KnotenPfad raumPfad {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s};
    const auto zonen = [&] {
        return projekte::findeRaum(u.liste().liste(), raumPfad)->zusatzZonen;
    };

    ZonenModel neu = projektseiten::zoneAusEingaben(
        {u"Schreibtisch"_s, {}, 0.75}, id, {}, {}, {{50, 50}, {100, 50}, {100, 100}}, u"z1"_s);
    PolygonOperationen {*n}.zoneSpeichern(u"buero1"_s, neu);
    cloudtest::warteBis([&] { return zonen().size() == 1; });
    EXPECT_EQ(zonen()[0], neu);

    n->aendere([](ZeichenZustand &z) { z.auswahl.setze({ElementArt::zone, u"z1"_s}); });
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBearbeiten"_s));
    ZonenSheet *sheet = sichtbaresKind<ZonenSheet>(*seite, u"zonenSheet"_s);
    auto *name = sheet->findChild<FormularTextfeld *>(u"zonenName"_s);
    EXPECT_EQ(name->text(), u"Schreibtisch"_s);
    EXPECT_EQ(sheet->messhoehe()->markiert(), std::optional(1));
    // a blank name keeps the sheet open
    name->setzeText(u"  "_s);
    klickeImFenster(sheet->findChild<QPushButton *>(u"zonenSpeichern"_s));
    EXPECT_TRUE(sheet->isVisible());
    const NormEintrag aufgabe = DinNormenDaten::alleAufgaben().first();
    sheet->normWaehlen(normen::label(aufgabe.bereich, aufgabe.aufgabe));
    EXPECT_EQ(sheet->findChild<QLabel *>(u"zonenNormWert0"_s)->text(),
              QString::number(aufgabe.aufgabe.emSoll) + u" lx"_s);
    EXPECT_DOUBLE_EQ(sheet->messhoehe()->hoeheM(), aufgabe.aufgabe.nutzebeneM);
    u.fotoInBeidenThemen(u"zone_bearbeiten"_s, sheet);
    name->setzeText(u"Arbeitsbereich"_s);
    klickeImFenster(sheet->findChild<QPushButton *>(u"zonenSpeichern"_s));
    cloudtest::warteBis([&] { return zonen()[0].name == u"Arbeitsbereich"_s; });
    const ZonenModel z = zonen()[0];
    EXPECT_EQ(zonen().size(), 1);
    EXPECT_EQ(z.id, u"z1"_s);
    EXPECT_EQ(z.geometrie, neu.geometrie);
    EXPECT_EQ(z.emSoll, aufgabe.aufgabe.emSoll);
    EXPECT_EQ(z.normBereich, normen::label(aufgabe.bereich, aufgabe.aufgabe));
    bool umbenannt = false;
    for (const CadPolygon &p : n->zustand().zonenPolygone)
        umbenannt = umbenannt || (p.id == u"z1"_s && p.bezeichnung == u"Arbeitsbereich"_s);
    EXPECT_TRUE(umbenannt);
}

// A workplace drawn in a room asks its task in the workplace sheet; placing it stores its three
// zones in that room through the floor's write path, and one undo takes all three out again.
TEST(LeinwandSeite, ArbeitsplatzZeichnenUndSpeichern)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const projekte::KnotenPfad raumPfad {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s};
    const auto zonen = [&] {
        return projekte::findeRaum(u.liste().liste(), raumPfad)->zusatzZonen;
    };

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {*n}.ebeneWechseln(ZeichenEbene::arbeitsplatz);
    const QList<QPointF> umriss {{50, 50}, {150, 50}, {150, 100}, {50, 100}};
    for (const QPointF p : umriss)
        seite->leinwand()->bedienung()->tippen(p);
    seite->leinwand()->bedienung()->tippen(umriss.first());
    ArbeitsplatzSheet *sheet = sichtbaresKind<ArbeitsplatzSheet>(*seite, u"arbeitsplatzSheet"_s);
    ASSERT_TRUE(sheet);
    u.fotoInBeidenThemen(u"arbeitsplatz_sheet"_s);
    sheet->findChild<FormularTextfeld *>(u"arbeitsplatzName"_s)->setzeText(u"Platz 1"_s);
    klickeImFenster(sheet->findChild<QPushButton *>(u"arbeitsplatzPlatzieren"_s));
    cloudtest::warteBis([&] { return zonen().size() == 3; });
    ASSERT_EQ(zonen().size(), 3);
    EXPECT_EQ(zonen()[0].name, u"Platz 1 – Arbeitsbereich"_s);
    EXPECT_EQ(zonen()[0].emSoll, 500);
    EXPECT_EQ(zonen()[1].emSoll, 300);
    EXPECT_EQ(zonen()[2].emSoll, 100);
    EXPECT_EQ(n->zustand().arbeitsplatzPolygone.size(), 3);

    n->undo();
    cloudtest::warteBis([&] { return zonen().isEmpty(); });
    EXPECT_TRUE(zonen().isEmpty());
}

// The room-usage wizard: every room with its mark, the editor beside the list on a wide window,
// a saved profile counted at once; on a narrow window a tap opens the editor in a sheet.
TEST(LeinwandSeite, RaumnutzungWizard)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    u.fenster.resize(1400, 900);
    u.fenster.show();
    // reached from the project page
    u.router->push(u"/projekt/"_s + id);
    warteEreignisse();
    auto *eintrag = u.router->aktuelleSeite()->findChild<QToolButton *>(u"btn_raumnutzung"_s);
    ASSERT_TRUE(eintrag);
    klickeImFenster(eintrag);
    warteEreignisse();
    auto *seite = qobject_cast<RaumnutzungSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto fortschritt = [&] {
        auto *t = seite->findChild<QLabel *>(u"raumnutzungFortschrittText"_s);
        return t ? t->text() : QString();
    };
    EXPECT_EQ(fortschritt(), u"0 von 4 Räumen erfasst"_s);
    auto *hinweis = seite->findChild<QLabel *>(u"raumnutzungHinweis"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(),
              u"Wähle einen Raum aus der Liste, um sein Nutzungsprofil zu bearbeiten."_s);

    auto *zeile = seite->findChild<ListenZeile *>(u"nutzungRaum_buero2"_s);
    ASSERT_TRUE(zeile);
    QTest::mouseClick(zeile, Qt::LeftButton);
    warteEreignisse();
    ProfilEditor *editor = seite->editor();
    ASSERT_TRUE(editor);
    // a room without a profile: custom, the office ventilation rule with 25 and 0.7
    EXPECT_EQ(editor->profil().typ, RaumNutzungsTyp::benutzerdefiniert);
    EXPECT_EQ(editor->findChild<QLabel *>(u"profilNorm"_s)->text(), u"DIN EN 16798-1"_s);
    EXPECT_EQ(editor->findChild<FormularTextfeld *>(u"profilPersonenstrom"_s)->text(), u"25"_s);
    EXPECT_EQ(editor->findChild<FormularTextfeld *>(u"profilFlaechenstrom"_s)->text(), u"0,7"_s);
    // "1,5" hours a day; "2.5" persons are 3; an empty field keeps the value
    editor->findChild<FormularTextfeld *>(u"profilBetrieb"_s)->setzeText(u"1,5"_s);
    editor->findChild<FormularTextfeld *>(u"profilPersonen"_s)->setzeText(u"2.5"_s);
    editor->findChild<FormularTextfeld *>(u"profilTage"_s)->setzeText(u""_s);
    EXPECT_DOUBLE_EQ(editor->profil().betriebsstundenProTag, 1.5);
    EXPECT_EQ(editor->profil().personenzahl, 3);
    EXPECT_EQ(editor->profil().nutzungsTageProJahr, 250);
    // a kitchen is a dwelling room: nominal ventilation instead of the two rates
    editor->typWaehlen(RaumNutzungsTyp::kueche);
    warteEreignisse();
    EXPECT_TRUE(editor->findChild<FormularTextfeld *>(u"profilNennlueftung"_s));
    EXPECT_FALSE(editor->findChild<FormularTextfeld *>(u"profilPersonenstrom"_s));
    EXPECT_EQ(editor->findChild<QLabel *>(u"profilNorm"_s)->text(), u"DIN 1946-6"_s);
    EXPECT_EQ(editor->profil().personenzahl, 3);
    u.fotoInBeidenThemen(u"raumnutzung"_s);
    editor->speichern();
    cloudtest::warteBis([&] { return fortschritt() == u"1 von 4 Räumen erfasst"_s; });
    const RaumModel *r = projekte::findeRaum(
        u.liste().liste(), projekte::KnotenPfad {id, u"g"_s, u"b"_s, u"eg"_s, u"buero2"_s});
    ASSERT_TRUE(r && r->nutzungsProfil);
    EXPECT_EQ(r->nutzungsProfil->typ, RaumNutzungsTyp::kueche);
    EXPECT_EQ(seite->findChild<QFrame *>(u"raumnutzungBalken"_s)->property("farbe").toString(),
              u"#F39C12"_s);
    // the same room keeps its editor across the redraw the save caused
    EXPECT_EQ(seite->editor(), editor);

    // narrow: no editor beside the list; a tap opens it in a sheet
    seite->breiteSetzen(699);
    EXPECT_FALSE(seite->findChild<ProfilEditor *>(u"profilEditor_buero2"_s));
    QTest::mouseClick(seite->findChild<ListenZeile *>(u"nutzungRaum_flur"_s), Qt::LeftButton);
    QDialog *sheet = sichtbaresKind<QDialog>(*seite, u"profilSheet"_s);
    EXPECT_TRUE(sheet->findChild<ProfilEditor *>(u"profilEditor_flur"_s));
    fensterdruck::abbrechen(sheet);

    u.router->push(u"/raumnutzung/gibtsnicht"_s);
    warteEreignisse();
    auto *leer = qobject_cast<RaumnutzungSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(leer);
    EXPECT_TRUE(leer->findChild<QLabel *>(u"raumnutzungFehlt"_s)->isVisible());
}

// A zone drawn into a room and a building drawn beside the house are asked in their sheets and
// stored; the building's ground floor opens on the canvas.
TEST(LeinwandSeite, ZoneUndGebaeudeZeichnenFragenIhreSheetsUndSpeichern)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{100, 100}, 1});
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt).toPoint(); };
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    const auto zeichne = [&](const QString &knopf, const QList<QPointF> &punkte) {
        klickeImFenster(werkzeuge->knopf(knopf));
        warteEreignisse();
        for (const QPointF p : punkte)
            QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
        QTest::mouseMove(l, bild(punkte.first() + QPointF(2, 2)));
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(punkte.first() + QPointF(2, 2)));
        warteEreignisse();
    };
    const auto bestaetige = [&](AnlageSheet *sheet,
                                const QList<std::pair<QString, QString>> &texte) {
        for (const auto &[feld, text] : texte) {
            auto *f = sheet->findChild<FormularTextfeld *>(feld);
            ASSERT_TRUE(f) << feld.toStdString();
            f->setzeText(text);
        }
        klickeImFenster(sheet->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
        for (int i = 0; i < 10; ++i) {
            warteEreignisse();
            u.liste().schreibenAbwarten();
        }
    };

    zeichne(u"auswahlZonen"_s, {{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    auto *zone = l->findChild<AnlageSheet *>(u"zoneZeichnenSheet"_s);
    ASSERT_TRUE(zone);
    u.fotoInBeidenThemen(u"zone_anlegen"_s, zone);
    bestaetige(zone, {{u"anlageBezeichnung"_s, u"Tafel"_s}, {u"zoneEmSoll"_s, u"750"_s}});
    // the floor's write follows the sheet's confirmation on a timer, later under load
    cloudtest::warteBis([&] {
        const RaumModel *r = gespeicherterRaum(u.liste(), id, u"eg"_s);
        return r && !r->zusatzZonen.isEmpty();
    });
    const RaumModel *buero = gespeicherterRaum(u.liste(), id, u"eg"_s);
    ASSERT_TRUE(buero);
    ASSERT_EQ(buero->zusatzZonen.size(), 1);
    EXPECT_EQ(buero->zusatzZonen[0].name, u"Tafel"_s);
    EXPECT_EQ(buero->zusatzZonen[0].emSoll, 750);

    zeichne(u"auswahlGebaeude"_s, {{1000, 0}, {1300, 0}, {1300, 300}, {1000, 300}});
    auto *gebaeude = l->findChild<AnlageSheet *>(u"gebaeudeZeichnenSheet"_s);
    ASSERT_TRUE(gebaeude);
    u.fotoInBeidenThemen(u"gebaeude_zeichnen"_s, gebaeude);
    // a height that is no number or outside the range is refused under the field and the sheet
    // stays with nothing stored; left empty, the building gets the usual storey
    const auto meldung = [&] {
        return gebaeude->findChild<FormularTextfeld *>(u"anlageDeckenhoehe"_s)
            ->findChild<QLabel *>(u"feldMeldung"_s);
    };
    const struct
    {
        QString text;
        QString meldung;
    } falsch[] = {
        {u"hoch"_s, u"„hoch“ ist keine Zahl. Erlaubt: 1,00–20,00 m"_s},
        {u"45"_s, u"Deckenhöhe 45,00 m nicht übernommen: erlaubt sind 1,00–20,00 m."_s},
    };
    for (const auto &f : falsch) {
        bestaetige(gebaeude,
                   {{u"anlageBezeichnung"_s, u"Halle"_s}, {u"anlageDeckenhoehe"_s, f.text}});
        ASSERT_TRUE(gebaeude->isVisible()) << f.text.toStdString();
        EXPECT_EQ(meldung()->text(), f.meldung);
        EXPECT_TRUE(meldung()->isVisible());
    }
    for (const ProjektModel &p : u.liste().liste()) {
        if (p.id == id) {
            for (const GebaeudeModel &b : p.grundstuecke.first().gebaeude)
                EXPECT_NE(b.bezeichnung, u"Halle"_s);
        }
    }
    EXPECT_EQ(gebaeude->findChild<FormularTextfeld *>(u"anlageDeckenhoehe"_s)->eingabe()->toolTip(),
              u"Erlaubt: 1,00–20,00 m"_s);
    bestaetige(gebaeude, {{u"anlageDeckenhoehe"_s, {}}});
    cloudtest::warteBis([&] {
        for (const ProjektModel &p : u.liste().liste())
            if (p.id == id)
                for (const GebaeudeModel &b : p.grundstuecke.first().gebaeude)
                    if (b.bezeichnung == u"Halle"_s)
                        return true;
        return false;
    });
    const GebaeudeModel *halle = nullptr;
    for (const ProjektModel &p : u.liste().liste())
        if (p.id == id)
            for (const GebaeudeModel &b : p.grundstuecke.first().gebaeude)
                if (b.bezeichnung == u"Halle"_s)
                    halle = &b;
    ASSERT_TRUE(halle);
    ASSERT_EQ(halle->etagen.size(), 1);
    EXPECT_DOUBLE_EQ(halle->etagen[0].deckenhoehe, 2.8);
    ASSERT_EQ(halle->gebaeudePolygone.size(), 1);
    ASSERT_TRUE(n->etagenKontext());
    EXPECT_EQ(n->etagenKontext()->etageId, halle->etagen[0].id);
    EXPECT_EQ(n->zustand().aktiveEbene, ZeichenEbene::raum);
}

// The room sheet lists each wall of the outline: a wall with values of its own shows them, the
// others follow the room's wall slider; taking a wall back to the room's values removes its own
// material and reflectance; saving writes only the walls the user changed, so a wall painted on
// the canvas while the sheet was open keeps its material.
TEST(LeinwandSeite, RaumBearbeitenSheetJeWand)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    const projekte::KnotenPfad raumPfad {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s};
    const auto raum = [&] { return *projekte::findeRaum(u.liste().liste(), raumPfad); };
    cloudtest::warte(
        u.kontext->projekte().operationen().aendereRaum(raumPfad, {}, [](RaumModel &r) {
            r.reflexionsgradWand = 0.5;
            r.wandReflexionsgrade = {{1, 0.3}};
            r.wandMaterialIds = {{1, u"ziegel"_s}};
        }));
    ASSERT_EQ(raum().polygon.size(), 4);
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    n->aendere([](ZeichenZustand &z) { z.auswahl.setze({ElementArt::raum, u"buero1"_s}); });
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBearbeiten"_s));
    RaumBearbeitenSheet *sheet =
        sichtbaresKind<RaumBearbeitenSheet>(*seite, u"raumBearbeitenSheet"_s);
    const auto regler = [&](int i) {
        return sheet->findChild<QSlider *>(u"reflexionWand_"_s + QString::number(i));
    };
    const auto zurueck = [&](int i) {
        return sheet->findChild<QToolButton *>(u"wandZuruecksetzen_"_s + QString::number(i));
    };
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(regler(i) && zurueck(i)) << i;
    EXPECT_FALSE(regler(4));
    EXPECT_EQ(regler(0)->value(), 50);
    EXPECT_EQ(regler(1)->value(), 30);
    EXPECT_FALSE(zurueck(0)->isEnabled());
    EXPECT_TRUE(zurueck(1)->isEnabled());
    u.fotoInBeidenThemen(u"raum_waende"_s, sheet);

    // the room's wall slider carries the walls without values of their own
    sheet->findChild<QSlider *>(u"reflexionWand"_s)->setValue(60);
    EXPECT_EQ(regler(0)->value(), 60);
    EXPECT_EQ(regler(1)->value(), 30);
    regler(2)->setValue(45);
    klickeImFenster(zurueck(1));
    EXPECT_EQ(regler(1)->value(), 60);
    EXPECT_FALSE(zurueck(1)->isEnabled());

    // painted on the canvas meanwhile
    cloudtest::warte(u.kontext->projekte().operationen().aendereRaum(
        raumPfad, {}, [](RaumModel &r) { r.wandMaterialIds.insert(3, u"beton"_s); }));
    klickeImFenster(sheet->findChild<QPushButton *>(u"raumSpeichern"_s));
    cloudtest::warteBis([&] { return raum().reflexionsgradWand == 0.6; });
    EXPECT_EQ(raum().wandReflexionsgrade, (QMap<int, double> {{2, 0.45}}));
    EXPECT_EQ(raum().wandMaterialIds, (QMap<int, QString> {{3, u"beton"_s}}));
}

// Each wall of the room sheet picks its material in the library's picker, narrowed to wall
// materials with light data: the material names the wall and sets its reflectance; "Material
// entfernen" takes the wall back to the room's material; the ceiling picks likewise; saving
// writes only the walls and surfaces touched.
TEST(LeinwandSeite, RaumBearbeitenSheetWandMaterial)
{
    LeinwandUmgebung u(
        LeinwandUmgebung::Sperren::ohne, nullptr, nullptr, LeinwandUmgebung::Bibliothek::mit);
    const QString id = u.projekt();
    const projekte::KnotenPfad raumPfad {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s};
    const auto raum = [&] { return *projekte::findeRaum(u.liste().liste(), raumPfad); };
    cloudtest::warte(
        u.kontext->projekte().operationen().aendereRaum(raumPfad, {}, [](RaumModel &r) {
            r.reflexionsgradWand = 0.5;
            r.wandReflexionsgrade = {{1, 0.3}};
            r.wandMaterialIds = {{1, u"ral-9010"_s}};
            r.materialIdBoden = u"ral-7035"_s;
        }));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    n->aendere([](ZeichenZustand &z) { z.auswahl.setze({ElementArt::raum, u"buero1"_s}); });
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBearbeiten"_s));
    RaumBearbeitenSheet *sheet =
        sichtbaresKind<RaumBearbeitenSheet>(*seite, u"raumBearbeitenSheet"_s);
    ASSERT_TRUE(sheet);
    MaterialStore &store = u.kontext->materialien().materialien();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return store.geladen(); }));
    warteEreignisse();
    const auto name = [&](int i) {
        auto *l = sheet->findChild<QLabel *>(u"wandMaterialName_"_s + QString::number(i));
        return l ? l->text() : QString();
    };
    const auto knopf = [&](const char *art, int i) {
        return sheet->findChild<QAbstractButton *>(u"wandMaterial"_s + QLatin1StringView(art)
                                                   + u"_"_s + QString::number(i));
    };
    const auto material = [&](const QString &mid) {
        for (const Material &m : store.liste())
            if (m.id == mid)
                return m;
        return Material {};
    };
    EXPECT_EQ(name(1), material(u"ral-9010"_s).bezeichnung);
    EXPECT_EQ(knopf("Waehlen", 1)->text(), u"Ändern"_s);
    EXPECT_TRUE(knopf("Entfernen", 1)->isVisibleTo(sheet));
    EXPECT_EQ(name(0), u"— kein Material —"_s);
    EXPECT_EQ(knopf("Waehlen", 0)->text(), u"Wählen"_s);
    EXPECT_FALSE(knopf("Entfernen", 0)->isVisibleTo(sheet));

    // wall 1 picks in the library's picker for walls with light data
    klickeImFenster(knopf("Waehlen", 0));
    MaterialPickerSheet *picker = sichtbaresKind<MaterialPickerSheet>(*sheet, u"materialPicker"_s);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->filter().pflichtAspekt, MaterialAspekt::licht);
    EXPECT_EQ(picker->filter().einsatzort, Einsatzort::wand);
    EXPECT_EQ(picker->windowTitle(), u"Wand 1 – Material"_s);
    fensterdruck::ueberschreibe(picker->findChild<QLineEdit *>(u"materialPickerSuche"_s),
                                u"RAL 9005"_s);
    ASSERT_EQ(picker->trefferAnzahl(), 1);
    QListView *liste = picker->findChild<QListView *>(u"materialPickerListe"_s);
    drueckeZeile(liste, 0);
    warteEreignisse();
    const Material schwarz = material(u"ral-9005"_s);
    ASSERT_TRUE(material::reflexionsgrad(schwarz));
    const double rho = *material::reflexionsgrad(schwarz);
    EXPECT_EQ(name(0), schwarz.bezeichnung);
    EXPECT_EQ(knopf("Waehlen", 0)->text(), u"Ändern"_s);
    EXPECT_EQ(sheet->findChild<QSlider *>(u"reflexionWand_0"_s)->value(), std::lround(rho * 100));

    // the ceiling picks among ceiling materials and takes the reflectance; the floor shows its own
    EXPECT_EQ(sheet->findChild<QLabel *>(u"bodenMaterialName"_s)->text(),
              material(u"ral-7035"_s).bezeichnung);
    klickeImFenster(sheet->findChild<QPushButton *>(u"deckenMaterialWaehlen"_s));
    cloudtest::warteBis([&] {
        picker = nullptr;
        for (auto *m : sheet->findChildren<MaterialPickerSheet *>(u"materialPicker"_s))
            if (m->isVisible())
                picker = m;
        return picker != nullptr;
    });
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->windowTitle(), u"Decken-Material"_s);
    EXPECT_EQ(picker->filter().einsatzort, Einsatzort::decke);
    fensterdruck::ueberschreibe(picker->findChild<QLineEdit *>(u"materialPickerSuche"_s),
                                u"RAL 9010"_s);
    ASSERT_EQ(picker->trefferAnzahl(), 1);
    liste = picker->findChild<QListView *>(u"materialPickerListe"_s);
    drueckeZeile(liste, 0);
    warteEreignisse();
    const double rhoWeiss = *material::reflexionsgrad(material(u"ral-9010"_s));
    EXPECT_EQ(sheet->findChild<QLabel *>(u"deckenMaterialName"_s)->text(),
              material(u"ral-9010"_s).bezeichnung);
    EXPECT_EQ(sheet->findChild<QSlider *>(u"reflexionDecke"_s)->value(),
              std::lround(rhoWeiss * 100));
    u.fotoInBeidenThemen(u"raum_wand_material"_s, sheet);

    // wall 2 back to the room's values
    klickeImFenster(knopf("Entfernen", 1));
    EXPECT_EQ(name(1), u"— kein Material —"_s);
    EXPECT_EQ(sheet->findChild<QSlider *>(u"reflexionWand_1"_s)->value(), 50);

    // painted on the canvas meanwhile
    cloudtest::warte(u.kontext->projekte().operationen().aendereRaum(
        raumPfad, {}, [](RaumModel &r) { r.wandMaterialIds.insert(3, u"beton"_s); }));
    sheet->speichern();
    cloudtest::warteBis([&] { return raum().wandMaterialIds.contains(0); });
    EXPECT_EQ(raum().wandMaterialIds, (QMap<int, QString> {{0, u"ral-9005"_s}, {3, u"beton"_s}}));
    EXPECT_EQ(raum().wandReflexionsgrade, (QMap<int, double> {{0, rho}}));
    EXPECT_EQ(raum().materialIdDecke, u"ral-9010"_s);
    EXPECT_DOUBLE_EQ(raum().reflexionsgradDecke, std::lround(rhoWeiss * 100) / 100.0);
    EXPECT_EQ(raum().materialIdBoden, u"ral-7035"_s);
}

} // namespace leinwandseite
