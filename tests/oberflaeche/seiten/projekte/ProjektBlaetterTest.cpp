// A floor with rooms captured on the go beside the tree, and the sheets that edit rooms, the
// site, the building and the floor.

#include "../../BaumKnopfDruck.h"
#include "../../FensterDruck.h"
#include "ProjektUmgebung.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/WandauslassInstanz.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "oberflaeche/seiten/projekte/RaumBearbeitenSheet.h"
#include "oberflaeche/seiten/projekte/RaumDetailSeite.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/RaumOperationen.h"
#include "provider/projekte/StrukturOperationen.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace projektseiten {

using projektumgebung::projektFotoRuhe;

using projektumgebung::ProjektUmgebung;

namespace {

// A floor of 2.75 m with an office and a store room captured on the go, both with outlines.
ProjektModel kanzlei(const ProjektUmgebung &u)
{
    ProjektModel p = neuesProjekt(u"Kanzlei"_s, u.kontext->uhr().jetzt());
    const auto raum = [](const QString &id, const QString &name, bool schnell, double em) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = name;
        r.flaeche = 20;
        r.deckenhoehe = 2.5;
        r.schnellErfasst = schnell;
        r.polygon = {{0, 0}, {250, 0}, {250, 200}, {0, 200}};
        r.emMittelwert = em;
        r.uniformitaet = 0.7;
        r.leuchten.append(LeuchtenInstanz {});
        return r;
    };
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.deckenhoehe = 2.75;
    eg.raeume = {raum(u"buero"_s, u"Büro"_s, false, 510), raum(u"lager"_s, u"Lager"_s, true, 212)};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {eg};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Hof"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    return p;
}

} // namespace

// Beside the tree a room captured on the go shows its row in the middle column by its
// "Ergebnisse" pill, marked while it shows, as the tree's rooms do; its row still opens its page.
// In one column there is no middle column and so no pill.
TEST(ProjektSeiten, SchnellerfassterRaumNebenDemBaum)
{
    ProjektUmgebung u;
    const ProjektModel p = kanzlei(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    ASSERT_EQ(seite->spalten(), projektseiten::SeitenSpalten::zwei);
    const auto klick = [&](const QString &name) {
        const bool da = baumknopf::da(seite, name);
        EXPECT_TRUE(da) << name.toStdString();
        if (da)
            baumknopf::druecke(seite, name);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    const auto panelIst = [&] {
        QStringList t;
        if (auto *panel = seite->findChild<QWidget *>(u"raumDetailPanel"_s))
            for (auto *l : panel->findChildren<QLabel *>(u"raumZeileIst"_s))
                t << l->text();
        return t;
    };
    klick(u"klappe___schnellerfasst__"_s);
    ASSERT_TRUE(seite->findChild<QWidget *>(u"schnell_raum_lager"_s));
    klick(u"ergebnisse_raum_lager"_s);
    EXPECT_EQ(panelIst().value(0), u"212 lx"_s);
    EXPECT_TRUE(seite->findChild<QToolButton *>(u"ergebnisse_raum_lager"_s)->isChecked());
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"ergebnisse_raum_buero"_s)->isChecked());
    // the section stays open while the room shows
    EXPECT_TRUE(seite->findChild<QWidget *>(u"schnell_raum_lager"_s));
    u.fotosInBeidenThemen(u"projekt_schnellerfasst_panel"_s, [] { projektFotoRuhe(300); });

    // a room of the tree takes its place, and the captured one's pill is no longer marked
    klick(u"ergebnisse_raum_buero"_s);
    EXPECT_EQ(panelIst().value(0), u"510 lx"_s);
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"ergebnisse_raum_lager"_s)->isChecked());
    klick(u"ergebnisse_raum_lager"_s);
    EXPECT_EQ(panelIst().value(0), u"212 lx"_s);

    auto *zeile = seite->findChild<RaumErgebnisZeile *>(u"schnell_raum_lager"_s);
    ASSERT_TRUE(zeile);
    QTest::mouseClick(zeile, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite()));
    u.router->pop();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();

    u.fenster.resize(600, 1400);
    cloudtest::warteBis([&] { return seite->spalten() == projektseiten::SeitenSpalten::eine; });
    cloudtest::warteBis([&] { return seite->findChild<QWidget *>(u"schnell_raum_lager"_s); });
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"ergebnisse_raum_lager"_s));
}

