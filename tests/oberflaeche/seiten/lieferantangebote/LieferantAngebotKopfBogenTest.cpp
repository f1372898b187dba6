#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/belege/AnfrageModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotEditorSeite.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/AnfragenBereich.h"
#include "provider/anfragen/LieferantAngebotListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace lakopfbogentest {

struct Umgebung
{
    SeitenUmgebung u;
    LieferantAngebotEditorSeite *seite = nullptr;
    KopfBogenRahmen *bogen = nullptr;

    Umgebung()
    {
        LieferantAngebotSeitenDienste d {u.kontext->anfragen().angebote(), u.kontext->uhr()};
        d.projekte = &u.kontext->projekte().liste();
        seite = new LieferantAngebotEditorSeite(d, {}, nullptr);
        u.zeige(seite, 1000, 900);
        // the page menu's first entry, as the user picks it
        auto *mehr = seite->findChild<QPushButton *>(u"laMehr"_s);
        fensterdruck::menueEintragDruecken(mehr->menu(), u"Kopfdaten bearbeiten …"_s);
        cloudtest::warteBis([&] {
            bogen = seite->findChild<KopfBogenRahmen *>();
            return bogen && bogen->isVisible();
        });
    }

    template <typename W> W *feld(const QString &name) { return bogen->findChild<W *>(name); }
    const LieferantAngebotModel &kopie() const { return *seite->kopie(); }
    // the sum bar's rows top to bottom, label and amount, the rule as "—"
    QStringList summen() const
    {
        QStringList zeilen;
        const QWidget *leiste = seite->findChild<QWidget *>(u"laSummen"_s);
        QList<const QWidget *> teile;
        for (const QWidget *w : leiste->findChildren<QWidget *>())
            if (w->isVisibleTo(leiste))
                teile << w;
        std::stable_sort(teile.begin(), teile.end(), [](const QWidget *x, const QWidget *y) {
            return x->y() != y->y() ? x->y() < y->y() : x->x() < y->x();
        });
        for (const QWidget *w : teile)
            if (const auto *l = qobject_cast<const QLabel *>(w))
                zeilen << l->text();
            else if (w->objectName() == u"laSummenLinie"_s)
                zeilen << u"—"_s;
        return zeilen;
    }
};

