#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/KlappAbschnitt.h"
#include "oberflaeche/seiten/lieferanten/GrosshandelKanaeleBlock.h"
#include "oberflaeche/seiten/lieferanten/LieferantDetailSeite.h"
#include "oberflaeche/seiten/lieferanten/LieferantSchnittstellenReiter.h"
#include "oberflaeche/seiten/lieferanten/LieferantStammdatenReiter.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeiten.h"
#include "provider/NeuesKonto.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/artikel/SqliteAppArtikelService.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenArtikel.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace lieferantreitertest {

struct ReiterUmgebung
{
    SeitenUmgebung u;
    LieferantenStore &store = u.kontext->lieferanten().liste();
    GrosshandelZugaenge &zugaenge = u.kontext->lieferanten().zugaenge();
    EigeneArtikelVonLieferant artikel {u.kontext->artikel()};

    ReiterUmgebung()
    {
        cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
        LieferantenSeitenDienste d {store,
                                    u.kontext->firma().rechte(),
                                    u.kontext->uhr(),
                                    zugaenge,
                                    nullptr,
                                    nullptr,
                                    u.tmp.filePath(u"dokumente"_s)};
        d.artikel = &artikel;
        d.urlOeffner = &u.oeffner;
        lieferantenseiten::registriereSeiten(*u.router, d);
        cloudtest::warteBis([&] { return !store.laedt() && store.darf(Recht::anlegen); });
    }
    LieferantModel
    lege(const QString &name, bool gross, std::function<void(LieferantModel &)> f = {})
    {
        LieferantModel l = LieferantModel::neu(name, gross, u.kontext->uhr().jetzt());
        if (f)
            f(l);
        cloudtest::warte(store.hinzufuegen(l));
        return l;
    }
    LieferantDetailSeite *oeffne(const QString &id)
    {
        u.router->gehe(u"/lieferanten/"_s + id);
        auto *seite = static_cast<LieferantDetailSeite *>(u.router->aktuelleSeite());
        u.zeige(seite, 1280, 900);
        return seite;
    }
    LieferantModel gelesen(const QString &id) const { return *store.lieferant(id); }
};

QStringList reiterNamen(const LieferantDetailSeite *seite)
{
    QStringList namen;
    for (int i = 0; i < seite->reiter()->count(); ++i)
        namen << seite->reiter()->tabText(i);
    return namen;
}

void waehleReiter(LieferantDetailSeite *seite, const QString &name)
{
    QTabWidget *reiter = seite->reiter();
    const int i = reiterNamen(seite).indexOf(name);
    ASSERT_GE(i, 0) << name.toStdString();
    QWidget *fenster = reiter->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      reiter->tabBar()->mapTo(fenster, reiter->tabBar()->tabRect(i).center()));
    QApplication::processEvents();
    ASSERT_EQ(reiter->currentIndex(), i);
}

// The names of the master-data cards, and the text of each row value as "card_label=value".
std::pair<QStringList, QStringList> karten(QWidget *tab)
{
    QStringList namen, werte;
    for (const QWidget *k : tab->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (k->objectName().startsWith(u"karte"_s))
            namen << k->objectName();
    for (const QLabel *l : tab->findChildren<QLabel *>())
        if (l->objectName().startsWith(u"karte"_s))
            werte << l->objectName() + u"="_s + l->text();
    return {namen, werte};
}

} // namespace lieferantreitertest

using lieferantreitertest::karten;
using lieferantreitertest::reiterNamen;
using lieferantreitertest::ReiterUmgebung;
using lieferantreitertest::waehleReiter;

