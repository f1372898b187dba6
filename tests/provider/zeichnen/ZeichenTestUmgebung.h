#pragma once

#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "provider/projekte/ProjektListeZugang.h"
#include "provider/zeichnen/NormKatalog.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QStringList>

#include <memory>
#include <utility>

// A floor of two rooms on a project list that answers at once, with the drawing state of the
// project opened on it; shared by the drawing state's tests.
namespace zeichentest {

using Qt::StringLiterals::operator""_s;

// Positions on the 0.1 m grid are sums of tenths; this is far below any step.
constexpr double zeichenToleranz = 1e-9;

// The project list as the drawing state's writes see it; conflict checks answer at once unless
// a test holds them back.
class ZeichenListe final : public ProjektListeZugang
{
public:
    QList<ProjektModel> liste;
    bool konflikt = false;
    bool scheitert = false;
    int uebernahmen = 0;

    const QList<ProjektModel> &projekte() const override { return liste; }
    bool geladen() const override { return true; }
    void uebernehmen(const QList<ProjektModel> &neu,
                     Sicherung,
                     const std::optional<ProjektModel> &) override
    {
        if (scheitert)
            throw Fehler(u"Datenträger voll"_s);
        liste = neu;
        ++uebernahmen;
    }
    QFuture<bool> konfliktPruefen(const QString &, const QString &) override
    {
        if (!zurueckhalten)
            return QtFuture::makeReadyFuture(konflikt);
        auto p = std::make_shared<QPromise<bool>>();
        p->start();
        offenePruefungen.append(p);
        return p->future();
    }

    // Answers the checks held back so far, as the cloud would after a while.
    void freigeben()
    {
        zurueckhalten = false;
        const auto offen = std::exchange(offenePruefungen, {});
        for (const auto &p : offen) {
            p->addResult(konflikt);
            p->finish();
        }
    }

    // while set, conflict checks wait for `freigeben`
    bool zurueckhalten = false;
    QList<std::shared_ptr<QPromise<bool>>> offenePruefungen;
};

class TestNormen final : public NormKatalog
{
public:
    QList<NormKatalogAufgabe> aufgaben {
        {u"Bürogebäude"_s, u"Empfangsbereich"_s, 300, 200, 100, 0.85},
        {u"Bürogebäude"_s, u"Schreiben, Lesen"_s, 500, 300, 100, 0.75},
    };
    const QList<NormKatalogAufgabe> &alleAufgaben() const override { return aufgaben; }
};

inline RaumModel zeichenRaum(const QString &id, double x)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = id;
    r.deckenhoehe = 2.8;
    r.polygon = {{x, 0}, {x + 200, 0}, {x + 200, 150}, {x, 150}};
    return r;
}

inline LeuchtenInstanz
zeichenLeuchte(const QString &id, QPointF m, std::optional<QString> gruppe = {})
{
    LeuchtenInstanz l;
    l.id = id;
    l.leuchtenId = u"kat"_s;
    l.position = m;
    l.gruppenId = std::move(gruppe);
    return l;
}

struct ZeichenUmgebung
{
    ZeichenListe store;
    TestUhr uhr;
    TestNormen normen;
    ProjektOperationen rahmen {store, uhr};
    ZeichenZustandNotifier n {u"p"_s, rahmen, &normen};
    QStringList hinweise;

    explicit ZeichenUmgebung(const QList<RaumModel> &raeume = {zeichenRaum(u"r1"_s, 0),
                                                               zeichenRaum(u"r2"_s, 300)})
    {
        ProjektModel p;
        p.id = u"p"_s;
        GrundstueckModel g;
        g.id = u"g"_s;
        GebaeudeModel b;
        b.id = u"b"_s;
        EtageModel e;
        e.id = u"e"_s;
        e.raeume = raeume;
        b.etagen.append(e);
        g.gebaeude.append(b);
        p.grundstuecke.append(g);
        store.liste = {p};
        QObject::connect(&n, &ZeichenZustandNotifier::hinweis, &n, [this](const QString &t) {
            hinweise.append(t);
        });
        n.etageOeffnen({u"p"_s, u"g"_s, u"b"_s, u"e"_s});
    }

    // Lets the queued writes and their answers run.
    void abwarten()
    {
        // Each answer of a queued write takes a few turns of the event loop; a long queue
        // takes many.
        for (int i = 0; i < 5000 && n.schreibtNoch(); ++i)
            QCoreApplication::processEvents();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    const EtageModel &etage() const { return store.liste[0].grundstuecke[0].gebaeude[0].etagen[0]; }
    const RaumModel &raum(int i) const { return etage().raeume[i]; }
    // The stored floor, for a test to put elements there before an operation reads them.
    EtageModel &gespeicherteEtage() { return store.liste[0].grundstuecke[0].gebaeude[0].etagen[0]; }
    static projekte::KnotenPfad etagenPfad() { return {u"p"_s, u"g"_s, u"b"_s, u"e"_s}; }
    const ZeichenZustand &z() const { return n.zustand(); }
};

inline QStringList idsIn(const QList<LeuchtenInstanz> &liste)
{
    QStringList ids;
    for (const LeuchtenInstanz &l : liste)
        ids.append(l.id);
    return ids;
}

} // namespace zeichentest
