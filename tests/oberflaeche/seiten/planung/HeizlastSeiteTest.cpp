#include "oberflaeche/seiten/planung/HeizlastSeite.h"

#include "../../FensterDruck.h"
#include "PlanungsUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "logik/heizlast/Heizung.h"
#include "oberflaeche/seiten/planung/HeizungSeite.h"
#include "provider/projekte/ElementOperationen.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/TechnikOperationen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace heizlastseitetest {

using planungsseiten::PlanungsUmgebung;

QString text(QWidget *seite, const QString &name)
{
    auto *l = seite->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

void warteAufSeite(PlanungsUmgebung &u, const std::function<bool(QWidget *)> &bedingung)
{
    cloudtest::warteBis([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bedingung(u.router->aktuelleSeite());
    });
}

// The page rebuilds on every signal of the list, also on late ones of the save; a field is
// looked up once those have passed.
template <typename T> T *nachRuhe(PlanungsUmgebung &u, const QString &name)
{
    QTest::qWait(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return u.router->aktuelleSeite()->findChild<T *>(name);
}

// A two-floor house in Munich: a living room on the ground floor with a 5 m exterior wall and a
// window, a bath under the roof, a garage.
QString haus(PlanungsUmgebung &u)
{
    ProjektModel p = neuesProjekt(u"Haus Berger"_s, u.kontext->uhr().jetzt());
    p.plz = u"80331"_s;
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"Erdgeschoss"_s;
    eg.deckenhoehe = 2.5;
    RaumModel wohnen;
    wohnen.id = u"wohnen"_s;
    wohnen.bezeichnung = u"Wohnzimmer"_s;
    wohnen.laengeM = 5;
    wohnen.breiteM = 4;
    wohnen.flaeche = 20;
    RaumModel garage = wohnen;
    garage.id = u"garage"_s;
    garage.bezeichnung = u"Garage"_s;
    eg.raeume = {wohnen, garage};
    EtageModel dg;
    dg.id = u"dg"_s;
    dg.bezeichnung = u"Dachgeschoss"_s;
    dg.deckenhoehe = 2.4;
    RaumModel bad = wohnen;
    bad.id = u"bad"_s;
    bad.bezeichnung = u"Bad"_s;
    bad.flaeche = 8;
    dg.raeume = {bad};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    b.etagen = {eg, dg};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    return p.id;
}

const ProjektModel *gespeichert(PlanungsUmgebung &u, const QString &id)
{
    for (const ProjektModel &p : u.liste().liste())
        if (p.id == id)
            return &p;
    return nullptr;
}

TEST(HeizlastSeite, BauteileZoneUndWaermepumpeAufDruck)
{
    PlanungsUmgebung u;
    const QString id = haus(u);
    QWidget *seite = u.gehe(u"/heizlast/"_s + id);
    ASSERT_EQ(seite->objectName(), u"HeizlastSeite"_s);
    // no components: ventilation and reheat only; Munich by postcode, θe −16 °C
    ASSERT_TRUE(seite->findChild<QLabel *>(u"keineBauteile"_s));
    const QString ohne = text(seite, u"gesamtHeizlast"_s);
    EXPECT_TRUE(
        seite->findChild<QComboBox *>(u"klimazoneWahl"_s)->currentText().startsWith(u"München"_s));
    EXPECT_EQ(text(seite->findChild<QWidget *>(u"raum_garage"_s), u"raumHeizlast"_s), QString());

    // the WDVS wall: stored and shown with its U-value
    fensterdruck::waehle(seite->findChild<QComboBox *>(u"vorlageWahl"_s), 0);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"vorlageHinzufuegen"_s));
    // the new component opens in its editor; back on the hub it is listed
    warteAufSeite(u, [](QWidget *s) { return s->objectName() == u"BauteilEditorSeite"_s; });
    fensterdruck::druecke(u.router->aktuelleSeite()->findChild<QWidget *>(u"zurueckKnopf"_s));
    warteAufSeite(u, [](QWidget *s) { return s->findChild<QWidget *>(u"bauteil_0"_s); });
    seite = u.router->aktuelleSeite();
    EXPECT_EQ(text(seite->findChild<QWidget *>(u"bauteil_0"_s), u"uWert"_s),
              u"U = 0,190 W/(m²K)"_s);
    ASSERT_EQ(gespeichert(u, id)->bauteile.size(), 1u);
    EXPECT_EQ(json::lese<Bauteil>(gespeichert(u, id)->bauteile[0]).typ, BauteilTyp::aussenwand);

    // Garmisch: colder, so the total rises and the zone is stored
    auto *zone = nachRuhe<QComboBox>(u, u"klimazoneWahl"_s);
    ASSERT_TRUE(zone);
    fensterdruck::waehle(zone, zone->findData(u"garmisch"_s));
    warteAufSeite(u, [&](QWidget *s) { return text(s, u"gesamtHeizlast"_s) != ohne; });
    seite = u.router->aktuelleSeite();
    const auto e = json::lese<HeizlastEinstellungen>(*gespeichert(u, id)->heizlastEinstellungen);
    EXPECT_EQ(e.klimazoneId, u"garmisch"_s);
    EXPECT_DOUBLE_EQ(e.wiederaufheizFaktor, 11);

    // the heat pump without underfloor heating: radiators, 50 °C
    EXPECT_TRUE(text(seite, u"wpHinweis"_s).startsWith(u"FBH-System"_s));
    auto *fbh = nachRuhe<QCheckBox>(u, u"fbhSystem"_s);
    ASSERT_TRUE(fbh);
    fensterdruck::haken(fbh, false);
    warteAufSeite(
        u, [](QWidget *s) { return text(s, u"wpHinweis"_s).startsWith(u"Heizkörper-System"_s); });
    EXPECT_EQ(text(u.router->aktuelleSeite(), u"wp_Max. Vorlauf"_s), u"50 °C"_s);

    // deleting the component takes it out of the project
    auto *bauteil = nachRuhe<QWidget>(u, u"bauteil_0"_s);
    ASSERT_TRUE(bauteil);
    fensterdruck::druecke(bauteil->findChild<QPushButton *>(u"bauteilLoeschen"_s));
    warteAufSeite(u, [](QWidget *s) { return s->findChild<QLabel *>(u"keineBauteile"_s); });
    EXPECT_EQ(gespeichert(u, id)->bauteile.size(), 0u);
    u.fotosInBeidenThemen(u"heizlast"_s);
}

