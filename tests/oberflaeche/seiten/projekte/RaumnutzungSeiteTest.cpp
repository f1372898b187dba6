#include "oberflaeche/seiten/projekte/RaumnutzungSeite.h"

#include "../../FensterDruck.h"
#include "ProjektUmgebung.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/ListenZeile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace raumnutzungseitetest {

using projektumgebung::ProjektUmgebung;

namespace {

void ruhe()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void aendern(ProjektUmgebung &u, const QString &id, const std::function<void(ProjektModel &)> &wie)
{
    QList<ProjektModel> l = u.liste().liste();
    for (ProjektModel &p : l)
        if (p.id == id)
            wie(p);
    cloudtest::warte(u.liste().internalZustandAktualisieren(l));
}

} // namespace

// A profile typed into the editor but not yet saved outlives the cloud's version stamped on the
// project after an upload and a change of the project elsewhere: the room keeps its editor.
TEST(RaumnutzungSeite, EingabeUeberstehtVersionsstempel)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Büro Ulm"_s, u.kontext->uhr().jetzt());
    RaumModel r;
    r.id = u"buero"_s;
    r.bezeichnung = u"Büro"_s;
    r.flaeche = 20;
    EtageModel e;
    e.id = u"eg"_s;
    e.bezeichnung = u"Erdgeschoss"_s;
    e.raeume = {r};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/raumnutzung/"_s + p.id, 1400, 900);
    auto *seite = qobject_cast<RaumnutzungSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    fensterdruck::druecke(seite->findChild<ListenZeile *>(u"nutzungRaum_buero"_s));
    ruhe();
    QPointer<ProfilEditor> editor = seite->editor();
    ASSERT_TRUE(editor);
    QLineEdit *betrieb = editor->findChild<FormularTextfeld *>(u"profilBetrieb"_s)->eingabe();
    fensterdruck::ersetze(betrieb, u"3,5"_s);

    aendern(u, p.id, [](ProjektModel &q) { ++q.serverVersion; });
    ruhe();
    ASSERT_EQ(seite->editor(), editor.data());
    EXPECT_TRUE(betrieb->isVisible());
    EXPECT_EQ(betrieb->text(), u"3,5"_s);
    EXPECT_TRUE(betrieb->hasFocus());

    // a change of the project shows, and the room's editor stays with what is typed in it
    aendern(u, p.id, [](ProjektModel &q) { q.name = u"Büro Neu-Ulm"_s; });
    ruhe();
    EXPECT_EQ(seite->findChild<QLabel *>(u"seitenTitel"_s)->text(),
              u"Raumnutzungs-Wizard · Büro Neu-Ulm"_s);
    ASSERT_EQ(seite->editor(), editor.data());
    EXPECT_EQ(betrieb->text(), u"3,5"_s);
}

} // namespace raumnutzungseitetest
