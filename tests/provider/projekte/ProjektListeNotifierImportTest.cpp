/*
 * Puts projects into the project list of a running application context, ends that context and
 * starts a second one on the same directory, so what the second one lists can only have come from
 * storage. Import routes are held as a name plus a function, which lets one loop body check
 * several of them. The tests share an order of steps: start, add, wait for the writes, leave the
 * scope, start again, compare. Projects with an absurd coordinate cover the refusal, which must
 * show both in the thrown error and after the restart.
 */
#include "hilfen/Referenzbuero.h"
#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Id.h"
#include "logik/austausch/IfcExport.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "logik/austausch/ProjektMappe.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/austausch/IfcImport.h"
#include "provider/austausch/IfcLeser.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/TestKontext.h"

#include <QDir>
#include <QFile>
#include <QLineF>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace projektlistenotifierimporttest {

using namespace Qt::StringLiterals;

namespace {

// The wait is part of starting: callers read the list directly afterwards, without a future to
// wait on, so the context is handed out only once the list reports that it is held.
std::unique_ptr<AppKontext> start(const QString &wurzel)
{
    auto kontext = gestarteterKontext(wurzel);
    cloudtest::warteBis([&] { return kontext->projekte().liste().listeGehalten(); });
    return kontext;
}

QByteArray datei(const QString &pfad)
{
    // EXPECT instead of ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a QByteArray. If the file can't be opened, the test is
    // marked as failed and the caller gets an empty array.
    QFile f(testDatei(pfad));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(pfad);
    return f.readAll();
}

// One way into the project list. The function must return only when the project is listed, and
// must return the id it is listed under, since the tests look the project up by that id.
struct Importweg
{
    const char *name;
    // adds the imported project as the application's import path does; gives its id
    std::function<QString(AppKontext &)> hinzufuegen;
};

} // namespace

// Every importer's project is added, the application quits and starts again: the next start
// reads the project as it was listed, none is kept as unreadable.
TEST(ProjektListeNotifierImport, JederImportUeberlebtDenNeustart)
{
    const Importweg wege[] = {
        {"IFC über die Datenaustausch-Seite",
         [](AppKontext &k) {
             const IfcLeser leser(k.uhr());
             const IfcImportErgebnis e =
                 ifcimport::lies(leser, testDatei(u"austausch/klein.ifc"_s));
             // This route hands its result over through the backup object, while the other two
             // call the list themselves. Waiting here means the project is listed before its id is
             // returned.
             cloudtest::warte(ifcimport::uebernehmen(k.backup(), e));
             return e.projekt.id;
         }},
        {"Projektdatei",
         [](AppKontext &k) {
             const auto gelesen = austausch::liesProjektDatei(datei(u"austausch/klein.qvz"_s));
             EXPECT_TRUE(gelesen.wert);
             // The project gets a new id and the current time here, so the id to return is that of
             // neu, not the one read from the file.
             const ProjektModel neu =
                 austausch::alsNeuesProjekt(gelesen.wert->projekt, ids::uuid(), k.uhr().jetzt());
             cloudtest::warte(k.projekte().liste().projektHinzufuegen(neu));
             return neu.id;
         }},
        {"ein Importeur ohne Zeiten",
         [](AppKontext &k) {
             ProjektModel p = neuesProjekt(u"Ohne Zeiten"_s, k.uhr().jetzt());
             // neuesProjekt was given a time, so both are emptied again here. The validity checks
             // after the import then pass for this route only if adding fills them in.
             p.erstelltAm = {};
             p.geaendertAm = {};
             cloudtest::warte(k.projekte().liste().projektHinzufuegen(p));
             return p.id;
         }},
    };
    for (const Importweg &weg : wege) {
        SCOPED_TRACE(weg.name);
        // A new directory for each route keeps the list empty before the import, which the
        // expected size of 1 relies on. It is declared ahead of both contexts and so outlives
        // them.
        QTemporaryDir tmp;
        ProjektModel gelistet;
        {
            // The inner scope destroys the first context before the second one opens the same
            // directory. What must outlast it, here gelistet, is a copy declared outside.
            auto kontext = start(tmp.path());
            const QString id = weg.hinzufuegen(*kontext);
            ProjektListeNotifier &liste = kontext->projekte().liste();
            ASSERT_EQ(liste.liste().size(), 1);
            // The copy is taken from the list, not from the importer: adding may change the
            // project, as with the missing times, and the restart has to reproduce the listed
            // state.
            gelistet = liste.liste().first();
            EXPECT_EQ(gelistet.id, id);
            EXPECT_TRUE(gelistet.erstelltAm.istGueltig());
            EXPECT_TRUE(gelistet.geaendertAm.istGueltig());
            // Must come before the scope ends, so that the next start does not read the directory
            // while a write is still pending.
            liste.schreibenAbwarten();
        }
        auto kontext = start(tmp.path());
        const ProjektListeNotifier &liste = kontext->projekte().liste();
        EXPECT_TRUE(liste.unlesbareProjekte().isEmpty())
            << qPrintable(liste.unlesbareProjekte().value(0).fehler);
        ASSERT_EQ(liste.liste().size(), 1);
        // Compares the whole model, so a field that is changed or lost between writing and reading
        // fails here even if the project itself is readable.
        EXPECT_EQ(liste.liste().first(), gelistet);
    }
}

