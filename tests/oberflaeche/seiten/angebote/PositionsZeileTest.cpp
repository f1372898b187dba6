#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "logik/pdf/Absender.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsKachel.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsListe.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/kunden/KundenBereich.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace positionszeiletest {

using namespace Qt::StringLiterals;

namespace {

template <typename W> W *pzIn(AngebotPositionsKachel *kachel, const QString &name)
{
    return kachel ? kachel->karte()->findChild<W *>(name) : nullptr;
}

class PzOeffner final : public UrlOeffner
{
public:
    bool oeffne(const QUrl &adresse) override
    {
        adressen << adresse.toString(QUrl::FullyEncoded);
        return gelingt;
    }
    QStringList adressen;
    bool gelingt = true;
};

} // namespace

// Freight and the kind of a line are set in the line's tile: freight typed the German way is
// added once to the line's total, an unreadable one is refused with its reason; the kind is
// chosen from the chip's menu: a labour line made a heading drops quantity, fixed price and
// freight, a material line made a service keeps them; the blank line has no kind yet.
TEST(PositionsZeile, FrachtUndArtInDerZeile)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    angebotseiten::registriereSeiten(
        *u.router,
        AngebotSeitenDienste {angebote,
                              u.kontext->firma().rechte(),
                              u.kontext->uhr(),
                              &u.kontext->kunden().liste(),
                              [] { return pdf::Absender {}; },
                              [](const QByteArray &, const QString &) { return PdfAblage {}; }});
    AngebotModel a = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    a.kundenname = u"Huber GmbH"_s;
    AngebotPosition montage = AngebotPosition::neu(
        u"Montage"_s, AngebotKategorie::service, 2.5, AngebotPositionsTyp::dienstleistung);
    montage.vkProEinheitInCentOverride = 6500;
    montage.portoFrachtInCent = 300;
    AngebotPosition kabel = AngebotPosition::neu(
        u"Kabel NYM"_s, AngebotKategorie::kabel, 10, AngebotPositionsTyp::manuell);
    kabel.ekProEinheitInCent = 100;
    a.positionen = {montage, kabel};
    a = cloudtest::warte(angebote.angebotSpeichern(a));
    u.router->gehe(u"/angebot/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1400, 900);
    auto *liste = seite->findChild<AngebotPositionsListe *>();
    ASSERT_TRUE(liste);
    const auto kachel = [&](int i) { return liste->kacheln().value(i); };
    const auto gespeichert = [&] {
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !angebote.speichertNoch(a.id); }));
        return *angebote.angebot(a.id);
    };
    EXPECT_EQ(kachel(0)->typWahl()->text(), u"Dienstleistung"_s);
    EXPECT_EQ(kachel(1)->typWahl()->text(), u"Material"_s);
    EXPECT_EQ(pzIn<QLineEdit>(kachel(0), u"positionPorto"_s)->text(), u"3,00"_s);

    // 10 × 1,00 € + 12,50 € freight
    fensterdruck::ueberschreibe(pzIn<QLineEdit>(kachel(1), u"positionPorto"_s), u"12,50"_s, true);
    EXPECT_EQ(gespeichert().positionen[1].portoFrachtInCent, 1250);
    EXPECT_EQ(pzIn<QLabel>(kachel(1), u"positionSumme"_s)->text(), u"Σ 22,50 €"_s);
    for (const QString &falsch : {u"1e300"_s, u"12,5x"_s}) {
        SCOPED_TRACE(falsch.toStdString());
        auto *porto = pzIn<QLineEdit>(kachel(1), u"positionPorto"_s);
        fensterdruck::ueberschreibe(porto, falsch, true);
        const QString hinweis = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text();
        EXPECT_TRUE(hinweis.contains(u"„"_s + falsch + u"“ wird nicht übernommen."_s))
            << hinweis.toStdString();
        // the field keeps what was typed beside the reason; the line keeps its freight
        EXPECT_EQ(porto->text(), falsch);
        EXPECT_EQ(pzIn<QLabel>(kachel(1), u"positionSumme"_s)->text(), u"Σ 22,50 €"_s);
    }
    EXPECT_EQ(gespeichert().positionen[1].portoFrachtInCent, 1250);

    const auto waehleArt = [&](int zeile, const QString &art) {
        QToolButton *chip = kachel(zeile)->typWahl();
        ASSERT_EQ(chip->toolTip(), u"Positionstyp ändern"_s);
        fensterdruck::menueEintragDruecken(chip->menu(), art);
        QApplication::processEvents();
    };
    // "Dienstleistung" → "Zwischenzeile"
    ASSERT_NO_FATAL_FAILURE(waehleArt(0, u"Zwischenzeile"_s));
    const AngebotPosition ueberschrift = gespeichert().positionen[0];
    EXPECT_EQ(ueberschrift.typ, AngebotPositionsTyp::ueberschrift);
    EXPECT_EQ(ueberschrift.bezeichnung, u"Montage"_s);
    EXPECT_EQ(ueberschrift.menge, 0.0);
    EXPECT_FALSE(ueberschrift.vkProEinheitInCentOverride);
    EXPECT_EQ(ueberschrift.portoFrachtInCent, 0);
    EXPECT_EQ(kachel(0)->typWahl()->text(), u"Überschrift"_s);
    EXPECT_EQ(gespeichert().nettoSummeInCent(), 2250);

    // "Material" → "Dienstleistung": quantity, price and freight stay
    ASSERT_NO_FATAL_FAILURE(waehleArt(1, u"Dienstleistung"_s));
    const AngebotPosition dienst = gespeichert().positionen[1];
    EXPECT_EQ(dienst.typ, AngebotPositionsTyp::dienstleistung);
    EXPECT_EQ(dienst.menge, 10.0);
    EXPECT_EQ(dienst.portoFrachtInCent, 1250);
    EXPECT_EQ(dienst.gesamtSummeInCent(), 2250);

    // the blank line kept ready at the end has no kind yet
    ASSERT_EQ(liste->kacheln().size(), 3);
    EXPECT_FALSE(kachel(2)->typWahl()->isEnabled());
}

