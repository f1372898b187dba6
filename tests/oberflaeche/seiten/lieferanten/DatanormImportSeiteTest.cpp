#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/lieferanten/DatanormImportDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantDetailSeite.h"
#include "oberflaeche/seiten/lieferanten/LieferantSchnittstellenReiter.h"
#include "oberflaeche/seiten/lieferanten/LieferantStammdatenReiter.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeiten.h"
#include "provider/NeuesKonto.h"
#include "provider/artikel/DatanormQuelle.h"
#include "provider/datanorm/DatanormBereich.h"
#include "provider/datanorm/DatanormKatalog.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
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

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datanormimporttest {

struct Umgebung
{
    SeitenUmgebung u;
    FakeDateiWahl wahl;
    LieferantenStore &store = u.kontext->lieferanten().liste();
    DatanormBereich &datanorm = u.kontext->datanorm();
    LieferantModel nord;

    Umgebung()
    {
        cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
        LieferantenSeitenDienste d {store,
                                    u.kontext->firma().rechte(),
                                    u.kontext->uhr(),
                                    u.kontext->lieferanten().zugaenge(),
                                    nullptr,
                                    nullptr,
                                    u.tmp.filePath(u"dokumente"_s)};
        d.datanorm = &datanorm.katalog();
        d.dateiWahl = &wahl;
        lieferantenseiten::registriereSeiten(*u.router, d);
        cloudtest::warteBis([&] { return !store.laedt() && store.darf(Recht::anlegen); });
        GrosshandelZugang z;
        z.id = u"Z1"_s;
        z.anzeigename = u"Nord"_s;
        EXPECT_FALSE(u.kontext->lieferanten().zugaenge().speichere(z));
        nord = LieferantModel::neu(u"Elektro Nord"_s, true, u.kontext->uhr().jetzt());
        nord.grosshandelZugangId = u"Z1"_s;
        cloudtest::warte(store.hinzufuegen(nord));
    }
    // the supplier's interface tab, opened by pressing its tab
    QWidget *schnittstellen() { return reiter(u"Schnittstellen"_s); }
    // a tab of the supplier's page, opened afresh, by pressing its label
    QWidget *reiter(const QString &titel)
    {
        u.router->gehe(u"/lieferanten/"_s + nord.id);
        auto *seite = static_cast<LieferantDetailSeite *>(u.router->aktuelleSeite());
        u.zeige(seite, 1280, 860);
        cloudtest::warteBis(
            [&] { return seite->zustand() == LieferantDetailSeite::Zustand::inhalt; });
        QTabWidget *reiter = seite->reiter();
        int i = 0;
        while (i < reiter->count() && reiter->tabText(i) != titel)
            ++i;
        EXPECT_LT(i, reiter->count());
        QTabBar *leiste = reiter->tabBar();
        QWidget *fenster = leiste->window();
        QTest::mouseClick(fenster->windowHandle(),
                          Qt::LeftButton,
                          {},
                          leiste->mapTo(fenster, leiste->tabRect(i).center()));
        QApplication::processEvents();
        return reiter->currentWidget();
    }
    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = u.tmp.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    DatanormImportDialog *importiere(QWidget *reiter, const QStringList &pfade)
    {
        wahl.mehrereAntwort = pfade;
        fenstereingabe::klicke(reiter->findChild<QPushButton *>(u"lieferantDatanormImport"_s));
        DatanormImportDialog *dialog = nullptr;
        cloudtest::warteBis([&] {
            dialog = u.fenster.findChild<DatanormImportDialog *>(u"datanormImport"_s);
            return dialog && !dialog->laeuft();
        });
        return dialog;
    }
    // the rows of the DATANORM card as the tab shows them now: "label: value", or its text
    static QStringList importStand(QWidget *reiter)
    {
        QStringList zeilen;
        auto *stand =
            reiter ? reiter->findChild<QWidget *>(u"datanormImportStandKarte"_s) : nullptr;
        if (!stand)
            return {u"(keine Karte)"_s};
        for (const QString &label : {u"Letzter Import"_s, u"Anzahl Artikel"_s, u"Datei"_s})
            if (auto *w = stand->findChild<QLabel *>(u"zugang_"_s + label))
                zeilen << label + u": "_s + w->text();
        if (zeilen.isEmpty())
            for (auto *w : stand->findChildren<QLabel *>())
                zeilen << w->text();
        return zeilen;
    }
    QWidget *aktuellerReiter() const
    {
        auto *seite = static_cast<LieferantDetailSeite *>(u.router->aktuelleSeite());
        return seite->reiter()->currentWidget();
    }
    QString hinweis() const
    {
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste && leiste->isVisible() ? leiste->text() : QString();
    }
};

QByteArray probe(const QString &name)
{
    QFile f(testDatei(u"datanorm/"_s + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace datanormimporttest

using datanormimporttest::probe;

// A wholesaler's file imported from the supplier's interface tab with its progress: afterwards
// the document lines' catalogue is there, and a broken file says why and changes nothing.
TEST(DatanormImportSeite, ImportAusDemSchnittstellenTab)
{
    datanormimporttest::Umgebung e;
    EXPECT_FALSE(e.datanorm.quelle().verfuegbar());
    QWidget *reiter = e.schnittstellen();

    QByteArray kaputt = probe(u"v4_with_texts.001"_s);
    kaputt.insert(30, '\0');
    DatanormImportDialog *fehler = e.importiere(reiter, {e.datei(u"bild.001"_s, kaputt)});
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->findChild<QLabel *>(u"datanormImportStand"_s)->text(),
              u"DATANORM-Import fehlgeschlagen"_s);
    EXPECT_FALSE(fehler->erfolg());
    fensterdruck::druecke(fehler->primaerKnopf());
    cloudtest::warteBis([&] { return !e.u.fenster.findChild<DatanormImportDialog *>(); });
    EXPECT_FALSE(e.datanorm.quelle().verfuegbar());

    DatanormImportDialog *dialog =
        e.importiere(reiter, {e.datei(u"datanorm.001"_s, probe(u"v4_with_texts.001"_s))});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(e.wahl.letzterTitel, u"DATANORM-Datei(en) wählen"_s);
    const QString stand = dialog->findChild<QLabel *>(u"datanormImportStand"_s)->text();
    EXPECT_TRUE(stand.startsWith(u"✓ 2 Artikel importiert ("_s)) << stand.toStdString();
    EXPECT_TRUE(stand.contains(u" — Artikelstammdaten Deutschland, 38_DE"_s));
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
            const QString thema = dunkel ? u"dunkel"_s : u"hell"_s;
            dialog->grab().save(QDir(ordner).filePath(u"datanorm-import-"_s + thema + u".png"_s));
            e.u.foto(u"lieferant-schnittstellen-"_s + thema);
        }
    EXPECT_EQ(datanormimporttest::Umgebung::importStand(reiter),
              QStringList {u"Noch kein DATANORM-Import."_s});
    fensterdruck::druecke(dialog->primaerKnopf());
    cloudtest::warteBis([&] {
        return e.datanorm.quelle().verfuegbar()
            && e.hinweis().startsWith(u"✓ 2 Artikel importiert"_s);
    });
    EXPECT_EQ(e.hinweis().indexOf(u"vermerkt"_s), -1) << e.hinweis().toStdString();
    // the card tells of the import: the supplier's date and file, the access's stored articles
    const QString heute = e.u.kontext->uhr().jetzt().toString(u"dd.MM.yyyy"_s);
    const QStringList erwartet {
        u"Letzter Import: "_s + heute, u"Anzahl Artikel: 2"_s, u"Datei: datanorm.001"_s};
    cloudtest::warteBis(
        [&] { return datanormimporttest::Umgebung::importStand(e.aktuellerReiter()) == erwartet; });
    EXPECT_EQ(datanormimporttest::Umgebung::importStand(e.aktuellerReiter()), erwartet);
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            e.u.foto(u"lieferant-schnittstellen-nach-import-"_s
                     + (dunkel ? u"dunkel"_s : u"hell"_s));
        }

    // the supplier as the next start reads him shows the same import, before any article is
    // counted
    const BereichsLadung<LieferantModel> ladung = BereichsStore<LieferantModel>::lade(
        LieferantenStore::art(),
        QDir(e.u.kontext->pfade().dokumente).filePath(lieferantendb::dateiName),
        e.store.store().nutzer());
    ASSERT_TRUE(ladung.fehler.isEmpty()) << ladung.fehler.toStdString();
    std::optional<LieferantModel> gelesen;
    for (const LieferantModel &l : ladung.liste)
        if (l.id == e.nord.id)
            gelesen = l;
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->letzterImportArtikelAnzahl, 2);
    EXPECT_EQ(gelesen->letzteImportDatei, u"datanorm.001"_s);
    ASSERT_TRUE(gelesen->letzterImport);
    LieferantenSeitenDienste ohneKatalog {e.store,
                                          e.u.kontext->firma().rechte(),
                                          e.u.kontext->uhr(),
                                          e.u.kontext->lieferanten().zugaenge(),
                                          nullptr,
                                          nullptr,
                                          e.u.tmp.filePath(u"dokumente"_s)};
    QWidget neu;
    std::unique_ptr<QWidget> nachStart(
        lieferantschnittstellen::reiter(ohneKatalog, *gelesen, &neu));
    EXPECT_EQ(datanormimporttest::Umgebung::importStand(nachStart.get()), erwartet);
    // the access keeps the import's time and count
    const auto zugang = e.u.kontext->lieferanten().zugaenge().finde(u"Z1"_s);
    ASSERT_TRUE(zugang);
    EXPECT_EQ(zugang->letzterImportArtikelAnzahl, 2);
    EXPECT_TRUE(zugang->letzterImportAm);
    // the tab, built anew, shows the import recorded on the access
    QLabel *anzahl = nullptr;
    cloudtest::warteBis([&] {
        anzahl = e.u.fenster.findChild<QLabel *>(u"zugang_Anzahl Artikel"_s);
        return anzahl != nullptr;
    });
    EXPECT_EQ(anzahl->text(), u"2"_s);
    EXPECT_EQ(e.u.fenster.findChild<QLabel *>(u"zugang_Letzter Import"_s)->text(),
              zugang->letzterImportAm->toLocalTime().toString(u"dd.MM.yyyy"_s));
    const QList<DatanormArtikel> treffer =
        cloudtest::warte(e.datanorm.quelle().sucheArtikel(u"DIS-AM 20"_s, 30));
    ASSERT_EQ(treffer.size(), 1);
    EXPECT_EQ(treffer[0].artikelNummer, u"100033152"_s);
}

