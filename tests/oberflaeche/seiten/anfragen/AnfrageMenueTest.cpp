#include "AnfrageUmgebung.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/anfragen/AnfragePositionsZeile.h"
#include "oberflaeche/seiten/belege/DatanormSuche.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace anfragemenuetest {

using namespace Qt::StringLiterals;
using namespace anfrageseitentest;

namespace {

AnfrageDetailSeite *amOeffne(AnfrageUmgebung &u, const QString &id)
{
    u.router->gehe(u"/anfrage/"_s + id);
    auto *seite = dynamic_cast<AnfrageDetailSeite *>(u.router->aktuelleSeite());
    if (seite)
        u.zeige(seite, 1000, 900);
    return seite;
}

AnfrageModel amAnfrage(AnfrageUmgebung &u, const QString &id, QList<AnfragePosition> zeilen)
{
    AnfrageModel a;
    a.id = id;
    a.lieferantId = u"L1"_s;
    a.lieferantenname = u"Elektro Nord"_s;
    a.positionen = std::move(zeilen);
    return cloudtest::warte(u.kontext->anfragen().liste().anfrageAnlegen(a));
}

QString amLeiste(AnfrageUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

} // namespace

// The actions menu offers per state what may be done from it, in its fixed order; the status
// head's right column counts the real lines and shows the purchase sum once one is known.
TEST(AnfrageSeiten, MenueJeStatusUndRechteSpalte)
{
    AnfrageUmgebung u;
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    AnfragePosition preis = AnfragePosition::neu(u"Panel"_s);
    preis.ekProEinheitInCent = 123456;
    struct Fall
    {
        QString id;
        std::function<void()> bringe;
        QStringList eintraege;
    };
    const Fall faelle[] = {
        {u"M1"_s,
         [] {},
         {u"Als versendet markieren"_s,
          u"UGL exportieren"_s,
          u"Projekt importieren"_s,
          u"Archivieren"_s,
          u"Löschen"_s}},
        {u"M2"_s,
         [&] { cloudtest::warte(anfragen.alsVersendetMarkieren(u"M2"_s)); },
         {u"Antwort einlesen (UGL)"_s,
          u"UGL exportieren"_s,
          u"Als Antwort erhalten"_s,
          u"In Bestellung wandeln"_s,
          u"Lieferant-Angebot erfassen"_s,
          u"Projekt importieren"_s,
          u"Stornieren"_s,
          u"Archivieren"_s}},
        {u"M3"_s,
         [&] {
             cloudtest::warte(anfragen.alsVersendetMarkieren(u"M3"_s));
             cloudtest::warte(anfragen.anfrageStornieren(u"M3"_s, u"doppelt"_s));
         },
         {u"UGL exportieren"_s, u"Projekt importieren (aus)"_s, u"Archivieren"_s}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.id.toStdString());
        (void)amAnfrage(u, f.id, {preis, AnfragePosition::neu(u"Kabel"_s)});
        f.bringe();
        AnfrageDetailSeite *seite = amOeffne(u, f.id);
        ASSERT_TRUE(seite);
        EXPECT_EQ(menueEintraege(seite->findChild<QPushButton *>(u"anfrageMehr"_s)), f.eintraege);
        // the blank line an editable inquiry ends with is no position
        EXPECT_EQ(seite->findChild<QLabel *>(u"belegUeberBetrag"_s)->text(), u"2 Positionen"_s);
        EXPECT_EQ(seite->findChild<QLabel *>(u"belegBetrag"_s)->text(), u"1.234,56\u00A0€ EK"_s);
    }
    const AnfrageModel ohnePreis = amAnfrage(u, u"M4"_s, {AnfragePosition::neu(u"Kabel"_s)});
    AnfrageDetailSeite *seite = amOeffne(u, ohnePreis.id);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->findChild<QLabel *>(u"belegUeberBetrag"_s)->text(), u"1 Position"_s);
    EXPECT_TRUE(seite->findChild<QLabel *>(u"belegBetrag"_s)->text().isEmpty());
    u.fotos(u"anfrage-menue"_s);
}

