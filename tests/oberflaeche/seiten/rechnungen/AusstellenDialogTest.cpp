#include "oberflaeche/seiten/rechnungen/AusstellenDialog.h"

#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <gtest/gtest.h>

namespace ausstellendialogtest {

using namespace Qt::StringLiterals;

void drueckeIn(QWidget *fenster, QWidget *ziel)
{
    QTest::mouseClick(
        fenster->windowHandle(), Qt::LeftButton, {}, ziel->mapTo(fenster, ziel->rect().center()));
}

void tippeIn(QWidget *fenster, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(fenster->windowHandle(), Qt::Key_Return);
        else
            QTest::keyClick(fenster->windowHandle(), c.toLatin1());
    }
}

// Before issuing, the invoice names what § 14 UStG asks for and it lacks, offers the settings
// for the company's part and a field for the customer's address, and is dated as chosen; it is
// not issued while the customer's address is missing.
TEST(AusstellenDialog, NenntFehlendePflichtangabenUndNimmtDasDatum)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    RechnungsSeitenDienste d {liste, u.kontext->uhr(), u.oeffner, u.tmp.filePath(u"dok"_s)};
    d.profil = &u.kontext->konto().nutzerprofil();
    d.rechte = &u.kontext->firma().rechte();
    rechnungsseiten::registriereSeiten(*u.router, d);
    RechnungModel::Entwurf e;
    e.kundenname = u"Anna Schmidt"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 2, u"h"_s, 6500)};
    const RechnungModel r =
        cloudtest::warte(liste.speichern(RechnungModel::entwurf(e, u.kontext->uhr().jetzt())))
            .beleg;
    u.router->gehe(u"/rechnung/"_s + r.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 800);
    auto *ausstellen = seite->findChild<QPushButton *>(u"rechnungAusstellen"_s);
    ASSERT_TRUE(ausstellen && ausstellen->isVisible());
    drueckeIn(&u.fenster, ausstellen);

    auto *dialog = seite->findChild<AusstellenDialog *>(u"ausstellenDialog"_s);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QString fehlt = dialog->findChild<QLabel *>(u"ausstellenFehlt"_s)->text();
    for (const QString &angabe : {u"Steuernummer oder USt-IdNr."_s,
                                  u"IBAN"_s,
                                  u"Anschrift des Unternehmens"_s,
                                  u"Anschrift des Kunden"_s})
        EXPECT_TRUE(fehlt.contains(angabe)) << angabe.toStdString() << fehlt.toStdString();
    auto *bestaetigen = dialog->findChild<QPushButton *>(u"ausstellenBestaetigen"_s);
    EXPECT_EQ(bestaetigen->text(), u"Trotzdem ausstellen"_s);
    ASSERT_TRUE(dialog->findChild<QPushButton *>(u"ausstellenEinstellungen"_s));

    // without the customer's address the invoice stays a draft
    drueckeIn(dialog, bestaetigen);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(liste.rechnung(r.id)->status, RechnungStatus::entwurf);

    auto *adresse = dialog->findChild<QPlainTextEdit *>(u"ausstellenKundenAdresse"_s);
    ASSERT_TRUE(adresse);
    drueckeIn(dialog, adresse);
    tippeIn(dialog, u"Ringstr. 5\n53111 Bonn"_s);
    EXPECT_EQ(adresse->toPlainText(), u"Ringstr. 5\n53111 Bonn"_s);

    // dated back by stepping the day down with the arrow key, at most to the first of the month
    const QDate heute = u.kontext->uhr().jetzt().date();
    const int schritte = std::min(3, heute.day() - 1);
    const QDate gewaehlt = heute.addDays(-schritte);
    auto *datum = dialog->findChild<QDateEdit *>(u"ausstellenDatum"_s);
    ASSERT_TRUE(datum);
    EXPECT_EQ(datum->date(), heute);
    drueckeIn(dialog, datum);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Home);
    for (int i = 0; i < schritte; ++i)
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(datum->date(), gewaehlt);

    drueckeIn(dialog, bestaetigen);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return liste.rechnung(r.id)->status == RechnungStatus::erstellt; }));
    const RechnungModel ausgestellt = *liste.rechnung(r.id);
    EXPECT_EQ(ausgestellt.erstelltAm.date(), gewaehlt);
    EXPECT_EQ(ausgestellt.kundenAdresse, u"Ringstr. 5\n53111 Bonn"_s);
    EXPECT_FALSE(ausgestellt.nummer.isEmpty());
}