TEST(LieferantReiter, KopfLinksUndLeererArtikelReiter)
{
    const auto mit = [](bool gross, std::optional<LieferantenBranche> b) {
        LieferantModel l;
        l.istGrosshandel = gross;
        l.branche = b;
        return l;
    };
    EXPECT_EQ(lieferantreiter::untertitel(mit(true, LieferantenBranche::grosshandel)),
              u"Großhandel"_s);
    EXPECT_EQ(lieferantreiter::untertitel(mit(true, LieferantenBranche::hersteller)),
              u"Großhandel · Hersteller direkt"_s);
    EXPECT_EQ(lieferantreiter::untertitel(mit(false, std::nullopt)), u"Lieferant"_s);
    EXPECT_EQ(lieferantreiter::untertitel(mit(false, LieferantenBranche::dienstleister)),
              u"Dienstleister"_s);

    EXPECT_EQ(lieferantreiter::linkZiel({}, u"elektro-nord.de"_s), u"https://elektro-nord.de"_s);
    EXPECT_EQ(lieferantreiter::linkZiel({}, u"http://elektro-nord.de"_s),
              u"http://elektro-nord.de"_s);
    EXPECT_EQ(lieferantreiter::linkZiel(u"tel:"_s, u"+49 40 123"_s), u"tel:+49 40 123"_s);

    EXPECT_EQ(lieferantreiter::ohneArtikelText(mit(false, std::nullopt), 500),
              u"Noch keine Artikel von diesem Lieferanten."_s);
    EXPECT_TRUE(lieferantreiter::ohneArtikelText(mit(true, std::nullopt), 0)
                    .endsWith(u"Importiere DATANORM-Daten unter „Schnittstellen\"."_s));
    EXPECT_EQ(lieferantreiter::ohneArtikelText(mit(true, std::nullopt), 12345),
              u"Noch keine kuratierten Artikel.\nIm DATANORM-Katalog liegen 12.345 Artikel zur "
              "Suche im Anfrage-/Angebot-Editor."_s);
}

// Each card comes with what fills it and only then; its rows show only filled values.
TEST(LieferantReiter, StammdatenZeigenNurGefuellteKarten)
{
    struct Fall
    {
        const char *wofuer;
        std::function<void(LieferantModel &)> setze;
        QStringList karten;
        QStringList zeilen;
        QStringList fehlt;
    };
    const QStringList grund {u"karteAllgemein"_s, u"karteKonditionen"_s};
    const QList<Fall> faelle {
        {"nur ein Name",
         {},
         grund,
         {u"karteKonditionen_Zahlungsziel=30 Tage"_s, u"karteKonditionen_Lieferzeit=7 Tage"_s},
         {u"karteKonditionen_Mindestbestellwert"_s}},
        {"Mindestbestellwert",
         [](LieferantModel &l) { l.mindestbestellwert = 250; },
         grund,
         {u"karteKonditionen_Mindestbestellwert=250,00 €"_s},
         {}},
        {"Handelsregister mit Gericht",
         [](LieferantModel &l) {
             l.hrbNummer = u"12345"_s;
             l.hrbAmtsgericht = u"München"_s;
         },
         grund + QStringList {u"karteSteuern"_s},
         {u"karteSteuern_HRB=12345 (München)"_s},
         {}},
        {"Handelsregister ohne Gericht",
         [](LieferantModel &l) {
             l.hrAbteilung = u"HRA"_s;
             l.hrbNummer = u"12345"_s;
         },
         grund + QStringList {u"karteSteuern"_s},
         {u"karteSteuern_HRA=12345"_s},
         {}},
        {"Rechtsform allein",
         [](LieferantModel &l) { l.rechtsform = u"GmbH"_s; },
         grund + QStringList {u"karteSteuern"_s},
         {u"karteSteuern_Rechtsform=GmbH"_s},
         {u"karteSteuern_USt-ID"_s}},
        {"UGL-Dialekt ohne Kontakt",
         [](LieferantModel &l) { l.uglDialekt = u"sonepar"_s; },
         grund,
         {},
         {}},
        {"Bestell-Kontakt",
         [](LieferantModel &l) {
             l.kontaktEmail = u"einkauf@nord.de"_s;
             l.uglDialekt = u"sonepar"_s;
         },
         {u"karteAllgemein"_s, u"karteBestellKontakt"_s, u"karteKonditionen"_s},
         {u"karteBestellKontakt_UGL-Dialekt=sonepar"_s},
         {u"karteBestellKontakt_Telefon"_s}},
        {"SEPA-Mandat ohne Konto",
         [](LieferantModel &l) { l.sepaMandatReferenz = u"M-1"_s; },
         grund,
         {},
         {}},
        {"Bank mit Mandat",
         [](LieferantModel &l) {
             l.iban = u"DE89370400440532013000"_s;
             l.sepaMandatReferenz = u"M-1"_s;
         },
         grund + QStringList {u"karteBank"_s},
         {u"karteBank_SEPA-Mandat=M-1"_s},
         {}},
        {"SAP-Kreditor allein",
         [](LieferantModel &l) { l.sapKreditorNummer = u"70011"_s; },
         grund + QStringList {u"karteSap"_s},
         {u"karteSap_Kreditor-Nr.=70011"_s, u"karteSap_Sync-Status=lokal"_s},
         {u"karteSap_BusinessPartner"_s}},
        {"Sperre",
         [](LieferantModel &l) {
             l.zahlungssperre = true;
             l.sperrgrund = u"Mahnverfahren"_s;
         },
         grund + QStringList {u"karteSperren"_s},
         {u"karteSperren_Zahlungssperre=aktiv"_s, u"karteSperren_Grund=Mahnverfahren"_s},
         {u"karteSperren_Bestellsperre"_s}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.wofuer);
        LieferantModel l = LieferantModel::neu(u"Nord"_s, false, QDateTime::currentDateTime());
        if (f.setze)
            f.setze(l);
        std::unique_ptr<QWidget> tab(lieferantreiter::stammdaten(l, nullptr));
        const auto [namen, werte] = karten(tab.get());
        EXPECT_EQ(namen, f.karten) << werte.join(u" | "_s).toStdString();
        for (const QString &z : f.zeilen)
            EXPECT_TRUE(werte.contains(z))
                << z.toStdString() << ": " << werte.join(u" | "_s).toStdString();
        for (const QString &weg : f.fehlt)
            for (const QString &w : werte)
                EXPECT_FALSE(w.startsWith(weg + u"="_s)) << w.toStdString();
    }

    LieferantModel archiv = LieferantModel::neu(u"Alt"_s, false, QDateTime::currentDateTime());
    archiv.archiviert = true;
    std::unique_ptr<QWidget> tab(lieferantreiter::stammdaten(archiv, nullptr));
    auto *band = tab->findChild<QLabel *>(u"lieferantArchivText"_s);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->text(), u"Archiviert"_s);
}

