#include "provider/verteiler/SchaltschrankNotifier.h"

#include "kern/Fehler.h"
#include "logik/verteiler/BesteckungLaden.h"
#include "logik/verteiler/ElementTypen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektListeZugang.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/TestKontext.h"
#include "provider/verteiler/SchaltschrankSitzung.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace verteiler;

namespace schaltschranknotifiertest {

class VerteilerListe final : public ProjektListeZugang
{
public:
    QList<ProjektModel> liste;
    int uebergaben = 0;
    bool scheitern = false;

    const QList<ProjektModel> &projekte() const override { return liste; }
    bool geladen() const override { return true; }
    void uebernehmen(const QList<ProjektModel> &neu,
                     Sicherung,
                     const std::optional<ProjektModel> &) override
    {
        if (scheitern)
            throw Fehler(u"Platte voll"_s);
        liste = neu;
        ++uebergaben;
    }
    QFuture<bool> konfliktPruefen(const QString &, const QString &) override
    {
        return QtFuture::makeReadyFuture(false);
    }
};

ProjektModel projekt()
{
    ProjektModel p;
    p.id = u"p"_s;
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    EtageModel e;
    e.id = u"e"_s;
    for (const QString &id : {u"uv1"_s, u"uv2"_s}) {
        UnterverteilungInstanz uv;
        uv.id = id;
        e.unterverteilungen.append(uv);
    }
    RaumModel bad;
    bad.id = u"bad"_s;
    bad.bezeichnung = u"Bad"_s;
    e.raeume.append(bad);
    b.etagen.append(e);
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    return p;
}

struct Umgebung
{
    VerteilerListe store;
    TestUhr uhr;
    ProjektOperationen rahmen {store, uhr};
    Umgebung() { store.liste = {projekt()}; }