ProjektModel unlesbaresProjekt(const QDateTime &jetzt)
{
    ProjektModel p = neuesProjekt(u"Weit draußen"_s, jetzt);
    GrundstueckModel g;
    g.id = u"g"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    EtageModel e;
    e.id = u"e"_s;
    RaumModel r;
    r.id = u"r"_s;
    // 1e300 is a finite double, so it is an ordinary number to a parser; only a check on the size
    // of coordinates can refuse it.
    r.polygon = {{0, 0}, {1e300, 0}, {1e300, 100}};
    // The lists hold copies, so the tree is built from the inside out: a change to r after this
    // line would no longer reach e.
    e.raeume = {r};
    b.etagen = {e};
    g.gebaeude = {b};
    p.grundstuecke = {g};
    return p;
}

// Many projects at once (a restore) are listed as adding them one after the other lists them,
// the last first, and stored in one write; the first one the start-up reader would refuse ends
// it with the reader's reason, keeping those before it and leaving those after it out.
TEST(ProjektListeNotifierImport, VieleAufEinmalWieNacheinander)
{
    QTemporaryDir tmp;
    QStringList erwartet;
    {
        auto kontext = start(tmp.path());
        ProjektListeNotifier &liste = kontext->projekte().liste();
        const QDateTime jetzt = kontext->uhr().jetzt();
        const ProjektModel vorhanden = neuesProjekt(u"Vorhanden"_s, jetzt);
        cloudtest::warte(liste.projektHinzufuegen(vorhanden));
        ProjektModel ohneZeiten = neuesProjekt(u"Ohne Zeiten"_s, jetzt);
        ohneZeiten.erstelltAm = {};
        ohneZeiten.geaendertAm = {};
        // Traced through: the list starts as Vorhanden; Eins goes in front, then Ohne Zeiten in
        // front of that; the third project is refused, and Danach is never reached. That leaves
        // Ohne Zeiten, Eins, Vorhanden.
        const QList<ProjektModel> projekte = {neuesProjekt(u"Eins"_s, jetzt),
                                              ohneZeiten,
                                              unlesbaresProjekt(jetzt),
                                              neuesProjekt(u"Danach"_s, jetzt)};
        try {
            (void)cloudtest::warte(liste.projekteHinzufuegen(projekte));
            ADD_FAILURE() << "alle gespeichert";
        } catch (const Fehler &f) {
            EXPECT_TRUE(f.meldung().contains(u"Koordinate außerhalb jeder Gebäudegröße"_s))
                << qPrintable(f.meldung());
        }
        for (const ProjektModel &p : liste.liste())
            erwartet.append(p.name);
        EXPECT_EQ(erwartet, (QStringList {u"Ohne Zeiten"_s, u"Eins"_s, u"Vorhanden"_s}));
        EXPECT_TRUE(liste.liste().first().erstelltAm.istGueltig());
        // A refused batch must not block the list: a further batch of one project still goes in
        // and reports 1.
        EXPECT_EQ(cloudtest::warte(liste.projekteHinzufuegen({neuesProjekt(u"Neu"_s, jetzt)})), 1);
        // Added by hand instead of being read back from the list, so the comparison after the
        // restart also checks that the new project went to the front.
        erwartet.prepend(u"Neu"_s);
        liste.schreibenAbwarten();
    }
    auto kontext = start(tmp.path());
    QStringList gelesen;
    for (const ProjektModel &p : kontext->projekte().liste().liste())
        gelesen.append(p.name);
    EXPECT_EQ(gelesen, erwartet);
}