// A wholesaler has the interfaces tab third, another supplier none; an archived supplier offers
// only its reactivation; the archive reason is stored trimmed, a blank one archives nothing.
TEST(LieferantReiter, ReiterUndArchiv)
{
    ReiterUmgebung e;
    const LieferantModel gross = e.lege(u"Elektro Nord"_s, true);
    const LieferantModel klein = e.lege(u"Schrauben Fritz"_s, false);
    auto *seite = e.oeffne(gross.id);
    EXPECT_EQ(reiterNamen(seite),
              (QStringList {u"Stammdaten"_s,
                            u"Artikel"_s,
                            u"Schnittstellen"_s,
                            u"Konditionen"_s,
                            u"Aktivitäten"_s,
                            u"Notizen"_s,
                            u"Ansprechpartner"_s}));
    EXPECT_EQ(seite->findChild<QLabel *>(u"lieferantUntertitel"_s)->text(), u"Großhandel"_s);
    seite = e.oeffne(klein.id);
    EXPECT_FALSE(reiterNamen(seite).contains(u"Schnittstellen"_s));
    EXPECT_EQ(seite->findChild<QLabel *>(u"lieferantUntertitel"_s)->text(), u"Lieferant"_s);

    const auto archiviere = [&](const QString &grund) {
        fensterdruck::druecke(seite->findChild<QPushButton *>(u"lieferantArchivieren"_s));
        auto *dialog = seite->findChild<QDialog *>(u"lieferantArchivDialog"_s);
        ASSERT_TRUE(dialog);
        fenstereingabe::tippe(dialog->findChild<QLineEdit *>(u"archivGrund"_s), grund);
        auto *ok = dialog->findChild<QPushButton *>(u"archivieren"_s);
        if (ok->isEnabled())
            fensterdruck::druecke(ok);
        else
            dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    archiviere(u"   "_s);
    EXPECT_FALSE(e.gelesen(klein.id).archiviert);
    archiviere(u"  kein Bedarf  "_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.gelesen(klein.id).archiviert; }));
    EXPECT_EQ(e.gelesen(klein.id).archivierungsgrund, u"kein Bedarf"_s);

    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QWidget *>(u"lieferantArchivSymbol"_s) != nullptr; }));
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"lieferantArchivieren"_s));
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"lieferantBearbeiten"_s));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"lieferantReaktivieren"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !e.gelesen(klein.id).archiviert; }));
}