// The amount arithmetic: net and rate give VAT and gross, gross and rate give the net, an
// empty rate counts as 19 % while the field stays empty, an empty net stores nothing and empties
// the gross; the sum bar shows the head's amounts. A text that is no amount is named
// and refused at saving, never stored as 0.
TEST(LieferantAngebotKopfBogen, BetraegeRechnen)
{
    Umgebung t;
    ASSERT_TRUE(t.bogen);
    EXPECT_EQ(t.feld<QLineEdit>(u"laSatz"_s)->text(), u"19"_s);
    struct Fall
    {
        const char *feld;
        QString text;
        qint64 netto, mwst, brutto;
        double satz;
        QString nettoText, bruttoText;
    };
    const Fall faelle[] = {
        {"laNetto", u"100"_s, 10000, 1900, 11900, 19, u"100"_s, u"119,00"_s},
        {"laSatz", u"7"_s, 10000, 700, 10700, 7, u"100"_s, u"107,00"_s},
        {"laNetto", u"250"_s, 25000, 1750, 26750, 7, u"250"_s, u"267,50"_s},
        {"laSatz", QString(), 25000, 4750, 29750, 19, u"250"_s, u"297,50"_s},
        {"laSatz", u"0"_s, 25000, 0, 25000, 0, u"250"_s, u"250,00"_s},
        {"laBrutto", u"119"_s, 11900, 0, 11900, 0, u"119,00"_s, u"119"_s},
        {"laSatz", u"19"_s, 11900, 2261, 14161, 19, u"119,00"_s, u"141,61"_s},
        {"laBrutto", u"119"_s, 10000, 1900, 11900, 19, u"100,00"_s, u"119"_s},
        // an emptied net empties the gross too: a quote without a net has no gross
        {"laNetto", QString(), 0, 0, 0, 19, QString(), QString()},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.text.toStdString());
        fensterdruck::ersetze(t.feld<QLineEdit>(QString::fromLatin1(f.feld)), f.text);
        EXPECT_EQ(t.kopie().nettoSummeInCent, f.netto);
        EXPECT_EQ(t.kopie().mwstInCent, f.mwst);
        EXPECT_EQ(t.kopie().bruttoSummeInCent, f.brutto);
        EXPECT_DOUBLE_EQ(t.kopie().mehrwertsteuerProzent, f.satz);
        EXPECT_EQ(t.feld<QLineEdit>(u"laNetto"_s)->text(), f.nettoText);
        EXPECT_EQ(t.feld<QLineEdit>(u"laBrutto"_s)->text(), f.bruttoText);
    }
    EXPECT_EQ(t.feld<QLineEdit>(u"laSatz"_s)->text(), u"19"_s);

    fensterdruck::ersetze(t.feld<QLineEdit>(u"laSatz"_s), u"7"_s);
    fensterdruck::ersetze(t.feld<QLineEdit>(u"laNetto"_s), u"250"_s);
    // labelled rows from the header amounts, a rule, then the gross
    QApplication::processEvents();
    EXPECT_EQ(t.summen(),
              (QStringList {u"EK-Summe netto"_s,
                            u"250,00 €"_s,
                            u"MwSt 7 %"_s,
                            u"17,50 €"_s,
                            u"—"_s,
                            u"Brutto (EK)"_s,
                            u"267,50 €"_s}));

    fensterdruck::ersetze(t.feld<QLineEdit>(u"laNetto"_s), u"1,2,3"_s);
    EXPECT_TRUE(t.feld<QLabel>(u"laBetragFehler"_s)->isVisible());
    EXPECT_EQ(t.kopie().nettoSummeInCent, 120) << "the last readable entry, 1,2, stays";
    fensterdruck::ersetze(t.feld<QLineEdit>(u"laNetto"_s), u"1.234,50"_s);
    EXPECT_FALSE(t.feld<QLabel>(u"laBetragFehler"_s)->isVisible());
    EXPECT_EQ(t.kopie().nettoSummeInCent, 123450);
}

// Cash discount and days go into the copy as typed ("2,5" is 2.5) and the head card's summary
// names them; a picked date is taken at once, and an empty validity or delivery date opens the
// picker 30 or 14 days after the quote's date.
TEST(LieferantAngebotKopfBogen, SkontoUndDaten)
{
    Umgebung t;
    ASSERT_TRUE(t.bogen);
    fensterdruck::tippe(t.feld<QLineEdit>(u"laSkonto"_s), u"2,5"_s);
    fensterdruck::tippe(t.feld<QLineEdit>(u"laFrist"_s), u"10"_s);
    EXPECT_DOUBLE_EQ(t.kopie().skontoProzent, 2.5);
    EXPECT_EQ(t.kopie().skontoFristTage, 10);
    EXPECT_TRUE(t.seite->findChild<QPushButton *>(u"laKopfZeile"_s)
                    ->text()
                    .contains(u" · Skonto 2,5 % / 10 Tg"_s));

    const auto waehleTag = [&](const QString &feld, const QDate &tag) -> QDate {
        fensterdruck::druecke(t.feld<QPushButton>(feld));
        QCalendarWidget *kalender = nullptr;
        cloudtest::warteBis([&] {
            for (QCalendarWidget *k : t.bogen->findChildren<QCalendarWidget *>())
                if (k->isVisible())
                    kalender = k;
            return kalender != nullptr;
        });
        const QDate start = kalender->selectedDate();
        kalender->setSelectedDate(tag);
        QTest::keyClick(kalender->window()->windowHandle(), Qt::Key_Return);
        QApplication::processEvents();
        return start;
    };
    (void)waehleTag(u"laAngebotsdatum"_s, QDate(2026, 3, 1));
    EXPECT_EQ(t.kopie().angebotsdatum.date(), QDate(2026, 3, 1));
    EXPECT_EQ(t.feld<QPushButton>(u"laAngebotsdatum"_s)->text(), u"01.03.2026"_s);
    EXPECT_EQ(t.feld<QPushButton>(u"laGueltigBis"_s)->text(), u"—"_s);
    EXPECT_EQ(waehleTag(u"laGueltigBis"_s, QDate(2026, 4, 2)), QDate(2026, 3, 31));
    EXPECT_EQ(t.kopie().gueltigBis->date(), QDate(2026, 4, 2));
    EXPECT_EQ(waehleTag(u"laLiefertermin"_s, QDate(2026, 3, 20)), QDate(2026, 3, 15));
    EXPECT_EQ(t.kopie().lieferterminVorschlag->date(), QDate(2026, 3, 20));
    EXPECT_EQ(t.feld<QPushButton>(u"laLiefertermin"_s)->text(), u"20.03.2026"_s);
    EXPECT_EQ(waehleTag(u"laGueltigBis"_s, QDate(2026, 4, 9)), QDate(2026, 4, 2))
        << "a set date opens the picker on itself";
}