// "Raum bearbeiten" on the project page's room rows, with no drawing open: the sheet writes the
// room through the project's operations, raising the floor first when asked. With the floor open
// in the drawing the room's outline takes the new name at once. A captured room has the same
// symbol.
TEST(ProjektSeiten, RaumBearbeitenVonDerProjektseite)
{
    ProjektUmgebung u;
    const ProjektModel p = kanzlei(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 1600);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    ZeichenZustandRegister *register_ = u.modul->dienste().zeichnungen;
    ASSERT_TRUE(register_);
    ASSERT_FALSE(register_->notifier(p.id));
    const auto gespeichert = [&](const QString &raumId) {
        return projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"eg"_s, raumId});
    };
    const auto oeffneSheet = [&](const QString &raumId) -> RaumBearbeitenSheet * {
        auto *k = seite->findChild<QToolButton *>(u"raumBearbeiten_"_s + raumId);
        EXPECT_TRUE(k) << raumId.toStdString();
        if (!k)
            return nullptr;
        EXPECT_EQ(k->toolTip(), u"Raum bearbeiten"_s);
        fensterdruck::druecke(k);
        RaumBearbeitenSheet *sheet = nullptr;
        cloudtest::warteBis([&] {
            for (auto *s : seite->findChildren<RaumBearbeitenSheet *>())
                if (s->isVisible())
                    sheet = s;
            return sheet != nullptr;
        });
        return sheet;
    };

    RaumBearbeitenSheet *sheet = oeffneSheet(u"buero"_s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->findChild<FormularTextfeld *>(u"raumName"_s)->text(), u"Büro"_s);
    sheet->findChild<FormularTextfeld *>(u"raumName"_s)->setzeText(u"Chefbüro"_s);
    sheet->findChild<FormularTextfeld *>(u"raumHoehe"_s)->setzeText(u"2,8"_s);
    {
        // the wheel over the sheet scrolls it: a reflectance slider under the pointer keeps its
        // value unless the user went into it
        AppDesign::anwenden(*qApp, AppDesign::hellTheme());
        auto *regler = sheet->findChild<QSlider *>(u"reflexionDecke"_s);
        auto *bild = sheet->findChild<QScrollArea *>()->verticalScrollBar();
        ASSERT_TRUE(regler);
        const int vorher = regler->value();
        sheet->findChild<QScrollArea *>()->ensureWidgetVisible(regler);
        QApplication::processEvents();
        const int oben = bild->value();
        fensterdruck::rad(regler, -3);
        EXPECT_EQ(regler->value(), vorher);
        if (oben < bild->maximum()) {
            EXPECT_GT(bild->value(), oben);
        }
        bild->setValue(0);
    }
    // the sheet is a window of its own
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QTest::qWait(200);
            sheet->grab().save(QDir(ordner).filePath(
                u"projekt_raum_bearbeiten_"_s + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s));
        }
    fensterdruck::druecke(sheet->findChild<QPushButton *>(u"raumSpeichern"_s));
    QMessageBox *frage = nullptr;
    cloudtest::warteBis([&] {
        frage = sheet->findChild<QMessageBox *>(u"etagenhoeheFrage"_s);
        return frage && frage->isVisible();
    });
    ASSERT_TRUE(frage);
    EXPECT_TRUE(frage->informativeText().contains(u"(2,80 m)"_s));
    EXPECT_TRUE(frage->informativeText().contains(u"(2,75 m)"_s));
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"OK, anpassen"_s));
    cloudtest::warteBis([&] { return gespeichert(u"buero"_s)->bezeichnung == u"Chefbüro"_s; });
    EXPECT_DOUBLE_EQ(gespeichert(u"buero"_s)->deckenhoehe, 2.8);
    EXPECT_DOUBLE_EQ(
        projekte::findeEtage(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"eg"_s})->deckenhoehe, 2.8);
    // what the sheet does not edit stays as stored
    EXPECT_DOUBLE_EQ(*gespeichert(u"buero"_s)->emMittelwert, 510);
    // the page shows the stored name
    cloudtest::warteBis([&] {
        for (auto *l : seite->findChildren<QLabel *>())
            if (l->text() == u"Chefbüro"_s)
                return true;
        return false;
    });
    EXPECT_FALSE(register_->notifier(p.id));

    // with the floor open in the drawing, the captured room's outline is renamed at once
    ZeichenZustandNotifier &n = register_->etageOeffnen({p.id, u"g"_s, u"b"_s, u"eg"_s});
    const auto umrissName = [&n](const QString &id) -> QString {
        for (const CadPolygon &poly : n.zustand().raumPolygone)
            if (poly.id == id)
                return poly.bezeichnung.value_or(QString {});
        return {};
    };
    cloudtest::warteBis([&] { return umrissName(u"lager"_s) == u"Lager"_s; });
    ASSERT_EQ(umrissName(u"lager"_s), u"Lager"_s);
    fensterdruck::druecke(seite->findChild<QToolButton *>(u"klappe___schnellerfasst__"_s));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    sheet = oeffneSheet(u"lager"_s);
    ASSERT_TRUE(sheet);
    sheet->findChild<FormularTextfeld *>(u"raumName"_s)->setzeText(u"Archiv"_s);
    fensterdruck::druecke(sheet->findChild<QPushButton *>(u"raumSpeichern"_s));
    cloudtest::warteBis([&] { return gespeichert(u"lager"_s)->bezeichnung == u"Archiv"_s; });
    // renamed once the write has answered
    cloudtest::warteBis([&] { return umrissName(u"lager"_s) == u"Archiv"_s; });
    EXPECT_EQ(umrissName(u"lager"_s), u"Archiv"_s);
    EXPECT_TRUE(gespeichert(u"lager"_s)->schnellErfasst);
    u.liste().schreibenAbwarten();
}