// "Bei Google suchen" belongs to each line: it searches for the maker of the line's own
// article and its source number, the same address the paper links; a line without either, or
// a heading, offers none; a browser that does not start is said.
TEST(PositionsZeile, WebsucheJeZeile)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    PzOeffner oeffner;
    AngebotSeitenDienste d {angebote,
                            u.kontext->firma().rechte(),
                            u.kontext->uhr(),
                            &u.kontext->kunden().liste(),
                            [] { return pdf::Absender {}; },
                            [](const QByteArray &, const QString &) { return PdfAblage {}; }};
    d.artikel = &u.kontext->artikel();
    d.urlOeffner = &oeffner;
    angebotseiten::registriereSeiten(*u.router, d);
    NeuerAppArtikel neu;
    neu.bezeichnung = u"Abzweigdose AP"_s;
    neu.hersteller = u"Spelsberg"_s;
    const AppArtikel dose = cloudtest::warte(u.kontext->artikel().erstelleManuell(neu));

    AngebotModel a = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    a.kundenname = u"Huber GmbH"_s;
    AngebotPosition mitArtikel =
        AngebotPosition::neu(u"Abzweigdose AP"_s, AngebotKategorie::sonstiges, 4);
    mitArtikel.appArtikelId = dose.id;
    mitArtikel.quellArtikelnummer = u"12 34"_s;
    AngebotPosition nurNummer = AngebotPosition::neu(u"Kabel"_s, AngebotKategorie::kabel, 10);
    nurNummer.quellArtikelnummer = u"NYM-J 3x1,5"_s;
    AngebotPosition ueberschrift = AngebotPosition::ueberschrift(u"Verteilung"_s);
    ueberschrift.quellArtikelnummer = u"99"_s;
    a.positionen = {mitArtikel,
                    nurNummer,
                    AngebotPosition::neu(u"Montage"_s, AngebotKategorie::service, 2),
                    ueberschrift};
    a = cloudtest::warte(angebote.angebotSpeichern(a));
    u.router->gehe(u"/angebot/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1400, 900);
    auto *liste = seite->findChild<AngebotPositionsListe *>();
    ASSERT_TRUE(liste);
    const auto suche = [&](int zeile) {
        return liste->kacheln().value(zeile)->findChild<QPushButton *>(u"positionWebsuche"_s);
    };

    const struct
    {
        int zeile;
        QString adresse;
    } faelle[] = {
        {0, u"https://www.google.com/search?q=Spelsberg+12+34"_s},
        {1, u"https://www.google.com/search?q=NYM-J+3x1%2C5"_s},
        {2, {}},
        {3, {}},
        // the blank line kept ready
        {4, {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zeile);
        ASSERT_TRUE(suche(f.zeile));
        EXPECT_EQ(suche(f.zeile)->toolTip(), u"Bei Google suchen"_s);
        if (f.adresse.isEmpty()) {
            EXPECT_FALSE(suche(f.zeile)->isVisible());
            continue;
        }
        // the maker comes with the article, read in the background
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return suche(f.zeile)->isVisible(); }));
        oeffner.adressen.clear();
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            fensterdruck::druecke(suche(f.zeile));
            return !oeffner.adressen.isEmpty() && oeffner.adressen.last() == f.adresse;
        })) << oeffner.adressen.join(u' ').toStdString();
    }

    oeffner.gelingt = false;
    ASSERT_TRUE(suche(1)->isVisible());
    fensterdruck::druecke(suche(1));
    EXPECT_EQ(u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text(),
              u"Browser konnte nicht geöffnet werden"_s);
}

} // namespace positionszeiletest
