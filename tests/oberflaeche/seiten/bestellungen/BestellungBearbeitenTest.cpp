/*
 * Drives the page of a purchase order and its dialogs by simulated presses and typing, then
 * compares the stored order with what was entered. The window tests build a BbUmgebung, which
 * registers an account, waits for its rights, stores a supplier and hands the page fakes for
 * sharing, file choice, wholesale channels and EDIFACT. A test creates orders with anlegen, opens
 * the page with oeffne and reads the result back with gespeichert. Saving is asynchronous, so a
 * test waits for a condition before it checks details, and it sets a fake's answer before the
 * press that asks for it.
 */
#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"
#include "oberflaeche/seiten/bestellungen/BestellPositionDialog.h"
#include "oberflaeche/seiten/bestellungen/BestellungDetailSeite.h"
#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Teilen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/NeuesKonto.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/lager/BestellAustausch.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>
#include <variant>

using namespace Qt::StringLiterals;

namespace bestellbearbeitentest {

// The mail program as the desktop answers it.
struct BbTeilen final : Teilen
{
    // The outcome teile reports. A test sets it before the press; without that the share counts as
    // done, which turns a draft into an order when it came from the order button.
    Ausgang ausgang = Ausgang::geteilt;
    QStringList dateien;
    QStringList betreffe;
    QStringList ablage;
    // The call is recorded whatever the outcome, so a test can wait for dateien to grow even where
    // the share is then reported as refused.
    Ausgang teile(const QString &datei, const QString &betreff, const QString &) override
    {
        dateien << datei;
        betreffe << betreff;
        return ausgang;
    }
    // Kept in a list so that a test can show by its emptiness that nothing reached the clipboard.
    void inZwischenablage(const QString &text) override { ablage << text; }
};

// Gives the same access for any supplier, since kanaele ignores its argument. As long as zugang is
// empty the page has the e-mail way alone.
struct BbGrosshandel final : BestellGrosshandel
{
    std::optional<GrosshandelKanaele> zugang;
    std::optional<GrosshandelKanaele> kanaele(const LieferantModel &) const override
    {
        return zugang;
    }
    // The future is finished at once and its path is fixed; no file is written there.
    QFuture<QString> uglSchreiben(const BestellungModel &,
                                  const LieferantModel &,
                                  const std::optional<NutzerprofilModel> &) override
    {
        return QtFuture::makeReadyFuture(u"/tmp/x.UGL"_s);
    }
};

// The EDIFACT service as a fake: each reader answers what the test set, or fails like a file
// without the message.
struct BbEdifact final : BestellEdifact
{
    // Shared by ordrsp and desadv: setting it answers both, resetting it makes both throw.
    std::optional<Antwort> antwort;
    std::optional<Rechnung> rechnung;
    // Mutable because orders is const in the interface. It also serves as proof that a refused
    // export did not reach the service at all.
    mutable int ordersAufrufe = 0;
    // The counter goes into the reference, so the first call returns R1 and the second R2, and the
    // stored reference tells which call it came from. The file name is built from the order's
    // number, which lets a test work out where the file must lie.
    Orders orders(const BestellungModel &b,
                  const LieferantModel &,
                  const NutzerprofilModel &) const override
    {
        ++ordersAufrufe;
        return {u"UNA:+.? 'UNB+UNOC:3'"_s,
                u"R"_s + QString::number(ordersAufrufe),
                u"ORDERS_"_s + b.nummer + u".EDI"_s,
                {}};
    }
    Antwort ordrsp(const QString &) const override
    {
        if (!antwort)
            throw Fehler(u"Kein ORDRSP in der Datei enthalten"_s);
        return *antwort;
    }
    Antwort desadv(const QString &) const override
    {
        if (!antwort)
            throw Fehler(u"Kein DESADV in der Datei enthalten"_s);
        return *antwort;
    }
    // The order passed in is ignored: the match state and its deviations are those the test set,
    // and no comparison of prices takes place here. What is tested is how the page stores and
    // shows the result.
    Rechnung invoic(const QString &, const BestellungModel &) const override
    {
        if (!rechnung)
            throw Fehler(u"Kein INVOIC in der Datei enthalten"_s);
        return *rechnung;
    }
};

// The page services hold the addresses of the fakes in this object, so it has to stay where it was
// built while a page is open.
struct BbUmgebung
{
    SeitenUmgebung u;
    BbTeilen teilen;
    BbGrosshandel grosshandel;
    BbEdifact edifact;
    FakeDateiWahl dateiWahl;
    BestellungListeNotifier *l = nullptr;

    // With mitSperre the page also gets the collaboration services, through which it takes part in
    // document locks. It is off by default, so a test about locks has to ask for it.
    explicit BbUmgebung(bool mitSperre = false)
    {
        cloudtest::warte(u.kontext->anmeldung().registrieren(u"bb@licht.de"_s, u"geheim123"_s));
        // A finished registration does not yet mean that the order list is loaded and the rights
        // are known. The supplier added below needs the right to create suppliers, and the tests
        // need the right to edit orders, so the wait covers all three conditions.
        cloudtest::warteBis([&] {
            const RechteStore &r = u.kontext->firma().rechte();
            return !u.kontext->lager().bestellungen().laedt()
                && r.darf(Modul::bestellungen, Recht::bearbeiten)
                && r.darf(Modul::lieferanten, Recht::anlegen);
        });
        l = &u.kontext->lager().bestellungen();
        // The id L1 is the one anlegen writes into its drafts, so the two must stay alike. Neither
        // a GLN nor an e-mail address is set: EdifactKarte relies on the missing GLN for its first
        // refusal.
        LieferantModel nord;
        nord.id = u"L1"_s;
        nord.name = u"Elektro Nord"_s;
        nord.erstelltAm = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
        nord.geaendertAm = nord.erstelltAm;
        cloudtest::warte(u.kontext->lieferanten().liste().hinzufuegen(nord));
        // The fields are filled before registriereSeiten gets the structure. The list and clock
        // come from the running context, whereas everything that would reach the desktop or
        // another program is one of the fakes above.
        BestellungSeitenDienste d {*l, u.kontext->uhr(), &u.kontext->firma().rechte(), {}, {}};
        d.lieferanten = &u.kontext->lieferanten().liste();
        d.teilen = &teilen;
        // Papers land in the test's temporary folder, where EdifactKarte looks for the exported
        // file.
        d.belegOrdner = u.tmp.filePath(u"belege"_s);
        d.grosshandel = &grosshandel;
        d.edifact = &edifact;
        d.dateiWahl = &dateiWahl;
        d.artikel = &u.kontext->artikel();
        if (mitSperre)
            d.kollaboration = &u.kontext->kollaboration();
        // The profile is supplied by a function, and here it always exists; a company name is the
        // one field filled in.
        d.profil = [] {
            NutzerprofilModel p;
            p.firma = u"Licht GmbH"_s;
            return std::optional(p);
        };
        bestellungseiten::registriereSeiten(*u.router, d);
        // The window must really be shown: Qt reports children of a hidden window as not visible,
        // and many checks below ask isVisible.
        u.fenster.resize(1000, 1400);
        u.fenster.show();
    }