// The cable tile estimates from the devices placed in the rooms: nothing planned says so; a
// luminaire gives the NYM line, a network outlet beside it the CAT 6 line and the total.
TEST(ProjektSeiten, KabelKachelAusDenGeraeten)
{
    ProjektUmgebung u;
    ProjektModel p = kanzlei(u);
    // a 10 × 6 m office without luminaires yet
    RaumModel &buero = p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    buero.polygon = {{0, 0}, {500, 0}, {500, 300}, {0, 300}};
    buero.leuchten.clear();
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 2400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *w : seite->findChildren<QWidget *>(name))
            for (auto *l : w->findChildren<QLabel *>())
                t << l->text();
        return t;
    };
    const auto kachelText = [&] {
        QStringList t;
        if (auto *k = seite->findChild<QWidget *>(u"kachel_kabel"_s))
            for (auto *l : k->findChildren<QLabel *>())
                t << l->text();
        return t;
    };
    EXPECT_FALSE(seite->findChild<QWidget *>(u"kabelZeile"_s));
    fensterdruck::druecke(seite->findChild<QToolButton *>(u"klappe_kabel"_s));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // the store room captured on the go counts too: its luminaire at the corner of a 5 × 4 m
    // outline, (1.0 riser + 4.5 run + 4.5 + 2.0 feed) × 1.15
    EXPECT_EQ(texte(u"kabelZeile"_s), (QStringList {u"NYM-J 3×1,5"_s, u"13,8 m"_s}));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"kabelGesamt"_s));

    ProjektModel leer = p;
    leer.grundstuecke[0].gebaeude[0].etagen[0].raeume[1].leuchten.clear();
    cloudtest::warte(u.liste().projektAktualisieren(leer));
    cloudtest::warteBis(
        [&] { return kachelText().contains(u"Noch keine Installationen geplant."_s); });
    EXPECT_TRUE(seite->findChildren<QWidget *>(u"kabelZeile"_s).isEmpty());

    ProjektModel geplant = leer;
    RaumModel &r = geplant.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    LeuchtenInstanz l;
    l.position = {8, 7};
    l.montagehoeheM = 2.5;
    r.leuchten = {l};
    WandauslassInstanz netz;
    netz.position = {5, 3};
    netz.felderOben = {WandauslassFeldTyp::netzwerkdoseRj45};
    r.wandauslaesse = {netz};
    cloudtest::warte(u.liste().projektAktualisieren(geplant));
    cloudtest::warteBis([&] { return !texte(u"kabelGesamt"_s).isEmpty(); });
    EXPECT_EQ(texte(u"kabelZeile"_s),
              (QStringList {u"NYM-J 3×1,5"_s, u"19,0 m"_s, u"CAT 6"_s, u"12,9 m"_s}));
    EXPECT_EQ(texte(u"kabelGesamt"_s), (QStringList {u"Gesamt"_s, u"31,9 m"_s}));
    u.fotosInBeidenThemen(u"projekt_kabel_kachel"_s, [] { projektFotoRuhe(300); });
}