// The articles tab lists the own articles bought from this supplier, by name, with number, EAN
// and purchase price; another supplier's article stays off. A web site opens with https.
TEST(LieferantReiter, ArtikelUndLinks)
{
    ReiterUmgebung e;
    const LieferantModel nord = e.lege(
        u"Elektro Nord"_s, false, [](LieferantModel &l) { l.webseite = u"elektro-nord.de"_s; });
    const LieferantModel sued = e.lege(u"Elektro Süd"_s, false);
    AppArtikelService &artikel = e.u.kontext->artikel();
    const auto lege = [&](const QString &name, const QString &ean, qint64 ek, const QString &von) {
        NeuerAppArtikel neu;
        neu.bezeichnung = name;
        neu.ean = ean;
        neu.manuellerEkInCent = ek;
        AppArtikel a = cloudtest::warte(artikel.erstelleManuell(neu));
        a.standardLieferantId = von;
        return cloudtest::warte(artikel.aktualisiere(a));
    };
    const AppArtikel kabel = lege(u"NYM-J 3x1,5"_s, {}, 138, nord.id);
    const AppArtikel dose = lege(u"Abzweigdose"_s, u"4012345678901"_s, 11125, nord.id);
    lege(u"Schalter"_s, {}, 500, sued.id);

    auto *seite = e.oeffne(nord.id);
    waehleReiter(seite, u"Artikel"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChildren<QWidget *>(u"lieferantArtikel"_s).size() == 2; }));
    QStringList texte;
    for (const QWidget *z : seite->findChildren<QWidget *>(u"lieferantArtikel"_s))
        for (const QLabel *l : z->findChildren<QLabel *>())
            texte << l->text();
    EXPECT_EQ(texte,
              (QStringList {u"Abzweigdose"_s,
                            dose.artikelnummer + u"  •  EAN: 4012345678901"_s,
                            u"111,25 €"_s,
                            u"NYM-J 3x1,5"_s,
                            kabel.artikelnummer,
                            u"1,38 €"_s}));

    seite = e.oeffne(sued.id);
    waehleReiter(seite, u"Artikel"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChildren<QWidget *>(u"lieferantArtikel"_s).size() == 1; }));

    seite = e.oeffne(nord.id);
    waehleReiter(seite, u"Stammdaten"_s);
    auto *web = seite->findChild<QLabel *>(u"karteAllgemein_Webseite"_s);
    ASSERT_TRUE(web);
    QWidget *fenster = web->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      web->mapTo(fenster, QPoint(6, web->height() / 2)));
    QApplication::processEvents();
    ASSERT_FALSE(e.u.oeffner.geoeffnet.isEmpty());
    EXPECT_EQ(e.u.oeffner.geoeffnet.last(), QUrl(u"https://elektro-nord.de"_s));
}