    // Returns the order as stored, not the draft. The tests need its id, its number and the ids of
    // its lines to find the page and the row widgets. An empty email leaves the order without an
    // address, which matters for the channels offered.
    BestellungModel anlegen(const QList<BestellPositionModel> &zeilen, const QString &email = {})
    {
        BestellungModel e =
            BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, u.kontext->uhr().jetzt());
        e.lieferantenEmail = email;
        e.positionen = zeilen;
        return cloudtest::warte(l->bestellungAnlegen(e));
    }
    // Handles the pending events after the route change and then takes the page on top of the
    // stack. The result is null when another kind of page lies there, so callers assert it before
    // use.
    BestellungDetailSeite *oeffne(const QString &id)
    {
        u.router->gehe(u"/bestellung/"_s + id);
        QApplication::processEvents();
        return dynamic_cast<BestellungDetailSeite *>(u.stapel->currentWidget());
    }
    // Gives an empty text while no notice bar exists, so a comparison fails with a readable
    // message or a wait goes on, instead of a null pointer being used.
    [[nodiscard]] QString hinweis()
    {
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste ? leiste->text() : QString();
    }
    // The id must belong to an order in the list, because the result of finde is dereferenced
    // directly. The order is returned by value, so a snapshot such as vorher in EdifactKarte stays
    // as it was when the store changes.
    BestellungModel gespeichert(const QString &id) const { return *l->finde(id); }
};

// A dialog in both themes, when pictures are asked for.
void bbFoto(QWidget *dialog, const QString &name)
{
    // Without this variable the function returns before it touches the theme, so normal runs pay
    // nothing for the calls in the tests.
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    // The name gets a suffix per theme: "bestellung-kopf" becomes bestellung-kopf-hell.png and
    // bestellung-kopf-dunkel.png.
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        // A new theme sets off restyling and layout through the event loop; a few rounds let these
        // settle before the picture is taken.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        dialog->grab().save(
            QDir(ordner).filePath(name + (dunkel ? u"-dunkel"_s : u"-hell"_s) + u".png"_s));
    }
    // Puts the tests' theme back, since the theme belongs to the whole application and the caller
    // goes on with its checks.
    testthema::anwenden();
}

// Waits for a visible top-level widget with this object name and returns it as D. Hidden ones are
// passed over, because a closed dialog may still exist until it is deleted. A widget of another
// type casts to null and counts as not found, so callers assert the result.
template <typename D = DialogRahmen> D *bbDialog(const QString &name)
{
    D *d = nullptr;
    cloudtest::warteBis([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                d = dynamic_cast<D *>(w);
        return d != nullptr;
    });
    return d;
}

} // namespace bestellbearbeitentest

// The number fields of a line as German users type them: a decimal comma or point, thousands
// points ("1.250" is 1250), a price exact to the cent with halves away from zero. What would
// overflow a line total, an exponent, a negative price or text that is no number is refused
// with its reason instead of becoming 1,3 or 0.
TEST(BestellPositionDialog, ZahlenAusEingaben)
{
    // An empty optional means that the text must be refused. Quantity and price are kept apart
    // because their rules differ: "0" is no valid quantity but a valid price of 0 cents.
    struct Fall
    {
        QString text;
        std::optional<double> menge;
        std::optional<qint64> cent;
    };
    // The digits after a point decide its meaning: "2.5" is a decimal, while the three digits in
    // "1.250" make it a thousands point, giving 1250 or 125000 cents. "12,345" stays 12.345 as a
    // quantity, but as a price it is 1234.5 cents and rounds up to 1235.
    for (const Fall &f : {Fall {u"2,5"_s, 2.5, 250},
                          Fall {u"2.5"_s, 2.5, 250},
                          Fall {u"1.234,5"_s, 1234.5, 123450},
                          Fall {u"1.250"_s, 1250, 125000},
                          Fall {u"1,2,3"_s, std::nullopt, std::nullopt},
                          Fall {u"12,345"_s, 12.345, 1235},
                          Fall {u"0"_s, std::nullopt, 0},
                          Fall {u"-3"_s, std::nullopt, std::nullopt},
                          Fall {u"1e300"_s, std::nullopt, std::nullopt},
                          Fall {u"10000000000000"_s, std::nullopt, std::nullopt},
                          Fall {u"abc"_s, std::nullopt, std::nullopt}}) {
        // The parser returns either the number or the text of the refusal. The variant is turned
        // into an optional so that one comparison covers both the value and the fact of a refusal.
        const auto m = bestellzeile::menge(f.text);
        EXPECT_EQ(std::holds_alternative<double>(m) ? std::optional(std::get<double>(m))
                                                    : std::nullopt,
                  f.menge)
            << f.text.toStdString();
        const auto c = bestellzeile::cent(f.text);
        EXPECT_EQ(std::holds_alternative<qint64>(c) ? std::optional(std::get<qint64>(c))
                                                    : std::nullopt,
                  f.cent)
            << f.text.toStdString();
    }
    // std::get throws if the variant holds a number, so this line also fails when the text is
    // accepted.
    EXPECT_EQ(std::get<QString>(bestellzeile::menge(u"1e300"_s)),
              u"Bitte eine Zahl eingeben, z. B. 2,5 oder 1.250."_s);
    // An empty price field is not an error: it means 0 cents.
    EXPECT_EQ(std::get<qint64>(bestellzeile::cent(u""_s)), 0);
    // The formatters are the way back from cents to text. geld writes the currency sign and
    // preisText leaves it out; amounts below one euro keep the leading zero, so -5 cents read as
    // -0,05 €.
    EXPECT_EQ(bestellzeile::geld(123450), u"1.234,50 €"_s);
    EXPECT_EQ(bestellzeile::geld(271600), u"2.716,00 €"_s);
    EXPECT_EQ(bestellzeile::geld(-5), u"-0,05 €"_s);
    EXPECT_EQ(bestellzeile::mengeText(2.5), u"2,50"_s);
    EXPECT_EQ(bestellzeile::preisText(1250), u"12,50"_s);
    EXPECT_EQ(bestellzeile::preisText(123450), u"1.234,50"_s);
}

