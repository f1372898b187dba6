#include "../../Bildschirmfotos.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/pdf/Absender.h"
#include "models/belege/AnfrageModel.h"
#include "models/belege/BestellungModel.h"
#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/LieferantAngebotModel.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/belege/BelegSeiten.h"
#include "oberflaeche/seiten/belege/BelegflussModell.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/AnfragenBereich.h"
#include "provider/anfragen/LieferantAngebotListeNotifier.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QHash>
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

// The purchasing side in the flow: an inquiry, the supplier's quote to it, the purchase order made
// from it and the incoming invoice against the order are one chain, whichever of them the flow
// starts from; an unrelated purchase order stays out. Each row carries its state by its German
// label and its amount (net for inquiry and order, gross for quote and invoice).
TEST(BelegflussWeg, AnfrageLieferantAngebotBestellungEingangsrechnung)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"einkauf@licht.de"_s, u"geheim123"_s);
    belegseiten::registriereSeiten(*u.router,
                                   {u.kontext->belegfluss(), &u.kontext->projekte().liste()});
    const QDateTime jetzt = u.kontext->uhr().jetzt();

    AnfrageModel anfrage;
    anfrage.id = u"anfrage-1"_s;
    anfrage.nummer = u"AF-2027-0000001"_s;
    anfrage.lieferantenname = u"Elektro Nord"_s;
    anfrage.status = AnfrageStatus::inBestellungUebernommen;
    AnfragePosition zeile;
    zeile.id = u"z1"_s;
    zeile.bezeichnung = u"NYM-J 3x1,5"_s;
    zeile.menge = 10;
    zeile.ekProEinheitInCent = 4590;
    anfrage.positionen << zeile;
    anfrage.bestellungId = u"bestellung-1"_s;
    anfrage.erstelltAm = anfrage.geaendertAm = jetzt;
    cloudtest::warte(u.kontext->anfragen().liste().store().fuegeHinzu(anfrage));

    LieferantAngebotModel angebot = LieferantAngebotModel::entwurf(u"l1"_s, jetzt);
    angebot.id = u"la-1"_s;
    angebot.nummer = u"LA-2027-0000001"_s;
    angebot.lieferantenname = anfrage.lieferantenname;
    angebot.anfrageId = anfrage.id;
    angebot.bruttoSummeInCent = 54621;
    cloudtest::warte(u.kontext->anfragen().angebote().store().fuegeHinzu(angebot));

    BestellungModel bestellung;
    bestellung.id = u"bestellung-1"_s;
    bestellung.nummer = u"BE-2027-0000001"_s;
    bestellung.lieferantenname = anfrage.lieferantenname;
    bestellung.status = BestellungStatus::teilgeliefert;
    bestellung.positionen << BestellPositionModel::neu(u"NYM-J 3x1,5"_s, 10, 4590);
    bestellung.datum = bestellung.erstelltAm = bestellung.geaendertAm = jetzt;
    cloudtest::warte(u.kontext->lager().bestellungen().store().fuegeHinzu(bestellung));
    BestellungModel fremd = bestellung;
    fremd.id = u"bestellung-9"_s;
    fremd.nummer = u"BE-2027-0000009"_s;
    cloudtest::warte(u.kontext->lager().bestellungen().store().fuegeHinzu(fremd));

    EingangsRechnungModel rechnung;
    rechnung.id = u"er-1"_s;
    rechnung.lieferantenRechnungsnummer = u"RE-00417"_s;
    rechnung.lieferantenname = anfrage.lieferantenname;
    rechnung.bestellungId = bestellung.id;
    rechnung.status = EingangsRechnungStatus::mitSkonto;
    rechnung.bruttoSummeInCent = 54621;
    rechnung.rechnungsdatum = rechnung.eingangsdatum = jetzt;
    rechnung.erstelltAm = rechnung.geaendertAm = jetzt;
    cloudtest::warte(u.kontext->rechnungen().eingang().store().fuegeHinzu(rechnung));

    struct Erwartet
    {
        QString status;
        qint64 betrag;
    };
    const QHash<QString, Erwartet> erwartet {
        {anfrage.nummer, {u"Bestellt"_s, 45900}},
        {angebot.nummer, {u"Empfangen"_s, 54621}},
        {bestellung.nummer, {u"Teilgeliefert"_s, 45900}},
        // a draft without our number is shown by the supplier's
        {rechnung.lieferantenRechnungsnummer, {u"Bezahlt mit Skonto"_s, 54621}},
    };
    for (const QString &start : {u"/belegfluss/beleg/bestellung/"_s + bestellung.id,
                                 u"/belegfluss/beleg/lieferantangebot/"_s + angebot.id,
                                 u"/belegfluss/beleg/eingangsrechnung/"_s + rechnung.id}) {
        SCOPED_TRACE(start.toStdString());
        u.router->gehe(start);
        QWidget *fluss = u.router->aktuelleSeite();
        ASSERT_EQ(fluss->objectName(), u"belegflussSeite"_s);
        u.zeige(fluss, 1100, 760);
        auto *liste = fluss->findChild<QListView *>(u"belegflussListe"_s);
        ASSERT_TRUE(liste);
        ASSERT_TRUE(liste->isVisible()) << "Keine verknüpften Belege gefunden.";
        auto *modell = qobject_cast<BelegflussModell *>(liste->model());
        ASSERT_TRUE(modell);
        QHash<QString, Erwartet> gezeigt;
        for (int i = 0; i < modell->rowCount(); ++i)
            gezeigt.insert(modell->zeile(i)->nummer,
                           {modell->zeile(i)->status, modell->zeile(i)->betragInCent});
        EXPECT_EQ(gezeigt.keys().size(), erwartet.size());
        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
            ASSERT_TRUE(gezeigt.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(gezeigt[it.key()].status, it->status) << it.key().toStdString();
            EXPECT_EQ(gezeigt[it.key()].betrag, it->betrag) << it.key().toStdString();
        }
    }
}

} // namespace belegflusswegtest
