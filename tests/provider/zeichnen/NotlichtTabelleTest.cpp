#include "logik/planung/ErgebnisStatus.h"
#include "logik/projektseiten/Notbeleuchtung.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RettungswegModel.h"
#include "provider/zeichnen/ErgebnisPanelInhalt.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <gtest/gtest.h>

namespace notlichttabelletest {

using namespace Qt::StringLiterals;
using ergebnisstatus::Status;

// One row of DIN EN 1838 at the edge of each rule: an escape route needs Emin ≥ 1 lx on its
// centre line and Emax:Emin ≤ 40, an anti-panic area Emin ≥ 0.5 lx (and the same ratio).
struct Fall
{
    const char *name;
    bool antipanik;
    double em;
    double emin;
    double emax;
    Status erwartet;
};

const Fall faelle[] = {
    {"Weg Emin 0,99 lx", false, 3.0, 0.99, 5.0, Status::verfehlt},
    {"Weg Emin 1,00 lx", false, 3.0, 1.00, 5.0, Status::erfuellt},
    {"Weg Mittel besteht, Minimum nicht", false, 1.5, 0.1, 2.0, Status::verfehlt},
    {"Weg Emax:Emin 40", false, 10.0, 1.0, 40.0, Status::erfuellt},
    {"Weg Emax:Emin 41", false, 10.0, 1.0, 41.0, Status::verfehlt},
    {"Antipanik Emin 0,49 lx", true, 2.0, 0.49, 5.0, Status::verfehlt},
    {"Antipanik Emin 0,50 lx", true, 2.0, 0.50, 5.0, Status::erfuellt},
    {"Antipanik Emax:Emin 41", true, 10.0, 0.5, 20.5, Status::verfehlt},
};

// A room whose single emergency luminaire serves the route "w", or the room's anti-panic area.
struct NotRaum
{
    ProjektModel projekt;
    ZeichenZustand zustand;
    RaumModel raum;
    QList<RettungswegModel> wege;
    projektseiten::AntipanikWerte antipanik;

    explicit NotRaum(const Fall &f)
    {
        raum.id = u"r"_s;
        raum.bezeichnung = u"Flur"_s;
        raum.hatAntipanikBereich = f.antipanik;
        LeuchtenInstanz l;
        l.id = u"n"_s;
        l.leuchtenId = u"nl"_s;
        l.kontext = LeuchtenKontext::notbeleuchtung;
        if (!f.antipanik)
            l.rettungswegId = u"w"_s;
        raum.leuchten = {l};
        if (f.antipanik) {
            antipanik = {f.em, f.emin, f.emax};
        } else {
            RettungswegModel w;
            w.id = u"w"_s;
            w.bezeichnung = u"Fluchtweg"_s;
            w.emMittelwert = f.em;
            w.emMinimum = f.emin;
            w.emMaximum = f.emax;
            wege = {w};
        }

        EtageModel e;
        e.id = u"eg"_s;
        e.raeume = {raum};
        e.rettungswege = wege;
        GebaeudeModel b;
        b.etagen = {e};
        GrundstueckModel g;
        g.gebaeude = {b};
        projekt.id = u"p"_s;
        projekt.grundstuecke = {g};
        CadPolygon c;
        c.id = raum.id;
        zustand.raumPolygone.append(c);
        zustand.leuchtenProRaum.insert(raum.id, raum.leuchten);
        if (f.antipanik) {
            zustand.antipanikBereiche.insert(raum.id, {});
            zustand.antipanikErgebnisse.insert(raum.id, {f.em, f.emin, f.emax});
        }
    }
};

// The project page's section and the canvas's result panel give every case the same verdict,
// the one of the norm.
TEST(NotlichtTabelle, ProjektseiteUndLeinwandUrteilenWieDieNorm)
{
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const NotRaum n(f);

        const projektseiten::NotbeleuchtungAbschnitt seite =
            projektseiten::notbeleuchtung(n.raum, n.wege, n.antipanik, {});
        ASSERT_EQ(seite.gruppen.size(), 1);
        EXPECT_EQ(seite.gruppen[0].antipanik, f.antipanik);
        EXPECT_EQ(seite.gruppen[0].urteil.gesamt, f.erwartet);
        EXPECT_EQ(seite.gruppen[0].erfuellt, f.erwartet == Status::erfuellt);

        const ergebnispanel::Inhalt leinwand = ergebnispanel::inhalt(
            &n.projekt, &n.zustand, {}, ergebnispanel::Reiter::notbeleuchtung);
        ASSERT_EQ(leinwand.karten.size(), 1);
        ASSERT_EQ(leinwand.karten[0].notEintraege.size(), 1);
        const ergebnispanel::NotEintrag &e = leinwand.karten[0].notEintraege[0];
        EXPECT_EQ(e.antipanik, f.antipanik);
        EXPECT_EQ(e.urteil.gesamt, f.erwartet);
        EXPECT_EQ(e.urteil, seite.gruppen[0].urteil);
    }
}

} // namespace notlichttabelletest