// A line added, typed and refused through the window: "1e300" and a negative price keep the
// dialog open with their notices, "2,5" and "12,345" are stored as 2.5 and 1235 cents without an
// article (the warning about stock was shown); the new line after 10 and 20 is numbered 30. In the
// draft a line without delivery is deleted by its button and none offers a cancellation.
TEST(BestellungBearbeiten, PositionHinzufuegenUndLoeschen)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e;
    // The arguments are designation, quantity and purchase price per unit in cents: 10 panels at
    // 49,90 € and 50 cables at 0,89 €.
    const BestellungModel b = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990),
                                         BestellPositionModel::neu(u"Kabel"_s, 50, 89)});
    BestellungDetailSeite *seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"stornieren"_s));

    fensterdruck::druecke(seite->findChild<QPushButton *>(u"bestellungPositionNeu"_s));
    auto *d = bbDialog<BestellPositionDialog>(u"bestellPositionDialog"_s);
    ASSERT_TRUE(d);
    // No article is linked when the dialog opens, so the warning stands there from the start.
    EXPECT_TRUE(d->lagerWarnung()->isVisible());
    fensterdruck::tippe(d->findChild<QLineEdit *>(u"artikelInlineSuche"_s), u"Dose UP"_s);
    // Quantity and price are both wrong at this point. The quantity is reported first, and the
    // price notice appears only after the quantity has been corrected, so the two presses check
    // the order of the checks as well.
    fensterdruck::ersetze(d->findChild<QLineEdit *>(u"positionMenge"_s), u"1e300"_s);
    fensterdruck::ersetze(d->findChild<QLineEdit *>(u"positionEk"_s), u"-5,00"_s);
    fensterdruck::druecke(d->primaerKnopf());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->findChild<QLabel *>(u"dialogFehler"_s)->text(),
              u"Menge: Bitte eine Zahl eingeben, z. B. 2,5 oder 1.250."_s);
    fensterdruck::ersetze(d->findChild<QLineEdit *>(u"positionMenge"_s), u"2,5"_s);
    fensterdruck::druecke(d->primaerKnopf());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->findChild<QLabel *>(u"dialogFehler"_s)->text(),
              u"EK: Der Betrag darf nicht negativ sein."_s);
    fensterdruck::ersetze(d->findChild<QLineEdit *>(u"positionEk"_s), u"12,345"_s);
    bbFoto(d, u"bestellung-position"_s);
    fensterdruck::druecke(d->primaerKnopf());
    // The press starts the saving; reading last() before the third line is stored would return the
    // cable line instead.
    cloudtest::warteBis([&] { return e.gespeichert(b.id).positionen.size() == 3; });
    const BestellPositionModel neu = e.gespeichert(b.id).positionen.last();
    EXPECT_EQ(neu.bezeichnung, u"Dose UP"_s);
    EXPECT_EQ(neu.menge, 2.5);
    EXPECT_EQ(neu.ekProEinheitInCent, 1235);
    // No unit was typed, so this is the default.
    EXPECT_EQ(neu.einheit, u"Stk"_s);
    EXPECT_FALSE(neu.buchtLager());
    EXPECT_EQ(neu.positionsNummer, 30);

    // The store has the new line before the page need have its row, so the row is awaited
    // separately. Its object name ends in the line's id, which keeps the right row apart from the
    // other two.
    QWidget *zeile = nullptr;
    cloudtest::warteBis([&] {
        return (zeile = seite->findChild<QWidget *>(u"bestellPosition_"_s + neu.id)) != nullptr;
    });
    fensterdruck::druecke(zeile->findChild<QPushButton *>(u"loeschen"_s));
    cloudtest::warteBis([&] { return e.gespeichert(b.id).positionen.size() == 2; });
}

// A line's "Löschen" in the draft and "Stornieren" once ordered wear the page's outlined form
// in both themes: no desktop box filled grey over the row, but the row's ground inside a frame,
// and the action's red in its symbol and text.
TEST(BestellungBearbeiten, ZeilenAktionenInDerFormDerSeite)
{
    using namespace bestellbearbeitentest;
    // Two orders are needed because the action depends on the state: the first stays a draft and
    // shows "loeschen", the second is marked as ordered and shows "stornieren".
    BbUmgebung e;
    const BestellungModel entwurf = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990)});
    const BestellungModel bestellt = e.anlegen({BestellPositionModel::neu(u"Kabel"_s, 50, 89)});
    cloudtest::warte(e.l->alsBestelltMarkieren(bestellt.id));
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (const auto &[b, name] :
             {std::pair {entwurf, u"loeschen"_s}, std::pair {bestellt, u"stornieren"_s}}) {
            // The same checks run four times, in two themes for two buttons; the trace tells which
            // round a failure belongs to.
            SCOPED_TRACE((name + (dunkel ? u" dunkel"_s : u" hell"_s)).toStdString());
            BestellungDetailSeite *seite = e.oeffne(b.id);
            ASSERT_TRUE(seite);
            // the line's actions come once the page holds the document's lock, and a line
            // rebuilt keeps its old parts hidden until they are deleted
            const auto finde = [&]() -> QAbstractButton * {
                for (QWidget *zeile :
                     seite->findChildren<QWidget *>(u"bestellPosition_"_s + b.positionen[0].id))
                    if (zeile->isVisible())
                        for (QAbstractButton *k : zeile->findChildren<QAbstractButton *>(name))
                            if (k->isVisible())
                                return k;
                return nullptr;
            };
            cloudtest::warteBis([&] { return finde() != nullptr; });
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            // found anew: the line may have been rebuilt while the events were handled
            QAbstractButton *k = finde();
            ASSERT_TRUE(k);
            // The picture is cut out of the window at the button's place, so whatever lies behind
            // the button is in it too. A button that fills itself would cover the row's ground
            // there.
            const QPoint ecke = k->mapTo(&e.u.fenster, QPoint(0, 0));
            const QImage bild = e.u.fenster.grab(QRect(ecke, k->size())).toImage();
            // One pixel, four to the left of the button and at half its height: the ground of the
            // row outside the frame.
            const QColor grund =
                e.u.fenster.grab(QRect(ecke + QPoint(-4, k->height() / 2), QSize(1, 1)))
                    .toImage()
                    .pixelColor(0, 0);
            // Six pixels in from the left is inside the frame but before the symbol and text. The
            // same colour on both sides of the frame means that the button has no filling of its
            // own.
            EXPECT_EQ(bild.pixelColor(6, k->height() / 2).name(), grund.name());
            // Smoothed edges of text blend with the ground, so one pixel in exactly the theme's
            // red is enough, and both loops stop there. The mask drops the alpha byte, so that
            // only red, green and blue are compared.
            const QRgb rot = AppDesign::tonFarbe(Ton::fehler, dunkel).rgb();
            bool inRot = false;
            for (int y = 0; y < bild.height() && !inRot; ++y)
                for (int x = 0; x < bild.width() && !inRot; ++x)
                    inRot = (bild.pixel(x, y) & 0xFFFFFF) == (rot & 0xFFFFFF);
            EXPECT_TRUE(inRot);
            e.u.foto(u"bestellung-zeile-"_s + name + (dunkel ? u"-dunkel"_s : u"-hell"_s));
        }
    }
}

