#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "ArtikelImSpeicher.h"
#include "hilfen/TestHilfen.h"
#include "kern/Geld.h"
#include "logik/pdf/Absender.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsKachel.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsListe.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/belege/ArtikelSuche.h"
#include "oberflaeche/seiten/belege/DatanormSuche.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/DatanormQuelle.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/kunden/KundenBereich.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>

namespace positionskacheltest {

using namespace Qt::StringLiterals;

namespace {

// Names the wholesaler accesses; nothing is searched here.
class PkDatanorm final : public DatanormQuelle
{
public:
    QList<DatanormZugang> zugaenge() const override
    {
        return {{u"z1"_s, u"Elektro Nord"_s}, {u"z2"_s, u"Sonepar"_s}};
    }
    QFuture<QList<DatanormArtikel>> sucheArtikel(const QString &, int) const override
    {
        return QtFuture::makeReadyFuture(QList<DatanormArtikel> {});
    }
    QFuture<AppArtikel> eigenerArtikel(const DatanormArtikel &) override
    {
        return QtFuture::makeReadyFuture(AppArtikel {});
    }
};

struct PkSeite
{
    SeitenUmgebung u;
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    angebotstest::ArtikelImSpeicher artikel;
    PkDatanorm datanorm;
    AngebotModel angebot;
    AngebotPositionsListe *liste = nullptr;
    QWidget *seite = nullptr;
    int zeile = 0;

