// The routes as the running application matches them: the table of pages still to come plus
// the routes the page folders registered with their factories.

#include "hilfen/TestHilfen.h"
#include "logik/belege/BelegflussArten.h"
#include "logik/belege/Folgebelege.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/router/Router.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/anfragen/AnfrageDefinition.h"
#include "provider/anfragen/LieferantAngebotDefinition.h"
#include "provider/angebote/AngebotDefinition.h"
#include "provider/auftraege/AuftragDefinition.h"
#include "provider/belege/FolgebelegRegister.h"
#include "provider/lager/BestellungDefinition.h"
#include "provider/lager/LieferscheinDefinition.h"
#include "provider/navigation/Routen.h"
#include "provider/rechnungen/EingangsRechnungDefinition.h"
#include "provider/rechnungen/RechnungDefinition.h"
#include "provider/reklamationen/ReklamationDefinition.h"
#include "provider/wartung/WartungsvertragDefinition.h"

#include <QAbstractItemView>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

struct AnwendungsRouter
{
    QTemporaryDir tmp;
    AppKontext kontext {AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>())};
    std::unique_ptr<HauptFenster> fenster;

    AnwendungsRouter()
    {
        bool bereit = false;
        kontext.starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        fenster = std::make_unique<HauptFenster>(kontext);
    }
    [[nodiscard]] const QList<Route> &routen() const { return fenster->router().routen(); }
};

} // namespace

// Moving a route from the table into its page's folder loses none and doubles none.
TEST(RoutenDerAnwendung, Hat142RoutenJedesMusterEinmal)
{
    AnwendungsRouter a;
    EXPECT_EQ(navigation::anzahlRouten(a.routen()), 142);
    QSet<QString> muster;
    for (const Route &r : a.routen()) {
        EXPECT_FALSE(muster.contains(r.muster)) << r.muster.toStdString();
        muster << r.muster;
        // a route a folder registered is shown by its factory
        const bool inTabelle = std::any_of(navigation::routenTabelle().cbegin(),
                                           navigation::routenTabelle().cend(),
                                           [&](const Route &t) { return t.muster == r.muster; });
        if (!inTabelle) {
            EXPECT_TRUE(a.fenster->router().hatSeite(r.seite)) << r.seite.toStdString();
        }
    }
}

TEST(RoutenDerAnwendung, AbgleichInReihenfolge)
{
    AnwendungsRouter a;
    struct Fall
    {
        QString ort;
        QString seite;
        QString muster;
    };
    const Fall faelle[] = {
        {u"/"_s, u"StartBildschirm"_s, u"/"_s},
        {u""_s, u"StartBildschirm"_s, u"/"_s},
        {u"/todo/neu"_s, u"TodoDetailSeite"_s, u"/todo/neu"_s},
        {u"/todo/abc"_s, u"TodoDetailSeite"_s, u"/todo/:id"_s},
        {u"/urlaub/neu"_s, u"UrlaubsAntragEditorSeite"_s, u"/urlaub/neu"_s},
        {u"/reise/neu"_s, u"ReiseEditorSeite"_s, u"/reise/neu"_s},
        {u"/eingangsrechnung/neu"_s, u"EingangsRechnungEditorSeite"_s, u"/eingangsrechnung/neu"_s},
        {u"/ausgangslieferschein/neu"_s,
         u"AusgangsLieferscheinEditorSeite"_s,
         u"/ausgangslieferschein/neu"_s},
        {u"/lieferant-angebot/neu"_s,
         u"LieferantAngebotEditorSeite"_s,
         u"/lieferant-angebot/neu"_s},
        {u"/projekt/p1"_s, u"ProjektDetailSeite"_s, u"/projekt/:id"_s},
        {u"/projekt/p1/stueckliste?raumId=r9"_s,
         u"StuecklisteSeite"_s,
         u"/projekt/:id/stueckliste"_s},
        {u"/projekt/p1/gaeb"_s, u"GaebLvSeite"_s, u"/projekt/:id/gaeb"_s},
        {u"/projekt/p1/wohnflaechen"_s,
         u"WohnflaechenSeite"_s,
         u"/projekt/:projektId/wohnflaechen"_s},
        {u"/projekt/p1/energie"_s, u"EnergiebewertungSeite"_s, u"/projekt/:id/energie"_s},
        {u"/projekt/p1/kabellaenge"_s, u"KabellaengeSeite"_s, u"/projekt/:id/kabellaenge"_s},
        {u"/werkzeuge-rechner/flaechen-beleuchtung"_s,
         u"FlaechenBeleuchtungSeite"_s,
         u"/werkzeuge-rechner/flaechen-beleuchtung"_s},
        {u"/projekt/p1/flaechen-beleuchtung"_s,
         u"FlaechenBeleuchtungSeite"_s,
         u"/projekt/:id/flaechen-beleuchtung"_s},
        {u"/belegfluss/beleg/rechnung/r1"_s, u"BelegflussSeite"_s, u"/belegfluss/beleg/:typ/:id"_s},
        {u"/kunden/"_s, u"KundenListeSeite"_s, u"/kunden"_s},
        {u"/kunden/k1"_s, u"KundeDetailSeite"_s, u"/kunden/:id"_s},
        {u"/einstellungen/debug"_s, u"DebugEinstellungenSeite"_s, u"/einstellungen/debug"_s},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.ort.toStdString());
        const auto t = navigation::finde(a.routen(), fall.ort);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->seite, fall.seite);
        EXPECT_EQ(t->muster, fall.muster);
    }
    EXPECT_FALSE(navigation::finde(a.routen(), u"/gibt-es-nicht"_s));
    EXPECT_FALSE(navigation::finde(a.routen(), u"/projekt/p1/unbekannt"_s));

    const auto stueck =
        navigation::finde(a.routen(), u"/projekt/p%201/stueckliste?raumId=r9&x=1"_s);
    ASSERT_TRUE(stueck);
    EXPECT_EQ(stueck->pfadParameter.value(u"id"_s), u"p 1"_s);
    EXPECT_EQ(stueck->abfrageParameter.value(u"raumId"_s), u"r9"_s);
    EXPECT_FALSE(stueck->abfrageParameter.contains(u"x"_s));
    const auto anlage = navigation::finde(a.routen(), u"/projekt-anlage?kundennummer=K-1"_s);
    ASSERT_TRUE(anlage);
    EXPECT_EQ(anlage->abfrageParameter.value(u"kundennummer"_s), u"K-1"_s);
    const auto leinwand = navigation::finde(a.routen(), u"/projekt/p1?etage=eg"_s);
    ASSERT_TRUE(leinwand);
    EXPECT_EQ(leinwand->abfrageParameter.value(u"etage"_s), u"eg"_s);
}