TEST(HeizlastSeite, BerichtAlsPdfUndOhneRaeumeGesperrt)
{
    PlanungsUmgebung u;
    const QString id = haus(u);
    const QString ziel = u.tmp.filePath(u"bericht.pdf"_s);
    QString vorschlag;
    auto *seite = new HeizlastSeite(u.liste(),
                                    &u.kontext->projekte().operationen(),
                                    id,
                                    u.router.get(),
                                    nullptr,
                                    [&](QWidget *, const QString &v) {
                                        vorschlag = v;
                                        return ziel;
                                    });
    seite->resize(1000, 900);
    seite->show();
    QCoreApplication::processEvents();
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"pdfErstellen"_s));
    EXPECT_EQ(vorschlag, u"Heizlast_Haus_Berger.pdf"_s);
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    delete seite;

    ProjektModel leer = neuesProjekt(u"Leer"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(leer));
    QWidget *s = u.gehe(u"/heizlast/"_s + leer.id + u"/berechnung"_s);
    EXPECT_EQ(text(s, u"gesamtHeizlast"_s), u"0,00 kW"_s);
    EXPECT_FALSE(s->findChild<QPushButton *>(u"pdfErstellen"_s)->isEnabled());
}

TEST(HeizungSeite, ErzeugerWaehlenUndFalscheEingabe)
{
    PlanungsUmgebung u;
    const QString id = haus(u);
    QWidget *seite = u.gehe(u"/projekt/"_s + id + u"/heizung"_s);
    ASSERT_EQ(seite->objectName(), u"HeizungSeite"_s);
    EXPECT_FALSE(seite->findChild<QLineEdit *>(u"erzeugerFeld1"_s));
    // a floor of the house per card, the garage among the rooms
    EXPECT_TRUE(seite->findChild<QWidget *>(u"etage_eg"_s));
    EXPECT_TRUE(seite->findChild<QWidget *>(u"etage_dg"_s));

    fensterdruck::waehle(seite->findChild<QComboBox *>(u"erzeugerTyp"_s), u"Gas-Brennwert"_s);
    warteAufSeite(u, [](QWidget *s) { return s->findChild<QLineEdit *>(u"erzeugerFeld1"_s); });
    seite = u.router->aktuelleSeite();
    ASSERT_EQ(gespeichert(u, id)->waermeerzeuger.size(), 1);
    const Waermeerzeuger w = gespeichert(u, id)->waermeerzeuger.front();
    EXPECT_EQ(w.typ, WaermeerzeugerTyp::gasBrennwert);
    EXPECT_DOUBLE_EQ(w.nennleistungKw, 10);
    EXPECT_DOUBLE_EQ(w.vorlauftemperaturC, 55);
    EXPECT_DOUBLE_EQ(w.ruecklauftemperaturC, 28);
    EXPECT_FALSE(w.cop);
    EXPECT_EQ(text(seite, u"erzeugerZusammenfassung"_s), u"Spreizung 27 K"_s);

    // unreadable input changes nothing and the field shows the stored value again
    auto *vorlauf = nachRuhe<QLineEdit>(u, u"erzeugerFeld1"_s);
    fensterdruck::ersetze(vorlauf, u"warm"_s);
    fensterdruck::taste(vorlauf, Qt::Key_Return);
    warteAufSeite(u, [](QWidget *s) {
        auto *f = s->findChild<QLineEdit *>(u"erzeugerFeld1"_s);
        return f && f->text() == u"55,0"_s;
    });
    EXPECT_DOUBLE_EQ(gespeichert(u, id)->waermeerzeuger.front().vorlauftemperaturC, 55);
    vorlauf = nachRuhe<QLineEdit>(u, u"erzeugerFeld1"_s);
    fensterdruck::ersetze(vorlauf, u"60,5"_s);
    fensterdruck::taste(vorlauf, Qt::Key_Return);
    cloudtest::warteBis(
        [&] { return gespeichert(u, id)->waermeerzeuger.front().vorlauftemperaturC == 60.5; });
}