// The extended choice lists the own articles; the one pressed links the line, which then
// books stock, and takes its designation.
TEST(BestellungBearbeiten, ArtikelAusDerErweitertenSuche)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e;
    // The article belongs to the signed-in user, since the choice lists own articles.
    NeuerAppArtikel neu;
    neu.bezeichnung = u"Panel LED 60x60"_s;
    neu.besitzerUid = e.u.kontext->anmeldung().nutzer()->uid;
    const AppArtikel artikel = cloudtest::warte(e.u.kontext->artikel().erstelleManuell(neu));
    const BestellungModel b = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990)});
    BestellungDetailSeite *seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"bestellungPositionNeu"_s));
    auto *d = bbDialog<BestellPositionDialog>(u"bestellPositionDialog"_s);
    ASSERT_TRUE(d);
    auto *erweitert = d->findChild<QPushButton *>(u"bestellPositionErweitert"_s);
    ASSERT_TRUE(erweitert);
    EXPECT_EQ(erweitert->text(), u"Erweiterte Suche (Anbieter wählen)"_s);
    // the choice waits in a loop of its own: pressed there once it is shown
    bool gewaehlt = false;
    // The press on "erweitert" below returns only after the choice is closed, so whatever happens
    // inside it has to be queued beforehand. The timer fires in the choice's own event loop, waits
    // until the list is visible and presses there. Queued after the press, it would never get its
    // turn.
    QTimer::singleShot(0, [&] {
        cloudtest::warteBis([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == u"bestellArtikelWahl"_s && w->isVisible())
                    return true;
            return false;
        });
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"bestellArtikelWahl"_s && w->isVisible()) {
                // Row 0 is the article created above, as the id check at the end of the test
                // confirms.
                fensterdruck::drueckeZeile(
                    w->findChild<QAbstractItemView *>(u"bestellArtikelListe"_s), 0);
                gewaehlt = true;
            }
    });
    fensterdruck::druecke(erweitert);
    // The lambda writes to a local variable by reference, so the test must not go on before it has
    // run.
    cloudtest::warteBis([&] { return gewaehlt; });
    // The line now has an article, so the warning shown at opening is gone.
    EXPECT_FALSE(d->lagerWarnung()->isVisible());
    fensterdruck::druecke(d->primaerKnopf());
    cloudtest::warteBis([&] { return e.gespeichert(b.id).positionen.size() == 2; });
    const BestellPositionModel zeile = e.gespeichert(b.id).positionen.last();
    // Nothing was typed into the dialog: both the link and the designation come from the article
    // chosen.
    EXPECT_EQ(zeile.appArtikelId, artikel.id);
    EXPECT_EQ(zeile.bezeichnung, u"Panel LED 60x60"_s);
}

// Once ordered, a line is cancelled with its reason trimmed and keeps its row without actions;
// a line with a receipt offers neither deletion nor cancellation.
TEST(BestellungBearbeiten, PositionStornierenNachVersand)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e;
    const BestellungModel b = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990),
                                         BestellPositionModel::neu(u"Kabel"_s, 50, 89)});
    cloudtest::warte(e.l->alsBestelltMarkieren(b.id));
    // The receipt covers 5 of the 50 cables and leaves the panels out. One order thus has a line
    // that can still be cancelled and one that cannot.
    WareneingangsErgebnis we;
    we.mengen.insert(b.positionen[1].id, 5);
    we.lieferdatum = e.u.kontext->uhr().jetzt();
    cloudtest::warte(e.l->wareneingangBuchen(b.id, we));
    BestellungDetailSeite *seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    QWidget *panel = seite->findChild<QWidget *>(u"bestellPosition_"_s + b.positionen[0].id);
    QWidget *kabel = seite->findChild<QWidget *>(u"bestellPosition_"_s + b.positionen[1].id);
    ASSERT_TRUE(panel && kabel);
    // After ordering, the deletion offered in a draft must be gone even from the line without a
    // receipt.
    EXPECT_FALSE(panel->findChild<QPushButton *>(u"loeschen"_s));
    EXPECT_FALSE(kabel->findChild<QPushButton *>(u"stornieren"_s));
    // The facts are one text, parted by a dot with two blanks on both sides. Section 0 is received
    // against ordered quantity; the remaining facts are left out of the comparison.
    EXPECT_EQ(kabel->findChild<QLabel *>(u"fakten"_s)->text().section(u"  ·  "_s, 0, 0),
              u"5 / 50 Stk"_s);

    fensterdruck::druecke(panel->findChild<QPushButton *>(u"stornieren"_s));
    auto *d = bbDialog(u"stornoDialog"_s);
    ASSERT_TRUE(d);
    // The blanks at both ends are typed on purpose, to see them cut off in the stored reason.
    fensterdruck::tippe(d->findChild<QWidget *>(u"stornoGrund"_s), u"  falsch bestellt  "_s);
    fensterdruck::druecke(d->primaerKnopf());
    cloudtest::warteBis([&] { return e.gespeichert(b.id).positionen[0].storniert; });
    EXPECT_EQ(e.gespeichert(b.id).positionen[0].stornoGrund, u"falsch bestellt"_s);
    cloudtest::warteBis([&] { return e.hinweis() == u"Position storniert."_s; });
    // The row is looked up again by its id, because the page may have rebuilt it after the change
    // and the old pointer might lead to a deleted widget.
    panel = seite->findChild<QWidget *>(u"bestellPosition_"_s + b.positionen[0].id);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->findChild<QPushButton *>(u"stornieren"_s));
    EXPECT_EQ(panel->findChild<QLabel *>(u"stornoGrund"_s)->text(),
              u"Storniert: falsch bestellt"_s);
    // The cancelled line no longer counts: 10 × 4990 drops out and 50 × 89 = 4450 cents remain,
    // for the ordered quantity and not for the 5 received.
    EXPECT_EQ(e.gespeichert(b.id).nettoSummeInCent(), 50 * 89);
}

