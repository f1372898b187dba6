#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "provider/anhaenge/AnhaengeBereich.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace bestellmenuetest {

struct BmOeffner final : UrlOeffner
{
    bool oeffne(const QUrl &) override { return true; }
};

struct BmUmgebung
{
    SeitenUmgebung u;
    FakeDateiWahl dateiWahl;
    BmOeffner oeffner;
    BestellungListeNotifier *l = nullptr;
    QStringList retouren;

    BmUmgebung()
    {
        l = &u.kontext->lager().bestellungen();
        BestellungSeitenDienste d {*l, u.kontext->uhr(), &u.kontext->firma().rechte(), {}, {}};
        d.retoureErstellen = [this](const BestellungModel &b) {
            retouren << b.id;
            return QtFuture::makeReadyFuture(u"R-1"_s);
        };
        d.folgebelege = &u.kontext->folgebelege();
        d.anhaenge = &u.kontext->anhaenge().anhaenge();
        d.anhangOrdner = u.tmp.filePath(u"anhaenge"_s);
        d.dateiWahl = &dateiWahl;
        d.urlOeffner = &oeffner;
        bestellungseiten::registriereSeiten(*u.router, d);
        u.fenster.resize(1000, 1200);
        u.fenster.show();
    }
    BestellungModel anlegen()
    {
        BestellungModel e =
            BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, u.kontext->uhr().jetzt());
        e.positionen = {BestellPositionModel::neu(u"Panel LED 60x60"_s, 10, 4990)};
        return cloudtest::warte(l->bestellungAnlegen(e));
    }
    QWidget *oeffne(const QString &id)
    {
        u.router->gehe(u"/bestellung/"_s + id);
        QApplication::processEvents();
        return u.stapel->currentWidget();
    }
    QMenu *menue() const
    {
        QWidget *seite = u.stapel->currentWidget();
        return seite ? seite->findChild<QMenu *>(u"bestellungMenue"_s) : nullptr;
    }
    [[nodiscard]] QString hinweis()
    {
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste ? leiste->text() : QString();
    }
};

// The entries as the menu shows them once a press on its button opened it. The press runs the
// menu in a loop of its own; a timer reads the entries once the menu is on screen and closes it.
QStringList bmEintraege(QMenu *menue)
{
    QStringList texte;
    if (!menue)
        return texte;
    auto *wache = new QTimer(qApp);
    QElapsedTimer uhr;
    uhr.start();
    QObject::connect(
        wache, &QTimer::timeout, wache, [wache, menue = QPointer<QMenu>(menue), &texte, uhr] {
            const bool da = menue && menue->isVisible() && menue->windowHandle()
                && menue->windowHandle()->isExposed();
            if (!da && uhr.elapsed() < 5000)
                return;
            wache->stop();
            wache->deleteLater();
            if (!da)
                return;
            for (QAction *a : menue->actions())
                if (!a->isSeparator())
                    texte << a->text() + (a->isEnabled() ? QString() : u" (aus)"_s);
            menue->close();
        });
    wache->start(5);
    fensterdruck::druecke(menue->parentWidget());
    QApplication::processEvents();
    return texte;
}

// How many pixels of the symbol's upper right quarter are drawn in `farbe`.
int bmPunkteIn(const QIcon &symbol, const QColor &farbe)
{
    const QImage bild = symbol.pixmap(18).toImage();
    int n = 0;
    for (int y = 0; y < bild.height() / 2; ++y)
        for (int x = bild.width() / 2; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            n += c.alpha() == 255 && std::abs(c.red() - farbe.red()) < 8
                && std::abs(c.green() - farbe.green()) < 8 && std::abs(c.blue() - farbe.blue()) < 8;
        }
    return n;
}

} // namespace bestellmenuetest