    void oeffne(const QList<AngebotPosition> &positionen, bool mitArtikeln)
    {
        cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
        AngebotSeitenDienste d {angebote,
                                u.kontext->firma().rechte(),
                                u.kontext->uhr(),
                                &u.kontext->kunden().liste(),
                                [] { return pdf::Absender {}; },
                                [](const QByteArray &, const QString &) { return PdfAblage {}; }};
        if (mitArtikeln) {
            d.artikel = &artikel;
            d.datanorm = &datanorm;
        }
        angebotseiten::registriereSeiten(*u.router, d);
        AngebotModel a = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
        a.kundenname = u"Huber GmbH"_s;
        a.positionen = positionen;
        angebot = cloudtest::warte(angebote.angebotSpeichern(a));
        u.router->gehe(u"/angebot/"_s + angebot.id);
        seite = u.router->aktuelleSeite();
        u.zeige(seite, 1400, 1000);
        liste = seite->findChild<AngebotPositionsListe *>();
        ASSERT_TRUE(liste);
    }
    // the line's tile, every line having one
    void waehle(int z) { zeile = z; }
    AngebotPosition gespeichert(int z)
    {
        EXPECT_TRUE(
            cloudtest::warteBisHoechstens([&] { return !angebote.speichertNoch(angebot.id); }));
        return angebote.angebot(angebot.id)->positionen.value(z);
    }
    PositionEditorCard *karte() const
    {
        auto *kachel = liste ? liste->kacheln().value(zeile) : nullptr;
        return kachel && kachel->isVisible() ? kachel->karte() : nullptr;
    }
    template <typename W> W *in(const QString &name) const
    {
        return karte() ? karte()->findChild<W *>(name) : nullptr;
    }
    QString hinweis() const
    {
        return u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text();
    }
};

// The card's top edge, where its border runs: red there, or the faint grey of every card.
bool pkRoterRand(QWidget *karte)
{
    const QImage bild = karte->grab().toImage();
    const QColor c = bild.pixelColor(bild.width() / 2, 0);
    return c.red() - c.green() > 30;
}

} // namespace

// A line's tile: the order unit sets unit and short label and leaves quantity and
// price; the sale price is typed only once the lock fixes it, a purchase price then keeps it,
// the lock opened lets it follow again; a sale price works the markup back, and passing through
// the markup field takes nothing; prices that do not read are refused with their reason. The
// tile's total is the quote's figure.
TEST(PositionsKachel, BestellEinheitSperreUndFelder)
{
    PkSeite s;
    AngebotPosition kabel = AngebotPosition::neu(
        u"Kabel NYM"_s, AngebotKategorie::kabel, 3, AngebotPositionsTyp::manuell);
    kabel.ekProEinheitInCent = 800;
    kabel.aufschlagProzent = 25;
    ASSERT_NO_FATAL_FAILURE(s.oeffne({kabel}, false));
    s.waehle(0);
    ASSERT_TRUE(s.karte());
    QWindow *w = s.karte()->window()->windowHandle();
    const auto summe = [&] { return s.in<QLabel>(u"positionSumme"_s)->text(); };
    EXPECT_EQ(s.in<QLabel>(u"positionNummer"_s)->text(), u"Pos. 10"_s);
    EXPECT_EQ(summe(), u"Σ 30,00 €"_s);

    fensterdruck::waehle(s.in<QComboBox>(u"positionVpe"_s), u"Karton"_s);
    AngebotPosition p = s.gespeichert(0);
    EXPECT_EQ(p.bestellEinheit, u"karton"_s);
    EXPECT_EQ(p.einheit, u"Krt"_s);
    EXPECT_EQ(p.menge, 3.0);
    EXPECT_EQ(p.gesamtSummeInCent(), 3000);
    EXPECT_EQ(s.in<QComboBox>(u"positionVpe"_s)->currentText(), u"Karton"_s);

    // open: the field takes no typing
    auto *vk = s.in<QLineEdit>(u"positionVk"_s);
    auto *sperre = s.in<QToolButton>(u"positionVkSperre"_s);
    EXPECT_EQ(sperre->toolTip(), u"VK manuell setzen (Override aktivieren)"_s);
    fensterdruck::ueberschreibe(vk, u"99"_s, true);
    EXPECT_EQ(vk->text(), u"10,00"_s);
    EXPECT_FALSE(s.gespeichert(0).vkProEinheitInCentOverride);

    fensterdruck::druecke(sperre);
    EXPECT_EQ(s.gespeichert(0).vkProEinheitInCentOverride, 1000);
    EXPECT_EQ(s.in<QToolButton>(u"positionVkSperre"_s)->toolTip(),
              u"VK manuell überschrieben (tippen zum Lösen)"_s);
    // a new purchase price under the lock keeps sale price and markup
    fensterdruck::ueberschreibe(s.in<QLineEdit>(u"positionEk"_s), u"9"_s);
    QTest::keyClick(w, Qt::Key_Tab);
    QApplication::processEvents();
    p = s.gespeichert(0);
    EXPECT_EQ(p.ekProEinheitInCent, 900);
    EXPECT_EQ(p.aufschlagProzent, 25.0);
    EXPECT_EQ(p.vkProEinheitInCent(), 1000);
    EXPECT_EQ(s.in<QLineEdit>(u"positionEk"_s)->text(), u"9,00"_s);

    // 9,00 → 12,00 is a markup of 33,33… %, shown whole; passing through its field keeps it
    fensterdruck::ueberschreibe(s.in<QLineEdit>(u"positionVk"_s), u"12"_s, true);
    p = s.gespeichert(0);
    EXPECT_EQ(p.vkProEinheitInCentOverride, 1200);
    EXPECT_NEAR(p.aufschlagProzent, 100.0 / 3.0, 1e-9);
    EXPECT_EQ(s.in<QLineEdit>(u"positionAufschlag"_s)->text(), u"33"_s);
    EXPECT_EQ(summe(), u"Σ 36,00 €"_s);
    fensterdruck::druecke(s.in<QLineEdit>(u"positionAufschlag"_s));
    QTest::keyClick(w, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(s.gespeichert(0), p);

    // a price of 0 and one that does not read change nothing and say why
    for (const auto &[feld, text] : {std::pair {u"positionVk"_s, u"0"_s},
                                     std::pair {u"positionEk"_s, u"12,5x"_s},
                                     std::pair {u"positionPorto"_s, u"1e300"_s}}) {
        SCOPED_TRACE(text.toStdString());
        fensterdruck::ueberschreibe(s.in<QLineEdit>(feld), text, true);
        EXPECT_TRUE(s.hinweis().startsWith(u"„"_s + text + u"“ wird nicht übernommen."_s))
            << s.hinweis().toStdString();
        EXPECT_EQ(s.gespeichert(0), p);
        EXPECT_EQ(s.in<QLineEdit>(feld)->text(), text);
    }
    fensterdruck::ueberschreibe(s.in<QLineEdit>(u"positionPorto"_s), u"4,50"_s, true);
    p = s.gespeichert(0);
    EXPECT_EQ(p.portoFrachtInCent, 450);

    // opened, the price follows purchase price and markup again
    fensterdruck::druecke(s.in<QToolButton>(u"positionVkSperre"_s));
    p = s.gespeichert(0);
    EXPECT_FALSE(p.vkProEinheitInCentOverride);
    EXPECT_EQ(p.vkProEinheitInCent(), 1200);
    fensterdruck::ueberschreibe(s.in<QLineEdit>(u"positionAufschlag"_s), u"50"_s, true);
    p = s.gespeichert(0);
    EXPECT_EQ(p.vkProEinheitInCent(), 1350);
    EXPECT_EQ(s.in<QLineEdit>(u"positionVk"_s)->text(), u"13,50"_s);
    const QString gesamt = geld::formatiere(p.gesamtSummeInCent());
    EXPECT_EQ(summe(), u"Σ "_s + gesamt);
    EXPECT_EQ(
        s.seite->findChild<QLabel *>(u"angebotSummen"_s)->text().contains(u"Netto "_s + gesamt),
        true);
    EXPECT_EQ(s.angebote.angebot(s.angebot.id)->nettoSummeInCent(), p.gesamtSummeInCent());
}

// The notes toggle opens and closes the line's notes; a note written there is stored with the
// line, for internal use unless tagged otherwise. A heading has its free text and notes but no
// numbers; a subtotal only its amount. Unlinked lines have a red border whatever their kind.
TEST(PositionsKachel, NotizenUeberschriftUndRand)
{
    PkSeite s;
    AngebotPosition kabel = AngebotPosition::neu(
        u"Kabel NYM"_s, AngebotKategorie::kabel, 10, AngebotPositionsTyp::manuell);
    kabel.ekProEinheitInCent = 100;
    AngebotPosition montage = AngebotPosition::neu(
        u"Montage"_s, AngebotKategorie::service, 2, AngebotPositionsTyp::dienstleistung);
    montage.vkProEinheitInCentOverride = 6500;
    montage.notizen = {
        BelegNotiz {u"n1"_s, {BelegNotizZielgruppe::intern}, u"Leiter mitbringen"_s}};
    ASSERT_NO_FATAL_FAILURE(
        s.oeffne({kabel,
                  montage,
                  AngebotPosition::ueberschrift(u"Verteilung"_s),
                  AngebotPosition::neu(
                      {}, AngebotKategorie::sonstiges, 0, AngebotPositionsTyp::zwischensumme)},
                 false));
    s.waehle(0);
    ASSERT_TRUE(s.karte());
    EXPECT_TRUE(pkRoterRand(s.karte()));
    auto *toggle = s.in<QToolButton>(u"positionNotizen"_s);
    EXPECT_TRUE(toggle->text().startsWith(u"Notiz "_s)) << toggle->text().toStdString();
    EXPECT_FALSE(s.in<NotizenEditor>(u"notizenEditor"_s)->isVisible());
    fensterdruck::druecke(toggle);
    ASSERT_TRUE(s.in<NotizenEditor>(u"notizenEditor"_s)->isVisible());
    fensterdruck::druecke(s.in<QPushButton>(u"notizHinzufuegen"_s));
    fensterdruck::tippe(s.in<QPlainTextEdit>(u"notizText"_s), u"Rolle 100 m"_s);
    QApplication::processEvents();
    const AngebotPosition mitNotiz = s.gespeichert(0);
    ASSERT_EQ(mitNotiz.notizen.size(), 1);
    EXPECT_EQ(mitNotiz.notizen[0].text, u"Rolle 100 m"_s);
    EXPECT_EQ(mitNotiz.notizen[0].tags, BelegNotizTags {BelegNotizZielgruppe::intern});
    EXPECT_TRUE(s.in<QToolButton>(u"positionNotizen"_s)->text().startsWith(u"Notizen (1)"_s));
    fensterdruck::druecke(s.in<QToolButton>(u"positionNotizen"_s));
    EXPECT_FALSE(s.in<NotizenEditor>(u"notizenEditor"_s)->isVisible());
    EXPECT_EQ(s.gespeichert(0).notizen, mitNotiz.notizen);

    // another line starts with its notes closed
    s.waehle(1);
    ASSERT_TRUE(s.karte());
    EXPECT_TRUE(s.in<QToolButton>(u"positionNotizen"_s)->text().startsWith(u"Notizen (1)"_s));
    EXPECT_FALSE(s.in<NotizenEditor>(u"notizenEditor"_s)->isVisible());
    EXPECT_EQ(s.in<QLabel>(u"positionSumme"_s)->text(), u"Σ 130,00 €"_s);

    s.waehle(2);
    ASSERT_TRUE(s.karte());
    EXPECT_TRUE(pkRoterRand(s.karte()));
    EXPECT_EQ(s.in<QLabel>(u"positionOhneZahlen"_s)->text(),
              u"Zwischenzeile — keine Kalkulation"_s);
    EXPECT_FALSE(s.in<QLineEdit>(u"positionMenge"_s)->isVisible());
    EXPECT_FALSE(s.in<QLabel>(u"positionSumme"_s)->isVisible());
    EXPECT_TRUE(s.in<QToolButton>(u"positionNotizen"_s)->isVisible());
    fensterdruck::ueberschreibe(
        s.in<QLineEdit>(u"positionZeilentext"_s), u" Unterverteilung "_s, true);
    EXPECT_EQ(s.gespeichert(2).bezeichnung, u"Unterverteilung"_s);
    EXPECT_EQ(s.in<QLineEdit>(u"positionZeilentext"_s)->text(), u"Unterverteilung"_s);

    s.waehle(3);
    ASSERT_TRUE(s.karte());
    EXPECT_EQ(s.in<QLabel>(u"positionOhneZahlen"_s)->text(), u"Zwischensumme"_s);
    EXPECT_EQ(s.in<QLabel>(u"positionSumme"_s)->text(), u"Σ 140,00 €"_s);
    EXPECT_FALSE(s.in<QToolButton>(u"positionNotizen"_s)->isVisible());
}

// The marker names the wholesaler the line is ordered from: the preferred one while the article
// still lists it, else the newest source's. With two sources it opens the choice, which marks
// the first stored source without a preference; "Auto (jüngster Preis)" clears the preference.
// One source shows the marker without a choice. A linked line has the faint border.
TEST(PositionsKachel, GrosshaendlerMarkerUndWahl)
{
    PkSeite s;
    const auto quelle = [](const QString &zugang, qint64 ek, const QString &nummer, int monat) {
        AppArtikelQuelle q;
        q.zugangId = zugang;
        q.letzterEkInCent = ek;
        q.datanormArtikelnummer = nummer;
        q.letzterEkAm = QDateTime(QDate(2026, monat, 1), QTime(9, 0), QTimeZone::utc());
        return q;
    };
    AppArtikel zwei;
    zwei.id = u"a-zwei"_s;
    zwei.artikelnummer = u"E-0001"_s;
    zwei.quellen = {quelle(u"z1"_s, 1200, u"N-1"_s, 1), quelle(u"z2"_s, 1100, u"N-2"_s, 3)};
    AppArtikel eins;
    eins.id = u"a-eins"_s;
    eins.artikelnummer = u"E-0002"_s;
    eins.quellen = {quelle(u"z1"_s, 500, u"N-3"_s, 2)};
    s.artikel.artikelListe = {zwei, eins};
    AngebotPosition panel = AngebotPosition::neu(u"Panel"_s, AngebotKategorie::sonstiges, 2);
    panel.appArtikelId = zwei.id;
    AngebotPosition dose = AngebotPosition::neu(u"Dose"_s, AngebotKategorie::sonstiges, 4);
    dose.appArtikelId = eins.id;
    AngebotPosition weg = panel;
    weg.id = u"weg"_s;
    weg.bevorzugterZugangId = u"z9"_s;
    ASSERT_NO_FATAL_FAILURE(s.oeffne({panel, dose, weg}, true));

    s.waehle(0);
    ASSERT_TRUE(s.karte());
    EXPECT_FALSE(pkRoterRand(s.karte()));
    const auto marker = [&] { return s.in<QToolButton>(u"positionGrosshaendler"_s); };
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return marker() && marker()->isVisible(); }));
    EXPECT_EQ(marker()->text(), u"Sonepar  ⇅"_s);
    const auto wahlOeffnen = [&] {
        fensterdruck::druecke(marker());
        return fensterdruck::sichtbar<QWidget>(u"grosshaendlerWahl"_s);
    };
    QWidget *wahl = wahlOeffnen();
    ASSERT_TRUE(wahl);
    auto *erste = wahl->findChild<QRadioButton *>(u"grosshaendler_0"_s);
    EXPECT_TRUE(erste->isChecked());
    EXPECT_EQ(erste->text(), u"Elektro Nord\nEK 12,00 € · DATANORM N-1"_s);
    EXPECT_FALSE(wahl->findChild<QRadioButton *>(u"grosshaendler_1"_s)->isChecked());
    fensterdruck::druecke(erste);
    EXPECT_EQ(s.gespeichert(0).bevorzugterZugangId, u"z1"_s);
    EXPECT_EQ(marker()->text(), u"Elektro Nord  ⇅"_s);
    wahl = wahlOeffnen();
    ASSERT_TRUE(wahl);
    fensterdruck::druecke(wahl->findChild<QPushButton *>(u"grosshaendlerAuto"_s));
    EXPECT_EQ(s.gespeichert(0).bevorzugterZugangId, QString());
    EXPECT_EQ(marker()->text(), u"Sonepar  ⇅"_s);

    s.waehle(1);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return marker() && marker()->isVisible(); }));
    EXPECT_EQ(marker()->text(), u"Elektro Nord"_s);
    fensterdruck::druecke(marker());
    EXPECT_FALSE(fensterdruck::sichtbar<QWidget>(u"grosshaendlerWahl"_s));

    // a preferred access the article no longer lists is passed over
    s.waehle(2);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return marker() && marker()->isVisible(); }));
    EXPECT_EQ(marker()->text(), u"Sonepar  ⇅"_s);
}