// The tree's site, building and floor rows open their edit sheets: the floor keeps its rooms and
// takes 2.8 m for a height it cannot read; the building offers its special kind only as a
// "Sonderbau" and sets every floor's height; the site takes its name and description.
TEST(ProjektSeiten, GrundstueckGebaeudeUndEtageBearbeiten)
{
    ProjektUmgebung u;
    const ProjektModel p = kanzlei(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 1600);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto oeffne = [&](const QString &knopf, const QString &name) -> AnlageSheet * {
        const bool da = baumknopf::da(seite, knopf);
        EXPECT_TRUE(da) << knopf.toStdString();
        if (!da)
            return nullptr;
        baumknopf::druecke(seite, knopf);
        AnlageSheet *s = nullptr;
        cloudtest::warteBis([&] {
            s = seite->findChild<AnlageSheet *>(name);
            return s && s->isVisible();
        });
        return s;
    };
    const auto feld = [](AnlageSheet *s, const QString &name) {
        return s->findChild<FormularTextfeld *>(name);
    };
    const auto gespeichert = [&]() -> const ProjektModel & {
        return *projekte::findeProjekt(u.liste().liste(), p.id);
    };
    EXPECT_EQ(baumknopf::tipp(seite, u"bearbeiten_etage_eg"_s), u"Etage bearbeiten"_s);

    AnlageSheet *etage = oeffne(u"bearbeiten_etage_eg"_s, u"etageBearbeitenSheet"_s);
    ASSERT_TRUE(etage);
    EXPECT_EQ(etage->texte(), (QStringList {u"EG"_s, u"2,75"_s, u"0"_s}));
    feld(etage, u"anlageBezeichnung"_s)->setzeText(u"Erdgeschoss"_s);
    // a height or number outside what the fields take stops the save with the reason below them
    feld(etage, u"anlageDeckenhoehe"_s)->setzeText(u"hoch"_s);
    feld(etage, u"anlageEtagenNummer"_s)->setzeText(u"1,5"_s);
    fensterdruck::druecke(etage->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    QApplication::processEvents();
    EXPECT_TRUE(etage->isVisible());
    EXPECT_EQ(feld(etage, u"anlageDeckenhoehe"_s)->findChild<QLabel *>(u"feldMeldung"_s)->text(),
              u"„hoch“ ist keine Zahl. Erlaubt: 1,00–20,00 m"_s);
    EXPECT_EQ(feld(etage, u"anlageEtagenNummer"_s)->findChild<QLabel *>(u"feldMeldung"_s)->text(),
              u"„1,5“ ist keine ganze Zahl. Erlaubt: -10–200"_s);
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude[0].etagen[0].bezeichnung, u"EG"_s);
    // left empty, the height is the usual storey
    feld(etage, u"anlageDeckenhoehe"_s)->setzeText({});
    feld(etage, u"anlageEtagenNummer"_s)->setzeText(u"-1"_s);
    fensterdruck::druecke(etage->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] {
        return gespeichert().grundstuecke[0].gebaeude[0].etagen[0].bezeichnung == u"Erdgeschoss"_s;
    });
    const EtageModel &eg = gespeichert().grundstuecke[0].gebaeude[0].etagen[0];
    EXPECT_DOUBLE_EQ(eg.deckenhoehe, 2.8);
    EXPECT_EQ(eg.etageNummer, -1);
    EXPECT_EQ(eg.raeume.size(), 2);
    cloudtest::warteBis(
        [&] { return !seite->findChild<AnlageSheet *>(u"etageBearbeitenSheet"_s); });

    // a sheet takes its size under the theme it opens in, as in the app
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
        AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    AnlageSheet *haus = oeffne(u"bearbeiten_gebaeude_b"_s, u"gebaeudeBearbeitenSheet"_s);
    ASSERT_TRUE(haus);
    EXPECT_EQ(haus->texte().value(1), u"2,80"_s);
    auto *nutzung = haus->findChild<QComboBox *>(u"anlageNutzungstyp"_s);
    auto *sonderbau = haus->findChild<QComboBox *>(u"anlageSonderbau"_s);
    ASSERT_TRUE(nutzung && sonderbau);
    EXPECT_FALSE(sonderbau->isVisible());
    fensterdruck::waehle(nutzung, nutzung->findText(u"Sonderbau"_s));
    EXPECT_TRUE(sonderbau->isVisible());
    EXPECT_EQ(sonderbau->currentText(), u"— bitte wählen —"_s);
    fensterdruck::waehle(sonderbau, sonderbau->findText(u"Kindergarten / Kita / Hort"_s));
    feld(haus, u"anlageDeckenhoehe"_s)->setzeText(u"3,1"_s);
    feld(haus, u"anlageBaujahr"_s)->setzeText(u"1998"_s);
    fensterdruck::schalte(haus->findChild<QCheckBox *>(u"anlageBarrierefrei"_s), true);
    fensterdruck::schalte(haus->findChild<QCheckBox *>(u"anlageFeuergefaehrdet"_s), true);
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QTest::qWait(200);
            haus->grab().save(QDir(ordner).filePath(u"projekt_gebaeude_bearbeiten_"_s
                                                    + (dunkel ? u"dunkel"_s : u"hell"_s)
                                                    + u".png"_s));
        }
    fensterdruck::druecke(haus->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] { return gespeichert().grundstuecke[0].gebaeude[0].baujahr == 1998; });
    const GebaeudeModel &b = gespeichert().grundstuecke[0].gebaeude[0];
    EXPECT_EQ(b.nutzungstyp, GebaeudeNutzungstyp::sonderbau);
    EXPECT_EQ(b.sonderbauTyp, GebaeudeSonderbauTyp::kita);
    EXPECT_TRUE(b.istBarrierefrei);
    EXPECT_TRUE(b.hatFeuergefaehrdeteBetriebsstaette);
    EXPECT_DOUBLE_EQ(b.etagen[0].deckenhoehe, 3.1);
    cloudtest::warteBis(
        [&] { return !seite->findChild<AnlageSheet *>(u"gebaeudeBearbeitenSheet"_s); });

    // another use type takes the special kind with it
    haus = oeffne(u"bearbeiten_gebaeude_b"_s, u"gebaeudeBearbeitenSheet"_s);
    ASSERT_TRUE(haus);
    nutzung = haus->findChild<QComboBox *>(u"anlageNutzungstyp"_s);
    fensterdruck::waehle(nutzung, nutzung->findText(u"Büro"_s));
    EXPECT_FALSE(haus->findChild<QComboBox *>(u"anlageSonderbau"_s)->isVisible());
    feld(haus, u"anlageBaujahr"_s)->setzeText({});
    fensterdruck::druecke(haus->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] {
        return gespeichert().grundstuecke[0].gebaeude[0].nutzungstyp == GebaeudeNutzungstyp::buero;
    });
    EXPECT_FALSE(gespeichert().grundstuecke[0].gebaeude[0].sonderbauTyp);
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude[0].baujahr, 1998);

    AnlageSheet *hof = oeffne(u"bearbeiten_grundstueck_g"_s, u"grundstueckBearbeitenSheet"_s);
    ASSERT_TRUE(hof);
    feld(hof, u"anlageBezeichnung"_s)->setzeText(u" "_s);
    fensterdruck::druecke(hof->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    QApplication::processEvents();
    EXPECT_TRUE(hof->isVisible());
    feld(hof, u"anlageBezeichnung"_s)->setzeText(u"Campus"_s);
    feld(hof, u"anlageBeschreibung"_s)->setzeText(u"Nordflügel"_s);
    fensterdruck::druecke(hof->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] { return gespeichert().grundstuecke[0].bezeichnung == u"Campus"_s; });
    EXPECT_EQ(gespeichert().grundstuecke[0].beschreibung, u"Nordflügel"_s);
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude.size(), 1);
    u.liste().schreibenAbwarten();
}