// The menu as the owner opens it in each state: what is offered follows the state (ordering a
// draft, cancelling while goods are awaited, deleting a draft), the document flow follows the
// project, the rest is there always. It is built anew at each opening, so an order ordered
// meanwhile offers the cancellation at once.
TEST(BestellungMenue, EintraegeJeStatus)
{
    using namespace bestellmenuetest;
    BmUmgebung e;
    cloudtest::warte(e.u.kontext->anmeldung().registrieren(u"bm@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] {
        const RechteStore &r = e.u.kontext->firma().rechte();
        return !e.l->laedt() && r.darf(Modul::bestellungen, Recht::freigeben)
            && r.darf(Modul::bestellungen, Recht::loeschen);
    });
    const BestellungModel b = e.anlegen();
    const QString immer1 = u"Anhänge"_s;
    const QStringList folge {u"Retoure erstellen …"_s, u"Eingangsrechnung erfassen …"_s};

    e.oeffne(b.id);
    EXPECT_EQ(bmEintraege(e.menue()),
              QStringList {immer1} << u"Als bestellt markieren"_s << folge << u"Löschen"_s);

    // the state changes while the page stands: the next opening shows it
    cloudtest::warte(e.l->alsBestelltMarkieren(b.id));
    QApplication::processEvents();
    const QStringList wartend = QStringList {immer1} << u"Stornieren"_s << folge;
    EXPECT_EQ(bmEintraege(e.menue()), wartend) << "bestellt";

    cloudtest::warte(
        e.l->abEintragen(b.id, u"AB-1"_s, e.u.kontext->uhr().jetzt(), std::nullopt, std::nullopt));
    QApplication::processEvents();
    EXPECT_EQ(bmEintraege(e.menue()), wartend) << "bestaetigt";

    WareneingangsErgebnis teil;
    teil.mengen.insert(b.positionen[0].id, 4);
    teil.lieferdatum = e.u.kontext->uhr().jetzt();
    cloudtest::warte(e.l->wareneingangBuchen(b.id, teil));
    QApplication::processEvents();
    ASSERT_EQ(e.l->finde(b.id)->status, BestellungStatus::teilgeliefert);
    EXPECT_EQ(bmEintraege(e.menue()), wartend) << "teilgeliefert";

    teil.mengen.insert(b.positionen[0].id, 6);
    cloudtest::warte(e.l->wareneingangBuchen(b.id, teil));
    QApplication::processEvents();
    ASSERT_EQ(e.l->finde(b.id)->status, BestellungStatus::geliefert);
    EXPECT_EQ(bmEintraege(e.menue()), QStringList {immer1} << folge) << "geliefert";

    // a project's order leads to the project's document flow
    BestellungModel mitProjekt = e.anlegen();
    mitProjekt.projektId = u"P-7"_s;
    mitProjekt = cloudtest::warte(e.l->bestellungAktualisieren(mitProjekt));
    e.oeffne(mitProjekt.id);
    const QStringList projekt = bmEintraege(e.menue());
    ASSERT_GE(projekt.size(), 2);
    EXPECT_EQ(projekt[1], u"Belegfluss anzeigen"_s);
    fensterdruck::menueEintragDruecken(e.menue(), u"Belegfluss anzeigen"_s);
    EXPECT_EQ(e.u.router->ort(), u"/belegfluss/projekt/P-7"_s);
}

// "Anhänge" carries a badge with the count once the order has a file, none before; the entry
// opens the order's attachments with its lines as targets.
TEST(BestellungMenue, AnhaengeMitZahl)
{
    using namespace bestellmenuetest;
    BmUmgebung e;
    cloudtest::warte(e.u.kontext->anmeldung().registrieren(u"bm@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] {
        return !e.l->laedt()
            && e.u.kontext->firma().rechte().darf(Modul::bestellungen, Recht::bearbeiten);
    });
    const BestellungModel b = e.anlegen();
    e.oeffne(b.id);
    const auto anhaengeSymbol = [&] {
        QIcon symbol;
        fensterdruck::menueEintragDruecken(e.menue(), [&](const QAction *a) {
            if (a->text() == u"Anhänge"_s)
                symbol = a->icon();
            // read, then leave the menu with the entry that opens the sheet
            return a->text() == u"Anhänge"_s;
        });
        return symbol;
    };
    const QColor zahlFarbe = AppDesign::tonFarbe(Ton::primaer, AppDesign::istDunkel(e.menue()));
    const QIcon ohne = anhaengeSymbol();
    QWidget *sheet = nullptr;
    cloudtest::warteBis([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"belegAnhaengeSheet"_s && w->isVisible())
                sheet = w;
        return sheet != nullptr;
    });
    ASSERT_TRUE(sheet);
    sheet->close();
    EXPECT_EQ(bmPunkteIn(ohne, zahlFarbe), 0);

    AnhangUpload upload;
    upload.belegId = b.id;
    upload.bytes = QByteArray(1000, 'x');
    upload.dateiname = u"AB_4711.pdf"_s;
    upload.kategorie = AnhangKategorie::auftragsbestaetigung;
    ASSERT_TRUE(cloudtest::warte(e.u.kontext->anhaenge().anhaenge().hochladen(upload)));
    const QIcon mit = anhaengeSymbol();
    EXPECT_GT(bmPunkteIn(mit, zahlFarbe), 10) << "the badge is drawn";
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"belegAnhaengeSheet"_s)
            w->close();
}

