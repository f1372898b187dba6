#include "oberflaeche/seiten/lager/ArtikelKatalogSeite.h"

#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/lager/ArtikelBearbeitenDialog.h"
#include "oberflaeche/seiten/lager/LagerSeiten.h"
#include "plattform/Datenbank.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/artikel/SqliteAppArtikelService.h"
#include "provider/belege/AppVerfuegbarkeitsQuelle.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace artikelkatalogtest {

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

QString hinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

template <typename T> T *offenesFenster(const QString &name)
{
    T *gefunden = nullptr;
    cloudtest::warteBis([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<T *>(w); t && t->objectName() == name && t->isVisible())
                gefunden = t;
        return gefunden != nullptr;
    });
    return gefunden;
}

void leereUndTippe(QLineEdit *feld, const QString &text)
{
    fenstereingabe::klicke(feld);
    QTest::keyClick(feld->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld->window()->windowHandle(), Qt::Key_Backspace);
    fenstereingabe::tippe(feld, text);
}

} // namespace artikelkatalogtest

// From the stock hub a contractor opens the catalogue, creates an article, types its purchase
// price as "1.234,50", finds it with the search as the next start reads it, and empties the
// catalogue after confirming: only his own article goes, a colleague's stays, and the notice
// names the number actually deleted.
TEST(ArtikelKatalogSeite, AnlegenPreisAendernUndEigeneLeeren)
{
    SeitenUmgebung u;
    const CloudNutzer ich =
        cloudtest::warte(u.kontext->anmeldung().registrieren(u"lager@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis(
        [&] { return u.kontext->firma().rechte().darf(Modul::artikel, Recht::loeschen); });
    NeuerAppArtikel fremd;
    fremd.bezeichnung = u"Geteilt von Kollegin"_s;
    fremd.besitzerUid = u"kollegin"_s;
    const AppArtikel geteilt =
        cloudtest::warte(u.kontext->artikel().dienst().erstelleManuell(fremd));
    {
        // a colleague's article reaches the catalogue shared with the user by id
        const auto db =
            Datenbank::oeffne(u.kontext->artikel().dienst().pfad(), appartikeldb::schema());
        db->ausfuehren(u"UPDATE app_artikel SET freigegebeneUids = ? WHERE id = ?"_s,
                       {u"[\"%1\"]"_s.arg(ich.uid), geteilt.id});
    }
    Anmeldung *anmeldung = &u.kontext->anmeldung();
    lagerseiten::registriereSeiten(*u.router,
                                   u.kontext->lager(),
                                   u.kontext->artikel(),
                                   u.kontext->firma().rechte(),
                                   [anmeldung] {
                                       const auto n = anmeldung->nutzer();
                                       return n ? n->uid : QString();
                                   });
    u.fenster.resize(1100, 800);
    u.fenster.show();
    u.router->gehe(u"/hub-lager"_s);
    QApplication::processEvents();
    QWidget *kachel = nullptr;
    cloudtest::warteBis([&] {
        kachel = u.stapel->findChild<QWidget *>(u"tile_artikel_katalog"_s);
        return kachel && kachel->isVisible();
    });
    fenstereingabe::klicke(kachel);
    ArtikelKatalogSeite *seite = nullptr;
    cloudtest::warteBis([&] {
        seite = u.stapel->findChild<ArtikelKatalogSeite *>(u"artikelKatalogSeite"_s);
        return seite && seite->isVisible();
    });
    auto *zaehler = seite->findChild<QLabel *>(u"artikelZaehler"_s);
    cloudtest::warteBis([&] { return zaehler->text() == u"1 Artikel · 0 selbst angelegt"_s; });
    // nothing of the user's own to delete yet
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"katalogLeeren"_s)->isVisible());

    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"artikelNeu"_s));
    auto *dialog = artikelkatalogtest::offenesFenster<QDialog>(u"artikelBearbeitenDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel *>(u"artikelNummer"_s)->text(),
              u"Artikelnummer: QV-00002"_s);
    fenstereingabe::tippe(dialog->findChild<QLineEdit *>(u"bezeichnung"_s), u"Abzweigdose"_s);
    fenstereingabe::tippe(artikelkatalogtest::inSicht(dialog->findChild<QLineEdit *>(u"ek"_s)),
                          u"2,5"_s);
    fenstereingabe::klicke(static_cast<DialogRahmen *>(dialog)->primaerKnopf());
    cloudtest::warteBis([&] { return zaehler->text() == u"2 Artikel · 1 selbst angelegt"_s; });
    EXPECT_EQ(artikelkatalogtest::hinweis(u), u"✓ QV-00002 angelegt"_s);

    QPushButton *bearbeiten = nullptr;
    cloudtest::warteBis([&] {
        bearbeiten = seite->findChild<QPushButton *>(u"artikelBearbeiten_QV-00002"_s);
        return bearbeiten && bearbeiten->isVisible();
    });
    fenstereingabe::klicke(bearbeiten);
    dialog = artikelkatalogtest::offenesFenster<QDialog>(u"artikelBearbeitenDialog"_s);
    ASSERT_NE(dialog, nullptr);
    auto *ek = dialog->findChild<QLineEdit *>(u"ek"_s);
    EXPECT_EQ(ek->text(), u"2,50"_s);
    artikelkatalogtest::inSicht(ek);
    // a slip is shown, not stored as 0 €
    artikelkatalogtest::leereUndTippe(ek, u"12,3x"_s);
    fenstereingabe::klicke(static_cast<DialogRahmen *>(dialog)->primaerKnopf());
    EXPECT_TRUE(dialog->isVisible());
    // the message took room from the scrolling form: the field stays in sight, the cursor in it
    EXPECT_TRUE(ek->hasFocus());
    EXPECT_FALSE(ek->visibleRegion().isEmpty());
    const QRect sicht = ek->parentWidget()->visibleRegion().boundingRect();
    EXPECT_TRUE(sicht.contains(ek->geometry())) << "field cut off by the body's edge";
    artikelkatalogtest::leereUndTippe(ek, u"1.234,50"_s);
    fenstereingabe::klicke(static_cast<DialogRahmen *>(dialog)->primaerKnopf());
    cloudtest::warteBis(
        [&] { return artikelkatalogtest::hinweis(u) == u"✓ QV-00002 aktualisiert"_s; });

    {
        SqliteAppArtikelService neuStart {u.kontext->artikel().dienst().pfad()};
        const QList<AppArtikel> treffer = neuStart.suche(u"Abzweig"_s, 10).result();
        ASSERT_EQ(treffer.size(), 1);
        EXPECT_EQ(treffer.first().manuellerEkInCent, 123450);
        EXPECT_EQ(treffer.first().besitzerUid, ich.uid);
    }

    fenstereingabe::tippe(seite->findChild<QLineEdit *>(u"artikelSuche"_s), u"abzweig"_s);
    // the search may first answer from the list as it stood before the change reached it
    QLabel *details = nullptr;
    cloudtest::warteBis([&] {
        details = seite->findChild<QLabel *>(u"artikelDetails_QV-00002"_s);
        return details && details->isVisible() && details->text().startsWith(u"1.234,50 € EK"_s);
    });
    EXPECT_EQ(seite->findChild<QWidget *>(u"artikelKachel_QV-00001"_s), nullptr);

    auto *leeren = seite->findChild<QPushButton *>(u"katalogLeeren"_s);
    ASSERT_TRUE(leeren->isVisible());
    fenstereingabe::klicke(leeren);
    auto *frage = artikelkatalogtest::offenesFenster<QMessageBox>(u"katalogLeerenFrage"_s);
    ASSERT_NE(frage, nullptr);
    EXPECT_TRUE(frage->informativeText().startsWith(
        u"Dein selbst angelegter Artikel wird unwiderruflich gelöscht. Der Artikel eines "
        "anderen Nutzers bleibt."_s))
        << frage->informativeText().toStdString();
    fenstereingabe::klicke(frage->findChild<QPushButton *>(u"katalogLeerenJa"_s));
    cloudtest::warteBis([&] { return zaehler->text() == u"1 Artikel · 0 selbst angelegt"_s; });
    EXPECT_EQ(artikelkatalogtest::hinweis(u), u"✓ 1 Artikel gelöscht"_s);
    const QList<AppArtikel> rest = cloudtest::warte(u.kontext->artikel().alle());
    ASSERT_EQ(rest.size(), 1);
    EXPECT_EQ(rest.first().bezeichnung, u"Geteilt von Kollegin"_s);
}