// A date typed into the field is the invoice's date; one the field cannot take keeps the dialog
// open and says why, instead of issuing the invoice under the date the field held before.
TEST(AusstellenDialog, GetipptesDatumZaehlt)
{
    SeitenUmgebung u;
    const QDate heute(2026, 3, 9);
    const struct
    {
        const char *getippt;
        std::optional<QDate> datum;
    } faelle[] = {{"05", QDate(2026, 3, 5)}, {"20", std::nullopt}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.getippt);
        AusstellenDialog dialog({{}, heute, u"Anna Schmidt"_s, u"Ringstr. 5\n53111 Bonn"_s, {}},
                                &u.fenster);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto *datum = dialog.findChild<QDateEdit *>(u"ausstellenDatum"_s);
        drueckeIn(&dialog, datum);
        // the day selected as a user marks it, then typed over
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Home);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
        tippeIn(&dialog, QString::fromLatin1(f.getippt));
        QApplication::processEvents();
        ASSERT_EQ(datum->text(), QString::fromLatin1(f.getippt) + u".03.2026"_s);
        drueckeIn(&dialog, dialog.findChild<QPushButton *>(u"ausstellenBestaetigen"_s));
        QApplication::processEvents();
        if (f.datum) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.wahl().rechnungsdatum, *f.datum);
        } else {
            EXPECT_TRUE(dialog.isVisible());
            auto *fehler = dialog.findChild<QLabel *>(u"dialogFehler"_s);
            ASSERT_TRUE(fehler);
            EXPECT_TRUE(fehler->isVisible());
            EXPECT_TRUE(fehler->text().startsWith(
                u"Das Rechnungsdatum 20.03.2026 liegt außerhalb von 09.03.2025 bis 09.03.2026"_s))
                << fehler->text().toStdString();
        }
    }
}

// A date is taken as typed however the user went into the field: clicked at its day and typed
// in full, Home and the day or the whole date, or everything marked with Ctrl+A and typed over;
// the field held today (03.12.2026) and gives the day typed, not the one it held.
TEST(AusstellenDialog, DatumWieGetippt)
{
    SeitenUmgebung u;
    const QDate heute(2026, 12, 3);
    const struct
    {
        const char *wie;
        bool pos1;
        const char *getippt;
        QDate datum;
        bool allesMarkiert = false;
    } faelle[] = {
        {"ganz getippt", false, "01.12.2026", QDate(2026, 12, 1)},
        {"ganz getippt, anderer Monat", false, "05.11.2026", QDate(2026, 11, 5)},
        {"Pos1 und Tag", true, "01", QDate(2026, 12, 1)},
        {"Pos1 und ganz", true, "28.11.2026", QDate(2026, 11, 28)},
        {"Strg+A und ganz", false, "01.12.2026", QDate(2026, 12, 1), true},
        {"Strg+A, anderer Monat", false, "15.06.2026", QDate(2026, 6, 15), true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.wie);
        AusstellenDialog dialog({{}, heute, u"Anna Schmidt"_s, u"Ringstr. 5\n53111 Bonn"_s, {}},
                                &u.fenster);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto *datum = dialog.findChild<QDateEdit *>(u"ausstellenDatum"_s);
        ASSERT_TRUE(datum);
        // a click on the day, where a user starts a date
        QTest::mouseClick(dialog.windowHandle(),
                          Qt::LeftButton,
                          {},
                          datum->mapTo(&dialog, QPoint(10, datum->height() / 2)));
        if (f.pos1)
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Home);
        if (f.allesMarkiert)
            QTest::keyClick(dialog.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        tippeIn(&dialog, QString::fromLatin1(f.getippt));
        QApplication::processEvents();
        EXPECT_EQ(datum->date(), f.datum) << datum->text().toStdString();
        drueckeIn(&dialog, dialog.findChild<QPushButton *>(u"ausstellenBestaetigen"_s));
        QApplication::processEvents();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.wahl().rechnungsdatum, f.datum);
    }
}

} // namespace ausstellendialogtest