    const UnterverteilungInstanz &uv(const QString &id) const
    {
        return *unterverteilung(store.liste.first(), id);
    }
};

SchaltschrankElement bei(Typ typ, int reihe, int slot)
{
    SchaltschrankElement e = SchaltschrankElement::neu(typ);
    e.reiheIndex = reihe;
    e.slotIndex = slot;
    return e;
}

TEST(SchaltschrankNotifier, FuenfzigSchritteZurueck)
{
    Umgebung u;
    SchaltschrankNotifier n(u.rahmen, u"p"_s, BoardRef::unterverteilung(u"uv1"_s));
    for (int i = 0; i < 51; ++i)
        n.elementPlatzieren(bei(Typ::lssB16, i / 12, i % 12));
    int schritte = 0;
    while (n.kannRueckgaengig()) {
        n.undo();
        ++schritte;
    }
    EXPECT_EQ(schritte, 50);
    EXPECT_EQ(n.state().besteckung.size(), 1);

    // placing twice and undoing once restores the first position, again removes it
    SchaltschrankElement e = bei(Typ::fi4pol, 2, 0);
    n.elementPlatzieren(e);
    e.slotIndex = 4;
    n.elementPlatzieren(e);
    EXPECT_FALSE(n.kannWiederherstellen());
    n.undo();
    EXPECT_EQ(n.state().besteckung.back().slotIndex, 0);
    n.undo();
    EXPECT_EQ(indexVon(n.state().besteckung, e.id), -1);
}

TEST(SchaltschrankNotifier, EntfernenMitVeralteterAuswahlStuerztNicht)
{
    Umgebung u;
    SchaltschrankNotifier n(u.rahmen, u"p"_s, BoardRef::unterverteilung(u"uv1"_s));
    const SchaltschrankElement e = bei(Typ::lssB16, 0, 0);
    n.elementPlatzieren(e);
    n.elementAuswaehlen(e.id);
    n.undo();
    // the undo dropped the element, so the selection went with it
    EXPECT_FALSE(n.state().ausgewaehltId.has_value());
    EXPECT_FALSE(n.elementEntfernen(e.id));
    n.redo();
    EXPECT_TRUE(n.elementEntfernen(e.id));
    EXPECT_EQ(n.state().besteckung.first().reiheIndex, -1);
    n.undo();
    EXPECT_EQ(n.state().besteckung.first().reiheIndex, 0);
}

TEST(SchaltschrankNotifier, LeererVorschlagLoeschtNichtsUndUebernahmeIstRueckgaengig)
{
    Umgebung u;
    SchaltschrankNotifier n(u.rahmen, u"p"_s, BoardRef::unterverteilung(u"uv1"_s));
    n.elementPlatzieren(bei(Typ::knxPsu, 0, 0));
    const Besteckung vorher = n.state().besteckung;
    EXPECT_FALSE(n.vorschlagUebernehmen({}));
    EXPECT_EQ(n.state().besteckung, vorher);

    // the bath is on the floor's first board: an RCD and its circuit
    const Besteckung vorschlag = n.mindestausstattung();
    ASSERT_EQ(vorschlag.size(), 2);
    EXPECT_TRUE(n.vorschlagUebernehmen(vorschlag));
    EXPECT_EQ(n.state().besteckung.size(), 2);
    n.undo();
    EXPECT_EQ(n.state().besteckung, vorher);

    // the second board supplies no room: nothing to propose
    SchaltschrankNotifier zweite(u.rahmen, u"p"_s, BoardRef::unterverteilung(u"uv2"_s));
    EXPECT_TRUE(zweite.mindestausstattung().isEmpty());
}

TEST(SchaltschrankNotifier, SpeichernMeldetWasGeschah)
{
    Umgebung u;
    SchaltschrankNotifier n(u.rahmen, u"p"_s, BoardRef::unterverteilung(u"uv1"_s));
    EXPECT_EQ(cloudtest::warte(n.speichern()).ausgang, BesteckungsAusgang::uebersprungen);

    n.elementPlatzieren(bei(Typ::lssB16, 0, 0));
    u.store.scheitern = true;
    EXPECT_EQ(cloudtest::warte(n.speichern()).ausgang, BesteckungsAusgang::fehlgeschlagen);
    EXPECT_FALSE(n.state().istGespeichert);
    EXPECT_TRUE(n.kannRueckgaengig());

    u.store.scheitern = false;
    EXPECT_EQ(cloudtest::warte(n.speichern()).ausgang, BesteckungsAusgang::geschrieben);
    EXPECT_TRUE(n.state().istGespeichert);
    EXPECT_FALSE(n.kannRueckgaengig());
    EXPECT_EQ(u.uv(u"uv1"_s).besteckung.size(), 1);

    // a board deleted meanwhile is no success
    u.store.liste.first()
        .grundstuecke.first()
        .gebaeude.first()
        .etagen.first()
        .unterverteilungen.removeFirst();
    n.elementPlatzieren(bei(Typ::lssB16, 0, 1));
    const BesteckungsSpeicherung weg = cloudtest::warte(n.speichern());
    EXPECT_EQ(weg.ausgang, BesteckungsAusgang::fehlgeschlagen);
    EXPECT_FALSE(n.state().istGespeichert);
    // a cabinet of a building that is gone likewise
    SchaltschrankNotifier kasten(u.rahmen, u"p"_s, BoardRef::gebaeudeZaehlerkasten(u"fehlt"_s));
    kasten.zaehlerFeldHinzufuegen();
    EXPECT_EQ(cloudtest::warte(kasten.speichern()).ausgang, BesteckungsAusgang::fehlgeschlagen);
    EXPECT_FALSE(kasten.state().istGespeichert);
}

TEST(SchaltschrankNotifier, BearbeitungWaehrendDesSpeicherns)
{
    Umgebung u;
    SchaltschrankNotifier n(u.rahmen, u"p"_s, BoardRef::unterverteilung(u"uv1"_s));
    n.elementPlatzieren(bei(Typ::lssB16, 0, 0));
    QFuture<BesteckungsSpeicherung> laeuft = n.speichern();
    // an edit before the save's answer arrives
    n.elementPlatzieren(bei(Typ::lssB16, 0, 1));
    EXPECT_EQ(cloudtest::warte(laeuft).ausgang, BesteckungsAusgang::geschrieben);
    EXPECT_FALSE(n.state().istGespeichert);
    EXPECT_TRUE(n.kannRueckgaengig());
    EXPECT_EQ(cloudtest::warte(n.speichern()).ausgang, BesteckungsAusgang::geschrieben);
    EXPECT_EQ(u.uv(u"uv1"_s).besteckung.size(), 2);
}

TEST(SchaltschrankSitzung, AndereBoardsGehenNichtVerloren)
{
    Umgebung u;
    SchaltschrankSitzung s(u.rahmen, u"p"_s);
    SchaltschrankNotifier &eins = s.notifier(BoardRef::unterverteilung(u"uv1"_s));
    const SchaltschrankElement e = bei(Typ::lssB16, 0, 0);
    eins.elementPlatzieren(e);
    s.notifier(BoardRef::unterverteilung(u"uv2"_s)).elementPlatzieren(bei(Typ::fi4pol, 0, 0));
    // stepping back finds the same unsaved edits
    EXPECT_EQ(&s.notifier(BoardRef::unterverteilung(u"uv1"_s)), &eins);
    ASSERT_TRUE(s.verschieben(
        e.id, BoardRef::unterverteilung(u"uv1"_s), BoardRef::unterverteilung(u"uv2"_s)));
    EXPECT_TRUE(s.hatUngespeicherte());
    EXPECT_EQ(cloudtest::warte(s.alleSpeichern()).ausgang, BesteckungsAusgang::geschrieben);
    EXPECT_FALSE(s.hatUngespeicherte());
    EXPECT_TRUE(u.uv(u"uv1"_s).besteckung.isEmpty());
    EXPECT_EQ(u.uv(u"uv2"_s).besteckung.size(), 2);
}

TEST(SchaltschrankNotifier, ZaehlerkastenLaden)
{
    Umgebung u;
    HakKonfiguration k;
    k.zaehlerAnzahl = -1;
    u.store.liste.first().grundstuecke.first().gebaeude.first().hakKonfiguration = k;
    SchaltschrankNotifier negativ(u.rahmen, u"p"_s, BoardRef::gebaeudeZaehlerkasten(u"b"_s));
    EXPECT_EQ(negativ.state().reihenAnzahl, 5);
    EXPECT_EQ(anzahlTyp(negativ.state().besteckung, Typ::zaehlerPlatz), 0);
    EXPECT_EQ(anzahlTyp(negativ.state().besteckung, Typ::apzFeld), 1);

    // a stored three-phase meter and an added field survive the reload
    k.zaehlerAnzahl = 2;
    auto &geb = u.store.liste.first().grundstuecke.first().gebaeude.first();
    geb.hakKonfiguration = k;
    geb.zaehlerKastBesteckung = {bei(Typ::zaehlerPlatz3P, -30, 0), bei(Typ::zaehlerPlatz, -30, 2)};
    SchaltschrankNotifier kasten(u.rahmen, u"p"_s, BoardRef::gebaeudeZaehlerkasten(u"b"_s));
    EXPECT_EQ(anzahlTyp(kasten.state().besteckung, Typ::zaehlerPlatz3P), 1);
    EXPECT_EQ(anzahlTyp(kasten.state().besteckung, Typ::zaehlerPlatz), 1);
    EXPECT_TRUE(kasten.state().istGespeichert);
}

// What the editor saved is there after a restart: a new context on the same folders loads the
// fitting, positions and all, from the project file the first one wrote.
TEST(SchaltschrankNotifier, GespeichertNachNeustartWiederGeladen)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.filePath(u"rechner"_s);
    const QString heim = tmp.filePath(u"heim"_s);
    Besteckung gespeichert;
    {
        auto kontext = gestarteterKontext(wurzel, heim);
        cloudtest::warte(kontext->anmeldung().registrieren(u"otto@strom.de"_s, u"geheim123"_s));
        ProjektListeNotifier &liste = kontext->projekte().liste();
        cloudtest::warteBis([&] { return liste.listeGehalten(); });
        cloudtest::warte(liste.projektHinzufuegen(projekt()));
        SchaltschrankNotifier n(
            kontext->projekte().operationen(), u"p"_s, BoardRef::unterverteilung(u"uv1"_s));
        n.elementPlatzieren(bei(Typ::fi4pol, 0, 0));
        n.elementPlatzieren(bei(Typ::lssB16, 0, 4));
        n.elementPlatzieren(bei(Typ::lssB16, 1, 0));
        EXPECT_EQ(cloudtest::warte(n.speichern()).ausgang, BesteckungsAusgang::geschrieben);
        gespeichert = n.state().besteckung;
        liste.schreibenAbwarten();
    }
    ASSERT_EQ(gespeichert.size(), 3);

    auto kontext = gestarteterKontext(wurzel, heim);
    ProjektListeNotifier &liste = kontext->projekte().liste();
    cloudtest::warteBis([&] { return liste.listeGehalten() && !liste.liste().isEmpty(); });
    SchaltschrankNotifier n(
        kontext->projekte().operationen(), u"p"_s, BoardRef::unterverteilung(u"uv1"_s));
    EXPECT_EQ(n.state().besteckung, gespeichert);
    EXPECT_FALSE(n.kannRueckgaengig());
}

} // namespace schaltschranknotifiertest
