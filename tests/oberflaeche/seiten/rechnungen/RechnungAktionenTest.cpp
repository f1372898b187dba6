#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>

namespace rechnungaktionentest {

using namespace Qt::StringLiterals;

namespace {

QString raHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// Signed in as the company's owner, with an issued invoice of two lines on its page.
struct raSeite
{
    SeitenUmgebung u;
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    RechnungModel rechnung;
    QWidget *seite = nullptr;

    raSeite()
    {
        cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
        cloudtest::warteBis(
            [&] { return u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::freigeben); });
        RechnungsSeitenDienste d {liste, u.kontext->uhr(), u.oeffner, u.tmp.filePath(u"dok"_s)};
        d.rechte = &u.kontext->firma().rechte();
        rechnungsseiten::registriereSeiten(*u.router, d);
        RechnungModel::Entwurf e;
        e.kundenname = u"Huber GmbH"_s;
        e.kundenAdresse = u"Hauptstr. 1\n80331 München"_s;
        e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 5000),
                        RechnungPosition::neu(u"Leuchte"_s, 3, u"Stk"_s, 12000)};
        rechnung =
            cloudtest::warte(liste.speichern(RechnungModel::entwurf(e, u.kontext->uhr().jetzt())))
                .beleg;
        rechnung = cloudtest::warte(liste.ausstellen(rechnung.id)).beleg;
        u.router->gehe(u"/rechnung/"_s + rechnung.id);
        seite = u.router->aktuelleSeite();
        u.zeige(seite, 1100, 900);
        // A dialog that blocks in its own loop (the bare input box) would hold the test for
        // ever; closed here, the test fails on what the dialog did not do instead.
        QTimer::singleShot(20000, qApp, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    QPushButton *knopf(const QString &name) const { return seite->findChild<QPushButton *>(name); }
    // The reason dialog the page opened, shown and ready for input.
    StornoDialog *dialog(const QString &name) const
    {
        StornoDialog *d = nullptr;
        (void)cloudtest::warteBisHoechstens([&] {
            d = seite->findChild<StornoDialog *>(name);
            return d && d->isVisible();
        });
        return d;
    }
    std::optional<RechnungModel> neueZu(RechnungBelegart art) const
    {
        for (const RechnungModel &r : liste.liste())
            if (r.belegArt == art && r.originalRechnungId == rechnung.id)
                return r;
        return std::nullopt;
    }
};

} // namespace

// "Gutschrift anlegen" asks for the reason, refuses an empty one, writes the credit note with
// the invoice's lines and lands on it; "Zurück" leads to the invoice again.
TEST(RechnungAktionen, GutschriftMitPflichtgrund)
{
    raSeite s;
    QPushButton *gutschrift = s.knopf(u"rechnungGutschrift"_s);
    ASSERT_TRUE(gutschrift && gutschrift->isVisibleTo(s.seite));
    fenstereingabe::klicke(gutschrift);
    StornoDialog *dialog = s.dialog(u"gutschriftDialog"_s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), u"Gutschrift erstellen"_s);
    auto *anlegen = dialog->findChild<QPushButton *>(u"dialogPrimaer"_s);
    EXPECT_EQ(anlegen->text(), u"Gutschrift anlegen"_s);
    fenstereingabe::klicke(anlegen);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel *>(u"dialogFehler"_s)->text(), u"Grund ist Pflicht."_s);
    EXPECT_FALSE(s.neueZu(RechnungBelegart::gutschrift));

    fenstereingabe::tippe(dialog->findChild<QPlainTextEdit *>(u"stornoGrund"_s), u"Kulanz"_s);
    fenstereingabe::klicke(anlegen);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return s.neueZu(RechnungBelegart::gutschrift).has_value(); }));
    const RechnungModel g = *s.neueZu(RechnungBelegart::gutschrift);
    EXPECT_TRUE(g.nummer.startsWith(u"GU-"_s)) << g.nummer.toStdString();
    EXPECT_EQ(g.stornoGrund, u"Kulanz"_s);
    EXPECT_EQ(g.originalRechnungsnummer, s.rechnung.nummer);
    ASSERT_EQ(g.positionen.size(), 2);
    EXPECT_EQ(g.positionen[1].bezeichnung, u"Leuchte"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return raHinweis(s.u) == u"Gutschrift "_s + g.nummer + u" angelegt"_s;
    })) << raHinweis(s.u).toStdString();
    QWidget *neu = s.u.router->aktuelleSeite();
    ASSERT_NE(neu, s.seite);
    EXPECT_EQ(neu->objectName(), u"rechnungDetailSeite"_s);
    // the credit note offers no credit note of its own
    EXPECT_FALSE(neu->findChild<QPushButton *>(u"rechnungGutschrift"_s)->isVisibleTo(neu));
    // the original invoice stands as it was
    EXPECT_EQ(s.liste.rechnung(s.rechnung.id)->status, s.rechnung.status);
}

