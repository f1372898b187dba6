#pragma once

#include "../../SeitenUmgebung.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "oberflaeche/seiten/planung/PlanungsSeiten.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <functional>
#include <gtest/gtest.h>

// The planning pages on a fresh application below a temporary folder, shared by their tests.
namespace planungsseiten {

using namespace Qt::StringLiterals;

struct PlanungsUmgebung : SeitenUmgebung
{
    PlanungsUmgebung()
    {
        EXPECT_TRUE(cloudtest::warte(
            kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
        cloudtest::warteBis(
            [&] { return kontext->firma().rechte().darf(Modul::projekte, Recht::anlegen); });
        cloudtest::warteBis([&] { return liste().listeGehalten(); });
        planungsseiten::registriereSeiten(
            *router,
            liste(),
            &kontext->leuchten().store(),
            &kontext->projekte().operationen(),
            [] {
                return QList<NormaufgabeEintrag> {
                    {u"Schreiben, Lesen, Datenverarbeitung"_s, u"Büro"_s, 500},
                    {u"Verkehrsflächen"_s, u"Flure"_s, 100},
                    {u"Technisches Zeichnen"_s, u"Büro"_s, 750},
                };
            },
            &kontext->materialien().materialien());
    }
    ~PlanungsUmgebung()
    {
        router.reset();
        while (stapel->count() > 0)
            delete stapel->widget(0);
        liste().schreibenAbwarten();
    }
    ProjektListeNotifier &liste() const { return kontext->projekte().liste(); }

    QWidget *gehe(const QString &ort, int breite = 1000)
    {
        fenster.resize(breite, 900);
        fenster.show();
        router->push(ort);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // A page redrawn by a late store signal leaves its old cards to deferred deletion;
        // counting them would depend on when the sync answered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return router->aktuelleSeite();
    }

    // What the answer to an upload does when it arrives: the project takes the cloud's version
    // number, nothing else of it changes.
    void versionGestempelt(const QString &projektId)
    {
        QList<ProjektModel> l = liste().liste();
        for (ProjektModel &p : l)
            if (p.id == projektId)
                ++p.serverVersion;
        cloudtest::warte(liste().internalZustandAktualisieren(l));
    }

    // Pictures of the window in each theme; without pictures to take, the themes stay as they
    // are, since nothing else is checked in them.
    void fotosInBeidenThemen(const QString &name)
    {
        if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
            inBeidenThemen(name, [] {});
    }

    void inBeidenThemen(const QString &name, const std::function<void()> &pruefen)
    {
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            pruefen();
            foto(name + (dunkel ? u"_dunkel"_s : u"_hell"_s));
        }
    }

    // Two offices on one floor, one with a window, each with two luminaires of a catalogue type
    // of 40 W; no coordinates.
    QString projekt()
    {
        ProjektModel p = neuesProjekt(u"Verwaltung Nord"_s, kontext->uhr().jetzt());
        EtageModel e;
        e.id = u"e"_s;
        e.bezeichnung = u"EG"_s;
        for (int i = 0; i < 2; ++i) {
            RaumModel r;
            r.id = u"r%1"_s.arg(i);
            r.bezeichnung = i == 0 ? u"Büro 1"_s : u"Flur"_s;
            r.normBereich = i == 0 ? u"Büro – Schreiben, Lesen"_s : u"Flur"_s;
            r.laengeM = 5;
            r.breiteM = 4;
            r.polygon = {{0, 0}, {200, 0}, {200, 250}, {0, 250}};
            if (i == 0) {
                WandOeffnung o;
                o.typ = WandOeffnungsTyp::fenster;
                o.kanteIndex = 2;
                o.breiteM = 2.5;
                r.oeffnungen = {o};
            }
            for (int j = 0; j < 2; ++j) {
                LeuchtenInstanz l;
                l.id = u"l%1%2"_s.arg(i).arg(j);
                l.leuchtenId = u"p40"_s;
                r.leuchten.append(l);
            }
            e.raeume.append(r);
        }
        GebaeudeModel b;
        b.id = u"b"_s;
        b.bezeichnung = u"Haus A"_s;
        b.etagen = {e};
        GrundstueckModel g;
        g.id = u"g"_s;
        g.gebaeude = {b};
        p.grundstuecke = {g};
        cloudtest::warte(liste().projektHinzufuegen(p));
        return p.id;
    }
};

inline void leuchteAnlegen(SeitenUmgebung &u, const LeuchteModel &l)
{
    LeuchtenStore &store = u.kontext->leuchten().store();
    // the standard types are seeded at start; a write beside that seeding may be refused
    cloudtest::warteBis([&] { return !store.laedt(); });
    ASSERT_TRUE(store.hinzufuegen(l)) << store.fehler().value_or(QString()).toStdString();
    cloudtest::warteBis([&] { return store.finde(l.id).has_value(); });
}

inline QString textVon(QWidget *seite, const QString &name)
{
    auto *l = seite->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

} // namespace planungsseiten
