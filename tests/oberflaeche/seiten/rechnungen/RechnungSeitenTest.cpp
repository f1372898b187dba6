#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "provider/belege/BelegStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString rsHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// Stored as another device would have issued it: numbered and in its state.
RechnungModel
rsRechnung(SeitenUmgebung &u, const QString &kunde, RechnungStatus status, const QString &nummer)
{
    RechnungModel::Entwurf e;
    e.kundenname = kunde;
    e.kundenAdresse = u"Hauptstr. 1\n80331 München"_s;
    e.positionen = {RechnungPosition::neu(u"Montage Lichtband Halle 2"_s, 8, u"h"_s, 6500),
                    RechnungPosition::neu(u"LED-Lichtband 1,5 m"_s, 12, u"Stk"_s, 18990)};
    RechnungModel r = RechnungModel::entwurf(e, u.kontext->uhr().jetzt());
    r.status = status;
    r.nummer = nummer;
    cloudtest::warte(u.kontext->rechnungen().liste().store().fuegeHinzu(r));
    return r;
}

} // namespace

// The list shows every invoice; the invoice page offers only what its state allows, books a
// payment and reports a refusal instead of showing it as done.
TEST(RechnungSeiten, ListeUndDetailInBeidenThemen)
{
    SeitenUmgebung u;
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    rechnungsseiten::registriereSeiten(
        *u.router, {liste, u.kontext->uhr(), u.oeffner, u.tmp.filePath(u"dok"_s), nullptr});
    const RechnungModel offen =
        rsRechnung(u, u"Huber Elektro GmbH"_s, RechnungStatus::erstellt, u"RE-2026-0000001"_s);
    rsRechnung(u, u"Stadtwerke Nord"_s, RechnungStatus::entwurf, {});
    const RechnungModel storniert =
        rsRechnung(u, u"Maier KG"_s, RechnungStatus::storniert, u"RE-2026-0000002"_s);
    cloudtest::warte(liste.store().fuegeHinzu(rechnungsbuchung::storno(
        storniert, u"SR-2026-0000001"_s, u"Doppelt erfasst"_s, {}, u.kontext->uhr().jetzt())));
    ASSERT_EQ(liste.liste().size(), 4);

    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        const QString thema = dunkel ? u"dunkel"_s : u"hell"_s;
        u.router->gehe(u"/rechnungen"_s);
        QWidget *seite = u.router->aktuelleSeite();
        ASSERT_EQ(seite->objectName(), u"rechnungenListeSeite"_s);
        u.zeige(seite, 1100, 760);
        EXPECT_EQ(seite->findChild<QListView *>(u"rechnungsListe"_s)->model()->rowCount(), 4);
        u.foto(u"rechnungen_liste_"_s + thema);

        u.router->gehe(u"/rechnung/"_s + offen.id);
        seite = u.router->aktuelleSeite();
        ASSERT_EQ(seite->objectName(), u"rechnungDetailSeite"_s);
        u.zeige(seite, 1100, 900);
        u.foto(u"rechnung_detail_"_s + thema);
    }

    QWidget *seite = u.router->aktuelleSeite();
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"rechnungAusstellen"_s)->isVisibleTo(seite));
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"rechnungZahlung"_s)->isVisibleTo(seite));
    cloudtest::warte(
        liste.zahlungErfassen(offen.id, {5000, u.kontext->uhr().jetzt().date(), false, {}}));
    EXPECT_EQ(liste.rechnung(offen.id)->status, RechnungStatus::teilbezahlt);

    u.router->gehe(u"/rechnung/"_s + storniert.id);
    seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 900);
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"rechnungVersendet"_s)->isVisibleTo(seite));
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"rechnungZahlung"_s)->isVisibleTo(seite));
    // Taken past the page, a refused action is reported, not shown as done.
    seite->findChild<QPushButton *>(u"rechnungVersendet"_s)->click();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !rsHinweis(u).isEmpty(); }));
    EXPECT_TRUE(rsHinweis(u).startsWith(u"Fehler: "_s)) << rsHinweis(u).toStdString();
    EXPECT_EQ(liste.rechnung(storniert.id)->status, RechnungStatus::storniert);
}
