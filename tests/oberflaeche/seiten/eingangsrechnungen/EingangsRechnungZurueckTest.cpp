#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "EingangsRechnungUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/belege/EingangsRechnungModel.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"
#include "plattform/Uhr.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// An invoice that is not there shows the waiting line only, without the menu or "Speichern".
// A stored one is left at once while untouched; after a state chosen in the menu the back arrow
// asks, "Bleiben" keeps the page with the choice, "Verwerfen" leaves and stores nothing.
TEST(EingangsRechnungSeiten, WartenUndZurueckFragt)
{
    using namespace eingangseitentest;
    SeitenUmgebung u;
    erBereit(u);
    EingangsRechnungListeNotifier &l = u.kontext->rechnungen().eingang();
    EingangsRechnungModel r = EingangsRechnungModel::entwurf(u"L-NORD"_s, u.kontext->uhr().jetzt());
    r.lieferantenname = u"Elektro Nord GmbH"_s;
    r.status = EingangsRechnungStatus::erfasst;
    const EingangsRechnungModel gespeichert = cloudtest::warte(l.rechnungAnlegen(r));
    eingangsrechnungseiten::registriereSeiten(*u.router,
                                              {l, u.kontext->uhr(), &u.kontext->firma().rechte()});
    u.fenster.resize(1000, 1000);
    u.fenster.show();
    u.router->gehe(u"/eingangsrechnungen"_s);
    u.router->push(u"/eingangsrechnung/fehlt"_s);
    QApplication::processEvents();
    EXPECT_TRUE(erFeld<QLabel>(u, u"eingangLaden"_s)->isVisible());
    EXPECT_FALSE(erFeld<QPushButton>(u, u"eingangMehr"_s)->isVisible());
    EXPECT_FALSE(erFeld<QPushButton>(u, u"eingangSpeichern"_s)->isVisible());
    EXPECT_FALSE(erFeld<QWidget>(u, u"eingangSummen"_s)->isVisible());

    const auto seite = [&] { return u.stapel->currentWidget()->objectName(); };
    const auto frage = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"ungespeichertFrage"_s && w->isVisible())
                return w;
        return static_cast<QWidget *>(nullptr);
    };
    u.router->gehe(u"/eingangsrechnungen"_s);
    u.router->push(u"/eingangsrechnung/"_s + gespeichert.id);
    QApplication::processEvents();
    EXPECT_FALSE(erFeld<QLabel>(u, u"eingangLaden"_s)->isVisible());
    fensterdruck::druecke(erFeld<QWidget>(u, u"zurueckKnopf"_s));
    cloudtest::warteBis([&] { return seite() == u"eingangsRechnungenListeSeite"_s; });
    EXPECT_FALSE(frage());

    u.router->push(u"/eingangsrechnung/"_s + gespeichert.id);
    QApplication::processEvents();
    fensterdruck::menueEintragDruecken(erFeld<QPushButton>(u, u"eingangMehr"_s)->menu(),
                                       u"Bezahlt"_s);
    fensterdruck::druecke(erFeld<QWidget>(u, u"zurueckKnopf"_s));
    QWidget *f = nullptr;
    cloudtest::warteBis([&] { return (f = frage()) != nullptr; });
    fensterdruck::druecke(f->findChild<QPushButton *>(u"frageBleiben"_s));
    cloudtest::warteBis([&] { return !frage(); });
    EXPECT_EQ(seite(), u"eingangsRechnungEditorSeite"_s);
    EXPECT_EQ(erFeld<QWidget>(u, u"eingangStatusKopf"_s)
                  ->findChild<QLabel *>(u"belegStatus"_s)
                  ->text()
                  .trimmed(),
              u"Bezahlt"_s);
    fensterdruck::druecke(erFeld<QWidget>(u, u"zurueckKnopf"_s));
    cloudtest::warteBis([&] { return (f = frage()) != nullptr; });
    fensterdruck::druecke(f->findChild<QPushButton *>(u"frageVerwerfen"_s));
    cloudtest::warteBis([&] { return seite() == u"eingangsRechnungenListeSeite"_s; });
    EXPECT_EQ(l.finde(gespeichert.id)->status, EingangsRechnungStatus::erfasst);
}
