#include "oberflaeche/seiten/lager/PreislistenImportSeite.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/lager/ArtikelBearbeitenDialog.h"
#include "oberflaeche/seiten/lager/ArtikelKatalogSeite.h"
#include "oberflaeche/seiten/lager/LagerSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/artikel/SqliteAppArtikelService.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace preislistenseitetest {

// Scrolls the sheet to the field as the user does before he clicks it.
inline QWidget *inSicht(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *flaeche = qobject_cast<QScrollArea *>(p)) {
            flaeche->ensureWidgetVisible(w);
            QApplication::processEvents();
            break;
        }
    return w;
}

GrosshandelZugang zugangMitGruppen()
{
    GrosshandelZugang z;
    z.id = u"z1"_s;
    z.anzeigename = u"Sonepar"_s;
    z.rabattGruppen = {{u"A1"_s, {10, 5, 2}}, {u"B"_s, {}}};
    return z;
}

QString schreibe(const QTemporaryDir &ordner, const QString &name, const QByteArray &inhalt)
{
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

// The widget as it shows now, in both themes, when a picture folder is given.
void fotos(QWidget &w, const QString &name)
{
    if (!bildschirmfotos::gewuenscht())
        return;
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    QDir().mkpath(ordner);
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = app->styleSheet();
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*app, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        QApplication::processEvents();
        w.grab().save(QDir(ordner).filePath(name + (dunkel ? u"_dunkel.png"_s : u"_hell.png"_s)));
    }
    QApplication::setPalette(altePalette);
    app->setStyleSheet(altesBlatt);
}

} // namespace preislistenseitetest

using namespace preislistenseitetest;