// The own article of a line is chosen from the line: its number chip, the settings button of
// its search and "Artikel suchen / ändern" in its menu each open the catalogue search; the
// menu's entries stand in their order, the availability check only for a linked line.
TEST(PositionsKachel, ArtikelWahlAusDerKachel)
{
    PkSeite s;
    AppArtikel panel;
    panel.id = u"a-panel"_s;
    panel.artikelnummer = u"E-0007"_s;
    s.artikel.artikelListe = {panel};
    AngebotPosition verknuepft = AngebotPosition::neu(u"Panel"_s, AngebotKategorie::sonstiges, 2);
    verknuepft.appArtikelId = panel.id;
    ASSERT_NO_FATAL_FAILURE(s.oeffne(
        {verknuepft, AngebotPosition::neu(u"Montage"_s, AngebotKategorie::service, 1)}, true));
    AngebotPositionsKachel *kachel = s.liste->kacheln().value(0);
    ArtikelSuchZeile *zeile = kachel->karte()->suchZeile();
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return zeile->chip()->text() == u"E-0007"_s; }));
    EXPECT_EQ(zeile->suche()->placeholderText(), u"Artikel ändern …"_s);
    EXPECT_EQ(s.liste->kacheln().value(1)->karte()->suchZeile()->suche()->placeholderText(),
              u"Artikelnummer, Bezeichnung, EAN suchen …"_s);
    EXPECT_EQ(zeile->erweitert()->toolTip(), u"Erweiterte Suche (Anbieter wählen)"_s);

    QStringList eintraege;
    for (const QAction *a : kachel->menueKnopf()->menu()->actions())
        eintraege << a->text();
    EXPECT_EQ(eintraege,
              (QStringList {u"Artikel suchen / ändern"_s,
                            u"Verfügbarkeit prüfen"_s,
                            u"Bezeichnung / Beschreibung / Notiz"_s,
                            u"Position löschen"_s}));

    const auto sucheOffen = [&](const std::function<void()> &druck) {
        druck();
        QApplication::processEvents();
        auto *suche = s.seite->findChild<DatanormSuche *>();
        const bool offen = suche && suche->isVisible();
        if (suche)
            fensterdruck::abbrechen(suche);
        QApplication::processEvents();
        return offen;
    };
    EXPECT_TRUE(sucheOffen([&] { fensterdruck::druecke(zeile->chip()); }));
    EXPECT_TRUE(sucheOffen([&] { fensterdruck::druecke(zeile->erweitert()); }));
    EXPECT_TRUE(sucheOffen([&] {
        fensterdruck::menueEintragDruecken(kachel->menueKnopf()->menu(),
                                           u"Artikel suchen / ändern"_s);
    }));
    // nothing was chosen: the line stays as it was
    EXPECT_EQ(s.gespeichert(0).appArtikelId, panel.id);
}

