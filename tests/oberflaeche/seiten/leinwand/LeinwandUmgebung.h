#pragma once

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/material/Material.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/ki/KiTextDienst.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QObject>
#include <QRectF>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <source_location>

// The drawing canvas on a furnished floor below a temporary folder, and the presses its page
// tests share.
namespace leinwandseite {

using namespace Qt::StringLiterals;

using fensterdruck::drueckeZeile;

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
inline constexpr double leinwandToleranz = 1e-9;

inline RaumModel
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
    QList<QList<double>> gitter;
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
    r.luxGitterDaten = projekt::Gitter(gitter);
    r.luxGitterOriginXM = flaecheM.left();
    r.luxGitterOriginYM = flaecheM.top();
    r.luxGitterSchrittXM = schritt;
    r.luxGitterSchrittYM = schritt;
    return r;
}

inline WandOeffnung oeffnung(WandOeffnungsTyp typ, int kante, double position, double breite)
{
    WandOeffnung o;
    o.id = u"o%1_%2"_s.arg(kante).arg(position);
    o.typ = typ;
    o.kanteIndex = kante;
    o.positionEntlangM = position;
    o.breiteM = breite;
    return o;
}

inline MoebelInstanz
moebel(const QString &id, QPointF positionM, double b, double t, double winkel = 0)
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

inline QString hinweis(LeinwandUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

inline void warteEreignisse()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The shared presses, each followed by the few rounds of events the canvas takes to settle.
inline void drueckeAufStelle(QWidget *w, bool verdecktErlaubt)
{
    fensterdruck::druecke(
        w, verdecktErlaubt ? fensterdruck::Verdeckt::erlaubt : fensterdruck::Verdeckt::nein);
    warteEreignisse();
}

inline void klickeImFenster(QWidget *w)
{
    drueckeAufStelle(w, false);
}

inline void haken(QCheckBox *box, bool an)
{
    fensterdruck::haken(box, an);
    warteEreignisse();
}

inline void menueEintragDruecken(QMenu *menue, const std::function<bool(const QAction *)> &passt)
{
    fensterdruck::menueEintragDruecken(menue, passt);
    warteEreignisse();
}

inline void menueEintragDruecken(QMenu *menue, const QString &text)
{
    fensterdruck::menueEintragDruecken(menue, text);
    warteEreignisse();
}

// The window's edge dragged to a width as a user drags it, a few pixels at a time: the page
// gives way step by step, and its least width follows. The widths passed on the way are laid
// out, not painted: what the tests look at is where things lie at the end, and the window is
// painted once there.
inline void fensterZiehen(QWidget &fenster, int breite, int hoehe)
{
    int jetzt = fenster.width();
    fenster.setUpdatesEnabled(false);
    while (jetzt != breite) {
        jetzt = jetzt > breite ? std::max(breite, jetzt - 16) : std::min(breite, jetzt + 16);
        fenster.resize(jetzt, hoehe);
        warteEreignisse();
    }
    fenster.setUpdatesEnabled(true);
    warteEreignisse();
}

inline void rad(QWidget *w, QPointF pos, int winkel)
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

inline void
maus(QWidget *w, QEvent::Type art, QPointF pos, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt)
{
    QMouseEvent e(art, pos, w->mapToGlobal(pos), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline const RaumModel *gespeicherterRaum(const ProjektListeNotifier &liste,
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

inline void panelKlicke(PanelAnsicht &p, const QString &name)
{
    auto *knopf = p.findChild<QAbstractButton *>(name);
    ASSERT_TRUE(knopf && knopf->isVisible()) << name.toStdString();
    QTest::mouseClick(knopf, Qt::LeftButton);
}

} // namespace leinwandseite