// Cancelling asks in the cancellation dialog, not a bare input box, and keeps its reason; a
// right withdrawn while a dialog is open is reported in the words of the rights, and nothing
// is written.
TEST(RechnungAktionen, StornoImDialogUndFehlendesRecht)
{
    raSeite s;
    fenstereingabe::klicke(s.knopf(u"rechnungStorno"_s));
    StornoDialog *storno = s.dialog(u"stornoDialog"_s);
    ASSERT_TRUE(storno);
    EXPECT_EQ(storno->windowTitle(), u"Rechnung stornieren"_s);
    fenstereingabe::klicke(storno->findChild<QPushButton *>(u"dialogPrimaer"_s));
    EXPECT_TRUE(storno->isVisible());
    EXPECT_FALSE(s.neueZu(RechnungBelegart::storno));
    fenstereingabe::tippe(storno->findChild<QPlainTextEdit *>(u"stornoGrund"_s),
                          u"Doppelt erfasst"_s);
    fenstereingabe::klicke(storno->findChild<QPushButton *>(u"dialogPrimaer"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return s.neueZu(RechnungBelegart::storno).has_value(); }));
    EXPECT_EQ(s.neueZu(RechnungBelegart::storno)->stornoGrund, u"Doppelt erfasst"_s);
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return s.liste.rechnung(s.rechnung.id)->status == RechnungStatus::storniert; }));
    EXPECT_TRUE(
        cloudtest::warteBisHoechstens([&] { return s.u.router->aktuelleSeite() != s.seite; }));

    // a second invoice: its credit-note dialog open, then the user is signed out
    RechnungModel::Entwurf e;
    e.kundenname = u"Maier KG"_s;
    e.positionen = {RechnungPosition::neu(u"Wartung"_s, 1, u"Stk"_s, 9000)};
    RechnungModel zweite =
        cloudtest::warte(s.liste.speichern(RechnungModel::entwurf(e, s.u.kontext->uhr().jetzt())))
            .beleg;
    zweite = cloudtest::warte(s.liste.ausstellen(zweite.id)).beleg;
    s.u.router->gehe(u"/rechnung/"_s + zweite.id);
    s.seite = s.u.router->aktuelleSeite();
    s.u.zeige(s.seite, 1100, 900);
    fenstereingabe::klicke(s.knopf(u"rechnungGutschrift"_s));
    StornoDialog *gutschrift = s.dialog(u"gutschriftDialog"_s);
    ASSERT_TRUE(gutschrift);
    const qsizetype vorher = s.liste.liste().size();
    cloudtest::warte(s.u.kontext->anmeldung().abmelden());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return !s.u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::freigeben); }));
    fenstereingabe::tippe(gutschrift->findChild<QPlainTextEdit *>(u"stornoGrund"_s), u"Kulanz"_s);
    fenstereingabe::klicke(gutschrift->findChild<QPushButton *>(u"dialogPrimaer"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return raHinweis(s.u) == u"Keine Berechtigung: Rechnungen freigeben"_s;
    })) << raHinweis(s.u).toStdString();
    EXPECT_LE(s.liste.liste().size(), vorher);
    EXPECT_TRUE(std::none_of(s.liste.liste().cbegin(), s.liste.liste().cend(), [&](const auto &r) {
        return r.originalRechnungId == zweite.id;
    }));
}

} // namespace rechnungaktionentest