TEST(HeizungSeite, FbhDimensionierenErsetztAlleHeizflaechen)
{
    PlanungsUmgebung u;
    const QString id = haus(u);
    // three radiators in the living room
    json::Json drei = json::Json::array();
    for (int i = 0; i < 3; ++i) {
        Heizflaeche h;
        h.id = u"hk%1"_s.arg(i);
        h.leistungW = 200;
        drei.push_back(json::schreibe(h));
    }
    cloudtest::warte(
        ElementOperationen(u.kontext->projekte().operationen())
            .raumHeizflaechenAktualisieren({id, u"g"_s, u"b"_s, u"eg"_s, u"wohnen"_s}, drei));
    QWidget *seite = u.gehe(u"/projekt/"_s + id + u"/heizung"_s);
    (void)seite;
    QWidget *wohnen = nachRuhe<QWidget>(u, u"raum_wohnen"_s);
    ASSERT_TRUE(wohnen);
    // no components: the area estimate, marked
    EXPECT_EQ(text(wohnen, u"bedarf"_s), u"Bedarf 1000 W (Schätzwert — Bauteile pflegen)"_s);
    EXPECT_EQ(text(wohnen, u"installiert"_s), u"600 W (60 %)"_s);
    auto *knopf = wohnen->findChild<QToolButton *>(u"raumAktion"_s);
    fensterdruck::menueEintragDruecken(knopf->menu(), u"FBH dimensionieren"_s);
    cloudtest::warteBis([&] {
        const ProjektModel *p = gespeichert(u, id);
        const auto &r = p->grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
        return r.heizflaechen.size() == 1;
    });
    const auto &raum = gespeichert(u, id)->grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    const QList<Heizflaeche> neu = heizung::heizflaechenVon(raum);
    ASSERT_EQ(neu.size(), 1);
    EXPECT_EQ(neu[0].typ, HeizflaechenTyp::fbh);
    // sized for the air-water heat pump defaults 35/28 °C, none stored
    EXPECT_EQ(neu[0].fbhVerlegabstandCm, 12);
    EXPECT_TRUE(gespeichert(u, id)->waermeerzeuger.isEmpty());
    // the garage needs nothing
    warteAufSeite(u, [](QWidget *s) { return s->findChild<QWidget *>(u"raum_garage"_s); });
    EXPECT_EQ(text(u.router->aktuelleSeite()->findChild<QWidget *>(u"raum_garage"_s), u"bedarf"_s),
              u"Bedarf 0 W (Schätzwert — Bauteile pflegen)"_s);
    u.fotosInBeidenThemen(u"heizung"_s);
}

// Setting the generator once dropped every other generator of the project.
TEST(HeizungSeite, ErzeugerSetzenBehaeltWeitere)
{
    PlanungsUmgebung u;
    const QString id = haus(u);
    TechnikOperationen technik(u.kontext->projekte().operationen());
    Waermeerzeuger erster = Waermeerzeuger::neu(WaermeerzeugerTyp::gasBrennwert, 12);
    Waermeerzeuger zweiter = Waermeerzeuger::neu(WaermeerzeugerTyp::pelletKessel, 20);
    cloudtest::warte(
        u.kontext->projekte().operationen().aendereProjekt(id, {}, [&](ProjektModel &p) {
            p.waermeerzeuger = {erster, zweiter};
        }));
    erster.nennleistungKw = 14;
    cloudtest::warte(technik.waermeerzeugerSetzen(id, erster));
    const auto &liste = gespeichert(u, id)->waermeerzeuger;
    ASSERT_EQ(liste.size(), 2);
    EXPECT_DOUBLE_EQ(liste[0].nennleistungKw, 14);
    EXPECT_EQ(liste[1].id, zweiter.id);
}

} // namespace heizlastseitetest
