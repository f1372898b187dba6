#include "oberflaeche/seiten/belege/BelegListenSeite.h"

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QList>
#include <QListView>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Probe
{
    QString nummer;
};

// Three rows that open no page, and each report of the row chosen ("-" for none).
struct ProbeListe
{
    SeitenUmgebung u;
    QList<Probe> liste {{u"A-1"_s}, {u"A-2"_s}, {u"A-3"_s}};
    QStringList gewaehlt;
    BelegListenSeite *seite = nullptr;

    ProbeListe()
    {
        BelegListenTabelle<Probe> t;
        t.alle = [this]() -> const QList<Probe> & { return liste; };
        t.waehle = [](const QList<Probe> &alle, const QString &, const QString &suche) {
            QList<Probe> treffer;
            for (const Probe &p : alle)
                if (belegliste::passt(suche, {p.nummer}))
                    treffer.append(p);
            return treffer;
        };
        t.kachel = [](const Probe &p) {
            BelegListenModell::Kachel k;
            k.nummer = p.nummer;
            return k;
        };
        t.text = [](const Probe &p) { return p.nummer; };
        t.route = [](const Probe &) { return QString(); };
        t.gewaehlt = [this](const Probe *p) { gewaehlt << (p ? p->nummer : u"-"_s); };
        BelegListenSeite::Optionen o;
        o.titel = u"Proben"_s;
        o.name = u"probenSeite"_s;
        o.liste = u"proben"_s;
        o.suchHinweis = u"Proben durchsuchen"_s;
        o.leer = {u"inbox"_s, u"Keine Proben."_s, {}};
        seite = new BelegListenSeite(std::move(o), belegliste::quelle(std::move(t)), nullptr);
        u.zeige(seite, 900, 700);
    }
    QListView *ansicht() { return seite->ansicht()->liste(); }
};

} // namespace

// The kind hears which row the mouse or the keyboard chose; after every read (a store's change,
// a keystroke in the search) none, as the list then shows none chosen. A row that opens no page
// stays where it is when pressed.
TEST(BelegListenSeite, GewaehlteZeile)
{
    ProbeListe p;
    EXPECT_EQ(p.gewaehlt, QStringList {u"-"_s}) << "the first read stands on none";
    const QString ort = p.u.router->ort();

    fensterdruck::drueckeZeile(p.ansicht(), 1);
    fensterdruck::taste(p.ansicht(), Qt::Key_Down);
    fensterdruck::taste(p.ansicht(), Qt::Key_Down);
    fensterdruck::taste(p.ansicht(), Qt::Key_Up);
    fensterdruck::taste(p.ansicht(), Qt::Key_Return);
    EXPECT_EQ(p.gewaehlt, (QStringList {u"-"_s, u"A-2"_s, u"A-3"_s, u"A-2"_s}))
        << "the last row ends the way down; Return on a row without a page changes nothing";
    EXPECT_EQ(p.u.router->ort(), ort);
    EXPECT_EQ(p.u.stapel->currentWidget(), p.seite);

    p.gewaehlt.clear();
    p.liste.removeFirst();
    p.seite->aktualisiere();
    EXPECT_EQ(p.gewaehlt, QStringList {u"-"_s});
    EXPECT_TRUE(p.ansicht()->selectionModel()->selectedRows().isEmpty())
        << "told none, and none shows";
    // tabbing into the list makes a row current without marking it: still none
    fensterdruck::druecke(p.seite->ansicht()->suchFeld());
    fensterdruck::taste(p.seite->ansicht()->suchFeld(), Qt::Key_Tab);
    ASSERT_TRUE(p.ansicht()->hasFocus());
    EXPECT_EQ(p.gewaehlt, QStringList {u"-"_s});

    fensterdruck::drueckeZeile(p.ansicht(), 0);
    fensterdruck::tippe(p.seite->ansicht()->suchFeld(), u"3"_s);
    EXPECT_EQ(p.gewaehlt, (QStringList {u"-"_s, u"A-2"_s, u"-"_s}));
    ASSERT_EQ(p.ansicht()->model()->rowCount(), 1);
    fensterdruck::drueckeZeile(p.ansicht(), 0);
    EXPECT_EQ(p.gewaehlt.last(), u"A-3"_s) << "the row of the narrowed list, not of the whole";
}