// "Verfügbarkeit prüfen" on a tile lists the article's hand-kept supplier price under the
// supplier's name, cheapest first; an article without EAN or maker number says that it cannot be
// looked up automatically. Taking a supplier as standard writes the article as stored, so a
// name changed meanwhile stays.
TEST(ArtikelKatalogSeite, VerfuegbarkeitPruefenZeigtQuellenUndSetztStandard)
{
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"lager@licht.de"_s, u"geheim123"_s));
    LieferantenStore &lieferanten = u.kontext->lieferanten().liste();
    cloudtest::warteBis([&] { return !lieferanten.laedt() && lieferanten.darf(Recht::anlegen); });
    const LieferantModel gross =
        LieferantModel::neu(u"Elektro Groß"_s, false, u.kontext->uhr().jetzt());
    cloudtest::warte(lieferanten.hinzufuegen(gross));
    NeuerAppArtikel ohne;
    ohne.bezeichnung = u"Kabelbinder"_s;
    (void)cloudtest::warte(u.kontext->artikel().erstelleManuell(ohne));
    NeuerAppArtikel mit;
    mit.bezeichnung = u"Abzweigdose"_s;
    mit.ean = u"4012345678901"_s;
    AppArtikel dose = cloudtest::warte(u.kontext->artikel().erstelleManuell(mit));
    dose.standardLieferantId = gross.id;
    dose.manuellerEkInCent = 312;
    dose = cloudtest::warte(u.kontext->artikel().aktualisiere(dose));

    AppVerfuegbarkeitsQuelle quelle(
        u.kontext->lieferanten().zugaenge(), lieferanten, u.kontext->artikel(), &u.fenster);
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
        &quelle);
    u.fenster.resize(1100, 800);
    u.fenster.show();
    u.router->gehe(u"/artikel-katalog"_s);
    const auto knopf = [&](const QString &nummer) {
        QPushButton *k = nullptr;
        cloudtest::warteBis([&] {
            k = u.stapel->findChild<QPushButton *>(u"artikelVerfuegbarkeit_"_s + nummer);
            return k && k->isVisible();
        });
        return k;
    };

    fenstereingabe::klicke(knopf(u"QV-00001"_s));
    auto *dialog = artikelkatalogtest::offenesFenster<QDialog>(u"verfuegbarkeitDialog"_s);
    ASSERT_NE(dialog, nullptr);
    QLabel *meldung = nullptr;
    cloudtest::warteBis([&] {
        meldung = dialog->findChild<QLabel *>(u"verfuegbarkeitMeldung"_s);
        return meldung != nullptr;
    });
    EXPECT_EQ(meldung->text(),
              u"Kein EAN/Hersteller-Artnr. am Artikel — keine automatische Abfrage möglich."_s);
    // the dialog deletes itself once closed
    QPointer<QDialog> erster = dialog;
    fenstereingabe::klicke(dialog->findChild<QPushButton *>(u"verfuegbarkeitSchliessen"_s));
    cloudtest::warteBis([&] { return !erster || !erster->isVisible(); });

    fenstereingabe::klicke(knopf(u"QV-00002"_s));
    dialog = artikelkatalogtest::offenesFenster<QDialog>(u"verfuegbarkeitDialog"_s);
    ASSERT_NE(dialog, nullptr);
    QWidget *zeile = nullptr;
    cloudtest::warteBis([&] {
        zeile = dialog->findChild<QWidget *>(u"verfuegbarkeitGuenstigster"_s);
        return zeile != nullptr;
    });
    QStringList texte;
    for (const QLabel *l : zeile->findChildren<QLabel *>())
        texte << l->text();
    EXPECT_TRUE(texte.contains(u"Elektro Groß"_s)) << texte.join(u" | "_s).toStdString();
    EXPECT_TRUE(texte.contains(u"EK 3,12 €"_s)) << texte.join(u" | "_s).toStdString();
    EXPECT_EQ(zeile->findChild<QPushButton *>(u"verfuegbarkeitStern"_s)->text(), u"★"_s);

    // the standard goes through the article as stored now
    AppArtikel umbenannt = *cloudtest::warte(u.kontext->artikel().artikel(dose.id));
    umbenannt.bezeichnung = u"Abzweigdose AP"_s;
    (void)cloudtest::warte(u.kontext->artikel().aktualisiere(umbenannt));
    cloudtest::warte(quelle.standardSetzen(
        dose.id, verfuegbarkeit::StandardLieferant {gross.id, 290, 400, u"A1"_s, true}));
    const AppArtikel gespeichert = *cloudtest::warte(u.kontext->artikel().artikel(dose.id));
    EXPECT_EQ(gespeichert.bezeichnung, u"Abzweigdose AP"_s);
    EXPECT_EQ(gespeichert.manuellerEkInCent, 290);
    EXPECT_EQ(gespeichert.listenpreisInCent, 400);
    EXPECT_EQ(gespeichert.rabattGruppe, u"A1"_s);
    EXPECT_TRUE(gespeichert.ekAusKondition);
}

