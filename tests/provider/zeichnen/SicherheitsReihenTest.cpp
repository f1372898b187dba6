#include "logik/plan/Ansicht.h"
#include "models/elemente/LeuchtenEnums.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/zeichnen/ZeichenArten.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// Rows of emergency luminaires and exit signs across room r1 (0 … 200 × 0 … 150 units), placed
// with the tools' linear modes, and the dialog that answers `anzahl` (none: cancelled) and
// records what it was asked.
struct ReihenUmgebung : ZeichenUmgebung
{
    plan::Ansicht a;
    std::optional<int> anzahl = 3;
    QList<PlanBedienung::ReihenFrage> gefragt;
    QSet<QString> bekannteTypen {u"nl"_s, u"rzl"_s};
    QStringList meldungen;
    bool gesperrt = false;
    PlanBedienung bedienung {n, dienste()};

    PlanBedienung::Dienste dienste()
    {
        PlanBedienung::Dienste d;
        d.ansicht = [this] { return a; };
        d.setzeAnsicht = [this](const plan::Ansicht &neu) { a = neu; };
        d.melden = [this](const QString &t, PlanBedienung::HinweisArt, std::function<void()>) {
            meldungen.append(t);
        };
        d.gesperrt = [this] { return gesperrt; };
        d.leuchtenTypBekannt = [this](const QString &id) { return bekannteTypen.contains(id); };
        d.reiheFragen = [this](const PlanBedienung::ReihenFrage &f, auto antwort) {
            gefragt.append(f);
            antwort(anzahl ? std::optional(PlanBedienung::ReihenAntwort {*anzahl, false})
                           : std::nullopt);
        };
        return d;
    }

    // A row between two taps with the tool of `kontext` and type `typ`.
    void reihe(LeuchtenKontext kontext, const QString &typ, QPointF start, QPointF ende)
    {
        const bool rzl = kontext == LeuchtenKontext::rettungszeichen;
        WerkzeugOperationen {n}.werkzeugWaehlen(rzl ? ZeichenWerkzeug::rettungszeichenleuchteSetzen
                                                    : ZeichenWerkzeug::notleuchteSetzen);
        LeuchtenOperationen {n}.leuchteVorbereitenFuerPlatzierung(typ);
        n.aendere([&](ZeichenZustand &z) {
            (rzl ? z.rzlLinearModus : z.notleuchteLinearModus) = true;
            z.pendingPiktogramm = RettungszeichenPiktogramm::fluchtRechts;
        });
        bedienung.tippen(start);
        bedienung.tippen(ende);
        abwarten();
    }

    void auswaehlenTippen(QPointF punkt)
    {
        WerkzeugOperationen {n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
        bedienung.tippen(punkt);
        abwarten();
    }

    QList<LeuchtenInstanz> gruppe(const QString &id) const
    {
        QList<LeuchtenInstanz> aus;
        for (const auto &liste : z().leuchtenProRaum)
            for (const LeuchtenInstanz &l : liste)
                if (l.gruppenId == id)
                    aus.append(l);
        return aus;
    }
};

} // namespace