// The articles tab names the trade articles the supplier's access holds: none before the
// import, the imported count after it, also on a page opened afresh.
TEST(DatanormImportSeite, ArtikelReiterZaehltDieImportiertenArtikel)
{
    datanormimporttest::Umgebung e;
    const auto leerText = [&e] {
        auto *t = e.aktuellerReiter()->findChild<QLabel *>(u"lieferantArtikelLeer"_s);
        return t ? t->text() : QString();
    };
    QWidget *artikel = e.reiter(u"Artikel"_s);
    ASSERT_TRUE(artikel);
    EXPECT_TRUE(artikel->findChild<QWidget *>(u"lieferantArtikelReiter"_s));
    const QString ohne = u"Noch keine Artikel von diesem Lieferanten.\n"
                         "Importiere DATANORM-Daten unter „Schnittstellen\"."_s;
    EXPECT_EQ(leerText(), ohne);

    DatanormImportDialog *dialog = e.importiere(
        e.schnittstellen(), {e.datei(u"datanorm.001"_s, probe(u"v4_with_texts.001"_s))});
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->erfolg());
    fensterdruck::druecke(dialog->primaerKnopf());
    cloudtest::warteBis([&] { return e.datanorm.quelle().verfuegbar(); });

    const QString mit = u"Noch keine kuratierten Artikel.\nIm DATANORM-Katalog liegen 2 Artikel "
                        "zur Suche im Anfrage-/Angebot-Editor."_s;
    e.u.router->gehe(u"/lieferanten"_s);
    e.reiter(u"Artikel"_s);
    cloudtest::warteBis([&] { return leerText() == mit; });
    EXPECT_EQ(leerText(), mit);
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            e.u.foto(u"lieferant-artikel-nach-import-"_s + (dunkel ? u"dunkel"_s : u"hell"_s));
        }

    // the wholesaler file as the next start opens it counts the same
    DatanormKatalog nachStart(e.datanorm.katalog().pfad(), [] { return QStringList {u"Z1"_s}; });
    LieferantArtikelReiter neu(e.nord, nullptr, &nachStart);
    neu.show();
    cloudtest::warteBis([&] {
        auto *t = neu.findChild<QLabel *>(u"lieferantArtikelLeer"_s);
        return t && t->text() == mit;
    });
    EXPECT_EQ(neu.findChild<QLabel *>(u"lieferantArtikelLeer"_s)->text(), mit);
}