// Creating an access in its dialog links it; unlinking keeps it; the link button counts every
// access; deleting unlinks first and removes the access, while a second supplier that points to
// it keeps its stored id and shows itself unlinked.
TEST(LieferantReiter, ZugangAnlegenVerknuepfenTrennenLoeschen)
{
    ReiterUmgebung e;
    const LieferantModel nord = e.lege(u"Elektro Nord"_s, true);
    auto *seite = e.oeffne(nord.id);
    waehleReiter(seite, u"Schnittstellen"_s);
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"zugangVerknuepfen"_s));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"zugangAnlegen"_s));
    auto *dialog = seite->findChild<GrosshandelZugangDialog *>(u"grosshandelZugangDialog"_s);
    ASSERT_TRUE(dialog);
    // a new access starts from the OCI preset, its name filled in
    auto *name = qobject_cast<QLineEdit *>(dialog->formular()->feld(u"anzeigename"_s));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), grosshandel::bezeichnung(GrosshandelAnbieterTyp::grosshaendlerOci));
    fenstereingabe::klicke(name);
    QTest::keyClick(name->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name->window()->windowHandle(), Qt::Key_Backspace);
    fenstereingabe::tippe(name, u"Sonepar Kiel"_s);
    fenstereingabe::tippe(dialog->formular()->feld(u"username"_s), u"einkauf"_s);
    fensterdruck::druecke(dialog->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !e.gelesen(nord.id).grosshandelZugangId.isEmpty(); }));
    ASSERT_EQ(e.zugaenge.alle().size(), 1);
    const GrosshandelZugang z = e.zugaenge.alle().first();
    EXPECT_EQ(e.gelesen(nord.id).grosshandelZugangId, z.id);
    EXPECT_EQ(z.anzeigename, u"Sonepar Kiel"_s);
    EXPECT_EQ(z.username, u"einkauf"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QLabel *>(u"zugang_Anzeigename"_s) != nullptr; }));
    EXPECT_EQ(seite->findChild<QLabel *>(u"zugang_Anbieter-Typ"_s)->text(),
              grosshandel::bezeichnung(GrosshandelAnbieterTyp::grosshaendlerOci));
    EXPECT_EQ(seite->findChild<QLabel *>(u"zugang_Update-Zyklus"_s)->text(),
              u"Manuell auf Anforderung"_s);

    const auto bestaetige = [&](const char *name) {
        auto *frage = seite->findChild<QMessageBox *>(QString::fromLatin1(name));
        ASSERT_TRUE(frage);
        fensterdruck::druecke(frage->findChild<QPushButton *>(u"bestaetigen"_s));
    };
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"zugangTrennen"_s));
    bestaetige("zugangTrennenFrage");
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.gelesen(nord.id).grosshandelZugangId.isEmpty(); }));
    EXPECT_EQ(e.zugaenge.alle().size(), 1);

    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QPushButton *>(u"zugangVerknuepfen"_s) != nullptr; }));
    auto *wahl = seite->findChild<QPushButton *>(u"zugangVerknuepfen"_s);
    EXPECT_EQ(wahl->text(), u"Mit bestehendem Zugang verknüpfen (1)"_s);
    fensterdruck::druecke(wahl);
    auto *liste = seite->findChild<QListWidget *>(u"zugangListe"_s);
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(),
              u"Sonepar Kiel\n"_s
                  + grosshandel::bezeichnung(GrosshandelAnbieterTyp::grosshaendlerOci));
    fensterdruck::drueckeZeile(liste, 0);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.gelesen(nord.id).grosshandelZugangId == z.id; }));

    const LieferantModel zweiter =
        e.lege(u"Sonepar Lübeck"_s, true, [&](LieferantModel &l) { l.grosshandelZugangId = z.id; });
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QPushButton *>(u"zugangLoeschen"_s) != nullptr; }));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"zugangLoeschen"_s));
    bestaetige("zugangLoeschenFrage");
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.zugaenge.alle().isEmpty(); }));
    EXPECT_TRUE(e.gelesen(nord.id).grosshandelZugangId.isEmpty());
    EXPECT_EQ(e.gelesen(zweiter.id).grosshandelZugangId, z.id);

    seite = e.oeffne(zweiter.id);
    waehleReiter(seite, u"Schnittstellen"_s);
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"zugangAnlegen"_s));
    EXPECT_FALSE(seite->findChild<QLabel *>(u"zugang_Anzeigename"_s));
}

