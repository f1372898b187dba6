#include "../../Bildschirmfotos.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/pdf/Absender.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/belege/BelegSeiten.h"
#include "oberflaeche/seiten/belege/BelegflussModell.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace belegflusswegtest {

using namespace Qt::StringLiterals;

namespace {

// Presses the button named `name` of the shown page as a mouse would.
void bwDruecke(QWidget *seite, const QString &name)
{
    auto *knopf = seite->findChild<QPushButton *>(name);
    ASSERT_TRUE(knopf);
    ASSERT_TRUE(knopf->isVisible());
    QWidget *fenster = knopf->window();
    QTest::mouseClick(
        fenster->windowHandle(), Qt::LeftButton, {}, knopf->mapTo(fenster, knopf->rect().center()));
}

RechnungModel bwRechnung(SeitenUmgebung &u, const QString &nummer, const QString &auftragId)
{
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 6500)};
    e.projektId = u"p1"_s;
    RechnungModel r = RechnungModel::entwurf(e, u.kontext->uhr().jetzt());
    r.nummer = nummer;
    r.status = RechnungStatus::erstellt;
    r.auftragId = auftragId;
    return r;
}

} // namespace

// A project's quote, its order, two invoices of the order and a credit note to the first: the
// "Belegfluss anzeigen" of the invoice page and of the quote page both show all five linked.
TEST(BelegflussWeg, AngebotAuftragZweiRechnungenUndGutschrift)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    RechnungListeNotifier &rechnungen = u.kontext->rechnungen().liste();
    angebotseiten::registriereSeiten(*u.router,
                                     {angebote,
                                      u.kontext->firma().rechte(),
                                      u.kontext->uhr(),
                                      &u.kontext->kunden().liste(),
                                      [] { return pdf::Absender {}; },
                                      {}});
    rechnungsseiten::registriereSeiten(*u.router,
                                       {rechnungen,
                                        u.kontext->uhr(),
                                        u.oeffner,
                                        u.tmp.filePath(u"dok"_s),
                                        nullptr,
                                        &u.kontext->firma().rechte()});
    belegseiten::registriereSeiten(*u.router,
                                   {u.kontext->belegfluss(), &u.kontext->projekte().liste()});

    AngebotModel a = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    a.kundenname = u"Huber GmbH"_s;
    a.projektId = u"p1"_s;
    a.positionen << AngebotPosition::neu(u"Panel LED"_s, AngebotKategorie::leuchten, 2);
    a = cloudtest::warte(angebote.angebotSpeichern(a));
    AuftragModel o;
    o.id = u"auftrag-1"_s;
    o.nummer = u"AB-2026-0000001"_s;
    o.kundenname = a.kundenname;
    o.projektId = u"p1"_s;
    o.referenzAngebotId = a.id;
    o.erstelltAm = u.kontext->uhr().jetzt();
    o.geaendertAm = o.erstelltAm;
    cloudtest::warte(auftraege.store().fuegeHinzu(o));
    const RechnungModel erste = bwRechnung(u, u"RE-2026-0000001"_s, o.id);
    const RechnungModel zweite = bwRechnung(u, u"RE-2026-0000002"_s, o.id);
    cloudtest::warte(rechnungen.store().fuegeHinzu(erste));
    cloudtest::warte(rechnungen.store().fuegeHinzu(zweite));
    RechnungModel::Entwurf angaben;
    angaben.kundenname = erste.kundenname;
    angaben.positionen = {RechnungPosition::neu(u"Nachlass"_s, 1, u"psch"_s, -2000)};
    const RechnungModel gutschrift = rechnungsbuchung::gutschrift(
        erste, angaben, u"GU-2026-0000001"_s, u"Kulanz"_s, {}, u.kontext->uhr().jetzt());
    cloudtest::warte(rechnungen.store().fuegeHinzu(gutschrift));
    // an unrelated invoice stays out of the flow
    cloudtest::warte(rechnungen.store().fuegeHinzu(bwRechnung(u, u"RE-2026-0000009"_s, {})));

    const QSet<QString> erwartet {
        a.nummer, o.nummer, erste.nummer, zweite.nummer, gutschrift.nummer};
    for (const QString &start : {u"/rechnung/"_s + zweite.id, u"/angebot/"_s + a.id}) {
        SCOPED_TRACE(start.toStdString());
        u.router->gehe(start);
        QWidget *seite = u.router->aktuelleSeite();
        u.zeige(seite, 1280, 900);
        bwDruecke(seite, u"belegflussAnzeigen"_s);
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return u.router->aktuelleSeite()->objectName() == u"belegflussSeite"_s; }));
        QWidget *fluss = u.router->aktuelleSeite();
        u.zeige(fluss, 1100, 760);
        auto *liste = fluss->findChild<QListView *>(u"belegflussListe"_s);
        ASSERT_TRUE(liste);
        auto *modell = qobject_cast<BelegflussModell *>(liste->model());
        ASSERT_TRUE(modell);
        QSet<QString> gezeigt;
        for (int i = 0; i < modell->rowCount(); ++i)
            gezeigt << modell->zeile(i)->nummer;
        EXPECT_EQ(gezeigt, erwartet);
        EXPECT_EQ(modell->rowCount(), 5);
        if (bildschirmfotos::gewuenscht())
            for (const bool dunkel : {false, true}) {
                AppDesign::anwenden(*qApp,
                                    dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
                QApplication::processEvents();
                u.foto(dunkel ? u"belegfluss-dunkel"_s : u"belegfluss-hell"_s);
            }
        testthema::anwenden();
    }
}

} // namespace belegflusswegtest