// The reference office, alone and as three storeys, leaves as IFC and as project file, comes in
// through the application's import path, and is read by the next start: every storey, space,
// wall, opening with the rooms it joins and luminaire is there.
TEST(ProjektListeNotifierImport, ReferenzbueroRundreiseUeberlebtDenNeustart)
{
    LeuchteModel typ;
    typ.id = u"typ"_s;
    typ.hersteller = u"Hersteller"_s;
    typ.modellName = u"Linie"_s;
    typ.laengeM = 1.2;
    typ.breiteM = 0.1;
    typ.lichtstromLm = 4000;
    typ.cAngles = {0, 90};
    typ.gAngles = {0, 90};
    // One row for each C angle, one column for each gamma angle: at C 90 the value is 90 at gamma
    // 0 and 0 at gamma 90.
    typ.candelaMatrix = {{100, 0}, {90, 0}};
    typ.importiertAm = QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9));
    const Importweg wege[] = {
        {"IFC",
         [&typ](AppKontext &k) {
             const ProjektModel &p = k.projekte().liste().liste().first();
             // The counter is shared so that copies of the callback go on counting together. It
             // yields a fixed sequence below the limit: with a limit of 3, the calls give 0, 1, 2,
             // 0.
             auto zaehler = std::make_shared<int>(0);
             const ifc::IfcDatei ifc =
                 ifc::schreibeIfc(p, {{typ.id, typ}}, {k.uhr().jetzt(), [zaehler](int grenze) {
                                                           return (*zaehler)++ % grenze;
                                                       }});
             EXPECT_TRUE(ifc.hinweise.isEmpty()) << qPrintable(ifc.hinweise.join(u'\n'));
             const QString pfad = QDir(k.pfade().temp).filePath(u"referenz.ifc"_s);
             // QFile does not create missing directories, so the temp directory has to exist
             // before the file is opened for writing.
             QDir().mkpath(k.pfade().temp);
             QFile f(pfad);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(ifc.text);
             // Closing flushes the buffered text; the importer opens the file anew by its path and
             // would otherwise risk reading it incomplete.
             f.close();
             const IfcLeser leser(k.uhr());
             const IfcImportErgebnis e = ifcimport::lies(leser, pfad);
             EXPECT_TRUE(e.warnungen.isEmpty()) << qPrintable(e.warnungen.join(u'\n'));
             cloudtest::warte(ifcimport::uebernehmen(k.backup(), e));
             return e.projekt.id;
         }},
        {"Projektdatei",
         [&typ](AppKontext &k) {
             const ProjektModel &p = k.projekte().liste().liste().first();
             // p refers into the list itself, so it is serialised in full before the project is
             // added below; adding changes the list and may leave the reference invalid.
             const auto gelesen =
                 austausch::liesProjektDatei(austausch::projektDatei(p, {typ}, k.uhr().jetzt()));
             EXPECT_TRUE(gelesen.wert);
             // The original is still listed, so the copy needs an id of its own to be told apart
             // from it after the restart.
             const ProjektModel neu =
                 austausch::alsNeuesProjekt(gelesen.wert->projekt, ids::uuid(), k.uhr().jetzt());
             cloudtest::warte(k.projekte().liste().projektHinzufuegen(neu));
             return neu.id;
         }},
    };
    for (const int stockwerke : {1, 3})
        for (const Importweg &weg : wege) {
            SCOPED_TRACE(std::to_string(stockwerke) + " " + weg.name);
            QTemporaryDir tmp;
            ProjektModel original;
            QString id;
            {
                auto kontext = start(tmp.path());
                GebaeudeModel b;
                b.id = u"b"_s;
                for (int i = 0; i < stockwerke; ++i)
                    b.etagen << referenzbuero::etage(i);
                GrundstueckModel g;
                g.id = u"g"_s;
                g.gebaeude = {b};
                ProjektModel p = neuesProjekt(u"Referenzbüro"_s, kontext->uhr().jetzt());
                p.grundstuecke = {g};
                ProjektListeNotifier &liste = kontext->projekte().liste();
                cloudtest::warte(liste.projektHinzufuegen(p));
                // Taken before the import runs, because a newly added project goes to the front
                // and first() would then no longer be the original.
                original = liste.liste().first();
                id = weg.hinzufuegen(*kontext);
                liste.schreibenAbwarten();
            }
            auto kontext = start(tmp.path());
            const ProjektListeNotifier &liste = kontext->projekte().liste();
            EXPECT_TRUE(liste.unlesbareProjekte().isEmpty())
                << qPrintable(liste.unlesbareProjekte().value(0).fehler);
            // Two projects are stored by now, the original and its import; searching by id makes
            // sure the import is compared and not the original with itself.
            const qsizetype i = projekte::finde(liste.liste(), id);
            ASSERT_GE(i, 0);
            // value(0) yields an empty default where the import has no plot or building, so the
            // size check below fails instead of an index running out of range. Binding the
            // reference to a member of the temporary building keeps that building alive for the
            // rest of the loop body.
            const auto &etagen = liste.liste()[i].grundstuecke.value(0).gebaeude.value(0).etagen;
            const auto &soll = original.grundstuecke[0].gebaeude[0].etagen;
            ASSERT_EQ(etagen.size(), stockwerke);
            for (int k = 0; k < stockwerke; ++k) {
                SCOPED_TRACE(k);
                EXPECT_EQ(etagen[k].etageNummer, soll[k].etageNummer);
                EXPECT_EQ(etagen[k].bezeichnung, soll[k].bezeichnung);
                EXPECT_EQ(referenzbuero::oeffnungenMitRaeumen(etagen[k]),
                          referenzbuero::oeffnungenMitRaeumen(soll[k]));
                // The search below only asks whether each original wall is found again; the equal
                // count is what reveals additional walls in the import.
                ASSERT_EQ(etagen[k].waende.size(), soll[k].waende.size());
                // each wall where it stood, whatever the order
                for (const WandModel &w : soll[k].waende) {
                    const bool da = std::any_of(etagen[k].waende.cbegin(),
                                                etagen[k].waende.cend(),
                                                [&](const WandModel &x) {
                                                    // Start is compared with start and end with end, so
                                                    // a wall that comes back reversed does not match. A
                                                    // start point off by 0.00005 passes, one off by
                                                    // 0.001 does not.
                                                    return QLineF(x.start, w.start).length() < 1e-4
                                                        && QLineF(x.end, w.end).length() < 1e-4
                                                        && std::abs(x.dickeM - w.dickeM) < 1e-9;
                                                });
                    EXPECT_TRUE(da) << w.start.x() << "," << w.start.y() << " – " << w.end.x()
                                    << "," << w.end.y();
                }
            }
        }
}