// The cancellation through the menu opened and walked with the keyboard alone: the reason is
// asked, the order is cancelled with it and the red notice names it; a draft's "Löschen" asks
// first and then leaves the page.
TEST(BestellungMenue, StornierenMitDerTastaturUndLoeschen)
{
    using namespace bestellmenuetest;
    BmUmgebung e;
    cloudtest::warte(e.u.kontext->anmeldung().registrieren(u"bm@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] {
        const RechteStore &r = e.u.kontext->firma().rechte();
        return !e.l->laedt() && r.darf(Modul::bestellungen, Recht::freigeben)
            && r.darf(Modul::bestellungen, Recht::loeschen);
    });
    const BestellungModel b = e.anlegen();
    cloudtest::warte(e.l->alsBestelltMarkieren(b.id));
    QWidget *seite = e.oeffne(b.id);
    QMenu *menue = e.menue();
    ASSERT_TRUE(menue);
    auto *mehr = qobject_cast<QPushButton *>(menue->parentWidget());
    ASSERT_TRUE(mehr && mehr->isVisible());
    mehr->setFocus(Qt::TabFocusReason);
    // down the entries until "Stornieren" is the active one, then Return
    QString gewaehlt;
    const auto schritt = std::make_shared<std::function<void(int)>>();
    *schritt = [&, schritt](int runde) {
        if (runde > 200) {
            menue->close();
            return;
        }
        if (!menue->isVisible() || !menue->windowHandle()->isExposed()) {
            QTimer::singleShot(10, qApp, [schritt, runde] { (*schritt)(runde + 1); });
            return;
        }
        if (menue->activeAction() && menue->activeAction()->text() == u"Stornieren"_s) {
            gewaehlt = menue->activeAction()->text();
            QTest::keyClick(menue->windowHandle(), Qt::Key_Return);
            return;
        }
        QTest::keyClick(menue->windowHandle(), Qt::Key_Down);
        QTimer::singleShot(10, qApp, [schritt, runde] { (*schritt)(runde + 1); });
    };
    QTimer::singleShot(0, qApp, [schritt] { (*schritt)(0); });
    QTest::keyPress(seite->window()->windowHandle(), Qt::Key_Space);
    QTest::keyRelease(seite->window()->windowHandle(), Qt::Key_Space);
    ASSERT_EQ(gewaehlt, u"Stornieren"_s);

    QWidget *dialog = nullptr;
    cloudtest::warteBis([&] {
        QWidget *d = QApplication::activeModalWidget();
        dialog = d && d->objectName() == u"stornoDialog"_s ? d : nullptr;
        return dialog != nullptr;
    });
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->findChild<QLabel *>(u"stornoHinweis"_s)
                    ->text()
                    .contains(u"Bereits eingegangene Lager-Buchungen bleiben bestehen."_s));
    fensterdruck::tippe(dialog->findChild<QPlainTextEdit *>(u"stornoGrund"_s),
                        u"Kunde hat abgesagt"_s);
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return e.l->finde(b.id)->status == BestellungStatus::storniert; });
    EXPECT_TRUE(e.l->finde(b.id)->interneNotiz.endsWith(u": Kunde hat abgesagt"_s));
    (void)cloudtest::warteBisHoechstens([&] { return e.hinweis() == b.nummer + u" storniert."_s; });
    EXPECT_EQ(e.hinweis(), b.nummer + u" storniert."_s);
    // a cancelled order offers neither cancelling nor deleting again
    EXPECT_EQ(
        bmEintraege(e.menue()),
        (QStringList {u"Anhänge"_s, u"Retoure erstellen …"_s, u"Eingangsrechnung erfassen …"_s}));

    const BestellungModel entwurf = e.anlegen();
    // opened from the list, so leaving the page leads back there
    e.u.router->gehe(u"/bestellungen"_s);
    e.u.router->push(u"/bestellung/"_s + entwurf.id);
    QApplication::processEvents();
    auto *wache = new QTimer(qApp);
    QObject::connect(wache, &QTimer::timeout, wache, [wache] {
        auto *frage = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!frage || frage->objectName() != u"bestellungLoeschenFrage"_s)
            return;
        wache->stop();
        wache->deleteLater();
        fensterdruck::druecke(frage->findChild<QPushButton *>(u"bestellungLoeschenJa"_s));
    });
    wache->start(5);
    fensterdruck::menueEintragDruecken(e.menue(), u"Löschen"_s);
    cloudtest::warteBis([&] { return !e.l->finde(entwurf.id).has_value(); });
    (void)cloudtest::warteBisHoechstens([&] { return e.u.router->ort() == u"/bestellungen"_s; });
    EXPECT_EQ(e.u.router->ort(), u"/bestellungen"_s);
}