// The edit sheets write their fields onto the node as it is when the write runs and close only
// once it is stored: a room that reached the floor, or a luminaire that reached the room, after
// the sheet opened stays; a sheet whose node went meanwhile stays open and says so. The room page
// reports a result it could not store as not stored, not with its values.
TEST(ProjektSeiten, BlaetterSchliessenErstNachDemSpeichernUndBehaltenWasInzwischenKam)
{
    ProjektUmgebung u;
    const ProjektModel p = kanzlei(u);
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 1600);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    ProjektOperationen &operationen = u.kontext->projekte().operationen();
    const projekte::KnotenPfad egPfad {p.id, u"g"_s, u"b"_s, u"eg"_s};
    const projekte::KnotenPfad bueroPfad {p.id, u"g"_s, u"b"_s, u"eg"_s, u"buero"_s};
    const auto etage = [&] { return projekte::findeEtage(u.liste().liste(), egPfad); };
    const auto buero = [&] { return projekte::findeRaum(u.liste().liste(), bueroPfad); };
    const auto oeffneEtage = [&]() -> AnlageSheet * {
        baumknopf::druecke(seite, u"bearbeiten_etage_eg"_s);
        AnlageSheet *s = nullptr;
        cloudtest::warteBis([&] {
            for (auto *k : seite->findChildren<AnlageSheet *>(u"etageBearbeitenSheet"_s))
                if (k->isVisible())
                    s = k;
            return s != nullptr;
        });
        return s;
    };

    AnlageSheet *blatt = oeffneEtage();
    ASSERT_TRUE(blatt);
    RaumModel teekueche;
    teekueche.id = u"tee"_s;
    teekueche.bezeichnung = u"Teeküche"_s;
    ASSERT_EQ(cloudtest::warte(
                  operationen.aendereEtage(
                      egPfad, {}, [teekueche](EtageModel &e) { e.raeume.append(teekueche); }))
                  .ausgang,
              Ausgang::angewendet);
    blatt->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(u"Erdgeschoss"_s);
    fensterdruck::druecke(blatt->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] { return etage()->bezeichnung == u"Erdgeschoss"_s; });
    EXPECT_EQ(etage()->raeume.size(), 3);
    cloudtest::warteBis([&] {
        const auto offen = seite->findChildren<AnlageSheet *>(u"etageBearbeitenSheet"_s);
        return std::ranges::none_of(offen, [](const AnlageSheet *s) { return s->isVisible(); });
    });

    // the room's sheet, then a luminaire stored in the room
    auto *knopf = seite->findChild<QToolButton *>(u"raumBearbeiten_buero"_s);
    ASSERT_TRUE(knopf);
    fensterdruck::druecke(knopf);
    RaumBearbeitenSheet *raumBlatt = nullptr;
    cloudtest::warteBis([&] {
        for (auto *s : seite->findChildren<RaumBearbeitenSheet *>())
            if (s->isVisible())
                raumBlatt = s;
        return raumBlatt != nullptr;
    });
    ASSERT_TRUE(raumBlatt);
    LeuchtenInstanz dazu;
    dazu.id = u"dazu"_s;
    ASSERT_EQ(
        cloudtest::warte(operationen.aendereRaum(
                             bueroPfad, {}, [dazu](RaumModel &r) { r.leuchten.append(dazu); }))
            .ausgang,
        Ausgang::angewendet);
    raumBlatt->findChild<FormularTextfeld *>(u"raumName"_s)->setzeText(u"Chefbüro"_s);
    fensterdruck::druecke(raumBlatt->findChild<QPushButton *>(u"raumSpeichern"_s));
    cloudtest::warteBis([&] { return buero()->bezeichnung == u"Chefbüro"_s; });
    EXPECT_EQ(buero()->leuchten.size(), 2);

    // the floor goes while its sheet is open: nothing is stored, the sheet stays and says why
    blatt = oeffneEtage();
    ASSERT_TRUE(blatt);
    ASSERT_EQ(cloudtest::warte(StrukturOperationen(operationen).etageLoeschen(egPfad)).ausgang,
              Ausgang::angewendet);
    blatt->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(u"Keller"_s);
    fensterdruck::druecke(blatt->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    auto *fehler = blatt->findChild<QLabel *>(u"anlageSheetFehler"_s);
    ASSERT_TRUE(fehler);
    cloudtest::warteBis([&] { return !fehler->text().isEmpty(); });
    EXPECT_EQ(fehler->text(), u"Nicht gespeichert: Die Etage gibt es im Projekt nicht mehr."_s);
    EXPECT_TRUE(blatt->isVisible());
    EXPECT_FALSE(etage());
    fensterdruck::abbrechen(blatt);
    u.liste().schreibenAbwarten();
}