// From the catalogue a contractor opens the import, picks a CSV of twelve rows, sees the
// proposed columns and the hints until a supplier is chosen, previews eight rows priced with
// the supplier's discount groups, imports, and finds the articles in the catalogue and in the
// file the next start reads. A row whose price is no amount refuses the list before anything
// is stored.
TEST(PreislistenImportSeite, CsvMitKonditionenImportieren)
{
    SeitenUmgebung u;
    (void)cloudtest::warte(
        u.kontext->anmeldung().registrieren(u"preis@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis(
        [&] { return u.kontext->firma().rechte().darf(Modul::artikel, Recht::anlegen); });
    QTemporaryDir ordner;
    QByteArray csv = "Art.Nr;Bezeichnung;Hersteller;Listenpreis;RG\n";
    csv += "221-412;Verbindungsklemme;Wago;100,00;A1\n";
    csv += ";;;5,00;A1\n";
    for (int i = 3; i <= 12; ++i)
        csv += QByteArray::number(i) + ";Artikel " + QByteArray::number(i) + ";Wago;1.000,00;X\n";
    FakeDateiWahl wahl;
    wahl.oeffnenAntwort = schreibe(ordner, u"liste.csv"_s, csv);
    Anmeldung *anmeldung = &u.kontext->anmeldung();
    lagerseiten::registriereSeiten(
        *u.router,
        u.kontext->lager(),
        u.kontext->artikel(),
        u.kontext->firma().rechte(),
        [anmeldung] {
            const auto n = anmeldung->nutzer();
            return n ? n->uid : QString();
        },
        nullptr,
        [] {
            return QList<std::pair<QString, QString>> {{u"l1"_s, u"Sonepar Nord"_s}};
        },
        [](const QString &id) -> std::optional<GrosshandelZugang> {
            if (id == u"l1"_s)
                return zugangMitGruppen();
            return std::nullopt;
        },
        &wahl);
    u.fenster.resize(1100, 900);
    u.fenster.show();
    u.router->gehe(u"/artikel-katalog"_s);
    ArtikelKatalogSeite *katalog = nullptr;
    cloudtest::warteBis([&] {
        katalog = u.stapel->findChild<ArtikelKatalogSeite *>(u"artikelKatalogSeite"_s);
        return katalog && katalog->isVisible();
    });
    auto *zaehler = katalog->findChild<QLabel *>(u"artikelZaehler"_s);
    cloudtest::warteBis([&] { return zaehler->text() == u"0 Artikel · 0 selbst angelegt"_s; });
    fenstereingabe::klicke(katalog->findChild<QPushButton *>(u"preislisteImportieren"_s));
    PreislistenImportSeite *seite = nullptr;
    cloudtest::warteBis([&] {
        seite = u.stapel->findChild<PreislistenImportSeite *>(u"preislistenImportSeite"_s);
        return seite && seite->isVisible();
    });
    fenstereingabe::klicke(inSicht(seite->findChild<QPushButton *>(u"preislisteDatei"_s)));
    auto *titel = seite->findChild<QLabel *>(u"preislisteVorschauTitel"_s);
    cloudtest::warteBis([&] { return titel->isVisible(); });
    EXPECT_EQ(wahl.letzterTitel, u"Preisliste wählen (Excel/CSV)"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"preislisteGewaehlt"_s)->text(), u"Gewählt: liste.csv"_s);
    EXPECT_EQ(titel->text(), u"4. Vorschau (12 Zeilen)"_s);
    // proposed from the headers: name, list price, group, maker number, maker
    EXPECT_EQ(seite->findChild<QComboBox *>(u"preislisteSpalte_0"_s)->currentText(),
              u"Bezeichnung"_s);
    EXPECT_EQ(seite->findChild<QComboBox *>(u"preislisteSpalte_1"_s)->currentText(),
              u"Listenpreis"_s);
    EXPECT_EQ(seite->findChild<QComboBox *>(u"preislisteSpalte_4"_s)->currentText(), u"Art.Nr"_s);
    auto *importKnopf = seite->findChild<QPushButton *>(u"preislisteImportieren"_s);
    EXPECT_EQ(importKnopf->text(), u"12 Zeilen importieren"_s);
    EXPECT_FALSE(importKnopf->isEnabled());
    EXPECT_TRUE(seite->findChild<QLabel *>(u"preislisteHinweisLieferant"_s)->isVisible());
    EXPECT_FALSE(seite->findChild<QLabel *>(u"preislisteHinweisSpalten"_s)->isVisible());
    // without the list price column the import cannot start
    auto *preisSpalte = seite->findChild<QComboBox *>(u"preislisteSpalte_1"_s);
    fensterdruck::waehle(qobject_cast<QComboBox *>(inSicht(preisSpalte)),
                         u"— nicht zugeordnet —"_s);
    EXPECT_TRUE(seite->findChild<QLabel *>(u"preislisteHinweisSpalten"_s)->isVisible());
    fensterdruck::waehle(qobject_cast<QComboBox *>(inSicht(preisSpalte)), u"Listenpreis"_s);

    // the access's group A1 gives 100 × 0.9 × 0.95 × 0.98; X is no group of it: no discount
    fensterdruck::waehle(
        qobject_cast<QComboBox *>(inSicht(seite->findChild<QComboBox *>(u"preislisteLieferant"_s))),
        u"Sonepar Nord"_s);
    EXPECT_TRUE(importKnopf->isEnabled());
    EXPECT_EQ(seite->findChild<QLabel *>(u"preislisteVorschau_0"_s)->text(),
              u"Verbindungsklemme   Liste 100,00 € → EK 83,79 €"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"preislisteVorschau_1"_s)->text(),
              u"—   Liste 5,00 € → EK 4,19 €"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"preislisteVorschau_2"_s)->text(),
              u"Artikel 3   Liste 1.000,00 € → EK 1.000,00 €"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"preislisteWeitere"_s)->text(), u"… und 4 weitere"_s);

    fenstereingabe::klicke(inSicht(importKnopf));
    auto *ergebnis = seite->findChild<QLabel *>(u"preislisteErgebnis"_s);
    cloudtest::warteBis([&] { return ergebnis->isVisible() && importKnopf->isEnabled(); });
    EXPECT_EQ(ergebnis->text(), u"✓ Import fertig: 11 neu · 0 aktualisiert · 1 übersprungen"_s);
    fotos(u.fenster, u"preisliste_importiert"_s);
    {
        SqliteAppArtikelService neuStart {u.kontext->artikel().dienst().pfad()};
        const QList<AppArtikel> alle = neuStart.alle().result();
        ASSERT_EQ(alle.size(), 11);
        EXPECT_EQ(alle.first().bezeichnung, u"Verbindungsklemme"_s);
        EXPECT_EQ(alle.first().herstellerArtNr, u"221-412"_s);
        EXPECT_EQ(alle.first().manuellerEkInCent, 8379);
        EXPECT_EQ(alle.first().listenpreisInCent, 10000);
        EXPECT_EQ(alle.first().rabattGruppe, u"A1"_s);
        EXPECT_TRUE(alle.first().ekAusKondition);
    }
    // the same file again: every row with maker and maker number is found
    fenstereingabe::klicke(inSicht(importKnopf));
    cloudtest::warteBis([&] {
        return ergebnis->text() == u"✓ Import fertig: 0 neu · 11 aktualisiert · 1 übersprungen"_s;
    });

    // a list with a price that is no amount stores nothing
    wahl.oeffnenAntwort =
        schreibe(ordner, u"kaputt.csv"_s, "Bezeichnung;Preis\nGut;1,00\nSchlecht;zwölf\n");
    fenstereingabe::klicke(inSicht(seite->findChild<QPushButton *>(u"preislisteDatei"_s)));
    cloudtest::warteBis([&] { return titel->text() == u"4. Vorschau (2 Zeilen)"_s; });
    EXPECT_EQ(seite->findChild<QLabel *>(u"preislisteZeilenFehler"_s)->text(),
              u"Zeile 3: Listenpreis „zwölf“ ist kein Betrag"_s);
    fenstereingabe::klicke(inSicht(importKnopf));
    cloudtest::warteBis([&] { return ergebnis->text().startsWith(u"Fehler beim Import"_s); });
    EXPECT_EQ(ergebnis->text(),
              u"Fehler beim Import: Zeile 3: Listenpreis „zwölf“ ist kein Betrag. Es wurde nichts "
              "übernommen."_s);
    fotos(u.fenster, u"preisliste_abgelehnt"_s);
    EXPECT_EQ(cloudtest::warte(u.kontext->artikel().alle()).size(), 11);

    // a file that is no workbook is named, the table stays
    wahl.oeffnenAntwort = schreibe(ordner, u"falsch.xlsx"_s, "kein Archiv");
    fenstereingabe::klicke(inSicht(seite->findChild<QPushButton *>(u"preislisteDatei"_s)));
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    cloudtest::warteBis(
        [&] { return leiste && leiste->text().startsWith(u"Datei nicht lesbar: "_s); });
    EXPECT_EQ(titel->text(), u"4. Vorschau (2 Zeilen)"_s);

    u.router->pop();
    cloudtest::warteBis([&] { return zaehler->text() == u"11 Artikel · 11 selbst angelegt"_s; });
}