// A tap on an emergency row opens its dialog on the same ends; a confirmed count replaces the
// row's luminaires and its record (a new id, the same ends and route, the new group) as one step,
// in the drawing and in the store. Planned twice, the line still has one record.
TEST(SicherheitsReihen, NeuPlanenErsetztReiheUndLeuchtenInEinemSchritt)
{
    ReihenUmgebung u;
    u.n.aendere([](ZeichenZustand &z) {
        CadPolyline weg;
        weg.id = u"weg"_s;
        weg.aeste = {{{20, 60}, {180, 60}}};
        z.rettungswegPolylines = {weg};
    });
    u.reihe(LeuchtenKontext::notbeleuchtung, u"nl"_s, {20, 50}, {180, 50});
    ASSERT_EQ(u.z().notleuchteReihen.size(), 1);
    const SicherheitsReihe alt = u.z().notleuchteReihen.first();
    EXPECT_EQ(alt.rettungswegId, u"weg"_s);
    ASSERT_EQ(u.gruppe(alt.gruppenId).size(), 3);
    const std::size_t schritte = u.n.commandStack().groesse();

    u.anzahl = 5;
    u.gefragt.clear();
    // on the line between two of its luminaires
    u.auswaehlenTippen({60, 52});
    ASSERT_EQ(u.gefragt.size(), 1);
    EXPECT_EQ(u.gefragt[0].kontext, LeuchtenKontext::notbeleuchtung);
    EXPECT_EQ(u.gefragt[0].leuchtenId, u"nl"_s);
    EXPECT_EQ(u.gefragt[0].start, QPointF(20, 50));
    EXPECT_EQ(u.gefragt[0].ende, QPointF(180, 50));
    ASSERT_EQ(u.z().notleuchteReihen.size(), 1);
    const SicherheitsReihe neu = u.z().notleuchteReihen.first();
    EXPECT_NE(neu.id, alt.id);
    EXPECT_NE(neu.gruppenId, alt.gruppenId);
    EXPECT_EQ(neu.startpunkt, alt.startpunkt);
    EXPECT_EQ(neu.endpunkt, alt.endpunkt);
    EXPECT_EQ(neu.rettungswegId, u"weg"_s);
    EXPECT_TRUE(u.gruppe(alt.gruppenId).isEmpty());
    const QList<LeuchtenInstanz> fuenf = u.gruppe(neu.gruppenId);
    ASSERT_EQ(fuenf.size(), 5);
    for (const LeuchtenInstanz &l : fuenf) {
        EXPECT_EQ(l.kontext, LeuchtenKontext::notbeleuchtung);
        EXPECT_DOUBLE_EQ(l.montagehoeheM, 2.8);
    }
    EXPECT_EQ(u.raum(0).leuchten.size(), 5);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    EXPECT_EQ(u.meldungen.last(), u"5 Notleuchten linear gesetzt · 0,80 m Abstand"_s);

    u.anzahl = 2;
    u.auswaehlenTippen({100, 48});
    ASSERT_EQ(u.z().notleuchteReihen.size(), 1);
    EXPECT_NE(u.z().notleuchteReihen.first().id, neu.id);
    EXPECT_EQ(u.gruppe(u.z().notleuchteReihen.first().gruppenId).size(), 2);
    EXPECT_EQ(u.raum(0).leuchten.size(), 2);

    // each planning is taken back on its own, the row's record with its luminaires
    u.n.undo();
    u.abwarten();
    ASSERT_EQ(u.z().notleuchteReihen.size(), 1);
    EXPECT_EQ(u.z().notleuchteReihen.first(), neu);
    EXPECT_EQ(u.raum(0).leuchten.size(), 5);
    u.n.undo();
    u.abwarten();
    ASSERT_EQ(u.z().notleuchteReihen.size(), 1);
    EXPECT_EQ(u.z().notleuchteReihen.first(), alt);
    EXPECT_EQ(u.gruppe(alt.gruppenId).size(), 3);
    EXPECT_EQ(u.raum(0).leuchten.size(), 3);
}

// What keeps the dialog closed, and a dialog left without placing: nothing changes.
TEST(SicherheitsReihen, OhneTypPiktogrammOderBestaetigungBleibtAlles)
{
    struct Fall
    {
        const char *was;
        LeuchtenKontext kontext;
        std::function<void(ReihenUmgebung &)> vorher;
        bool gefragt;
        const char *meldung = nullptr;
    };
    const QList<Fall> faelle {
        {"kein Typ gewählt",
         LeuchtenKontext::notbeleuchtung,
         [](ReihenUmgebung &u) {
             u.n.aendere([](ZeichenZustand &z) { z.pendingLeuchtenId.reset(); });
         },
         false},
        {"Typ nicht im Katalog",
         LeuchtenKontext::notbeleuchtung,
         [](ReihenUmgebung &u) { u.bekannteTypen.clear(); },
         false},
        {"Rettungszeichen ohne Piktogramm",
         LeuchtenKontext::rettungszeichen,
         [](ReihenUmgebung &u) {
             u.n.aendere([](ZeichenZustand &z) { z.pendingPiktogramm.reset(); });
         },
         false},
        {"abgebrochen",
         LeuchtenKontext::notbeleuchtung,
         [](ReihenUmgebung &u) { u.anzahl.reset(); },
         true},
        {"Rettungszeichen abgebrochen",
         LeuchtenKontext::rettungszeichen,
         [](ReihenUmgebung &u) { u.anzahl.reset(); },
         true},
        {"Etage von jemand anderem gesperrt",
         LeuchtenKontext::notbeleuchtung,
         [](ReihenUmgebung &u) { u.gesperrt = true; },
         false},
        // a row outside every room whose signs are gone would be kept in no room
        {"außerhalb aller Räume ohne Zeichen",
         LeuchtenKontext::rettungszeichen,
         [](ReihenUmgebung &u) {
             u.n.aendere([](ZeichenZustand &z) {
                 z.leuchtenProRaum.clear();
                 z.rzlReihen[0].startpunkt = {20, 200};
                 z.rzlReihen[0].endpunkt = {180, 200};
             });
         },
         false,
         "Bitte die Reihe in einem Raum beginnen oder beenden."},
    };
    for (const Fall &f : faelle) {
        ReihenUmgebung u;
        const bool rzl = f.kontext == LeuchtenKontext::rettungszeichen;
        u.reihe(f.kontext, rzl ? u"rzl"_s : u"nl"_s, {20, 50}, {180, 50});
        f.vorher(u);
        const ZeichenZustand vorher = u.z();
        const QList<LeuchtenInstanz> gespeichert = u.raum(0).leuchten;
        const std::size_t schritte = u.n.commandStack().groesse();
        u.gefragt.clear();
        u.auswaehlenTippen(vorher.rzlReihen.isEmpty()
                               ? QPointF(60, 52)
                               : (vorher.rzlReihen[0].startpunkt + QPointF(40, 2)));
        EXPECT_EQ(u.gefragt.size(), f.gefragt ? 1 : 0) << f.was;
        EXPECT_EQ(u.z().notleuchteReihen, vorher.notleuchteReihen) << f.was;
        EXPECT_EQ(u.z().rzlReihen, vorher.rzlReihen) << f.was;
        EXPECT_EQ(u.z().leuchtenProRaum, vorher.leuchtenProRaum) << f.was;
        EXPECT_EQ(u.raum(0).leuchten, gespeichert) << f.was;
        EXPECT_EQ(u.n.commandStack().groesse(), schritte) << f.was;
        // nothing is selected in the row's stead
        EXPECT_TRUE(u.z().auswahl.leer()) << f.was;
        EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum)) << f.was;
        if (f.meldung) {
            ASSERT_FALSE(u.meldungen.isEmpty()) << f.was;
            EXPECT_EQ(u.meldungen.last(), QString::fromUtf8(f.meldung)) << f.was;
        }
    }
}

