#pragma once

#include "logik/plan/PlanEingabe.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/SensorInstanz.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The plan's input on the two-room floor, with every question it asks answered at once and
// every notice kept; shared by the plan input's tests.
namespace planbedienungumgebung {

using Qt::StringLiterals::operator""_s;

struct Meldung
{
    QString text;
    PlanBedienung::HinweisArt art;
    std::function<void()> rueckgaengig;
};

struct BedienUmgebung : zeichentest::ZeichenUmgebung
{
    plan::Ansicht a;
    bool sperre = false;
    std::optional<RaumModel> raumAntwort;
    bool bestaetigt = true;
    QStringList gefragt;
    QList<Meldung> meldungen;
    std::optional<GrundstueckModel> grundstueckAntwort;
    std::optional<PlanBedienung::GebaeudeAntwort> gebaeudeAntwort;
    std::optional<ZonenModel> zoneAntwort;
    std::optional<PlanBedienung::ArbeitsplatzAntwort> arbeitsplatzAntwort;
    // the room the zone sheet was opened for
    std::optional<QString> zonenRaum;
    std::optional<double> sensorHoehe;
    double leuchtenGroesse = 0;
    PlanBedienung bedienung {n, dienste()};

    explicit BedienUmgebung(const QList<RaumModel> &raeume = {zeichentest::zeichenRaum(u"r1"_s, 0),
                                                              zeichentest::zeichenRaum(u"r2"_s,
                                                                                       300)})
        : ZeichenUmgebung(raeume)
    {
        RaumModel r;
        r.id = u"neu"_s;
        r.bezeichnung = u"Büro"_s;
        r.deckenhoehe = 3.0;
        raumAntwort = r;
    }

    PlanBedienung::Dienste dienste()
    {
        PlanBedienung::Dienste d;
        d.ansicht = [this] { return a; };
        d.setzeAnsicht = [this](const plan::Ansicht &neu) { a = neu; };
        d.raumFragen = [this](double, double, std::function<void(std::optional<RaumModel>)> f) {
            f(raumAntwort);
        };
        d.bestaetigen = [this](const QString &label, std::function<void(bool)> f) {
            gefragt.append(label);
            f(bestaetigt);
        };
        d.melden =
            [this](const QString &t, PlanBedienung::HinweisArt art, std::function<void()> r) {
                meldungen.append({t, art, std::move(r)});
            };
        d.gesperrt = [this] { return sperre; };
        d.grundstueckFragen = [this](double, auto f) { f(grundstueckAntwort); };
        d.gebaeudeFragen = [this](double, auto f) { f(gebaeudeAntwort); };
        d.zoneFragen = [this](const std::optional<RaumModel> &raum,
                              double,
                              const QList<QPointF> &,
                              std::function<void(std::optional<ZonenModel>)> f) {
            zonenRaum = raum ? std::optional(raum->id) : std::nullopt;
            f(zoneAntwort);
        };
        d.arbeitsplatzFragen = [this](auto f) { f(arbeitsplatzAntwort); };
        d.leuchtenGroesseM = [this](const QString &) { return leuchtenGroesse; };
        d.sensorFragen = [this](double hoehe, auto f) {
            sensorHoehe = hoehe;
            SensorInstanz s;
            s.typ = SensorTyp::praesenzmelder;
            s.montagehoeheM = hoehe;
            f(s);
        };
        return d;
    }

    void werkzeug(ZeichenWerkzeug w) { WerkzeugOperationen {n}.werkzeugWaehlen(w); }
    // Draws the outline on the layer and closes it at its first point.
    void umrissZeichnen(ZeichenEbene ebene, const QList<QPointF> &punkte)
    {
        werkzeug(ZeichenWerkzeug::polygonZeichnen);
        WerkzeugOperationen {n}.ebeneWechseln(ebene);
        for (const QPointF p : punkte)
            bedienung.tippen(p);
        bedienung.tippen(punkte.first());
        // a closing waits for one store answer after the other
        for (int i = 0; i < 8; ++i)
            abwarten();
    }
    const GrundstueckModel &grundstueck(int i) const { return store.liste[0].grundstuecke[i]; }
    QList<LeuchtenInstanz> leuchten(const QString &raum) const
    {
        return z().leuchtenProRaum.value(raum);
    }
};

} // namespace planbedienungumgebung
