/*
 * Sets up a signed-in app with one stored project, opens its floor on the canvas and turns plan
 * points into mouse and key events. A test constructs Umgebung, stores a floor with projekt, opens
 * it with oeffne and only then sends input, since the input helpers need the native window that
 * showing creates. Targets come from bild and knopf, and klick, schwebe and taste pump the event
 * loop before they return. Results are read back through gespeichert, which asks the project list
 * and not the canvas.
 */
#pragma once

#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The canvas page on a furnished floor, and presses, moves and keys sent through the window
// system's path (to the top-level window, where application filters, focus and shortcuts see
// them); shared by the canvas's mouse tests.
namespace leinwandmaus {

using namespace Qt::StringLiterals;

// In metres, the unit of stored positions: the plan has 50 drawing units to the metre, so a click
// at 123 is expected at 123 / 50 = 2.46.
inline constexpr double mausToleranzM = 1e-9;

inline void warte()
{
    // Handling one event can post others, so several passes run. No condition is awaited here;
    // results from the cloud need cloudtest::warteBis.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

inline QPoint imFenster(QWidget *w, QPointF lokal)
{
    // toPoint rounds to whole pixels, so a fractional point can arrive up to half a pixel off.
    return w->mapTo(w->window(), lokal.toPoint());
}

inline void klick(QWidget *w, std::optional<QPointF> lokal = {}, Qt::KeyboardModifiers m = {})
{
    // A failed ASSERT leaves only this function: the calling test goes on to its next step.
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w->window()->windowHandle(),
                      Qt::LeftButton,
                      m,
                      imFenster(w, lokal.value_or(QPointF(w->rect().center()))));
    warte();
}

inline void schwebe(QWidget *w, QPointF lokal, Qt::KeyboardModifiers m = {})
{
    // Nothing is checked here: w must exist and its window must have been shown.
    QTest::mouseEvent(
        QTest::MouseMove, w->window()->windowHandle(), Qt::NoButton, m, imFenster(w, lokal));
    warte();
}

inline void taste(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = {})
{
    // w only picks the window; the key then goes to the widget that has the focus.
    QTest::keyClick(w->window()->windowHandle(), k, m);
    warte();
}

// A project with one floor and one 8 × 6 m office, a wall outlet on its right wall.
struct Umgebung : SeitenUmgebung
{
    std::unique_ptr<ProjektSeitenModul> modul;
    FakeDateiWahl dateiWahl;

    Umgebung()
    {
        // EXPECT, because ASSERT returns from the function and does not compile in a constructor.
        EXPECT_TRUE(cloudtest::warte(
            kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
        cloudtest::warteBis([&] {
            return kontext->firma().rechte().darf(Modul::projekte, Recht::anlegen)
                && kontext->firma().rechte().darf(Modul::angebote, Recht::anlegen);
        });
        cloudtest::warteBis([&] { return liste().listeGehalten(); });
        modul = std::make_unique<ProjektSeitenModul>(
            ProjektSeitenModul::Quellen {.projekte = kontext->projekte(),
                                         .firma = kontext->firma(),
                                         .profil = kontext->konto().nutzerprofil(),
                                         .einstellungen = kontext->einstellungen(),
                                         .uhr = kontext->uhr(),
                                         .kachelOrdner = tmp.filePath(u"kacheln"_s),
                                         .leuchten = &kontext->leuchten().store(),
                                         .dateiWahl = &dateiWahl,
                                         .angebote = &kontext->angebote().angebote()});
        projektseiten::registriereSeiten(*router, modul->dienste());
    }
    ~Umgebung()
    {
        // The pages go while modul, which supplied their services, still lives; members are
        // destroyed after this body. Deleting a widget takes it out of the stack, so index 0 is
        // the next one.
        while (stapel->count() > 0)
            delete stapel->widget(0);
        liste().schreibenAbwarten();
    }

    ProjektListeNotifier &liste() const { return kontext->projekte().liste(); }

    QString projekt(const std::function<void(EtageModel &)> &anpassen = {})
    {
        ProjektModel p = neuesProjekt(u"Praxis Mitte"_s, kontext->uhr().jetzt());
        p.kundenname = u"Dr. Weber"_s;
        GrundstueckModel g;
        g.id = u"g"_s;
        GebaeudeModel b;
        b.id = u"b"_s;
        EtageModel e;
        e.id = u"eg"_s;
        e.bezeichnung = u"Erdgeschoss"_s;
        e.deckenhoehe = 2.8;
        RaumModel r;
        r.id = u"r"_s;
        r.bezeichnung = u"Büro"_s;
        r.deckenhoehe = 2.8;
        // The polygon is in drawing units, the outlet's position in metres: {8, 3} is plan point
        // (400, 150), the middle of the right wall.
        r.polygon = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
        WandauslassInstanz wa;
        wa.id = u"wa"_s;
        wa.raumId = r.id;
        wa.position = {8, 3};
        wa.wandWinkelRad = 1.5707963267948966;
        r.wandauslaesse = {wa};
        e.raeume = {r};
        // The models nest by value, so the hook must run before e is copied into b; later changes
        // to e would not be stored.
        if (anpassen)
            anpassen(e);
        b.etagen = {e};
        g.gebaeude = {b};
        p.grundstuecke = {g};
        cloudtest::warte(liste().projektHinzufuegen(p));
        // Returns only once the list shows a version given by the server, so tests start from a
        // synced project.
        cloudtest::warteBis([&] {
            const QList<ProjektModel> &l = liste().liste();
            const qsizetype i = projekte::finde(l, p.id);
            return i >= 0 && l[i].serverVersion > 0;
        });
        return p.id;
    }

    LeinwandSeite *oeffne(const QString &id)
    {
        fenster.resize(1400, 900);
        fenster.show();
        router->push(u"/projekt/%1?etage=eg"_s.arg(id));
        warte();
        auto *seite = qobject_cast<LeinwandSeite *>(router->aktuelleSeite());
        if (seite && seite->leinwand()) {
            // one drawing unit per pixel, the room's corner at (200, 150)
            seite->leinwand()->setzeAnsicht({{200, 150}, 1});
            warte();
        }
        return seite;
    }

    // the floor as the next start reads it
    EtageModel gespeichert(const QString &id)
    {
        liste().schreibenAbwarten();
        // The ids are those projekt assigns. A floor that is not found comes back empty, so
        // raeume.first() needs a valid id.
        const EtageModel *e = projekte::findeEtage(liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        return e ? *e : EtageModel {};
    }

    QString hinweis() const
    {
        // A hidden bar counts as no message, so text left in it is not reported.
        auto *leiste = fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste && leiste->isVisible() ? leiste->text() : QString();
    }

    QPushButton *hinweisAktion() const
    {
        auto *k = fenster.findChild<QPushButton *>(u"hinweisAktion"_s);
        return k && k->isVisible() ? k : nullptr;
    }
};

// Where a point of the plan (drawing units) lies on the canvas.
inline QPointF bild(ZeichenLeinwand *l, QPointF welt)
{
    // With the view oeffne sets, plan point (400, 300) lies at canvas pixel (600, 450).
    return l->ansicht().zuBildschirm(welt);
}

// A toolbar button, looked up again: the bar rebuilds its buttons as the state changes.
inline QToolButton *knopf(LeinwandSeite *seite, const QString &name)
{
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    return leiste ? leiste->knopf(name) : nullptr;
}

} // namespace leinwandmaus
