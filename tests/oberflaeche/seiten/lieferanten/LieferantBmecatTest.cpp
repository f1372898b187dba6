#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/lieferanten/LieferantDetailSeite.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeiten.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeitenDienste.h"
#include "plattform/Datenbank.h"
#include "plattform/Pfade.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/artikel/SqliteAppArtikelService.h"
#include "provider/datanorm/DatanormBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/lieferanten/ArtikelKatalog.h"
#include "provider/lieferanten/KatalogAustausch.h"
#include "provider/lieferanten/LieferantenArtikel.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenDatenbank.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace bmecattest {

const QByteArray bmecatKatalog =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<BMECAT version=\"2005\"><HEADER><CATALOG><CATALOG_NAME>Leuchten 2026</CATALOG_NAME>"
    "</CATALOG><SUPPLIER><SUPPLIER_NAME>Lichtwerk GmbH</SUPPLIER_NAME></SUPPLIER></HEADER>"
    "<T_NEW_CATALOG>"
    "<PRODUCT><SUPPLIER_PID>LW-100</SUPPLIER_PID><PRODUCT_DETAILS><DESCRIPTION_SHORT>Downlight"
    "</DESCRIPTION_SHORT><EAN>4012345678901</EAN></PRODUCT_DETAILS>"
    "<PRODUCT_FEATURES><REFERENCE_FEATURE_SYSTEM_NAME>ETIM-8.0</REFERENCE_FEATURE_SYSTEM_NAME>"
    "<REFERENCE_FEATURE_GROUP_ID>EC000150</REFERENCE_FEATURE_GROUP_ID></PRODUCT_FEATURES>"
    "<PRODUCT_PRICE_DETAILS><ARTICLE_PRICE price_type=\"net_list\"><PRICE_AMOUNT>39.90"
    "</PRICE_AMOUNT></ARTICLE_PRICE></PRODUCT_PRICE_DETAILS></PRODUCT>"
    "<PRODUCT><SUPPLIER_PID>LW-200</SUPPLIER_PID><PRODUCT_DETAILS><DESCRIPTION_SHORT>Aufbaurahmen"
    "</DESCRIPTION_SHORT></PRODUCT_DETAILS></PRODUCT>"
    "<PRODUCT><PRODUCT_DETAILS><DESCRIPTION_SHORT>ohne Nummer</DESCRIPTION_SHORT>"
    "</PRODUCT_DETAILS></PRODUCT>"
    "</T_NEW_CATALOG></BMECAT>";

QString schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

void waehleReiter(QTabWidget *reiter, const QString &name)
{
    int i = -1;
    for (int j = 0; j < reiter->count(); ++j)
        if (reiter->tabText(j) == name)
            i = j;
    ASSERT_GE(i, 0) << name.toStdString();
    QWidget *fenster = reiter->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      reiter->tabBar()->mapTo(fenster, reiter->tabBar()->tabRect(i).center()));
    QApplication::processEvents();
}

} // namespace bmecattest

