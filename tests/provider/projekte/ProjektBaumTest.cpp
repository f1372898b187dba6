/*
 * Checks the projekte functions that change, find and replace nodes in a list of projects holding
 * sites, buildings, floors and rooms. Each test starts from the tree built by baum(), in which ids
 * repeat on purpose. For changes, aendere() picks the function for a level and writes a marker
 * text, and markierte() walks the tree afterwards and lists the paths that carry it. Lookups are
 * checked by pointer, replacement by value and time stamp. Two fixed times tell an untouched
 * project from a stamped one.
 */
#include "provider/projekte/ProjektBaum.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The two times must differ: baum() creates with the first and aendere() passes the second, so
// geaendertAm shows whether a project was stamped.
const QDateTime erstellt(QDate(2026, 3, 1), QTime(8, 0));
const QDateTime jetzt(QDate(2026, 3, 2), QTime(9, 30));
// No node of baum() may carry this text from the start, or markierte() would report it as changed.
const QString markiert = u"geändert"_s;

// Sets nothing but the id. None of these helpers sets parentId, so an address can be resolved only
// through the nesting of the lists.
RaumModel raum(const QString &id)
{
    RaumModel r;
    r.id = id;
    return r;
}

// Rooms keep the order of the ids given, which the lookups by index further down rely on: {r1, r2}
// puts r2 at raeume[1].
EtageModel etage(const QString &id, const QStringList &raeume)
{
    EtageModel e;
    e.id = id;
    for (const QString &r : raeume)
        e.raeume.append(raum(r));
    return e;
}

GebaeudeModel gebaeude(const QString &id, const QList<EtageModel> &etagen)
{
    GebaeudeModel b;
    b.id = id;
    b.etagen = etagen;
    return b;
}

GrundstueckModel grundstueck(const QString &id, const QList<GebaeudeModel> &gebaeude)
{
    GrundstueckModel g;
    g.id = id;
    g.gebaeude = gebaeude;
    return g;
}

// Floor and room ids repeat in a second site and in a second project, as they do in copies: an
// address must reach exactly the nodes it names.
QList<ProjektModel> baum()
{
    ProjektModel p1 = neuesProjekt(u"Eins"_s, erstellt);
    p1.id = u"p1"_s;
    // In p1, e1 and r1 occur under both g1/b1 and g2/b2, and p2 repeats g1/b1/e1/r1. The ids b2,
    // e2, r2 and r3 occur once, so a case that uses one of them has a single possible target.
    p1.grundstuecke = {
        grundstueck(
            u"g1"_s,
            {gebaeude(u"b1"_s, {etage(u"e1"_s, {u"r1"_s, u"r2"_s}), etage(u"e2"_s, {u"r3"_s})})}),
        grundstueck(u"g2"_s, {gebaeude(u"b2"_s, {etage(u"e1"_s, {u"r1"_s})})}),
    };
    ProjektModel p2 = neuesProjekt(u"Zwei"_s, erstellt);
    p2.id = u"p2"_s;
    p2.grundstuecke = {grundstueck(u"g1"_s, {gebaeude(u"b1"_s, {etage(u"e1"_s, {u"r1"_s})})})};
    return {p1, p2};
}

// "p1/g1/b1/e1/r1" for every node of the tree marked by a change, in stored order.
QStringList markierte(const QList<ProjektModel> &liste)
{
    QStringList pfade;
    // A project is marked in its name, the nodes below it in bezeichnung; the caller passes in
    // whichever text applies.
    const auto merke = [&](const QString &bezeichnung, const QString &pfad) {
        if (bezeichnung == markiert)
            pfade.append(pfad);
    };
    for (const ProjektModel &p : liste) {
        merke(p.name, p.id);
        for (const GrundstueckModel &g : p.grundstuecke) {
            const QString pg = p.id + u'/' + g.id;
            merke(g.bezeichnung, pg);
            for (const GebaeudeModel &b : g.gebaeude) {
                const QString pb = pg + u'/' + b.id;
                merke(b.bezeichnung, pb);
                for (const EtageModel &e : b.etagen) {
                    const QString pe = pb + u'/' + e.id;
                    merke(e.bezeichnung, pe);
                    for (const RaumModel &r : e.raeume)
                        merke(r.bezeichnung, pe + u'/' + r.id);
                }
            }
        }
    }
    return pfade;
}