// A project is picked from the list into the copy and named with its customer; a linked
// project that is not loaded reads "kein Projekt" while the link itself stays.
TEST(LieferantAngebotKopfBogen, ProjektVerknuepfen)
{
    Umgebung t;
    ASSERT_TRUE(t.bogen);
    ProjektModel p;
    p.id = u"P-7"_s;
    p.name = u"Schule Nord"_s;
    p.kundenname = u"Stadt Kiel"_s;
    cloudtest::warte(t.u.kontext->projekte().liste().projektHinzufuegen(p));
    auto *kachel = t.feld<QPushButton>(u"laProjekt"_s);
    EXPECT_EQ(kachel->text(), u"— kein Projekt verknüpft —"_s);
    fensterdruck::druecke(kachel);
    QAbstractItemView *liste = nullptr;
    cloudtest::warteBis([&] {
        liste = t.bogen->findChild<QAbstractItemView *>(u"pickerListe"_s);
        return liste && liste->isVisible();
    });
    fensterdruck::drueckeZeile(liste, 0);
    cloudtest::warteBis([&] { return t.kopie().projektId == u"P-7"_s; });
    EXPECT_EQ(kachel->text(), u"Schule Nord\nStadt Kiel"_s);

    LieferantAngebotModel fremd = t.kopie();
    fremd.projektId = u"P-fehlt"_s;
    eingangsbetrag::Eingaben e;
    const std::unique_ptr<KopfBogenRahmen> zweiter(LieferantAngebotEditorSeite::kopfBogen(
        {fremd, e, &t.u.kontext->projekte().liste(), [] {}, {}, {}}, t.seite));
    EXPECT_EQ(zweiter->findChild<QPushButton *>(u"laProjekt"_s)->text(),
              u"— kein Projekt verknüpft —"_s);
    EXPECT_EQ(fremd.projektId, u"P-fehlt"_s);
}

} // namespace lakopfbogentest

