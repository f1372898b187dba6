// The data maintenance overview counts each kind's documents as its query answers, and a new
// document changes only its own row: the row the user stands on stays, with the keyboard focus.
// A person erased in the cloud is erased on the device that asked for it, without a sync.

#include "oberflaeche/seiten/datenpflege/DatenpflegeSeite.h"

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../SeitenGestaltUmgebung.h"
#include "oberflaeche/design/ListenZeile.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/datenpflege/DatenpflegeBereich.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/sync/VollSync.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace datenpflegeseitetest {

using namespace Qt::StringLiterals;

namespace {

QString untertitel(QWidget *seite, const QString &sammlung)
{
    auto *zeile = seite->findChild<ListenZeile *>(u"art_"_s + sammlung);
    auto *text = zeile ? zeile->findChild<QLabel *>(u"zeilenUntertitel"_s) : nullptr;
    return text ? text->text() : QString();
}

} // namespace

TEST(DatenpflegeSeite, NeuerBelegZaehltNurInSeinerZeile)
{
    SeitenUmgebung u;
    AppKontext &k = *u.kontext;
    DatenpflegeBereich &bereich = seitengestalttest::datenpflegeMitBelegen(k);
    seitengestalttest::StilleDateiWahl wahl;
    auto *seite = new DatenpflegeSeite(bereich, wahl, u.router.get());
    u.zeige(seite, 1000, 800);
    // one invoice past its ten years, one kept; the customer and the quote in rows of their own
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return untertitel(seite, u"rechnungen"_s).startsWith(u"2 insgesamt"_s)
            && untertitel(seite, u"angebote"_s).startsWith(u"1 insgesamt"_s);
    })) << untertitel(seite, u"rechnungen"_s).toStdString();
    EXPECT_EQ(untertitel(seite, u"rechnungen"_s),
              u"2 insgesamt · 1 frist-abgelaufen · 1 aufbewahrt"_s);
    const QString angebote = untertitel(seite, u"angebote"_s);
    QPointer<ListenZeile> rechnungen = seite->findChild<ListenZeile *>(u"art_rechnungen"_s);
    QPointer<ListenZeile> angebotsZeile = seite->findChild<ListenZeile *>(u"art_angebote"_s);
    angebotsZeile->setFocus(Qt::TabFocusReason);

    CloudMap neu {{u"id"_s, u"r3"_s},
                  {u"eigentuemerId"_s, bereich.uid()},
                  {u"nummer"_s, u"RE-2026-004"_s},
                  {u"kundeName"_s, u"Hotel Seeblick"_s},
                  {u"datum"_s, u"2026-01-20"_s}};
    cloudtest::warte(k.dokumente().setze(u"rechnungen/r3"_s, neu, Schreibart::ersetzen));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return untertitel(seite, u"rechnungen"_s).startsWith(u"3 insgesamt"_s);
    })) << untertitel(seite, u"rechnungen"_s).toStdString();
    EXPECT_EQ(untertitel(seite, u"rechnungen"_s),
              u"3 insgesamt · 1 frist-abgelaufen · 2 aufbewahrt"_s);
    EXPECT_EQ(untertitel(seite, u"angebote"_s), angebote);
    // the rows were kept, not built again: the focus stays where the user left it
    EXPECT_TRUE(rechnungen);
    ASSERT_TRUE(angebotsZeile);
    EXPECT_TRUE(angebotsZeile->hasFocus());
    u.stapel->removeWidget(seite);
    delete seite;
}

// The customer's copy on this device is the one the customer list and every document page
// read: after "Anonymisieren (Cascade)" it no longer names him, though no sync was pressed.
TEST(DatenpflegeSeite, AnonymisierterKundeAuchAufDemGeraet)
{
    SeitenUmgebung u;
    AppKontext &k = *u.kontext;
    DatenpflegeBereich &bereich = seitengestalttest::datenpflegeMitBelegen(k);
    (void)cloudtest::warte(k.vollSync().syncAlle());
    KundenListeNotifier &kunden = k.kunden().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return kunden.kunde(u"k1"_s) && kunden.kunde(u"k1"_s)->firma == u"Elektro Maier KG"_s;
    }));

    seitengestalttest::StilleDateiWahl wahl;
    auto *seite = new DatenpflegeSeite(bereich, wahl, u.router.get());
    u.zeige(seite, 1000, 800);
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"reiter1"_s));
    QWidget *zeile = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return (zeile = seite->findChild<QWidget *>(u"person_k1"_s)) != nullptr; }));
    fensterdruck::druecke(zeile);
    QPushButton *anonym = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        anonym = seite->findChild<QPushButton *>(u"personAnonymisieren"_s);
        return anonym && anonym->isVisible();
    }));
    fensterdruck::druecke(anonym);
    QWidget *dialog = nullptr;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        dialog = QApplication::activeModalWidget();
        return dialog && dialog->objectName() == u"begruendungDialog"_s;
    }));
    auto *feld = dialog->findChild<QWidget *>(u"begruendung"_s);
    ASSERT_TRUE(feld);
    fensterdruck::druecke(feld);
    for (const char c : QByteArray("Loeschantrag vom 02.01.2027"))
        QTest::keyClick(dialog->windowHandle(), c);
    fensterdruck::druecke(dialog->findChild<QPushButton *>(u"begruendungBestaetigen"_s));

    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return kunden.kunde(u"k1"_s) && kunden.kunde(u"k1"_s)->firma == u"[anonymisiert]"_s;
    })) << (kunden.kunde(u"k1"_s) ? kunden.kunde(u"k1"_s)->firma.toStdString() : "fehlt");
    const auto geraet = kunden.kunde(u"k1"_s);
    EXPECT_TRUE(geraet->ansprechpartner.isEmpty());
    // what the cloud holds and what the device holds is one record
    const auto wolke = cloudtest::warte(k.dokumente().lies(u"kunden/k1"_s));
    EXPECT_EQ(wolke.daten.value(u"firma"_s).textOder(), u"[anonymisiert]"_s);
    u.stapel->removeWidget(seite);
    delete seite;
}

} // namespace datenpflegeseitetest