// An accepted quote is no longer changed: its lines' tiles show dimmed and takes no press.
TEST(PositionsKachel, AngenommenGedimmt)
{
    PkSeite s;
    AngebotPosition kabel = AngebotPosition::neu(
        u"Kabel NYM"_s, AngebotKategorie::kabel, 3, AngebotPositionsTyp::manuell);
    kabel.ekProEinheitInCent = 800;
    ASSERT_NO_FATAL_FAILURE(s.oeffne({kabel}, false));
    AngebotModel a = *s.angebote.angebot(s.angebot.id);
    a.status = AngebotStatus::angenommen;
    (void)cloudtest::warte(s.angebote.angebotSpeichern(a));
    s.u.router->gehe(u"/angebot/"_s + a.id);
    s.seite = s.u.router->aktuelleSeite();
    s.u.zeige(s.seite, 1400, 1000);
    s.liste = s.seite->findChild<AngebotPositionsListe *>();
    s.waehle(0);
    ASSERT_TRUE(s.karte());
    EXPECT_FALSE(s.karte()->isEnabled());
    auto *sperre = s.in<QToolButton>(u"positionVkSperre"_s);
    QWidget *fenster = sperre->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      sperre->mapTo(fenster, sperre->rect().center()));
    QApplication::processEvents();
    EXPECT_FALSE(s.gespeichert(0).vkProEinheitInCentOverride);
}

} // namespace positionskacheltest