// A room calculated on its page whose room leaves the project before the result is written: the
// notice says it was not stored, and no "Em = …" claims otherwise.
TEST(ProjektSeiten, RaumErgebnisOhneSpeicherMeldetKeineWerte)
{
    ProjektUmgebung u;
    LeuchteModel kugel;
    kugel.id = u"kugel-test"_s;
    kugel.lichtstromLm = 1000;
    kugel.lorl = 1;
    kugel.isym = 1;
    kugel.lichtaustrittLaengeM = 0.1;
    kugel.lichtaustrittBreiteM = 0.1;
    for (int c = 0; c <= 360; c += 90)
        kugel.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        kugel.gAngles.append(g);
    for (qsizetype i = 0; i < kugel.cAngles.size(); ++i)
        kugel.candelaMatrix.append(
            QList<double>(kugel.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(kugel));
    ProjektModel p = kanzlei(u);
    RaumModel &buero = p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    buero.leuchten[0].id = u"l1"_s;
    buero.leuchten[0].leuchtenId = kugel.id;
    buero.leuchten[0].position = {2.5, 2};
    buero.leuchten[0].montagehoeheM = 2.4;
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id + u"/raum/buero"_s, 1000, 1400);
    auto *seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);

    seite->berechnen();
    // nothing reported yet: the worker may be done already on a small room, but its answer waits
    // in the event loop, so the result's write queues behind the removal
    ASSERT_TRUE(leiste->text().isEmpty());
    const QFuture<Aenderung> weg = RaumOperationen(u.kontext->projekte().operationen())
                                       .raumLoeschen({p.id, u"g"_s, u"b"_s, u"eg"_s, u"buero"_s});
    cloudtest::warteBis([&] { return !seite->rechnet() && !leiste->text().isEmpty(); });
    EXPECT_EQ(cloudtest::warte(weg).ausgang, Ausgang::angewendet);
    EXPECT_EQ(leiste->text(), u"Nicht gespeichert – der Raum ist nicht mehr im Projekt."_s);
    EXPECT_FALSE(leiste->text().contains(u"Em = "_s));
    EXPECT_FALSE(
        projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"eg"_s, u"buero"_s}));
    u.liste().schreibenAbwarten();
}

} // namespace projektseiten