// The head sheet saves as the user types: the commission without blanks around it, the
// address with its trailing blank; switched off and on the address fields keep their texts;
// clearing the wished date stores none.
TEST(BestellungBearbeiten, KopfBogenSpeichertSofort)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e;
    BestellungModel b = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990)});
    // The order needs a wished date for the test to clear one. b is then replaced by the stored
    // version, so that later comparisons start from what the store holds.
    b.wunschtermin = QDateTime(QDate(2026, 5, 4), QTime(0, 0));
    b = cloudtest::warte(e.l->bestellungAktualisieren(b));
    BestellungDetailSeite *seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"bestellungKopfBearbeiten"_s));
    QDialog *bogen = bbDialog<QDialog>(u"bestellKopfBogen"_s);
    ASSERT_TRUE(bogen);
    auto *ref = bogen->findChild<Formular *>(u"kopfReferenzen"_s);
    fensterdruck::tippe(ref->feld(u"kommission"_s), u"  Baustelle Hafen  "_s);
    // The address fields are hidden while this switch is off, so it has to be on before anything
    // is typed into them.
    fensterdruck::schalte(
        qobject_cast<QAbstractButton *>(
            bogen->findChild<Formular *>(u"kopfAbweichend"_s)->feld(u"lieferadresseAbweichend"_s)),
        true);
    auto *adresse = bogen->findChild<Formular *>(u"kopfLieferadresse"_s);
    fensterdruck::tippe(adresse->feld(u"lieferadresseAdresse"_s), u"Kai 3 "_s);
    auto *wunsch = bogen->findChild<AuftragDatumFeld *>(u"wunschtermin"_s);
    // While a date is set, this button clears it; afterwards the same button opens the calendar,
    // as its tooltip shows further down. The press therefore needs the date set above.
    fensterdruck::druecke(wunsch->findChild<QToolButton *>(u"datumKnopf"_s));
    // the edits are written once the typing pauses
    dynamic_cast<TestUhr &>(e.u.kontext->uhr()).vorspulen(500);
    // The three edits are awaited together, since a partial save could already show some of them.
    // The commission is trimmed while the address keeps its last blank, so the two comparisons
    // differ on purpose.
    cloudtest::warteBis([&] {
        const BestellungModel s = e.gespeichert(b.id);
        return s.kommission == u"Baustelle Hafen"_s && s.lieferadresseAdresse == u"Kai 3 "_s
            && !s.wunschtermin;
    });
    EXPECT_TRUE(e.gespeichert(b.id).lieferadresseAbweichend);
    // a cleared date reads "—" and offers the calendar; the order date has no cross at all,
    // and its picker opens at it
    EXPECT_EQ(wunsch->findChild<QLabel *>(u"datumText"_s)->text(), u"—"_s);
    EXPECT_EQ(wunsch->findChild<QToolButton *>(u"datumKnopf"_s)->toolTip(), u"Datum wählen"_s);
    auto *datum = bogen->findChild<AuftragDatumFeld *>(u"datum"_s);
    EXPECT_EQ(datum->findChild<QToolButton *>(u"datumKnopf"_s)->toolTip(), u"Datum wählen"_s);
    // The order date is already set, yet its button opens the calendar at once instead of
    // clearing, because an order cannot be without its date.
    fensterdruck::druecke(datum->findChild<QToolButton *>(u"datumKnopf"_s));
    QCalendarWidget *kalender = datum->kalender();
    cloudtest::warteBis([&] { return kalender->isVisible(); });
    EXPECT_EQ(kalender->selectedDate(), b.datum.date());
    EXPECT_EQ(kalender->maximumDate(), QDate(2100, 1, 1));
    // The day is set in the widget and confirmed by the Return key, which goes to the window the
    // calendar lies in and not to the sheet.
    kalender->setSelectedDate(b.datum.date().addDays(-2));
    QTest::keyClick(kalender->window()->windowHandle(), Qt::Key_Return);
    // The change of date waits for the same pause as the typed fields, so the test clock is moved
    // on once more.
    dynamic_cast<TestUhr &>(e.u.kontext->uhr()).vorspulen(500);
    cloudtest::warteBis(
        [&] { return e.gespeichert(b.id).datum.date() == b.datum.date().addDays(-2); });
    EXPECT_EQ(e.gespeichert(b.id).datum.time(), b.datum.time()) << "the time of day stays";
    // Unlike the edits before, no vorspulen follows this switch: the switch and the closing of the
    // sheet must be enough to get it stored.
    fensterdruck::schalte(
        qobject_cast<QAbstractButton *>(
            bogen->findChild<Formular *>(u"kopfAbweichend"_s)->feld(u"lieferadresseAbweichend"_s)),
        false);
    EXPECT_FALSE(adresse->isVisible());
    bbFoto(bogen, u"bestellung-kopf"_s);
    fensterdruck::druecke(bogen->findChild<QWidget *>(u"bestellKopfSchliessen"_s));
    cloudtest::warteBis([&] { return !e.gespeichert(b.id).lieferadresseAbweichend; });
    // Switching off changes the flag and the visibility, not the text, so the address is there
    // again when the switch goes back on.
    EXPECT_EQ(e.gespeichert(b.id).lieferadresseAdresse, u"Kai 3 "_s);
    // The sheet saves the head several times; the line must survive each of these writes.
    EXPECT_EQ(e.gespeichert(b.id).positionen.size(), 1);
    // The page behind the sheet takes over the change without being opened again.
    cloudtest::warteBis([&] {
        return seite->findChild<QLabel *>(u"bestellungKopfZeile"_s)
            ->text()
            .contains(u"Komm. Baustelle Hafen"_s);
    });
}