// The password typed in the dialog goes to the credential store only; editing shows it again,
// the punch-out opens the shop with it encoded, and an emptied field removes it.
TEST(LieferantReiter, ZugangPasswortUndPunchout)
{
    ReiterUmgebung e;
    const LieferantModel nord = e.lege(u"Elektro Nord"_s, true);
    auto *seite = e.oeffne(nord.id);
    waehleReiter(seite, u"Schnittstellen"_s);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"zugangAnlegen"_s));
    auto *dialog = seite->findChild<GrosshandelZugangDialog *>(u"grosshandelZugangDialog"_s);
    ASSERT_TRUE(dialog);
    // the form scrolls: what the user reaches, the test brings into view first
    const auto sichtbar = [&dialog](QWidget *w) {
        dialog->findChild<QScrollArea *>(u"zugangFelder"_s)->ensureWidgetVisible(w);
        QApplication::processEvents();
        return w;
    };
    fenstereingabe::tippe(sichtbar(dialog->formular()->feld(u"customer"_s)), u"12 34"_s);
    fenstereingabe::tippe(sichtbar(dialog->findChild<QLineEdit *>(u"passwort"_s)), u"p&ss"_s);
    fensterdruck::druecke(dialog->kanaele()->abschnitt()->kopf());
    fensterdruck::druecke(dialog->findChild<QCheckBox *>(u"ociAktiv"_s));
    fenstereingabe::tippe(sichtbar(dialog->findChild<QLineEdit *>(u"ociHookUrl"_s)),
                          u"http://h/?a=1"_s);
    fensterdruck::druecke(dialog->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return e.zugaenge.alle().size() == 1; }));
    const GrosshandelZugang z = e.zugaenge.alle().first();
    EXPECT_TRUE(z.ociAktiv);
    EXPECT_EQ(z.omdUnternehmensId, u"100166"_s);
    std::optional<QString> gespeichert;
    bool gelesen = false;
    const auto lies = [&] {
        gelesen = false;
        e.zugaenge.passwortHolen(z.id,
                                 GrosshandelPasswort::login,
                                 seite,
                                 [&](std::optional<QString> w, const QString &) {
                                     gespeichert = w;
                                     gelesen = true;
                                 });
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return gelesen; }));
    };
    lies();
    EXPECT_EQ(gespeichert, u"p&ss"_s);

    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QPushButton *>(u"zugangBearbeiten"_s) != nullptr; }));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"zugangBearbeiten"_s));
    dialog = seite->findChild<GrosshandelZugangDialog *>(u"grosshandelZugangDialog"_s);
    ASSERT_TRUE(dialog);
    auto *passwort = dialog->findChild<QLineEdit *>(u"passwort"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return passwort->text() == u"p&ss"_s; }));
    EXPECT_EQ(passwort->echoMode(), QLineEdit::Password);
    fensterdruck::druecke(dialog->kanaele()->abschnitt()->kopf());
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"ociShopOeffnen"_s));
    ASSERT_FALSE(e.u.oeffner.geoeffnet.isEmpty());
    const QString url = e.u.oeffner.geoeffnet.last().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(url.contains(u"Customer=12+34&"_s)) << url.toStdString();
    EXPECT_TRUE(url.contains(u"Password=p%26ss&"_s)) << url.toStdString();
    EXPECT_TRUE(url.endsWith(u"HOOK_URL=http%3A%2F%2Fh%2F%3Fa%3D1"_s)) << url.toStdString();

    fenstereingabe::klicke(sichtbar(passwort));
    QTest::keyClick(passwort->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(passwort->window()->windowHandle(), Qt::Key_Backspace);
    fensterdruck::druecke(dialog->primaerKnopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !seite->findChild<GrosshandelZugangDialog *>(u"grosshandelZugangDialog"_s);
    }));
    lies();
    EXPECT_FALSE(gespeichert);
}

// A notes tab without notes says so; a long note shows four lines and an ellipsis.
TEST(LieferantReiter, Notizen)
{
    LieferantModel l = LieferantModel::neu(u"Nord"_s, false, QDateTime::currentDateTime());
    std::unique_ptr<QWidget> leer(lieferantreiter::notizen(l));
    ASSERT_TRUE(leer->findChild<QLabel *>(u"lieferantNotizenLeer"_s));
    l.besprechungsNotizen = {
        json::Json {{"id", "n1"}, {"titel", "Jahresgespräch"}, {"textInhalt", "1\n2\n3\n4\n5\n6"}}};
    std::unique_ptr<QWidget> tab(lieferantreiter::notizen(l));
    const auto karten = tab->findChildren<QWidget *>(u"lieferantNotiz"_s);
    ASSERT_EQ(karten.size(), 1);
    QStringList texte;
    for (const QLabel *t : karten[0]->findChildren<QLabel *>())
        texte << t->text();
    EXPECT_TRUE(texte.contains(u"Jahresgespräch"_s)) << texte.join(u'|').toStdString();
    EXPECT_TRUE(texte.contains(u"1\n2\n3\n4 …"_s)) << texte.join(u'|').toStdString();
}