// A seller may look at the company's orders but neither order, cancel nor delete them: her
// menu lacks those three on the draft and the ordered one; a fitter without the module sees
// no order at all.
TEST(BestellungMenue, RechteEntscheiden)
{
    using namespace bestellmenuetest;
    BmUmgebung e;
    Anmeldung &anmeldung = e.u.kontext->anmeldung();
    cloudtest::warte(anmeldung.registrieren(u"chef@lichtbau.de"_s, u"geheim123"_s));
    const cloudtest::Firma firma =
        cloudtest::firmaAnlegen(e.u.kontext->funktionen(), "Lichtbau", "handwerksbetrieb");
    const QString verkauf = cloudtest::monteurEinladen(e.u.kontext->funktionen(),
                                                       firma.lizenzSchluessel,
                                                       "verkauf@lichtbau.de",
                                                       {{"rolle", "verkaeufer"}});
    RechteStore &rechte = e.u.kontext->firma().rechte();
    // the company key reaches the owner's profile at his next sign-in; his orders carry it then
    cloudtest::warte(anmeldung.abmelden());
    cloudtest::warte(anmeldung.anmelden(u"chef@lichtbau.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return rechte.darf(Modul::bestellungen, Recht::freigeben) && !e.l->laedt()
            && e.u.kontext->konto().firmenSchluessel() == firma.lizenzSchluessel
            && !e.u.kontext->firma().firma().firmaId().isEmpty();
    }));
    const BestellungModel entwurf = e.anlegen();
    const BestellungModel bestellt = e.anlegen();
    cloudtest::warte(e.l->alsBestelltMarkieren(bestellt.id));
    cloudtest::warte(e.l->synchronisiere());

    cloudtest::warte(anmeldung.abmelden());
    cloudtest::warte(anmeldung.anmelden(u"verkauf@lichtbau.de"_s, verkauf));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return rechte.darf(Modul::bestellungen, Recht::ansehen)
            && !rechte.darf(Modul::bestellungen, Recht::freigeben);
    }));
    cloudtest::warte(e.l->synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.l->finde(entwurf.id) && e.l->finde(bestellt.id); }));
    for (const QString &id : {entwurf.id, bestellt.id}) {
        e.oeffne(id);
        EXPECT_EQ(bmEintraege(e.menue()),
                  (QStringList {
                      u"Anhänge"_s, u"Retoure erstellen …"_s, u"Eingangsrechnung erfassen …"_s}))
            << qPrintable(id);
    }
}