// A wholesaler's maker catalogue: the user picks a BMEcat file on the interfaces tab, sees the
// summary (version, catalogue, header supplier, two articles of which one with an ETIM class),
// reads it again without doubling an article, finds both articles on the articles tab, exports them
// as DATANORM, and the next start reads them from the supplier file. A file that is no BMEcat is
// named and stores nothing.
TEST(LieferantBmecat, KatalogEinlesenZeigenExportieren)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    LieferantenStore &store = u.kontext->lieferanten().liste();
    ArtikelKatalog &katalogStore = u.kontext->lieferanten().katalog();
    KatalogAustausch austausch(katalogStore, u.kontext->uhr(), u.kontext->datanorm().austausch());
    EigeneArtikelVonLieferant artikel(u.kontext->artikel(), &katalogStore);
    FakeDateiWahl wahl;
    const QString ordner = u.tmp.filePath(u"dokumente"_s);
    QDir().mkpath(ordner);
    LieferantenSeitenDienste d {store,
                                u.kontext->firma().rechte(),
                                u.kontext->uhr(),
                                u.kontext->lieferanten().zugaenge(),
                                nullptr,
                                &austausch,
                                ordner};
    d.dateiWahl = &wahl;
    d.artikel = &artikel;
    lieferantenseiten::registriereSeiten(*u.router, d);
    cloudtest::warteBis([&] { return !store.laedt() && store.darf(Recht::anlegen); });
    LieferantModel l = LieferantModel::neu(u"Lichtwerk Vertrieb"_s, true, u.kontext->uhr().jetzt());
    cloudtest::warte(store.hinzufuegen(l));

    u.router->gehe(u"/lieferanten/"_s + l.id);
    auto *seite = static_cast<LieferantDetailSeite *>(u.router->aktuelleSeite());
    u.zeige(seite, 1280, 900);
    bmecattest::waehleReiter(seite->reiter(), u"Schnittstellen"_s);
    wahl.oeffnenAntwort =
        bmecattest::schreibe(u.tmp.filePath(u"leuchten.xml"_s), bmecattest::bmecatKatalog);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"lieferantBmecat"_s));
    EXPECT_EQ(wahl.letzterTitel, u"BMEcat-Datei wählen (1.2 oder 2005)"_s);
    DialogRahmen *bericht = nullptr;
    cloudtest::warteBis([&] {
        bericht = seite->findChild<DialogRahmen *>(u"bmecatBericht"_s);
        return bericht && bericht->isVisible();
    });
    QStringList texte;
    for (const QLabel *t : bericht->findChildren<QLabel *>())
        if (t->isVisibleTo(bericht) && !t->text().isEmpty())
            texte << t->text();
    EXPECT_TRUE(texte.contains(u"Version: 2005\nKatalog: Leuchten 2026\nLieferant (Header): "
                               "Lichtwerk GmbH"_s))
        << texte.join(u" | "_s).toStdString();
    EXPECT_TRUE(texte.contains(u"2 Artikel importiert · 1 mit ETIM-Klasse"_s));
    EXPECT_FALSE(bericht->findChild<QLabel *>(u"bmecatWarnungen"_s));
    fensterdruck::druecke(bericht->primaerKnopf());
    cloudtest::warteBis([&] { return !seite->findChild<DialogRahmen *>(u"bmecatBericht"_s); });

    // the same catalogue again updates its articles, it adds none
    const QString downlightId = katalogStore.vonLieferant(l.id).at(1).id;
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"lieferantBmecat"_s));
    cloudtest::warteBis([&] {
        auto *zweiter = seite->findChild<DialogRahmen *>(u"bmecatBericht"_s);
        return zweiter && zweiter->isVisible();
    });
    fensterdruck::druecke(seite->findChild<DialogRahmen *>(u"bmecatBericht"_s)->primaerKnopf());
    ASSERT_EQ(katalogStore.vonLieferant(l.id).size(), 2);
    EXPECT_EQ(katalogStore.vonLieferant(l.id).at(1).id, downlightId);

    // no catalogue: the notice names why, the catalogue stays
    wahl.oeffnenAntwort = bmecattest::schreibe(u.tmp.filePath(u"falsch.xml"_s), "<GAEB/>");
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"lieferantBmecat"_s));
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    cloudtest::warteBis([&] { return leiste && leiste->text().startsWith(u"BMEcat-Import f"_s); });
    EXPECT_EQ(leiste->text(),
              u"BMEcat-Import fehlgeschlagen: Kein BMEcat-Dokument (Root-Element != <BMECAT>)"_s);
    EXPECT_EQ(katalogStore.vonLieferant(l.id).size(), 2);

    fensterdruck::druecke(seite->findChild<QPushButton *>(u"lieferantDatanorm"_s));
    cloudtest::warteBis([&] { return leiste->text().startsWith(u"DATANORM erstellt"_s); });
    EXPECT_TRUE(leiste->text().endsWith(u"(2 Artikel)"_s)) << leiste->text().toStdString();
    const QStringList dateien = QDir(ordner).entryList({u"*.001"_s});
    ASSERT_EQ(dateien.size(), 1);
    QFile export_(QDir(ordner).filePath(dateien.first()));
    ASSERT_TRUE(export_.open(QIODevice::ReadOnly));
    const QByteArray inhalt = export_.readAll();
    EXPECT_TRUE(inhalt.contains("LW-100"));
    EXPECT_TRUE(inhalt.contains("Aufbaurahmen"));
    // the card promises the version the file carries: "04" in characters 124 and 125 of the
    // head record, where the format of version 4 keeps it
    QStringList kartenTexte;
    for (const QLabel *t : seite->findChildren<QLabel *>())
        kartenTexte << t->text();
    EXPECT_TRUE(kartenTexte.join(u'\n').contains(u"als DATANORM 4.0-Datei exportieren"_s));
    EXPECT_EQ(QString::fromUtf8(inhalt).mid(123, 5), u"04EUR"_s);

    u.router->gehe(u"/lieferanten/"_s + l.id);
    seite = static_cast<LieferantDetailSeite *>(u.router->aktuelleSeite());
    u.zeige(seite, 1280, 900);
    bmecattest::waehleReiter(seite->reiter(), u"Artikel"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChildren<QWidget *>(u"lieferantArtikel"_s).size() == 2; }));
    texte.clear();
    for (const QWidget *z : seite->findChildren<QWidget *>(u"lieferantArtikel"_s))
        for (const QLabel *t : z->findChildren<QLabel *>())
            texte << t->text();
    EXPECT_EQ(texte,
              (QStringList {u"Aufbaurahmen"_s,
                            u"LW-200"_s,
                            u"0,00 €"_s,
                            u"Downlight"_s,
                            u"LW-100  •  EAN: 4012345678901"_s,
                            u"39,90 €"_s}));

    const auto db =
        Datenbank::oeffne(QDir(u.kontext->pfade().dokumente).filePath(lieferantendb::dateiName),
                          lieferantendb::schema());
    TestUhr uhr;
    // the rows are the importing user's; signed out, nobody else sees them
    const QString uid = u.kontext->anmeldung().nutzer()->uid;
    ArtikelKatalog fremd({*db, uhr, [] { return QString(); }});
    EXPECT_TRUE(fremd.liste().isEmpty());
    ArtikelKatalog neuStart({*db, uhr, [uid] { return uid; }});
    ASSERT_EQ(neuStart.liste().size(), 2);
    EXPECT_EQ(neuStart.liste().at(1).etimKlasse, u"EC000150"_s);
    EXPECT_EQ(neuStart.liste().at(1).kategorie, ArtikelKategorie::leuchte);
    EXPECT_EQ(neuStart.liste().at(1).preisQuelle, u"BMEcat-Import"_s);
}