// Exit signs planned again hang at the centre height the toolbar's recognition distance gives,
// with its pictogram; a row moved out of every room stays in the room of its signs.
TEST(SicherheitsReihen, RettungszeichenMitHoeheUndRaumIhrerZeichen)
{
    ReihenUmgebung u;
    u.reihe(LeuchtenKontext::rettungszeichen, u"rzl"_s, {20, 100}, {180, 100});
    ASSERT_EQ(u.z().rzlReihen.size(), 1);
    u.n.aendere([](ZeichenZustand &z) {
        z.pendingErkennungsweiteM = 30;
        z.pendingPiktogramm = RettungszeichenPiktogramm::fluchtLinks;
        // the record's ends outside both rooms, as after an outline was moved
        z.rzlReihen[0].startpunkt = {20, 200};
        z.rzlReihen[0].endpunkt = {180, 200};
    });
    u.anzahl = 4;
    u.auswaehlenTippen({100, 203});
    ASSERT_EQ(u.gefragt.size(), 2);
    EXPECT_EQ(u.gefragt[1].kontext, LeuchtenKontext::rettungszeichen);
    ASSERT_EQ(u.z().rzlReihen.size(), 1);
    const QList<LeuchtenInstanz> zeichen = u.gruppe(u.z().rzlReihen.first().gruppenId);
    ASSERT_EQ(zeichen.size(), 4);
    for (const LeuchtenInstanz &l : zeichen) {
        EXPECT_EQ(l.kontext, LeuchtenKontext::rettungszeichen);
        EXPECT_EQ(l.piktogramm, RettungszeichenPiktogramm::fluchtLinks);
        EXPECT_DOUBLE_EQ(l.erkennungsweiteM, 30);
        EXPECT_DOUBLE_EQ(l.montagehoeheM, zeichnen::rzlMittelpunktHoeheM(2.8, 30));
    }
    EXPECT_EQ(u.z().leuchtenProRaum.value(u"r1"_s).size(), 4);
    EXPECT_EQ(u.raum(0).leuchten.size(), 4);
}

// The luminaires on a row line are still dragged: the line is only for taps.
TEST(SicherheitsReihen, LeuchteAufDerLinieWirdGezogen)
{
    ReihenUmgebung u;
    u.reihe(LeuchtenKontext::notbeleuchtung, u"nl"_s, {20, 50}, {180, 50});
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    const LeuchtenInstanz erste = u.z().leuchtenProRaum.value(u"r1"_s).first();
    EXPECT_EQ(u.bedienung.zugZielErkennen(erste.position * plan::einheitenProMeter),
              ZugZielErgebnis::gegriffen);
    u.bedienung.abbrechen();
}