// The channels offered: without an access and address only the e-mail way, whose share marks a
// draft as ordered only when the desktop reports it done; a dismissed or unknown share leaves
// the draft, and one no program took says where the paper lies. With UGL and OCI on and OCI
// preferred the button runs OCI and the menu offers the others; without an address the e-mail way
// is not offered there.
TEST(BestellungBearbeiten, Bestellkanaele)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e;
    const BestellungModel b = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990)});
    BestellungDetailSeite *seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    auto *knopf = seite->findChild<QPushButton *>(u"bestellungBestellen"_s);
    EXPECT_EQ(knopf->text(), u"Bestellen · PDF"_s);
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"bestellungAndererKanal"_s)->isVisible());

    // Neither outcome confirms that the mail went out, so neither may change the state. The draft
    // is thereby still there for the further presses on the same button.
    for (const Teilen::Ausgang ausgang : {Teilen::Ausgang::abgelehnt, Teilen::Ausgang::unbekannt}) {
        e.teilen.ausgang = ausgang;
        // The list grows over the whole test, so the wait compares with the count before this
        // press.
        const auto vorher = e.teilen.dateien.size();
        fensterdruck::druecke(knopf);
        cloudtest::warteBis([&] { return e.teilen.dateien.size() == vorher + 1; });
        // A change of state would follow the share, so the events are handled first; checked
        // straight away, the draft could pass merely because nothing had happened yet.
        QApplication::processEvents();
        EXPECT_EQ(e.gespeichert(b.id).status, BestellungStatus::entwurf);
    }
    // no program took the paper: the draft stays and the page says where the file lies
    e.teilen.ausgang = Teilen::Ausgang::nichtGeoeffnet;
    fensterdruck::druecke(knopf);
    cloudtest::warteBis([&] { return e.hinweis().startsWith(u"Kein Mail-Programm"_s); });
    EXPECT_TRUE(e.hinweis().contains(e.teilen.dateien.last())) << e.hinweis().toStdString();
    EXPECT_EQ(e.gespeichert(b.id).status, BestellungStatus::entwurf);
    EXPECT_TRUE(e.teilen.dateien.last().endsWith(u".pdf"_s));
    EXPECT_EQ(e.teilen.betreffe.last(), u"Bestellung "_s + b.nummer);
    // With no address on the order, none is put on the clipboard for the user to paste.
    EXPECT_TRUE(e.teilen.ablage.isEmpty());
    // This outcome comes last because it ends the draft state the steps above depend on.
    e.teilen.ausgang = Teilen::Ausgang::geteilt;
    fensterdruck::druecke(knopf);
    cloudtest::warteBis([&] { return e.gespeichert(b.id).status == BestellungStatus::bestellt; });

    // The access is set before the next page is opened, so the page finds it when it works out its
    // channels.
    e.grosshandel.zugang = GrosshandelKanaele {{true, true, false, anfragen::Kanal::oci}, {}, {}};
    const BestellungModel mit =
        e.anlegen({BestellPositionModel::neu(u"Kabel"_s, 5, 89)}, u"nord@x.de"_s);
    seite = e.oeffne(mit.id);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->findChild<QPushButton *>(u"bestellungBestellen"_s)->text(),
              u"Bestellen · OCI"_s);
    // The preferred channel leads, then the e-mail way, then UGL. The button takes the first and
    // the menu the rest. The e-mail way is there because this order was created with an address.
    EXPECT_EQ(seite->kanaele(),
              (QList {anfragen::Kanal::oci, anfragen::Kanal::manuell, anfragen::Kanal::ugl}));
    EXPECT_TRUE(seite->findChild<QToolButton *>(u"bestellungAndererKanal"_s)->isVisible());
    // The first order has no address, so its list lacks manuell although the access is the same.
    seite = e.oeffne(b.id);
    EXPECT_EQ(seite->kanaele(), (QList {anfragen::Kanal::oci, anfragen::Kanal::ugl}));
}

// The bar's share symbol hands the paper under its stored name to the mail program; unlike the
// e-mail way of the order button it leaves a draft a draft, even when the share is reported done,
// and where no program takes it the page says where the file lies.
TEST(BestellungBearbeiten, PdfTeilenOhneStatuswechsel)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e;
    const BestellungModel b = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990)});
    BestellungDetailSeite *seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    auto *teilen = seite->findChild<QPushButton *>(u"bestellungPdfTeilen"_s);
    ASSERT_TRUE(teilen);
    EXPECT_EQ(teilen->toolTip(), u"PDF teilen / per E-Mail"_s);
    e.teilen.ausgang = Teilen::Ausgang::geteilt;
    fensterdruck::druecke(teilen);
    cloudtest::warteBis([&] { return e.teilen.dateien.size() == 1; });
    // Guards the calls of first() below, which need a list that is not empty.
    ASSERT_EQ(e.teilen.dateien.size(), 1);
    // Blanks in the order's number become underscores in the file name. The number is copied first
    // because replace changes the string it is called on and b is const.
    EXPECT_EQ(QFileInfo(e.teilen.dateien.first()).fileName(),
              u"Bestellung_"_s + QString(b.nummer).replace(u' ', u'_') + u".pdf"_s);
    EXPECT_EQ(e.teilen.betreffe.first(), u"Bestellung "_s + b.nummer);
    // Gives a wrongly triggered change of state the chance to happen before the draft is checked.
    QApplication::processEvents();
    EXPECT_EQ(e.gespeichert(b.id).status, BestellungStatus::entwurf);
    EXPECT_TRUE(e.teilen.ablage.isEmpty()) << "no address is put on the clipboard";

    // no program took it: the page says where the paper lies instead of nothing at all
    e.teilen.ausgang = Teilen::Ausgang::nichtGeoeffnet;
    fensterdruck::druecke(teilen);
    // The paper is handed over first and the notice comes after the answer, so the two are awaited
    // one after the other.
    cloudtest::warteBis([&] { return e.teilen.dateien.size() == 2; });
    cloudtest::warteBis([&] { return e.hinweis().startsWith(u"Kein Mail-Programm"_s); });
    EXPECT_TRUE(e.hinweis().contains(e.teilen.dateien.last())) << e.hinweis().toStdString();
}