// The user opens the import and picks his list before the supplier exists; he creates it (as
// the supplier page does, through the store) and finds it offered at once, without leaving the
// page; an archived supplier leaves the choice and the chosen one stays chosen.
TEST(PreislistenImportSeite, NeuerLieferantErscheintInDerWahl)
{
    SeitenUmgebung u;
    (void)cloudtest::warte(
        u.kontext->anmeldung().registrieren(u"preis@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis(
        [&] { return u.kontext->firma().rechte().darf(Modul::artikel, Recht::anlegen); });
    QTemporaryDir ordner;
    FakeDateiWahl wahl;
    wahl.oeffnenAntwort =
        schreibe(ordner, u"liste.csv"_s, "EAN;Bezeichnung;Listenpreis\n4001;Dose;2,50\n");
    LieferantenStore *lieferanten = &u.kontext->lieferanten().liste();
    lagerseiten::registriereSeiten(
        *u.router,
        u.kontext->lager(),
        u.kontext->artikel(),
        u.kontext->firma().rechte(),
        [] { return QString(); },
        nullptr,
        [lieferanten] {
            QList<std::pair<QString, QString>> l;
            for (const LieferantModel &x : lieferanten->aktive())
                l.append({x.id, x.name});
            return l;
        },
        {},
        &wahl,
        [lieferanten](QObject *ziel, std::function<void()> neuLesen) {
            QObject::connect(lieferanten, &LieferantenStore::geaendert, ziel, std::move(neuLesen));
        });
    u.fenster.resize(1100, 900);
    u.fenster.show();
    u.router->gehe(u"/preislisten-import"_s);
    PreislistenImportSeite *seite = nullptr;
    cloudtest::warteBis([&] {
        seite = u.stapel->findChild<PreislistenImportSeite *>(u"preislistenImportSeite"_s);
        return seite && seite->isVisible();
    });
    fenstereingabe::klicke(inSicht(seite->findChild<QPushButton *>(u"preislisteDatei"_s)));
    auto *titel = seite->findChild<QLabel *>(u"preislisteVorschauTitel"_s);
    cloudtest::warteBis([&] { return titel->isVisible(); });
    auto *wahlFeld = seite->findChild<QComboBox *>(u"preislisteLieferant"_s);
    EXPECT_EQ(wahlFeld->count(), 1);

    for (const auto &[id, name] :
         {std::pair {u"l1"_s, u"Elektro Groß Nord"_s}, std::pair {u"l2"_s, u"Alt & Co"_s}}) {
        LieferantModel l;
        l.id = id;
        l.name = name;
        l.erstelltAm = l.geaendertAm = u.kontext->uhr().jetzt();
        cloudtest::warte(lieferanten->hinzufuegen(l));
    }
    cloudtest::warteBis([&] { return wahlFeld->count() == 3; });
    fensterdruck::waehle(qobject_cast<QComboBox *>(inSicht(wahlFeld)), u"Elektro Groß Nord"_s);
    auto *importKnopf = seite->findChild<QPushButton *>(u"preislisteImportieren"_s);
    EXPECT_TRUE(importKnopf->isEnabled());
    cloudtest::warte(lieferanten->archivieren(u"l2"_s, u"Insolvent"_s));
    cloudtest::warteBis([&] { return wahlFeld->count() == 2; });
    EXPECT_EQ(wahlFeld->currentText(), u"Elektro Groß Nord"_s);

    fenstereingabe::klicke(inSicht(importKnopf));
    auto *ergebnis = seite->findChild<QLabel *>(u"preislisteErgebnis"_s);
    cloudtest::warteBis([&] { return ergebnis->isVisible() && importKnopf->isEnabled(); });
    EXPECT_EQ(ergebnis->text(), u"✓ Import fertig: 1 neu · 0 aktualisiert"_s);
    const QList<AppArtikel> alle =
        SqliteAppArtikelService(u.kontext->artikel().dienst().pfad()).alle().result();
    ASSERT_EQ(alle.size(), 1);
    EXPECT_EQ(alle.first().standardLieferantId, u"l1"_s);
}

// "Liste + Rabatt": without a supplier the list price is the EK; with a supplier whose access
// keeps groups the chosen group's conditions price it and the preview names them; "EK direkt"
// returns the typed price, the list price still, and no group.
TEST(ArtikelBearbeitenDialog, ListeUndRabatt)
{
    AppArtikel a;
    a.bezeichnung = u"Klemme"_s;
    a.rabattGruppe = u"alt"_s;
    ArtikelBearbeitenDialog dialog(u"QV-00001"_s,
                                   a,
                                   nullptr,
                                   {{u"l1"_s, u"Sonepar Nord"_s}},
                                   [](const QString &id) -> std::optional<GrosshandelZugang> {
                                       if (id == u"l1"_s)
                                           return zugangMitGruppen();
                                       return std::nullopt;
                                   });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *vorschau = dialog.findChild<QLabel *>(u"preisVorschau"_s);
    auto *ek = dialog.findChild<QLineEdit *>(u"ek"_s);
    fenstereingabe::tippe(inSicht(ek), u"7,00"_s);
    fenstereingabe::tippe(inSicht(dialog.findChild<QLineEdit *>(u"vk"_s)), u"100"_s);
    fenstereingabe::klicke(inSicht(dialog.findChild<QPushButton *>(u"preisModusListe"_s)));
    EXPECT_FALSE(ek->isVisible());
    EXPECT_EQ(vorschau->text(), u"EK: 100,00 €"_s);
    EXPECT_EQ(dialog.findChild<QLabel *>(u"preisZugangHinweis"_s)->text(),
              u"Kein Großhandel-Zugang am Lieferanten — ohne Konditionen wird der Listenpreis als "
              "EK übernommen."_s);
    EXPECT_EQ(dialog.ergebnis().manuellerEkInCent, 10000);

    fensterdruck::waehle(
        qobject_cast<QComboBox *>(inSicht(dialog.findChild<QComboBox *>(u"standardLieferant"_s))),
        u"Sonepar Nord"_s);
    auto *gruppe = dialog.findChild<QComboBox *>(u"rabattGruppe"_s);
    ASSERT_TRUE(gruppe->isVisible());
    // the stored group is none of the access's: no selection, no discount
    EXPECT_EQ(gruppe->currentText(), u"— keine —"_s);
    EXPECT_EQ(vorschau->text(), u"EK: 100,00 €  (keine Konditionen)"_s);
    fensterdruck::waehle(qobject_cast<QComboBox *>(inSicht(gruppe)), u"A1"_s);
    EXPECT_EQ(vorschau->text(), u"EK: 83,79 €  (−10% · −5% · −2% Bonus)"_s);
    if (bildschirmfotos::gewuenscht())
        dialog.resize(dialog.width(), 990);
    fotos(dialog, u"artikel_liste_rabatt"_s);
    AppArtikel e = dialog.ergebnis();
    EXPECT_TRUE(e.ekAusKondition);
    EXPECT_EQ(e.manuellerEkInCent, 8379);
    EXPECT_EQ(e.rabattGruppe, u"A1"_s);
    EXPECT_EQ(e.standardLieferantId, u"l1"_s);

    fenstereingabe::klicke(inSicht(dialog.findChild<QPushButton *>(u"preisModusDirekt"_s)));
    e = dialog.ergebnis();
    EXPECT_FALSE(e.ekAusKondition);
    EXPECT_EQ(e.manuellerEkInCent, 700);
    EXPECT_EQ(e.listenpreisInCent, 10000);
    EXPECT_TRUE(e.rabattGruppe.isEmpty());
}
