// The drawing canvas on a furnished floor: reached from the project page, zoomed, panned and
// fitted, luminaires selected, nudged, copied and pasted by key. With QV_BILDSCHIRMFOTOS set,
// pictures of the plan and of a section in both themes land in that folder.

#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"

#include "../../../logik/austausch/PythonLeser.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "logik/austausch/IfcImport.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/BemassungRenderer.h"
#include "logik/plan/DreiDTakt.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/projektseiten/ZonenAnlage.h"
#include "logik/raster/Gizmo3D.h"
#include "logik/raster/Kamera3D.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/KabelstrangAst.h"
#include "models/elemente/KabelstrangModel.h"
#include "models/elemente/KatalogVorlage.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/StripeGruppeModel.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TastenBelegungEintrag.h"
#include "models/elemente/TextAnnotationInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/elemente/UnterverteilungInstanz.h"
#include "models/elemente/UvMontageArt.h"
#include "models/elemente/VerteilerdoseInstanz.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/material/Material.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/HintergrundBildModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RettungswegModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "models/projekt/ZonenModel.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/elemente/MaterialPickerSheet.h"
#include "oberflaeche/seiten/daten/AktionsKachel.h"
#include "oberflaeche/seiten/leinwand/AutomatikVorschauDialog.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
#include "oberflaeche/seiten/leinwand/BrandschutzPicker.h"
#include "oberflaeche/seiten/leinwand/BrandschutzSchilder.h"
#include "oberflaeche/seiten/leinwand/DachDialog.h"
#include "oberflaeche/seiten/leinwand/DreiDAnsicht.h"
#include "oberflaeche/seiten/leinwand/DxfImportDialog.h"
#include "oberflaeche/seiten/leinwand/DxfModusBlatt.h"
#include "oberflaeche/seiten/leinwand/ErgebnisOverlay.h"
#include "oberflaeche/seiten/leinwand/HintergrundBildPanel.h"
#include "oberflaeche/seiten/leinwand/InstallationsBanner.h"
#include "oberflaeche/seiten/leinwand/KalibrierungsDialog.h"
#include "oberflaeche/seiten/leinwand/KiVorschlagAblauf.h"
#include "oberflaeche/seiten/leinwand/KontextLeiste.h"
#include "oberflaeche/seiten/leinwand/LeinwandOverlays.h"
#include "oberflaeche/seiten/leinwand/LeinwandPlakette.h"
#include "oberflaeche/seiten/leinwand/LeinwandSteuerung.h"
#include "oberflaeche/seiten/leinwand/LeuchteInfoLeiste.h"
#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlDialog.h"
#include "oberflaeche/seiten/leinwand/LeuchtenZwischenablage.h"
#include "oberflaeche/seiten/leinwand/LichtbandDialog.h"
#include "oberflaeche/seiten/leinwand/OeffnungsDialog.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/leinwand/RaumAnlegenDialog.h"
#include "oberflaeche/seiten/leinwand/RettungszeichenDialog.h"
#include "oberflaeche/seiten/leinwand/RzlKonfigDialog.h"
#include "oberflaeche/seiten/leinwand/SensorDialog.h"
#include "oberflaeche/seiten/leinwand/TransformModeChip.h"
#include "oberflaeche/seiten/leinwand/TuerFensterEditor.h"
#include "oberflaeche/seiten/leinwand/ZeichenEbenenLeiste.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/planung/InstallationsDialoge.h"
#include "oberflaeche/seiten/planung/KiPlacementVorschauDialog.h"
#include "oberflaeche/seiten/planung/KiWarteDialog.h"
#include "oberflaeche/seiten/planung/StripeAbschlussDialog.h"
#include "oberflaeche/seiten/planung/TageslichtPanel.h"
#include "oberflaeche/seiten/planung/UvKonfigDialog.h"
#include "oberflaeche/seiten/planung/WandauslassKonfigDialog.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "oberflaeche/seiten/projekte/ArbeitsplatzSheet.h"
#include "oberflaeche/seiten/projekte/Cie97Dialog.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "oberflaeche/seiten/projekte/RaumBearbeitenSheet.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "oberflaeche/seiten/projekte/RaumnutzungSeite.h"
#include "oberflaeche/seiten/projekte/ZonenSheet.h"
#include "oberflaeche/seiten/sperren/EtagenSperrPlakette.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/ki/KiTextDienst.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/dreid/GlbMeshLader.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/EtagenSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/material/MaterialStore.h"
#include "provider/planung/KiPlacementNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/Griffe.h"
#include "provider/zeichnen/HintergrundBildOperationen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/KnxTasterPanelInhalt.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenZugOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/ObjektZentrum.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/TextPanelInhalt.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QStringList>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <source_location>

using namespace Qt::StringLiterals;

namespace {

// The child of `eltern` of that type (and name), once it is shown: sheets and questions open
// through the event loop.
template <typename T>
T *sichtbaresKind(const QObject &eltern,
                  const QString &name = {},
                  std::source_location ort = std::source_location::current())
{
    T *kind = nullptr;
    cloudtest::warteBis(
        [&] {
            kind = eltern.findChild<T *>(name);
            return kind && kind->isVisible();
        },
        ort);
    return kind;
}

// Positions are stored in metres and moved in steps of 0.02 m.
constexpr double leinwandToleranz = 1e-9;

RaumModel
raum(const QString &id, const QString &name, QRectF flaecheM, const QList<WandOeffnung> &oeffnungen)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = name;
    r.deckenhoehe = 2.8;
    for (const QPointF &p :
         {flaecheM.topLeft(), flaecheM.topRight(), flaecheM.bottomRight(), flaecheM.bottomLeft()})
        r.polygon.append(p * 50);
    r.oeffnungen = oeffnungen;
    // a regular field of luminaires and the illuminance they give, falling off to the walls
    const int nx = std::max(1, static_cast<int>(flaecheM.width() / 2.4));
    const int ny = std::max(1, static_cast<int>(flaecheM.height() / 2.4));
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            LeuchtenInstanz l;
            l.id = id + u"_l%1_%2"_s.arg(i).arg(j);
            l.leuchtenId = u"panel"_s;
            l.position = flaecheM.topLeft()
                + QPointF((i + 0.5) * flaecheM.width() / nx, (j + 0.5) * flaecheM.height() / ny);
            l.montagehoeheM = 2.8;
            r.leuchten.append(l);
        }
    const double schritt = 0.25;
    projekt::Gitter gitter;
    for (double y = flaecheM.top(); y <= flaecheM.bottom() + 1e-9; y += schritt) {
        QList<double> zeile;
        for (double x = flaecheM.left(); x <= flaecheM.right() + 1e-9; x += schritt) {
            double e = 0;
            for (const LeuchtenInstanz &l : std::as_const(r.leuchten)) {
                const double d2 = std::pow(x - l.position.x(), 2) + std::pow(y - l.position.y(), 2);
                const double h = 2.8 - 0.85;
                e += 1100 * h / std::pow(d2 + h * h, 1.5);
            }
            zeile.append(e);
        }
        gitter.append(zeile);
    }
    r.luxGitterDaten = gitter;
    r.luxGitterOriginXM = flaecheM.left();
    r.luxGitterOriginYM = flaecheM.top();
    r.luxGitterSchrittXM = schritt;
    r.luxGitterSchrittYM = schritt;
    return r;
}

WandOeffnung oeffnung(WandOeffnungsTyp typ, int kante, double position, double breite)
{
    WandOeffnung o;
    o.id = u"o%1_%2"_s.arg(kante).arg(position);
    o.typ = typ;
    o.kanteIndex = kante;
    o.positionEntlangM = position;
    o.breiteM = breite;
    return o;
}

MoebelInstanz moebel(const QString &id, QPointF positionM, double b, double t, double winkel = 0)
{
    MoebelInstanz m;
    m.id = id;
    m.positionM = positionM;
    m.breiteM = b;
    m.tiefeM = t;
    m.winkelGrad = winkel;
    return m;
}

struct LeinwandUmgebung : SeitenUmgebung
{
    std::unique_ptr<ProjektSeitenModul> modul;

    // With collaboration the page carries the floor's lock badge.
    enum class Sperren { ohne, mit };
    // With the library the canvas and its sheets get their material and furniture pickers.
    enum class Bibliothek { ohne, mit };

    // `dateiWahl`: none, the system's file dialogs
    explicit LeinwandUmgebung(Sperren sperren = Sperren::ohne,
                              DateiWahl *dateiWahl = nullptr,
                              KiTextDienst *ki = nullptr,
                              Bibliothek bibliothek = Bibliothek::ohne)
    {
        EXPECT_TRUE(cloudtest::warte(
            kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
        cloudtest::warteBis(
            [&] { return kontext->firma().rechte().darf(Modul::projekte, Recht::anlegen); });
        modul = std::make_unique<ProjektSeitenModul>(ProjektSeitenModul::Quellen {
            kontext->projekte(),
            kontext->firma(),
            kontext->konto().nutzerprofil(),
            kontext->einstellungen(),
            kontext->uhr(),
            tmp.filePath(u"kacheln"_s),
            nullptr,
            sperren == Sperren::mit ? &kontext->kollaboration() : nullptr,
            nullptr,
            &kontext->leuchten().store(),
            dateiWahl,
            bibliothek == Bibliothek::mit ? &kontext->materialien() : nullptr,
            nullptr,
            nullptr,
            &kontext->piktogramme(),
            ki});
        projektseiten::registriereSeiten(*router, modul->dienste());
    }
    ~LeinwandUmgebung()
    {
        while (stapel->count() > 0)
            delete stapel->widget(0);
        liste().schreibenAbwarten();
    }

    ProjektListeNotifier &liste() const { return kontext->projekte().liste(); }

    // An office floor: two offices, a meeting room and a corridor, with doors, windows,
    // furniture, luminaires and the illuminance of each room; `weitere` floors above it.
    QString projekt(double nordwinkelGrad = 0, const QList<EtageModel> &weitere = {})
    {
        ProjektModel p = neuesProjekt(u"Verwaltung Nord"_s, kontext->uhr().jetzt());
        GrundstueckModel g;
        g.id = u"g"_s;
        GebaeudeModel b;
        b.id = u"b"_s;
        b.bezeichnung = u"Haus A"_s;
        EtageModel e;
        e.id = u"eg"_s;
        e.bezeichnung = u"Erdgeschoss"_s;
        e.deckenhoehe = 2.8;
        e.nordwinkelGrad = nordwinkelGrad;
        using T = WandOeffnungsTyp;
        e.raeume = {
            raum(u"buero1"_s,
                 u"Büro 1"_s,
                 {0, 0, 6, 5},
                 {oeffnung(T::fenster, 0, 3, 1.6), oeffnung(T::tuer, 2, 1.5, 0.9)}),
            raum(u"buero2"_s,
                 u"Büro 2"_s,
                 {6, 0, 5, 5},
                 {oeffnung(T::fenster, 0, 2.5, 1.6), oeffnung(T::tuer, 2, 2.5, 0.9)}),
            raum(u"besprechung"_s,
                 u"Besprechung"_s,
                 {11, 0, 7, 5},
                 {oeffnung(T::fenster, 0, 3.5, 2.4), oeffnung(T::tuer, 2, 1.2, 1.2)}),
            raum(u"flur"_s,
                 u"Flur"_s,
                 {0, 5, 18, 2},
                 {oeffnung(T::tuer, 1, 1, 1.0),
                  oeffnung(T::fenster, 2, 4, 1.4),
                  oeffnung(T::fenster, 2, 14, 1.4)}),
        };
        e.moebel = {moebel(u"t1"_s, {3, 2}, 1.6, 0.8),
                    moebel(u"t2"_s, {8.5, 2}, 1.6, 0.8),
                    moebel(u"konf"_s, {14.5, 2.5}, 3.2, 1.2),
                    moebel(u"s1"_s, {0.3, 4}, 0.4, 1.8)};
        b.etagen = QList<EtageModel> {e} + weitere;
        g.gebaeude = {b};
        p.grundstuecke = {g};
        cloudtest::warte(liste().projektHinzufuegen(p));
        // The upload of the new project ends by taking the version the cloud gave it; waiting
        // for it keeps that step apart from what a test does with the page.
        cloudtest::warteBis([&] {
            const QList<ProjektModel> &l = liste().liste();
            const qsizetype i = projekte::finde(l, p.id);
            return i >= 0 && l[i].serverVersion > 0;
        });
        return p.id;
    }

    LeinwandSeite *oeffne(const QString &id, const QString &etage = u"eg"_s)
    {
        fenster.resize(1400, 900);
        fenster.show();
        router->push(u"/projekt/%1?etage=%2"_s.arg(id, etage));
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return qobject_cast<LeinwandSeite *>(router->aktuelleSeite());
    }

    // The page or a dialog of it in the dark and the light theme, after `ruhenMs` for what fades
    // in or still renders; without pictures to take, nobody waits.
    void fotoInBeidenThemen(const QString &name, QWidget *was = nullptr, int ruhenMs = 0)
    {
        if (qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
            return;
        if (ruhenMs > 0)
            QTest::qWait(ruhenMs);
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            foto(name + (dunkel ? u"_dunkel"_s : u"_hell"_s), was);
        }
    }

    void foto(const QString &name, QWidget *was = nullptr)
    {
        const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        (was ? was : &fenster)->grab().save(ordner + u"/leinwand_"_s + name + u".png"_s);
    }
};

QString hinweis(LeinwandUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

void warteEreignisse()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The shared presses, each followed by the few rounds of events the canvas takes to settle.
void drueckeAufStelle(QWidget *w, bool verdecktErlaubt)
{
    fensterdruck::druecke(
        w, verdecktErlaubt ? fensterdruck::Verdeckt::erlaubt : fensterdruck::Verdeckt::nein);
    warteEreignisse();
}

void klickeImFenster(QWidget *w)
{
    drueckeAufStelle(w, false);
}

void haken(QCheckBox *box, bool an)
{
    fensterdruck::haken(box, an);
    warteEreignisse();
}

void menueEintragDruecken(QMenu *menue, const std::function<bool(const QAction *)> &passt)
{
    fensterdruck::menueEintragDruecken(menue, passt);
    warteEreignisse();
}

void menueEintragDruecken(QMenu *menue, const QString &text)
{
    fensterdruck::menueEintragDruecken(menue, text);
    warteEreignisse();
}

using fensterdruck::drueckeZeile;

// The window's edge dragged to a width as a user drags it, a few pixels at a time: the page
// gives way step by step, and its least width follows.
void fensterZiehen(QWidget &fenster, int breite, int hoehe)
{
    int jetzt = fenster.width();
    while (jetzt != breite) {
        jetzt = jetzt > breite ? std::max(breite, jetzt - 16) : std::min(breite, jetzt + 16);
        fenster.resize(jetzt, hoehe);
        warteEreignisse();
    }
}

void rad(QWidget *w, QPointF pos, int winkel)
{
    QWheelEvent e(pos,
                  w->mapToGlobal(pos),
                  {},
                  {0, winkel},
                  Qt::NoButton,
                  Qt::NoModifier,
                  Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(LeinwandSeite, VonDerProjektseiteGeoeffnetOhneZuSchreiben)
{
    LeinwandUmgebung u;
    // a floor turned towards north is loaded as it is, not written back
    const QString id = u.projekt(30);
    const QList<ProjektModel> vorher = u.liste().liste();
    u.fenster.resize(1280, 800);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + id);
    warteEreignisse();
    auto *zeile = u.router->aktuelleSeite()->findChild<ListenZeile *>(u"etage_eg"_s);
    ASSERT_TRUE(zeile);
    QTest::mouseClick(zeile, Qt::LeftButton);
    warteEreignisse();
    auto *seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    ASSERT_TRUE(seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->zustand().raumPolygone.size(), 4);
    EXPECT_EQ(n->zustand().luxGitter.size(), 4);
    EXPECT_FALSE(n->schreibtNoch());
    EXPECT_EQ(u.kontext->projekte().operationen().wartend(id), 0);
    EXPECT_EQ(u.liste().liste(), vorher);
    // the floor fills the free area at once
    const auto eingepasst =
        plan::planEinpassen({{{0, 0}, {900, 0}, {900, 350}, {0, 350}}}, seite->leinwand()->size());
    ASSERT_TRUE(eingepasst);
    EXPECT_NEAR(seite->leinwand()->ansicht().scale, eingepasst->scale, 1e-9);
}

TEST(LeinwandSeite, ZoomenVerschiebenEinpassen)
{
    LeinwandUmgebung u;
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    l->setzeAnsicht({{100, 50}, 2});
    const QPointF zeiger(300, 250);
    const QPointF vorher = l->ansicht().zuWelt(zeiger);
    rad(l, zeiger, 120);
    EXPECT_NEAR(l->ansicht().scale, 2.2, leinwandToleranz);
    const QPointF nachher = l->ansicht().zuWelt(zeiger);
    EXPECT_NEAR(nachher.x(), vorher.x(), 1e-9);
    EXPECT_NEAR(nachher.y(), vorher.y(), 1e-9);
    l->setzeAnsicht({{0, 0}, 50});
    rad(l, zeiger, 120);
    EXPECT_EQ(l->ansicht(), (plan::Ansicht {{0, 0}, 50}));

    // the right button pans; with the left one, nothing moves
    l->setzeAnsicht({{0, 0}, 1});
    QTest::mousePress(l, Qt::RightButton, {}, {100, 100});
    QMouseEvent zug(QEvent::MouseMove,
                    QPointF(130, 90),
                    l->mapToGlobal(QPointF(130, 90)),
                    Qt::NoButton,
                    Qt::RightButton,
                    Qt::NoModifier);
    QApplication::sendEvent(l, &zug);
    QTest::mouseRelease(l, Qt::RightButton, {}, {130, 90});
    EXPECT_EQ(l->ansicht().offset, QPointF(30, -10));
    QMouseEvent links(QEvent::MouseMove,
                      QPointF(200, 200),
                      l->mapToGlobal(QPointF(200, 200)),
                      Qt::NoButton,
                      Qt::LeftButton | Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(l, &links);
    EXPECT_EQ(l->ansicht().offset, QPointF(30, -10));

    auto *einpassen = seite->findChild<QAbstractButton *>(u"leinwandEinpassen"_s);
    ASSERT_TRUE(einpassen);
    klickeImFenster(einpassen);
    const auto erwartet =
        plan::planEinpassen({{{0, 0}, {900, 0}, {900, 350}, {0, 350}}}, l->size());
    ASSERT_TRUE(erwartet);
    EXPECT_NEAR(l->ansicht().scale, erwartet->scale, 1e-9);
}

TEST(LeinwandSeite, AuswaehlenUndTasten)
{
    LeinwandUmgebung u;
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const LeuchtenInstanz ziel = n->zustand().leuchtenProRaum.value(u"buero1"_s).first();
    const QPoint punkt = l->ansicht().zuBildschirm(ziel.position * 50).toPoint();
    QTest::mouseClick(l, Qt::LeftButton, {}, punkt);
    ASSERT_TRUE(n->zustand().auswahl.hat(ElementArt::leuchte));
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::leuchte)->id, ziel.id);

    const auto position = [&] {
        for (const auto &x : n->zustand().leuchtenProRaum.value(u"buero1"_s))
            if (x.id == ziel.id)
                return x.position;
        return QPointF();
    };
    const std::size_t schritte = n->commandStack().groesse();
    QTest::keyClick(l, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NEAR(position().x(), ziel.position.x() + 0.2, leinwandToleranz);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    // a Shift pressed and let go elsewhere is not held here: the event's modifiers decide
    QTest::keyPress(l, Qt::Key_Shift);
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_NEAR(position().y(), ziel.position.y() + 0.02, leinwandToleranz);

    QTest::keyClick(l, Qt::Key_Escape);
    EXPECT_FALSE(n->zustand().auswahl.hat(ElementArt::leuchte));
}

TEST(LeinwandSeite, DreiDAnsichtDrehenGehenWaehlen)
{
    LeinwandUmgebung u;
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    auto *knopf = seite->findChild<QAbstractButton *>(u"sicht3D"_s);
    ASSERT_TRUE(knopf);
    klickeImFenster(knopf);
    ASSERT_EQ(l->sicht(), LeinwandSicht::dreiD);
    DreiDAnsicht &d = l->dreiD();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !d.bild().isNull(); }));

    // a click on a luminaire's light-exit face selects it
    const LeuchtenInstanz ziel = n->zustand().leuchtenProRaum.value(u"buero1"_s).first();
    const auto punkt =
        d.kamera().projiziere({ziel.position.x(), ziel.position.y(), 2.78}, l->size());
    ASSERT_TRUE(punkt);
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(int(punkt->x), int(punkt->y)));
    ASSERT_TRUE(n->zustand().auswahl.hat(ElementArt::leuchte));
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::leuchte)->id, ziel.id);
    u.fotoInBeidenThemen(u"dreid_gewaehlt"_s);

    // dragging orbits, W walks forward
    const raster::Kamera3D vorher = d.kamera();
    QTest::mousePress(l, Qt::LeftButton, {}, {200, 200});
    QMouseEvent zug(QEvent::MouseMove,
                    QPointF(250, 180),
                    l->mapToGlobal(QPointF(250, 180)),
                    Qt::NoButton,
                    Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(l, &zug);
    QTest::mouseRelease(l, Qt::LeftButton, {}, {250, 180});
    EXPECT_NEAR(d.kamera().azimutGrad, vorher.azimutGrad + 50 * 0.4, 1e-9);
    EXPECT_NEAR(d.kamera().elevationGrad, vorher.elevationGrad + 20 * 0.4, 1e-9);
    EXPECT_TRUE(n->zustand().auswahl.hat(ElementArt::leuchte)) << "a drag is no click";
    const geo3d::Vec3 zielVorher = d.kamera().ziel;
    QTest::keyPress(l, Qt::Key_W);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !(d.kamera().ziel == zielVorher); }));
    QTest::keyRelease(l, Qt::Key_W);
    u.fotoInBeidenThemen(u"dreid_gedreht"_s);
}

// In 3D a click selects an exit sign, a drag on its upward handle lifts it (the picture shows
// the move as it happens) and the drag is one undo step stored in the project; the switch above
// the picture makes the left button pan instead of orbit.
TEST(LeinwandSeite, DreiDRettungszeichenMitAchseHeben)
{
    LeinwandUmgebung u;
    const QString projektId = u.projekt();
    auto *seite = u.oeffne(projektId);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    LeuchtenInstanz rz;
    rz.id = u"rz1"_s;
    rz.kontext = LeuchtenKontext::rettungszeichen;
    rz.position = {4.5, 0.05};
    rz.montagehoeheM = 2.2;
    rz.erkennungsweiteM = 30;
    SicherheitsOperationen {*n}.rettungszeichenEinzelSetzen(u"buero1"_s, rz);
    auto gespeichert = [&]() -> std::optional<LeuchtenInstanz> {
        const ProjektModel &p = u.liste().liste()[projekte::finde(u.liste().liste(), projektId)];
        for (const RaumModel &r : p.grundstuecke[0].gebaeude[0].etagen[0].raeume)
            for (const LeuchtenInstanz &x : r.leuchten)
                if (x.id == u"rz1"_s)
                    return x;
        return std::nullopt;
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gespeichert().has_value(); }));
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sicht3D"_s));
    DreiDAnsicht &d = l->dreiD();
    auto zeigtZeichenBei = [&](double hoehe) {
        const dreid::EtagenSzene *s = d.gezeigteSzene();
        if (!s || d.bild().isNull())
            return false;
        for (const Flaeche3D &f : s->szene.flaechen)
            if (f.id == u"rz1"_s)
                for (const geo3d::Vec3 &p : f.punkte)
                    if (std::abs(p.z - hoehe) < 0.2)
                        return true;
        return false;
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return zeigtZeichenBei(2.2); }));

    const auto mitte = d.kamera().projiziere({4.5, 0.07, 2.2}, l->size());
    ASSERT_TRUE(mitte);
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(int(mitte->x), int(mitte->y)));
    ASSERT_EQ(n->zustand().auswahl.id(ElementArt::rettungszeichen), u"rz1"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !d.bild().isNull(); }));
    u.fotoInBeidenThemen(u"dreid_rettungszeichen"_s);

    // take the upward handle at its end and drag it 60 pixels up
    const std::size_t schritte = n->commandStack().groesse();
    const auto ende = d.kamera().projiziere({4.5, 0.05, 2.2 + 0.6}, l->size());
    const auto zentrum = d.kamera().projiziere({4.5, 0.05, 2.2}, l->size());
    ASSERT_TRUE(ende && zentrum);
    const double pxProM = (*ende - *zentrum).laenge() / 0.6;
    const QPoint start(int(std::round(ende->x)), int(std::round(ende->y)));
    QTest::mousePress(l, Qt::LeftButton, {}, start);
    ASSERT_EQ(d.gizmoAchse(), 2);
    for (int dy = 10; dy <= 60; dy += 10) {
        QMouseEvent zug(QEvent::MouseMove,
                        QPointF(start.x(), start.y() - dy),
                        l->mapToGlobal(QPointF(start.x(), start.y() - dy)),
                        Qt::NoButton,
                        Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(l, &zug);
    }
    const double erwartet = 2.2 + 60 * std::abs((*ende - *zentrum).normiert().y) / pxProM;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return zeigtZeichenBei(erwartet); }));
    EXPECT_EQ(gespeichert()->montagehoeheM, 2.2) << "nothing stored during the drag";
    QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(start.x(), start.y() - 60));
    EXPECT_FALSE(d.gizmoAchse());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return std::abs(gespeichert()->montagehoeheM - erwartet) < 1e-6; }));
    EXPECT_EQ(gespeichert()->position, QPointF(4.5, 0.05));
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    u.fotoInBeidenThemen(u"dreid_rettungszeichen_gehoben"_s);
    n->undo();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gespeichert()->montagehoeheM == 2.2; }));

    // "Verschieben": the left button pans, the view's angles stay
    const QRectF knopf = d.verschiebenKnopf();
    QTest::mouseClick(l, Qt::LeftButton, {}, knopf.center().toPoint());
    ASSERT_FALSE(d.orbitModus());
    const raster::Kamera3D vorher = d.kamera();
    QTest::mousePress(l, Qt::LeftButton, {}, {700, 600});
    QMouseEvent zug(QEvent::MouseMove,
                    QPointF(760, 640),
                    l->mapToGlobal(QPointF(760, 640)),
                    Qt::NoButton,
                    Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(l, &zug);
    QTest::mouseRelease(l, Qt::LeftButton, {}, {760, 640});
    EXPECT_EQ(d.kamera().azimutGrad, vorher.azimutGrad);
    EXPECT_EQ(d.kamera().elevationGrad, vorher.elevationGrad);
    EXPECT_FALSE(d.kamera().ziel == vorher.ziel);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !d.bild().isNull(); }));
    u.fotoInBeidenThemen(u"dreid_verschieben"_s);
    QTest::mouseClick(l, Qt::LeftButton, {}, d.schwenkenKnopf().center().toPoint());
    EXPECT_TRUE(d.orbitModus());
}

// Calculated rooms show their light in 3D: with the luminaires' type in the library, floor and
// ceiling carry lightmaps made from the stored grids and the direct light with the furniture's
// shadows.
TEST(LeinwandSeite, DreiDBerechneteRaeumeMitLightmaps)
{
    LeinwandUmgebung u;
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600 LED"_s;
    panel.bauart = Bauart::ledPanel;
    panel.montageArten = {MontageArt::anbau};
    panel.lichtstromLm = 3600;
    panel.laengeM = panel.breiteM = 0.62;
    panel.hoeheM = 0.05;
    panel.cAngles = {0, 90, 180, 270};
    panel.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        panel.candelaMatrix.append({320, 270, 150, 5});
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(panel));
    const QString projektId = u.projekt();
    ProjektModel p = u.liste().liste()[projekte::finde(u.liste().liste(), projektId)];
    const auto mal = [](const projekt::Gitter &g, double f) {
        projekt::Gitter r = g;
        for (QList<double> &zeile : r)
            for (double &w : zeile)
                w *= f;
        return r;
    };
    for (RaumModel &r : p.grundstuecke[0].gebaeude[0].etagen[0].raeume) {
        r.bodenLuxGitter = *r.luxGitterDaten;
        r.bodenLuxGitterDirekt = mal(*r.luxGitterDaten, 0.7);
        r.deckenLuxGitter = mal(*r.luxGitterDaten, 0.35);
        r.deckenLuxGitterDirekt = mal(*r.luxGitterDaten, 0.01);
        r.bodenLuxOriginXM = r.deckenLuxOriginXM = r.luxGitterOriginXM;
        r.bodenLuxOriginYM = r.deckenLuxOriginYM = r.luxGitterOriginYM;
        r.bodenLuxSchrittXM = r.deckenLuxSchrittXM = r.luxGitterSchrittXM;
        r.bodenLuxSchrittYM = r.deckenLuxSchrittYM = r.luxGitterSchrittYM;
    }
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(projektId);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(u"panel"_s); });
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sicht3D"_s));
    DreiDAnsicht &d = l->dreiD();
    const auto mitLightmaps = [&] {
        const dreid::EtagenSzene *s = d.gezeigteSzene();
        if (!s || d.bild().isNull())
            return 0;
        int n = 0;
        for (const Flaeche3D &f : s->szene.flaechen)
            n += f.lightmap && (f.typ == Flaechentyp::boden || f.typ == Flaechentyp::decke);
        return n;
    };
    // four rooms, floor and ceiling, each two-sided
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return mitLightmaps() == 16; },
                                              std::chrono::milliseconds(20000)));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !d.bild().isNull(); }));
    u.fotoInBeidenThemen(u"dreid_lightmaps"_s);
}

// A luminaire type with a 3D model shows that model in 3D once it is loaded: the canvas asks
// the model loader once and builds the scene anew when the model arrives.
TEST(LeinwandSeite, DreiDLeuchtenModellStattKasten)
{
    LeinwandUmgebung u;
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600 LED"_s;
    panel.laengeM = panel.breiteM = 0.62;
    panel.hoeheM = 0.05;
    panel.modell3dUrl = u"https://speicher.example/panel.glb"_s;
    LeuchteModel ohneModell = panel;
    ohneModell.modell3dUrl.reset();
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(ohneModell));
    QFile glb(testDatei(u"raster/quad.glb"_s));
    ASSERT_TRUE(glb.open(QIODevice::ReadOnly));
    const QByteArray bytes = glb.readAll();
    QStringList gefragt;
    GlbMeshLader lader({[&](const QString &adresse) {
                            gefragt.append(adresse);
                            return QtFuture::makeReadyFuture(bytes);
                        },
                        u.tmp.filePath(u"glb_cache"_s),
                        &u.kontext->uhr()});
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    l->setzeModellLader(&lader);
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(u"panel"_s); });
    // the library's table keeps no model address, the catalogue's types carry one
    l->setzeLeuchtenTypen({panel});
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sicht3D"_s));
    DreiDAnsicht &d = l->dreiD();
    const QString eine = l->notifier()->zustand().leuchtenProRaum.value(u"buero1"_s).first().id;
    const auto alsModell = [&] {
        const dreid::EtagenSzene *s = d.gezeigteSzene();
        if (!s)
            return false;
        return std::any_of(s->szene.meshes.begin(),
                           s->szene.meshes.end(),
                           [&](const MeshInstanz3D &m) { return m.id == eine; });
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return alsModell(); },
                                              std::chrono::milliseconds(20000)));
    EXPECT_EQ(gefragt, QStringList {panel.modell3dUrl.value()});
}

// Pieces placed from a catalogue entry with a 3D model show that model in 3D, lit per vertex
// in their lit rooms: the canvas asks the loader once per address and builds the scene anew
// when the model arrives; a piece of another name stays a box.
TEST(LeinwandSeite, DreiDMoebelModellStattKasten)
{
    LeinwandUmgebung u;
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600 LED"_s;
    panel.lichtstromLm = 3600;
    panel.laengeM = panel.breiteM = 0.62;
    panel.hoeheM = 0.05;
    panel.cAngles = {0, 90, 180, 270};
    panel.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        panel.candelaMatrix.append({320, 270, 150, 5});
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(panel));
    const QString projektId = u.projekt();
    ProjektModel p = u.liste().liste()[projekte::finde(u.liste().liste(), projektId)];
    QStringList stuehle;
    const auto stuhl = [&](const QString &id, QPointF position, double winkel) {
        MoebelInstanz m = moebel(id, position, 0.5, 0.5, winkel);
        m.bezeichnung = u"Bürostuhl Flex"_s;
        m.hoeheM = 0.9;
        // the seat and backrest, the model's first part, in the fabric's colour
        m.teilMaterialIds = {{0, u"stoff"_s}};
        stuehle.append(id);
        return m;
    };
    EtageModel &eg = p.grundstuecke[0].gebaeude[0].etagen[0];
    eg.moebel += {stuhl(u"st1"_s, {3, 2.75}, 0),
                  stuhl(u"st2"_s, {8.5, 2.75}, 0),
                  stuhl(u"st3"_s, {13.6, 3.45}, 0),
                  stuhl(u"st4"_s, {15.4, 3.45}, 0),
                  stuhl(u"st5"_s, {13.6, 1.55}, 180),
                  stuhl(u"st6"_s, {15.4, 1.55}, 180)};
    eg.raeume[0].materialIdBoden = u"eiche"_s;
    for (MoebelInstanz &m : eg.moebel)
        if (m.id == u"t1"_s || m.id == u"t2"_s)
            m.materialId = u"eiche"_s;
    cloudtest::warte(u.liste().projektAktualisieren(p));
    const auto material = [](const QString &id, qint64 rgb) {
        Material m;
        m.id = id;
        m.optik = MaterialOptik {};
        m.optik->rgbHex = rgb;
        return m;
    };

    QFile glb(testDatei(u"raster/stuhl.glb"_s));
    ASSERT_TRUE(glb.open(QIODevice::ReadOnly));
    const QByteArray bytes = glb.readAll();
    QStringList gefragt;
    GlbMeshLader lader({[&](const QString &adresse) {
                            gefragt.append(adresse);
                            return QtFuture::makeReadyFuture(bytes);
                        },
                        u.tmp.filePath(u"glb_cache"_s),
                        &u.kontext->uhr()});
    auto *seite = u.oeffne(projektId);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    l->setzeModellLader(&lader);
    MoebelPreset vorlage;
    vorlage.bezeichnung = u"Bürostuhl Flex"_s;
    vorlage.mesh3dUrl = u"https://speicher.example/stuhl.glb"_s;
    MoebelPreset ohneModell;
    ohneModell.bezeichnung = u"Schreibtisch"_s;
    l->setzeModellVorlagen({ohneModell, vorlage}, {});
    l->setzeMaterialien({material(u"eiche"_s, 0xA0774A), material(u"stoff"_s, 0x2E5E8C)});
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(u"panel"_s); });
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sicht3D"_s));
    DreiDAnsicht &d = l->dreiD();
    const auto alleAlsModell = [&] {
        const dreid::EtagenSzene *s = d.gezeigteSzene();
        if (!s || d.bild().isNull())
            return false;
        qsizetype n = 0;
        for (const MeshInstanz3D &m : s->szene.meshes)
            n += stuehle.contains(m.id) && m.vertexHelligkeit
                && m.vertexHelligkeit->size() == m.mesh->vertices.size();
        return n == stuehle.size();
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return alleAlsModell(); },
                                              std::chrono::milliseconds(20000)));
    EXPECT_EQ(gefragt, QStringList {vorlage.mesh3dUrl.value()});
    const dreid::EtagenSzene *s = d.gezeigteSzene();
    EXPECT_TRUE(std::none_of(s->szene.flaechen.begin(),
                             s->szene.flaechen.end(),
                             [&](const Flaeche3D &f) { return stuehle.contains(f.id); }))
        << "no box for a piece shown as its model";
    EXPECT_TRUE(std::any_of(s->szene.flaechen.begin(),
                            s->szene.flaechen.end(),
                            [](const Flaeche3D &f) { return f.id == u"t1"_s; }))
        << "a desk without a model stays a box";
    // the materials' colours: the office's oak floor and desks, the chairs' fabric
    const auto farbenVon = [&](const QString &id) {
        QSet<quint32> r;
        for (const Flaeche3D &f : s->szene.flaechen)
            if (f.id == id)
                r.insert(f.farbe);
        return r;
    };
    EXPECT_TRUE(farbenVon(u"buero1"_s).contains(0xFFA0774Au));
    EXPECT_EQ(farbenVon(u"t1"_s), QSet<quint32> {0xFFA0774Au});
    for (const MeshInstanz3D &m : s->szene.meshes) {
        if (stuehle.contains(m.id)) {
            EXPECT_EQ(m.gruppenOverrides, (QMap<int, quint32> {{0, 0xFF2E5E8Cu}}));
        }
    }
    // the chairs' shadows on the lightmaps are their models' own
    EXPECT_TRUE(std::any_of(s->szene.hindernisse.begin(),
                            s->szene.hindernisse.end(),
                            [](const RasterAabb &h) { return h.id == u"st1"_s && h.feinTest; }));
    // closer to the offices, and a frame drawn from the scene with the models
    const qint64 vorher = d.bild().cacheKey();
    for (int i = 0; i < 6; ++i)
        rad(l, QPointF(l->width() * 0.3, l->height() * 0.62), 120);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return d.bild().cacheKey() != vorher; }));
    u.fotoInBeidenThemen(u"dreid_moebelmodelle"_s);
}

TEST(LeinwandSeite, TastenFuerGespeicherteElemente)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const auto etage = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        return *projekte::findeEtage(u.liste().liste(), pfad);
    };
    const auto waehle = [&](const ElementRef &ref) {
        n->aendere([&](ZeichenZustand &z) {
            z.auswahl = {};
            z.auswahl.setze(ref);
        });
    };
    const auto aktion = [&] {
        auto *knopf = u.fenster.findChild<QPushButton *>(u"hinweisAktion"_s);
        return knopf && knopf->isVisible();
    };
    // keys through the window, as a real key reaches the application's filters first
    l->setFocus(Qt::OtherFocusReason);
    const auto taste = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(u.fenster.windowHandle(), k, m);
        warteEreignisse();
    };

    // furniture: the arrow moves the stored piece, but not one selected on another floor
    const QPointF vorher = etage().moebel[0].positionM;
    waehle({ElementArt::moebel, u"t1"_s, u"og"_s});
    taste(Qt::Key_Left);
    EXPECT_EQ(etage().moebel[0].positionM, vorher);
    // an earlier, unrelated step: a piece nudged
    waehle({ElementArt::moebel, u"t2"_s, u"eg"_s});
    const QPointF t2 = etage().moebel[1].positionM;
    taste(Qt::Key_Down);
    EXPECT_NEAR(etage().moebel[1].positionM.y(), t2.y() + 0.02, leinwandToleranz);
    waehle({ElementArt::moebel, u"t1"_s, u"eg"_s});
    taste(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(etage().moebel[0].positionM.x(), vorher.x() - 0.2, leinwandToleranz);
    // Delete: the red notice offers undo, and the selection goes with the piece
    taste(Qt::Key_Delete);
    EXPECT_EQ(etage().moebel.size(), 3);
    EXPECT_EQ(hinweis(u), u"Möbel gelöscht"_s);
    EXPECT_TRUE(aktion());
    EXPECT_FALSE(n->zustand().auswahl.hat(ElementArt::moebel));
    // Ctrl+Z brings the piece back where it was nudged to, then takes the nudge back; the other
    // piece's nudge stays until its own turn
    taste(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(etage().moebel.size(), 4);
    EXPECT_EQ(etage().moebel[0].id, u"t1"_s);
    EXPECT_NEAR(etage().moebel[0].positionM.x(), vorher.x() - 0.2, leinwandToleranz);
    taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(etage().moebel[0].positionM.x(), vorher.x(), leinwandToleranz);
    EXPECT_NEAR(etage().moebel[1].positionM.y(), t2.y() + 0.02, leinwandToleranz);
    taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(etage().moebel[1].positionM.y(), t2.y(), leinwandToleranz);
    waehle({ElementArt::moebel, u"t1"_s, u"eg"_s});
    taste(Qt::Key_Delete);
    EXPECT_EQ(etage().moebel.size(), 3);

    // a sensor: nudged up, deleted with "Rückgängig" that brings it back to the store
    SensorInstanz sensor;
    sensor.id = u"sen"_s;
    sensor.position = {2, 2};
    n->schreibeEtage(pfad, [sensor](EtageModel &e) { e.raeume[0].sensoren = {sensor}; });
    ASSERT_EQ(etage().raeume[0].sensoren.size(), 1);
    waehle({ElementArt::sensor, u"sen"_s, etage().raeume[0].id});
    taste(Qt::Key_Up);
    EXPECT_NEAR(etage().raeume[0].sensoren[0].position.y(), 1.98, leinwandToleranz);
    taste(Qt::Key_Delete);
    EXPECT_TRUE(etage().raeume[0].sensoren.isEmpty());
    EXPECT_EQ(hinweis(u), u"Sensor gelöscht"_s);
    u.fotoInBeidenThemen(u"sensor_geloescht"_s);
    ASSERT_TRUE(aktion());
    klickeImFenster(u.fenster.findChild<QPushButton *>(u"hinweisAktion"_s));
    ASSERT_EQ(etage().raeume[0].sensoren.size(), 1);
    EXPECT_NEAR(etage().raeume[0].sensoren[0].position.y(), 1.98, leinwandToleranz);

    // a selection whose element is gone deletes nothing and says nothing
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    leiste->hide();
    waehle({ElementArt::treppe, u"keine"_s});
    const std::size_t schritte = n->commandStack().groesse();
    l->setFocus(Qt::OtherFocusReason);
    taste(Qt::Key_Delete);
    EXPECT_EQ(n->commandStack().groesse(), schritte);
    EXPECT_FALSE(leiste->isVisible());
}

TEST(LeinwandSeite, KopierenUndEinfuegen)
{
    LeinwandUmgebung u;
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    // a luminaire of a band and an escape route: its copy must join neither
    n->aendere([](ZeichenZustand &z) {
        auto &liste = z.leuchtenProRaum[u"flur"_s];
        liste.first().lichtbandGruppenId = u"band"_s;
        liste.first().rettungswegId = u"weg"_s;
        z.auswahl.setze({ElementArt::leuchte, liste.first().id, u"flur"_s});
    });
    const qsizetype vorher = n->zustand().leuchtenProRaum.value(u"flur"_s).size();
    QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
    const std::size_t schritte = n->commandStack().groesse();
    QTest::keyClick(l, Qt::Key_V, Qt::ControlModifier);
    const auto flur = n->zustand().leuchtenProRaum.value(u"flur"_s);
    ASSERT_EQ(flur.size(), vorher + 1);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_FALSE(flur.last().lichtbandGruppenId);
    EXPECT_FALSE(flur.last().rettungswegId);
    EXPECT_NEAR(flur.last().position.x(), flur.first().position.x() + 0.5, leinwandToleranz);
    u.liste().schreibenAbwarten();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    const RaumModel *gespeichert = projekte::findeRaum(
        u.liste().liste(), {n->projektId(), u"g"_s, u"b"_s, u"eg"_s, u"flur"_s});
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->leuchten.size(), vorher + 1);

    // three of a group: one step adds them, one undo takes them all back, in the store too
    const auto gespeichertIn = [&](const QString &raum) {
        u.liste().schreibenAbwarten();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        return projekte::findeRaum(u.liste().liste(),
                                   {n->projektId(), u"g"_s, u"b"_s, u"eg"_s, raum})
            ->leuchten;
    };
    n->aendere([](ZeichenZustand &z) {
        auto &liste = z.leuchtenProRaum[u"buero1"_s];
        for (qsizetype i = 0; i < 3; ++i)
            liste[i].gruppenId = u"drei"_s;
        zeichnen::leereAuswaehlung(z);
        z.auswahl.setze({ElementArt::leuchtenGruppe, u"drei"_s});
    });
    const QList<LeuchtenInstanz> buero1 = gespeichertIn(u"buero1"_s);
    QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(hinweis(u), u"3 Leuchten kopiert (Strg+V zum Einfügen)"_s);
    const std::size_t vorDrei = n->commandStack().groesse();
    QTest::keyClick(l, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(hinweis(u), u"✓ 3 Leuchten eingefügt"_s);
    EXPECT_EQ(n->commandStack().groesse(), vorDrei + 1);
    const auto mitKopien = n->zustand().leuchtenProRaum.value(u"buero1"_s);
    ASSERT_EQ(mitKopien.size(), buero1.size() + 3);
    EXPECT_TRUE(mitKopien.last().gruppenId->startsWith(u"kopie_"_s));
    EXPECT_EQ(gespeichertIn(u"buero1"_s).size(), buero1.size() + 3);
    n->undo();
    EXPECT_EQ(n->zustand().leuchtenProRaum.value(u"buero1"_s).size(), buero1.size());
    EXPECT_EQ(n->commandStack().groesse(), vorDrei);
    EXPECT_EQ(gespeichertIn(u"buero1"_s), buero1);
}

TEST(LeinwandSeite, EinfuegenAufAndererEtageUndInAnderemProjekt)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    const auto gespeichert = [&](const QString &etage, const QString &raumId) {
        u.liste().schreibenAbwarten();
        return projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, etage, raumId})
            ->leuchten;
    };
    const QList<LeuchtenInstanz> halle = gespeichert(u"og"_s, u"halle"_s);
    ASSERT_FALSE(halle.isEmpty());

    const QList<LeuchtenInstanz> buero1 = gespeichert(u"eg"_s, u"buero1"_s);

    // copied in the first office on the ground floor
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const LeuchtenInstanz quelle = n->zustand().leuchtenProRaum.value(u"buero1"_s).first();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, quelle.id, u"buero1"_s});
    QTest::keyClick(seite->leinwand(), Qt::Key_C, Qt::ControlModifier);

    // pasted while the upper floor is open: the copy goes to the office it was copied from and
    // joins what the office stores, although the hall lies under the pasting place
    seite = u.oeffne(id, u"og"_s);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ASSERT_EQ(l->notifier(), n);
    const std::size_t schritte = n->commandStack().groesse();
    QTest::keyClick(l, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(hinweis(u), u"✓ 1 Leuchte eingefügt"_s);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    const QList<LeuchtenInstanz> nachher = gespeichert(u"eg"_s, u"buero1"_s);
    ASSERT_EQ(nachher.size(), buero1.size() + 1);
    EXPECT_EQ(nachher.mid(0, buero1.size()), buero1);
    EXPECT_NEAR(nachher.last().position.x(), quelle.position.x() + 0.5, leinwandToleranz);
    EXPECT_NEAR(nachher.last().position.y(), quelle.position.y() + 0.5, leinwandToleranz);
    EXPECT_EQ(gespeichert(u"og"_s, u"halle"_s), halle);
    // the upper floor's drawing does not show the ground floor's copy
    EXPECT_FALSE(n->zustand().leuchtenProRaum.contains(u"buero1"_s));
    EXPECT_EQ(n->zustand().leuchtenProRaum.value(u"halle"_s), halle);
    // one undo takes the copy out of the office again
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(gespeichert(u"eg"_s, u"buero1"_s), buero1);
    EXPECT_EQ(n->commandStack().groesse(), schritte);

    // a clipboard filled elsewhere: `projektId` and the room it was copied from
    const auto fremdeAblage = [&](const QString &projektId, const QString &raumId) {
        LeuchtenZwischenablage fremd;
        ZeichenZustand anderer;
        anderer.leuchtenProRaum.insert(raumId, {quelle});
        anderer.auswahl.setze({ElementArt::leuchte, quelle.id, raumId});
        EXPECT_TRUE(fremd.kopieren(projektId, anderer));
        LeuchtenZwischenablage::global() = fremd;
    };
    struct Fall
    {
        const char *name;
        QString projektId;
        QString raumId;
        QString meldung;
    };
    const Fall faelle[] = {
        // the room belongs to another project, which this canvas cannot write to
        {"anderes Projekt",
         u"anderes-projekt"_s,
         u"buero1"_s,
         u"Die Leuchten wurden in einem anderen Projekt kopiert – keine Leuchten eingefügt."_s},
        // a room drawn but never stored could keep nothing: no copies that would vanish
        {"ungespeicherter Raum",
         id,
         u"ungespeichert"_s,
         u"Der Raum der kopierten Leuchten ist nicht gespeichert – keine Leuchten eingefügt."_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        fremdeAblage(f.projektId, f.raumId);
        QTest::keyClick(l, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(hinweis(u), f.meldung);
        EXPECT_EQ(n->commandStack().groesse(), schritte);
        EXPECT_EQ(n->zustand().leuchtenProRaum.value(u"halle"_s), halle);
        EXPECT_FALSE(n->zustand().leuchtenProRaum.contains(f.raumId));
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        EXPECT_EQ(gespeichert(u"eg"_s, u"buero1"_s), buero1);
        EXPECT_EQ(gespeichert(u"og"_s, u"halle"_s), halle);
    }
}

TEST(LeinwandSeite, SpeicherAenderungenNeuGezeichnet)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    // furniture written to the store without the drawing state knowing shows at once
    cloudtest::warte(u.kontext->projekte().operationen().aendereEtage(
        {id, u"g"_s, u"b"_s, u"eg"_s}, {}, [](EtageModel &e) {
            e.moebel.append(moebel(u"neu"_s, {9, 6}, 1, 1));
        }));
    warteEreignisse();
    const auto eingabe = l->planEingabe();
    EXPECT_TRUE(std::any_of(eingabe.etage.moebel.begin(),
                            eingabe.etage.moebel.end(),
                            [](const auto &m) { return m.id == u"neu"_s; }));
    struct Zaehler : QObject
    {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++n;
            return false;
        }
    } zaehler;
    l->installEventFilter(&zaehler);
    cloudtest::warte(u.kontext->projekte().operationen().aendereEtage(
        {id, u"g"_s, u"b"_s, u"eg"_s}, {}, [](EtageModel &e) { e.moebel.removeLast(); }));
    warteEreignisse();
    EXPECT_GT(zaehler.n, 0);
}

TEST(LeinwandSeite, BrandschutzSchilder)
{
    BrandschutzSymbolInstanz a;
    a.id = u"a"_s;
    a.positionM = {2, 2};
    a.groesseM = 0.4;
    BrandschutzSymbolInstanz b = a;
    b.id = u"b"_s;
    // the inscribed circle counts, and the first stored sign wins over the nearest
    ASSERT_TRUE(BrandschutzSchilder::treffer({a, b}, {110, 100}));
    EXPECT_EQ(BrandschutzSchilder::treffer({a, b}, {110, 100})->id, u"a"_s);
    EXPECT_FALSE(BrandschutzSchilder::treffer({a, b}, {110.5, 100}));

    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    BrandschutzSchilder schilder(*n);
    EXPECT_FALSE(schilder.setzen({40, 100}, 1));
    ObjektAuswahlOperationen {*n}.aktuellesBrandschutzSymbolSetzen(BrandschutzSymbol::ersteHilfe);
    const auto gespeichert = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        return projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})
            ->brandschutzSymbole;
    };
    // 40 px from the west wall of the first office at scale 1: flat on the wall, turned along it;
    // 60 px from every wall: projecting where tapped. Neither waits for the other's write.
    ASSERT_TRUE(schilder.setzen({40, 100}, 1));
    ASSERT_TRUE(schilder.setzen({60, 150}, 1));
    auto liste = gespeichert();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].montage, BrandschutzSymbolMontage::wandFlach);
    EXPECT_EQ(liste[0].positionM, QPointF(0, 2));
    EXPECT_NEAR(liste[0].drehungGrad, -90, leinwandToleranz);
    EXPECT_EQ(liste[1].montage, BrandschutzSymbolMontage::ausleger);
    EXPECT_EQ(liste[1].positionM, QPointF(1.2, 3));
    EXPECT_EQ(liste[1].drehungGrad, 0);

    // a move still writing and a placement behind it: both arrive
    schilder.verschieben(liste[0].id, {1, 1});
    ASSERT_TRUE(schilder.setzen({150, 150}, 1));
    liste = gespeichert();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0].positionM, QPointF(1, 1));
    EXPECT_EQ(schilder.unterPunkt({50, 50})->id, liste[0].id);

    // a click selects the sign, an arrow nudges it
    ZeichenLeinwand *l = seite->leinwand();
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({60, 150}).toPoint());
    ASSERT_TRUE(n->zustand().auswahl.hat(ElementArt::brandschutzSymbol));
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::brandschutzSymbol)->id, liste[1].id);
    QTest::keyClick(l, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(gespeichert()[1].positionM.x(), 1.0, leinwandToleranz);

    // a selection from another floor deletes nothing; its own floor's does
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::brandschutzSymbol, liste[1].id, u"og"_s});
    schilder.ausgewaehltesLoeschen();
    EXPECT_EQ(gespeichert().size(), 3);
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::brandschutzSymbol, liste[1].id, u"eg"_s});
    schilder.ausgewaehltesLoeschen();
    EXPECT_EQ(gespeichert().size(), 2);

    // the sign tool's click places the current sign, and that placement is one undo step
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::brandschutzSymbolSetzen);
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({100, 150}).toPoint());
    liste = gespeichert();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[2].symbol, BrandschutzSymbol::ersteHilfe);
    const QString neu = liste[2].id;
    n->undo();
    liste = gespeichert();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_NE(liste[1].id, neu);
}

// The fire-safety button opens the sign picker; a chosen kind becomes the current one with the
// placing tool, a dismissed sheet changes nothing. The placing tool's tap without a kind asks
// the picker too and places its answer where the user tapped.
TEST(LeinwandSeite, BrandschutzPickerAusLeisteUndTap)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    warteEreignisse();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste && leiste->knopf(u"werkzeugBrandschutz"_s));
    const auto picker = [&] {
        warteEreignisse();
        return seite->findChild<BrandschutzPicker *>(u"brandschutzPicker"_s);
    };
    klickeImFenster(leiste->knopf(u"werkzeugBrandschutz"_s));
    BrandschutzPicker *p = picker();
    ASSERT_TRUE(p);
    p->reject();
    warteEreignisse();
    EXPECT_FALSE(n->zustand().aktuellesBrandschutzSymbol);
    EXPECT_NE(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::brandschutzSymbolSetzen);

    // the sign tool's tap with no kind yet: dismissed places nothing, chosen places at the tap
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::brandschutzSymbolSetzen);
    ZeichenLeinwand *l = seite->leinwand();
    const auto gespeichert = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        return projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})
            ->brandschutzSymbole;
    };
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({100, 150}).toPoint());
    p = picker();
    ASSERT_TRUE(p);
    p->reject();
    EXPECT_TRUE(gespeichert().isEmpty());
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({100, 150}).toPoint());
    p = picker();
    ASSERT_TRUE(p);
    p->waehle(BrandschutzSymbol::feuerloescher);
    auto liste = gespeichert();
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].symbol, BrandschutzSymbol::feuerloescher);
    EXPECT_NEAR(liste[0].positionM.x(), 2.0, 0.05);
    EXPECT_NEAR(liste[0].positionM.y(), 3.0, 0.05);
    EXPECT_EQ(n->zustand().aktuellesBrandschutzSymbol, BrandschutzSymbol::feuerloescher);

    // from the toolbar: the kind and the tool, and the next tap places it without asking
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    warteEreignisse();
    klickeImFenster(leiste->knopf(u"werkzeugBrandschutz"_s));
    p = picker();
    ASSERT_TRUE(p);
    p->waehle(BrandschutzSymbol::defibrillator);
    warteEreignisse();
    EXPECT_EQ(n->zustand().aktuellesBrandschutzSymbol, BrandschutzSymbol::defibrillator);
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::brandschutzSymbolSetzen);
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({150, 150}).toPoint());
    warteEreignisse();
    EXPECT_FALSE(picker());
    liste = gespeichert();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1].symbol, BrandschutzSymbol::defibrillator);
    // each placement is one undo step
    n->undo();
    EXPECT_EQ(gespeichert().size(), 1);
    // the selected sign's panel shows the sign small beside its name
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::brandschutzSymbol, liste[0].id, u"eg"_s});
    cloudtest::warteBis([&] { return seite->findChild<QWidget *>(u"panelSchildTitelVorschau"_s); });
    EXPECT_TRUE(seite->findChild<QWidget *>(u"panelSchildTitelVorschau"_s));
    if (qEnvironmentVariableIsEmpty("QV_BILDSCHIRMFOTOS"))
        return;
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        warteEreignisse();
        u.foto(u"leinwand_schild_panel"_s + (dunkel ? u"_dunkel"_s : u"_hell"_s));
    }
}

TEST(LeinwandSeite, BestaetigungVorDemLoeschen)
{
    LeinwandUmgebung u;
    u.fenster.show();
    struct Fall
    {
        LoeschBestaetigung art;
        int taste;
        bool klick;
        std::optional<bool> antwort;
    };
    const Fall faelle[] = {
        {LoeschBestaetigung::oeffnungMitKopplung, Qt::Key_Return, false, true},
        {LoeschBestaetigung::oeffnungMitKopplung, Qt::Key_Escape, false, false},
        // what goes for good is not deleted by a stray Enter, only by the click
        {LoeschBestaetigung::grundstueck, Qt::Key_Enter, false, std::nullopt},
        {LoeschBestaetigung::grundstueck, 0, true, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        std::optional<bool> antwort;
        int antworten = 0;
        auto *dialog = new BestaetigungsDialog(
            BestaetigungsDialog::text(f.art),
            [&](bool ja) {
                antwort = ja;
                ++antworten;
            },
            &u.fenster);
        dialog->open();
        warteEreignisse();
        if (f.klick)
            klickeImFenster(dialog->findChild<QAbstractButton *>(u"bestaetigungLoeschen"_s));
        else
            QTest::keyClick(dialog, static_cast<Qt::Key>(f.taste));
        warteEreignisse();
        EXPECT_EQ(antwort, f.antwort);
        if (!antwort)
            dialog->reject();
        EXPECT_EQ(antworten, 1);
    }
    // Delete on a coupled opening asks; Enter removes both halves in one undo step
    const QString id = u.projekt();
    cloudtest::warte(u.kontext->projekte().operationen().aendereEtage(
        {id, u"g"_s, u"b"_s, u"eg"_s}, {}, [](EtageModel &e) {
            for (RaumModel &r : e.raeume)
                for (WandOeffnung &o : r.oeffnungen)
                    if (o.typ == WandOeffnungsTyp::tuer && r.id != u"flur"_s) {
                        o.kopplungsId = u"k_"_s + r.id;
                        WandOeffnung gegen = o;
                        gegen.id = o.id + u"_gegen"_s;
                        gegen.gekoppelterRaumId = r.id;
                        e.raeume.last().oeffnungen.append(gegen);
                    }
        }));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const auto tuerBuero1 = u"o2_1.5"_s;
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::oeffnung, tuerBuero1, u"buero1"_s});
    const std::size_t schritte = n->commandStack().groesse();
    QTest::keyClick(l, Qt::Key_Delete);
    warteEreignisse();
    auto *frage = l->findChild<BestaetigungsDialog *>(u"bestaetigungsDialog"_s);
    ASSERT_TRUE(frage);
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        warteEreignisse();
        u.foto(dunkel ? u"bestaetigung_dunkel"_s : u"bestaetigung_hell"_s, frage);
    }
    QTest::keyClick(frage, Qt::Key_Return);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    const EtageModel *etage =
        projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    ASSERT_TRUE(etage);
    for (const RaumModel &r : etage->raeume)
        for (const WandOeffnung &o : r.oeffnungen)
            EXPECT_FALSE(o.id.startsWith(tuerBuero1)) << o.id.toStdString();
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);

    EXPECT_EQ(BestaetigungsDialog::textFuer(u"Büro 1"_s).nachricht,
              u"„Büro 1\" wirklich löschen?"_s);
}

TEST(LeinwandSeite, SperrPlaketteDerEtage)
{
    {
        LeinwandUmgebung ohne;
        auto *seite = ohne.oeffne(ohne.projekt());
        ASSERT_TRUE(seite && seite->leinwand());
        EXPECT_EQ(seite->sperrPlakette(), nullptr);
    }
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::mit);
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->sperrPlakette());
    const auto text = [&] {
        return seite->sperrPlakette()->findChild<QLabel *>(u"etagenSperrText"_s)->text();
    };
    cloudtest::warteBis([&] { return text() == u"Etage nicht gesperrt"_s; });
    auto *bearbeiten = seite->sperrPlakette()->findChild<QAbstractButton *>(u"etageBearbeiten"_s);
    ASSERT_TRUE(bearbeiten && bearbeiten->isVisible());
    klickeImFenster(bearbeiten);
    cloudtest::warteBis([&] { return text() == u"Du bearbeitest diese Etage"_s; });
    // the lock belongs to this floor of this project
    EXPECT_EQ(seite->sperrPlakette()->sperre().stand(), EtagenSperre::Stand::eigen);
    klickeImFenster(seite->sperrPlakette()->findChild<QAbstractButton *>(u"etageFreigeben"_s));
    cloudtest::warteBis([&] { return text() == u"Etage nicht gesperrt"_s; });
}

TEST(LeinwandSeite, UnterverteilungUndHeizkreisverteilerPerKlick)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const auto etage = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        return *projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    };
    const auto offenerDialog = [&]() -> UvKonfigDialog * {
        for (auto *d : l->findChildren<UvKonfigDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    const auto klick = [&](QPointF punkt) {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm(punkt).toPoint());
        warteEreignisse();
    };

    // the installation toolbar's buttons choose the layer with the tool
    InstallationsOperationen {*n}.installationsModusStarten({u"buero1"_s, u"buero2"_s});
    WerkzeugOperationen {*n}.ebeneWechseln(ZeichenEbene::unterverteilung);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::uvSetzen);
    klick({400, 150});
    UvKonfigDialog *dialog = offenerDialog();
    ASSERT_TRUE(dialog);
    u.fotoInBeidenThemen(u"uv_dialog"_s, dialog);
    dialog->reject();
    warteEreignisse();
    EXPECT_TRUE(etage().unterverteilungen.isEmpty());

    klick({400, 150});
    dialog = offenerDialog();
    ASSERT_TRUE(dialog);
    klickeImFenster(dialog->findChild<QAbstractButton *>(u"uvAufputz"_s));
    klickeImFenster(dialog->primaerKnopf());
    warteEreignisse();
    ASSERT_EQ(etage().unterverteilungen.size(), 1);
    EXPECT_EQ(etage().unterverteilungen[0].montageArt, UvMontageArt::aufputz);
    // the click lands on a whole screen pixel
    EXPECT_NEAR(etage().unterverteilungen[0].position.x(), 8, 1 / (l->ansicht().scale * 50));
    EXPECT_EQ(hinweis(u), u"UV platziert (AP)"_s);

    WerkzeugOperationen {*n}.ebeneWechseln(ZeichenEbene::heizkreisverteiler);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::hkvSetzen);
    klick({300, 250});
    ASSERT_EQ(etage().heizkreisverteiler.size(), 1);
    EXPECT_EQ(etage().heizkreisverteiler[0].bezeichnung, u"HKV 1"_s);
    EXPECT_EQ(hinweis(u), u"Heizkreisverteiler platziert (HKV 1)"_s);
    u.fotoInBeidenThemen(u"hkv_platziert"_s);

    // each placement is one step of the drawing toolbar's undo
    n->undo();
    EXPECT_TRUE(etage().heizkreisverteiler.isEmpty());
    n->undo();
    EXPECT_TRUE(etage().unterverteilungen.isEmpty());
}

TEST(LeinwandSeite, SensorDialogSetztSensor)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::sensorSetzen);
    const auto sensoren = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        for (const RaumModel &r : e->raeume)
            if (r.id == u"buero2"_s)
                return r.sensoren;
        return QList<SensorInstanz>();
    };
    // a closed dialog may wait for its deletion a little longer
    const auto offenerDialog = [&]() -> SensorDialog * {
        for (auto *d : l->findChildren<SensorDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    const auto tippe = [&] {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({400, 150}).toPoint());
        warteEreignisse();
        return offenerDialog();
    };

    // closing with the cross or "Abbrechen" places nothing
    for (const QString &knopf : {u"sensorSchliessen"_s, u"sensorAbbrechen"_s}) {
        auto *dialog = tippe();
        ASSERT_TRUE(dialog);
        klickeImFenster(dialog->findChild<QAbstractButton *>(knopf));
        warteEreignisse();
        EXPECT_TRUE(sensoren().isEmpty());
    }

    auto *dialog = tippe();
    ASSERT_TRUE(dialog);
    // every opening starts from the same choice, with the room's ceiling height
    EXPECT_EQ(dialog->konfig(),
              (SensorDialog::Konfig {SensorTyp::bewegungsmelder,
                                     SensorTechnologie::pir,
                                     SensorProtokoll::schaltausgang,
                                     SensorMontageArt::anbau,
                                     8,
                                     2.8}));
    auto *hinweis = dialog->findChild<QWidget *>(u"sensorHclHinweis"_s);
    const auto knopf = [&](const QString &name) {
        return dialog->findChild<QAbstractButton *>(name);
    };
    // the DALI note shows for a presence detector with DALI 2 only
    klickeImFenster(knopf(u"sensorTyp1"_s));
    EXPECT_FALSE(hinweis->isVisible());
    klickeImFenster(knopf(u"sensorProtokoll1"_s));
    EXPECT_TRUE(hinweis->isVisible());
    klickeImFenster(knopf(u"sensorTyp2"_s));
    EXPECT_FALSE(hinweis->isVisible());
    klickeImFenster(knopf(u"sensorTyp1"_s));
    auto *regler = dialog->findChild<QSlider *>(u"sensorReichweite"_s);
    auto *reichweite = dialog->findChild<QLabel *>(u"sensorReichweiteText"_s);
    for (const auto &[wert, text] : {std::pair {1, u"2 m"_s}, std::pair {25, u"20 m"_s}}) {
        regler->setValue(wert);
        EXPECT_EQ(reichweite->text(), text);
    }
    klickeImFenster(knopf(u"sensorTechnik3"_s));
    klickeImFenster(knopf(u"sensorMontage0"_s));
    u.fotoInBeidenThemen(u"sensor_dialog"_s, dialog);
    klickeImFenster(knopf(u"sensorSetzen"_s));
    cloudtest::warteBis([&] { return !sensoren().isEmpty(); });
    const QList<SensorInstanz> gesetzt = sensoren();
    ASSERT_EQ(gesetzt.size(), 1);
    EXPECT_EQ(gesetzt[0].typ, SensorTyp::praesenzmelder);
    EXPECT_EQ(gesetzt[0].technologie, SensorTechnologie::dual);
    EXPECT_EQ(gesetzt[0].protokoll, SensorProtokoll::dali);
    EXPECT_EQ(gesetzt[0].montageArt, SensorMontageArt::einbau);
    EXPECT_DOUBLE_EQ(gesetzt[0].reichweiteM, 20);
    EXPECT_DOUBLE_EQ(gesetzt[0].montagehoeheM, 2.8);
    // the tap lands on a whole screen pixel
    const double pixelM = l->ansicht().px(1) / 50;
    EXPECT_NEAR(gesetzt[0].position.x(), 8, pixelM);
    EXPECT_NEAR(gesetzt[0].position.y(), 3, pixelM);
    // outside every room no dialog opens
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({400, 1000}).toPoint());
    warteEreignisse();
    EXPECT_EQ(offenerDialog(), nullptr);
}

TEST(LeinwandSeite, InstallationsBannerBisZumAbschluss)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    auto *banner = seite->findChild<QWidget *>(u"installationsBanner"_s);
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->isVisible());
    const auto kind = [&](const QString &name) { return banner->findChild<QWidget *>(name); };
    const auto schritt = [&] {
        return banner->findChild<QLabel *>(u"installationsSchritt"_s)->text();
    };
    const auto klick = [&](const QString &name) {
        klickeImFenster(qobject_cast<QAbstractButton *>(kind(name)));
        warteEreignisse();
    };

    // where the project page left the guided planning
    Einstellungen &einstellungen = u.kontext->einstellungen();
    const QString fortschritt = InstallationsBanner::fortschrittSchluessel(id);
    einstellungen.setzeGanz(fortschritt, 2);
    InstallationsOperationen {*n}.installationsModusStarten({u"buero1"_s, u"buero2"_s});
    warteEreignisse();
    ASSERT_TRUE(banner->isVisible());
    // the first step only goes forward
    EXPECT_TRUE(schritt().endsWith(u"(Schritt 1 von 3)"_s));
    EXPECT_FALSE(kind(u"installationsZurueck"_s)->isVisible());
    klick(u"installationsWeiter"_s);
    EXPECT_TRUE(schritt().endsWith(u"(Schritt 2 von 3)"_s));
    klick(u"installationsZurueck"_s);
    EXPECT_EQ(n->zustand().installationsSchritt, 0);
    klick(u"installationsWeiter"_s);
    klick(u"installationsWeiter"_s);
    EXPECT_TRUE(n->zustand().kabelmodusAktiv);
    u.fotoInBeidenThemen(u"installationsbanner"_s);

    // luminaires without a cable: the question lists them, going back keeps the mode
    const auto offenerDialog = [&](const QString &name) -> QDialog * {
        for (auto *d : seite->findChildren<QDialog *>(name))
            if (d->isVisible())
                return d;
        return nullptr;
    };
    klick(u"installationsWeiter"_s);
    QDialog *frage = offenerDialog(u"nichtVerkabeltDialog"_s);
    ASSERT_TRUE(frage);
    bool leuchteGelistet = false;
    for (const QLabel *z : frage->findChildren<QLabel *>())
        leuchteGelistet |= z->text() == u"Leuchte buero1 (Büro 1)"_s;
    EXPECT_TRUE(leuchteGelistet);
    u.fotoInBeidenThemen(u"nicht_verkabelt"_s, frage);
    klickeImFenster(frage->findChild<QAbstractButton *>(u"nichtVerkabeltDialogNein"_s));
    warteEreignisse();
    EXPECT_TRUE(n->zustand().installationsModus);
    EXPECT_TRUE(n->zustand().erledigteEtageIds.isEmpty());
    EXPECT_EQ(einstellungen.ganz(fortschritt), 2);

    // finishing anyway: the only floor is done, so the planning ends with the last question
    klick(u"installationsWeiter"_s);
    frage = offenerDialog(u"nichtVerkabeltDialog"_s);
    ASSERT_TRUE(frage);
    klickeImFenster(frage->findChild<QAbstractButton *>(u"nichtVerkabeltDialogJa"_s));
    warteEreignisse();
    // (the end of the mode also forgets the finished floors)
    EXPECT_FALSE(n->zustand().installationsModus);
    EXPECT_FALSE(einstellungen.enthaelt(fortschritt));
    QDialog *fertig = offenerDialog(u"planungFertigDialog"_s);
    ASSERT_TRUE(fertig);
    klickeImFenster(fertig->findChild<QAbstractButton *>(u"planungFertigDialogNein"_s));
    warteEreignisse();
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + id);
}

TEST(LeinwandSeite, InstallationsAbschlussOhneEtageZaehltNichts)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    InstallationsOperationen {*n}.installationsModusStarten({u"buero1"_s});
    Einstellungen &einstellungen = u.kontext->einstellungen();
    einstellungen.setzeGanz(InstallationsBanner::fortschrittSchluessel(id), 1);
    // a floor the list does not hold was never checked: the mode and the progress stay
    InstallationsBanner banner(
        *n, u.liste(), {id, u"g"_s, u"b"_s, u"weg"_s}, u.router.get(), &einstellungen);
    banner.abschliessen();
    warteEreignisse();
    EXPECT_TRUE(n->zustand().installationsModus);
    EXPECT_TRUE(n->zustand().erledigteEtageIds.isEmpty());
    EXPECT_EQ(einstellungen.ganz(InstallationsBanner::fortschrittSchluessel(id)), 1);
}

TEST(LeinwandSeite, UeberlagerungenUndTransformChip)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const LeinwandOverlays &o = l->overlays();

    // the catalogue types come from the luminaire library, also when it changes later
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600 LED"_s;
    panel.bauart = Bauart::ledPanel;
    panel.montageArten = {MontageArt::einbau, MontageArt::anbau};
    panel.lichtstromLm = 3600;
    panel.cAngles = {0, 90, 180, 270};
    panel.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        panel.candelaMatrix.append({320, 270, 150, 5});
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(panel));
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(u"panel"_s); });

    // always: the active layer above the status line
    EXPECT_TRUE(o.ebeneInfo()->isVisible());
    n->aendere([](ZeichenZustand &z) { z.aktiveEbene = ZeichenEbene::raum; });
    EXPECT_EQ(o.ebeneInfo()->texte(), QStringList {u"Raum zeichnen"_s});
    EXPECT_FALSE(o.punkteAnzeige()->isVisible());
    EXPECT_FALSE(o.winkelAnzeige()->isVisible());

    // drawing a room: the points so far, and length and turn of the segment at the pointer
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::polygonZeichnen);
    n->aendere([](ZeichenZustand &z) {
        z.aktivePunkte = {{950, 100}, {1050, 100}};
        z.snapPosition = QPointF(1050, 200);
    });
    ASSERT_TRUE(o.punkteAnzeige()->isVisible());
    EXPECT_EQ(o.punkteAnzeige()->texte(), QStringList {u"2 Punkte"_s});
    ASSERT_TRUE(o.winkelAnzeige()->isVisible());
    EXPECT_EQ(o.winkelAnzeige()->texte(), (QStringList {u"2,00 m"_s, u"90,0°"_s}));
    EXPECT_EQ(o.winkelAnzeige()->pos(),
              l->ansicht().zuBildschirm({1050, 200}).toPoint() + QPoint(18, 12));
    // the display lets the pointer through to the drawing
    EXPECT_TRUE(o.winkelAnzeige()->testAttribute(Qt::WA_TransparentForMouseEvents));
    PolygonOperationen {*n}.aktivesPolygonVerwerfen();
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    EXPECT_FALSE(o.winkelAnzeige()->isVisible());
    EXPECT_FALSE(o.punkteAnzeige()->isVisible());

    // a selected luminaire: its type in the strip, the chip above it without scaling
    const LeuchtenInstanz leuchte = n->zustand().leuchtenProRaum.value(u"buero2"_s).first();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, leuchte.id, u"buero2"_s});
    ASSERT_TRUE(o.leuchteInfo()->isVisible());
    EXPECT_EQ(o.leuchteInfo()->texte(),
              (QStringList {u"Panel 600 LED"_s, u"LED-Panel · Einbau / Anbau"_s}));
    TransformModeChip *chip = o.transformChip();
    ASSERT_TRUE(chip->isVisible());
    EXPECT_EQ(chip->pos(), TransformModeChip::eckeImPlan({0.3, leuchte.position}, l->ansicht()));
    ASSERT_TRUE(chip->knopf(TransformMode::rotate));
    EXPECT_FALSE(chip->knopf(TransformMode::scale));
    EXPECT_TRUE(chip->knopf(TransformMode::move)->isChecked());
    // for the pictures a room being drawn beside the selection: every view of the plan at once
    n->aendere([](ZeichenZustand &z) {
        z.aktivesWerkzeug = ZeichenWerkzeug::polygonZeichnen;
        z.aktiveEbene = ZeichenEbene::raum;
        z.aktivePunkte = {{-220, 60}, {-60, 60}, {-60, 200}};
        z.snapPosition = QPointF(-160, 250);
    });
    u.fotoInBeidenThemen(u"ueberlagerungen"_s);
    PolygonOperationen {*n}.aktivesPolygonVerwerfen();
    klickeImFenster(chip->knopf(TransformMode::rotate));
    EXPECT_EQ(n->zustand().aktiverTransformMode, TransformMode::rotate);
    EXPECT_TRUE(chip->knopf(TransformMode::rotate)->isChecked());
    // the chip follows the view
    l->setzeAnsicht({l->ansicht().offset + QPointF(40, -20), l->ansicht().scale});
    EXPECT_EQ(chip->pos(), TransformModeChip::eckeImPlan({0.3, leuchte.position}, l->ansicht()));

    // furniture may be scaled too; nothing selected, no chip and no strip
    WerkzeugOperationen {*n}.allesAbwaehlen();
    EXPECT_FALSE(chip->isVisible());
    EXPECT_FALSE(o.leuchteInfo()->isVisible());
    n->aendere([](ZeichenZustand &z) { z.auswahl.setze({ElementArt::moebel, u"t1"_s, u"eg"_s}); });
    ASSERT_TRUE(chip->isVisible());
    EXPECT_TRUE(chip->knopf(TransformMode::scale));

    // a section names its direction; the chip sits over the furniture's box there
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    ASSERT_TRUE(o.seitenansichtBanner()->isVisible());
    EXPECT_EQ(o.seitenansichtBanner()->texte(),
              QStringList {
                  u"Schnitt von Süd – Objekt/Öffnung tippen, vertikal ziehen ändert die Höhe"_s});
    const auto imSchnitt = zeichnen::objektZentrumSchnitt(
        n->zustand(), n->projekt(), schnitt::Richtung::sued, l->ansicht());
    ASSERT_TRUE(imSchnitt);
    EXPECT_EQ(chip->pos(), TransformModeChip::eckeImSchnitt(*imSchnitt));
    u.fotoInBeidenThemen(u"ueberlagerungen_schnitt"_s);
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtDraufsicht"_s));
    warteEreignisse();
    EXPECT_FALSE(o.seitenansichtBanner()->isVisible());

    // one room alone: its name, and the way back to the whole floor
    n->aendere([](ZeichenZustand &z) {
        z.einzelraumModus = true;
        z.einzelraumId = u"buero1"_s;
    });
    ASSERT_TRUE(o.einzelraumBanner()->isVisible());
    EXPECT_EQ(o.einzelraumBanner()->texte(),
              (QStringList {u"Einzelraum: Büro 1"_s, u"Gesamtansicht"_s}));
    u.fotoInBeidenThemen(u"einzelraum"_s);
    // not while the electrical planning runs
    n->aendere([](ZeichenZustand &z) { z.installationsModus = true; });
    EXPECT_FALSE(o.einzelraumBanner()->isVisible());
    n->aendere([](ZeichenZustand &z) { z.installationsModus = false; });
    ASSERT_TRUE(o.einzelraumBanner()->aktionsKnopf());
    klickeImFenster(o.einzelraumBanner()->aktionsKnopf());
    EXPECT_FALSE(n->zustand().einzelraumModus);
    EXPECT_FALSE(o.einzelraumBanner()->isVisible());
}

TEST(LeinwandSeite, BildschirmfotosPlanUndSchnitt)
{
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::mit);
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    // the pictures show the lock badge once the floor's lock is known
    ASSERT_TRUE(seite->sperrPlakette());
    cloudtest::warteBis([&] {
        return seite->sperrPlakette()->findChild<QLabel *>(u"etagenSperrText"_s)->text()
            == u"Etage nicht gesperrt"_s;
    });
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        const QString thema = dunkel ? u"_dunkel"_s : u"_hell"_s;
        l->setzeSicht(LeinwandSicht::draufsicht);
        l->einpassen();
        warteEreignisse();
        // the isolux lines are drawn: one grid computed per room
        EXPECT_EQ(l->planMaler().isoluxBerechnungen(), 4);
        u.foto(u"plan"_s + thema);
        klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
        warteEreignisse();
        EXPECT_EQ(l->sicht(), LeinwandSicht::suedSchnitt);
        u.foto(u"schnitt_sued"_s + thema);
        klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtDraufsicht"_s));
        warteEreignisse();
    }
}

// A new project planned from its page: "Räume zeichnen" asks for the site, the building and the
// floor it lacks, each in its sheet, and opens the drawing on the new floor; a room with one
// luminaire, "Berechnen" over all rooms, the results beside the plan; deleting the luminaire
// outdates them, in the project too, so the floor opened anew draws no isolux lines of the old
// layout.
TEST(LeinwandSeite, NeuesProjektBisZurBerechnung)
{
    LeinwandUmgebung u;
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    const ProjektModel neu = neuesProjekt(u"Halle West"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(neu));
    u.fenster.resize(1400, 900);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + neu.id);
    warteEreignisse();
    auto *detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    const auto projekt = [&]() -> const ProjektModel & {
        return u.liste().liste()[projekte::finde(u.liste().liste(), neu.id)];
    };
    detail->zeichnungOeffnen();

    const auto sheet = [&](const QString &name) -> AnlageSheet * {
        AnlageSheet *s = sichtbaresKind<AnlageSheet>(*detail, name);
        return s;
    };
    const auto ausfuellen = [](AnlageSheet *s, const QString &feld, const QString &text) {
        auto *f = s->findChild<FormularTextfeld *>(feld);
        ASSERT_TRUE(f);
        f->setzeText(text);
    };
    const auto bestaetigen = [](AnlageSheet *s) {
        klickeImFenster(s->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    };

    AnlageSheet *grundstueck = sheet(u"grundstueckAnlegenSheet"_s);
    u.fotoInBeidenThemen(u"anlage_grundstueck"_s, grundstueck);
    // an empty name keeps the sheet open with the message under the name
    bestaetigen(grundstueck);
    warteEreignisse();
    EXPECT_TRUE(grundstueck->isVisible());
    bool meldung = false;
    for (const QLabel *l : grundstueck->findChildren<QLabel *>())
        meldung = meldung || (l->text() == u"Pflichtfeld ausfüllen"_s && l->isVisible());
    EXPECT_TRUE(meldung);
    EXPECT_TRUE(projekt().grundstuecke.isEmpty());
    ausfuellen(grundstueck, u"anlageBezeichnung"_s, u"Werksgelände"_s);
    bestaetigen(grundstueck);

    AnlageSheet *gebaeude = sheet(u"gebaeudeAnlegenSheet"_s);
    ausfuellen(gebaeude, u"anlageBezeichnung"_s, u"Halle 3"_s);
    u.fotoInBeidenThemen(u"anlage_gebaeude"_s, gebaeude);
    bestaetigen(gebaeude);

    AnlageSheet *etage = sheet(u"etageAnlegenSheet"_s);
    ausfuellen(etage, u"anlageBezeichnung"_s, u"Erdgeschoss"_s);
    ausfuellen(etage, u"anlageDeckenhoehe"_s, u"4,5"_s);
    u.fotoInBeidenThemen(u"anlage_etage"_s, etage);
    bestaetigen(etage);

    LeinwandSeite *seite = nullptr;
    cloudtest::warteBis([&] {
        seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
        return seite != nullptr;
    });
    ASSERT_EQ(projekt().grundstuecke.size(), 1);
    // copies: every write replaces the list the references would point into
    const GrundstueckModel g = projekt().grundstuecke[0];
    EXPECT_EQ(g.bezeichnung, u"Werksgelände"_s);
    ASSERT_EQ(g.gebaeude.size(), 1);
    ASSERT_EQ(g.gebaeude[0].etagen.size(), 1);
    const EtageModel eg = g.gebaeude[0].etagen[0];
    EXPECT_EQ(eg.bezeichnung, u"Erdgeschoss"_s);
    EXPECT_DOUBLE_EQ(eg.deckenhoehe, 4.5);

    // what the canvas's room and luminaire tools hand to the drawing state
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    RaumModel halle;
    halle.id = u"halle"_s;
    halle.bezeichnung = u"Montage"_s;
    halle.deckenhoehe = 4.5;
    halle.normBereich = u"Industrie – Montage, grob (200 lx)"_s;
    const double f = 50;
    PolygonOperationen {*n}.raumAnlegen(
        g.id, g.gebaeude[0].id, eg.id, halle, {{0, 0}, {8 * f, 0}, {8 * f, 6 * f}, {0, 6 * f}});
    LeuchtenOperationen {*n}.leuchteSetzen(u"halle"_s, {2 * f, 3 * f}, typ.id, 4.0);
    LeuchtenOperationen {*n}.leuchteSetzen(u"halle"_s, {6 * f, 3 * f}, typ.id, 4.0);
    const auto raum = [&]() -> const RaumModel & {
        return projekt().grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    };
    cloudtest::warteBis([&] {
        const EtageModel &e = projekt().grundstuecke[0].gebaeude[0].etagen[0];
        return !e.raeume.isEmpty() && e.raeume[0].leuchten.size() == 2;
    });

    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBerechnen"_s));
    QMessageBox *frage = sichtbaresKind<QMessageBox>(*seite, u"berechnungsHinweis"_s);
    u.fotoInBeidenThemen(u"berechnung_hinweis"_s, frage);
    for (QAbstractButton *k : frage->buttons())
        if (k->text() == u"Berechnen"_s) {
            klickeImFenster(k);
            break;
        }
    cloudtest::warteBis([&] { return hinweis(u).contains(u"berechnet"_s); });
    EXPECT_EQ(hinweis(u), u"1 Raum berechnet – Lux-Grid im Canvas sichtbar."_s);
    ASSERT_TRUE(raum().emMittelwert);
    EXPECT_GT(*raum().emMittelwert, 0);
    EXPECT_FALSE(raum().ergebnisVeraltet);
    EXPECT_TRUE(n->zustand().luxGitter.contains(u"halle"_s));
    EXPECT_FALSE(n->zustand().veralteteRaumIds.contains(u"halle"_s));
    auto *ergebnisse = seite->findChild<QWidget *>(u"leinwandErgebnisse"_s);
    ASSERT_TRUE(ergebnisse && ergebnisse->isVisible());
    EXPECT_FALSE(ergebnisse->findChildren<QLabel *>(u"ergebnisChip"_s).isEmpty());
    u.fotoInBeidenThemen(u"berechnet"_s);
    // the ray tracer's minimum and maximum are cell means: the results say so while it is chosen
    const auto werteHinweis = [&] {
        auto *l = ergebnisse->findChild<QLabel *>(u"ergebnisWerteHinweis"_s);
        return l ? l->text() : QString();
    };
    EXPECT_EQ(werteHinweis(), QString());
    NutzerprofilNotifier &profil = u.kontext->konto().nutzerprofil();
    profil.berechnungsMethodeSetzen(BerechnungsMethode::raytracing);
    cloudtest::warteBis([&] { return !werteHinweis().isEmpty(); });
    EXPECT_EQ(
        werteHinweis(),
        u"Beim Raytracing sind Emin und Emax Mittelwerte je Rasterzelle, keine Punktwerte."_s);
    u.fotoInBeidenThemen(u"berechnet_raytracing"_s);
    profil.berechnungsMethodeSetzen(BerechnungsMethode::radiosity);
    cloudtest::warteBis([&] { return werteHinweis().isEmpty(); });

    // deleting a luminaire outdates the result in the drawing and in the project
    // (through the Delete key, whose notice waits for the write)
    const QString weg = n->zustand().leuchtenProRaum.value(u"halle"_s).first().id;
    n->aendere([&](ZeichenZustand &z) { z.auswahl.setze({ElementArt::leuchte, weg, u"halle"_s}); });
    QTest::keyClick(seite->leinwand(), Qt::Key_Delete);
    cloudtest::warteBis([&] { return raum().leuchten.size() == 1 && raum().ergebnisVeraltet; });
    cloudtest::warteBis([&] { return hinweis(u) == u"Leuchte gelöscht"_s; });
    warteEreignisse();
    EXPECT_TRUE(ergebnisse->findChild<QLabel *>(u"ergebnisVeraltet"_s));
    u.fotoInBeidenThemen(u"veraltet"_s);
    n->undo();
    cloudtest::warteBis([&] { return raum().leuchten.size() == 2; });
    EXPECT_TRUE(raum().ergebnisVeraltet);

    // the floor opened anew: outdated, and no isolux lines of the old layout
    u.router->pop();
    warteEreignisse();
    // the project page: site, building and floor as levels, the results marked outdated
    ASSERT_EQ(u.router->aktuelleSeite(), detail);
    EXPECT_TRUE(detail->findChild<ListenZeile *>(u"etage_"_s + eg.id));
    EXPECT_TRUE(detail->findChild<QLabel *>(u"ergebnisVeraltet"_s));
    u.fotoInBeidenThemen(u"projekt_ebenen"_s);
    u.kontext->projekte().zeichnungen().projektSchliessen(neu.id);
    u.router->push(u"/projekt/%1?etage=%2"_s.arg(neu.id, eg.id));
    warteEreignisse();
    seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    n = seite->leinwand()->notifier();
    EXPECT_TRUE(n->zustand().veralteteRaumIds.contains(u"halle"_s));
    EXPECT_FALSE(n->zustand().luxGitter.contains(u"halle"_s));

    // copying the floor: offered as "… (Kopie)", put right above, and the canvas moves onto it
    // with no undo step reaching back
    LeuchtenOperationen {*n}.leuchteSetzen(u"halle"_s, {4 * f, 1 * f}, typ.id, 4.0);
    auto *kopierKnopf = seite->findChild<QPushButton *>(u"leinwandEtageKopieren"_s);
    ASSERT_TRUE(kopierKnopf);
    klickeImFenster(kopierKnopf);
    AnlageSheet *kopie = sichtbaresKind<AnlageSheet>(*seite, u"etageDuplizierenSheet"_s);
    EXPECT_EQ(kopie->findChild<FormularTextfeld *>(u"kopieName"_s)->text(),
              u"Erdgeschoss (Kopie)"_s);
    auto *mitRaeumen = kopie->findChild<QCheckBox *>(u"kopieRaeume"_s);
    auto *mitLeuchten = kopie->findChild<QCheckBox *>(u"kopieLeuchten"_s);
    ASSERT_TRUE(mitRaeumen && mitLeuchten);
    EXPECT_TRUE(mitRaeumen->isChecked());
    EXPECT_FALSE(mitLeuchten->isChecked());
    haken(mitLeuchten, true);
    haken(mitRaeumen, false);
    EXPECT_FALSE(mitLeuchten->isChecked());
    EXPECT_FALSE(mitLeuchten->isEnabled());
    haken(mitRaeumen, true);
    EXPECT_FALSE(mitLeuchten->isChecked());
    haken(mitLeuchten, true);
    u.fotoInBeidenThemen(u"etage_kopieren"_s, kopie);
    ausfuellen(kopie, u"kopieName"_s, u"  OG 2 "_s);
    bestaetigen(kopie);
    cloudtest::warteBis([&] {
        const GebaeudeModel &b = projekt().grundstuecke[0].gebaeude[0];
        return b.etagen.size() == 2 && u.router->ort().contains(b.etagen[1].id);
    });
    const EtageModel og = projekt().grundstuecke[0].gebaeude[0].etagen[1];
    EXPECT_EQ(og.bezeichnung, u"OG 2"_s);
    EXPECT_EQ(og.etageNummer, eg.etageNummer + 1);
    ASSERT_EQ(og.raeume.size(), 1);
    // the luminaire placed just before is in the copy: the copy queued behind its write
    EXPECT_EQ(og.raeume[0].leuchten.size(), 3);
    EXPECT_EQ(hinweis(u), u"Etage „OG 2\" angelegt – liegt exakt übereinander."_s);
    warteEreignisse();
    seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    n = seite->leinwand()->notifier();
    EXPECT_EQ(n->etagenKontext()->etageId, og.id);
    EXPECT_FALSE(n->kannUndo());
    u.fotoInBeidenThemen(u"etage_kopiert"_s);

    // quitting and starting again: a second start on the same folders finds it all, once the
    // list's delayed save has run (the test clock runs only when told)
    static_cast<TestUhr &>(u.kontext->uhr()).vorspulen(1000);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    AppKontext wieder(AppKontextOptionen::unter(
        u.tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    wieder.starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    // the list is read in the background once the event loop runs
    cloudtest::warteBis([&] {
        const qsizetype i = projekte::finde(wieder.projekte().liste().liste(), neu.id);
        if (i < 0)
            return false;
        const ProjektModel &p = wieder.projekte().liste().liste()[i];
        return !p.grundstuecke.isEmpty() && !p.grundstuecke[0].gebaeude.isEmpty()
            && !p.grundstuecke[0].gebaeude[0].etagen.isEmpty()
            && !p.grundstuecke[0].gebaeude[0].etagen[0].raeume.isEmpty();
    });
    const ProjektModel &gelesen = wieder.projekte().liste().liste()[projekte::finde(
        wieder.projekte().liste().liste(), neu.id)];
    ASSERT_EQ(gelesen.grundstuecke.size(), 1);
    ASSERT_EQ(gelesen.grundstuecke[0].gebaeude.size(), 1);
    ASSERT_EQ(gelesen.grundstuecke[0].gebaeude[0].etagen.size(), 2);
    EXPECT_EQ(gelesen.grundstuecke[0].gebaeude[0].etagen[1].bezeichnung, u"OG 2"_s);
    ASSERT_EQ(gelesen.grundstuecke[0].gebaeude[0].etagen[0].raeume.size(), 1);
    const RaumModel &r = gelesen.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    EXPECT_EQ(gelesen.grundstuecke[0].gebaeude[0].etagen[0].bezeichnung, u"Erdgeschoss"_s);
    EXPECT_EQ(r.leuchten.size(), 3);
    EXPECT_TRUE(r.emMittelwert);
    EXPECT_TRUE(r.ergebnisVeraltet);
}

namespace {

void maus(
    QWidget *w, QEvent::Type art, QPointF pos, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt)
{
    QMouseEvent e(art, pos, w->mapToGlobal(pos), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

const RaumModel *gespeicherterRaum(const ProjektListeNotifier &liste,
                                   const QString &projektId,
                                   const QString &etageId)
{
    for (const ProjektModel &p : liste.liste())
        if (p.id == projektId)
            for (const auto &g : p.grundstuecke)
                for (const auto &b : g.gebaeude)
                    for (const auto &e : b.etagen)
                        if (e.id == etageId && !e.raeume.isEmpty())
                            return &e.raeume.first();
    return nullptr;
}

} // namespace

// The architecture flyout opens beside its button, is worked with the keyboard, sets the room
// layer before the tool, and a second press on its button closes it.
TEST(LeinwandSeite, WerkzeugleisteFlyoutMitTastatur)
{
    LeinwandUmgebung u;
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"Erdgeschoss"_s;
    const QString id = u.projekt(0, {eg});
    auto *seite = u.oeffne(id, u"eg"_s);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    // laid out first: a new height may rebuild the buttons
    warteEreignisse();
    QPointer<ZeichenWerkzeugLeiste> leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    klickeImFenster(leiste->knopf(u"auswahlArchitektur"_s));
    warteEreignisse();
    ASSERT_TRUE(leiste);
    ASSERT_TRUE(leiste->flyout());
    u.fotoInBeidenThemen(u"werkzeugleiste_architektur"_s, leiste->flyout());
    // the first entry has the focus; Tab moves on, Space chooses
    QWidget *fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus);
    EXPECT_EQ(fokus->objectName(), u"flyoutTreppe"_s);
    QTest::keyClick(fokus, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    warteEreignisse();
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::aufzugSetzen);
    EXPECT_EQ(n->zustand().aktiveEbene, ZeichenEbene::raum);
    EXPECT_FALSE(leiste->flyout());
    EXPECT_TRUE(leiste->knopf(u"auswahlArchitektur"_s)->isEnabled());
    klickeImFenster(leiste->knopf(u"auswahlArchitektur"_s));
    warteEreignisse();
    ASSERT_TRUE(leiste->flyout());
    klickeImFenster(leiste->knopf(u"auswahlArchitektur"_s));
    warteEreignisse();
    EXPECT_FALSE(leiste->flyout());
}

// Every entry of the architecture flyout is chosen with the mouse, pressed through the window as
// a real press arrives (first addressed to the top-level window, where the flyout's filter sees
// it); a press outside closes the flyout and reaches nothing else. Before, the filter took every
// press addressed to the window for one outside and swallowed it.
TEST(LeinwandSeite, WerkzeugleisteFlyoutMitDerMaus)
{
    LeinwandUmgebung u;
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    warteEreignisse();
    QPointer<ZeichenWerkzeugLeiste> leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    const QList<std::pair<QString, ZeichenWerkzeug>> eintraege {
        {u"flyoutTreppe"_s, ZeichenWerkzeug::treppeSetzen},
        {u"flyoutAufzug"_s, ZeichenWerkzeug::aufzugSetzen},
        {u"flyoutGelaender"_s, ZeichenWerkzeug::gelaenderSetzen},
        {u"flyoutStuetze"_s, ZeichenWerkzeug::stuetzeSetzen},
        {u"flyoutSchornstein"_s, ZeichenWerkzeug::schornsteinSetzen},
        {u"flyoutSchacht"_s, ZeichenWerkzeug::schachtSetzen},
    };
    for (const auto &[name, werkzeug] : eintraege) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(leiste);
        klickeImFenster(leiste->knopf(u"auswahlArchitektur"_s));
        ASSERT_TRUE(leiste && leiste->flyout());
        klickeImFenster(leiste->flyout()->findChild<QAbstractButton *>(name));
        EXPECT_EQ(n->zustand().aktivesWerkzeug, werkzeug);
        ASSERT_TRUE(leiste);
        EXPECT_FALSE(leiste->flyout());
    }
    // a press on the plan while the flyout is open only closes it
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    warteEreignisse();
    klickeImFenster(leiste->knopf(u"auswahlArchitektur"_s));
    ASSERT_TRUE(leiste && leiste->flyout());
    const std::size_t schritte = n->commandStack().groesse();
    klickeImFenster(seite->leinwand());
    ASSERT_TRUE(leiste);
    EXPECT_FALSE(leiste->flyout());
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::auswaehlen);
    EXPECT_EQ(n->commandStack().groesse(), schritte);
}

TEST(LeinwandSeite, RaumZeichnenLeuchteSetzenZiehenLoeschenUndZuruecknehmen)
{
    // the drag's hold is timed on a clock of the test's own: a busy machine must not turn it
    // into a long press
    TestUhr uhr;
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3.0;
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id, u"og"_s);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{200, 150}, 1});
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt); };

    // a 5 × 4 m room, closed by a click near its first corner
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    EXPECT_FALSE(werkzeuge->knopf(u"werkzeugUndo"_s)->isEnabled());
    klickeImFenster(werkzeuge->knopf(u"auswahlRaeume"_s));
    EXPECT_EQ(n->zustand().aktiveEbene, ZeichenEbene::raum);
    for (const QPointF p : {QPointF(0, 0), QPointF(250, 0), QPointF(250, 200), QPointF(0, 200)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p).toPoint());
    QTest::mouseMove(l, bild({5, 5}).toPoint());
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({5, 5}).toPoint());
    warteEreignisse();
    auto *dialog = l->findChild<RaumAnlegenDialog *>();
    ASSERT_TRUE(dialog);
    u.fotoInBeidenThemen(u"raum_zeichnen"_s);
    u.fotoInBeidenThemen(u"raum_anlegen"_s, dialog);
    dialog->name()->setzeText(u"Labor"_s);
    klickeImFenster(dialog->findChild<QPushButton *>(u"raumAnlegen"_s));
    warteEreignisse();
    u.liste().schreibenAbwarten();
    const RaumModel *raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum);
    EXPECT_EQ(raum->bezeichnung, u"Labor"_s);
    EXPECT_DOUBLE_EQ(raum->deckenhoehe, 3.0);
    EXPECT_EQ(hinweis(u), u"✓ \"Labor\" angelegt – 20,0 m²"_s);

    // a luminaire placed by a click, then taken back
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(u"panel"_s);
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({125, 100}).toPoint());
    warteEreignisse();
    u.liste().schreibenAbwarten();
    raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum);
    ASSERT_EQ(raum->leuchten.size(), 1);
    EXPECT_EQ(raum->leuchten[0].position, QPointF(2.5, 2));
    ASSERT_TRUE(werkzeuge->knopf(u"werkzeugUndo"_s)->isEnabled());
    klickeImFenster(werkzeuge->knopf(u"werkzeugUndo"_s));
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum);
    EXPECT_TRUE(raum->leuchten.isEmpty());

    // placed again, dragged 1 m to the right with the select tool: one step
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({125, 100}).toPoint());
    klickeImFenster(werkzeuge->knopf(u"werkzeugAuswaehlen"_s));
    warteEreignisse();
    const std::size_t schritte = n->commandStack().groesse();
    l->setzeUhr(uhr);
    maus(l, QEvent::MouseButtonPress, bild({125, 100}), Qt::LeftButton, Qt::LeftButton);
    uhr.vorspulen(120);
    for (int x = 130; x <= 175; x += 5)
        maus(l, QEvent::MouseMove, bild({double(x), 100}), Qt::NoButton, Qt::LeftButton);
    maus(l, QEvent::MouseButtonRelease, bild({175, 100}), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum && raum->leuchten.size() == 1);
    EXPECT_NEAR(raum->leuchten[0].position.x(), 3.5, 1e-9);
    u.fotoInBeidenThemen(u"leuchte_gezogen"_s);

    // Del removes the selected luminaire; the red notice's "Rückgängig" brings it back
    ASSERT_TRUE(n->zustand().auswahl.hat(ElementArt::leuchte));
    QTest::keyClick(l, Qt::Key_Delete);
    warteEreignisse();
    // the notice follows the store's write, which a busy machine finishes later
    cloudtest::warteBis([&] { return hinweis(u) == u"Leuchte gelöscht"_s; });
    EXPECT_EQ(hinweis(u), u"Leuchte gelöscht"_s);
    u.fotoInBeidenThemen(u"leuchte_geloescht"_s);
    auto *rueckgaengig = u.fenster.findChild<QPushButton *>(u"hinweisAktion"_s);
    ASSERT_TRUE(rueckgaengig && rueckgaengig->isVisible());
    EXPECT_EQ(rueckgaengig->text(), u"Rückgängig"_s);
    fenstereingabe::klicke(rueckgaengig);
    warteEreignisse();
    // the undo's write is queued behind the delete's, which a busy machine finishes later
    cloudtest::warteBis([&] {
        u.liste().schreibenAbwarten();
        const auto r = gespeicherterRaum(u.liste(), id, u"og"_s);
        return r && r->leuchten.size() == 1;
    });
    raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum);
    EXPECT_EQ(raum->leuchten.size(), 1);

    // a right click deselects
    maus(l, QEvent::MouseButtonPress, bild({175, 100}), Qt::RightButton, Qt::RightButton);
    maus(l, QEvent::MouseButtonRelease, bild({177, 100}), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(n->zustand().auswahl.hat(ElementArt::leuchte));
}

// The tape and the dimension tool measure in a section view too: the dimension lies in the
// section's plane, its third point sets only the line's offset, and nothing snaps.
TEST(LeinwandSeite, MessenImSchnitt)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    ASSERT_EQ(l->sicht(), LeinwandSicht::suedSchnitt);
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt); };
    const auto klick = [&](QPointF welt) {
        maus(l, QEvent::MouseButtonPress, bild(welt), Qt::LeftButton, Qt::LeftButton);
        maus(l, QEvent::MouseButtonRelease, bild(welt), Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
    };
    const double pixel = 1 / l->ansicht().scale;

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::massband);
    klick({0, 0});
    klick({300, 0});
    ASSERT_TRUE(n->zustand().massbandPunkt1 && n->zustand().massbandPunkt2);
    EXPECT_NEAR(n->zustand().massbandPunkt2->x() - n->zustand().massbandPunkt1->x(), 300, pixel);

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::bemassung);
    const std::size_t schritte = n->commandStack().groesse();
    klick({0, -140});
    klick({300, -140});
    // the pointer beside the line's end: the cursor stays on the middle's perpendicular
    maus(l, QEvent::MouseMove, bild({290, -90}), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(n->zustand().cursorPosition);
    EXPECT_NEAR(n->zustand().cursorPosition->x(), 150, pixel);
    EXPECT_NEAR(n->zustand().cursorPosition->y(), -90, pixel);
    u.fotoInBeidenThemen(u"schnitt_bemassung"_s);
    klick({290, -90});
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    const EtageModel *e = projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    ASSERT_TRUE(e);
    ASSERT_EQ(e->bemassungen.size(), 1);
    EXPECT_EQ(e->bemassungen[0].schnitt, BemassungEbene::sued);
    EXPECT_NEAR(std::abs(e->bemassungen[0].offsetM), 1.0, 2 * pixel / 50);
    u.fotoInBeidenThemen(u"schnitt_bemassung_gesetzt"_s);
}

// In the south section a drag on the ceiling line moves nothing within 5 px, then raises the
// ceiling; let go it is stored once, as one step that undo takes back.
TEST(LeinwandSeite, DeckeImSchnittZiehen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    ASSERT_EQ(l->sicht(), LeinwandSicht::suedSchnitt);
    const auto decke = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        return e ? e->deckenhoehe : 0.0;
    };
    ASSERT_DOUBLE_EQ(decke(), 2.8);
    const double skala = l->ansicht().scale;
    // the middle of the first office under its ceiling line (south: x as in the plan)
    const QPointF druck = l->ansicht().zuBildschirm({150, -2.8 * 50});
    const std::size_t schritte = n->commandStack().groesse();
    maus(l, QEvent::MouseButtonPress, druck, Qt::LeftButton, Qt::LeftButton);
    maus(l, QEvent::MouseMove, druck - QPointF(0, 3), Qt::NoButton, Qt::LeftButton);
    maus(l, QEvent::MouseButtonRelease, druck - QPointF(0, 3), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    EXPECT_EQ(n->commandStack().groesse(), schritte);
    maus(l, QEvent::MouseButtonPress, druck, Qt::LeftButton, Qt::LeftButton);
    // half a metre up, in screen pixels
    const QPointF hoch = druck - QPointF(0, 0.5 * 50 * skala);
    maus(l, QEvent::MouseMove, hoch, Qt::NoButton, Qt::LeftButton);
    u.fotoInBeidenThemen(u"schnitt_decke_ziehen"_s);
    maus(l, QEvent::MouseButtonRelease, hoch, Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_NEAR(decke(), 3.3, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_NEAR(decke(), 2.8, 1e-9);
}

// In the south section the corridor's window is dragged half a metre up and one to the left:
// its sill and its place along the wall change in one step.
TEST(LeinwandSeite, FensterImSchnittZiehen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    const auto fenster = [&] {
        for (const RaumModel &r :
             projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})->raeume)
            for (const WandOeffnung &o : r.oeffnungen)
                if (r.id == u"flur"_s && o.id == u"o2_4"_s)
                    return o;
        return WandOeffnung {};
    };
    ASSERT_DOUBLE_EQ(fenster().bruestungshoeheM, 0.9);
    // 4 m along the corridor's south wall from its east end: 14 m in the plan, 1.5 m up
    const double skala = l->ansicht().scale;
    const QPointF druck = l->ansicht().zuBildschirm({14 * 50, -1.5 * 50});
    const QPointF los = druck + QPointF(-1 * 50 * skala, -0.5 * 50 * skala);
    const std::size_t schritte = n->commandStack().groesse();
    maus(l, QEvent::MouseButtonPress, druck, Qt::LeftButton, Qt::LeftButton);
    maus(l, QEvent::MouseMove, los, Qt::NoButton, Qt::LeftButton);
    u.fotoInBeidenThemen(u"schnitt_fenster_ziehen"_s);
    maus(l, QEvent::MouseButtonRelease, los, Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_NEAR(fenster().bruestungshoeheM, 1.4, 1e-6);
    // the wall runs west, against the section's x: a metre to the left is a metre further on
    EXPECT_NEAR(fenster().positionEntlangM, 5.0, 1e-6);
}

// The material tool on the real canvas: a click next to a wall paints that wall edge.
TEST(LeinwandSeite, MaterialAufDieWandMalen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    Material putz;
    putz.id = u"putz"_s;
    putz.bezeichnung = u"Putz weiß"_s;
    putz.licht = MaterialLicht {0.8};
    ObjektAuswahlOperationen {*n}.aktuellesMalMaterialSetzen(putz);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::materialFaerben);
    // 0.2 m inside Büro 1's north wall (edge 0), away from its window and the table
    const QPointF punkt = l->ansicht().zuBildschirm({50, 10});
    QTest::mouseClick(l, Qt::LeftButton, {}, punkt.toPoint());
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    const RaumModel *raum = nullptr;
    if (const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s}))
        raum = &e->raeume[0];
    ASSERT_TRUE(raum);
    EXPECT_EQ(raum->wandMaterialIds.value(0), u"putz"_s);
    EXPECT_EQ(hinweis(u), u"Material der Wand (Kante 1) zugewiesen"_s);
    u.fotoInBeidenThemen(u"material_wand"_s);
}

// The selected luminaire's up handle in the 3D view: dragged down it lowers the luminaire as
// one step, stored with its room; undo puts it back.
TEST(LeinwandSeite, DreiDGriffSenktDieLeuchte)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sicht3D"_s));
    DreiDAnsicht &d = l->dreiD();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !d.bild().isNull(); }));
    const LeuchtenInstanz ziel = n->zustand().leuchtenProRaum.value(u"buero1"_s).first();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, ziel.id, u"buero1"_s});
    warteEreignisse();
    // on the up handle, two thirds of the way from its foot
    const geo3d::Vec3 fuss {ziel.position.x(), ziel.position.y(), 2.78};
    const auto unten = d.kamera().projiziere(fuss, l->size());
    const auto oben = d.kamera().projiziere(raster::gizmoAchsenEnde(fuss, 2), l->size());
    ASSERT_TRUE(unten && oben);
    const QPointF griff(unten->x + (oben->x - unten->x) * 2 / 3,
                        unten->y + (oben->y - unten->y) * 2 / 3);
    const QPointF runter = griff + QPointF(0, 40);
    const std::size_t schritte = n->commandStack().groesse();
    maus(l, QEvent::MouseButtonPress, griff, Qt::LeftButton, Qt::LeftButton);
    maus(l, QEvent::MouseMove, griff + QPointF(0, 20), Qt::NoButton, Qt::LeftButton);
    maus(l, QEvent::MouseMove, runter, Qt::NoButton, Qt::LeftButton);
    u.fotoInBeidenThemen(u"dreid_griff_ziehen"_s);
    const raster::Kamera3D kamera = d.kamera();
    maus(l, QEvent::MouseButtonRelease, runter, Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    // the camera stayed: the drag belonged to the handle
    EXPECT_EQ(d.kamera(), kamera);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    const auto gespeichert = [&] {
        for (const RaumModel &r :
             projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})->raeume)
            for (const LeuchtenInstanz &x : r.leuchten)
                if (x.id == ziel.id)
                    return x;
        return LeuchtenInstanz {};
    };
    EXPECT_LT(gespeichert().montagehoeheM, 2.7);
    EXPECT_EQ(gespeichert().position, ziel.position);
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_DOUBLE_EQ(gespeichert().montagehoeheM, 2.8);
}

// While the up handle is dragged, the 3D frame shows the luminaire where the drag has taken it,
// and the plan changes only when the handle is let go.
TEST(LeinwandSeite, DreiDGriffZeigtDieLeuchteBeimZiehen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sicht3D"_s));
    DreiDAnsicht &d = l->dreiD();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !d.bild().isNull(); }));
    const LeuchtenInstanz ziel = n->zustand().leuchtenProRaum.value(u"buero1"_s).first();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, ziel.id, u"buero1"_s});
    warteEreignisse();
    const geo3d::Vec3 fuss {ziel.position.x(), ziel.position.y(), 2.78};
    const auto unten = d.kamera().projiziere(fuss, l->size());
    const auto oben = d.kamera().projiziere(raster::gizmoAchsenEnde(fuss, 2), l->size());
    ASSERT_TRUE(unten && oben);
    const QPointF griff(unten->x + (oben->x - unten->x) * 2 / 3,
                        unten->y + (oben->y - unten->y) * 2 / 3);
    const std::size_t schritte = n->commandStack().groesse();
    const QSize geste = dreid::bildGroesse(l->size(), l->devicePixelRatioF(), true);
    maus(l, QEvent::MouseButtonPress, griff, Qt::LeftButton, Qt::LeftButton);
    maus(l, QEvent::MouseMove, griff + QPointF(0, 20), Qt::NoButton, Qt::LeftButton);
    cloudtest::warteBis([&] { return d.bild().size() == geste; });
    // until the frames settle: the selection's scene may still be on its way
    QImage erst = d.bild();
    for (int i = 0; i < 20; ++i) {
        maus(l, QEvent::MouseMove, griff + QPointF(0, 20), Qt::NoButton, Qt::LeftButton);
        QTest::qWait(250);
        if (d.bild() == erst)
            break;
        erst = d.bild();
    }
    // the camera and the plan stay as they are: only the preview can change the frame
    maus(l, QEvent::MouseMove, griff + QPointF(0, 60), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(
        cloudtest::warteBisHoechstens([&] { return d.bild() != erst; }, std::chrono::seconds(10)));
    EXPECT_EQ(n->commandStack().groesse(), schritte);
    u.fotoInBeidenThemen(u"dreid_griff_vorschau"_s);
    maus(l, QEvent::MouseButtonRelease, griff + QPointF(0, 60), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
}

// The luminaire tool's automatic mode: a tap into the 6 × 5 m office opens the proposal, whose
// counts and height the user changes; "Abbrechen" places nothing, placing adds one group beside
// the room's luminaires in one step, and undo takes exactly that group away again.
TEST(LeinwandSeite, AutomatischeAnordnungFuelltRaumUndWirdZurueckgenommen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    LeuchteModel panel;
    panel.id = u"panel_auto"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600 LED"_s;
    panel.bauart = Bauart::ledPanel;
    panel.montageArten = {MontageArt::einbau, MontageArt::anbau};
    panel.leistungW = 30;
    panel.lichtstromLm = 3600;
    panel.cAngles = {0, 90, 180, 270};
    panel.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        panel.candelaMatrix.append({320, 270, 150, 5});
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(panel));
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(panel.id); });
    const QString typ = panel.id;
    const auto leuchten = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        for (const RaumModel &r : e->raeume)
            if (r.id == u"buero1"_s)
                return r.leuchten;
        return QList<LeuchtenInstanz>();
    };
    const qsizetype vorher = leuchten().size();
    ASSERT_EQ(vorher, 4);

    // The toolbar's luminaire button opens the picker; choosing the panel there prepares it
    // and opens the placement flyout, whose "Automatik" switches the tool into the mode.
    klickeImFenster(leiste->knopf(u"auswahlLeuchte"_s));
    auto *picker = seite->findChild<LeuchtenAuswahlDialog *>(u"leuchtenAuswahl"_s);
    ASSERT_TRUE(picker);
    picker->findChild<QLineEdit *>(u"leuchtenAuswahlSuche"_s)->setText(u"Panel 600 LED"_s);
    ASSERT_EQ(picker->eigeneAnzahl(), 1);
    picker->zeileGewaehlt(1);
    warteEreignisse();
    EXPECT_EQ(n->zustand().pendingLeuchtenId, typ);
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::leuchteSetzen);
    ASSERT_TRUE(leiste->flyout());
    klickeImFenster(leiste->flyout()->findChild<QAbstractButton *>(u"platzierenAutomatik"_s));
    ASSERT_TRUE(n->zustand().leuchtenAutomatikModus);

    const auto offenerDialog = [&]() -> AutomatikVorschauDialog * {
        for (auto *d : l->findChildren<AutomatikVorschauDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    const auto tippe = [&] {
        QWidget *fenster = l->window();
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          l->mapTo(fenster, l->ansicht().zuBildschirm({150, 125}).toPoint()),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        warteEreignisse();
        return offenerDialog();
    };
    const std::size_t schritte = n->commandStack().groesse();

    // the tap opens the proposal and places no single luminaire
    auto *dialog = tippe();
    EXPECT_EQ(leuchten().size(), vorher);
    ASSERT_TRUE(dialog);
    const auto knopf = [&](const QString &name) {
        return dialog->findChild<QAbstractButton *>(name);
    };
    const auto text = [&](const QString &name) {
        return dialog->findChild<QLabel *>(name)->text();
    };
    EXPECT_EQ(text(u"automatikRaum"_s), u"Büro 1"_s);
    // the mounting height starts at the room's ceiling
    EXPECT_EQ(text(u"automatikHoehe"_s), u"2,8 m"_s);
    EXPECT_EQ(dialog->findChild<QLabel *>(u"automatikNormZiel"_s), nullptr);
    EXPECT_EQ(text(u"automatikEmLabel"_s), u"Em (ca.)"_s);
    klickeImFenster(knopf(u"automatikAbbrechen"_s));
    warteEreignisse();
    EXPECT_EQ(leuchten().size(), vorher);
    EXPECT_EQ(n->commandStack().groesse(), schritte);

    dialog = tippe();
    ASSERT_TRUE(dialog);
    // the height stops at 1.5 m however often minus is pressed
    for (int i = 0; i < 20; ++i)
        klickeImFenster(knopf(u"automatikHoeheMinus"_s));
    EXPECT_EQ(text(u"automatikHoehe"_s), u"1,5 m"_s);
    klickeImFenster(knopf(u"automatikHoehePlus"_s));
    EXPECT_EQ(text(u"automatikHoehe"_s), u"1,6 m"_s);
    // a forced count shows its lock and the reset link; the link gives the engine's count back
    auto *schloss = dialog->findChild<QLabel *>(u"automatikSpaltenSchloss"_s);
    auto *zurueck = knopf(u"automatikZuruecksetzen"_s);
    EXPECT_FALSE(schloss->isVisible());
    EXPECT_FALSE(zurueck->isVisible());
    const QString automatisch = text(u"automatikSpalten"_s);
    for (int i = 0; i < 60; ++i)
        klickeImFenster(knopf(u"automatikSpaltenMinus"_s));
    EXPECT_EQ(text(u"automatikSpalten"_s), u"1"_s);
    EXPECT_TRUE(schloss->isVisible());
    EXPECT_TRUE(zurueck->isVisible());
    klickeImFenster(zurueck);
    EXPECT_EQ(text(u"automatikSpalten"_s), automatisch);
    EXPECT_FALSE(schloss->isVisible());
    EXPECT_FALSE(zurueck->isVisible());
    // 3 × 2 fixed by hand
    klickeImFenster(knopf(u"automatikHoehePlus"_s));
    while (text(u"automatikSpalten"_s).toInt() < 3)
        klickeImFenster(knopf(u"automatikSpaltenPlus"_s));
    while (text(u"automatikSpalten"_s).toInt() > 3)
        klickeImFenster(knopf(u"automatikSpaltenMinus"_s));
    while (text(u"automatikReihen"_s).toInt() < 2)
        klickeImFenster(knopf(u"automatikReihenPlus"_s));
    while (text(u"automatikReihen"_s).toInt() > 2)
        klickeImFenster(knopf(u"automatikReihenMinus"_s));
    ASSERT_EQ(dialog->ergebnis().anzahlGesamt(), 6);
    EXPECT_EQ(text(u"automatikAnzahl"_s), u"6"_s);
    EXPECT_EQ(knopf(u"automatikSetzen"_s)->text(), u"6 Leuchten setzen"_s);
    u.fotoInBeidenThemen(u"automatik_dialog"_s, dialog);
    const QString beschreibung = dialog->ergebnis().beschreibung;
    klickeImFenster(knopf(u"automatikSetzen"_s));
    cloudtest::warteBis([&] { return leuchten().size() == vorher + 6; });
    u.liste().schreibenAbwarten();
    warteEreignisse();
    EXPECT_EQ(hinweis(u), u"6 Leuchten gesetzt · "_s + beschreibung);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    QSet<QString> gruppen;
    for (const LeuchtenInstanz &x : leuchten().mid(vorher)) {
        ASSERT_TRUE(x.gruppenId);
        gruppen.insert(*x.gruppenId);
        EXPECT_EQ(x.leuchtenId, typ);
        EXPECT_NEAR(x.montagehoeheM, 1.7, 1e-9);
        // every placement inside the 6 × 5 m room
        EXPECT_TRUE(QRectF(0, 0, 6, 5).contains(x.position));
    }
    EXPECT_EQ(gruppen.size(), 1);
    EXPECT_EQ(n->zustand().leuchtenProRaum.value(u"buero1"_s).size(), vorher + 6);

    // undo removes exactly the new group, in the drawing and in the project (once the drawing's
    // write has reached the store: on a busy machine it is still on its way after the click)
    klickeImFenster(leiste->knopf(u"werkzeugUndo"_s));
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    EXPECT_EQ(leuchten().size(), vorher);
    EXPECT_EQ(n->zustand().leuchtenProRaum.value(u"buero1"_s).size(), vorher);
}

// The bar above the drawing: the chain of site, building and floor offers the floors from the
// top down and moves the drawing onto the one chosen, found where the tree holds it; the room
// menu focuses the canvas; the zoom read-out and the compass give way on a narrow window, and
// the compass stores the floor's north once it is let go.
TEST(LeinwandSeite, KontextLeisteUndSteuerung)
{
    LeinwandUmgebung u;
    EtageModel og1;
    og1.id = u"og1"_s;
    og1.bezeichnung = u"1. OG"_s;
    og1.etageNummer = 1;
    EtageModel og2 = og1;
    og2.id = u"og2"_s;
    og2.bezeichnung = u"2. OG"_s;
    og2.etageNummer = 2;
    const QString id = u.projekt(0, {og2, og1});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->kontextLeiste() && seite->steuerung());
    KontextLeiste *k = seite->kontextLeiste();
    // one site and one building: chips; three floors: a menu from the top down
    auto *grundstueck = k->findChild<QPushButton *>(u"kontextGrundstueck"_s);
    auto *gebaeude = k->findChild<QPushButton *>(u"kontextGebaeude"_s);
    auto *etage = k->findChild<QPushButton *>(u"kontextEtage"_s);
    auto *raum = k->findChild<QPushButton *>(u"kontextRaum"_s);
    ASSERT_TRUE(grundstueck && gebaeude && etage && raum);
    EXPECT_FALSE(grundstueck->menu());
    EXPECT_EQ(gebaeude->text(), u"Haus A"_s);
    ASSERT_TRUE(etage->menu());
    EXPECT_EQ(etage->text(), u"Erdgeschoss"_s);
    QStringList etagen;
    for (QAction *a : etage->menu()->actions())
        etagen.append(a->text());
    EXPECT_EQ(etagen, (QStringList {u"2. OG"_s, u"1. OG"_s, u"Erdgeschoss"_s}));
    EXPECT_EQ(raum->text(), u"Räume"_s);
    u.fotoInBeidenThemen(u"kontextleiste"_s);

    // a room from the menu focuses the canvas; the cross leaves it
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    menueEintragDruecken(raum->menu(), raum->menu()->actions()[1]->text());
    EXPECT_EQ(n->zustand().einzelraumId, std::optional(u"buero2"_s));
    raum = k->findChild<QPushButton *>(u"kontextRaum"_s);
    ASSERT_TRUE(raum);
    EXPECT_EQ(raum->text(), u"Büro 2"_s);
    auto *verlassen = k->findChild<QToolButton *>(u"kontextRaumVerlassen"_s);
    ASSERT_TRUE(verlassen);
    klickeImFenster(verlassen);
    EXPECT_FALSE(n->zustand().einzelraumModus);

    // picking the building again offers its floors to choose from, the drawing stays
    k->gebaeudeWaehlen(u"b"_s);
    etage = k->findChild<QPushButton *>(u"kontextEtage"_s);
    ASSERT_TRUE(etage);
    EXPECT_EQ(etage->text(), u"Etage wählen"_s);
    EXPECT_FALSE(k->findChild<QPushButton *>(u"kontextRaum"_s));
    EXPECT_EQ(u.router->aktuelleSeite(), seite);

    // zoom read-out: the scale in per cent, halves away from zero
    LeinwandSteuerung *s = seite->steuerung();
    for (const auto &[skala, text] :
         {std::pair {0.125, u"13%"_s}, std::pair {1.0, u"100%"_s}, std::pair {0.004, u"0%"_s}}) {
        seite->leinwand()->setzeAnsicht({{0, 0}, skala});
        EXPECT_EQ(s->zoomAnzeige()->text(), text);
    }
    // 479 px: neither read-out nor compass; 480: both, the compass in the plan only. The page's
    // bars keep the test window wider than that, so the width is handed in as the window's.
    EXPECT_FALSE(s->kompass()->isHidden());
    auto *sued = seite->findChild<QPushButton *>(u"sichtSued"_s);
    ASSERT_TRUE(sued);
    EXPECT_EQ(sued->text(), u"Süd"_s);
    s->breiteGeaendert(479);
    EXPECT_TRUE(s->zoomAnzeige()->isHidden());
    EXPECT_TRUE(s->kompass()->isHidden());
    // the view buttons keep their symbols alone, their names in the tooltip
    EXPECT_TRUE(sued->text().isEmpty());
    EXPECT_FALSE(sued->icon().isNull());
    EXPECT_EQ(sued->toolTip(), u"Süd"_s);
    u.fotoInBeidenThemen(u"ansichten_schmal"_s);
    s->breiteGeaendert(480);
    EXPECT_FALSE(s->zoomAnzeige()->isHidden());
    EXPECT_FALSE(s->kompass()->isHidden());
    // a section is no plan: no rose
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    EXPECT_TRUE(s->kompass()->isHidden());
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtDraufsicht"_s));
    EXPECT_FALSE(s->kompass()->isHidden());

    // turning the compass stores nothing until it is let go, then once
    KompassKnopf *kompass = s->kompass();
    const QPoint mitte(kompass->width() / 2, kompass->height() / 2);
    QTest::mousePress(kompass, Qt::LeftButton, {}, mitte + QPoint(10, 0));
    QTest::mouseMove(kompass, mitte + QPoint(0, 10));
    EXPECT_EQ(u.kontext->projekte().operationen().wartend(id), 0);
    QTest::mouseRelease(kompass, Qt::LeftButton, {}, mitte + QPoint(0, 10));
    EXPECT_DOUBLE_EQ(kompass->winkelGrad(), 180.0);
    const auto gespeichert = [&] {
        const EtageModel *e = projekte::findeEtage(
            u.liste().liste(), projekte::KnotenPfad {id, u"g"_s, u"b"_s, u"eg"_s});
        return e ? e->nordwinkelGrad : -1.0;
    };
    cloudtest::warteBis([&] { return gespeichert() == 180.0; });

    // choosing a floor moves the drawing there, with no undo step reaching back
    etage = k->findChild<QPushButton *>(u"kontextEtage"_s);
    ASSERT_TRUE(etage && etage->menu());
    menueEintragDruecken(etage->menu(), etage->menu()->actions()[0]->text());
    cloudtest::warteBis([&] { return u.router->ort().contains(u"etage=og2"_s); });
    warteEreignisse();
    seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite && seite->leinwand());
    EXPECT_EQ(seite->leinwand()->notifier()->etagenKontext()->etageId, std::optional(u"og2"_s));
    EXPECT_FALSE(seite->leinwand()->notifier()->kannUndo());
    etage = seite->kontextLeiste()->findChild<QPushButton *>(u"kontextEtage"_s);
    ASSERT_TRUE(etage);
    EXPECT_EQ(etage->text(), u"2. OG"_s);
    // a floor without rooms has no room item
    EXPECT_FALSE(seite->kontextLeiste()->findChild<QPushButton *>(u"kontextRaum"_s));
}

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
    sheet->reject();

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
    const RaumModel *buero = gespeicherterRaum(u.liste(), id, u"eg"_s);
    ASSERT_TRUE(buero);
    ASSERT_EQ(buero->zusatzZonen.size(), 1);
    EXPECT_EQ(buero->zusatzZonen[0].name, u"Tafel"_s);
    EXPECT_EQ(buero->zusatzZonen[0].emSoll, 750);

    zeichne(u"auswahlGebaeude"_s, {{1000, 0}, {1300, 0}, {1300, 300}, {1000, 300}});
    auto *gebaeude = l->findChild<AnlageSheet *>(u"gebaeudeZeichnenSheet"_s);
    ASSERT_TRUE(gebaeude);
    u.fotoInBeidenThemen(u"gebaeude_zeichnen"_s, gebaeude);
    // a height that is no number gives the usual storey
    bestaetige(gebaeude,
               {{u"anlageBezeichnung"_s, u"Halle"_s}, {u"anlageDeckenhoehe"_s, u"hoch"_s}});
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

// A light-band module chosen for the luminaire tool: the flyout's "Lichtband" and a tap in a
// room open the band dialog at the room's ceiling; "Abbrechen" places nothing and ends the
// mode, confirming places all modules in one step with the chosen mounting, and the next
// dialog for the same module starts from the settings confirmed.
TEST(LeinwandSeite, LichtbandDialogSetztSegmenteUndMerktSich)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    LeuchteModel modul;
    modul.id = u"band_modul"_s;
    modul.hersteller = u"Lichtwerk"_s;
    modul.modellName = u"Linea 1500"_s;
    modul.bauart = Bauart::lichtbandeinsatz;
    modul.laengeM = 1.5;
    modul.breiteM = 0.1;
    modul.leistungW = 40;
    modul.lichtstromLm = 5000;
    modul.dimmTyp = DimmTyp::dali;
    modul.schienensystem = Schienensystem::ridiLineaEvo;
    modul.cAngles = {0, 90, 180, 270};
    modul.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        modul.candelaMatrix.append({320, 270, 150, 5});
    lichtband::erinnerung().remove(modul.id);
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(modul));
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(modul.id); });
    const auto leuchten = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        for (const RaumModel &r : e->raeume)
            if (r.id == u"buero1"_s)
                return r.leuchten;
        return QList<LeuchtenInstanz>();
    };
    const qsizetype vorher = leuchten().size();

    const auto oeffneBand = [&]() -> LichtbandDialog * {
        WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
        LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(modul.id);
        leiste->zeigePlatzierenFlyout(ZeichenWerkzeug::leuchteSetzen, modul.id, true);
        if (!leiste->flyout())
            return nullptr;
        klickeImFenster(leiste->flyout()->findChild<QAbstractButton *>(u"platzierenLichtband"_s));
        warteEreignisse();
        if (!n->zustand().leuchtenLichtbandModus)
            return nullptr;
        QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({150, 125}).toPoint());
        warteEreignisse();
        for (auto *d : l->findChildren<LichtbandDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    const std::size_t schritte = n->commandStack().groesse();
    auto *dialog = oeffneBand();
    ASSERT_TRUE(dialog);
    const auto knopf = [&](const QString &name) {
        return dialog->findChild<QAbstractButton *>(name);
    };
    const auto text = [&](const QString &name) {
        return dialog->findChild<QLabel *>(name)->text();
    };
    // the room is 2.8 m high: on the ceiling at 2.8 m, a suspension would start at 2.5 m
    EXPECT_EQ(dialog->einstellungen().montageArt, LichtbandMontageArt::decke);
    EXPECT_DOUBLE_EQ(dialog->montagehoeheM(), 2.8);
    EXPECT_DOUBLE_EQ(dialog->einstellungen().abhaengeHoeheM, 2.5);
    EXPECT_EQ(text(u"lichtbandMontagehoehe"_s), u"2,8 m  (Deckenhoehe)"_s);
    EXPECT_TRUE(text(u"lichtbandDali"_s).startsWith(u"DALI: VL2TM"_s));
    EXPECT_EQ(knopf(u"lichtbandZuegeAuto"_s), nullptr);
    klickeImFenster(knopf(u"lichtbandAbbrechen"_s));
    warteEreignisse();
    EXPECT_FALSE(n->zustand().leuchtenLichtbandModus);
    EXPECT_EQ(leuchten().size(), vorher);
    EXPECT_EQ(n->commandStack().groesse(), schritte);

    dialog = oeffneBand();
    ASSERT_TRUE(dialog);
    klickeImFenster(knopf(u"lichtbandKette"_s));
    warteEreignisse();
    EXPECT_DOUBLE_EQ(dialog->montagehoeheM(), 2.5);
    for (int i = 0; i < 20; ++i) {
        klickeImFenster(knopf(u"lichtbandHoeheMinus"_s));
        warteEreignisse();
    }
    EXPECT_EQ(text(u"lichtbandHoehe"_s), u"1,0 m"_s);
    klickeImFenster(knopf(u"lichtbandHoehePlus"_s));
    warteEreignisse();
    klickeImFenster(knopf(u"lichtbandQuer"_s));
    warteEreignisse();
    const int zuege = dialog->ergebnis().anzahlZuege;
    klickeImFenster(knopf(u"lichtbandZuegePlus"_s));
    warteEreignisse();
    EXPECT_EQ(dialog->einstellungen().zuege, zuege + 1);
    ASSERT_NE(knopf(u"lichtbandZuegeAuto"_s), nullptr);
    klickeImFenster(knopf(u"lichtbandMuster_2-0"_s));
    warteEreignisse();
    u.fotoInBeidenThemen(u"lichtband_dialog"_s, dialog);
    const auto segmente = dialog->ergebnis().anzahlSegmenteGesamt();
    ASSERT_GT(segmente, 0);
    EXPECT_EQ(knopf(u"lichtbandSetzen"_s)->text(),
              QString::number(segmente) + u" Segmente setzen"_s);
    klickeImFenster(knopf(u"lichtbandSetzen"_s));
    cloudtest::warteBis([&] { return leuchten().size() == vorher + segmente; });
    u.liste().schreibenAbwarten();
    warteEreignisse();
    EXPECT_TRUE(hinweis(u).contains(u" Lichtband-Segmente gesetzt · "_s));
    EXPECT_FALSE(n->zustand().leuchtenLichtbandModus);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    for (const LeuchtenInstanz &x : leuchten().mid(vorher)) {
        EXPECT_EQ(x.leuchtenId, modul.id);
        EXPECT_NEAR(x.montagehoeheM, 1.1, 1e-9);
        EXPECT_EQ(x.lichtbandMontageArt, LichtbandMontageArt::kettenabhaengung);
        EXPECT_TRUE(x.querAusgerichtet);
        EXPECT_TRUE(x.lichtbandGruppenId);
    }

    // the next band of this module starts where the last one was confirmed
    dialog = oeffneBand();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->einstellungen().montageArt, LichtbandMontageArt::kettenabhaengung);
    EXPECT_FALSE(dialog->einstellungen().laengs);
    EXPECT_EQ(dialog->einstellungen().zuege, zuege + 1);
    EXPECT_EQ(dialog->einstellungen().muster, (QList<int> {1, 1, 0}));
    klickeImFenster(knopf(u"lichtbandAbbrechen"_s));
    warteEreignisse();

    // reconfiguring from the group panel: "Abbrechen" keeps the band, confirming replaces it as
    // one step
    const QList<LeuchtenInstanz> band = leuchten().mid(vorher);
    ASSERT_TRUE(band.front().gruppenId);
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::leuchtenGruppe, band.front().gruppenId.value_or(QString())});
    warteEreignisse();
    ASSERT_EQ(seite->panel()->inhalt(), u"gruppe"_s);
    const auto konfigurieren = [&]() -> LichtbandDialog * {
        klickeImFenster(seite->panel()->findChild<QPushButton *>(u"panelLichtbandKonfigurieren"_s));
        warteEreignisse();
        for (auto *d : l->findChildren<LichtbandDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    dialog = konfigurieren();
    ASSERT_TRUE(dialog);
    klickeImFenster(dialog->findChild<QAbstractButton *>(u"lichtbandAbbrechen"_s));
    warteEreignisse();
    EXPECT_EQ(leuchten().mid(vorher), band);
    dialog = konfigurieren();
    ASSERT_TRUE(dialog);
    const auto neuSegmente = dialog->ergebnis().anzahlSegmenteGesamt();
    klickeImFenster(dialog->findChild<QAbstractButton *>(u"lichtbandSetzen"_s));
    cloudtest::warteBis([&] {
        return leuchten().size() == vorher + neuSegmente && !leuchten().contains(band.front());
    });
    EXPECT_EQ(n->commandStack().groesse(), schritte + 2);
    klickeImFenster(leiste->knopf(u"werkzeugUndo"_s));
    cloudtest::warteBis([&] { return leuchten().mid(vorher).size() == band.size(); });
    u.liste().schreibenAbwarten();
    warteEreignisse();

    // one undo takes the whole band away (once the drawing's write has reached the store)
    klickeImFenster(leiste->knopf(u"werkzeugUndo"_s));
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    EXPECT_EQ(leuchten().size(), vorher);
    lichtband::erinnerung().remove(modul.id);
}

// Selecting a luminaire fills the panel beside the plan (never over it, where it would take the
// plan's clicks); an angle typed as "-30" is stored as 330°, "inf" keeps the shown value, the
// orientation toggles, and clearing the selection empties the panel again.
TEST(LeinwandSeite, PanelDerAusgewaehltenLeuchte)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    PanelAnsicht *p = seite->panel();
    EXPECT_TRUE(p->inhalt().isEmpty());
    EXPECT_TRUE(p->findChild<QWidget *>(u"panelLeer"_s));
    const QList<LeuchtenInstanz> liste = n->zustand().leuchtenProRaum.value(u"buero1"_s);
    ASSERT_FALSE(liste.isEmpty());
    const QString leuchte = liste.first().id;
    const auto instanz = [&] {
        for (const LeuchtenInstanz &x : n->zustand().leuchtenProRaum.value(u"buero1"_s))
            if (x.id == leuchte)
                return x;
        return LeuchtenInstanz();
    };
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, leuchte, u"buero1"_s});
    warteEreignisse();
    ASSERT_TRUE(p->isVisible());
    EXPECT_FALSE(p->findChild<QWidget *>(u"panelLeer"_s));
    EXPECT_EQ(p->inhalt(), u"leuchte"_s);
    // the panel and the plan do not overlap
    EXPECT_FALSE(p->geometry().intersects(l->geometry()));
    u.fotoInBeidenThemen(u"panel_leuchte"_s);

    // typed through the window: the field clicked, its text replaced, Enter
    const auto tippe = [&](const QString &name, const QString &text) {
        auto *feld = p->findChild<QLineEdit *>(name);
        ASSERT_TRUE(feld) << name.toStdString();
        klickeImFenster(feld);
        QWindow *fenster = u.fenster.windowHandle();
        QTest::keyClick(fenster, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(fenster, c.toLatin1());
        QTest::keyClick(fenster, Qt::Key_Return);
        warteEreignisse();
    };
    const double anfang = instanz().rotationZ;
    tippe(u"panelDrehung"_s, u"-30"_s);
    EXPECT_DOUBLE_EQ(instanz().rotationZ, 330);
    EXPECT_EQ(p->findChild<QLineEdit *>(u"panelDrehung"_s)->text(), u"330°"_s);
    tippe(u"panelDrehung"_s, u"inf"_s);
    EXPECT_DOUBLE_EQ(instanz().rotationZ, 330);
    EXPECT_EQ(p->findChild<QLineEdit *>(u"panelDrehung"_s)->text(), u"330°"_s);
    // each typed angle is one undo step: the toolbar's Undo takes back 90°, then 330°
    tippe(u"panelDrehung"_s, u"90"_s);
    EXPECT_DOUBLE_EQ(instanz().rotationZ, 90);
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    klickeImFenster(werkzeuge->knopf(u"werkzeugUndo"_s));
    EXPECT_DOUBLE_EQ(instanz().rotationZ, 330);
    klickeImFenster(werkzeuge->knopf(u"werkzeugUndo"_s));
    EXPECT_DOUBLE_EQ(instanz().rotationZ, anfang);
    tippe(u"panelHoehe"_s, u"2,4"_s);
    EXPECT_DOUBLE_EQ(instanz().montagehoeheM, 2.4);

    const bool quer = instanz().querAusgerichtet;
    klickeImFenster(p->findChild<QPushButton *>(u"panelQuer"_s));
    warteEreignisse();
    EXPECT_EQ(instanz().querAusgerichtet, !quer);

    n->aendere([](ZeichenZustand &z) { z.auswahl = {}; });
    warteEreignisse();
    EXPECT_TRUE(p->inhalt().isEmpty());
}

// On a floor another user holds, the panel beside the plan changes nothing and says why.
TEST(LeinwandSeite, PanelAendertNichtsAufFremdGesperrterEtage)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    const QString leuchte = n->zustand().leuchtenProRaum.value(u"buero1"_s).first().id;
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, leuchte, u"buero1"_s});
    warteEreignisse();
    const double vorher = n->zustand().leuchtenProRaum.value(u"buero1"_s).first().rotationZ;
    p->setzeSperrAbfrage([] { return true; });
    auto *feld = p->findChild<QLineEdit *>(u"panelDrehung"_s);
    ASSERT_TRUE(feld);
    feld->setText(u"45"_s);
    emit feld->editingFinished();
    warteEreignisse();
    EXPECT_DOUBLE_EQ(n->zustand().leuchtenProRaum.value(u"buero1"_s).first().rotationZ, vorher);
    EXPECT_EQ(hinweis(u), u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s);
    EXPECT_NE(p->findChild<QLineEdit *>(u"panelDrehung"_s)->text(), u"45"_s);
    u.fotoInBeidenThemen(u"panel_gesperrt"_s);
}

// The roof panel's "Löschen" asks first; confirmed, the roof goes as one step that the red
// notice's "Rückgängig" brings back.
TEST(LeinwandSeite, DachLoeschenFragtUndIstEinSchritt)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const auto dach = [&]() -> std::optional<DachData> {
        for (const ProjektModel &p : u.liste().liste())
            if (p.id == id)
                return p.grundstuecke[0].gebaeude[0].dach;
        return std::nullopt;
    };
    n->schreibeGebaeude({id, u"g"_s, u"b"_s}, [](GebaeudeModel &b) { b.dach = DachData {}; });
    cloudtest::warteBis([&] { return !n->schreibtNoch() && dach().has_value(); });
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::dach, u"b"_s});
    warteEreignisse();
    auto *loeschen = seite->panel()->findChild<QPushButton *>(u"panelLoeschen"_s);
    ASSERT_TRUE(loeschen);
    const std::size_t schritte = n->commandStack().groesse();
    klickeImFenster(loeschen);
    warteEreignisse();
    auto *frage = seite->findChild<BestaetigungsDialog *>(u"bestaetigungsDialog"_s);
    ASSERT_TRUE(frage);
    EXPECT_TRUE(dach().has_value());
    u.fotoInBeidenThemen(u"dach_loeschen_frage"_s, frage);
    QTest::keyClick(frage, Qt::Key_Return);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_FALSE(dach().has_value());
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_EQ(hinweis(u), u"Dach entfernt"_s);
    u.fotoInBeidenThemen(u"dach_entfernt"_s);
    auto *rueckgaengig = u.fenster.findChild<QPushButton *>(u"hinweisAktion"_s);
    ASSERT_TRUE(rueckgaengig && rueckgaengig->isVisible());
    klickeImFenster(rueckgaengig);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_TRUE(dach().has_value());
}

// The building panel's "Löschen" asks first and deletes the building from the project; the
// page does not stay on the floor that went with it.
TEST(LeinwandSeite, GebaeudeLoeschenFragtUndVerlaesstDieEtage)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    u.fenster.resize(1400, 900);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + id);
    warteEreignisse();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const auto gebaeude = [&] {
        for (const ProjektModel &p : u.liste().liste())
            if (p.id == id)
                return p.grundstuecke[0].gebaeude.size();
        return qsizetype {-1};
    };
    const auto frageNachLoeschen = [&]() -> BestaetigungsDialog * {
        ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::gebaeude, u"b"_s});
        warteEreignisse();
        auto *loeschen = seite->panel()->findChild<QPushButton *>(u"panelLoeschen"_s);
        if (!loeschen)
            return nullptr;
        klickeImFenster(loeschen);
        warteEreignisse();
        for (auto *d : seite->findChildren<BestaetigungsDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };

    // cancelled: nothing goes
    BestaetigungsDialog *frage = frageNachLoeschen();
    ASSERT_TRUE(frage);
    u.fotoInBeidenThemen(u"gebaeude_loeschen_frage"_s, frage);
    klickeImFenster(frage->findChild<QAbstractButton *>(u"bestaetigungAbbrechen"_s));
    warteEreignisse();
    EXPECT_EQ(gebaeude(), 1);

    frage = frageNachLoeschen();
    ASSERT_TRUE(frage);
    klickeImFenster(frage->findChild<QAbstractButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis([&] { return gebaeude() == 0; });
    EXPECT_EQ(gebaeude(), 0);
    // the project had no other floor: its own page is shown again
    cloudtest::warteBis(
        [&] { return qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite()) != nullptr; });
    EXPECT_TRUE(qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite()));
}

// A selected exit sign shows its panel; the central battery as its duration is stored and
// brings the notice about checking the installation on site.
TEST(LeinwandSeite, RettungszeichenPanel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    LeuchtenInstanz zeichen;
    zeichen.id = u"rzl1"_s;
    zeichen.leuchtenId = u"panel"_s;
    zeichen.kontext = LeuchtenKontext::rettungszeichen;
    zeichen.piktogramm = RettungszeichenPiktogramm::fluchtLinks;
    zeichen.position = {1, 1};
    zeichen.montagehoeheM = 2.2;
    LeuchtenOperationen {*n}.leuchtenMassenSetzen(u"buero1"_s, {zeichen});
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, u"rzl1"_s, u"buero1"_s});
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"rettungszeichen"_s);
    u.fotoInBeidenThemen(u"panel_rettungszeichen"_s);
    auto *dauer = p->findChild<QComboBox *>(u"panelRzlDauer"_s);
    ASSERT_TRUE(dauer);
    dauer->setCurrentIndex(3);
    emit dauer->activated(3);
    warteEreignisse();
    auto *hinweisDialog = seite->findChild<QDialog *>(u"zentralbatterieHinweis"_s);
    ASSERT_TRUE(hinweisDialog);
    EXPECT_TRUE(hinweisDialog->isVisible());
    u.fotoInBeidenThemen(u"zentralbatterie"_s, hinweisDialog);
    hinweisDialog->accept();
    const auto gespeichert = [&] {
        for (const LeuchtenInstanz &l : n->zustand().leuchtenProRaum.value(u"buero1"_s))
            if (l.id == u"rzl1"_s)
                return l.betriebsdauer;
        return std::optional<RzlBetriebsdauer>();
    };
    EXPECT_EQ(gespeichert(), RzlBetriebsdauer::zentralbatterie);
}

// A selected window shows its panel; a width typed with a decimal comma is stored, and
// "Schließen" ends the selection.
TEST(LeinwandSeite, OeffnungsPanel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const auto fenster = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        return projekte::findeEtage(u.liste().liste(), pfad)->raeume[0].oeffnungen[0];
    };
    const QString raumId = projekte::findeEtage(u.liste().liste(), pfad)->raeume[0].id;
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::oeffnung, fenster().id, raumId});
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"oeffnung"_s);
    u.fotoInBeidenThemen(u"panel_oeffnung"_s);
    auto *breite = p->findChild<QLineEdit *>(u"panelOeffnungBreite"_s);
    ASSERT_TRUE(breite);
    breite->setText(u"1,25"_s);
    emit breite->editingFinished();
    cloudtest::warteBis([&] { return std::abs(fenster().breiteM - 1.25) < 1e-9; });
    klickeImFenster(p->findChild<QPushButton *>(u"panelOeffnungSchliessen"_s));
    warteEreignisse();
    EXPECT_TRUE(p->inhalt().isEmpty());
}

// A selected group shows its panel: its raster steps through the room's outline as one undo
// step. A frame selection shows the multi-selection panel, whose delete removes every selected
// luminaire at once and tells it.
TEST(LeinwandSeite, GruppenUndMehrfachPanel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    const QList<LeuchtenInstanz> vorher = n->zustand().leuchtenProRaum.value(u"buero1"_s);
    ASSERT_GE(vorher.size(), 2);
    QList<LeuchtenInstanz> gruppe = vorher;
    for (LeuchtenInstanz &l : gruppe)
        l.gruppenId = u"raster"_s;
    LeuchtenOperationen {*n}.leuchtenMassenSetzen(u"buero1"_s, gruppe);
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchtenGruppe, u"raster"_s});
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"gruppe"_s);
    u.fotoInBeidenThemen(u"panel_gruppe"_s);
    const auto anzahl = [&] { return n->zustand().leuchtenProRaum.value(u"buero1"_s).size(); };
    const qsizetype bisher = anzahl();
    auto *plus = p->findChild<QToolButton *>(u"panelGruppeSpaltenPlus"_s);
    ASSERT_TRUE(plus);
    klickeImFenster(plus);
    warteEreignisse();
    EXPECT_GT(anzahl(), bisher);
    n->undo();
    warteEreignisse();
    EXPECT_EQ(anzahl(), bisher);

    ObjektAuswahlOperationen {*n}.elementAbwaehlen(ElementArt::leuchtenGruppe);
    n->aendere([&](ZeichenZustand &z) {
        z.ausgewaehlteLeuchtenIds = {gruppe[0].id, gruppe[1].id};
    });
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"mehrfach"_s);
    u.fotoInBeidenThemen(u"panel_mehrfach"_s);
    klickeImFenster(p->findChild<QPushButton *>(u"panelMehrfachLoeschen"_s));
    cloudtest::warteBis([&] { return hinweis(u) == u"2 Leuchten gelöscht"_s; });
    EXPECT_EQ(anzahl(), bisher - 2);
    EXPECT_TRUE(p->inhalt().isEmpty());
}

// A selected sensor shows its installation panel beside the plan; its mounting toggle writes the
// stored sensor, and the panel follows the store.
TEST(LeinwandSeite, PanelDesAusgewaehltenSensors)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const auto etage = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        return *projekte::findeEtage(u.liste().liste(), pfad);
    };
    SensorInstanz sensor;
    sensor.id = u"sen"_s;
    sensor.position = {2, 2};
    sensor.montageArt = SensorMontageArt::anbau;
    n->schreibeEtage(pfad, [sensor](EtageModel &e) { e.raeume[0].sensoren = {sensor}; });
    const QString raumId = etage().raeume[0].id;
    n->aendere([&](ZeichenZustand &z) {
        z.auswahl = {};
        z.auswahl.setze({ElementArt::sensor, u"sen"_s, raumId});
    });
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"sensor"_s);
    u.fotoInBeidenThemen(u"panel_sensor"_s);
    auto *montage = p->findChild<QPushButton *>(u"panelSensorMontage"_s);
    ASSERT_TRUE(montage);
    klickeImFenster(montage);
    cloudtest::warteBis(
        [&] { return etage().raeume[0].sensoren[0].montageArt == SensorMontageArt::einbau; });
    EXPECT_EQ(etage().raeume[0].sensoren.size(), 1);
}

// A selected text shows its panel; two quick rotations both count (each write takes the stored
// text as it is when it runs), a size outside 8..64 px changes nothing while "12,5" is taken,
// the current colour is the one ringed, and "Löschen" removes it and empties the panel.
TEST(LeinwandSeite, TextPanelDrehtGroesseFarbeUndLoescht)
{
    EXPECT_EQ(panel::einzeilig(u"Zeile 1\nZeile 2"_s), u"Zeile 1 / Zeile 2"_s);
    EXPECT_DOUBLE_EQ(panel::gedreht(350, 15), 5);
    EXPECT_DOUBLE_EQ(panel::gedreht(0, -15), 345);
    EXPECT_DOUBLE_EQ(panel::gedreht(7.5, -15), 352.5);

    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    const projekte::KnotenPfad etage {id, u"g"_s, u"b"_s, u"eg"_s};
    TextAnnotationInstanz t;
    t.text = u"Technik\nRaum"_s;
    t.positionM = {3, 2};
    t.winkelGrad = 350;
    cloudtest::warte(u.kontext->projekte().operationen().aendereEtage(
        etage, {}, [t](EtageModel &e) { e.textAnnotationen = {t}; }));
    const auto gespeichert = [&] {
        const EtageModel *e = projekte::findeEtage(u.liste().liste(), etage);
        return e && !e->textAnnotationen.isEmpty() ? std::optional(e->textAnnotationen.first())
                                                   : std::nullopt;
    };
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::textAnnotation, t.id});
    warteEreignisse();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->inhalt(), u"text"_s);
    EXPECT_EQ(p->findChild<QPushButton *>(u"panelTextInhalt"_s)->text(), u"Technik / Raum"_s);
    u.fotoInBeidenThemen(u"panel_text"_s);

    klickeImFenster(p->findChild<QPushButton *>(u"panelTextRechts"_s));
    klickeImFenster(p->findChild<QPushButton *>(u"panelTextRechts"_s));
    u.liste().schreibenAbwarten();
    warteEreignisse();
    EXPECT_DOUBLE_EQ(gespeichert()->winkelGrad, 20);

    const auto groesse = [&](const QString &text) {
        auto *feld = p->findChild<QLineEdit *>(u"panelTextGroesse"_s);
        feld->setText(text);
        emit feld->editingFinished();
        u.liste().schreibenAbwarten();
        warteEreignisse();
        return gespeichert()->schriftgroessePx;
    };
    EXPECT_DOUBLE_EQ(groesse(u"7"_s), 14);
    EXPECT_DOUBLE_EQ(groesse(u"65"_s), 14);
    EXPECT_DOUBLE_EQ(groesse(u"12,5"_s), 12.5);
    EXPECT_EQ(p->findChild<QLineEdit *>(u"panelTextGroesse"_s)->text(), u"13px"_s);

    klickeImFenster(p->findChild<QPushButton *>(u"panelTextFarbe1"_s));
    u.liste().schreibenAbwarten();
    warteEreignisse();
    EXPECT_EQ(gespeichert()->farbeArgb, 0xFFFFAB40);

    klickeImFenster(p->findChild<QPushButton *>(u"panelTextLoeschen"_s));
    u.liste().schreibenAbwarten();
    warteEreignisse();
    EXPECT_FALSE(gespeichert());
    EXPECT_TRUE(p->inhalt().isEmpty());
}

// A selected dimension, line, piece of furniture and fire-safety sign each show their panel;
// the furniture's "Löschen" deletes it from the floor as the delete key does.
TEST(LeinwandSeite, PanelFuerBemassungLinieMoebelUndSchild)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const auto etage = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        return *projekte::findeEtage(u.liste().liste(), pfad);
    };

    BemassungInstanz b = BemassungInstanz::zweiPunkte(u"mass"_s, true, {1, 1}, {4, 1}, 1);
    AnnotationsOperationen {*n}.bemassungHinzufuegenUndZuruecksetzen(b);
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::bemassung, u"mass"_s});
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"bemassung"_s);
    u.fotoInBeidenThemen(u"panel_bemassung"_s);
    auto *links = p->findChild<QPushButton *>(u"panelSeiteLinks"_s);
    ASSERT_TRUE(links);
    klickeImFenster(links);
    cloudtest::warteBis([&] {
        const EtageModel e = etage();
        return e.bemassungen.size() == 1 && e.bemassungen[0].seite == MasskettenSeite::links;
    });

    AnnotationsOperationen {*n}.pfeilLinieStartSetzen({1, 3});
    AnnotationsOperationen {*n}.pfeilLinieEndSetzenUndHinzufuegen({5, 3});
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::pfeilLinie, n->zustand().pfeilLinienAktuell.last().id});
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"pfeilLinie"_s);
    u.fotoInBeidenThemen(u"panel_linie"_s);

    MoebelInstanz m;
    m.id = u"tisch"_s;
    m.bezeichnung = u"Besprechungstisch"_s;
    m.positionM = {3, 3};
    m.breiteM = 1.6;
    m.tiefeM = 0.8;
    BrandschutzSymbolInstanz s =
        BrandschutzSymbolInstanz::neu({2, 4}, BrandschutzSymbol::feuerloescher);
    s.id = u"loescher"_s;
    n->schreibeEtage(pfad, [m, s](EtageModel &e) {
        e.moebel = {m};
        e.brandschutzSymbole = {s};
    });
    ASSERT_EQ(etage().moebel.size(), 1);
    n->aendere([&](ZeichenZustand &z) {
        z.auswahl = {};
        z.auswahl.leere(ElementArt::bemassung);
        z.auswahl.leere(ElementArt::pfeilLinie);
        z.auswahl.setze({ElementArt::brandschutzSymbol, u"loescher"_s, u"eg"_s});
    });
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"brandschutzSymbol"_s);
    u.fotoInBeidenThemen(u"panel_schild"_s);

    n->aendere([&](ZeichenZustand &z) {
        z.auswahl = {};
        z.auswahl.setze({ElementArt::moebel, u"tisch"_s, u"eg"_s});
    });
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"moebel"_s);
    u.fotoInBeidenThemen(u"panel_moebel"_s);
    auto *weg = p->findChild<QPushButton *>(u"panelLoeschen"_s);
    ASSERT_TRUE(weg);
    klickeImFenster(weg);
    cloudtest::warteBis([&] { return etage().moebel.isEmpty(); });
    EXPECT_EQ(etage().brandschutzSymbole.size(), 1);
    TreppeInstanz treppe;
    treppe.id = u"treppe"_s;
    treppe.antrittM = {8, 1};
    treppe.austrittM = {8, 4};
    n->schreibeEtage(pfad, [treppe](EtageModel &e) { e.treppen = {treppe}; });
    ASSERT_EQ(etage().treppen.size(), 1);
    n->aendere([&](ZeichenZustand &z) {
        z.auswahl = {};
        z.auswahl.setze({ElementArt::treppe, u"treppe"_s, u"eg"_s});
    });
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"treppe"_s);
    u.fotoInBeidenThemen(u"panel_treppe"_s);

    n->aendere([&](ZeichenZustand &z) { z.auswahl = {}; });
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::raum, etage().raeume[0].id});
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"raum"_s);
    u.fotoInBeidenThemen(u"panel_raum"_s);
    auto *schliessen = p->findChild<QPushButton *>(u"panelSchliessen"_s);
    ASSERT_TRUE(schliessen);
    klickeImFenster(schliessen);
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), QString());
}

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
    u.liste().schreibenAbwarten();
    ASSERT_TRUE(gespeicherterRaum(u.liste(), neu.id, etageId));
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(typ.id);
    QTest::mouseClick(l, Qt::LeftButton, {}, bild(innen.center()));
    warteEreignisse();
    u.liste().schreibenAbwarten();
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

// The exit-sign button asks pictogram, distance and duration, prepares the first exit-sign type
// of the library and selects the placing tool; without such a type none is prepared, so a general
// luminaire chosen before is never placed as an exit sign.
TEST(LeinwandSeite, RzlKonfigurationVorDemSetzen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(u"allgemein"_s);
    RzlKonfig k;
    k.piktogramm = RettungszeichenPiktogramm::fluchtLinks;
    k.erkennungsweiteM = 25;
    LeuchteModel allgemein;
    allgemein.id = u"allgemein"_s;
    EXPECT_FALSE(rzlKonfigUebernehmen(*n, k, {allgemein}));
    EXPECT_FALSE(n->zustand().pendingLeuchtenId);
    EXPECT_EQ(n->zustand().pendingPiktogramm, RettungszeichenPiktogramm::fluchtLinks);
    EXPECT_EQ(n->zustand().pendingErkennungsweiteM, 25);
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::rettungszeichenleuchteSetzen);

    LeuchteModel erste = allgemein, zweite = allgemein;
    erste.id = u"rzl1"_s;
    erste.leuchteTyp = LeuchteTyp::rettungszeichenleuchte;
    zweite.id = u"rzl2"_s;
    zweite.leuchteTyp = LeuchteTyp::rettungszeichenleuchte;
    EXPECT_TRUE(rzlKonfigUebernehmen(*n, k, {allgemein, erste, zweite}));
    EXPECT_EQ(n->zustand().pendingLeuchtenId, u"rzl1"_s);

    // reachable from the toolbar
    warteEreignisse();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    ASSERT_TRUE(leiste->knopf(u"auswahlRzl"_s));
    klickeImFenster(leiste->knopf(u"auswahlRzl"_s));
    warteEreignisse();
    auto *dialog = seite->findChild<RzlKonfigDialog *>(u"RzlKonfigDialog"_s);
    ASSERT_TRUE(dialog);
    dialog->reject();
}

// The canvas loads the safety-sign pictures once it has drawn its first frame and draws the
// signs from them from then on.
TEST(LeinwandSeite, SchilderBilderNachDemErstenBild)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    PiktogrammCache &bilder = u.kontext->piktogramme();
    EXPECT_FALSE(bilder.geladen());
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    EXPECT_EQ(seite->leinwand()->planEingabe().piktogramme, &bilder);
    cloudtest::warteBis([&] { return bilder.geladen(); });
    EXPECT_EQ(bilder.anzahl(), 33);
}

namespace {

// The text service as a stand-in: every request gets the same answer, counted.
class KiStandIn final : public KiTextDienst
{
public:
    explicit KiStandIn(QByteArray text)
        : m_text(std::move(text))
    {}
    bool verfuegbar() const override { return true; }
    QFuture<KiTextAntwort> sende(const QByteArray &) override
    {
        ++anfragen;
        json::Json teil = json::Json::object();
        teil["text"] = m_text.toStdString();
        json::Json j = json::Json::object();
        j["candidates"] =
            json::Json::array({json::Json {{"content", {{"parts", json::Json::array({teil})}}}}});
        KiTextAntwort a;
        a.status = 200;
        a.koerper = json::schreibe(j);
        return QtFuture::makeReadyFuture(a);
    }
    int anfragen = 0;

private:
    QByteArray m_text;
};

} // namespace

// "KI-Vorschlag" on a selected room: the waiting dialog, the preview with the proposal's six
// positions and a real calculation of them, the take-over as one undo step that leaves the
// drawing and the project alike, then undo and redo of that step from the keyboard.
TEST(LeinwandSeite, KiVorschlagMitSechsLeuchtenUebernehmenRueckgaengigWiederholen)
{
    KiStandIn ki("```json\n{\"positionen\":["
                 "{\"leuchten_id\":\"panel_ki\",\"position_m\":[1,1.25],\"montagehoehe_m\":2.8},"
                 "{\"leuchten_id\":\"panel_ki\",\"position_m\":[3,1.25],\"montagehoehe_m\":2.8},"
                 "{\"leuchten_id\":\"panel_ki\",\"position_m\":[5,1.25],\"montagehoehe_m\":2.8},"
                 "{\"leuchten_id\":\"panel_ki\",\"position_m\":[1,3.75],\"montagehoehe_m\":2.8},"
                 "{\"leuchten_id\":\"panel_ki\",\"position_m\":[3,3.75],\"montagehoehe_m\":2.8},"
                 "{\"leuchten_id\":\"panel_ki\",\"position_m\":[5,3.75],\"montagehoehe_m\":2.8}],"
                 "\"begruendung\":\"Zwei Reihen zu je drei Leuchten, parallel zum Fenster.\","
                 "\"geschaetzter_mittel_lux\":520,\"konfidenz\":0.8}\n```");
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::ohne, nullptr, &ki);
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel() && seite->kiAssistent());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    LeuchteModel panel;
    panel.id = u"panel_ki"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600 LED"_s;
    panel.bauart = Bauart::ledPanel;
    panel.leistungW = 30;
    panel.lichtstromLm = 3600;
    panel.cAngles = {0, 90, 180, 270};
    panel.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        panel.candelaMatrix.append({320, 270, 150, 5});
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(panel));
    cloudtest::warteBis([&] { return seite->leinwand()->leuchtenTypen().contains(panel.id); });
    const auto gespeichert = [&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s});
        return r ? r->leuchten : QList<LeuchtenInstanz>();
    };
    const auto typen = [](const QList<LeuchtenInstanz> &l) {
        QStringList t;
        for (const LeuchtenInstanz &x : l)
            t.append(x.leuchtenId);
        return t;
    };
    const QList<LeuchtenInstanz> vorher = gespeichert();
    ASSERT_EQ(vorher.size(), 4);

    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::raum, u"buero1"_s});
    warteEreignisse();
    auto *knopf = seite->panel()->findChild<QAbstractButton *>(u"panelKiVorschlag"_s);
    ASSERT_TRUE(knopf);
    klickeImFenster(knopf);
    KiPlacementVorschauDialog *dialog = sichtbaresKind<KiPlacementVorschauDialog>(*seite);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ki.anfragen, 1);
    // the waiting dialog is gone once the answer is there
    for (auto *w : seite->findChildren<KiWarteDialog *>())
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel *>(u"kiVorschauTitel"_s)->text(),
              u"KI-Vorschlag: 6 Leuchten"_s);
    EXPECT_EQ(dialog->findChild<QLabel *>(u"kiKonfidenz"_s)->text(), u"Konfidenz 80%"_s);
    EXPECT_EQ(dialog->findChild<QLabel *>(u"kiSchaetzung"_s)->text(), u"KI-Schätzung: 520 lx"_s);
    // Escape does not close the preview
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());

    klickeImFenster(dialog->findChild<QAbstractButton *>(u"kiBerechnen"_s));
    cloudtest::warteBis([&] { return dialog->findChild<QLabel *>(u"kiErgebnisEm"_s) != nullptr; });
    auto *em = dialog->findChild<QLabel *>(u"kiErgebnisEm"_s);
    ASSERT_TRUE(em);
    EXPECT_TRUE(em->text().startsWith(u"Em = "_s)) << em->text().toStdString();
    EXPECT_EQ(gespeichert(), vorher);
    u.fotoInBeidenThemen(u"ki_vorschau"_s, dialog);

    QPointer<KiPlacementVorschauDialog> offen(dialog);
    klickeImFenster(dialog->findChild<QAbstractButton *>(u"kiUebernehmen"_s));
    cloudtest::warteBis([&] { return !offen || !offen->isVisible(); });
    u.liste().schreibenAbwarten();
    warteEreignisse();
    const QStringList sechs(6, u"panel_ki"_s);
    EXPECT_EQ(typen(gespeichert()), sechs);
    EXPECT_EQ(typen(n->zustand().leuchtenProRaum.value(u"buero1"_s)), sechs);
    EXPECT_EQ(seite->kiAssistent()->zustand().status, KiPlacementStatus::idle);

    seite->leinwand()->setFocus();
    QTest::keyClick(seite->leinwand(), Qt::Key_Z, Qt::ControlModifier);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    EXPECT_EQ(gespeichert(), vorher);
    EXPECT_EQ(n->zustand().leuchtenProRaum.value(u"buero1"_s).size(), 4);

    QTest::keyClick(seite->leinwand(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    EXPECT_EQ(typen(gespeichert()), sechs);
    EXPECT_EQ(typen(n->zustand().leuchtenProRaum.value(u"buero1"_s)), sechs);
}

// Without the room in the project's tree no request goes out.
TEST(LeinwandSeite, KiVorschlagOhneRaumFragtNicht)
{
    KiStandIn ki("{}");
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::ohne, nullptr, &ki);
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->kiAssistent());
    QString gemeldet;
    kivorschlag::starte(seite,
                        *seite->kiAssistent(),
                        u.liste(),
                        *seite->leinwand()->notifier(),
                        {id, u"g"_s, u"b"_s, u"eg"_s},
                        nullptr,
                        u"nur_gezeichnet"_s,
                        [&](const QString &t) { gemeldet = t; });
    EXPECT_EQ(gemeldet, u"Raum-Hierarchie nicht ermittelbar."_s);
    EXPECT_EQ(ki.anfragen, 0);
    for (auto *w : seite->findChildren<KiWarteDialog *>())
        EXPECT_FALSE(w->isVisible());
}

// The strip tool's "Abschl." asks light colour, switching, height and cover in the strip dialog,
// then stores the strip in the room its line starts in as one undo step; cancelling keeps the
// line being drawn.
TEST(LeinwandSeite, StripeAbschlussUeberDenDialog)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    LeuchteModel stripe;
    stripe.id = u"stripe_ki"_s;
    stripe.hersteller = u"Lichtwerk"_s;
    stripe.modellName = u"Linea 10"_s;
    stripe.bauart = Bauart::ledStripe;
    stripe.leistungW = 10;
    stripe.lichtstromLm = 1000;
    stripe.lichtstromProMeterLm = 1000;
    stripe.cAngles = {0, 90, 180, 270};
    stripe.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        stripe.candelaMatrix.append({320, 270, 150, 5});
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(stripe));
    cloudtest::warteBis([&] { return seite->leinwand()->leuchtenTypen().contains(stripe.id); });
    const auto gruppen = [&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s});
        return r ? r->stripeGruppen.size() : -1;
    };
    ASSERT_EQ(gruppen(), 0);

    n->stripes().stripeVarianteSetzen(stripe.id);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::ledStripeZeichnen);
    ASSERT_TRUE(n->stripes().stripePunktHinzufuegen({50, 50}));
    ASSERT_TRUE(n->stripes().stripePunktHinzufuegen({175, 50}));
    warteEreignisse();
    const auto dialog = [&]() -> StripeAbschlussDialog * {
        for (auto *d : seite->findChildren<StripeAbschlussDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    QToolButton *abschliessen = leiste->knopf(u"werkzeugStripeAbschliessen"_s);
    ASSERT_TRUE(abschliessen);
    klickeImFenster(abschliessen);
    warteEreignisse();
    ASSERT_TRUE(dialog());
    // 2.5 m at 1000 lm/m
    EXPECT_EQ(dialog()->findChild<QLabel *>(u"lichtstromGesamt"_s)->text(),
              u"Effektiver Lichtstrom: ~2500 lm gesamt"_s);
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dialogAbbrechen"_s));
    warteEreignisse();
    EXPECT_EQ(gruppen(), 0);
    EXPECT_EQ(n->zustand().stripeAktivePunkte.size(), 2);

    klickeImFenster(leiste->knopf(u"werkzeugStripeAbschliessen"_s));
    warteEreignisse();
    ASSERT_TRUE(dialog());
    u.fotoInBeidenThemen(u"stripe_abschluss"_s, dialog());
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dialogPrimaer"_s));
    warteEreignisse();
    u.liste().schreibenAbwarten();
    cloudtest::warteBis([&] { return gruppen() == 1; });
    EXPECT_EQ(gruppen(), 1) << hinweis(u).toStdString();
    EXPECT_TRUE(n->zustand().stripeAktivePunkte.isEmpty());
    n->undo();
    cloudtest::warteBis([&] { return gruppen() == 0; });
    EXPECT_EQ(gruppen(), 0);
}

// The results beside the plan carry the daylight of every room with a window.
TEST(LeinwandSeite, ErgebnisseMitTageslichtDerRaeume)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite);
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandErgebnisseKnopf"_s));
    warteEreignisse();
    auto *karte = seite->findChild<QWidget *>(u"leinwandTageslicht"_s);
    ASSERT_TRUE(karte && karte->isVisible());
    // both offices, the meeting room and the corridor have windows
    EXPECT_EQ(karte->findChildren<TageslichtPanelWidget *>().size(), 4);
    auto *klasse = karte->findChild<QLabel *>(u"tageslichtKlasse"_s);
    ASSERT_TRUE(klasse);
    EXPECT_TRUE(klasse->text().startsWith(u"Tageslichtklasse "_s));
    u.fotoInBeidenThemen(u"ergebnisse_tageslicht"_s);
}

// Outside installation mode the layer flyout lists 13 layers, in it 16 in the table's order;
// "Alle an" switches on only the hidden listed layers, the others keep their visibility.
TEST(LeinwandSeite, EbenenTabelle)
{
    const auto namen = [](bool installation) {
        QStringList l;
        for (const ebenenleiste::EbenenZeile &z : ebenenleiste::gelistet(installation))
            l << z.label;
        return l;
    };
    EXPECT_EQ(namen(false).size(), 13);
    const QStringList alle = namen(true);
    ASSERT_EQ(alle.size(), 16);
    EXPECT_EQ(alle.indexOf(u"Wandauslässe"_s), alle.indexOf(u"LVK-Draufsicht"_s) + 1);
    EXPECT_EQ(alle.indexOf(u"Unterverteilung"_s), alle.indexOf(u"LVK-Draufsicht"_s) + 2);
    EXPECT_EQ(alle.indexOf(u"Kabelstränge"_s), alle.indexOf(u"Sensoren"_s) + 1);

    // a fresh state without entries shows everything: the header hides every listed layer
    ZeichenZustand z;
    z.ebeneSichtbar.clear();
    EXPECT_TRUE(ebenenleiste::alleSichtbar(z));
    EXPECT_EQ(ebenenleiste::umzuschalten(z).size(), 13);
    z.ebeneSichtbar.insert(ZeichenEbene::raum, false);
    z.ebeneSichtbar.insert(ZeichenEbene::kabelstrang, false);
    EXPECT_FALSE(ebenenleiste::alleSichtbar(z));
    EXPECT_EQ(ebenenleiste::umzuschalten(z), QList<ZeichenEbene> {ZeichenEbene::raum});
}

// The layer bar beside the plan: its layer flyout hides and shows layers, its label flyout
// switches the labels, the snap switch flips snapping, and its results button opens the floor's
// results over the canvas with the three tabs; a press beside a panel closes it.
TEST(LeinwandSeite, EbenenLeisteMitErgebnisPanel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    const projekte::KnotenPfad buero {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s};
    cloudtest::warte(u.kontext->projekte().operationen().aendereRaum(buero, {}, [](RaumModel &r) {
        r.emMittelwert = 512.3;
        r.emMinimum = 330;
        r.uniformitaet = 0.64;
    }));
    // an escape route whose mean passes 1 lx while its darkest point does not
    cloudtest::warte(u.kontext->projekte().operationen().aendereEtage(
        {id, u"g"_s, u"b"_s, u"eg"_s}, {}, [](EtageModel &e) {
            RettungswegModel w;
            w.id = u"weg1"_s;
            w.bezeichnung = u"Flur Nord"_s;
            w.emMittelwert = 1.6;
            w.emMinimum = 0.4;
            e.rettungswege = {w};
        }));
    cloudtest::warte(u.kontext->projekte().operationen().aendereRaum(
        {id, u"g"_s, u"b"_s, u"eg"_s, u"flur"_s}, {}, [](RaumModel &r) {
            for (int i = 0; i < 2; ++i) {
                LeuchtenInstanz nl;
                nl.id = u"nl%1"_s.arg(i);
                nl.leuchtenId = u"panel"_s;
                nl.kontext = LeuchtenKontext::notbeleuchtung;
                nl.rettungswegId = u"weg1"_s;
                nl.betriebsdauer = RzlBetriebsdauer::h3;
                nl.position = {4.0 + 8 * i, 6};
                r.leuchten.append(nl);
            }
            LeuchtenInstanz rzl;
            rzl.id = u"rzl"_s;
            rzl.leuchtenId = u"panel"_s;
            rzl.kontext = LeuchtenKontext::rettungszeichen;
            rzl.piktogramm = RettungszeichenPiktogramm::fluchtRechts;
            rzl.position = {17, 6};
            r.leuchten.append(rzl);
        }));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->ebenenLeiste());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    ZeichenEbenenLeiste *leiste = seite->ebenenLeiste();
    EXPECT_TRUE(leiste->isVisible());
    // the bar stands right of the plan, never over it
    EXPECT_GE(leiste->mapTo(seite, QPoint(0, 0)).x(),
              seite->leinwand()->mapTo(seite, QPoint(seite->leinwand()->width(), 0)).x());

    auto *ebenen = leiste->findChild<QToolButton *>(u"ebenenKnopf"_s);
    klickeImFenster(ebenen);
    warteEreignisse();
    ASSERT_TRUE(leiste->ebenenFlyout() && leiste->ebenenFlyout()->isVisible());
    const auto zeile = [&](const QString &label) {
        return leiste->ebenenFlyout()->findChild<QPushButton *>(u"ebene_"_s + label);
    };
    EXPECT_EQ(leiste->ebenenFlyout()->findChildren<QPushButton *>().size(), 13 + 1);
    // the rows are rebuilt once the bar has shown the open flyout: it is still as high as they are
    warteEreignisse();
    EXPECT_GE(leiste->ebenenFlyout()->height(),
              leiste->ebenenFlyout()->findChild<QPushButton *>(u"ebene_Räume"_s)->height() * 13);
    u.fotoInBeidenThemen(u"ebenen_flyout"_s);
    ASSERT_TRUE(zeile(u"Räume"_s));
    klickeImFenster(zeile(u"Räume"_s));
    warteEreignisse();
    EXPECT_FALSE(n->zustand().ebeneIstSichtbar(ZeichenEbene::raum));
    auto *alle = leiste->ebenenFlyout()->findChild<QPushButton *>(u"ebenenAlle"_s);
    ASSERT_TRUE(alle);
    EXPECT_EQ(alle->text(), u"Alle an"_s);
    klickeImFenster(alle);
    warteEreignisse();
    EXPECT_TRUE(ebenenleiste::alleSichtbar(n->zustand()));
    // the background image's lock shows only while the floor has one; pressed twice it is
    // locked again
    EXPECT_FALSE(leiste->ebenenFlyout()->findChild<QToolButton *>(u"hintergrundSchloss"_s));
    n->aendere([](ZeichenZustand &z) { z.hintergrundBild = HintergrundBildModel {}; });
    warteEreignisse();
    const auto schloss = [&] {
        return leiste->ebenenFlyout()->findChild<QToolButton *>(u"hintergrundSchloss"_s);
    };
    ASSERT_TRUE(schloss());
    EXPECT_EQ(schloss()->toolTip(), u"Plan zur Bearbeitung freigeben (verschieben)"_s);
    klickeImFenster(schloss());
    warteEreignisse();
    EXPECT_TRUE(n->zustand().auswahl.hat(ElementArt::hintergrundBild));
    EXPECT_EQ(schloss()->toolTip(), u"Plan-Bearbeitung aktiv — tap zum Sperren"_s);
    klickeImFenster(schloss());
    warteEreignisse();
    EXPECT_FALSE(n->zustand().auswahl.hat(ElementArt::hintergrundBild));
    // a press on the plan closes the flyout
    QTest::mouseClick(seite->leinwand(), Qt::LeftButton, {}, QPoint(40, 40));
    warteEreignisse();
    EXPECT_FALSE(leiste->ebenenFlyout());
    for (auto *f : u.fenster.findChildren<EbenenFlyout *>())
        EXPECT_FALSE(f->isVisible());

    klickeImFenster(leiste->findChild<QToolButton *>(u"labelKnopf"_s));
    warteEreignisse();
    ASSERT_TRUE(leiste->labelFlyout());
    u.fotoInBeidenThemen(u"label_flyout"_s);
    const bool vorher = n->zustand().zonenLabels;
    klickeImFenster(leiste->labelFlyout()->findChild<QPushButton *>(u"label_Zonenbezeichnungen"_s));
    warteEreignisse();
    EXPECT_EQ(n->zustand().zonenLabels, !vorher);
    leiste->labelFlyoutUmschalten();
    warteEreignisse();
    EXPECT_FALSE(leiste->labelFlyout());

    auto *snap = leiste->findChild<QToolButton *>(u"snapKnopf"_s);
    const bool snapVorher = n->zustand().snapEingeschaltet;
    klickeImFenster(snap);
    warteEreignisse();
    EXPECT_EQ(n->zustand().snapEingeschaltet, !snapVorher);
    EXPECT_EQ(snap->toolTip(), snapVorher ? u"Snap aktivieren"_s : u"Snap deaktivieren"_s);

    // below 640 px of height the bar takes its compact form
    leiste->resize(leiste->width(), 639);
    EXPECT_TRUE(leiste->kompakt());
    EXPECT_EQ(ebenen->width(), 30);
    leiste->resize(leiste->width(), 640);
    EXPECT_FALSE(leiste->kompakt());
    EXPECT_EQ(ebenen->width(), 36);

    ErgebnisPanelButton *knopf = leiste->ergebnisKnopf();
    klickeImFenster(knopf);
    cloudtest::warteBis([&] { return knopf->overlay() != nullptr; });
    ErgebnisOverlay *o = knopf->overlay();
    ASSERT_TRUE(o && o->panel()->isVisible());
    EXPECT_EQ(o->panel()->width(), ergebnispanel::panelBreite(u.fenster.width()));
    EXPECT_EQ(o->findChild<QLabel *>(u"ergebnisEtage"_s)->text(), u"Erdgeschoss  ·  Ergebnisse"_s);
    EXPECT_TRUE(o->liste()->texte().contains(u"512 lx"_s));
    // faded in
    u.fotoInBeidenThemen(u"ergebnis_panel"_s, nullptr, 300);

    // a luminaire moved after the calculation: "⚠ Neu berechnen" instead of the values
    n->aendere([](ZeichenZustand &z) { z.veralteteRaumIds.insert(u"buero1"_s); });
    warteEreignisse();
    EXPECT_TRUE(o->liste()->texte().contains(u"⚠ Neu berechnen"_s));
    EXPECT_FALSE(o->liste()->texte().contains(u"512 lx"_s));
    // a tap on a card's title folds it
    const QRect titel = o->liste()->titelZeile(u"buero1"_s);
    QTest::mouseClick(o->liste(), Qt::LeftButton, {}, titel.center());
    EXPECT_TRUE(o->liste()->zugeklappt(u"buero1"_s));

    klickeImFenster(o->findChild<QPushButton *>(u"ergebnisReiter_notbeleuchtung"_s));
    warteEreignisse();
    EXPECT_EQ(o->reiter(), ergebnispanel::Reiter::notbeleuchtung);
    // judged on the minimum: the route fails although its mean passes
    EXPECT_TRUE(o->liste()->texte().contains(u"Flur Nord"_s));
    EXPECT_TRUE(o->liste()->texte().contains(u"≥ 1 lx Emin ✗"_s));
    u.fotoInBeidenThemen(u"ergebnis_panel_notlicht"_s);
    klickeImFenster(o->findChild<QPushButton *>(u"ergebnisReiter_tageslicht"_s));
    warteEreignisse();
    EXPECT_EQ(o->findChildren<TageslichtPanelWidget *>().size(), 4);
    u.fotoInBeidenThemen(u"ergebnis_panel_tageslicht"_s);

    // a press beside the panel closes it, and the button looks closed at once
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(knopf->offen());
    cloudtest::warteBis(
        [&] { return !knopf->overlay() && !u.fenster.findChild<ErgebnisOverlay *>(); });
    EXPECT_FALSE(u.fenster.findChild<ErgebnisOverlay *>());
    // opened again it starts at "Allgemein"
    klickeImFenster(knopf);
    warteEreignisse();
    ASSERT_TRUE(knopf->overlay());
    EXPECT_EQ(knopf->overlay()->reiter(), ergebnispanel::Reiter::allgemein);
    // the open panel's layer lies over the button: the press on its place closes the panel
    drueckeAufStelle(knopf, true);
    EXPECT_FALSE(knopf->offen());
}

// The unlocked background image shows its panel at the bottom right: a dragged slider writes
// the image at most every 100 ms and once more when let go; removing it asks first.
TEST(LeinwandSeite, HintergrundBildPanelSchreibtGedrosselt)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    HintergrundBildModel bild;
    bild.bildBreitePx = 800;
    bild.bildHoehePx = 600;
    bild.opazitaet = 0.6;
    cloudtest::warte(HintergrundBildOperationen {*n}.hintergrundBildSetzen(bild));
    warteEreignisse();
    HintergrundBildPanel *panel = seite->leinwand()->overlays().hintergrundBild();
    ASSERT_TRUE(panel);
    // locked, the panel stays away
    EXPECT_FALSE(panel->isVisible());
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::hintergrundBild, {}});
    warteEreignisse();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->opazitaet()->value(), 60);
    u.fotoInBeidenThemen(u"hintergrund_bild_panel"_s);

    panel->opazitaet()->setSliderDown(true);
    for (int v = 59; v >= 30; --v)
        panel->opazitaet()->setValue(v);
    panel->opazitaet()->setSliderDown(false);
    EXPECT_LE(panel->schreibAnzahl(), 2) << "one at the start, one when let go";
    u.liste().schreibenAbwarten();
    cloudtest::warteBis([&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        return e && e->hintergrundBild && std::abs(e->hintergrundBild->opazitaet - 0.30) < 1e-9;
    });
    const auto gespeichert = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        return e ? e->hintergrundBild : std::nullopt;
    };
    ASSERT_TRUE(gespeichert());
    EXPECT_DOUBLE_EQ(gespeichert()->opazitaet, 0.30);

    const auto frage = [&] {
        QDialog *d = sichtbaresKind<QDialog>(u.fenster, u"hintergrundBildEntfernenFrage"_s);
        return d;
    };
    klickeImFenster(panel->entfernen());
    QDialog *d = frage();
    ASSERT_TRUE(d);
    klickeImFenster(d->findChild<QPushButton *>(u"bestaetigungAbbrechen"_s));
    warteEreignisse();
    EXPECT_TRUE(gespeichert());
    klickeImFenster(panel->entfernen());
    d = frage();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->findChild<QPushButton *>(u"bestaetigungLoeschen"_s)->text(), u"Entfernen"_s);
    klickeImFenster(d->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis([&] { return !gespeichert(); });
    EXPECT_FALSE(gespeichert());
    warteEreignisse();
    EXPECT_FALSE(panel->isVisible());
}

// A selected emergency luminaire, escape route and anti-panic area each show their own panel
// beside the plan; the luminaire's height is written to the project.
TEST(LeinwandSeite, PanelDerNotbeleuchtung)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    LeuchtenInstanz nl;
    nl.id = u"nl_panel"_s;
    nl.leuchtenId = u"panel"_s;
    nl.kontext = LeuchtenKontext::notbeleuchtung;
    nl.position = {3, 2.5};
    nl.montagehoeheM = 2.5;
    SicherheitsOperationen {*n}.notleuchteEinzelSetzen(u"buero1"_s, nl);
    u.liste().schreibenAbwarten();
    n->aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::leuchte, u"nl_panel"_s, u"buero1"_s});
    });
    warteEreignisse();
    ASSERT_TRUE(p->findChild<QWidget *>(u"panelNotleuchteKopf"_s));
    auto *hoehe = p->findChild<QLineEdit *>(u"panelNotleuchteHoehe"_s);
    ASSERT_TRUE(hoehe);
    u.fotoInBeidenThemen(u"panel_notleuchte"_s);
    hoehe->setText(u"2,2"_s);
    emit hoehe->editingFinished();
    warteEreignisse();
    u.liste().schreibenAbwarten();
    const RaumModel *r =
        projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s});
    ASSERT_TRUE(r);
    double gespeichert = 0;
    for (const LeuchtenInstanz &l : r->leuchten)
        if (l.id == u"nl_panel"_s)
            gespeichert = l.montagehoeheM;
    EXPECT_DOUBLE_EQ(gespeichert, 2.2);

    n->rettungswege().rettungswegPunktHinzufuegen({20, 270});
    n->rettungswege().rettungswegPunktHinzufuegen({800, 270});
    n->rettungswege().rettungswegAstAbschliessen();
    warteEreignisse();
    ASSERT_FALSE(n->zustand().rettungswegPolylines.isEmpty());
    WerkzeugOperationen {*n}.allesAbwaehlen();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::rettungsweg, n->zustand().rettungswegPolylines.last().id});
    warteEreignisse();
    ASSERT_TRUE(p->findChild<QWidget *>(u"panelRettungswegKopf"_s));
    u.fotoInBeidenThemen(u"panel_rettungsweg"_s);

    // the results beside the plan list the route, not calculated yet, with its luminaires
    u.liste().schreibenAbwarten();
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandErgebnisseKnopf"_s));
    warteEreignisse();
    auto *notlicht = seite->findChild<QWidget *>(u"notlichtErgebnisse"_s);
    ASSERT_TRUE(notlicht && notlicht->isVisible());
    EXPECT_TRUE(notlicht->findChild<QLabel *>(u"notlichtOhneWert"_s));
    u.fotoInBeidenThemen(u"ergebnisse_notlicht"_s);
}

// The exit-sign luminaire picked in the luminaire picker (when the library had no exit-sign
// type for the "RZL" button) asks its sign: every pictogram, the eleven recognition distances,
// "Flucht →" and 20 m at every opening, the choice as chosen.
TEST(LeinwandSeite, RettungszeichenWahlVorDemPlatzieren)
{
    LeinwandUmgebung u;
    RettungszeichenDialog dialog;
    EXPECT_EQ(dialog.wahl(), RettungszeichenWahl {});
    auto *bild = dialog.findChild<QComboBox *>(u"rzlPiktogramm"_s);
    auto *weite = dialog.findChild<QComboBox *>(u"rzlErkennungsweite"_s);
    ASSERT_TRUE(bild && weite);
    EXPECT_EQ(bild->count(), 20);
    EXPECT_EQ(weite->count(), 11);
    const int notausgang =
        int(RettungszeichenDialog::piktogramme().indexOf(RettungszeichenPiktogramm::notausgang));
    bild->setCurrentIndex(notausgang);
    emit bild->activated(notausgang);
    weite->setCurrentIndex(7);
    emit weite->activated(7);
    EXPECT_EQ(dialog.wahl().piktogramm, RettungszeichenPiktogramm::notausgang);
    EXPECT_DOUBLE_EQ(dialog.wahl().erkennungsweiteM, 30);
    dialog.show();
    warteEreignisse();
    u.fotoInBeidenThemen(u"rettungszeichen_dialog"_s, &dialog);
}

// The opening dialog's values: a decimal comma read, an empty or unreadable text or one
// beyond any wall gives the default, a width of 0 keeps the dialog open, the breakthrough height
// only for a breakthrough.
TEST(LeinwandSeite, OeffnungsDialogWerte)
{
    OeffnungsDialogWahl w = OeffnungsDialogWahl::neu(WandOeffnungsTyp::fenster);
    EXPECT_EQ(w.breite, u"1,20"_s);
    EXPECT_EQ(OeffnungsDialogWahl::neu(WandOeffnungsTyp::tuer).breite, u"0,90"_s);
    EXPECT_EQ(OeffnungsDialogWahl::neu(WandOeffnungsTyp::durchbruch).breite, u"1,00"_s);
    const struct
    {
        const char16_t *text;
        double breite;
    } faelle[] = {
        {u"0,75", 0.75}, {u"", 0.9}, {u"abc", 0.9}, {u"1e300", 0.9}, {u"inf", 0.9}, {u"NaN", 0.9}};
    for (const auto &f : faelle) {
        w.breite = QString::fromUtf16(f.text);
        ASSERT_TRUE(w.ergebnis()) << w.breite.toStdString();
        EXPECT_DOUBLE_EQ(w.ergebnis()->breiteM, f.breite) << w.breite.toStdString();
    }
    w.breite = u"0"_s;
    EXPECT_FALSE(w.ergebnis());
    w.breite = u"-1"_s;
    EXPECT_FALSE(w.ergebnis());
    w.breite = u"1"_s;
    w.jalousieMitKnx = true;
    EXPECT_FALSE(w.ergebnis()->jalousieMitKnx);
    EXPECT_FALSE(w.ergebnis()->durchbruchHoeheM);
    OeffnungsDialogWahl d = OeffnungsDialogWahl::neu(WandOeffnungsTyp::durchbruch);
    EXPECT_DOUBLE_EQ(d.ergebnis()->durchbruchHoeheM.value_or(0), 2.1);
    d.durchbruchHoehe = u"0"_s;
    EXPECT_FALSE(d.ergebnis()->durchbruchHoeheM);
}

// Choosing "Fenster" in the opening flyout asks its measures; "Setzen" makes them the values of
// the windows placed next, "Abbrechen" keeps the earlier ones.
TEST(LeinwandSeite, OeffnungsDialogAusDerWerkzeugleiste)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    const auto dialog = [&]() -> OeffnungsDialog * {
        for (auto *d : seite->findChildren<OeffnungsDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    const auto fenster = [&] {
        klickeImFenster(leiste->knopf(u"auswahlOeffnungen"_s));
        warteEreignisse();
        ASSERT_TRUE(leiste->flyout());
        klickeImFenster(leiste->flyout()->findChild<QAbstractButton *>(u"flyoutFenster"_s));
        warteEreignisse();
    };
    fenster();
    ASSERT_TRUE(dialog());
    dialog()->findChild<QLineEdit *>(u"oeffnungBreite"_s)->setText(u"1,5"_s);
    dialog()->findChild<QLineEdit *>(u"oeffnungBruestung"_s)->setText(u"1,0"_s);
    haken(dialog()->findChild<QCheckBox *>(u"oeffnungJalousie"_s), true);
    u.fotoInBeidenThemen(u"oeffnung_dialog"_s, dialog());
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dialogPrimaer"_s));
    warteEreignisse();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::oeffnungSetzen);
    EXPECT_DOUBLE_EQ(n->zustand().pendingOeffnungsBreiteM, 1.5);
    EXPECT_DOUBLE_EQ(n->zustand().pendingOeffnungsBruestungshoeheM, 1.0);
    EXPECT_TRUE(n->zustand().pendingOeffnungsHatJalousie);

    fenster();
    ASSERT_TRUE(dialog());
    dialog()->findChild<QLineEdit *>(u"oeffnungBreite"_s)->setText(u"0"_s);
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dialogPrimaer"_s));
    warteEreignisse();
    ASSERT_TRUE(dialog());
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dialogAbbrechen"_s));
    warteEreignisse();
    EXPECT_DOUBLE_EQ(n->zustand().pendingOeffnungsBreiteM, 1.5);
}

// The roof dialog's answers: a new roof at once is a saddle roof of 0 / 3 m / 0° / 0.5 m; a
// pitch of 45° gives a ridge of 5.00 m and an unreadable one that of 35°; heights and the
// overhang within their limits; a flat roof without ridge; materials and a direction of 30°
// kept.
TEST(LeinwandSeite, DachDialogWerte)
{
    DachDialogWahl w = DachDialogWahl::neu(std::nullopt);
    EXPECT_EQ(w.dach(), DachData {});
    EXPECT_EQ(w.dach().form, DachForm::satteldach);
    w.winkel = u"45"_s;
    w.hoehenModus = false;
    w.hoeheAusWinkel();
    EXPECT_EQ(w.first, u"5,00"_s);
    EXPECT_TRUE(w.hoehenModus);
    w.winkel = u"x"_s;
    w.hoeheAusWinkel();
    EXPECT_EQ(w.first, u"3,50"_s);
    w.traufe = u"12"_s;
    w.first = u"25"_s;
    w.ueberstand = u"-1"_s;
    EXPECT_DOUBLE_EQ(w.dach().traufhoeheM, 10);
    EXPECT_DOUBLE_EQ(w.dach().firsthoeheM, 20);
    EXPECT_DOUBLE_EQ(w.dach().ueberstandM, 0);
    w.traufe = u"inf"_s;
    w.first = u"NaN"_s;
    EXPECT_DOUBLE_EQ(w.dach().traufhoeheM, 0);
    EXPECT_DOUBLE_EQ(w.dach().firsthoeheM, 3);
    w.form = DachForm::flachdach;
    EXPECT_DOUBLE_EQ(w.dach().firsthoeheM, 0);
    EXPECT_FALSE(w.mitFirstrichtung());
    w.form = DachForm::zeltdach;
    EXPECT_FALSE(w.mitFirstrichtung());

    DachData alt;
    alt.form = DachForm::walmdach;
    alt.firstWinkelGrad = 30;
    alt.materialIdDach = u"ziegel"_s;
    alt.materialIdGiebel = u"putz"_s;
    const DachData neu = DachDialogWahl::neu(alt).dach();
    EXPECT_DOUBLE_EQ(neu.firstWinkelGrad, 30);
    EXPECT_EQ(neu.materialIdDach, u"ziegel"_s);
    EXPECT_EQ(neu.materialIdGiebel, u"putz"_s);
}

// The toolbar's roof button on the top floor of a building without a roof opens the roof
// dialog; "Anwenden" stores the roof on the building, and the roof's panel edits and removes it
// through the same dialog.
TEST(LeinwandSeite, DachDialogAusWerkzeugleisteUndPanel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    const auto dach = [&]() -> std::optional<DachData> {
        const GebaeudeModel *b = projekte::findeGebaeude(u.liste().liste(), {id, u"g"_s, u"b"_s});
        return b ? b->dach : std::nullopt;
    };
    const auto dialog = [&]() -> DachDialog * {
        for (auto *d : seite->findChildren<DachDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    ASSERT_FALSE(dach());
    leiste->aktualisieren();
    klickeImFenster(leiste->knopf(u"werkzeugDach"_s));
    warteEreignisse();
    ASSERT_TRUE(dialog());
    EXPECT_FALSE(dialog()->findChild<QPushButton *>(u"dachEntfernen"_s));
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dachForm3"_s));
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dachQuer"_s));
    u.fotoInBeidenThemen(u"dach_dialog"_s, dialog());
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return dach().has_value(); });
    ASSERT_TRUE(dach());
    EXPECT_EQ(dach()->form, DachForm::walmdach);
    EXPECT_DOUBLE_EQ(dach()->firstWinkelGrad, 90);

    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::dach, u"b"_s});
    warteEreignisse();
    auto *bearbeiten = seite->panel()->findChild<QAbstractButton *>(u"panelBearbeiten"_s);
    ASSERT_TRUE(bearbeiten);
    klickeImFenster(bearbeiten);
    warteEreignisse();
    ASSERT_TRUE(dialog());
    ASSERT_TRUE(dialog()->findChild<QPushButton *>(u"dachEntfernen"_s));
    klickeImFenster(dialog()->findChild<QPushButton *>(u"dachEntfernen"_s));
    cloudtest::warteBis([&] { return !dach().has_value(); });
    EXPECT_FALSE(dach());
    EXPECT_FALSE(n->zustand().auswahl.hat(ElementArt::dach));
}
// The door and window editor from the opening's panel: "Details…" opens it on the door as
// stored, "Abbrechen" writes nothing, "Übernehmen" stores the edited door as one undo step.
TEST(LeinwandSeite, TuerFensterEditorAusDemPanel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const auto tuer = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        return projekte::findeEtage(u.liste().liste(), pfad)->raeume[0].oeffnungen[1];
    };
    const auto editor = [&]() -> TuerFensterEditor * {
        for (auto *d : seite->findChildren<TuerFensterEditor *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };
    const auto oeffneEditor = [&] {
        auto *k = seite->panel()->findChild<QAbstractButton *>(u"panelOeffnungDetails"_s);
        ASSERT_TRUE(k);
        klickeImFenster(k);
        warteEreignisse();
        ASSERT_TRUE(editor());
    };
    const auto tippe = [&](const QString &feld, const QString &text) {
        auto *e = editor()->findChild<QLineEdit *>(feld);
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, text);
    };
    const WandOeffnung vorher = tuer();
    ASSERT_EQ(vorher.typ, WandOeffnungsTyp::tuer);
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::oeffnung, vorher.id, u"buero1"_s});
    warteEreignisse();

    oeffneEditor();
    tippe(u"editorBreite"_s, u"1,05"_s);
    klickeImFenster(editor()->findChild<QPushButton *>(u"dialogAbbrechen"_s));
    warteEreignisse();
    EXPECT_EQ(tuer(), vorher);

    const std::size_t schritte = n->commandStack().groesse();
    oeffneEditor();
    EXPECT_EQ(editor()->findChild<QLineEdit *>(u"editorBreite"_s)->text(), u"0,90"_s);
    tippe(u"editorBreite"_s, u"1,05"_s);
    auto *typ = editor()->findChild<QComboBox *>(u"editorTuerTyp"_s);
    auto *feuer = editor()->findChild<QComboBox *>(u"editorFeuerwiderstand"_s);
    ASSERT_TRUE(typ && feuer);
    typ->setCurrentIndex(3);
    emit typ->activated(3);
    feuer->setCurrentIndex(1);
    emit feuer->activated(1);
    klickeImFenster(editor()->findChild<QPushButton *>(u"editorBaenderRechts"_s));
    u.fotoInBeidenThemen(u"tuer_fenster_editor"_s, editor());
    klickeImFenster(editor()->findChild<QPushButton *>(u"dialogPrimaer"_s));
    warteEreignisse();
    const WandOeffnung nachher = tuer();
    EXPECT_DOUBLE_EQ(nachher.breiteM, 1.05);
    EXPECT_EQ(nachher.tuerTyp, TuerTyp::notausgang);
    EXPECT_EQ(nachher.feuerwiderstand, u"T30"_s);
    EXPECT_EQ(nachher.anschlagSeite, AnschlagSeite::rechts);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);

    n->undo();
    EXPECT_EQ(tuer(), vorher);
    n->redo();
    EXPECT_EQ(tuer(), nachher);
}

// The push-buttons of an outlet configured from its panel: "KNX-Tasten" opens the step, a preset
// and a choice are stored in the outlet, "Fertig" ends the step.
TEST(LeinwandSeite, KnxTasterAusDemWandauslassPanel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    WandauslassInstanz w;
    w.id = u"wa1"_s;
    w.raumId = u"buero1"_s;
    w.position = {0.5, 5};
    w.nummerLabel = u"WA-1"_s;
    w.felderOben = {WandauslassFeldTyp::knxTaster, WandauslassFeldTyp::steckdose230V};
    n->geraete().wandauslassSetzen(u"buero1"_s, w);
    const auto gespeichert = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        warteEreignisse();
        const auto &r = projekte::findeEtage(u.liste().liste(), pfad)->raeume[0];
        return r.wandauslaesse.isEmpty() ? WandauslassInstanz {} : r.wandauslaesse[0];
    };
    ASSERT_EQ(gespeichert().id, u"wa1"_s);
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::wandauslass, u"wa1"_s, u"buero1"_s});
    warteEreignisse();
    const auto knopf = [&](const QString &name) {
        return seite->panel()->findChild<QAbstractButton *>(name);
    };
    ASSERT_TRUE(knopf(u"panelKnxTasten"_s));
    klickeImFenster(knopf(u"panelKnxTasten"_s));
    warteEreignisse();
    ASSERT_TRUE(knopf(u"panelKnxPreset_0_standard_2fach"_s));
    klickeImFenster(knopf(u"panelKnxPreset_0_standard_2fach"_s));
    cloudtest::warteBis([&] { return panel::knxBelegung(gespeichert(), 0).size() == 4; });
    ASSERT_EQ(panel::knxBelegung(gespeichert(), 0).size(), 4);
    auto *lang = seite->panel()->findChild<QComboBox *>(u"panelKnx_0_1_lang"_s);
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->currentText(), u"Dimmen hoch"_s);
    lang->setCurrentIndex(3);
    emit lang->activated(3);
    cloudtest::warteBis([&] {
        return panel::knxBelegung(gespeichert(), 0).value(3).aktion != TastenAktion::dimmenHoch;
    });
    const auto belegung = panel::knxBelegung(gespeichert(), 0);
    ASSERT_EQ(belegung.size(), 4);
    EXPECT_EQ(belegung[3].aktion, TastenAktion::dimmenRunter);
    u.fotoInBeidenThemen(u"knx_taster_panel"_s);
    ASSERT_TRUE(knopf(u"panelKnxFertig"_s));
    klickeImFenster(knopf(u"panelKnxFertig"_s));
    warteEreignisse();
    EXPECT_FALSE(n->zustand().auswahl.hat(ElementArt::wandauslass));
    EXPECT_EQ(n->zustand().installationsUnterSchritt, 0);
}

// A table turned and resized with the mouse on its handles: while the knob is dragged the plan
// shows the table turning and nothing is written; letting go stores it once as one undo step.
// On the floor above, the floor below's rooms are drawn faintly under the plan.
TEST(LeinwandSeite, MoebelGriffeMitDerMausUndDieEtageDarunter)
{
    TestUhr uhr;
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{120, 150}, 1.5});
    l->setzeUhr(uhr);
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt); };
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const auto tisch = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        return projekte::findeEtage(u.liste().liste(), pfad)->moebel[0];
    };
    EXPECT_TRUE(l->planEingabe().geister.isEmpty());
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::moebel, u"t1"_s, u"eg"_s});
    TransformModeChip *chip = l->overlays().transformChip();
    ASSERT_TRUE(chip->isVisible() && chip->knopf(TransformMode::rotate));
    klickeImFenster(chip->knopf(TransformMode::rotate));
    const std::size_t schritte = n->commandStack().groesse();
    int schreiben = 0;
    QObject::connect(
        &u.liste(), &ProjektListeNotifier::geaendert, l, [&schreiben] { ++schreiben; });

    // the knob of the 1.6 × 0.8 m table at (3, 2) m, turned to straight below the table
    const QPointF knopf = griffe::drehgriff(ElementArt::moebel, {{3, 2}, 1.6, 0.8, 0});
    maus(l, QEvent::MouseButtonPress, bild(knopf), Qt::LeftButton, Qt::LeftButton);
    uhr.vorspulen(120);
    for (int i = 1; i <= 20; ++i) {
        const double w = i / 20.0 * std::numbers::pi / 2;
        maus(l,
             QEvent::MouseMove,
             bild(QPointF(150, 100) + 60 * QPointF(std::cos(w), std::sin(w))),
             Qt::NoButton,
             Qt::LeftButton);
    }
    ASSERT_TRUE(n->zustand().griffVorschau);
    EXPECT_NEAR(n->zustand().griffVorschau->lage.winkelGrad, 90, 1e-6);
    EXPECT_EQ(schreiben, 0);
    u.fotoInBeidenThemen(u"moebel_drehen"_s);
    maus(l, QEvent::MouseButtonRelease, bild({150, 160}), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(tisch().winkelGrad, 90, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_FALSE(n->zustand().griffVorschau);

    // scale: the square at (+x, +y) pulled out, the opposite corner (2.2, 1.6) m stays
    klickeImFenster(chip->knopf(TransformMode::scale));
    maus(l, QEvent::MouseButtonPress, bild({190, 120}), Qt::LeftButton, Qt::LeftButton);
    uhr.vorspulen(120);
    for (int x = 192; x <= 215; x += 1)
        maus(l,
             QEvent::MouseMove,
             bild({double(x), 120 + (x - 190) * 0.6}),
             Qt::NoButton,
             Qt::LeftButton);
    u.fotoInBeidenThemen(u"moebel_skalieren"_s);
    maus(l, QEvent::MouseButtonRelease, bild({215, 135}), Qt::LeftButton, Qt::NoButton);
    const MoebelInstanz neu = tisch();
    EXPECT_NEAR(neu.breiteM, 2.1, 1e-6);
    EXPECT_NEAR(neu.tiefeM, 1.1, 1e-6);
    EXPECT_NEAR(neu.positionM.x(), 3.25, 1e-6);
    EXPECT_NEAR(neu.positionM.y(), 2.15, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 2);
    n->undo();
    n->undo();
    EXPECT_EQ(tisch(), moebel(u"t1"_s, {3, 2}, 1.6, 0.8));

    // the floor above shows the building's and this floor's outlines faintly
    seite = u.oeffne(id, u"og"_s);
    ASSERT_TRUE(seite && seite->leinwand());
    QStringList geister;
    for (const plan::Umriss &g : seite->leinwand()->planEingabe().geister)
        geister.append(g.id);
    EXPECT_EQ(geister, (QStringList {u"buero1"_s, u"buero2"_s, u"besprechung"_s, u"flur"_s}));
    u.fotoInBeidenThemen(u"etage_darunter"_s);
}

// In the south section the first office's desk is sized by its top right corner and then tilted
// by its handle, each with the mouse on the real canvas: the picture follows while dragging, the
// release stores it as one step, and undo takes both back.
TEST(LeinwandSeite, SchnittGriffeGroesseUndNeigungMitDerMaus)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    const auto tisch = [&] {
        for (const MoebelInstanz &m :
             projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})->moebel)
            if (m.id == u"t1"_s)
                return m;
        return MoebelInstanz {};
    };
    const MoebelInstanz vorher = tisch();
    const std::size_t schritte = n->commandStack().groesse();
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt); };
    const auto ziehen = [&](QPointF von, QPointF nach, const QString &foto) {
        maus(l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            maus(l,
                 QEvent::MouseMove,
                 bild(von + (nach - von) * (i / 10.0)),
                 Qt::NoButton,
                 Qt::LeftButton);
        u.fotoInBeidenThemen(foto);
        maus(l, QEvent::MouseButtonRelease, bild(nach), Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    };

    // the desk of 1.6 × 0.8 m at (3, 2) m, 0.8 m high, spans 110 … 190 units seen from the south
    n->aendere([](ZeichenZustand &z) {
        z.auswahl = {{ElementArt::moebel, u"t1"_s, u"eg"_s}};
        z.aktiverTransformMode = TransformMode::scale;
    });
    ziehen({190, -40}, {215, -60}, u"schnitt_groesse_ziehen"_s);
    EXPECT_NEAR(tisch().breiteM, 2.1, 1e-6);
    EXPECT_NEAR(tisch().hoeheM, 1.2, 1e-6);
    EXPECT_NEAR(tisch().positionM.x(), 3.25, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);

    // its tilt handle hangs 40 units below its middle; pulled towards growing x it tilts 45°
    n->aendere([](ZeichenZustand &z) { z.aktiverTransformMode = TransformMode::rotate; });
    const QPointF mitte(162.5, -30);
    ziehen(mitte + QPointF(0, 40), mitte + QPointF(40, 40), u"schnitt_neigen"_s);
    EXPECT_NEAR(tisch().rotationYGrad, 45, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 2);

    n->undo();
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(tisch(), vorher);
}

// A new LED strip starts from the toolbar's luminaire button: choosing a strip variant in the
// picker switches to the strip tool with that variant, and taps in a room draw its points.
TEST(LeinwandSeite, StripeVarianteAusDemLeuchtenPicker)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(u"std_led_stripe_600"_s); });

    klickeImFenster(leiste->knopf(u"auswahlLeuchte"_s));
    warteEreignisse();
    auto *picker = seite->findChild<LeuchtenAuswahlDialog *>(u"leuchtenAuswahl"_s);
    ASSERT_TRUE(picker);
    picker->findChild<QLineEdit *>(u"leuchtenAuswahlSuche"_s)->setText(u"LED-Stripe 600"_s);
    ASSERT_EQ(picker->eigeneAnzahl(), 1);
    picker->zeileGewaehlt(1);
    warteEreignisse();
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::ledStripeZeichnen);
    EXPECT_EQ(n->zustand().stripeAktiveVarianteId, u"std_led_stripe_600"_s);

    for (const QPointF p : {QPointF(50, 50), QPointF(175, 50)}) {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm(p).toPoint());
        warteEreignisse();
    }
    EXPECT_EQ(n->zustand().stripeAktivePunkte.size(), 2);
    // the finish button appears once the strip has two points
    EXPECT_TRUE(leiste->knopf(u"werkzeugStripeAbschliessen"_s));
    u.fotoInBeidenThemen(u"stripe_gezeichnet"_s);
}

// "Berechnen" also calculates the open floor's anti-panic areas, on a worker, from the emergency
// luminaires of their rooms; the result joins the drawing, and the project page's room row shows
// it against 0.5 lx.
TEST(LeinwandSeite, BerechnenRechnetAuchAntipanikBereiche)
{
    LeinwandUmgebung u;
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    const QString id = u.projekt();
    u.kontext->einstellungen().setzeFlag(u"lichtberechnung_moebel_hinweis_unterdrueckt"_s, true);
    u.router->push(u"/projekt/"_s + id);
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    cloudtest::warteBis([&] { return n->zustand().raumPolygone.size() == 4; });
    QList<QPointF> flur;
    for (const CadPolygon &p : n->zustand().raumPolygone)
        if (p.id == u"flur"_s)
            flur = p.punkte;
    ASSERT_EQ(flur.size(), 4);
    n->rettungswege().antipanikBereichSetzenOderEntfernen(u"flur"_s, flur);
    ASSERT_TRUE(n->zustand().antipanikBereiche.contains(u"flur"_s));
    LeuchtenInstanz not_;
    not_.id = u"not-flur"_s;
    not_.leuchtenId = typ.id;
    not_.position = {9, 6};
    not_.montagehoeheM = 2.5;
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    LeuchtenOperationen {*n}.leuchtenAnRaumAnhaengen(u"flur"_s, {not_});
    cloudtest::warteBis([&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s, u"flur"_s});
        return r && r->leuchten.size() > 0 && r->hatAntipanikBereich;
    });

    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBerechnen"_s));
    cloudtest::warteBis([&] { return n->zustand().antipanikErgebnisse.contains(u"flur"_s); });
    EXPECT_GT(n->zustand().antipanikErgebnisse.value(u"flur"_s).emMittelwert, 0);
    // the offices have no area: nothing for them
    EXPECT_EQ(n->zustand().antipanikErgebnisse.keys(), QStringList {u"flur"_s});

    u.router->pop();
    warteEreignisse();
    auto *zeile = u.router->aktuelleSeite()->findChild<RaumErgebnisZeile *>(u"raumZeile_flur"_s);
    ASSERT_TRUE(zeile);
    EXPECT_FALSE(zeile->findChild<QLabel *>(u"raumZeileNotOffen"_s));
    EXPECT_TRUE(zeile->findChild<QLabel *>(u"raumZeileNotIst"_s));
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
    picker->findChild<QLineEdit *>(u"materialPickerSuche"_s)->setText(u"RAL 9005"_s);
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
    picker->findChild<QLineEdit *>(u"materialPickerSuche"_s)->setText(u"RAL 9010"_s);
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

// The site panel's "Berechnen" lights the terrain around the buildings on a worker and stores
// the grid on the site for the 3D view; a site without outdoor luminaires says so and stores
// nothing.
TEST(LeinwandSeite, GelaendeBeleuchtungAusDemGrundstuecksPanel)
{
    LeinwandUmgebung u;
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    const QString id = u.projekt();
    const projekte::KnotenPfad gPfad {id, u"g"_s};
    const auto grundstueck = [&] { return *projekte::findeGrundstueck(u.liste().liste(), gPfad); };
    // terrain 30 × 20 m around the office floor (18 × 7 m from the origin)
    cloudtest::warte(
        u.kontext->projekte().operationen().aendereGrundstueck(gPfad, {}, [](GrundstueckModel &g) {
            CanvasPolygon gelaende;
            gelaende.id = u"g"_s;
            gelaende.punkte = {{-300, -300}, {1200, -300}, {1200, 700}, {-300, 700}};
            g.gelaendePolygone = {gelaende};
        }));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const auto berechnen = [&] {
        ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::gelaende, u"g"_s});
        warteEreignisse();
        auto *knopf = seite->panel()->findChild<QAbstractButton *>(u"panelGelaendeBerechnen"_s);
        EXPECT_TRUE(knopf);
        if (knopf)
            klickeImFenster(knopf);
    };
    berechnen();
    cloudtest::warteBis([&] { return hinweis(u).startsWith(u"Keine Außenleuchten"_s); });
    EXPECT_FALSE(grundstueck().gelaendeLuxGitter);

    cloudtest::warte(
        u.kontext->projekte().operationen().aendereGrundstueck(gPfad, {}, [&](GrundstueckModel &g) {
            LeuchtenInstanz mast;
            mast.id = u"mast"_s;
            mast.leuchtenId = typ.id;
            mast.position = {-3, 3};
            mast.montagehoeheM = 5;
            g.leuchten = {mast};
        }));
    berechnen();
    cloudtest::warteBis([&] { return grundstueck().gelaendeLuxGitter.has_value(); });
    ASSERT_TRUE(grundstueck().gelaendeLuxGitter);
    EXPECT_FALSE(grundstueck().gelaendeLuxGitter->isEmpty());
    EXPECT_TRUE(grundstueck().gelaendeLuxSchrittXM > 0);
    cloudtest::warteBis([&] { return hinweis(u).startsWith(u"Gelände-Beleuchtung berechnet"_s); });
}

// The building picked in the bar above the drawing is shown whole in 3D, every floor at its
// height and seen from outside; the site picked shows the site; picking a floor again shows the
// floor, opened up as before.
TEST(LeinwandSeite, DreiDGebaeudeUndGrundstueckAusDerLeiste)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    // the building's outline closes its floors; a second, smaller building stands higher up
    // the slope of the site
    ProjektModel p = *projekte::findeProjekt(u.liste().liste(), id);
    GrundstueckModel &g = p.grundstuecke[0];
    CanvasPolygon umriss;
    umriss.id = u"umriss-a"_s;
    umriss.punkte = {{0, 0}, {900, 0}, {900, 350}, {0, 350}};
    g.gebaeude[0].gebaeudePolygone = {umriss};
    GebaeudeModel b;
    b.id = u"haus-b"_s;
    b.bezeichnung = u"Haus B"_s;
    b.gelaendeversatzM = 0.6;
    EtageModel bEg;
    bEg.id = u"b-eg"_s;
    bEg.bezeichnung = u"Erdgeschoss B"_s;
    bEg.deckenhoehe = 3;
    bEg.raeume = {raum(u"werkstatt"_s, u"Werkstatt"_s, {24, 0, 8, 6}, {})};
    umriss.id = u"umriss-b"_s;
    umriss.punkte = {{1200, 0}, {1600, 0}, {1600, 300}, {1200, 300}};
    b.gebaeudePolygone = {umriss};
    b.etagen = {bEg};
    g.gebaeude.append(b);
    // outer walls around each building, as "Wände generieren" leaves them
    const auto aussenwaende = [](EtageModel &e, QRectF r) {
        const QList<QPointF> ecken {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        for (int i = 0; i < 4; ++i) {
            WandModel w;
            w.id = e.id + u"-wand"_s + QString::number(i);
            w.start = ecken[i];
            w.end = ecken[(i + 1) % 4];
            e.waende.append(w);
        }
    };
    for (EtageModel &e : g.gebaeude[0].etagen)
        aussenwaende(e, {0, 0, 18, 7});
    aussenwaende(g.gebaeude[1].etagen[0], {24, 0, 8, 6});
    CanvasPolygon gelaende;
    gelaende.id = u"gelaende"_s;
    gelaende.punkte = {{-300, -300}, {1900, -300}, {1900, 700}, {-300, 700}};
    g.gelaendePolygone = {gelaende};
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    auto *knopf = seite->findChild<QAbstractButton *>(u"sicht3D"_s);
    ASSERT_TRUE(knopf);
    klickeImFenster(knopf);
    DreiDAnsicht &d = l->dreiD();
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return d.gezeigteSzene() && !d.bild().isNull(); }));
    EXPECT_EQ(d.gezeigteSzene()->umfang, dreid::SzenenUmfang::etage);
    EXPECT_FALSE(d.gezeigteSzene()->punktLichter.isEmpty());
    const double etagenZielZ = d.kamera().ziel.z;

    const auto boden = [&](const QString &raumId) -> std::optional<double> {
        for (const Flaeche3D &f : d.gezeigteSzene()->szene.flaechen)
            if (f.typ == Flaechentyp::boden && f.id == raumId && !f.punkte.isEmpty())
                return f.punkte.first().z;
        return std::nullopt;
    };
    // two buildings: the bar's building item is a menu
    const auto waehle = [&](const QString &menue, const QString &text) {
        menueEintragDruecken(seite->findChild<QMenu *>(menue), text);
    };
    waehle(u"kontextGebaeudeMenue"_s, u"Haus A"_s);
    ASSERT_TRUE(l->uebersicht());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return d.gezeigteSzene()->umfang == dreid::SzenenUmfang::gebaeude; }));
    EXPECT_TRUE(d.gezeigteSzene()->punktLichter.isEmpty());
    ASSERT_TRUE(boden(u"halle"_s));
    EXPECT_NEAR(*boden(u"halle"_s), 2.8, 1e-6) << "the upper floor stands on the ground floor";
    ASSERT_TRUE(boden(u"buero1"_s));
    EXPECT_NEAR(*boden(u"buero1"_s), 0, 1e-6);
    EXPECT_FALSE(boden(u"werkstatt"_s)) << "the other building belongs to the site's picture";
    // the camera is fitted to the stack of both floors: it looks at the middle of its corners
    const auto mitte = [&] {
        geo3d::Vec3 m;
        for (const geo3d::Vec3 &p : d.gezeigteSzene()->ecken)
            m += p;
        return m / double(std::max<qsizetype>(d.gezeigteSzene()->ecken.size(), 1));
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return std::abs(d.kamera().ziel.z - mitte().z) < 1e-9; }));
    EXPECT_GT(mitte().z, etagenZielZ);
    // the frame of the fitted camera
    u.fotoInBeidenThemen(u"dreid_gebaeude"_s, nullptr, 500);

    auto *grundstueck = seite->findChild<QAbstractButton *>(u"kontextGrundstueck"_s);
    ASSERT_TRUE(grundstueck);
    klickeImFenster(grundstueck);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return d.gezeigteSzene()->umfang == dreid::SzenenUmfang::grundstueck; }));
    EXPECT_TRUE(boden(u"halle"_s));
    ASSERT_TRUE(boden(u"werkstatt"_s));
    EXPECT_NEAR(*boden(u"werkstatt"_s), 0.6, 1e-6) << "Haus B stands on its terrain offset";
    EXPECT_FALSE(seite->findChild<QAbstractButton *>(u"kontextEtage"_s))
        << "on the site level the bar offers no floor until a building is picked";
    u.fotoInBeidenThemen(u"dreid_grundstueck"_s, nullptr, 500);

    // back on the open floor through the bar: its own picture again
    waehle(u"kontextGebaeudeMenue"_s, u"Haus A"_s);
    waehle(u"kontextEtageMenue"_s, u"Erdgeschoss"_s);
    EXPECT_FALSE(l->uebersicht());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return d.gezeigteSzene()->umfang == dreid::SzenenUmfang::etage; }));
    EXPECT_FALSE(boden(u"halle"_s));
}

// A row of emergency luminaires down the corridor, drawn with the mouse; a click on its line
// with the select tool opens the row dialog again, and five instead of three replace the row
// in the stored room as one step.
TEST(LeinwandSeite, NotleuchtenReiheMitDerMausNeuPlanen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !l->leuchtenTypen().isEmpty(); }));
    const QString typ = l->leuchtenTypen().cbegin().key();
    const auto notleuchtenImFlur = [&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s, u"flur"_s});
        return r ? std::ranges::count_if(r->leuchten,
                                         [](const LeuchtenInstanz &x) {
                                             return x.kontext == LeuchtenKontext::notbeleuchtung;
                                         })
                 : -1;
    };
    const auto klick = [&](QPointF welt) {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm(welt).toPoint());
        warteEreignisse();
    };
    const auto setzen = [&](int mehr) {
        auto *dialog = l->findChild<QDialog *>(u"reihenDialog"_s);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return;
        for (int i = 0; i < mehr; ++i)
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"reiheMehr"_s), Qt::LeftButton);
        if (mehr)
            u.fotoInBeidenThemen(u"notleuchtenreihe_neu_planen"_s, dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"reiheSetzen"_s), Qt::LeftButton);
        warteEreignisse();
    };

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::notleuchteSetzen);
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(typ);
    n->aendere([](ZeichenZustand &z) { z.notleuchteLinearModus = true; });
    // the corridor runs 0 … 18 m at y 5 … 7 m: a row along its middle, 1 m from either end
    klick({50, 300});
    klick({850, 300});
    setzen(0);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return notleuchtenImFlur() == 3; }));
    ASSERT_EQ(n->zustand().notleuchteReihen.size(), 1);
    const QString alteReihe = n->zustand().notleuchteReihen.first().id;
    const std::size_t schritte = n->commandStack().groesse();

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    // on the line, between its first two luminaires
    klick({200, 302});
    setzen(2);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return notleuchtenImFlur() == 5; }));
    ASSERT_EQ(n->zustand().notleuchteReihen.size(), 1);
    EXPECT_NE(n->zustand().notleuchteReihen.first().id, alteReihe);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    // told once the room was written
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return hinweis(u).startsWith(u"5 Notleuchten linear gesetzt · "_s);
    })) << hinweis(u).toStdString();

    n->undo();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return notleuchtenImFlur() == 3; }));
    EXPECT_EQ(n->zustand().notleuchteReihen.first().id, alteReihe);
}

// In a section a desk is dragged along and up in one step; a click on a stair selects it, and
// dragging it moves nothing. The level bar's
// site shows every building on its terrain; a building dragged up there with the mouse stands on
// its new terrain offset after one undo step, and undo puts it back.
TEST(LeinwandSeite, SchnittTreppeWaehlenUndGelaendeZiehenMitDerMaus)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    ProjektModel p = *projekte::findeProjekt(u.liste().liste(), id);
    GrundstueckModel &g = p.grundstuecke[0];
    TreppeInstanz treppe;
    treppe.id = u"tr"_s;
    treppe.antrittM = {16, 6};
    treppe.austrittM = {17.6, 6};
    treppe.steigungM = 0.175;
    treppe.anzahlSteigungen = 16;
    g.gebaeude[0].etagen[0].treppen = {treppe};
    GebaeudeModel b;
    b.id = u"haus-b"_s;
    b.bezeichnung = u"Haus B"_s;
    b.gelaendeversatzM = 0.6;
    EtageModel bEg;
    bEg.id = u"b-eg"_s;
    bEg.bezeichnung = u"Erdgeschoss B"_s;
    bEg.deckenhoehe = 3;
    bEg.raeume = {raum(u"werkstatt"_s, u"Werkstatt"_s, {24, 0, 8, 6}, {})};
    b.etagen = {bEg};
    g.gebaeude.append(b);
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt); };
    const auto ziehen = [&](QPointF von, QPointF nach, const QString &foto) {
        maus(l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            maus(l,
                 QEvent::MouseMove,
                 bild(von + (nach - von) * (i / 10.0)),
                 Qt::NoButton,
                 Qt::LeftButton);
        if (!foto.isEmpty())
            u.fotoInBeidenThemen(foto);
        maus(l, QEvent::MouseButtonRelease, bild(nach), Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    };
    const auto gespeichert = [&] { return *projekte::findeProjekt(u.liste().liste(), id); };
    const std::size_t schritte = n->commandStack().groesse();

    // the desk of 1.6 × 0.8 m at (3, 2) m spans 110 … 190 units: dragged 1 m along the section
    // and 0.2 m up in one step
    const auto tisch = [&] {
        for (const MoebelInstanz &m : gespeichert().grundstuecke[0].gebaeude[0].etagen[0].moebel)
            if (m.id == u"t1"_s)
                return m;
        return MoebelInstanz {};
    };
    ziehen({150, -20}, {200, -30}, u"schnitt_moebel_ziehen"_s);
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::moebel),
              (ElementRef {ElementArt::moebel, u"t1"_s, u"eg"_s}));
    EXPECT_NEAR(tisch().positionM.x(), 4, 1e-6);
    EXPECT_NEAR(tisch().bodenabstandM, 0.2, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_NEAR(tisch().positionM.x(), 3, 1e-6);
    EXPECT_EQ(tisch().bodenabstandM, 0);

    // the stair spans 800 … 880 units seen from the south and 2.8 m
    ziehen({840, -50}, {880, -90}, {});
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::treppe),
              (ElementRef {ElementArt::treppe, u"tr"_s, u"eg"_s}));
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude[0].etagen[0].treppen, QList {treppe});
    EXPECT_EQ(n->commandStack().groesse(), schritte);
    u.fotoInBeidenThemen(u"schnitt_treppe_gewaehlt"_s);
    // a click beside everything lets it go
    ziehen({840, 150}, {840, 150}, {});
    EXPECT_FALSE(n->zustand().auswahl.von(ElementArt::treppe));

    auto *grundstueck = seite->findChild<QAbstractButton *>(u"kontextGrundstueck"_s);
    ASSERT_TRUE(grundstueck);
    klickeImFenster(grundstueck);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    const plan::SchnittEingabe s = l->schnittEingabe();
    ASSERT_TRUE(s.grundstueckGebaeude);
    EXPECT_EQ(s.grundstueckGebaeude->size(), 2);
    // the fitted view shows both buildings: Haus A at 0 … 900 units, Haus B at 1200 … 1600
    const QRectF flaeche(QPointF(0, 0), QSizeF(l->size()));
    EXPECT_TRUE(flaeche.contains(bild({0, -140})));
    EXPECT_TRUE(flaeche.contains(bild({1600, -180})));

    // Haus A pulled up by 1 m: the picture follows, the project gets it at the end
    ziehen({450, -70}, {450, -120}, u"schnitt_gelaende_ziehen"_s);
    EXPECT_NEAR(gespeichert().grundstuecke[0].gebaeude[0].gelaendeversatzM, 1, 1e-9);
    EXPECT_NEAR(gespeichert().grundstuecke[0].gebaeude[1].gelaendeversatzM, 0.6, 1e-9);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    u.fotoInBeidenThemen(u"schnitt_grundstueck"_s);
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude[0].gelaendeversatzM, 0);

    // the building alone: its floors stacked, where the stair is picked again
    menueEintragDruecken(seite->findChild<QMenu *>(u"kontextGebaeudeMenue"_s), u"Haus A"_s);
    warteEreignisse();
    const plan::SchnittEingabe haus = l->schnittEingabe();
    EXPECT_FALSE(haus.grundstueckGebaeude);
    ASSERT_TRUE(haus.geometrie.gebaeudeEtagen);
    EXPECT_EQ(haus.geometrie.gebaeudeEtagen->size(), 1);
    ziehen({840, -50}, {840, -50}, {});
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::treppe),
              (ElementRef {ElementArt::treppe, u"tr"_s, u"eg"_s}));
    u.fotoInBeidenThemen(u"schnitt_gebaeude"_s);
}

// In cable drawing, an outlet chosen for its configuration shows its cable card (a tap on an
// outlet starts a branch there, so the test chooses it in the drawing state): "OK" lays the cable
// from where it departs, stored on the floor's main strand, and says so only once it is stored;
// an origin that cannot be laid says why and stores nothing; the close icon writes nothing; the
// bin removes the outlet as one undo step.
TEST(LeinwandSeite, WaKabelKonfigAusDemKabelmodus)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    for (int i = 0; i < 3; ++i) {
        WandauslassInstanz w;
        w.id = u"wa%1"_s.arg(i + 1);
        w.raumId = u"buero1"_s;
        w.position = {1.0 + 2 * i, 0};
        w.nummerLabel = u"WA-%1"_s.arg(i + 1);
        w.felderUnten = {WandauslassFeldTyp::steckdose230V};
        n->geraete().wandauslassSetzen(u"buero1"_s, w);
    }
    const auto etage = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        warteEreignisse();
        return *projekte::findeEtage(u.liste().liste(), pfad);
    };
    ASSERT_EQ(etage().raeume[0].wandauslaesse.size(), 3);
    InstallationsOperationen {*n}.installationsModusStarten({u"buero1"_s});
    InstallationsOperationen {*n}.installationsKabelPfadAktivieren(u"buero1"_s);
    warteEreignisse();
    const auto hauptAeste = [&] {
        for (const KabelstrangModel &s : etage().kabelstraenge)
            if (s.id == n->zustand().kabelstrangHauptId)
                return s.aeste;
        return QList<KabelstrangAst> {};
    };
    auto *karte = l->findChild<QWidget *>(u"waKabelKonfigPanel"_s);
    EXPECT_TRUE(!karte || !karte->isVisible());
    const auto tippeAuf = [&](QPointF m) {
        const QString waId = u"wa%1"_s.arg(int(m.x() / 2) + 1);
        n->aendere([&](ZeichenZustand &z) { z.kabelKonfigWaId = waId; });
        warteEreignisse();
        karte = l->findChild<QWidget *>(u"waKabelKonfigPanel"_s);
    };
    const auto knopf = [&](const QString &name) {
        return karte->findChild<QAbstractButton *>(name);
    };

    tippeAuf({3, 0});
    ASSERT_TRUE(karte && karte->isVisible());
    EXPECT_EQ(n->zustand().kabelKonfigWaId, u"wa2"_s);
    EXPECT_EQ(karte->findChild<QLabel *>(u"waKabelTitel"_s)->text(), u"WA 2"_s);
    auto *abgang = karte->findChild<QComboBox *>(u"waKabelAbgang"_s);
    ASSERT_TRUE(abgang);
    QStringList abgaenge;
    for (int i = 0; i < abgang->count(); ++i)
        abgaenge.append(abgang->itemText(i));
    EXPECT_EQ(abgaenge, (QStringList {u"VD"_s, u"WA 1"_s, u"WA 3"_s}));
    EXPECT_TRUE(knopf(u"waKabelDecke"_s)->isChecked());
    ASSERT_TRUE(knopf(u"waKabelLoeschen"_s));
    EXPECT_TRUE(knopf(u"waKabelLoeschen"_s)->isVisible());
    u.fotoInBeidenThemen(u"wa_kabel_konfig"_s);

    // the room has no junction box: "VD" cannot be laid, and no success is claimed
    klickeImFenster(knopf(u"waKabelOk"_s));
    warteEreignisse();
    EXPECT_FALSE(karte->isVisible());
    EXPECT_TRUE(hinweis(u).startsWith(u"Im Raum gibt es keine Verteilerdose"_s))
        << hinweis(u).toStdString();
    EXPECT_TRUE(hauptAeste().isEmpty());

    // from the first outlet, along the wall
    tippeAuf({3, 0});
    ASSERT_TRUE(karte->isVisible());
    klickeImFenster(knopf(u"waKabelWand"_s));
    EXPECT_TRUE(knopf(u"waKabelWand"_s)->isChecked());
    EXPECT_FALSE(knopf(u"waKabelDecke"_s)->isChecked());
    abgang->setCurrentIndex(1);
    klickeImFenster(knopf(u"waKabelOk"_s));
    cloudtest::warteBis([&] { return !hauptAeste().isEmpty(); });
    ASSERT_EQ(hauptAeste().size(), 1);
    const KabelstrangAst ast = hauptAeste()[0];
    EXPECT_EQ(ast.startObjektId, u"wa1"_s);
    EXPECT_EQ(ast.abgangVonWaId, u"wa1"_s);
    EXPECT_EQ(ast.endObjektId, u"wa2"_s);
    EXPECT_EQ(ast.verlegungsart, KabelVerlegungsart::putz);
    cloudtest::warteBis([&] { return hinweis(u) == u"WA konfiguriert, Abgang: WA 1"_s; });
    EXPECT_EQ(hinweis(u), u"WA konfiguriert, Abgang: WA 1"_s);
    EXPECT_FALSE(n->zustand().kabelKonfigWaId);
    EXPECT_FALSE(karte->isVisible());

    // the close icon writes nothing; a card opened again starts from "Decke" and "VD"
    tippeAuf({5, 0});
    ASSERT_TRUE(karte->isVisible());
    EXPECT_EQ(karte->findChild<QLabel *>(u"waKabelTitel"_s)->text(), u"WA 3"_s);
    EXPECT_TRUE(knopf(u"waKabelDecke"_s)->isChecked());
    EXPECT_EQ(abgang->currentText(), u"VD"_s);
    klickeImFenster(knopf(u"waKabelSchliessen"_s));
    warteEreignisse();
    EXPECT_FALSE(karte->isVisible());
    EXPECT_EQ(hauptAeste().size(), 1);

    // the bin removes the outlet; the canvas's undo brings it back
    tippeAuf({5, 0});
    ASSERT_TRUE(karte->isVisible());
    klickeImFenster(knopf(u"waKabelLoeschen"_s));
    cloudtest::warteBis([&] { return etage().raeume[0].wandauslaesse.size() == 2; });
    EXPECT_EQ(etage().raeume[0].wandauslaesse.size(), 2);
    EXPECT_FALSE(karte->isVisible());
    n->undo();
    cloudtest::warteBis([&] { return etage().raeume[0].wandauslaesse.size() == 3; });
    EXPECT_EQ(etage().raeume[0].wandauslaesse.size(), 3);
}

// The canvas page opened on a wide window shows both bars beside the plan in full and no
// handles to slide them away.
TEST(LeinwandSeite, LeistenAufBreitemFensterOhneGriffe)
{
    LeinwandUmgebung u;
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leisten());
    auto *links = seite->findChild<QWidget *>(u"leistenSchieneLinks"_s);
    auto *rechts = seite->findChild<QWidget *>(u"leistenSchieneRechts"_s);
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(links && rechts && werkzeuge);
    EXPECT_EQ(rechts->width(), 52);
    EXPECT_EQ(seite->ebenenLeiste()->width(), 52);
    EXPECT_TRUE(seite->ebenenLeiste()->isVisible());
    EXPECT_EQ(links->width(), werkzeuge->width());
    EXPECT_EQ(werkzeuge->x(), 0);
    for (const QString &name : {u"leistenGriffLinks"_s, u"leistenGriffRechts"_s}) {
        auto *griff = seite->leinwand()->findChild<QAbstractButton *>(name);
        ASSERT_TRUE(griff);
        EXPECT_FALSE(griff->isVisible());
    }
    // in installation mode the toolbar narrows, and its column with it
    InstallationsOperationen {*seite->leinwand()->notifier()}.installationsModusStarten(
        {u"buero1"_s});
    warteEreignisse();
    EXPECT_EQ(links->width(), werkzeuge->width());
    EXPECT_LT(links->width(), 128);
}

// The results panel of a floor of many rooms opens with the cards in view built and the others
// as their title rows at a built card's height; scrolled down, the cards that come into view
// are built after the frame.
TEST(LeinwandSeite, ErgebnisPanelBautKartenImBlick)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 2.8;
    constexpr int anzahl = 120;
    for (int i = 0; i < anzahl; ++i) {
        RaumModel r =
            raum(u"r%1"_s.arg(i), u"Raum %1"_s.arg(i), {4.0 * (i % 12), 4.0 * (i / 12), 4, 4}, {});
        r.emMittelwert = 300 + i;
        og.raeume.append(r);
    }
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id, u"og"_s);
    ASSERT_TRUE(seite && seite->ebenenLeiste());
    ErgebnisPanelButton *knopf = seite->ebenenLeiste()->ergebnisKnopf();
    klickeImFenster(knopf);
    cloudtest::warteBis([&] { return knopf->overlay() != nullptr; });
    ErgebnisOverlay *o = knopf->overlay();
    ASSERT_TRUE(o);
    warteEreignisse();
    ErgebnisListe *liste = o->liste();
    EXPECT_LT(liste->vollstaendig(), anzahl);
    EXPECT_GT(liste->vollstaendig(), 0);
    EXPECT_TRUE(liste->texte().contains(u"Raum 119"_s)) << "the title rows are all there";
    EXPECT_FALSE(liste->texte().contains(u"419 lx"_s));
    auto *scroll = o->findChild<QScrollArea *>(u"ergebnisScroll"_s);
    ASSERT_TRUE(scroll);
    const auto nachUnten = [&] { scroll->ensureVisible(0, scroll->widget()->height() - 1, 0, 0); };
    nachUnten();
    cloudtest::warteBis([&] {
        warteEreignisse();
        nachUnten();
        return liste->texte().contains(u"419 lx"_s);
    });
    EXPECT_TRUE(liste->texte().contains(u"419 lx"_s));
}

// The user's whole job with the pointer: a new project's site, building and floor from its page,
// a room drawn corner by corner, two luminaires placed by clicks, "Berechnen"; Em, U₀ and UGR on
// the plan's results panel, beside the plan and on the project page; a deleted luminaire marks
// them stale everywhere until "Berechnen" runs again; a second start finds the fresh result.
TEST(LeinwandSeite, GezeichneterRaumBerechnetVeraltetNeuBerechnetUndNachNeustart)
{
    LeinwandUmgebung u;
    // a panel whose data sheet states its UGR, as catalogue luminaires do
    LeuchteModel typ;
    typ.id = u"panel_weg"_s;
    typ.hersteller = u"Lichtwerk"_s;
    typ.modellName = u"Panel 600 LED"_s;
    typ.bauart = Bauart::ledPanel;
    typ.montageArten = {MontageArt::einbau, MontageArt::anbau};
    typ.leistungW = 30;
    typ.lichtstromLm = 3600;
    typ.manuellUgr = 18.0;
    typ.cAngles = {0, 90, 180, 270};
    typ.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        typ.candelaMatrix.append({320, 270, 150, 5});
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(typ));
    cloudtest::warteBis([&] {
        const QList<LeuchteModel> &alle = u.kontext->leuchten().store().liste();
        return std::any_of(
            alle.cbegin(), alle.cend(), [&](const LeuchteModel &t) { return t.id == typ.id; });
    });
    const ProjektModel neu = neuesProjekt(u"Praxis Nord"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(neu));
    u.fenster.resize(1400, 900);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + neu.id);
    warteEreignisse();
    auto *detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    detail->zeichnungOeffnen();
    for (const auto &[name, text] : {std::pair {u"grundstueckAnlegenSheet"_s, u"Hauptstraße 1"_s},
                                     std::pair {u"gebaeudeAnlegenSheet"_s, u"Praxis"_s},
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
    const auto projekt = [&]() -> const ProjektModel & {
        return u.liste().liste()[projekte::finde(u.liste().liste(), neu.id)];
    };
    ASSERT_EQ(projekt().grundstuecke.size(), 1);
    ASSERT_EQ(projekt().grundstuecke[0].gebaeude.size(), 1);
    ASSERT_EQ(projekt().grundstuecke[0].gebaeude[0].etagen.size(), 1);
    const QString etageId = projekt().grundstuecke[0].gebaeude[0].etagen[0].id;
    const auto raum = [&]() -> const RaumModel * {
        return gespeicherterRaum(u.liste(), neu.id, etageId);
    };

    // a 5 × 4 m room, closed by a click near its first corner, and two luminaires in it
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{200, 150}, 1});
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt).toPoint(); };
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    klickeImFenster(werkzeuge->knopf(u"auswahlRaeume"_s));
    for (const QPointF p : {QPointF(0, 0), QPointF(250, 0), QPointF(250, 200), QPointF(0, 200)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
    QTest::mouseMove(l, bild({5, 5}));
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({5, 5}));
    warteEreignisse();
    auto *anlegen = l->findChild<RaumAnlegenDialog *>();
    ASSERT_TRUE(anlegen);
    anlegen->name()->setzeText(u"Behandlung"_s);
    klickeImFenster(anlegen->findChild<QPushButton *>(u"raumAnlegen"_s));
    warteEreignisse();
    u.liste().schreibenAbwarten();
    ASSERT_TRUE(raum());
    const QString raumId = raum()->id;
    EXPECT_EQ(raum()->bezeichnung, u"Behandlung"_s);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(typ.id);
    for (const QPointF p : {QPointF(80, 100), QPointF(170, 100)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
    cloudtest::warteBis([&] { return raum() && raum()->leuchten.size() == 2; });
    klickeImFenster(werkzeuge->knopf(u"werkzeugAuswaehlen"_s));
    warteEreignisse();

    const auto berechnen = [&] {
        const QString vorher = hinweis(u);
        klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBerechnen"_s));
        const auto bestaetige = [&] {
            // the press closes the box and may delete it, so nothing of it is touched after
            for (QMessageBox *m : seite->findChildren<QMessageBox *>(u"berechnungsHinweis"_s))
                if (m->isVisible())
                    for (QAbstractButton *k : m->buttons())
                        if (k->text() == u"Berechnen"_s) {
                            klickeImFenster(k);
                            return;
                        }
        };
        cloudtest::warteBis([&] {
            bestaetige();
            return hinweis(u) != vorher && hinweis(u).contains(u"berechnet"_s);
        });
        EXPECT_EQ(hinweis(u), u"1 Raum berechnet – Lux-Grid im Canvas sichtbar."_s);
        warteEreignisse();
    };
    const auto chipNamen = [](const QWidget *w) {
        QStringList namen;
        if (w)
            for (const QLabel *c : w->findChildren<QLabel *>(u"ergebnisChip"_s))
                namen << c->text().section(u' ', 0, 0);
        return namen;
    };
    const QStringList dreiWerte {u"Em"_s, u"U₀"_s, u"UGR"_s};
    const auto planPanel = [&] {
        auto *ebenen = seite->findChild<ZeichenEbenenLeiste *>();
        EXPECT_TRUE(ebenen);
        if (!ebenen)
            return QStringList();
        ErgebnisPanelButton *knopf = ebenen->ergebnisKnopf();
        if (!knopf->overlay())
            klickeImFenster(knopf);
        cloudtest::warteBis([&] { return knopf->overlay() != nullptr; });
        return knopf->overlay()->liste()->texte();
    };
    // the panel lives in the window's layer: closed before the page is left, as a user would
    const auto planPanelZu = [&] {
        if (auto *ebenen = seite->findChild<ZeichenEbenenLeiste *>();
            ebenen && ebenen->ergebnisKnopf()->overlay()) {
            const QPointer<ErgebnisOverlay> panel = ebenen->ergebnisKnopf()->overlay();
            // its layer lies over the button: the press on the button's place closes it
            drueckeAufStelle(ebenen->ergebnisKnopf(), true);
            // its fade-out ends by deleting it
            cloudtest::warteBis([&] {
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return panel.isNull();
            });
        }
        warteEreignisse();
    };
    const auto zurueck = [&] {
        planPanelZu();
        u.router->pop();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        warteEreignisse();
    };
    const auto werteAufDemPlan = [&](const QStringList &t) {
        return t.contains(u"Em"_s) && t.contains(u"U₀"_s)
            && (t.contains(u"UGR Datenblatt"_s) || t.contains(u"UGR berechnet"_s));
    };

    // calculated: the values in the project, on the plan and beside it
    berechnen();
    ASSERT_TRUE(raum());
    ASSERT_TRUE(raum()->emMittelwert && raum()->uniformitaet && raum()->ugr);
    EXPECT_GT(*raum()->emMittelwert, 0);
    EXPECT_FALSE(raum()->ergebnisVeraltet);
    EXPECT_TRUE(n->zustand().luxGitter.contains(raumId));
    auto *neben = seite->findChild<QWidget *>(u"leinwandErgebnisse"_s);
    ASSERT_TRUE(neben && neben->isVisible());
    EXPECT_EQ(chipNamen(neben), dreiWerte);
    QStringList panel = planPanel();
    EXPECT_TRUE(werteAufDemPlan(panel)) << qPrintable(panel.join(u" | "_s));
    EXPECT_FALSE(panel.contains(u"⚠ Neu berechnen"_s));
    u.fotoInBeidenThemen(u"weg_berechnet"_s, nullptr, 300);

    // a luminaire deleted: stale on the plan, beside it and on the project page
    const QString weg = n->zustand().leuchtenProRaum.value(raumId).first().id;
    n->aendere([&](ZeichenZustand &z) { z.auswahl.setze({ElementArt::leuchte, weg, raumId}); });
    QTest::keyClick(l, Qt::Key_Delete);
    cloudtest::warteBis(
        [&] { return raum() && raum()->leuchten.size() == 1 && raum()->ergebnisVeraltet; });
    warteEreignisse();
    EXPECT_TRUE(n->zustand().veralteteRaumIds.contains(raumId));
    EXPECT_TRUE(neben->findChild<QLabel *>(u"ergebnisVeraltet"_s));
    panel = planPanel();
    EXPECT_TRUE(panel.contains(u"⚠ Neu berechnen"_s)) << qPrintable(panel.join(u" | "_s));
    u.fotoInBeidenThemen(u"weg_veraltet"_s);
    zurueck();
    detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    cloudtest::warteBis(
        [&] { return detail->findChild<QLabel *>(u"ergebnisVeraltet"_s) != nullptr; });
    u.fotoInBeidenThemen(u"weg_projekt_veraltet"_s);

    // reopened and calculated again: the mark goes, the values are back everywhere
    u.router->push(u"/projekt/%1?etage=%2"_s.arg(neu.id, etageId));
    warteEreignisse();
    seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite && seite->leinwand());
    n = seite->leinwand()->notifier();
    EXPECT_TRUE(n->zustand().veralteteRaumIds.contains(raumId));
    EXPECT_FALSE(n->zustand().luxGitter.contains(raumId));
    berechnen();
    cloudtest::warteBis([&] { return raum() && !raum()->ergebnisVeraltet; });
    EXPECT_FALSE(n->zustand().veralteteRaumIds.contains(raumId));
    EXPECT_TRUE(n->zustand().luxGitter.contains(raumId));
    neben = seite->findChild<QWidget *>(u"leinwandErgebnisse"_s);
    ASSERT_TRUE(neben);
    EXPECT_FALSE(neben->findChild<QLabel *>(u"ergebnisVeraltet"_s));
    EXPECT_EQ(chipNamen(neben), dreiWerte);
    panel = planPanel();
    EXPECT_TRUE(werteAufDemPlan(panel)) << qPrintable(panel.join(u" | "_s));
    EXPECT_FALSE(panel.contains(u"⚠ Neu berechnen"_s));
    const RaumModel berechnet = *raum();
    zurueck();
    detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    cloudtest::warteBis([&] {
        return !chipNamen(detail->findChild<QWidget *>(u"ergebnisUebersicht"_s)).isEmpty();
    });
    auto *uebersicht = detail->findChild<QWidget *>(u"ergebnisUebersicht"_s);
    EXPECT_FALSE(uebersicht->findChild<QLabel *>(u"ergebnisVeraltet"_s));
    EXPECT_EQ(chipNamen(uebersicht), dreiWerte);
    u.fotoInBeidenThemen(u"weg_projekt_berechnet"_s);

    // quitting and starting again on the same folders: all of it is there
    static_cast<TestUhr &>(u.kontext->uhr()).vorspulen(1000);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    AppKontext wieder(AppKontextOptionen::unter(
        u.tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    wieder.starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    cloudtest::warteBis(
        [&] { return gespeicherterRaum(wieder.projekte().liste(), neu.id, etageId) != nullptr; });
    const RaumModel *gelesen = gespeicherterRaum(wieder.projekte().liste(), neu.id, etageId);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->id, raumId);
    EXPECT_EQ(gelesen->bezeichnung, u"Behandlung"_s);
    EXPECT_EQ(gelesen->polygon, berechnet.polygon);
    EXPECT_EQ(gelesen->leuchten, berechnet.leuchten);
    EXPECT_FALSE(gelesen->ergebnisVeraltet);
    EXPECT_EQ(gelesen->emMittelwert, berechnet.emMittelwert);
    EXPECT_EQ(gelesen->uniformitaet, berechnet.uniformitaet);
    EXPECT_EQ(gelesen->ugr, berechnet.ugr);
}

// The level bar's building and site in the plan: the building's outline over the rooms of all its
// floors, then every building of the site on its terrain; nothing of the open floor is drawn or
// picked there (what was selected on the floor is let go), and a click with the column tool puts
// a column on the building or the site as one step. Choosing the floor again brings back its own
// plan and its taps.
TEST(LeinwandSeite, PlanGebaeudeUndGrundstueckAusDerLeiste)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    ProjektModel p = *projekte::findeProjekt(u.liste().liste(), id);
    GrundstueckModel &g = p.grundstuecke[0];
    CanvasPolygon umriss;
    umriss.id = u"umriss-a"_s;
    umriss.punkte = {{0, 0}, {900, 0}, {900, 350}, {0, 350}};
    g.gebaeude[0].gebaeudePolygone = {umriss};
    CanvasPolygon gelaende;
    gelaende.id = u"gelaende"_s;
    gelaende.bezeichnung = u"Grundstück Nord"_s;
    gelaende.punkte = {{-100, -100}, {1700, -100}, {1700, 450}, {-100, 450}};
    g.gelaendePolygone = {gelaende};
    GebaeudeModel b;
    b.id = u"haus-b"_s;
    b.bezeichnung = u"Haus B"_s;
    EtageModel bEg;
    bEg.id = u"b-eg"_s;
    bEg.bezeichnung = u"Erdgeschoss B"_s;
    bEg.deckenhoehe = 3;
    bEg.raeume = {raum(u"werkstatt"_s, u"Werkstatt"_s, {24, 0, 8, 6}, {})};
    // no outline of its own: the plan takes its ground floor's hull
    umriss.id = u"huelle-b"_s;
    umriss.punkte = {{1200, 0}, {1600, 0}, {1600, 300}, {1200, 300}};
    bEg.aussenHuelle = {umriss};
    b.etagen = {bEg};
    g.gebaeude.append(b);
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const auto gespeichert = [&] { return *projekte::findeProjekt(u.liste().liste(), id); };
    const auto ids = [](const QList<plan::Umriss> &liste) {
        QStringList aus;
        for (const plan::Umriss &x : liste)
            aus.append(x.id);
        return aus;
    };
    const auto klick = [&](QPointF welt) {
        const QPointF pos = l->ansicht().zuBildschirm(welt);
        maus(l, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        maus(l, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    };
    const auto waehle = [&](const QString &menue, const QString &text) {
        menueEintragDruecken(seite->findChild<QMenu *>(menue), text);
        warteEreignisse();
    };
    const QRectF flaeche(QPointF(0, 0), QSizeF(l->size()));
    const std::size_t schritte = n->commandStack().groesse();

    // the desk picked on the floor is let go with the floor
    klick({150, 100});
    ASSERT_TRUE(n->zustand().auswahl.ist(ElementArt::moebel, u"t1"_s));
    waehle(u"kontextGebaeudeMenue"_s, u"Haus A"_s);
    ASSERT_TRUE(l->uebersicht());
    EXPECT_TRUE(n->zustand().auswahl.leer());
    plan::PlanEingabe haus = l->planEingabe();
    EXPECT_EQ(ids(haus.gebaeude), QStringList {u"umriss-a"_s});
    EXPECT_EQ(ids(haus.raeume),
              (QStringList {u"buero1"_s, u"buero2"_s, u"besprechung"_s, u"flur"_s, u"halle"_s}));
    EXPECT_TRUE(haus.etage.moebel.isEmpty()) << "the open floor's desks are not drawn";
    EXPECT_EQ(ids(haus.gelaende), QStringList {u"gelaende"_s});
    EXPECT_TRUE(flaeche.contains(l->ansicht().zuBildschirm({0, 0})));
    EXPECT_TRUE(flaeche.contains(l->ansicht().zuBildschirm({900, 350})));
    u.fotoInBeidenThemen(u"plan_gebaeude"_s);

    // a click on a room of the open floor picks nothing there
    klick({150, 100});
    EXPECT_FALSE(n->zustand().auswahl.id(ElementArt::raum));
    // a column stands on the building, in one step
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::stuetzeSetzen);
    klick({450, 300});
    ASSERT_EQ(gespeichert().grundstuecke[0].gebaeude[0].stuetzen.size(), 1);
    EXPECT_NEAR(gespeichert().grundstuecke[0].gebaeude[0].stuetzen[0].positionM.x(), 9, 0.05);
    EXPECT_TRUE(gespeichert().grundstuecke[0].gebaeude[0].etagen[0].stuetzen.isEmpty());
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_EQ(l->planEingabe().gebaeudeStuetzen.size(), 1);

    auto *grundstueck = seite->findChild<QAbstractButton *>(u"kontextGrundstueck"_s);
    ASSERT_TRUE(grundstueck);
    klickeImFenster(grundstueck);
    warteEreignisse();
    const plan::PlanEingabe site = l->planEingabe();
    EXPECT_EQ(ids(site.gebaeude), (QStringList {u"umriss-a"_s, u"huelle-b"_s}));
    EXPECT_TRUE(ids(site.raeume).contains(u"werkstatt"_s));
    EXPECT_TRUE(flaeche.contains(l->ansicht().zuBildschirm({1600, 300})));
    klick({1000, 400});
    ASSERT_EQ(gespeichert().grundstuecke[0].stuetzen.size(), 1);
    EXPECT_NEAR(gespeichert().grundstuecke[0].stuetzen[0].positionM.y(), 8, 0.05);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    u.fotoInBeidenThemen(u"plan_grundstueck"_s);

    // the floor again: its own plan, fitted, and a click there selects its room
    waehle(u"kontextGebaeudeMenue"_s, u"Haus A"_s);
    waehle(u"kontextEtageMenue"_s, u"Erdgeschoss"_s);
    EXPECT_FALSE(l->uebersicht());
    EXPECT_FALSE(ids(l->planEingabe().raeume).contains(u"halle"_s));
    EXPECT_EQ(l->planEingabe().etage.moebel.size(), 4);
    klick({250, 150});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"buero1"_s);
}

// The page fits a laptop screen: the header row gives way before the window has to. At each
// width the window stays as wide as asked, and every action of the header is either a visible
// button or an entry of "Mehr" that does what the button does.
TEST(LeinwandSeite, KopfzeilePasstInsSchmaleFenster)
{
    FakeDateiWahl wahl;
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::mit, &wahl);
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    const QStringList aktionen {u"leinwandBerechnen"_s,
                                u"leinwandErgebnisseKnopf"_s,
                                u"leinwandGrundrissImport"_s,
                                u"leinwandBearbeiten"_s,
                                u"leinwandEinpassen"_s,
                                u"leinwandEtageKopieren"_s};
    const QHash<QString, QString> namen {{u"leinwandBerechnen"_s, u"Berechnen"_s},
                                         {u"leinwandErgebnisseKnopf"_s, u"Ergebnisse"_s},
                                         {u"leinwandGrundrissImport"_s, u"Grundriss importieren"_s},
                                         {u"leinwandBearbeiten"_s, u"Bearbeiten"_s},
                                         {u"leinwandEinpassen"_s, u"Einpassen"_s},
                                         {u"leinwandEtageKopieren"_s, u"Etage duplizieren"_s}};
    auto *mehr = seite->findChild<QPushButton *>(u"leinwandMehr"_s);
    ASSERT_TRUE(mehr && mehr->menu());
    const auto imMenue = [&](const QString &name) {
        if (mehr->isHidden())
            return false;
        for (QAction *a : mehr->menu()->actions())
            if (a->objectName() == name)
                return true;
        return false;
    };
    auto *sued = seite->findChild<QPushButton *>(u"sichtSued"_s);
    ASSERT_TRUE(sued);
    for (const int breite : {1280, 1024, 800, 640, 480}) {
        SCOPED_TRACE(breite);
        fensterZiehen(u.fenster, breite, 800);
        EXPECT_EQ(u.fenster.width(), breite);
        EXPECT_LE(seite->minimumSizeHint().width(), breite);
        EXPECT_LE(u.fenster.minimumSizeHint().width(), breite);
        for (const QString &name : aktionen) {
            auto *knopf = seite->findChild<QPushButton *>(name);
            ASSERT_TRUE(knopf) << name.toStdString();
            // a visible button lies inside the window, not cut off at its edge
            const bool sichtbar = knopf->isVisibleTo(&u.fenster)
                && u.fenster.rect().contains(
                    QRect(knopf->mapTo(&u.fenster, QPoint(0, 0)), knopf->size()));
            EXPECT_NE(sichtbar, imMenue(name)) << name.toStdString();
            // every button names itself, also when it keeps only its symbol: a tooltip and
            // the accessible name its label gives
            EXPECT_FALSE(knopf->toolTip().isEmpty()) << name.toStdString();
            EXPECT_EQ(knopf->accessibleName(), namen.value(name)) << name.toStdString();
        }
        // a view shown by its symbol alone still names itself too
        EXPECT_FALSE(sued->text().isEmpty() && sued->toolTip().isEmpty());
        u.fotoInBeidenThemen(u"kopfzeile_%1"_s.arg(breite));
        // from 800 px down the lock badge keeps its button's symbol; its texts are tooltips
        EtagenSperrPlakette *plakette = seite->sperrPlakette();
        ASSERT_TRUE(plakette);
        EXPECT_EQ(plakette->kompakt(), breite <= 800);
        auto *sperrKnopf = plakette->findChild<QPushButton *>(u"etageBearbeiten"_s);
        ASSERT_TRUE(sperrKnopf);
        EXPECT_EQ(sperrKnopf->text().isEmpty(), breite <= 800);
        EXPECT_EQ(sperrKnopf->toolTip(), u"Bearbeiten"_s);
        EXPECT_TRUE(u.fenster.rect().contains(
            QRect(plakette->mapTo(&u.fenster, QPoint(0, 0)), plakette->size())));
    }
    // at 1280 the views keep their names; at 800 something has gone to the menu
    u.fenster.resize(1280, 800);
    warteEreignisse();
    EXPECT_EQ(sued->text(), u"Süd"_s);
    // squeezed to the menu alone, as on a window narrower still, every action is an entry
    auto *reihe = seite->findChild<QWidget *>(u"leinwandAktionen"_s);
    ASSERT_TRUE(reihe);
    reihe->setMaximumWidth(mehr->sizeHint().width());
    warteEreignisse();
    ASSERT_FALSE(mehr->isHidden());
    for (const QString &name : aktionen)
        EXPECT_TRUE(imMenue(name)) << name.toStdString();
    // the entry runs the button's own action: the plan moved away is fitted again
    ZeichenLeinwand *l = seite->leinwand();
    l->setzeAnsicht({{500, 500}, 0.1});
    menueEintragDruecken(
        mehr->menu(), [](const QAction *a) { return a->objectName() == u"leinwandEinpassen"_s; });
    EXPECT_NE(l->ansicht(), (plan::Ansicht {{500, 500}, 0.1}));
    // an entry whose button refuses now refuses too
    auto *bearbeiten = seite->findChild<QPushButton *>(u"leinwandBearbeiten"_s);
    ASSERT_TRUE(bearbeiten && !bearbeiten->isEnabled() && imMenue(u"leinwandBearbeiten"_s));
    emit mehr->menu()->aboutToShow();
    for (QAction *a : mehr->menu()->actions())
        if (a->objectName() == u"leinwandBearbeiten"_s) {
            EXPECT_FALSE(a->isEnabled());
        }
    // wide again, the labels come back and the menu goes
    reihe->setMaximumWidth(QWIDGETSIZE_MAX);
    u.fenster.resize(1920, 800);
    warteEreignisse();
    EXPECT_TRUE(mehr->isHidden());
    EXPECT_EQ(seite->findChild<QPushButton *>(u"leinwandEinpassen"_s)->text(), u"Einpassen"_s);
}

// Cable mode on the real page: the banner's forward button in step 0 asks for the target room
// among several outlines, then taps draw the strands. A branch ends on a device or by a tap
// beside its last point, asks for its laying method and is stored on the floor; undo takes
// the whole strand back, in the drawing and the project.
TEST(LeinwandSeite, KabelstrangMitDerMausZeichnenUndZielraumWaehlen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    WandauslassInstanz wa;
    wa.id = u"wa1"_s;
    wa.raumId = u"buero1"_s;
    wa.position = {5, 0};
    wa.nummerLabel = u"WA-1"_s;
    wa.felderUnten = {WandauslassFeldTyp::steckdose230V};
    n->geraete().wandauslassSetzen(u"buero1"_s, wa);
    const auto etage = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        warteEreignisse();
        return *projekte::findeEtage(u.liste().liste(), pfad);
    };
    ASSERT_EQ(etage().raeume[0].wandauslaesse.size(), 1);

    // step 0 of cable mode with no target yet: the forward button lists the rooms
    InstallationsOperationen {*n}.installationsModusStarten({u"buero1"_s});
    InstallationsOperationen {*n}.installationsKabelPfadAktivieren();
    n->aendere([](ZeichenZustand &z) {
        z.kabelSchritt = 0;
        z.kabelZielraumId.reset();
    });
    warteEreignisse();
    auto *weiter = seite->findChild<QAbstractButton *>(u"installationsWeiter"_s);
    ASSERT_TRUE(weiter && weiter->isVisible());
    klickeImFenster(weiter);
    warteEreignisse();
    auto *liste = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->windowTitle(), u"Zielraum wählen"_s);
    QStringList namen;
    for (const CadPolygon &r : n->zustand().raumPolygone)
        namen.append(r.bezeichnung.value_or(QString()));
    QStringList gezeigt;
    for (int i = 0; auto *zeile = liste->findChild<QAbstractButton *>(u"auswahl%1"_s.arg(i)); ++i)
        gezeigt.append(zeile->text());
    EXPECT_EQ(gezeigt, namen);
    ASSERT_GE(namen.size(), 2);
    u.fotoInBeidenThemen(u"kabel_zielraum_waehlen"_s, liste);
    klickeImFenster(liste->findChild<QAbstractButton *>(u"auswahl0"_s));
    warteEreignisse();
    EXPECT_EQ(n->zustand().kabelSchritt, 1);
    EXPECT_EQ(n->zustand().kabelZielraumId, n->zustand().raumPolygone[0].id);
    EXPECT_EQ(n->zustand().aktiveEbene, ZeichenEbene::kabelstrang);
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::polygonZeichnen);

    // a list closed without a choice still starts drawing, without a target room
    n->aendere([](ZeichenZustand &z) {
        z.kabelSchritt = 0;
        z.kabelZielraumId.reset();
    });
    warteEreignisse();
    klickeImFenster(weiter);
    warteEreignisse();
    liste = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(liste);
    liste->reject();
    warteEreignisse();
    EXPECT_EQ(n->zustand().kabelSchritt, 1);
    EXPECT_FALSE(n->zustand().kabelZielraumId);

    const auto tippeAuf = [&](QPointF m) {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm(m * 50).toPoint());
        warteEreignisse();
    };
    const EtageModel vorher = etage();
    for (const QPointF frei : {QPointF(3, 2.5), QPointF(3, 4.6), QPointF(3, 0.6)})
        ASSERT_FALSE(zeichnen::kabelGeraetBei(vorher, frei * 50));
    const auto strang = [&](const QString &strangId) -> std::optional<KabelstrangModel> {
        for (const KabelstrangModel &s : etage().kabelstraenge)
            if (s.id == strangId)
                return s;
        return std::nullopt;
    };
    const auto verlegungWaehlen = [&](KabelVerlegungsart art, const QString &foto = {}) {
        cloudtest::warteBis([] {
            return dynamic_cast<KabelVerlegungsartDialog *>(QApplication::activeModalWidget());
        });
        auto *dialog = dynamic_cast<KabelVerlegungsartDialog *>(QApplication::activeModalWidget());
        EXPECT_TRUE(dialog);
        if (!dialog)
            return;
        if (!foto.isEmpty())
            u.fotoInBeidenThemen(foto, dialog);
        klickeImFenster(dialog->findChild<QAbstractButton *>(u"verlegung%1"_s.arg(int(art))));
        klickeImFenster(dialog->findChild<QAbstractButton *>(u"dialogPrimaer"_s));
        warteEreignisse();
    };

    // first branch: two free points, then the outlet on the wall ends it there
    const qsizetype straengeVorher = n->zustand().kabelstrangPolylines.size();
    tippeAuf({3, 2.5});
    tippeAuf({3, 4.6});
    EXPECT_EQ(n->zustand().aktiverKabelstrangAst.size(), 2);
    tippeAuf({5.3, 0.2});
    ASSERT_EQ(n->zustand().kabelstrangPolylines.size(), straengeVorher + 1);
    const CadPolyline erster = n->zustand().kabelstrangPolylines.last();
    ASSERT_EQ(erster.aeste.size(), 1);
    EXPECT_EQ(erster.aeste[0].size(), 3);
    EXPECT_EQ(erster.aeste[0].last(), QPointF(250, 0));
    EXPECT_TRUE(n->zustand().kabelstrangWartetAufVerlegungsart);
    verlegungWaehlen(KabelVerlegungsart::decke, u"kabel_verlegungsart"_s);
    EXPECT_FALSE(n->zustand().kabelstrangWartetAufVerlegungsart);
    cloudtest::warteBis([&] {
        const auto s = strang(erster.id);
        return s && s->aeste.size() == 1 && s->aeste[0].verlegungsart == KabelVerlegungsart::decke;
    });
    auto gespeichert = strang(erster.id);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->aeste[0].endObjektId, u"wa1"_s);
    EXPECT_FALSE(gespeichert->aeste[0].startObjektId);
    EXPECT_EQ(gespeichert->aeste[0].verlegungsart, KabelVerlegungsart::decke);
    // the next branch starts at the outlet the last one ended on
    EXPECT_EQ(n->zustand().aktiverKabelstrangAst, (QList<QPointF> {QPointF(250, 0)}));
    EXPECT_EQ(n->zustand().aktiverAstStartObjektId, u"wa1"_s);

    // second branch: from the outlet to a free point, ended by a tap beside that point
    tippeAuf({3, 0.6});
    tippeAuf({3.1, 0.6});
    ASSERT_EQ(n->zustand().kabelstrangPolylines.size(), straengeVorher + 2);
    const CadPolyline zweiter = n->zustand().kabelstrangPolylines.last();
    verlegungWaehlen(KabelVerlegungsart::kabelkanal);
    cloudtest::warteBis([&] { return strang(zweiter.id).has_value(); });
    gespeichert = strang(zweiter.id);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->aeste[0].startObjektId, u"wa1"_s);
    EXPECT_FALSE(gespeichert->aeste[0].endObjektId);
    EXPECT_EQ(gespeichert->aeste[0].punkte.size(), 2);
    u.fotoInBeidenThemen(u"kabel_straenge"_s);

    // one undo takes the whole second strand back, on the plan and in the project
    n->undo();
    warteEreignisse();
    EXPECT_EQ(n->zustand().kabelstrangPolylines.size(), straengeVorher + 1);
    cloudtest::warteBis([&] { return !strang(zweiter.id); });
    EXPECT_FALSE(strang(zweiter.id));
    EXPECT_TRUE(strang(erster.id));
}

// The guided electrical planning walked with the pointer from the project page: "2 · E-Planung"
// opens the floor at the board step with the board tool; the banner shows each step's title,
// hint, dots and buttons, and the installation toolbar the buttons of that step; a board and an
// outlet are placed by taps; forward leads to the outlets, back to the boards, forward twice to
// the cable path with cable drawing on. There a tap on the outlet starts a branch at it (no card
// opens), and a tap on the board ends it there. Taking the planning up again from its kept
// progress activates that room and goes on to the cable path with the room as target.
TEST(LeinwandSeite, InstallationsSchritteVonDerProjektseiteMitDerMaus)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    u.fenster.resize(1400, 900);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + id);
    warteEreignisse();
    const auto klicke = [](QWidget *w) {
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        klickeImFenster(w);
    };
    const auto knopf = [&](const QString &name) {
        return u.router->aktuelleSeite()->findChild<QAbstractButton *>(name);
    };
    // the guided planning from the project page's speed dial, answering its question
    const auto ePlanung = [&](const QString &antwort) {
        klicke(knopf(u"fab_speed_dial"_s));
        klicke(knopf(u"fab_sd_eplanung_ausfuehrlich"_s));
        QAbstractButton *gewaehlt = nullptr;
        for (auto *d : u.router->aktuelleSeite()->findChildren<QMessageBox *>(u"ePlanungDialog"_s))
            if (d->isVisible())
                for (QAbstractButton *k : d->buttons())
                    if (k->text() == antwort)
                        gewaehlt = k;
        klicke(gewaehlt);
        return qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    };
    LeinwandSeite *seite = ePlanung(u"Starten"_s);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const auto z = [&]() -> const ZeichenZustand & { return n->zustand(); };
    const auto etage = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        warteEreignisse();
        return *projekte::findeEtage(u.liste().liste(), pfad);
    };
    auto *banner = seite->findChild<QWidget *>(u"installationsBanner"_s);
    ASSERT_TRUE(banner);
    const auto text = [&](const QString &name) {
        auto *t = banner->findChild<QLabel *>(name);
        return t && t->isVisible() ? t->text() : QString();
    };
    const auto sichtbar = [&](const QString &name) {
        auto *w = banner->findChild<QWidget *>(name);
        return w && w->isVisible();
    };
    const auto punkt = [&] {
        return banner->findChild<QWidget *>(u"installationsPunkte"_s)->property("gezeigt").toInt();
    };
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    const auto leiste = [&] {
        QStringList namen;
        for (auto *k : werkzeuge->findChildren<QWidget *>())
            if (k->isVisible()
                && (k->objectName().startsWith(u"installation"_s)
                    || k->objectName().startsWith(u"werkzeug"_s)))
                namen.append(k->objectName());
        return namen;
    };
    const auto tippe = [&](QPointF m) {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm(m * 50).toPoint());
        warteEreignisse();
    };
    const auto offen = [&]<typename D>(D *) -> D * {
        for (auto *d : l->findChildren<D *>())
            if (d->isVisible())
                return d;
        return nullptr;
    };

    // the board step: its tool, title, hint and first dot, forward only
    EXPECT_TRUE(z().installationsModus);
    EXPECT_EQ(z().installationsSchritt, 0);
    EXPECT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::uvSetzen);
    EXPECT_EQ(z().aktiveEbene, ZeichenEbene::leuchten);
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(text(u"installationsKopf"_s), u"Installation"_s);
    EXPECT_EQ(text(u"installationsSchritt"_s), u"Unterverteilung setzen (Schritt 1 von 3)"_s);
    EXPECT_EQ(text(u"installationsInfo"_s), u"UV auf der Etage platzieren · dann \"Weiter\""_s);
    EXPECT_EQ(punkt(), 1);
    EXPECT_FALSE(sichtbar(u"installationsZurueck"_s));
    EXPECT_TRUE(sichtbar(u"installationsWeiter"_s));
    EXPECT_FALSE(sichtbar(u"kabelBannerSchritt"_s));
    EXPECT_EQ(
        leiste(),
        (QStringList {
            u"werkzeugWaehlen"_s, u"installationUv"_s, u"installationHkv"_s, u"werkzeugUndo"_s}));
    u.fotoInBeidenThemen(u"installation_schritt1"_s);
    klicke(werkzeuge->findChild<QWidget *>(u"installationUv"_s));
    EXPECT_EQ(z().aktiveEbene, ZeichenEbene::unterverteilung);
    EXPECT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::uvSetzen);
    // a board by a tap in the first office
    tippe({5.5, 2.5});
    UvKonfigDialog *uvDialog = offen(static_cast<UvKonfigDialog *>(nullptr));
    ASSERT_TRUE(uvDialog);
    klicke(uvDialog->primaerKnopf());
    ASSERT_EQ(etage().unterverteilungen.size(), 1);
    const UnterverteilungInstanz uv = etage().unterverteilungen[0];

    // forward: outlets and sensors, with back
    klicke(banner->findChild<QWidget *>(u"installationsWeiter"_s));
    EXPECT_EQ(z().installationsSchritt, 2);
    EXPECT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::wandauslassSetzen);
    EXPECT_EQ(z().aktiveEbene, ZeichenEbene::wandauslass);
    EXPECT_EQ(text(u"installationsSchritt"_s), u"Wandauslässe & Sensoren (Schritt 2 von 3)"_s);
    EXPECT_EQ(text(u"installationsInfo"_s),
              u"Wandauslass- und Sensor-Ebene aktiv · WA auf Wände, Sensoren in Räume tippen"_s);
    EXPECT_EQ(punkt(), 2);
    EXPECT_TRUE(sichtbar(u"installationsZurueck"_s));
    EXPECT_TRUE(sichtbar(u"installationsWeiter"_s));
    EXPECT_EQ(leiste(),
              (QStringList {u"werkzeugWaehlen"_s,
                            u"installationWandauslass"_s,
                            u"installationSensor"_s,
                            u"werkzeugUndo"_s}));
    u.fotoInBeidenThemen(u"installation_schritt2"_s);
    // an outlet on the first office's window wall
    tippe({4.5, 0});
    WandauslassKonfigDialog *waDialog = offen(static_cast<WandauslassKonfigDialog *>(nullptr));
    ASSERT_TRUE(waDialog);
    klicke(waDialog->findChild<QWidget *>(u"waFertig"_s));
    ASSERT_EQ(etage().raeume[0].wandauslaesse.size(), 1);
    const WandauslassInstanz wa = etage().raeume[0].wandauslaesse[0];

    // back to the boards, over the same rooms
    const QStringList raeume = z().installationsRaumIds;
    klicke(banner->findChild<QWidget *>(u"installationsZurueck"_s));
    EXPECT_EQ(z().installationsSchritt, 0);
    EXPECT_EQ(z().installationsRaumIds, raeume);
    EXPECT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::uvSetzen);
    EXPECT_FALSE(sichtbar(u"installationsZurueck"_s));

    // forward twice: the cable path, cable drawing on, the cable banner instead
    klicke(banner->findChild<QWidget *>(u"installationsWeiter"_s));
    klicke(banner->findChild<QWidget *>(u"installationsWeiter"_s));
    EXPECT_EQ(z().installationsSchritt, 3);
    EXPECT_TRUE(z().kabelmodusAktiv);
    EXPECT_EQ(z().kabelSchritt, 1);
    EXPECT_TRUE(z().kabelstrangHauptId);
    EXPECT_EQ(z().aktiveEbene, ZeichenEbene::kabelstrang);
    EXPECT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::polygonZeichnen);
    EXPECT_EQ(text(u"kabelBannerSchritt"_s), u"Schritt 2 / 2"_s);
    EXPECT_TRUE(text(u"installationsSchritt"_s).startsWith(u"Kabel zeichnen  ·  "_s));
    EXPECT_FALSE(sichtbar(u"installationsPunkte"_s));
    EXPECT_FALSE(sichtbar(u"installationsKopf"_s));
    EXPECT_EQ(leiste(),
              (QStringList {u"werkzeugWaehlen"_s,
                            u"installationAuto"_s,
                            u"installationKabel"_s,
                            u"werkzeugUndo"_s}));

    // a tap on the outlet starts a branch there; no cable card opens
    tippe(wa.position);
    EXPECT_EQ(z().aktiverKabelstrangAst, (QList<QPointF> {wa.position * 50}));
    EXPECT_EQ(z().aktiverAstStartObjektId, wa.id);
    EXPECT_FALSE(z().kabelKonfigWaId);
    auto *karte = l->findChild<QWidget *>(u"waKabelKonfigPanel"_s);
    EXPECT_TRUE(!karte || !karte->isVisible());
    EXPECT_TRUE(leiste().contains(u"installationAbschliessen"_s));
    tippe({3, 2.5});
    u.fotoInBeidenThemen(u"installation_kabel"_s);
    // the board ends it there
    const qsizetype straenge = z().kabelstrangPolylines.size();
    tippe(uv.position);
    ASSERT_EQ(z().kabelstrangPolylines.size(), straenge + 1);
    const QString strangId = z().kabelstrangPolylines.last().id;
    cloudtest::warteBis(
        [] { return dynamic_cast<KabelVerlegungsartDialog *>(QApplication::activeModalWidget()); });
    auto *verlegung = dynamic_cast<KabelVerlegungsartDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(verlegung);
    klicke(verlegung->findChild<QAbstractButton *>(u"dialogPrimaer"_s));
    std::optional<KabelstrangAst> ast;
    cloudtest::warteBis([&] {
        for (const KabelstrangModel &s : etage().kabelstraenge)
            if (s.id == strangId && !s.aeste.isEmpty())
                ast = s.aeste[0];
        return ast.has_value();
    });
    ASSERT_TRUE(ast);
    EXPECT_EQ(ast->startObjektId, wa.id);
    EXPECT_EQ(ast->endObjektId, uv.id);
    EXPECT_EQ(ast->punkte.size(), 3);

    // taken up again from the kept progress: the second room, then its cable path
    u.kontext->einstellungen().setzeGanz(InstallationsBanner::fortschrittSchluessel(id), 1);
    klicke(u.router->aktuelleSeite()->findChild<QAbstractButton *>(u"zurueckKnopf"_s));
    ASSERT_EQ(u.router->ort(), u"/projekt/"_s + id);
    seite = ePlanung(u"Weitermachen"_s);
    ASSERT_TRUE(seite && seite->leinwand());
    n = seite->leinwand()->notifier();
    ASSERT_GE(raeume.size(), 2);
    EXPECT_EQ(z().installationsSchritt, 3);
    EXPECT_TRUE(z().kabelmodusAktiv);
    EXPECT_EQ(z().kabelSchritt, 1);
    EXPECT_EQ(z().kabelZielraumId, raeume[1]);
    // what the room step left: that room chosen
    EXPECT_EQ(z().auswahl.id(ElementArt::raum), raeume[1]);
    banner = seite->findChild<QWidget *>(u"installationsBanner"_s);
    ASSERT_TRUE(banner);
    auto *hinweisText = banner->findChild<QLabel *>(u"kabelBannerHinweis"_s);
    ASSERT_TRUE(hinweisText);
    EXPECT_TRUE(hinweisText->text().startsWith(u"Zeichne alle Kabelstränge in \""_s))
        << hinweisText->text().toStdString();

    // the cable step's toolbar: "Wählen", then "Kabel" again, two free points and "Abschl."
    l = seite->leinwand();
    werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    klicke(werkzeuge->findChild<QWidget *>(u"werkzeugWaehlen"_s));
    EXPECT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::auswaehlen);
    klicke(werkzeuge->findChild<QWidget *>(u"installationKabel"_s));
    EXPECT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::polygonZeichnen);
    EXPECT_EQ(z().aktiveEbene, ZeichenEbene::kabelstrang);
    const qsizetype vorAbschluss = z().kabelstrangPolylines.size();
    tippe({8.5, 2.5});
    tippe({8.5, 4.6});
    klicke(werkzeuge->findChild<QWidget *>(u"installationAbschliessen"_s));
    EXPECT_EQ(z().kabelstrangPolylines.size(), vorAbschluss + 1);
    cloudtest::warteBis(
        [] { return dynamic_cast<KabelVerlegungsartDialog *>(QApplication::activeModalWidget()); });
    verlegung = dynamic_cast<KabelVerlegungsartDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(verlegung);
    klicke(verlegung->findChild<QAbstractButton *>(u"dialogPrimaer"_s));
    // the cable banner's back ends cable drawing and returns to the outlets
    klicke(banner->findChild<QWidget *>(u"installationsZurueck"_s));
    EXPECT_FALSE(z().kabelmodusAktiv);
    EXPECT_EQ(z().installationsSchritt, 2);
    EXPECT_EQ(text(u"installationsSchritt"_s), u"Wandauslässe & Sensoren (Schritt 2 von 3)"_s);
    EXPECT_EQ(leiste(),
              (QStringList {u"werkzeugWaehlen"_s,
                            u"installationWandauslass"_s,
                            u"installationSensor"_s,
                            u"werkzeugUndo"_s}));

    // a step beyond the cable path (no operation sets one): the third title alone, no buttons
    n->aendere([](ZeichenZustand &zustand) { zustand.installationsSchritt = 4; });
    warteEreignisse();
    EXPECT_EQ(text(u"installationsSchritt"_s), u"Verkabeln (Schritt 3 von 3)"_s);
    EXPECT_EQ(text(u"installationsInfo"_s), QString());
    EXPECT_EQ(punkt(), 3);
    EXPECT_FALSE(sichtbar(u"installationsZurueck"_s));
    EXPECT_FALSE(sichtbar(u"installationsWeiter"_s));
}

// On the plan of the whole site and of a building, with the mouse: the title names the level;
// clicks at one spot step from the room drawn on top (of whichever floor) to its building and to
// the site's terrain, each shown in the panel; the luminaire tool sets an outdoor luminaire
// beside the buildings, drawn there and lit by the site's calculation, and undone by the
// toolbar; back on the floor the title and the picks are the floor's again.
TEST(LeinwandSeite, AussenleuchteUndUmrisseAufDemGrundstueckMitDerMaus)
{
    LeinwandUmgebung u;
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    ProjektModel p = *projekte::findeProjekt(u.liste().liste(), id);
    GrundstueckModel &g = p.grundstuecke[0];
    g.bezeichnung = u"Liegenschaft Nord"_s;
    // outlines carry their record's id, as the canvas draws them
    CanvasPolygon umriss;
    umriss.id = u"b"_s;
    umriss.punkte = {{0, 0}, {900, 0}, {900, 350}, {0, 350}};
    g.gebaeude[0].gebaeudePolygone = {umriss};
    CanvasPolygon gelaende;
    gelaende.id = u"g"_s;
    gelaende.punkte = {{-300, -300}, {1200, -300}, {1200, 700}, {-300, 700}};
    g.gelaendePolygone = {gelaende};
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const projekte::KnotenPfad gPfad {id, u"g"_s};
    const auto grundstueck = [&] { return *projekte::findeGrundstueck(u.liste().liste(), gPfad); };
    const auto titel = [&] {
        auto *t = seite->findChild<QLabel *>(u"seitenTitel"_s);
        return t ? t->text() : QString();
    };
    const auto klick = [&](QPointF welt) {
        const QPointF pos = l->ansicht().zuBildschirm(welt);
        maus(l, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        maus(l, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    };
    const auto panelTexte = [&] {
        warteEreignisse();
        QStringList texte;
        for (const QLabel *x : seite->panel()->findChildren<QLabel *>())
            texte.append(x->text());
        return texte;
    };
    const auto panelKnopf = [&](const QString &name) {
        warteEreignisse();
        return seite->panel()->findChild<QAbstractButton *>(name);
    };
    const auto waehle = [&](const QString &menue, const QString &text) {
        menueEintragDruecken(seite->findChild<QMenu *>(menue), text);
        warteEreignisse();
    };
    EXPECT_EQ(titel(), u"Haus A · Erdgeschoss"_s);

    auto *grundstueckChip = seite->findChild<QAbstractButton *>(u"kontextGrundstueck"_s);
    ASSERT_TRUE(grundstueckChip);
    klickeImFenster(grundstueckChip);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    EXPECT_EQ(titel(), u"Liegenschaft Nord"_s);
    // the whole terrain in view
    l->setzeAnsicht({{150, 150}, 0.4});

    // the upper floor's hall lies on top of the office below it
    klick({150, 100});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"halle"_s);
    EXPECT_TRUE(panelTexte().contains(u"Halle"_s));
    EXPECT_TRUE(panelKnopf(u"panelBearbeiten"_s));
    EXPECT_FALSE(panelKnopf(u"panelRaumKonfigurieren"_s)) << "the hall is not on the open floor";
    klick({150, 100});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::gebaeude), u"b"_s);
    EXPECT_TRUE(panelTexte().contains(u"Haus A"_s));
    klick({150, 100});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::gelaende), u"g"_s);
    EXPECT_TRUE(panelTexte().contains(u"Liegenschaft Nord"_s));
    u.fotoInBeidenThemen(u"plan_grundstueck_auswahl"_s);

    // an outdoor luminaire beside the building, one step
    n->aendere([&](ZeichenZustand &z) { z.pendingLeuchtenId = typ.id; });
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    WerkzeugOperationen {*n}.ebeneWechseln(ZeichenEbene::leuchten);
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    const auto raumLeuchten = [&] {
        qsizetype anzahl = 0;
        for (const GebaeudeModel &b : grundstueck().gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume)
                    anzahl += r.leuchten.size();
        return anzahl;
    };
    const qsizetype raumLeuchtenVorher = raumLeuchten();
    const std::size_t schritte = n->commandStack().groesse();
    klick({1000, 500});
    cloudtest::warteBis([&] { return grundstueck().leuchten.size() == 1; });
    ASSERT_EQ(grundstueck().leuchten.size(), 1);
    EXPECT_EQ(grundstueck().leuchten[0].leuchtenId, typ.id);
    EXPECT_DOUBLE_EQ(grundstueck().leuchten[0].montagehoeheM, 4.0);
    EXPECT_NEAR(grundstueck().leuchten[0].position.x(), 20, 0.05);
    EXPECT_NEAR(grundstueck().leuchten[0].position.y(), 10, 0.05);
    EXPECT_EQ(hinweis(u), u"Außenleuchte platziert (4 m Montagehöhe)"_s);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    // the step leaves the drawing as it was, and still the undo button offers it
    EXPECT_TRUE(werkzeuge->knopf(u"werkzeugUndo"_s)->isEnabled());
    ASSERT_EQ(l->planEingabe().leuchten.size(), 1);
    EXPECT_TRUE(l->planEingabe().leuchtenTypen.contains(typ.id));
    u.fotoInBeidenThemen(u"plan_grundstueck_aussenleuchte"_s);
    EXPECT_EQ(raumLeuchten(), raumLeuchtenVorher) << "no room gets it";
    // a room belongs to its floor
    klick({150, 100});
    EXPECT_EQ(hinweis(u),
              u"Bitte zuerst eine Etage öffnen, um Leuchten in Räumen zu platzieren."_s);
    EXPECT_EQ(grundstueck().leuchten.size(), 1);

    // the site's calculation lights the terrain with it
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    klick({1000, 500});
    ASSERT_EQ(n->zustand().auswahl.id(ElementArt::gelaende), u"g"_s);
    auto *berechnen = panelKnopf(u"panelGelaendeBerechnen"_s);
    ASSERT_TRUE(berechnen);
    klickeImFenster(berechnen);
    cloudtest::warteBis([&] { return grundstueck().gelaendeLuxGitter.has_value(); });
    ASSERT_TRUE(grundstueck().gelaendeLuxGitter);
    EXPECT_FALSE(grundstueck().gelaendeLuxGitter->isEmpty());

    // the toolbar's undo takes it back
    ASSERT_TRUE(werkzeuge->knopf(u"werkzeugUndo"_s)->isEnabled());
    klickeImFenster(werkzeuge->knopf(u"werkzeugUndo"_s));
    cloudtest::warteBis([&] { return grundstueck().leuchten.isEmpty(); });
    EXPECT_TRUE(grundstueck().leuchten.isEmpty());
    EXPECT_TRUE(l->planEingabe().leuchten.isEmpty());

    // the building: its name as the title, its upper floor's hall picked, nothing left over
    auto *gebaeudeChip = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(gebaeudeChip);
    klickeImFenster(gebaeudeChip);
    warteEreignisse();
    EXPECT_EQ(titel(), u"Haus A"_s);
    EXPECT_FALSE(n->zustand().auswahl.id(ElementArt::gelaende));
    klick({150, 100});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"halle"_s);
    u.fotoInBeidenThemen(u"plan_gebaeude_raum"_s);

    // the floor again
    waehle(u"kontextEtageMenue"_s, u"Erdgeschoss"_s);
    EXPECT_FALSE(l->uebersicht());
    EXPECT_EQ(titel(), u"Haus A · Erdgeschoss"_s);
    EXPECT_FALSE(n->zustand().auswahl.id(ElementArt::raum)) << "the hall is not on this floor";
    klick({250, 150});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"buero1"_s);
}

// In the section of the whole building, picked in the bar above the drawing, a luminaire of the
// upper floor is dragged down and along with the mouse: the picture follows, the release stores
// it in the upper floor's room as one step, the drawing keeps the open floor, and undo puts the
// luminaire back.
TEST(LeinwandSeite, GebaeudeSchnittLeuchteDerOberenEtageMitDerMaus)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    auto *haus = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(haus);
    klickeImFenster(haus);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    const auto leuchte = [&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"og"_s, u"halle"_s});
        return r ? r->leuchten.value(0) : LeuchtenInstanz {};
    };
    const LeuchtenInstanz vorher = leuchte();
    ASSERT_FALSE(vorher.id.isEmpty());
    const std::size_t schritte = n->commandStack().groesse();
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt); };
    // seen from the south, hanging 2.8 m above the upper floor, which stands on the ground
    // floor's 2.8 m
    const QPointF von(vorher.position.x() * 50, -280);
    const QPointF nach = von + QPointF(25, 25);
    maus(l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        maus(l,
             QEvent::MouseMove,
             bild(von + (nach - von) * (i / 10.0)),
             Qt::NoButton,
             Qt::LeftButton);
    EXPECT_EQ(leuchte(), vorher) << "stored only at the end";
    u.fotoInBeidenThemen(u"gebaeudeschnitt_leuchte_ziehen"_s);
    maus(l, QEvent::MouseButtonRelease, bild(nach), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });

    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::leuchte),
              (ElementRef {ElementArt::leuchte, vorher.id, u"halle"_s}));
    EXPECT_NEAR(leuchte().montagehoeheM, 2.3, 1e-6);
    EXPECT_NEAR(leuchte().position.x(), vorher.position.x() + 0.5, 1e-6);
    EXPECT_EQ(leuchte().position.y(), vorher.position.y());
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_FALSE(n->zustand().leuchtenProRaum.contains(u"halle"_s));
    u.fotoInBeidenThemen(u"gebaeudeschnitt_leuchte_gewaehlt"_s);

    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(leuchte(), vorher);
}

// "Rettung" in the toolbar draws an escape route by clicks in the rooms; a click beside every
// room is refused with a notice, and the finish button stores the route on the floor.
TEST(LeinwandSeite, RettungswegMitDerMausZeichnen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{40, 40}, 0.5});
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt).toPoint(); };
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    klickeImFenster(werkzeuge->knopf(u"auswahlRettung"_s));
    warteEreignisse();
    ASSERT_EQ(n->zustand().aktiveEbene, ZeichenEbene::rettungsweg);

    // from the first office down into the corridor and along it; below the corridor lies no room
    for (const QPointF p : {QPointF(140, 110), QPointF(140, 290), QPointF(760, 290)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({760, 480}));
    warteEreignisse();
    EXPECT_EQ(n->zustand().aktiverRettungswegAst.size(), 3);
    EXPECT_TRUE(n->zustand().aktivePunkte.isEmpty());
    EXPECT_EQ(hinweis(u), u"Rettungsweg nur innerhalb von Räumen möglich."_s);
    u.fotoInBeidenThemen(u"rettungsweg_zeichnen"_s);

    auto *fertig = werkzeuge->knopf(u"werkzeugRettungswegAbschliessen"_s);
    ASSERT_TRUE(fertig);
    klickeImFenster(fertig);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    const EtageModel *eg = projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    ASSERT_TRUE(eg);
    ASSERT_EQ(eg->rettungswege.size(), 1);
    ASSERT_EQ(eg->rettungswege[0].aeste.size(), 1);
    EXPECT_EQ(eg->rettungswege[0].aeste[0].punkte.size(), 3);
    EXPECT_TRUE(n->zustand().aktiverRettungswegAst.isEmpty());
}

// A shelf on the upper floor, dragged with the mouse in the building's section, moves along the
// section and up off its floor; the release writes that floor once, one step undo takes back.
TEST(LeinwandSeite, GebaeudeSchnittMoebelDerOberenEtageMitDerMaus)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    MoebelInstanz regal = moebel(u"regal"_s, {5, 3}, 1.2, 0.5);
    regal.hoeheM = 1;
    og.moebel = {regal};
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    auto *haus = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(haus);
    klickeImFenster(haus);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    const auto gespeichert = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"og"_s});
        return e ? e->moebel.value(0) : MoebelInstanz {};
    };
    const std::size_t schritte = n->commandStack().groesse();
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt); };
    // seen from the south, 1 m high on the upper floor, which stands on the ground floor's 2.8 m
    const QPointF von(5 * 50, -140 - 25);
    const QPointF nach = von + QPointF(25, -25);
    maus(l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        maus(l,
             QEvent::MouseMove,
             bild(von + (nach - von) * (i / 10.0)),
             Qt::NoButton,
             Qt::LeftButton);
    EXPECT_EQ(gespeichert(), regal) << "stored only at the end";
    u.fotoInBeidenThemen(u"gebaeudeschnitt_moebel_ziehen"_s);
    maus(l, QEvent::MouseButtonRelease, bild(nach), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });

    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::moebel),
              (ElementRef {ElementArt::moebel, u"regal"_s, u"og"_s}));
    EXPECT_NEAR(gespeichert().positionM.x(), 5.5, 1e-6);
    EXPECT_EQ(gespeichert().positionM.y(), 3);
    EXPECT_NEAR(gespeichert().bodenabstandM, 0.5, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    const EtageModel *eg = projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    ASSERT_TRUE(eg);
    EXPECT_EQ(eg->moebel.size(), 4) << "the ground floor keeps its own";

    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(gespeichert(), regal);
}

// The 3D view tells how its mouse works in a hint beside its orbit/pan switch, and names the
// paint tool while that is chosen; the plan shows no hint.
TEST(LeinwandSeite, DreiDHinweisNebenDemUmschalter)
{
    LeinwandUmgebung u;
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    LeinwandPlakette *hinweis = l->overlays().seitenansichtBanner();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sicht3D"_s));
    warteEreignisse();
    ASSERT_EQ(l->sicht(), LeinwandSicht::dreiD);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !l->dreiD().bild().isNull(); }));
    ASSERT_TRUE(hinweis->isVisible());
    EXPECT_EQ(
        hinweis->texte(),
        QStringList {u"Isometrische 3D-Ansicht – Maus links zum Drehen, rechts zum Pannen"_s});
    const QRectF schalter = l->dreiD().schwenkenKnopf().united(l->dreiD().verschiebenKnopf());
    const auto nebenDemSchalter = [&] {
        const QRect g = hinweis->geometry();
        EXPECT_FALSE(QRectF(g).intersects(schalter)) << "beside the switch, not over it";
        EXPECT_LE(g.right(), l->width());
        return g;
    };
    const QRect breit = nebenDemSchalter();
    EXPECT_EQ(breit.width(), hinweis->sizeHint().width()) << "the whole line is shown";
    EXPECT_TRUE(breit.left() > schalter.right() || breit.top() > schalter.bottom());
    u.fotoInBeidenThemen(u"dreid_hinweis"_s);

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::materialFaerben);
    warteEreignisse();
    EXPECT_EQ(hinweis->texte(),
              QStringList {u"Mal-Werkzeug: Wand, Boden oder Decke antippen zum Bemalen"_s});
    u.fotoInBeidenThemen(u"dreid_hinweis_malen"_s);
    // on a wide canvas the line sits right of the switch; on a narrow one under it
    u.fenster.resize(1800, u.fenster.height());
    warteEreignisse();
    const QRect rechts = nebenDemSchalter();
    EXPECT_GT(rechts.left(), schalter.right());
    EXPECT_EQ(rechts.width(), hinweis->sizeHint().width());
    u.fenster.resize(900, u.fenster.height());
    warteEreignisse();
    EXPECT_GT(nebenDemSchalter().top(), schalter.bottom());

    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtDraufsicht"_s));
    warteEreignisse();
    EXPECT_FALSE(hinweis->isVisible());
}

TEST(LeinwandSeite, MoebelModellImGrundrissUndImSchnitt)
{
    LeinwandUmgebung u;
    const QString projektId = u.projekt();
    ProjektModel p = u.liste().liste()[projekte::finde(u.liste().liste(), projektId)];
    const auto stuhl = [](const QString &id, QPointF position, double winkel) {
        MoebelInstanz m = moebel(id, position, 0.5, 0.5, winkel);
        m.typ = MoebelTyp::buerostuhl;
        m.bezeichnung = u"Bürostuhl Flex"_s;
        m.hoeheM = 0.9;
        return m;
    };
    // four chairs at the first desk, their backrests away from it, and a washbasin carrying
    // the chair's name, which keeps its symbol
    SanitaerInstanz becken;
    becken.id = u"wb"_s;
    becken.bezeichnung = u"Bürostuhl Flex"_s;
    becken.positionM = {5.4, 4.4};
    becken.breiteM = 0.6;
    becken.tiefeM = 0.45;
    EtageModel &eg = p.grundstuecke[0].gebaeude[0].etagen[0];
    eg.moebel += {stuhl(u"st1"_s, {2.6, 2.75}, 0),
                  stuhl(u"st2"_s, {3.4, 2.75}, 0),
                  stuhl(u"st3"_s, {2.6, 1.25}, 180),
                  stuhl(u"st4"_s, {3.4, 1.25}, 180)};
    eg.sanitaer = {becken};
    cloudtest::warte(u.liste().projektAktualisieren(p));

    QFile glb(testDatei(u"raster/stuhl.glb"_s));
    ASSERT_TRUE(glb.open(QIODevice::ReadOnly));
    const QByteArray bytes = glb.readAll();
    QStringList gefragt;
    GlbMeshLader lader({[&](const QString &adresse) {
                            gefragt.append(adresse);
                            return QtFuture::makeReadyFuture(bytes);
                        },
                        u.tmp.filePath(u"glb_cache"_s),
                        &u.kontext->uhr()});
    auto *seite = u.oeffne(projektId);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    l->setzeModellLader(&lader);
    MoebelPreset vorlage;
    vorlage.bezeichnung = u"Bürostuhl Flex"_s;
    vorlage.mesh3dUrl = u"https://speicher.example/stuhl.glb"_s;
    l->setzeModellVorlagen({vorlage}, {});
    // close to the desk: 4 px a drawing unit, the desk's centre in the middle of the canvas
    const auto naeher = [&] {
        const double s = 4;
        l->setzeAnsicht({QPointF(l->width() / 2.0, l->height() / 2.0) - QPointF(150, 100) * s, s});
    };
    naeher();
    // the plan asks for the model once and draws it when it is there
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return l->planEingabe().moebelModelle.size() == 4; },
                                      std::chrono::milliseconds(10000)));
    warteEreignisse();
    EXPECT_EQ(gefragt, QStringList {vorlage.mesh3dUrl.value()});
    EXPECT_FALSE(l->planEingabe().moebelModelle.contains(u"wb"_s));
    const QImage mitModell = l->grab().toImage();
    u.fotoInBeidenThemen(u"grundriss_moebelmodelle"_s);

    // without the catalogue entry the chairs are symbols again, and only the chairs change
    l->setzeModellVorlagen({}, {});
    warteEreignisse();
    EXPECT_TRUE(l->planEingabe().moebelModelle.isEmpty());
    const QImage ohneModell = l->grab().toImage();
    ASSERT_EQ(mitModell.size(), ohneModell.size());
    QRectF stuehle;
    for (const QString &id : {u"st1"_s, u"st2"_s, u"st3"_s, u"st4"_s})
        for (const MoebelInstanz &m : eg.moebel)
            if (m.id == id)
                stuehle = stuehle.united(QRectF(m.positionM - QPointF(0.3, 0.3), QSizeF(0.6, 0.6)));
    const QRectF feld(l->ansicht().zuBildschirm(stuehle.topLeft() * plan::einheitenProMeter),
                      l->ansicht().zuBildschirm(stuehle.bottomRight() * plan::einheitenProMeter));
    qsizetype anders = 0, aussen = 0;
    for (int y = 0; y < mitModell.height(); ++y)
        for (int x = 0; x < mitModell.width(); ++x)
            if (mitModell.pixel(x, y) != ohneModell.pixel(x, y)) {
                ++anders;
                aussen += !feld.contains(QPointF(x + 0.5, y + 0.5));
            }
    EXPECT_GT(anders, 1000);
    EXPECT_EQ(aussen, 0);

    // seen from the east the chairs stand as their models' side outlines
    l->setzeModellVorlagen({vorlage}, {});
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtOst"_s));
    warteEreignisse();
    ASSERT_EQ(l->sicht(), LeinwandSicht::ostSchnitt);
    EXPECT_EQ(l->schnittEingabe().moebelModelle.size(), 4);
    // close to the desk, which stands 2 m along the section's axis
    l->setzeAnsicht({QPointF(l->width() / 2.0, l->height() / 2.0) - QPointF(-100, -25) * 4.0, 4});
    warteEreignisse();
    const QImage schnittModell = l->grab().toImage();
    u.fotoInBeidenThemen(u"schnitt_moebelmodelle"_s);
    l->setzeModellVorlagen({}, {});
    warteEreignisse();
    EXPECT_NE(l->grab().toImage(), schnittModell) << "the boxes stand in without the models";
    EXPECT_EQ(gefragt.size(), 1);
}

// A click on a room selects it; a click on the room already selected opens its editor.
TEST(LeinwandSeite, KlickAufDenGewaehltenRaumOeffnetDenEditor)
{
    LeinwandUmgebung u;
    auto *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const auto klick = [&](QPointF welt) {
        const QPointF pos = l->ansicht().zuBildschirm(welt);
        maus(l, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        maus(l, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
    };
    const auto sheet = [&] {
        auto *s = seite->findChild<RaumBearbeitenSheet *>(u"raumBearbeitenSheet"_s);
        return s && s->isVisible() ? s : nullptr;
    };
    klick({250, 150});
    ASSERT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"buero1"_s);
    EXPECT_FALSE(sheet()) << "the first click only selects";
    klick({252, 151});
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return sheet() != nullptr; }));
    EXPECT_EQ(sheet()->findChild<FormularTextfeld *>(u"raumName"_s)->text(), u"Büro 1"_s);
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"buero1"_s);
}

// The results panel lies over the whole window, not over the canvas: a page pushed over the
// canvas hides it, and coming back shows it again as it was; its button still closes it.
TEST(LeinwandSeite, ErgebnisPanelWeichtEinerSeiteDarueber)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite);
    ErgebnisPanelButton *knopf = seite->ebenenLeiste()->ergebnisKnopf();
    klickeImFenster(knopf);
    cloudtest::warteBis([&] { return knopf->overlay() != nullptr; });
    QPointer<ErgebnisOverlay> o = knopf->overlay();
    ASSERT_TRUE(o && o->isVisible());

    u.router->push(u"/projekt/"_s + id + u"/raum/buero1"_s);
    warteEreignisse();
    ASSERT_NE(u.router->aktuelleSeite(), seite);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->isVisible());
    EXPECT_TRUE(knopf->offen());

    u.router->pop();
    warteEreignisse();
    ASSERT_EQ(u.router->aktuelleSeite(), seite);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->isVisible());
    EXPECT_TRUE(o->panel()->isVisible());

    // the panel's layer lies over the button: the press on the button's place closes it
    drueckeAufStelle(knopf, true);
    cloudtest::warteBis([&] { return !o; });
    EXPECT_FALSE(knopf->offen());
}

// The results beside the plan used to hold the window 340 px wider than the plan's least width;
// on a narrow window they now lie over the plan's right side in their full width and the window
// gets as narrow as asked. The property panel, over the plan as well, stays uncovered.
TEST(LeinwandSeite, ErgebnisSpalteLiegtImSchmalenFensterUeberDemPlan)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel() && seite->ergebnisAnordnung());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    auto *spalte = seite->findChild<QScrollArea *>(u"leinwandErgebnisse"_s);
    ASSERT_TRUE(spalte);
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandErgebnisseKnopf"_s));
    warteEreignisse();
    ASSERT_TRUE(spalte->isVisible());
    const QString leuchte = n->zustand().leuchtenProRaum.value(u"buero1"_s).first().id;
    const auto rechteck = [&](QWidget *w) {
        return QRect(w->mapTo(&u.fenster, QPoint(0, 0)), w->size());
    };
    for (const int breite : {1280, 640, 480}) {
        SCOPED_TRACE(breite);
        fensterZiehen(u.fenster, breite, 700);
        warteEreignisse();
        EXPECT_EQ(u.fenster.width(), breite);
        EXPECT_LE(u.fenster.minimumSizeHint().width(), breite);
        ASSERT_TRUE(spalte->isVisible());
        const QRect plan = rechteck(l);
        const QRect ergebnisse = rechteck(spalte);
        EXPECT_TRUE(u.fenster.rect().contains(ergebnisse));
        EXPECT_GE(plan.width(), 200);
        EXPECT_EQ(seite->ergebnisAnordnung()->schwebend(), breite < 1280);
        if (seite->ergebnisAnordnung()->schwebend()) {
            EXPECT_TRUE(ergebnisse.intersects(plan));
            EXPECT_EQ(ergebnisse.width(), 340);
            EXPECT_GE(ergebnisse.height(), plan.height() - 2 * SpaltenAnordnung::rand - 1);
            // on top of the plan and the bar
            EXPECT_TRUE(spalte->isAncestorOf(u.fenster.childAt(ergebnisse.center())));
        } else {
            EXPECT_FALSE(ergebnisse.intersects(plan));
            EXPECT_EQ(ergebnisse.width(), 340);
        }
        // a selection brings the property panel; both stay inside the window
        ObjektAuswahlOperationen {*n}.elementAuswaehlen(
            {ElementArt::leuchte, leuchte, u"buero1"_s});
        warteEreignisse();
        ASSERT_EQ(seite->panel()->inhalt(), u"leuchte"_s);
        const QRect panel = rechteck(seite->panel());
        EXPECT_TRUE(u.fenster.rect().contains(panel));
        EXPECT_LE(u.fenster.minimumSizeHint().width(), breite);
        if (seite->ergebnisAnordnung()->schwebend()) {
            EXPECT_TRUE(seite->panel()->schwebend());
            EXPECT_LT(rechteck(spalte).bottom(), panel.top());
        }
        u.fotoInBeidenThemen(u"ergebnisse_schmal_%1"_s.arg(breite));
        n->aendere([](ZeichenZustand &z) { zeichnen::leereAlleAuswahlen(z); });
        warteEreignisse();
    }
    // closed and opened again over the plan, it comes back in its place
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandErgebnisseKnopf"_s));
    warteEreignisse();
    EXPECT_FALSE(spalte->isVisible());
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandErgebnisseKnopf"_s));
    warteEreignisse();
    ASSERT_TRUE(spalte->isVisible());
    EXPECT_TRUE(rechteck(spalte).intersects(rechteck(l)));
    EXPECT_TRUE(spalte->isAncestorOf(u.fenster.childAt(rechteck(spalte).center())));
    // a wide window has it back in its column
    fensterZiehen(u.fenster, 1280, 700);
    warteEreignisse();
    EXPECT_FALSE(seite->ergebnisAnordnung()->schwebend());
    EXPECT_TRUE(spalte->isVisible());
    EXPECT_FALSE(rechteck(spalte).intersects(rechteck(l)));
}

// The building's and the site's panels on the canvas open their edit sheets, which write the
// node found by a walk of the project.
TEST(LeinwandSeite, GebaeudeUndGrundstueckAusDemPanelBearbeiten)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite);
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const auto sheet = [&](const QString &name) -> AnlageSheet * {
        AnlageSheet *s = sichtbaresKind<AnlageSheet>(*seite, name);
        return s;
    };
    // on the bar's building level the building is itself, not the floor open beneath it
    auto *ebene = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(ebene);
    klickeImFenster(ebene);
    warteEreignisse();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::gebaeude, u"b"_s});
    warteEreignisse();
    auto *bearbeiten = seite->panel()->findChild<QAbstractButton *>(u"panelBearbeiten"_s);
    ASSERT_TRUE(bearbeiten);
    // a sheet takes its size under the theme it opens in, as in the app
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
        AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    klickeImFenster(bearbeiten);
    AnlageSheet *b = sheet(u"gebaeudeBearbeitenSheet"_s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->texte().value(0), u"Haus A"_s);
    EXPECT_EQ(b->texte().value(1), u"2,80"_s);
    u.fotoInBeidenThemen(u"gebaeude_bearbeiten"_s, b);
    b->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(u"Haus Nord"_s);
    klickeImFenster(b->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    const auto projekt = [&]() -> const ProjektModel & {
        return u.liste().liste()[projekte::finde(u.liste().liste(), id)];
    };
    cloudtest::warteBis(
        [&] { return projekt().grundstuecke[0].gebaeude[0].bezeichnung == u"Haus Nord"_s; });
    EXPECT_EQ(projekt().grundstuecke[0].gebaeude[0].bezeichnung, u"Haus Nord"_s);
    EXPECT_EQ(projekt().grundstuecke[0].gebaeude[0].etagen[0].raeume.size(), 4);

    PolygonOperationen {*n}.umrisseAbwaehlen();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::gelaende, u"g"_s});
    warteEreignisse();
    bearbeiten = seite->panel()->findChild<QAbstractButton *>(u"panelBearbeiten"_s);
    ASSERT_TRUE(bearbeiten);
    klickeImFenster(bearbeiten);
    AnlageSheet *g = sheet(u"grundstueckBearbeitenSheet"_s);
    ASSERT_TRUE(g);
    g->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(u"Werkhof"_s);
    klickeImFenster(g->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] { return projekt().grundstuecke[0].bezeichnung == u"Werkhof"_s; });
    EXPECT_EQ(projekt().grundstuecke[0].bezeichnung, u"Werkhof"_s);
    u.liste().schreibenAbwarten();
}

namespace {

// One kind of element with a property panel: how it comes onto the office floor, where the
// mouse finds it, the content that must open, one field changed there and how the stored floor
// shows the change.
struct PanelFall
{
    const char *name;
    QString inhalt;
    // stores the element and gives where it lies, in metres
    std::function<QPointF(
        LeinwandUmgebung &, ZeichenZustandNotifier &, const projekte::KnotenPfad &)>
        legen;
    // a control the content must show
    QString steuerung;
    // changes one field through the panel (none: the content only shows)
    std::function<void(LeinwandSeite &, PanelAnsicht &)> aendern {};
    // the stored floor holds the change
    std::function<bool(const EtageModel &)> gespeichert {};
    // the devices are picked in installation mode only
    bool installation = false;
    // writes of the project the change makes, and the undo steps it leaves: the panels write
    // straight into the store, outside the undo history; deleting a board is a step
    int schreibvorgaenge = 1;
    std::size_t schritte = 0;
    // what the user shows before picking (a layer), and a pick other than one click (a level
    // of the bar first, a second click, a button of another content on the way)
    std::function<void(ZeichenZustandNotifier &)> vorher {};
    std::function<void(LeinwandSeite &, QPointF)> waehlen {};
    // for what the project holds above the floor (a building, a site)
    std::function<bool(const ProjektModel &)> imProjekt {};
};

void schreibeUndWarte(LeinwandUmgebung &u,
                      ZeichenZustandNotifier &n,
                      const projekte::KnotenPfad &pfad,
                      std::function<void(EtageModel &)> aenderung)
{
    n.schreibeEtage(pfad, std::move(aenderung));
    cloudtest::warteBis([&] { return !n.schreibtNoch(); });
    u.liste().schreibenAbwarten();
    warteEreignisse();
}

void panelTippe(PanelAnsicht &p, const QString &name, const QString &text)
{
    auto *feld = p.findChild<QLineEdit *>(name);
    ASSERT_TRUE(feld) << name.toStdString();
    feld->setText(text);
    emit feld->editingFinished();
}

void panelKlicke(PanelAnsicht &p, const QString &name)
{
    auto *knopf = p.findChild<QAbstractButton *>(name);
    ASSERT_TRUE(knopf && knopf->isVisible()) << name.toStdString();
    QTest::mouseClick(knopf, Qt::LeftButton);
}

// The panel's button `knopf` opens the edit sheet `blatt`, which saves the name typed there.
void panelBlattSpeichern(LeinwandSeite &seite,
                         PanelAnsicht &p,
                         const QString &knopf,
                         const QString &blatt,
                         const QString &name)
{
    panelKlicke(p, knopf);
    AnlageSheet *sheet = sichtbaresKind<AnlageSheet>(seite, blatt);
    ASSERT_TRUE(sheet) << blatt.toStdString();
    sheet->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(name);
    klickeImFenster(sheet->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
}

// a click with the mouse on the plan where `wo` (metres) lies
void planKlick(LeinwandSeite &seite, QPointF wo)
{
    ZeichenLeinwand *l = seite.leinwand();
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm(wo * 50).toPoint());
    warteEreignisse();
}

// the level bar's item of a building or the site, as the user picks it there
void ebeneWaehlen(LeinwandSeite &seite, const QString &name)
{
    auto *knopf = seite.findChild<QAbstractButton *>(name);
    ASSERT_TRUE(knopf && knopf->isVisible()) << name.toStdString();
    QTest::mouseClick(knopf, Qt::LeftButton);
    warteEreignisse();
    ASSERT_TRUE(seite.leinwand()->uebersicht());
}

template <typename T> std::optional<T> nachId(const QList<T> &liste, const QString &id)
{
    for (const T &x : liste)
        if (x.id == id)
            return x;
    return std::nullopt;
}

std::optional<LeuchtenInstanz> leuchteIn(const EtageModel &e, const QString &id)
{
    for (const RaumModel &r : e.raeume)
        if (const auto l = nachId(r.leuchten, id))
            return l;
    return std::nullopt;
}

// one more luminaire of a kind in the first office
QPointF weitereLeuchte(LeinwandUmgebung &u,
                       ZeichenZustandNotifier &n,
                       const QString &id,
                       LeuchtenKontext kontext)
{
    LeuchtenInstanz l;
    l.id = id;
    l.leuchtenId = u"panel"_s;
    l.kontext = kontext;
    if (kontext == LeuchtenKontext::rettungszeichen)
        l.piktogramm = RettungszeichenPiktogramm::fluchtLinks;
    l.position = kontext == LeuchtenKontext::rettungszeichen ? QPointF(1, 4.5) : QPointF(4, 4.5);
    l.montagehoeheM = 2.2;
    QList<LeuchtenInstanz> alle = n.zustand().leuchtenProRaum.value(u"buero1"_s);
    alle.append(l);
    LeuchtenOperationen {n}.leuchtenMassenSetzen(u"buero1"_s, alle);
    cloudtest::warteBis([&] { return !n.schreibtNoch(); });
    u.liste().schreibenAbwarten();
    return l.position;
}

QList<PanelFall> panelFaelle()
{
    using P = projekte::KnotenPfad;
    using U = LeinwandUmgebung;
    using N = ZeichenZustandNotifier;
    using S = LeinwandSeite;
    using E = EtageModel;
    QList<PanelFall> f;
    f.append({"leuchte",
              u"leuchte"_s,
              [](U &, N &, const P &) { return QPointF(1.5, 1.25); },
              u"panelHoehe"_s,
              [](S &, PanelAnsicht &p) { panelTippe(p, u"panelHoehe"_s, u"2,4"_s); },
              // the new height, and the room's result marked outdated
              [](const E &e) {
                  const auto l = leuchteIn(e, u"buero1_l0_0"_s);
                  return l && std::abs(l->montagehoeheM - 2.4) < 1e-9
                      && e.raeume[0].ergebnisVeraltet;
              },
              false,
              2});
    f.append({"moebel",
              u"moebel"_s,
              [](U &, N &, const P &) { return QPointF(3, 2); },
              u"panelObjektXWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelObjektXPlus"_s); },
              [](const E &e) {
                  const auto m = nachId(e.moebel, u"t1"_s);
                  return m && m->positionM.x() > 3 + 1e-9;
              }});
    f.append({"sanitaer",
              u"sanitaer"_s,
              [](U &u, N &n, const P &p) {
                  SanitaerInstanz s;
                  s.id = u"wc"_s;
                  s.positionM = {5, 4};
                  s.breiteM = 0.4;
                  s.tiefeM = 0.6;
                  schreibeUndWarte(u, n, p, [s](E &e) { e.sanitaer = {s}; });
                  return QPointF(5, 4);
              },
              u"panelBodenabstandWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelBodenabstandPlus"_s); },
              [](const E &e) {
                  const auto s = nachId(e.sanitaer, u"wc"_s);
                  return s && s->bodenabstandM > 1e-9;
              }});
    f.append({"treppe",
              u"treppe"_s,
              [](U &u, N &n, const P &p) {
                  TreppeInstanz t;
                  t.id = u"treppe"_s;
                  t.antrittM = {10.4, 2.6};
                  t.austrittM = {10.4, 3.8};
                  schreibeUndWarte(u, n, p, [t](E &e) { e.treppen = {t}; });
                  return QPointF(10.4, 3.2);
              },
              u"panelSteigungenWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelSteigungenPlus"_s); },
              [](const E &e) {
                  const auto t = nachId(e.treppen, u"treppe"_s);
                  return t && t->anzahlSteigungen == 19;
              }});
    f.append({"aufzug",
              u"aufzug"_s,
              [](U &u, N &n, const P &p) {
                  AufzugInstanz a;
                  a.id = u"aufzug"_s;
                  // outlines in drawing units
                  a.schachtPolygon = {{850, 15}, {890, 15}, {890, 55}, {850, 55}};
                  schreibeUndWarte(u, n, p, [a](E &e) { e.aufzuege = {a}; });
                  return QPointF(17.4, 0.7);
              },
              u"panelHaltestellenWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelHaltestellenPlus"_s); },
              [](const E &e) {
                  const auto a = nachId(e.aufzuege, u"aufzug"_s);
                  return a && a->anzahlHaltestellen == 4;
              }});
    f.append({"gelaender",
              u"gelaender"_s,
              [](U &u, N &n, const P &p) {
                  GelaenderInstanz g;
                  g.id = u"gelaender"_s;
                  g.punkteM = {{2, 5.5}, {3.4, 5.5}};
                  schreibeUndWarte(u, n, p, [g](E &e) { e.gelaender = {g}; });
                  return QPointF(2.7, 5.5);
              },
              u"panelHoeheWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelHoehePlus"_s); },
              [](const E &e) {
                  const auto g = nachId(e.gelaender, u"gelaender"_s);
                  return g && g->hoeheM > 0.9 + 1e-9;
              }});
    f.append({"stuetze",
              u"stuetze"_s,
              [](U &u, N &n, const P &p) {
                  StuetzeInstanz s;
                  s.id = u"stuetze"_s;
                  s.positionM = {5.5, 0.5};
                  schreibeUndWarte(u, n, p, [s](E &e) { e.stuetzen = {s}; });
                  return QPointF(5.5, 0.5);
              },
              u"panelBreiteWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelBreitePlus"_s); },
              [](const E &e) {
                  const auto s = nachId(e.stuetzen, u"stuetze"_s);
                  return s && s->abmessungXM > 0.3 + 1e-9;
              }});
    f.append({"schornstein",
              u"schornstein"_s,
              [](U &u, N &n, const P &p) {
                  SchornsteinInstanz s;
                  s.id = u"schornstein"_s;
                  s.positionM = {10.5, 4.4};
                  schreibeUndWarte(u, n, p, [s](E &e) { e.schornsteine = {s}; });
                  return QPointF(10.5, 4.4);
              },
              u"panelZuegeWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelZuegePlus"_s); },
              [](const E &e) {
                  const auto s = nachId(e.schornsteine, u"schornstein"_s);
                  return s && s->anzahlZuege == 2;
              }});
    f.append({"schacht",
              u"schacht"_s,
              [](U &u, N &n, const P &p) {
                  SchachtInstanz s;
                  s.id = u"schacht"_s;
                  s.polygon = {{860, 150}, {890, 150}, {890, 180}, {860, 180}};
                  schreibeUndWarte(u, n, p, [s](E &e) { e.schaechte = {s}; });
                  return QPointF(17.5, 3.3);
              },
              u"panelDurchgaengig"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelDurchgaengig"_s); },
              [](const E &e) {
                  const auto s = nachId(e.schaechte, u"schacht"_s);
                  return s && !s->durchgaengig;
              }});
    f.append({"brandschutzSymbol",
              u"brandschutzSymbol"_s,
              [](U &u, N &n, const P &p) {
                  BrandschutzSymbolInstanz s =
                      BrandschutzSymbolInstanz::neu({2, 4}, BrandschutzSymbol::feuerloescher);
                  s.id = u"loescher"_s;
                  schreibeUndWarte(u, n, p, [s](E &e) { e.brandschutzSymbole = {s}; });
                  return QPointF(2, 4);
              },
              u"panelSchildAnzahlWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelSchildAnzahlPlus"_s); },
              [](const E &e) {
                  const auto s = nachId(e.brandschutzSymbole, u"loescher"_s);
                  return s && s->anzahl == 2;
              }});
    f.append(
        {"oeffnung",
         u"oeffnung"_s,
         [](U &, N &, const P &) { return QPointF(3, 0); },
         u"panelOeffnungBreite"_s,
         [](S &, PanelAnsicht &p) { panelTippe(p, u"panelOeffnungBreite"_s, u"1,25"_s); },
         [](const E &e) { return std::abs(e.raeume[0].oeffnungen[0].breiteM - 1.25) < 1e-9; }});
    f.append({"text",
              u"text"_s,
              [](U &u, N &n, const P &p) {
                  TextAnnotationInstanz t;
                  t.id = u"text"_s;
                  t.positionM = {9, 4.4};
                  t.text = u"Technik"_s;
                  schreibeUndWarte(u, n, p, [t](E &e) { e.textAnnotationen = {t}; });
                  return QPointF(9, 4.4);
              },
              u"panelTextGroesse"_s,
              [](S &, PanelAnsicht &p) { panelTippe(p, u"panelTextGroesse"_s, u"20"_s); },
              [](const E &e) {
                  const auto t = nachId(e.textAnnotationen, u"text"_s);
                  return t && std::abs(t->schriftgroessePx - 20) < 1e-9;
              }});
    f.append({"bemassung",
              u"bemassung"_s,
              [](U &u, N &n, const P &p) {
                  const BemassungInstanz b =
                      BemassungInstanz::zweiPunkte(u"mass"_s, true, {12, 4.5}, {15, 4.5}, 0);
                  schreibeUndWarte(u, n, p, [b](E &e) { e.bemassungen = {b}; });
                  // where the plan draws its line
                  const auto linie = plan::masslinieImPlan(b);
                  return linie ? linie->center() / 50 : QPointF();
              },
              u"panelSeiteLinks"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelSeiteLinks"_s); },
              [](const E &e) {
                  const auto b = nachId(e.bemassungen, u"mass"_s);
                  return b && b->seite == MasskettenSeite::links;
              }});
    f.append({"pfeilLinie",
              u"pfeilLinie"_s,
              [](U &u, N &n, const P &p) {
                  PfeilLinieInstanz l;
                  l.id = u"linie"_s;
                  l.startM = {13.2, 0.8};
                  l.endM = {15.8, 0.8};
                  schreibeUndWarte(u, n, p, [l](E &e) { e.pfeilLinien = {l}; });
                  return QPointF(14.5, 0.8);
              },
              u"panelIstPfeil"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelIstPfeil"_s); },
              [](const E &e) {
                  const auto l = nachId(e.pfeilLinien, u"linie"_s);
                  return l && l->istPfeil;
              }});
    f.append({"notleuchte",
              u"notleuchte"_s,
              [](U &u, N &n, const P &) {
                  return weitereLeuchte(u, n, u"not1"_s, LeuchtenKontext::notbeleuchtung);
              },
              u"panelNotleuchteHoehe"_s,
              [](S &, PanelAnsicht &p) { panelTippe(p, u"panelNotleuchteHoehe"_s, u"2,5"_s); },
              [](const E &e) {
                  const auto l = leuchteIn(e, u"not1"_s);
                  return l && std::abs(l->montagehoeheM - 2.5) < 1e-9;
              }});
    f.append({"rettungszeichen",
              u"rettungszeichen"_s,
              [](U &u, N &n, const P &) {
                  return weitereLeuchte(u, n, u"rzl1"_s, LeuchtenKontext::rettungszeichen);
              },
              u"panelRzlHoeheWert"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelRzlHoehePlus"_s); },
              [](const E &e) {
                  const auto l = leuchteIn(e, u"rzl1"_s);
                  return l && l->montagehoeheM > 2.2 + 1e-9;
              }});
    // a room and a zone are edited in their sheets
    f.append({"raum",
              u"raum"_s,
              [](U &, N &, const P &) { return QPointF(10.5, 2.5); },
              u"panelRaumTitel"_s,
              [](S &seite, PanelAnsicht &p) {
                  panelKlicke(p, u"panelBearbeiten"_s);
                  RaumBearbeitenSheet *sheet =
                      sichtbaresKind<RaumBearbeitenSheet>(seite, u"raumBearbeitenSheet"_s);
                  ASSERT_TRUE(sheet);
                  sheet->findChild<FormularTextfeld *>(u"raumName"_s)->setzeText(u"Büro Süd"_s);
                  sheet->speichern();
              },
              // the sheet's fields, then the outline's label through the drawing
              [](const E &e) { return e.raeume[1].bezeichnung == u"Büro Süd"_s; },
              false,
              2});
    f.append({"zone",
              u"zone"_s,
              [](U &u, N &n, const P &p) {
                  schreibeUndWarte(u, n, p, [](E &e) {
                      ZonenModel z;
                      z.id = u"zone1"_s;
                      z.name = u"Leseecke"_s;
                      z.geometrie = {{600, 160}, {680, 160}, {680, 230}, {600, 230}};
                      e.raeume[2].zusatzZonen = {z};
                  });
                  return QPointF(12.2, 4.4);
              },
              u"panelZoneSoll"_s,
              [](S &seite, PanelAnsicht &p) {
                  panelKlicke(p, u"panelBearbeiten"_s);
                  ZonenSheet *sheet = sichtbaresKind<ZonenSheet>(seite, u"zonenSheet"_s);
                  ASSERT_TRUE(sheet);
                  sheet->findChild<FormularTextfeld *>(u"zonenName"_s)->setzeText(u"Lesezone"_s);
                  sheet->speichern();
              },
              [](const E &e) {
                  const auto z = nachId(e.raeume[2].zusatzZonen, u"zone1"_s);
                  return z && z->name == u"Lesezone"_s;
              }});
    f.append({"wandauslass",
              u"wandauslass"_s,
              [](U &, N &n, const P &) {
                  WandauslassInstanz wa;
                  wa.id = u"wa1"_s;
                  wa.raumId = u"buero1"_s;
                  wa.position = {5, 0};
                  wa.nummerLabel = u"WA-1"_s;
                  wa.felderUnten = {WandauslassFeldTyp::steckdose230V};
                  n.geraete().wandauslassSetzen(u"buero1"_s, wa);
                  cloudtest::warteBis([&] { return !n.schreibtNoch(); });
                  return QPointF(5, 0);
              },
              // the outlet's own fields live in its wizard; the panel deletes it
              u"panelKonfigurieren"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelWandauslassLoeschen"_s); },
              // a step of its own, so its notice's undo takes back this deletion only
              [](const E &e) { return e.raeume[0].wandauslaesse.isEmpty(); },
              true,
              1,
              1});
    f.append({"sensor",
              u"sensor"_s,
              [](U &u, N &n, const P &p) {
                  SensorInstanz s;
                  s.id = u"sen"_s;
                  s.position = {2, 3};
                  s.montageArt = SensorMontageArt::anbau;
                  schreibeUndWarte(u, n, p, [s](E &e) { e.raeume[0].sensoren = {s}; });
                  return QPointF(2, 3);
              },
              u"panelSensorMontage"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelSensorMontage"_s); },
              [](const E &e) {
                  const auto s = nachId(e.raeume[0].sensoren, u"sen"_s);
                  return s && s->montageArt == SensorMontageArt::einbau;
              },
              true});
    f.append({"verteilerdose",
              u"verteilerdose"_s,
              [](U &u, N &n, const P &p) {
                  VerteilerdoseInstanz v;
                  v.id = u"vd1"_s;
                  v.raumId = u"buero1"_s;
                  v.position = {1, 0.4};
                  schreibeUndWarte(u, n, p, [v](E &e) { e.raeume[0].verteilerdosen = {v}; });
                  return QPointF(1, 0.4);
              },
              u"panelVdHinweis"_s,
              {},
              {},
              true});
    f.append({"unterverteilung",
              u"unterverteilung"_s,
              [](U &u, N &n, const P &p) {
                  UnterverteilungInstanz v;
                  v.id = u"uv1"_s;
                  v.position = {0.4, 2};
                  schreibeUndWarte(u, n, p, [v](E &e) { e.unterverteilungen = {v}; });
                  return QPointF(0.4, 2);
              },
              // its configuration has a dialog of its own; the panel deletes it, as one step
              u"panelUvKonfigurieren"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelUvLoeschen"_s); },
              [](const E &e) { return e.unterverteilungen.isEmpty(); },
              true,
              1,
              1});
    f.append({"heizkreisverteiler",
              u"heizkreisverteiler"_s,
              [](U &u, N &n, const P &p) {
                  HeizkreisverteilerInstanz v;
                  v.id = u"hkv1"_s;
                  v.position = QPointF(0.4, 0.6);
                  schreibeUndWarte(u, n, p, [v](E &e) { e.heizkreisverteiler = {v}; });
                  return QPointF(0.4, 0.6);
              },
              u"panelHkvMontage"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelHkvMontage"_s); },
              [](const E &e) {
                  const auto v = nachId(e.heizkreisverteiler, u"hkv1"_s);
                  return v && v->montageArt == UvMontageArt::aufputz;
              },
              true});
    PanelFall weg {
        "rettungsweg",
        u"rettungsweg"_s,
        [](U &u, N &n, const P &p) {
            RettungswegModel w;
            w.id = u"weg1"_s;
            w.bezeichnung = u"Flucht Flur"_s;
            // points in drawing units
            w.aeste = {{u"ast1"_s, {{50, 325}, {850, 325}}, {}}};
            schreibeUndWarte(u, n, p, [w](E &e) { e.rettungswege = {w}; });
            return QPointF(2.5, 6.5);
        },
        u"panelRettungswegHinweis"_s,
        [](S &, PanelAnsicht &p) { panelTippe(p, u"panelRettungswegBreite"_s, u"2,0"_s); },
        [](const E &e) {
            const auto w = nachId(e.rettungswege, u"weg1"_s);
            return w && std::abs(w->breiteM - 2.0) < 1e-9;
        }};
    weg.vorher = [](N &n) {
        n.aendere([](ZeichenZustand &z) { z.ebeneSichtbar[ZeichenEbene::rettungsweg] = true; });
    };
    f.append(weg);
    PanelFall antipanik {"antipanik",
                         u"antipanik"_s,
                         [](U &u, N &n, const P &p) {
                             schreibeUndWarte(
                                 u, n, p, [](E &e) { e.raeume[1].hatAntipanikBereich = true; });
                             return QPointF(10.5, 2.5);
                         },
                         u"panelAntipanikKopf"_s,
                         [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelAntipanikLoeschen"_s); },
                         [](const E &e) { return !e.raeume[1].hatAntipanikBereich; },
                         false,
                         1,
                         1};
    antipanik.vorher = [](N &n) {
        n.aendere([](ZeichenZustand &z) { z.ebeneSichtbar[ZeichenEbene::notleuchten] = true; });
    };
    f.append(antipanik);
    // two luminaires in a frame drawn with the mouse
    PanelFall mehrfach {
        "mehrfach",
        u"mehrfach"_s,
        [](U &, N &, const P &) { return QPointF(0.8, 0.6); },
        u"panelMehrfachKopf"_s,
        [](S &, PanelAnsicht &p) { panelTippe(p, u"panelMehrfachHoehe"_s, u"2,5"_s); },
        [](const E &e) {
            const auto a = leuchteIn(e, u"buero1_l0_0"_s);
            const auto b = leuchteIn(e, u"buero1_l0_1"_s);
            return a && b && std::abs(a->montagehoeheM - 2.5) < 1e-9
                && std::abs(b->montagehoeheM - 2.5) < 1e-9;
        },
        false,
        // the heights and the room's result marked outdated, as one step
        2,
        1};
    mehrfach.waehlen = [](S &seite, QPointF von) {
        ZeichenLeinwand &l = *seite.leinwand();
        // held a moment on empty floor, the press draws a frame
        static TestUhr uhr;
        l.setzeUhr(uhr);
        const auto bild = [&](QPointF m) { return l.ansicht().zuBildschirm(m * 50); };
        maus(&l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
        uhr.vorspulen(120);
        for (int i = 1; i <= 10; ++i)
            maus(&l,
                 QEvent::MouseMove,
                 bild(von + i / 10.0 * QPointF(1.4, 3.8)),
                 Qt::NoButton,
                 Qt::LeftButton);
        maus(&l,
             QEvent::MouseButtonRelease,
             bild(von + QPointF(1.4, 3.8)),
             Qt::LeftButton,
             Qt::NoButton);
    };
    f.append(mehrfach);
    // the roof of the top floor: a second click in a room goes on from the room to the roof
    PanelFall dach {"dach",
                    u"dach"_s,
                    [](U &u, N &n, const P &p) {
                        n.schreibeGebaeude({p.projektId, u"g"_s, u"b"_s},
                                           [](GebaeudeModel &b) { b.dach = DachData {}; });
                        cloudtest::warteBis([&] { return !n.schreibtNoch(); });
                        u.liste().schreibenAbwarten();
                        return QPointF(10.5, 2.5);
                    },
                    u"panelDachTitel"_s,
                    [](S &seite, PanelAnsicht &p) {
                        panelKlicke(p, u"panelLoeschen"_s);
                        warteEreignisse();
                        auto *frage =
                            seite.findChild<BestaetigungsDialog *>(u"bestaetigungsDialog"_s);
                        ASSERT_TRUE(frage);
                        QTest::keyClick(frage, Qt::Key_Return);
                    },
                    {},
                    false,
                    1,
                    1};
    dach.imProjekt = [](const ProjektModel &p) {
        return !p.grundstuecke[0].gebaeude[0].dach.has_value();
    };
    dach.waehlen = [](S &seite, QPointF wo) {
        planKlick(seite, wo);
        planKlick(seite, wo);
    };
    f.append(dach);
    f.append({"kabelstrang",
              u"kabelstrang"_s,
              [](U &u, N &n, const P &p) {
                  KabelstrangAst ast;
                  ast.id = u"ast1"_s;
                  // drawing units
                  ast.punkte = {{50, 40}, {250, 40}};
                  KabelstrangModel k;
                  k.id = u"strang1"_s;
                  k.aeste = {ast};
                  schreibeUndWarte(u, n, p, [k](E &e) { e.kabelstraenge = {k}; });
                  return QPointF(2.5, 0.8);
              },
              u"panelKabelAst"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelKabelLoeschen"_s); },
              [](const E &e) { return e.kabelstraenge.isEmpty(); },
              true,
              1,
              1});
    // a run whose branch carries no id, as other programs store it: the click finds no branch
    // and the run's own content opens
    f.append({"kabelstrangOhneAst",
              u"kabelstrang"_s,
              [](U &u, N &n, const P &p) {
                  KabelstrangAst ast;
                  ast.id.clear();
                  ast.punkte = {{50, 40}, {250, 40}};
                  KabelstrangModel k;
                  k.id = u"strang1"_s;
                  k.bezeichnung = u"Kabelstrang 1"_s;
                  k.aeste = {ast};
                  schreibeUndWarte(u, n, p, [k](E &e) { e.kabelstraenge = {k}; });
                  return QPointF(2.5, 0.8);
              },
              u"panelKabelstrang"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelKabelLoeschen"_s); },
              [](const E &e) { return e.kabelstraenge.isEmpty(); },
              true,
              1,
              1});
    // a strip along the office's inner wall, its support points among the luminaires; the
    // panel only deletes it, as one step
    f.append({"stripe",
              u"stripe"_s,
              [](U &u, N &n, const P &p) {
                  StripeGruppeModel g;
                  g.id = u"band"_s;
                  g.stuetzpunkteM = {{2, 4.6}, {3, 4.6}, {4, 4.6}};
                  schreibeUndWarte(u, n, p, [g](E &e) { e.raeume[0].stripeGruppen = {g}; });
                  QList<LeuchtenInstanz> alle = n.zustand().leuchtenProRaum.value(u"buero1"_s);
                  for (const QPointF &q : g.stuetzpunkteM) {
                      LeuchtenInstanz l;
                      l.id = u"band_%1"_s.arg(q.x());
                      l.leuchtenId = u"panel"_s;
                      l.position = q;
                      l.istStripeStuetzstelle = true;
                      l.lichtbandGruppenId = g.id;
                      alle.append(l);
                  }
                  LeuchtenOperationen {n}.leuchtenMassenSetzen(u"buero1"_s, alle);
                  cloudtest::warteBis([&] { return !n.schreibtNoch(); });
                  u.liste().schreibenAbwarten();
                  return QPointF(2.5, 4.6);
              },
              u"panelStripeLaenge"_s,
              [](S &, PanelAnsicht &p) { panelKlicke(p, u"panelStripeLoeschen"_s); },
              [](const E &e) {
                  return e.raeume[0].stripeGruppen.isEmpty() && !leuchteIn(e, u"band_2"_s);
              },
              false,
              2,
              1});
    // the office's four luminaires as one layout: a click on one picks the group first; its
    // height is written to every member at once, outside the undo history
    f.append({"gruppe",
              u"gruppe"_s,
              [](U &u, N &n, const P &) {
                  QList<LeuchtenInstanz> alle = n.zustand().leuchtenProRaum.value(u"buero1"_s);
                  for (LeuchtenInstanz &l : alle)
                      l.gruppenId = u"feld"_s;
                  LeuchtenOperationen {n}.leuchtenMassenSetzen(u"buero1"_s, alle);
                  cloudtest::warteBis([&] { return !n.schreibtNoch(); });
                  u.liste().schreibenAbwarten();
                  return QPointF(1.5, 1.25);
              },
              u"panelGruppeHoehe"_s,
              [](S &, PanelAnsicht &p) { panelTippe(p, u"panelGruppeHoehe"_s, u"2,5"_s); },
              [](const E &e) {
                  return !e.raeume[0].leuchten.isEmpty()
                      && std::ranges::all_of(e.raeume[0].leuchten, [](const LeuchtenInstanz &l) {
                             return std::abs(l.montagehoeheM - 2.5) < 1e-9;
                         });
              }});
    // a workplace drawn in the second office: its areas are zones of the room on a layer of
    // their own, edited in the zone's sheet
    f.append({"arbeitsplatz",
              u"zone"_s,
              [](U &u, N &n, const P &p) {
                  schreibeUndWarte(u, n, p, [](E &e) {
                      ZonenModel z;
                      z.id = u"platz"_s;
                      z.name = u"Platz 1 – Arbeitsbereich"_s;
                      z.gruppenId = u"platz1"_s;
                      z.geometrie = {{350, 100}, {450, 100}, {450, 180}, {350, 180}};
                      e.raeume[1].zusatzZonen = {z};
                  });
                  return QPointF(8, 2.8);
              },
              u"panelZoneSoll"_s,
              [](S &seite, PanelAnsicht &p) {
                  panelKlicke(p, u"panelBearbeiten"_s);
                  ZonenSheet *sheet = sichtbaresKind<ZonenSheet>(seite, u"zonenSheet"_s);
                  ASSERT_TRUE(sheet);
                  sheet->findChild<FormularTextfeld *>(u"zonenName"_s)
                      ->setzeText(u"Platz 2 – Arbeitsbereich"_s);
                  sheet->speichern();
              },
              // still one of the workplace's areas
              [](const E &e) {
                  const auto z = nachId(e.raeume[1].zusatzZonen, u"platz"_s);
                  return z && z->name == u"Platz 2 – Arbeitsbereich"_s
                      && z->gruppenId == u"platz1"_s;
              }});
    // the push-buttons of an outlet, reached from the outlet's content in installation mode
    PanelFall knx {"knxTaster",
                   u"knxTaster"_s,
                   [](U &, N &n, const P &) {
                       WandauslassInstanz wa;
                       wa.id = u"wa1"_s;
                       wa.raumId = u"buero1"_s;
                       wa.position = {5, 0};
                       wa.nummerLabel = u"WA-1"_s;
                       wa.felderOben = {WandauslassFeldTyp::knxTaster};
                       wa.felderUnten = {WandauslassFeldTyp::steckdose230V};
                       n.geraete().wandauslassSetzen(u"buero1"_s, wa);
                       cloudtest::warteBis([&] { return !n.schreibtNoch(); });
                       return QPointF(5, 0);
                   },
                   u"panelKnxTitel"_s,
                   [](S &, PanelAnsicht &p) {
                       auto *wahl = p.findChild<QComboBox *>(u"panelKnx_0_0_kurz"_s);
                       ASSERT_TRUE(wahl && wahl->isVisible());
                       wahl->setCurrentIndex(1);
                       emit wahl->activated(1);
                   },
                   [](const E &e) {
                       const auto wa = nachId(e.raeume[0].wandauslaesse, u"wa1"_s);
                       if (!wa)
                           return false;
                       const QList<TastenBelegungEintrag> b = panel::knxBelegung(*wa, 0);
                       return b.size() == 1 && b[0].tastenIndex == 0
                           && b[0].druckTyp == TastenDruckTyp::kurzdruck
                           && b[0].aktion == TastenAktion::schalten;
                   },
                   true};
    // the installation's outlet step, which the banner's "Weiter" opens: the outlets are drawn
    knx.vorher = [](N &n) { InstallationsOperationen {n}.installationsWaPhaseAktivieren(); };
    knx.waehlen = [](S &seite, QPointF wo) {
        planKlick(seite, wo);
        panelKlicke(*seite.panel(), u"panelKnxTasten"_s);
        warteEreignisse();
    };
    f.append(knx);
    // the building's outline reaches beyond the rooms, so a click there picks it
    const auto umrissLegen = [](U &u, N &n, const P &p) {
        n.schreibeGebaeude({p.projektId, u"g"_s, u"b"_s}, [](GebaeudeModel &b) {
            CanvasPolygon umriss;
            umriss.id = u"umriss"_s;
            umriss.punkte = {{-100, -100}, {1000, -100}, {1000, 450}, {-100, 450}};
            b.gebaeudePolygone = {umriss};
        });
        cloudtest::warteBis([&] { return !n.schreibtNoch(); });
        u.liste().schreibenAbwarten();
        return QPointF(-1, -1);
    };
    // on the floor's plan the building stands for the open floor, which its sheet edits
    f.append({"etage",
              u"gebaeude"_s,
              umrissLegen,
              u"panelEtageBearbeiten"_s,
              [](S &seite, PanelAnsicht &p) {
                  panelBlattSpeichern(
                      seite, p, u"panelEtageBearbeiten"_s, u"etageBearbeitenSheet"_s, u"EG Nord"_s);
              },
              [](const E &e) { return e.bezeichnung == u"EG Nord"_s; }});
    // on the level bar's building level it is the building, edited in its own sheet
    PanelFall gebaeude {
        "gebaeude",
        u"gebaeude"_s,
        umrissLegen,
        u"panelGebaeudeTitel"_s,
        [](S &seite, PanelAnsicht &p) {
            panelBlattSpeichern(
                seite, p, u"panelBearbeiten"_s, u"gebaeudeBearbeitenSheet"_s, u"Haus Nord"_s);
        }};
    gebaeude.imProjekt = [](const ProjektModel &p) {
        return p.grundstuecke[0].gebaeude[0].bezeichnung == u"Haus Nord"_s;
    };
    gebaeude.waehlen = [](S &seite, QPointF wo) {
        ebeneWaehlen(seite, u"kontextGebaeude"_s);
        planKlick(seite, wo);
    };
    f.append(gebaeude);
    // the site on the bar's site level, picked on its terrain beside the building
    PanelFall grundstueck {
        "grundstueck",
        u"grundstueck"_s,
        [](U &u, N &n, const P &p) {
            n.schreibeGrundstueck({p.projektId, u"g"_s}, [](GrundstueckModel &g) {
                CanvasPolygon gelaende;
                gelaende.id = u"gelaende"_s;
                gelaende.punkte = {{-300, -300}, {1900, -300}, {1900, 700}, {-300, 700}};
                g.gelaendePolygone = {gelaende};
            });
            cloudtest::warteBis([&] { return !n.schreibtNoch(); });
            u.liste().schreibenAbwarten();
            return QPointF(-4, -4);
        },
        u"panelGrundstueckTitel"_s,
        [](S &seite, PanelAnsicht &p) {
            panelBlattSpeichern(
                seite, p, u"panelBearbeiten"_s, u"grundstueckBearbeitenSheet"_s, u"Werkhof"_s);
        }};
    grundstueck.imProjekt = [](const ProjektModel &p) {
        return p.grundstuecke[0].bezeichnung == u"Werkhof"_s;
    };
    grundstueck.waehlen = [](S &seite, QPointF wo) {
        ebeneWaehlen(seite, u"kontextGrundstueck"_s);
        planKlick(seite, wo);
    };
    f.append(grundstueck);
    return f;
}

} // namespace

// Every kind of element with a property panel, on the real page: stored on the floor and
// loaded with it, picked by a click on the plan with the select tool (a building or the site on
// its level of the bar, an outlet's push-buttons from the outlet's content), its content opens
// with its own controls; one field changed there reaches the stored project in the writes
// counted for it. Field edits go straight into the store, outside the undo history; a deletion
// is one undo step, and undo takes it back out of the store.
// One case per kind, so the kinds run side by side, each on a home of its own.
class LeinwandPanelArt : public ::testing::TestWithParam<int>
{};

TEST_P(LeinwandPanelArt, OeffnetSichUndSchreibtEinmal)
{
    const PanelFall fall = panelFaelle().at(GetParam());
    SCOPED_TRACE(fall.name);
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const QPointF wo = fall.legen(u, *seite->leinwand()->notifier(), pfad);
    // the floor opened again loads what is stored
    u.router->pop();
    warteEreignisse();
    seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    PanelAnsicht *p = seite->panel();
    const auto etage = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        warteEreignisse();
        return *projekte::findeEtage(u.liste().liste(), pfad);
    };
    const auto gespeichert = [&] {
        const EtageModel e = etage();
        return fall.imProjekt ? fall.imProjekt(*projekte::findeProjekt(u.liste().liste(), id))
                              : fall.gespeichert(e);
    };
    if (fall.installation)
        InstallationsOperationen {*n}.installationsModusStarten({u"buero1"_s});
    if (fall.vorher)
        fall.vorher(*n);
    // the select tool, as a user takes it before clicking
    n->aendere([](ZeichenZustand &z) {
        zeichnen::leereAlleAuswahlen(z);
        z.aktivesWerkzeug = ZeichenWerkzeug::auswaehlen;
    });
    warteEreignisse();
    if (fall.waehlen)
        fall.waehlen(*seite, wo);
    else
        planKlick(*seite, wo);
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), fall.inhalt);
    if (p->inhalt() != fall.inhalt)
        return;
    auto *steuerung = p->findChild<QWidget *>(fall.steuerung);
    EXPECT_TRUE(steuerung && steuerung->isVisible()) << fall.steuerung.toStdString();
    u.fotoInBeidenThemen(u"panel_art_"_s + QString::fromLatin1(fall.name));
    if (!fall.aendern)
        return;
    ASSERT_FALSE(gespeichert());
    const std::size_t schritte = n->commandStack().groesse();
    int schreiben = 0;
    QObject::connect(
        &u.liste(), &ProjektListeNotifier::geaendert, p, [&schreiben] { ++schreiben; });
    fall.aendern(*seite, *p);
    cloudtest::warteBis([&] { return gespeichert(); });
    EXPECT_TRUE(gespeichert());
    EXPECT_EQ(schreiben, fall.schreibvorgaenge);
    EXPECT_EQ(n->commandStack().groesse(), schritte + fall.schritte);
    if (fall.schritte > 0) {
        n->undo();
        EXPECT_FALSE(gespeichert());
    }
}

INSTANTIATE_TEST_SUITE_P(LeinwandSeite,
                         LeinwandPanelArt,
                         ::testing::Range(0, int(panelFaelle().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(panelFaelle().at(info.param).name);
                         });

// On a window too narrow for the panel's column the panel lies over the plan's lower edge,
// centred and no higher than half the plan; it works there as beside the plan, goes while
// nothing is selected and returns to its column on a wider window.
TEST(LeinwandSeite, PanelLiegtImSchmalenFensterUeberDemPlan)
{
    LeinwandUmgebung u(LeinwandUmgebung::Sperren::mit);
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    PanelAnsicht *p = seite->panel();
    const QString leuchte = n->zustand().leuchtenProRaum.value(u"buero1"_s).first().id;
    const auto quer = [&] {
        for (const LeuchtenInstanz &x : n->zustand().leuchtenProRaum.value(u"buero1"_s))
            if (x.id == leuchte)
                return x.querAusgerichtet;
        return false;
    };
    for (const int breite : {800, 640, 480}) {
        SCOPED_TRACE(breite);
        fensterZiehen(u.fenster, breite, 700);
        ObjektAuswahlOperationen {*n}.elementAuswaehlen(
            {ElementArt::leuchte, leuchte, u"buero1"_s});
        warteEreignisse();
        EXPECT_EQ(u.fenster.width(), breite);
        EXPECT_LE(u.fenster.minimumSizeHint().width(), breite);
        ASSERT_EQ(p->inhalt(), u"leuchte"_s);
        ASSERT_TRUE(p->isVisible());
        const QRect plan(l->mapTo(&u.fenster, QPoint(0, 0)), l->size());
        const QRect panel(p->mapTo(&u.fenster, QPoint(0, 0)), p->size());
        EXPECT_TRUE(u.fenster.rect().contains(panel));
        // beside the plan at 800 px, over it on the narrow windows
        EXPECT_EQ(p->schwebend(), breite < 800);
        if (p->schwebend()) {
            EXPECT_EQ(p->parentWidget(), l);
            EXPECT_TRUE(plan.contains(panel));
            EXPECT_LE(panel.height(), plan.height() / 2);
            EXPECT_LE(panel.width(), PanelAnsicht::schwebendBreite);
            EXPECT_NEAR(panel.center().x(), plan.center().x(), 1);
            EXPECT_NEAR(panel.bottom(), plan.bottom(), 10);
        } else {
            EXPECT_FALSE(panel.intersects(plan));
            EXPECT_GE(panel.width(), PanelAnsicht::schmaleBreite);
        }
        u.fotoInBeidenThemen(u"panel_schmal_%1"_s.arg(breite));
        // its controls act as they do beside the plan
        const bool vorher = quer();
        auto *knopf = p->findChild<QPushButton *>(u"panelQuer"_s);
        ASSERT_TRUE(knopf && knopf->isVisible());
        QTest::mouseClick(knopf, Qt::LeftButton);
        warteEreignisse();
        EXPECT_EQ(quer(), !vorher);
        // nothing selected: it takes no room, over the plan nor in a column that would leave
        // the plan narrow
        n->aendere([](ZeichenZustand &z) { zeichnen::leereAlleAuswahlen(z); });
        warteEreignisse();
        EXPECT_FALSE(p->isVisible());
    }
    // a wide window has it back in its column
    u.fenster.resize(1280, 700);
    warteEreignisse();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, leuchte, u"buero1"_s});
    warteEreignisse();
    EXPECT_FALSE(p->schwebend());
    EXPECT_NE(p->parentWidget(), l);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(QRect(p->mapTo(&u.fenster, QPoint(0, 0)), p->size())
                     .intersects(QRect(l->mapTo(&u.fenster, QPoint(0, 0)), l->size())));
}

// The Delete key says "… gelöscht" only for what the project let go: a luminaire the room does
// not hold deletes nothing and says nothing, and a piece of furniture whose write the cloud's
// check refuses stays stored, with a notice that says so instead.
TEST(LeinwandSeite, LoeschHinweisNurNachDemSpeichern)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    ASSERT_TRUE(n);
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const auto etage = [&] { return *projekte::findeEtage(u.liste().liste(), pfad); };
    const auto waehle = [&](const ElementRef &ref) {
        n->aendere([&](ZeichenZustand &z) {
            z.auswahl = {};
            z.auswahl.setze(ref);
        });
    };
    l->setFocus();
    const std::size_t schritte = n->commandStack().groesse();
    const qsizetype leuchten = etage().raeume[0].leuchten.size();
    waehle({ElementArt::leuchte, u"gibt-es-nicht"_s, u"buero1"_s});
    QTest::keyClick(l, Qt::Key_Delete);
    warteEreignisse();
    EXPECT_FALSE(hinweis(u).contains(u"gelöscht"_s)) << hinweis(u).toStdString();
    EXPECT_EQ(n->commandStack().groesse(), schritte);
    EXPECT_EQ(etage().raeume[0].leuchten.size(), leuchten);

    // another machine stored a newer version of the project meanwhile
    cloudtest::warte(u.kontext->dokumente().aktualisiere(
        u"projekte/"_s + id, {{u"serverVersion"_s, CloudWert(qint64(1000))}}));
    const qsizetype moebel = etage().moebel.size();
    waehle({ElementArt::moebel, u"t1"_s, u"eg"_s});
    // every notice shown until the write has answered
    QStringList gezeigt;
    const auto merke = [&] {
        if (gezeigt.isEmpty() || gezeigt.last() != hinweis(u))
            gezeigt.append(hinweis(u));
    };
    QTest::keyClick(l, Qt::Key_Delete);
    merke();
    cloudtest::warteBis([&] {
        merke();
        return !n->schreibtNoch();
    });
    warteEreignisse();
    merke();
    EXPECT_EQ(etage().moebel.size(), moebel);
    EXPECT_FALSE(gezeigt.contains(u"Möbel gelöscht"_s)) << gezeigt.join(u" | "_s).toStdString();
    EXPECT_TRUE(hinweis(u).contains(u"nicht gespeichert"_s, Qt::CaseInsensitive))
        << hinweis(u).toStdString();
    u.liste().schreibenAbwarten();
}

// In the building's section a click picks the upper floor's shelf and then its luminaire; the
// panel shows each as the upper floor holds it, and its edits (the shelf's X step, the
// luminaire's height and orientation) are stored on the upper floor without a notice, the
// ground floor and the drawing left as they were.
TEST(LeinwandSeite, GebaeudeSchnittPanelDerOberenEtageSchreibtDiese)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    MoebelInstanz regal = moebel(u"regal"_s, {5, 3}, 1.2, 0.5);
    regal.hoeheM = 1;
    og.moebel = {regal};
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    PanelAnsicht *p = seite->panel();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    auto *haus = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(haus);
    klickeImFenster(haus);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    const projekte::KnotenPfad oben {id, u"g"_s, u"b"_s, u"og"_s};
    const auto gespeichert = [&] {
        const EtageModel *e = projekte::findeEtage(u.liste().liste(), oben);
        return e ? *e : EtageModel {};
    };
    const auto erdgeschoss = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        return e ? *e : EtageModel {};
    };
    const EtageModel egVorher = erdgeschoss();
    const auto leuchtenVorher = n->zustand().leuchtenProRaum;
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt).toPoint(); };
    // a write to another floor waits for its conflict check before the list takes it
    const auto fertig = [&](const std::function<bool()> &gelandet) {
        cloudtest::warteBis([&] {
            warteEreignisse();
            u.liste().schreibenAbwarten();
            return gelandet();
        });
        warteEreignisse();
    };

    // seen from the south, 1 m high on the upper floor, which stands on the ground floor's 2.8 m
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({5 * 50, -140 - 25}));
    warteEreignisse();
    ASSERT_EQ(n->zustand().auswahl.von(ElementArt::moebel),
              (ElementRef {ElementArt::moebel, u"regal"_s, u"og"_s}));
    ASSERT_EQ(p->inhalt(), u"moebel"_s);
    EXPECT_EQ(p->findChild<QWidget *>(u"panelObjektXWert"_s)->property("text").toString(),
              u"5,00 m"_s);
    panelKlicke(*p, u"panelObjektXPlus"_s);
    fertig([&] { return gespeichert().moebel.value(0).positionM != QPointF(5, 3); });
    EXPECT_EQ(gespeichert().moebel.value(0).positionM, QPointF(5.05, 3));
    EXPECT_EQ(p->findChild<QWidget *>(u"panelObjektXWert"_s)->property("text").toString(),
              u"5,05 m"_s);
    EXPECT_FALSE(hinweis(u).startsWith(u"Nicht gespeichert"_s)) << hinweis(u).toStdString();
    u.fotoInBeidenThemen(u"gebaeudeschnitt_panel_moebel"_s);

    // the upper floor's first luminaire hangs at its 3 m ceiling
    const LeuchtenInstanz lampe = gespeichert().raeume.value(0).leuchten.value(0);
    ASSERT_FALSE(lampe.id.isEmpty());
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({lampe.position.x() * 50, -140 - 150}));
    warteEreignisse();
    ASSERT_EQ(n->zustand().auswahl.von(ElementArt::leuchte),
              (ElementRef {ElementArt::leuchte, lampe.id, u"halle"_s}));
    ASSERT_EQ(p->inhalt(), u"leuchteAndererEtage"_s);
    auto *hoehe = p->findChild<QLineEdit *>(u"panelHoehe"_s);
    ASSERT_TRUE(hoehe);
    hoehe->setText(u"2,2"_s);
    emit hoehe->editingFinished();
    fertig([&] { return gespeichert().raeume.value(0).leuchten.value(0).montagehoeheM == 2.2; });
    panelKlicke(*p, u"panelQuer"_s);
    fertig([&] {
        return gespeichert().raeume.value(0).leuchten.value(0).querAusgerichtet
            != lampe.querAusgerichtet;
    });
    const LeuchtenInstanz nachher = gespeichert().raeume.value(0).leuchten.value(0);
    EXPECT_DOUBLE_EQ(nachher.montagehoeheM, 2.2);
    EXPECT_EQ(nachher.querAusgerichtet, !lampe.querAusgerichtet);
    EXPECT_FALSE(hinweis(u).startsWith(u"Nicht gespeichert"_s)) << hinweis(u).toStdString();
    EXPECT_FALSE(p->findChild<QWidget *>(u"panelLoeschen"_s));
    u.fotoInBeidenThemen(u"gebaeudeschnitt_panel_leuchte"_s);

    EXPECT_EQ(erdgeschoss().moebel, egVorher.moebel);
    EXPECT_EQ(erdgeschoss().raeume, egVorher.raeume);
    EXPECT_EQ(n->zustand().leuchtenProRaum, leuchtenVorher);
}