enum class Ebene { projekt, grundstueck, gebaeude, etage, raum };

// Returns what the called function reports, so a test can check it against the marks left in the
// tree. At project level only projektId of the path is used.
bool aendere(QList<ProjektModel> &liste, Ebene ebene, const projekte::KnotenPfad &pfad)
{
    switch (ebene) {
    case Ebene::projekt:
        return projekte::aendereProjekt(
            liste, pfad.projektId, jetzt, [](ProjektModel &p) { p.name = markiert; });
    case Ebene::grundstueck:
        return projekte::aendereGrundstueck(
            liste, pfad, jetzt, [](GrundstueckModel &g) { g.bezeichnung = markiert; });
    case Ebene::gebaeude:
        return projekte::aendereGebaeude(
            liste, pfad, jetzt, [](GebaeudeModel &b) { b.bezeichnung = markiert; });
    case Ebene::etage:
        return projekte::aendereEtage(
            liste, pfad, jetzt, [](EtageModel &e) { e.bezeichnung = markiert; });
    case Ebene::raum:
        return projekte::aendereRaum(
            liste, pfad, jetzt, [](RaumModel &r) { r.bezeichnung = markiert; });
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return false;
}

} // namespace

// Covers full paths, short paths with ids left out, and paths whose ids exist but not below one
// another.
TEST(ProjektBaum, AenderungTrifftGenauDieAdressiertenKnoten)
{
    struct Fall
    {
        const char *name;
        Ebene ebene;
        projekte::KnotenPfad pfad;
        // Must be in stored order, as the lists are compared element by element. An empty list
        // also means that the call has to return false.
        QStringList geaendert;
    };
    // An id left out matches any node of its level. With only p1 and r1 given, both g1/b1/e1/r1
    // and g2/b2/e1/r1 change, while the r1 in p2 stays as it is. An id that is given must match:
    // p1/g2/b1 hits nothing, because b1 lies under g1.
    const Fall faelle[] = {
        {"Projekt", Ebene::projekt, {.projektId = u"p2"_s}, {u"p2"_s}},
        {"Grundstück", Ebene::grundstueck, {u"p1"_s, u"g2"_s}, {u"p1/g2"_s}},
        {"Gebäude voll", Ebene::gebaeude, {u"p1"_s, u"g1"_s, u"b1"_s}, {u"p1/g1/b1"_s}},
        {"Gebäude im falschen Grundstück", Ebene::gebaeude, {u"p1"_s, u"g2"_s, u"b1"_s}, {}},
        {"Etage voll", Ebene::etage, {u"p1"_s, u"g2"_s, u"b2"_s, u"e1"_s}, {u"p1/g2/b2/e1"_s}},
        {"Etage kurz: jede der Id im Projekt",
         Ebene::etage,
         {.projektId = u"p1"_s, .etageId = u"e1"_s},
         {u"p1/g1/b1/e1"_s, u"p1/g2/b2/e1"_s}},
        {"Etage ohne Id: jede des Gebäudes",
         Ebene::etage,
         {.projektId = u"p1"_s, .gebaeudeId = u"b1"_s},
         {u"p1/g1/b1/e1"_s, u"p1/g1/b1/e2"_s}},
        {"Raum voll",
         Ebene::raum,
         {u"p1"_s, u"g1"_s, u"b1"_s, u"e1"_s, u"r1"_s},
         {u"p1/g1/b1/e1/r1"_s}},
        {"Raum kurz",
         Ebene::raum,
         {.projektId = u"p1"_s, .raumId = u"r1"_s},
         {u"p1/g1/b1/e1/r1"_s, u"p1/g2/b2/e1/r1"_s}},
        {"Raum in anderer Etage", Ebene::raum, {u"p1"_s, u"g1"_s, u"b1"_s, u"e2"_s, u"r1"_s}, {}},
        {"Raum unbekannt", Ebene::raum, {.projektId = u"p1"_s, .raumId = u"r9"_s}, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh tree for each case keeps marks and stamps of earlier cases out of the result.
        QList<ProjektModel> liste = baum();
        EXPECT_EQ(aendere(liste, fall.ebene, fall.pfad), !fall.geaendert.isEmpty());
        EXPECT_EQ(markierte(liste), fall.geaendert);
        // The project of the id is stamped even when nothing below it matched; no other is.
        for (const ProjektModel &p : std::as_const(liste))
            EXPECT_EQ(p.geaendertAm, p.id == fall.pfad.projektId ? jetzt : erstellt)
                << p.id.toStdString();
    }
}

TEST(ProjektBaum, UnbekanntesProjektLaesstDieListeGleich)
{
    const QList<ProjektModel> vorher = baum();
    for (Ebene ebene : {Ebene::projekt, Ebene::grundstueck, Ebene::etage, Ebene::raum}) {
        QList<ProjektModel> liste = vorher;
        EXPECT_FALSE(aendere(liste, ebene, {.projektId = u"p9"_s}));
        EXPECT_EQ(liste, vorher);
    }
}

// Nodes off the path keep sharing their data with the list before, so an edit of one room of a
// large list copies that room's branch only.
TEST(ProjektBaum, KnotenAusserhalbDesPfadsBleibenGeteilt)
{
    const QList<ProjektModel> vorher = baum();
    // Copying a QList shares its data until one side is written to, so what is no longer shared
    // below was copied by the change.
    QList<ProjektModel> liste = vorher;
    ASSERT_TRUE(projekte::aendereRaum(
        liste, {u"p1"_s, u"g1"_s, u"b1"_s, u"e1"_s, u"r2"_s}, jetzt, [](RaumModel &r) {
            r.bezeichnung = markiert;
        }));
    EXPECT_TRUE(liste[1].grundstuecke.isSharedWith(vorher[1].grundstuecke));
    EXPECT_TRUE(liste[0].grundstuecke[1].gebaeude.isSharedWith(vorher[0].grundstuecke[1].gebaeude));
    // Taken as const references, so indexing them cannot detach the lists whose sharing is being
    // checked.
    const auto &etagen = liste[0].grundstuecke[0].gebaeude[0].etagen;
    const auto &etagenVorher = vorher[0].grundstuecke[0].gebaeude[0].etagen;
    EXPECT_TRUE(etagen[1].raeume.isSharedWith(etagenVorher[1].raeume));
    // Room r2 lies in e1, so the room list of that floor had to be copied before the write.
    EXPECT_FALSE(etagen[0].raeume.isSharedWith(etagenVorher[0].raeume));
    // The list before must still equal a newly built tree, which shows that the change did not
    // write through shared data.
    EXPECT_EQ(vorher, baum());
}

// Where a change reaches each match of a short path, a lookup returns one node, or null when none
// fits.
TEST(ProjektBaum, FindenNimmtDenErstenInGespeicherterReihenfolge)
{
    // Being const, the list is not detached by indexing, so the addresses taken here stay those of
    // the stored nodes.
    const QList<ProjektModel> liste = baum();
    // Both references are buildings: b1 in site g1 and b2 in site g2.
    const auto &g1 = liste[0].grundstuecke[0].gebaeude[0];
    const auto &g2 = liste[0].grundstuecke[1].gebaeude[0];

    // Comparing addresses is stricter than comparing values: e1 in p1/g2/b2 and e1 in p2 are built
    // alike and could be mistaken for each other.
    EXPECT_EQ(projekte::findeProjekt(liste, u"p2"_s), &liste[1]);
    EXPECT_EQ(projekte::findeProjekt(liste, u"p9"_s), nullptr);
    EXPECT_EQ(projekte::findeGrundstueck(liste, {u"p1"_s, u"g2"_s}), &liste[0].grundstuecke[1]);
    EXPECT_EQ(projekte::findeGebaeude(liste, {.projektId = u"p1"_s, .gebaeudeId = u"b2"_s}),
              &liste[0].grundstuecke[1].gebaeude[0]);

    struct EtagenFall
    {
        const char *name;
        projekte::KnotenPfad pfad;
        const EtageModel *erwartet;
    };
    // The short path p1 with e1 fits two floors, and the one in g1 wins because it is stored
    // first. With g1 and b2 together the result is null, although each id exists in p1: there is
    // no falling back to a partial match.
    const EtagenFall etagen[] = {
        {"kurz", {.projektId = u"p1"_s, .etageId = u"e1"_s}, &g1.etagen[0]},
        {"voll", {u"p1"_s, u"g2"_s, u"b2"_s, u"e1"_s}, &g2.etagen[0]},
        {"anderes Projekt",
         {.projektId = u"p2"_s, .etageId = u"e1"_s},
         &liste[1].grundstuecke[0].gebaeude[0].etagen[0]},
        {"falsches Gebäude", {u"p1"_s, u"g1"_s, u"b2"_s, u"e1"_s}, nullptr},
        {"unbekannt", {.projektId = u"p1"_s, .etageId = u"e9"_s}, nullptr},
    };
    for (const EtagenFall &fall : etagen)
        EXPECT_EQ(projekte::findeEtage(liste, fall.pfad), fall.erwartet) << fall.name;

    struct RaumFall
    {
        const char *name;
        projekte::KnotenPfad pfad;
        const RaumModel *erwartet;
    };
    // Finding r3 without a floor id shows that the search goes on past the first floor. Naming e2
    // for r1 gives null, as that floor holds only r3.
    const RaumFall raeume[] = {
        {"kurz", {.projektId = u"p1"_s, .raumId = u"r1"_s}, &g1.etagen[0].raeume[0]},
        {"kurz, zweite Etage", {.projektId = u"p1"_s, .raumId = u"r3"_s}, &g1.etagen[1].raeume[0]},
        {"über die Etage",
         {.projektId = u"p1"_s, .etageId = u"e1"_s, .raumId = u"r2"_s},
         &g1.etagen[0].raeume[1]},
        {"voll im zweiten Grundstück",
         {u"p1"_s, u"g2"_s, u"b2"_s, u"e1"_s, u"r1"_s},
         &g2.etagen[0].raeume[0]},
        {"falsche Etage", {u"p1"_s, u"g1"_s, u"b1"_s, u"e2"_s, u"r1"_s}, nullptr},
    };
    for (const RaumFall &fall : raeume)
        EXPECT_EQ(projekte::findeRaum(liste, fall.pfad), fall.erwartet) << fall.name;
}

// Replacing finds its target by the id of the project passed in and stores that project as it is,
// unlike a change, which sets a new geaendertAm.
TEST(ProjektBaum, ErsetzenOhneNeuenStempel)
{
    QList<ProjektModel> liste = baum();
    ProjektModel neu = liste[1];
    neu.name = markiert;
    EXPECT_TRUE(projekte::ersetzeProjekt(liste, neu));
    EXPECT_EQ(liste[1], neu);
    // The copy brought the creation time along, so this would fail if replacing stamped the
    // project.
    EXPECT_EQ(liste[1].geaendertAm, erstellt);
    EXPECT_EQ(liste[0], baum()[0]);
    // With an id that is not in the list the call returns false and does not append, so the size
    // stays 2.
    neu.id = u"p9"_s;
    EXPECT_FALSE(projekte::ersetzeProjekt(liste, neu));
    EXPECT_EQ(liste.size(), 2);
}