// One article deleted from its tile after the question: an article on stock is refused with the
// reason and stays, so its stock card keeps its article; another one goes.
TEST(ArtikelKatalogSeite, EinzelnLoeschenSchontLager)
{
    SeitenUmgebung u;
    (void)cloudtest::warte(
        u.kontext->anmeldung().registrieren(u"einzeln@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] {
        return u.kontext->firma().rechte().darf(Modul::artikel, Recht::loeschen)
            && u.kontext->firma().rechte().darf(Modul::lager, Recht::anlegen);
    });
    QList<AppArtikel> angelegt;
    for (const QString &name : {u"Kabel NYM"_s, u"Dübel"_s}) {
        NeuerAppArtikel n;
        n.bezeichnung = name;
        angelegt << cloudtest::warte(u.kontext->artikel().erstelleManuell(n));
    }
    NeuerLagerArtikel lager;
    lager.appArtikelId = angelegt[0].id;
    lager.anfangsbestand = 5;
    (void)cloudtest::warte(u.kontext->lager().artikelAnlegen(lager));
    cloudtest::warteBis([&] { return u.kontext->lager().artikel().size() == 1; });
    lagerseiten::registriereSeiten(
        *u.router, u.kontext->lager(), u.kontext->artikel(), u.kontext->firma().rechte(), {});
    u.fenster.resize(1100, 800);
    u.fenster.show();
    u.router->gehe(u"/artikel-katalog"_s);
    ArtikelKatalogSeite *seite = nullptr;
    QPushButton *weg = nullptr;
    cloudtest::warteBis([&] {
        seite = u.stapel->findChild<ArtikelKatalogSeite *>(u"artikelKatalogSeite"_s);
        weg = seite ? seite->findChild<QPushButton *>(u"artikelLoeschen_QV-00001"_s) : nullptr;
        return weg && weg->isVisible();
    });
    const auto loesche = [&](const QString &nummer) {
        QPushButton *knopf = nullptr;
        cloudtest::warteBis([&] {
            knopf = seite->findChild<QPushButton *>(u"artikelLoeschen_"_s + nummer);
            return knopf && knopf->isVisible();
        });
        fenstereingabe::klicke(knopf);
        auto *frage = artikelkatalogtest::offenesFenster<QMessageBox>(u"artikelLoeschenFrage"_s);
        ASSERT_NE(frage, nullptr);
        fenstereingabe::klicke(frage->findChild<QPushButton *>(u"artikelLoeschenJa"_s));
    };
    loesche(u"QV-00001"_s);
    cloudtest::warteBis([&] { return artikelkatalogtest::hinweis(u).startsWith(u"Fehler"_s); });
    EXPECT_EQ(artikelkatalogtest::hinweis(u),
              u"Fehler: Der Artikel hat einen Lagerbestand und bleibt im Katalog."_s);
    loesche(u"QV-00002"_s);
    cloudtest::warteBis([&] { return artikelkatalogtest::hinweis(u) == u"✓ QV-00002 gelöscht"_s; });
    QStringList rest;
    for (const AppArtikel &a : cloudtest::warte(u.kontext->artikel().alle()))
        rest << a.artikelnummer;
    EXPECT_EQ(rest, QStringList {u"QV-00001"_s});
}

