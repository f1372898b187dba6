#pragma once

#include "../../FensterDruck.h"
#include "PlanungsUmgebung.h"
#include "hilfen/TestHilfen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include <functional>

// The two-floor house the heat-load and heating pages are tried on, and the waits their
// rebuilding asks for.
namespace heizlasttest {

using namespace Qt::StringLiterals;
using planungsseiten::PlanungsUmgebung;

inline QString text(QWidget *seite, const QString &name)
{
    auto *l = seite->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

inline void warteAufSeite(PlanungsUmgebung &u, const std::function<bool(QWidget *)> &bedingung)
{
    cloudtest::warteBis([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bedingung(u.router->aktuelleSeite());
    });
}

// The page rebuilds on every signal of the list, also on late ones of the save; a field is
// looked up once those have passed.
template <typename T> inline T *nachRuhe(PlanungsUmgebung &u, const QString &name)
{
    QTest::qWait(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return u.router->aktuelleSeite()->findChild<T *>(name);
}

// A two-floor house in Munich: a living room on the ground floor with a 5 m exterior wall and a
// window, a bath under the roof, a garage.
inline QString haus(PlanungsUmgebung &u)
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

inline const ProjektModel *gespeichert(PlanungsUmgebung &u, const QString &id)
{
    for (const ProjektModel &p : u.liste().liste())
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace heizlasttest