// A project the start-up reader would refuse is not listed and not stored: adding it fails with
// the reader's reason.
TEST(ProjektListeNotifierImport, UnlesbaresWirdNichtGespeichert)
{
    QTemporaryDir tmp;
    {
        auto kontext = start(tmp.path());
        ProjektModel p = neuesProjekt(u"Weit draußen"_s, kontext->uhr().jetzt());
        GrundstueckModel g;
        g.id = u"g"_s;
        GebaeudeModel b;
        b.id = u"b"_s;
        EtageModel e;
        e.id = u"e"_s;
        RaumModel r;
        r.id = u"r"_s;
        r.polygon = {{0, 0}, {1e300, 0}, {1e300, 100}};
        e.raeume = {r};
        b.etagen = {e};
        g.gebaeude = {b};
        p.grundstuecke = {g};
        ProjektListeNotifier &liste = kontext->projekte().liste();
        try {
            cloudtest::warte(liste.projektHinzufuegen(p));
            ADD_FAILURE() << "gespeichert";
        } catch (const Fehler &f) {
            EXPECT_TRUE(f.meldung().contains(u"Koordinate außerhalb jeder Gebäudegröße"_s))
                << qPrintable(f.meldung());
        }
        EXPECT_TRUE(liste.liste().isEmpty());
        // Waits even though nothing should be written: if the refused project were stored after
        // all, it would be on disk before the second start looks for it.
        liste.schreibenAbwarten();
    }
    auto kontext = start(tmp.path());
    EXPECT_TRUE(kontext->projekte().liste().liste().isEmpty());
    // The list alone would not be enough: a refused project that had been stored would turn up
    // here, among the unreadable ones.
    EXPECT_TRUE(kontext->projekte().liste().unlesbareProjekte().isEmpty());
}

} // namespace projektlistenotifierimporttest