// EDIFACT from the card: a supplier without GLN writes nothing; with one the file is written
// and its reference stored. An answer naming another order changes nothing; one for this
// order stores its state, time and date; an invoice with a price deviation is red and lists it.
TEST(BestellungBearbeiten, EdifactKarte)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e;
    const BestellungModel b = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990)});
    BestellungDetailSeite *seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->findChild<QLabel *>(u"edifactMatch"_s)->text(), u"Match: offen"_s);
    EXPECT_EQ(seite->findChild<QLabel *>(u"edifactOrders"_s)->text(), u"—"_s);
    // The refusal comes within the press itself, which is why the notice is read without waiting.
    // The count of 0 shows that the GLN is checked before the service is called.
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"edifactOrdersKnopf"_s));
    EXPECT_EQ(e.hinweis(),
              u"Elektro Nord hat keine GLN — bitte im Lieferanten-Stammdatensatz pflegen."_s);
    EXPECT_EQ(e.edifact.ordersAufrufe, 0);

    // The page stays open while the supplier changes, so the GLN must be read anew at the press
    // and not kept from the opening.
    cloudtest::warte(e.u.kontext->lieferanten().liste().aktualisieren(
        u"L1"_s, [](LieferantModel &l) { l.glnNummer = u"4012345000009"_s; }));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"edifactOrdersKnopf"_s));
    // R1 means the first call of the fake: the refused press did not use up a reference.
    cloudtest::warteBis([&] { return e.gespeichert(b.id).ediOrdersReferenz == u"R1"_s; });
    // The file takes the name the service returned and lies in the folder given as belegOrdner.
    EXPECT_TRUE(QFile::exists(
        QDir(e.u.tmp.filePath(u"belege"_s)).filePath(u"ORDERS_"_s + b.nummer + u".EDI"_s)));
    cloudtest::warteBis(
        [&] { return seite->findChild<QLabel *>(u"edifactOrders"_s)->text() == u"Ref R1"_s; });

    // A real file for the choice to return. Its text does not decide the outcome, because the fake
    // ignores what it is given.
    QFile datei(e.u.tmp.filePath(u"antwort.edi"_s));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("UNH+1+ORDRSP:D:96A:UN'");
    datei.close();
    e.dateiWahl.oeffnenAntwort = datei.fileName();
    const QDateTime termin(QDate(2026, 3, 20), QTime(0, 0));
    // State, delivery date, number of lines and order number. The answer is complete and readable
    // except that it names another order, so the refusal can come from that number alone.
    e.edifact.antwort =
        BestellEdifact::Antwort {u"teilweise"_s, termin, 1, u"BE-1999-0000001"_s, {}};
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"edifactOrdrspKnopf"_s));
    EXPECT_TRUE(e.hinweis().startsWith(u"ORDRSP-Import fehlgeschlagen: Die Datei gehört zu "
                                       "Bestellung BE-1999-0000001"_s))
        << e.hinweis().toStdString();
    // The refusal must come before anything is stored, otherwise this order would carry another
    // one's confirmation.
    EXPECT_FALSE(e.gespeichert(b.id).ediOrdrspEingegangen);

    // Only the number changes, so the same answer is now accepted.
    e.edifact.antwort->bestellnummer = b.nummer;
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"edifactOrdrspKnopf"_s));
    cloudtest::warteBis([&] { return e.hinweis().startsWith(u"ORDRSP eingelesen"_s); });
    EXPECT_EQ(e.gespeichert(b.id).ediOrdrspStatus, u"teilweise"_s);
    EXPECT_EQ(e.gespeichert(b.id).liefertermin, termin);
    // The count of 1 from the answer gives the singular "Position" in the notice.
    EXPECT_EQ(e.hinweis(), u"ORDRSP eingelesen — Status: teilweise, 1 Position"_s);
    EXPECT_EQ(e.dateiWahl.letzterTitel, u"ORDRSP-Datei wählen"_s);

    // The state, the gross total in cents and the list of deviations. 119000 cents appear in the
    // notice below as 1190,00 €.
    e.edifact.rechnung = BestellEdifact::Rechnung {
        u"abweichung_preis"_s, 119000, {u"Preis Panel (4011): Soll 49.90 €, Rg 51.00 €"_s}, {}, {}};
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"edifactInvoicKnopf"_s));
    cloudtest::warteBis([&] { return e.hinweis().startsWith(u"INVOIC eingelesen"_s); });
    EXPECT_EQ(e.gespeichert(b.id).ediMatchStatus, u"abweichung_preis"_s);
    // The deviations open in a window of their own, besides the notice and the stored state. It is
    // dismissed before the test goes back to the page.
    QDialog *abw = bbDialog<QDialog>(u"bestellungWarnungen"_s);
    ASSERT_TRUE(abw);
    EXPECT_EQ(abw->windowTitle(), u"3-Wege-Match-Abweichungen"_s);
    EXPECT_EQ(e.hinweis(), u"INVOIC eingelesen — Match: abweichung_preis, RG-Brutto 1190,00 €"_s);
    fensterdruck::abbrechen(abw);
    EXPECT_EQ(seite->findChild<QLabel *>(u"edifactMatch"_s)->text(), u"Match: abweichung_preis"_s);
    // Pictures in two themes and two widths, taken only on request. The theme is put back
    // afterwards because the test goes on.
    if (bildschirmfotos::gewuenscht()) {
        for (const bool dunkel : {false, true})
            for (const int breite : {1000, 1400}) {
                AppDesign::anwenden(*qApp,
                                    dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
                e.u.fenster.resize(breite, 1400);
                for (int i = 0; i < 3; ++i)
                    QApplication::processEvents();
                e.u.foto(u"bestellung-edifact-"_s + (dunkel ? u"dunkel-"_s : u"hell-"_s)
                         + QString::number(breite));
            }
        testthema::anwenden();
    }

    // An empty answer stands for a file choice that was cancelled. The reply is cleared as well,
    // so an import that ran regardless would throw.
    e.dateiWahl.oeffnenAntwort.reset();
    e.edifact.antwort.reset();
    const BestellungModel vorher = e.gespeichert(b.id);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"edifactDesadvKnopf"_s));
    QApplication::processEvents();
    // The whole order is compared, not just its delivery fields, so any write after the cancelled
    // choice would show.
    EXPECT_EQ(e.gespeichert(b.id), vorher);
}