// Every document kind the application knows (the flow's table, so a kind added there is walked
// here without a word) has its page and its list in the running application, the list showing
// its documents as tiles of its own; each follow-up step of the table starts at a kind of it,
// leads to one, and is offered as an operation of the application.
TEST(RoutenDerAnwendung, JedeBelegArtMitSeiteListeUndFolgeschritten)
{
    AnwendungsRouter a;
    cloudtest::registriereMitRechten(a.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    // the definitions name their kind by the flow's row, so their pages are the row's
    for (const BelegArt &d : {angebot::definition().art,
                              auftrag::definition().art,
                              rechnung::definition().art,
                              lieferschein::definition().art,
                              bestellung::definition().art,
                              anfrage::definition().art,
                              eingangsrechnung::definition().art,
                              lieferantangebot::definition().art,
                              reklamation::definition().art,
                              retoure::definition().art,
                              wartungsvertrag::definition().art}) {
        EXPECT_EQ(d.route, belegdefinition::flussArt(d.art).route) << d.art.toStdString();
        EXPECT_EQ(d.listenRoute, belegdefinition::flussArt(d.art).listenRoute)
            << d.art.toStdString();
    }
    Router &router = a.fenster->router();
    QSet<QString> gefuehrt;
    for (const BelegArt &art : belegfluss::arten()) {
        SCOPED_TRACE(art.art.toStdString());
        gefuehrt << art.art;
        QString seite = art.route;
        seite.replace(u":id"_s, u"x1"_s);
        EXPECT_TRUE(router.fuehrtZuSeite(seite)) << seite.toStdString();
        ASSERT_FALSE(art.listenRoute.isEmpty());
        ASSERT_TRUE(router.fuehrtZuSeite(art.listenRoute));
        router.gehe(art.listenRoute);
        QWidget *liste = router.aktuelleSeite();
        ASSERT_TRUE(liste);
        bool kacheln = false;
        for (const QAbstractItemView *v : liste->findChildren<QAbstractItemView *>())
            kacheln = kacheln
                || (v->itemDelegate() && typeid(*v->itemDelegate()) != typeid(QStyledItemDelegate));
        // trips, staff records outside the flow's graph, still list their cards of old
        EXPECT_TRUE(kacheln || !art.imGraph) << liste->objectName().toStdString();
    }
    for (const Folgeschritt &s : folgebelege::alle()) {
        SCOPED_TRACE(s.schluessel.toStdString());
        EXPECT_TRUE(gefuehrt.contains(s.von));
        EXPECT_TRUE(gefuehrt.contains(s.nach));
        EXPECT_TRUE(a.kontext.folgebelege().bietet(s.schluessel));
    }
}