// The editor's further fields are stored: the dialect in small
// letters, the country in capitals, an account number that is no number as the collective
// account, the register department chosen; the master data then show them.
TEST(LieferantReiter, EditorWeitereFelder)
{
    ReiterUmgebung e;
    const LieferantModel l = e.lege(u"Elektro Nord"_s, false);
    auto *seite = e.oeffne(l.id);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"lieferantBearbeiten"_s));
    auto *dialog = seite->findChild<DialogRahmen *>(u"lieferantEditor"_s);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return dialog->isVisible(); }));
    auto *f = dialog->findChild<Formular *>();
    auto *rolle = dialog->findChild<QScrollArea *>(u"lieferantEditorFelder"_s);
    const auto feld = [&](const char *name) {
        QWidget *w = f->feld(QString::fromLatin1(name));
        rolle->ensureWidgetVisible(w);
        QApplication::processEvents();
        return w;
    };
    fenstereingabe::tippe(feld("uglDialekt"), u"SONEPAR"_s);
    fenstereingabe::tippe(feld("landIso"), u"\b\bat"_s);
    fenstereingabe::tippe(feld("datevKonto"), u"abc"_s);
    fenstereingabe::tippe(feld("hrbNummer"), u"4711"_s);
    fenstereingabe::tippe(feld("email"), u"einkauf@nord.de"_s);
    QWidget *abteilung = feld("hrAbteilung");
    fensterdruck::druecke(abteilung);
    ASSERT_TRUE(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Return);
    QApplication::processEvents();
    fensterdruck::druecke(dialog->primaerKnopf());
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return e.gelesen(l.id).uglDialekt == u"sonepar"_s; }));

    const LieferantModel x = e.gelesen(l.id);
    EXPECT_EQ(x.uglDialekt, u"sonepar"_s);
    EXPECT_EQ(x.landIso, u"AT"_s);
    EXPECT_EQ(x.datevKreditorenkonto, 0);
    EXPECT_EQ(x.hrAbteilung, u"HRA"_s);
    EXPECT_EQ(x.hrbNummer, u"4711"_s);

    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QLabel *>(u"karteSteuern_HRA"_s) != nullptr; }));
    EXPECT_EQ(seite->findChild<QLabel *>(u"karteSteuern_HRA"_s)->text(), u"4711"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"karteBestellKontakt_UGL-Dialekt"_s)->text(),
              u"sonepar"_s);
}

// The conditions tab shows the values the prices are reckoned with, every decimal, and says
// that the global ones rest while a discount group exists.
TEST(LieferantReiter, KonditionenReiterZeigtGeltendeWerte)
{
    ReiterUmgebung e;
    GrosshandelZugang z = GrosshandelZugang::neu(
        GrosshandelAnbieterTyp::sonepar, u"Sonepar"_s, {}, {}, {}, e.u.kontext->uhr().jetzt());
    z.globaleKondition.rabatt1 = 12.345;
    ASSERT_FALSE(e.zugaenge.speichere(z));
    const LieferantModel nord =
        e.lege(u"Elektro Nord"_s, true, [&](LieferantModel &l) { l.grosshandelZugangId = z.id; });
    const auto texte = [](QWidget *w) {
        QStringList t;
        for (const QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisible())
                t << l->text();
        return t;
    };
    auto *seite = e.oeffne(nord.id);
    waehleReiter(seite, u"Konditionen"_s);
    EXPECT_TRUE(texte(seite).contains(u"12,345 %"_s));
    EXPECT_FALSE(seite->findChild<QLabel *>(u"globalDeaktiviert"_s));

    z.rabattGruppen = {{u"RG-A"_s, {30, 5, 0, 0, 0, 0}}};
    ASSERT_FALSE(e.zugaenge.speichere(z));
    seite = e.oeffne(nord.id);
    waehleReiter(seite, u"Konditionen"_s);
    EXPECT_TRUE(seite->findChild<QLabel *>(u"globalDeaktiviert"_s));
    EXPECT_TRUE(texte(seite).contains(u"1.R 30%· 2.R 5%· Bon %· vBon %"_s))
        << texte(seite).join(u" | "_s).toStdString();
}