// The inquiry tile offers the supplier's inquiries newest first, each with its lines and its
// state as stored; a press links one and takes its lines over as 10, 20 with the answered
// prices, the header amounts untouched; "Verknüpfung entfernen" keeps the lines.
TEST(LieferantAngebotKopfBogen, AnfrageVerknuepfenUndEntfernen)
{
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"lv@licht.de"_s, u"geheim123"_s));
    AnfrageListeNotifier &anfragen = u.kontext->anfragen().liste();
    cloudtest::warteBis([&] {
        return !anfragen.laedt()
            && u.kontext->firma().rechte().darf(Modul::anfragen, Recht::anlegen);
    });
    AnfrageModel alt;
    alt.id = u"AF-ALT"_s;
    alt.lieferantId = u"L1"_s;
    alt.lieferantenname = u"Elektro Nord"_s;
    alt.positionen << AnfragePosition::neu(u"Alt"_s);
    alt = cloudtest::warte(anfragen.anfrageAnlegen(alt));
    AnfrageModel neu;
    neu.id = u"AF-NEU"_s;
    neu.lieferantId = u"L1"_s;
    neu.lieferantenname = u"Elektro Nord"_s;
    AnfragePosition panel = AnfragePosition::neu(u"Panel"_s);
    panel.menge = 4;
    panel.ekProEinheitInCent = 4990;
    neu.positionen << panel << AnfragePosition::neu(u"Treiber"_s);
    neu = cloudtest::warte(anfragen.anfrageAnlegen(neu));
    cloudtest::warte(anfragen.alsVersendetMarkieren(neu.id));

    LieferantAngebotSeitenDienste d {u.kontext->anfragen().angebote(), u.kontext->uhr()};
    d.anfragen = &anfragen;
    auto *seite = new LieferantAngebotEditorSeite(d, {}, nullptr);
    u.zeige(seite, 1000, 900);
    fensterdruck::menueEintragDruecken(seite->findChild<QPushButton *>(u"laMehr"_s)->menu(),
                                       u"Kopfdaten bearbeiten …"_s);
    KopfBogenRahmen *bogen = nullptr;
    cloudtest::warteBis([&] { return (bogen = seite->findChild<KopfBogenRahmen *>()); });
    ASSERT_TRUE(bogen);
    const auto waehle = [&](const std::function<void(QWidget *)> &tun) {
        fensterdruck::druecke(bogen->findChild<QPushButton *>(u"laAnfrage"_s));
        QWidget *dialog = nullptr;
        cloudtest::warteBis([&] {
            dialog = seite->findChild<QWidget *>(u"laAnfrageDialog"_s);
            return dialog && dialog->isVisible();
        });
        ASSERT_TRUE(dialog);
        tun(dialog);
        cloudtest::warteBis([&] { return !seite->findChild<QWidget *>(u"laAnfrageDialog"_s); });
    };
    waehle([&](QWidget *dialog) {
        auto *liste = dialog->findChild<QListWidget *>(u"laAnfrageListe"_s);
        ASSERT_TRUE(liste);
        ASSERT_EQ(liste->count(), 2);
        EXPECT_EQ(liste->item(0)->text(),
                  neu.nummer + u" — Elektro Nord\n2 Pos. · Status: versendet"_s);
        EXPECT_TRUE(liste->item(1)->text().startsWith(alt.nummer));
        fensterdruck::drueckeZeile(liste, 0);
    });
    const LieferantAngebotModel &k = *seite->kopie();
    EXPECT_EQ(k.anfrageId, neu.id);
    EXPECT_EQ(k.lieferantId, u"L1"_s);
    ASSERT_EQ(k.positionen.size(), 2);
    EXPECT_EQ(k.positionen[0].positionsNummer, 10);
    EXPECT_EQ(k.positionen[1].positionsNummer, 20);
    EXPECT_EQ(k.positionen[0].ekProEinheitInCent, 4990);
    EXPECT_EQ(k.positionen[0].quellAnfragePositionId, panel.id);
    EXPECT_EQ(k.bruttoSummeInCent, 0) << "the header amounts are not summed from the lines";

    waehle([&](QWidget *dialog) {
        QPushButton *entfernen = nullptr;
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == u"Verknüpfung entfernen"_s)
                entfernen = b;
        ASSERT_TRUE(entfernen);
        fensterdruck::druecke(entfernen);
    });
    EXPECT_TRUE(seite->kopie()->anfrageId.isEmpty());
    EXPECT_EQ(seite->kopie()->positionen.size(), 2);
    EXPECT_EQ(bogen->findChild<QPushButton *>(u"laAnfrage"_s)->text().section(u'\n', 0, 0),
              u"— keine Anfrage verknüpft —"_s);
}