// The standard supplier is chosen by name; two suppliers of one name stay apart, and a supplier
// that is no longer offered (archived) stays the article's until another is chosen.
TEST(ArtikelKatalogSeite, StandardLieferantWaehlen)
{
    AppArtikel a;
    a.bezeichnung = u"Abzweigdose"_s;
    a.standardLieferantId = u"alt"_s;
    const QList<std::pair<QString, QString>> lieferanten {{u"n1"_s, u"Nord"_s},
                                                          {u"n2"_s, u"Nord"_s}};
    ArtikelBearbeitenDialog dialog(u"QV-00001"_s, a, nullptr, lieferanten);
    auto *wahl = dialog.findChild<QComboBox *>(u"standardLieferant"_s);
    ASSERT_TRUE(wahl);
    QStringList eintraege;
    for (int i = 0; i < wahl->count(); ++i)
        eintraege << wahl->itemText(i);
    EXPECT_EQ(eintraege,
              (QStringList {u"— kein Lieferant —"_s,
                            u"Nord"_s,
                            u"Nord (2)"_s,
                            u"Bisheriger Lieferant (nicht mehr aktiv)"_s}));
    EXPECT_EQ(dialog.ergebnis().standardLieferantId, u"alt"_s);
    wahl->setCurrentIndex(2);
    EXPECT_EQ(dialog.ergebnis().standardLieferantId, u"n2"_s);
    wahl->setCurrentIndex(0);
    EXPECT_TRUE(dialog.ergebnis().standardLieferantId.isEmpty());
}