// "Projekt importieren": real lines are only replaced after "Überschreiben"; the project's
// bill of materials comes as a quote would take it, and is stored by "Speichern".
TEST(AnfrageSeiten, ProjektImportErsetztDiePositionen)
{
    AnfrageUmgebung u;
    ProjektModel projekt;
    projekt.id = u"P9"_s;
    projekt.name = u"Schule Süd"_s;
    cloudtest::warte(u.kontext->projekte().liste().projektHinzufuegen(projekt));
    AngebotPosition panel = AngebotPosition::neu(u"Panel LED"_s, AngebotKategorie::leuchten, 12);
    panel.typ = AngebotPositionsTyp::manuell;
    panel.appArtikelId = u"QV-00001"_s;
    panel.ekProEinheitInCent = 8900;
    u.stueckliste.setzePositionen(
        u"P9"_s,
        {AngebotPosition::ueberschrift(u"Leuchten"_s),
         panel,
         AngebotPosition::neu(
             u"Montage"_s, AngebotKategorie::service, 3, AngebotPositionsTyp::dienstleistung),
         AngebotPosition::neu(
             u"Summe"_s, AngebotKategorie::sonstiges, 0, AngebotPositionsTyp::zwischensumme)});
    const AnfrageModel a = amAnfrage(u, u"I1"_s, {AnfragePosition::neu(u"Alt"_s)});
    AnfrageDetailSeite *seite = amOeffne(u, a.id);
    ASSERT_TRUE(seite);
    auto *mehr = seite->findChild<QPushButton *>(u"anfrageMehr"_s);

    bool gefragt = false;
    beiDialog(u"projektUeberschreiben"_s, [&](QWidget *d) {
        gefragt = true;
        fenstereingabe::klicke(d->findChild<QPushButton *>(u"ueberschreibenAbbrechen"_s));
    });
    waehleImMenue(mehr, u"Projekt importieren"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gefragt; }));
    EXPECT_EQ(seite->arbeitskopie()->positionen.first().bezeichnung, u"Alt"_s);
    EXPECT_FALSE(seite->findChild<QDialog *>(u"projektPicker"_s));

    bool gewaehlt = false;
    beiDialog(u"projektUeberschreiben"_s, [&](QWidget *d) {
        fenstereingabe::klicke(d->findChild<QPushButton *>(u"ueberschreibenJa"_s));
        beiDialog(u"projektPicker"_s, [&](QWidget *p) {
            auto *liste = p->findChild<QListWidget *>(u"pickerListe"_s);
            QListWidgetItem *schule = nullptr;
            for (int i = 0; i < liste->count(); ++i)
                if (liste->item(i)->text().startsWith(u"Schule Süd"_s))
                    schule = liste->item(i);
            ASSERT_TRUE(schule);
            const QRect r = liste->visualItemRect(schule);
            QTest::mouseClick(
                p->windowHandle(), Qt::LeftButton, {}, liste->viewport()->mapTo(p, r.center()));
            gewaehlt = true;
        });
    });
    waehleImMenue(mehr, u"Projekt importieren"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return gewaehlt && seite->arbeitskopie()->projektId == u"P9"_s; }));
    const QList<AnfragePosition> &neu = seite->arbeitskopie()->positionen;
    // the four lines of the project and the blank line to type into
    ASSERT_EQ(neu.size(), 5);
    EXPECT_EQ(neu[0].typ, AnfragePositionsTyp::ueberschrift);
    EXPECT_EQ(neu[1].typ, AnfragePositionsTyp::stueckliste);
    EXPECT_EQ(neu[1].kategorie, AnfrageKategorie::leuchten);
    EXPECT_EQ(neu[1].appArtikelId, std::optional<QString>(u"QV-00001"_s));
    EXPECT_EQ(neu[1].ekProEinheitInCent, 8900);
    EXPECT_EQ(neu[2].typ, AnfragePositionsTyp::dienstleistung);
    EXPECT_EQ(neu[2].kategorie, AnfrageKategorie::sonstiges);
    EXPECT_EQ(neu[3].typ, AnfragePositionsTyp::zwischensumme);
    EXPECT_TRUE(neu[4].istLeerSkelett());
    EXPECT_EQ(amLeiste(u), u"✓ 2 Positionen aus „Schule Süd\" übernommen"_s);
    // the status head counts the new lines at once, before anything is stored
    EXPECT_EQ(seite->findChild<QLabel *>(u"belegUeberBetrag"_s)->text(), u"2 Positionen"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"belegBetrag"_s)->text(), u"1.068,00\u00A0€ EK"_s);
    EXPECT_TRUE(seite->istGeaendert());
    // nothing is stored before "Speichern"
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    EXPECT_EQ(anfragen.anfrage(a.id)->positionen.first().bezeichnung, u"Alt"_s);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"anfrageSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !seite->istGeaendert(); }));
    // nothing left to store
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"anfrageSpeichern"_s)->isEnabled());
    const auto gespeichert = anfragen.anfrage(a.id);
    EXPECT_EQ(gespeichert->projektId, std::optional<QString>(u"P9"_s));
    ASSERT_EQ(gespeichert->positionen.size(), 5);
    EXPECT_EQ(gespeichert->positionen[1].bezeichnung, u"Panel LED"_s);
}

// "In Bestellung wandeln" goes through the purchase-order store from the inquiry as stored;
// without that store the page says it is missing and nothing changes.
TEST(AnfrageSeiten, InBestellungWandeln)
{
    for (const bool mit : {false, true}) {
        SCOPED_TRACE(mit ? "mit Bestellungen" : "ohne Bestellungen");
        AnfrageUmgebung u(mit);
        AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
        (void)amAnfrage(u, u"B1"_s, {AnfragePosition::neu(u"Panel"_s)});
        cloudtest::warte(anfragen.alsVersendetMarkieren(u"B1"_s));
        AnfrageDetailSeite *seite = amOeffne(u, u"B1"_s);
        ASSERT_TRUE(seite);
        waehleImMenue(seite->findChild<QPushButton *>(u"anfrageMehr"_s),
                      u"In Bestellung wandeln"_s);
        if (!mit) {
            EXPECT_EQ(amLeiste(u), folgebeleg::bestellverwaltungFehlt());
            EXPECT_EQ(anfragen.anfrage(u"B1"_s)->status, AnfrageStatus::versendet);
            continue;
        }
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return anfragen.anfrage(u"B1"_s)->status == AnfrageStatus::inBestellungUebernommen;
        }));
        EXPECT_EQ(anfragen.anfrage(u"B1"_s)->bestellungId, u"B-1"_s);
        ASSERT_EQ(u.bestellungen.anfragen.size(), 1);
        EXPECT_EQ(u.bestellungen.anfragen[0].id, u"B1"_s);
        // the blank line to type into is no change: the inquiry goes as stored
        EXPECT_EQ(u.bestellungen.anfragen[0].positionen.size(), 1);
        EXPECT_EQ(amLeiste(u), u"Bestellung angelegt."_s);
    }
}