// While another user holds the order's lock, the actions above the body do not run either: no
// order goes out, no receipt or line dialog opens; the holder's release opens them again.
TEST(BestellungBearbeiten, FremdeSperreSperrtAuchDieAktionen)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e(true);
    // A second user needs a complete context of his own, with his own folder and test clock. Locks
    // are kept per user, so one context could not play both sides.
    auto bernd = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        e.u.tmp.filePath(u"b"_s), std::make_unique<TestUhr>(), e.u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    bernd->starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    cloudtest::warte(bernd->anmeldung().registrieren(u"bernd@licht.de"_s, u"geheim1"_s));
    cloudtest::warteAufRechte(*bernd);
    // Bernd may edit the order too, so he may hold its lock
    BestellungModel geteilt =
        BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, e.u.kontext->uhr().jetzt());
    geteilt.positionen = {BestellPositionModel::neu(u"Panel"_s, 10, 4990)};
    geteilt.vollzugriffUids = {bernd->anmeldung().nutzer()->uid};
    const BestellungModel b = cloudtest::warte(e.l->bestellungAnlegen(geteilt));
    cloudtest::warte(e.l->alsBestelltMarkieren(b.id));
    // Both contexts run on their own test clock, so a round moves both by 100 ms and then gives
    // pending work up to 20 ms of real time. After 200 rounds, 20 seconds of test time, it gives
    // up silently; the caller therefore asserts the condition afterwards.
    const auto spule = [&](const std::function<bool()> &bis) {
        for (int runde = 0; runde < 200 && !bis(); ++runde) {
            dynamic_cast<TestUhr &>(e.u.kontext->uhr()).vorspulen(100);
            dynamic_cast<TestUhr &>(bernd->uhr()).vorspulen(100);
            (void)cloudtest::warteBisHoechstens(bis, std::chrono::milliseconds(20));
        }
    };
    // The result is kept in a variable to the end of the test, so the document stays open for the
    // second user while the page is checked.
    auto halt = bernd->kollaboration().dokumentOeffnen(DokumentArt::bestellung, b.id);
    DokumentSperre *bernds = bernd->kollaboration().dokumentSperre(DokumentArt::bestellung, b.id);
    // The lock must be held before the page opens here, or this user's page could get it first.
    spule([&] { return bernds->zustand().hatLock; });
    ASSERT_TRUE(bernds->zustand().hatLock);

    BestellungDetailSeite *seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    auto *guard = seite->findChild<LockGuard *>(u"lockGuard"_s);
    ASSERT_TRUE(guard);
    // The page learns of the other user's lock only with some delay, so the guard's state is
    // awaited before anything is pressed.
    spule([&] { return guard->gesperrt(); });
    ASSERT_TRUE(guard->gesperrt());
    // The button lies outside the guarded body, so the press gets through and the action itself
    // has to refuse with a notice.
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"bestellungBestellen"_s));
    EXPECT_EQ(e.hinweis(), u"Die Bestellung wird gerade von jemand anderem bearbeitet."_s);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"bestellungWareneingang"_s));
    QApplication::processEvents();
    // Runs over the top-level widgets because a dialog opens as a window of its own and would not
    // be found under the page.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->objectName() == u"wareneingangDialog"_s);
    EXPECT_TRUE(e.teilen.dateien.isEmpty());
    // The button for a new line is hidden while the lock is another's, so the line dialog cannot
    // be reached at all.
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"bestellungPositionNeu"_s)->isVisible());
}

// Leaving the order's page keeps its lock, renewed while the user is elsewhere; back on it,
// "Freigeben" in the banner gives the lock up and nothing takes it again.
TEST(BestellungBearbeiten, SperreBleibtNachDemVerlassenBisFreigeben)
{
    using namespace bestellbearbeitentest;
    BbUmgebung e(true);
    const BestellungModel b = e.anlegen({BestellPositionModel::neu(u"Panel"_s, 10, 4990)});
    // The lock is read from the document store and not from the page, so it can be checked while
    // no page is open.
    const QString pfad = kollaboration::dokumentLockPfad(DokumentArt::bestellung, b.id);
    const auto lock = [&] { return cloudtest::warte(e.u.kontext->dokumente().lies(pfad)); };
    // The time up to which the lock is valid without a renewal; a later value proves that one was
    // written.
    const auto bis = [&] { return lock().daten.value(u"heartbeatBis"_s).zeit(); };
    auto &uhr = dynamic_cast<TestUhr &>(e.u.kontext->uhr());

    // Leaving deletes the page. A QPointer turns null then, which is what the wait after the press
    // on the back button looks for; a plain pointer would dangle.
    QPointer<BestellungDetailSeite> seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QWidget *>(u"eigenerLockIndikator"_s)->isVisible(); }));
    fensterdruck::druecke(seite->findChild<QWidget *>(u"zurueckKnopf"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return seite.isNull(); }));

    for (int runde = 0; runde < 3; ++runde) {
        // Read before the clock moves, so that the comparison starts from the value prior to this
        // round's renewal.
        const auto vorher = bis();
        // Three rounds of 30 seconds show a renewal that goes on, not one last write on leaving.
        uhr.vorspulen(30'000);
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bis() > vorher; }))
            << "Runde " << runde;
    }
    // The renewals must not have changed the holder.
    EXPECT_EQ(lock().daten.value(u"gehaltenVonUid"_s).textOder(),
              e.u.kontext->anmeldung().nutzer()->uid);

    // A new page object, so the indicator is looked up again.
    seite = e.oeffne(b.id);
    ASSERT_TRUE(seite);
    QWidget *eigen = seite->findChild<QWidget *>(u"eigenerLockIndikator"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return eigen->isVisible(); }));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"lockFreigeben"_s));
    // Giving the lock up removes its document; it is not merely marked as free.
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !lock().existiert; }));
    // The same 30 seconds that brought a renewal in the rounds above. Were the renewal still
    // running, or the page taking the lock anew, the document would be back.
    uhr.vorspulen(30'000);
    QApplication::processEvents();
    EXPECT_FALSE(lock().existiert);
    // under the free lock the page still edits
    EXPECT_FALSE(seite->findChild<LockGuard *>(u"lockGuard"_s)->gesperrt());
}