// "PDF öffnen" saves the inquiry as a text PDF into the documents folder and says where;
// "Drucken" hands the same paper to the print dialog under the inquiry's number; a line's
// "Katalog" takes a DATANORM article over, or says the catalogue is not there.
TEST(AnfrageSeiten, DruckdialogUndKatalog)
{
    for (const bool mit : {false, true}) {
        SCOPED_TRACE(mit ? "mit Katalog" : "ohne Katalog");
        AnfrageUmgebung u(mit);
        DatanormArtikel artikel;
        artikel.artikelNummer = u"778899"_s;
        artikel.kurztext1 = u"LED-Panel"_s;
        artikel.kurztext2 = u"60x60 4000K"_s;
        artikel.ean = u"4011111111111"_s;
        artikel.mengenEinheit = u"ST"_s;
        artikel.listenpreisInCent = 890000;
        artikel.preisEinheit = 100;
        u.datanorm.artikel = {artikel};
        AnfragePosition panel = AnfragePosition::neu(u"Panel"_s);
        const AnfrageModel a = amAnfrage(u, u"D1"_s, {panel});
        AnfrageDetailSeite *seite = amOeffne(u, a.id);
        ASSERT_TRUE(seite);

        auto *pdf = seite->findChild<QPushButton *>(u"anfragePdf"_s);
        EXPECT_EQ(pdf->text(), u"PDF öffnen"_s);
        fensterdruck::druecke(pdf);
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !u.geoeffnet.isEmpty(); }));
        EXPECT_TRUE(u.drucken.auftraege.isEmpty()) << "PDF öffnen druckt nicht";
        EXPECT_TRUE(u.geoeffnet[0].startsWith("%PDF"));
        EXPECT_TRUE(amLeiste(u).startsWith(u"PDF gespeichert"_s)) << amLeiste(u).toStdString();
        fensterdruck::druecke(seite->findChild<QPushButton *>(u"anfrageDrucken"_s));
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !u.drucken.auftraege.isEmpty(); }));
        EXPECT_EQ(u.drucken.auftraege[0], u"Anfrage "_s + a.nummer);
        EXPECT_TRUE(u.drucken.pdfs[0].startsWith("%PDF"));

        auto *zeile = seite->findChild<AnfragePositionsZeile *>(u"anfragePosition_"_s + panel.id);
        ASSERT_TRUE(zeile);
        fenstereingabe::klicke(zeile->findChild<QToolButton *>(u"datanorm"_s));
        if (!mit) {
            EXPECT_EQ(amLeiste(u), datanorm::nichtVerfuegbar);
            EXPECT_FALSE(seite->findChild<DatanormSuche *>());
            continue;
        }
        auto *suche = seite->findChild<DatanormSuche *>();
        ASSERT_TRUE(suche);
        // the line's designation is searched at once
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return suche->treffer().size() == 1; }));
        EXPECT_EQ(u.datanorm.suchen, QStringList {u"Panel"_s});
        u.fotosVon(suche, u"anfrage-datanorm"_s);
        fenstereingabe::klicke(suche->findChild<QPushButton *>(u"datanormUebernehmen"_s));
        const AnfragePosition &p = seite->arbeitskopie()->positionen[0];
        EXPECT_EQ(p.bezeichnung, u"LED-Panel – 60x60 4000K"_s);
        EXPECT_EQ(p.ean, u"4011111111111"_s);
        EXPECT_EQ(p.lieferantenArtikelnummer, u"778899"_s);
        EXPECT_EQ(p.einheit, u"Stk"_s);
        EXPECT_EQ(p.ekProEinheitInCent, 8900);
        EXPECT_EQ(zeile->findChild<QLineEdit *>(u"positionEk"_s)->text(), u"89,00"_s);
        EXPECT_EQ(zeile->findChild<QLineEdit *>(u"ean"_s)->text(), p.ean);
        EXPECT_EQ(zeile->findChild<QLineEdit *>(u"liefArtNr"_s)->text(),
                  p.lieferantenArtikelnummer);
        EXPECT_EQ(zeile->findChild<QLineEdit *>(u"artikelInlineSuche"_s)->text(), p.bezeichnung);
        EXPECT_TRUE(seite->istGeaendert());
    }
}

} // namespace anfragemenuetest
