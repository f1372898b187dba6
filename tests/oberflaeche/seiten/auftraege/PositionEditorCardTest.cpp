#include "oberflaeche/seiten/belege/PositionEditorCard.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "kern/Id.h"
#include "oberflaeche/seiten/auftraege/AuftragDetailSeite.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "oberflaeche/seiten/belege/ArtikelSuche.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Funktionen.h"
#include "provider/NeuesKonto.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace positioneditorcardtest {

using namespace Qt::StringLiterals;

namespace {

PositionEditorCard::Feld feld(QString text, QStringList *gemeldet = nullptr)
{
    return {std::move(text), [gemeldet](const QString &t) {
                if (gemeldet)
                    *gemeldet << t;
            }};
}

bool sichtbar(const PositionEditorCard &karte, const QString &name)
{
    const auto *f = karte.findChild<QWidget *>(name);
    return f && f->parentWidget()->isVisibleTo(&karte);
}

} // namespace

// The order's fields show numbers as a German user writes them, and each text reads back to the
// stored value: a point would read as a decimal point but look like a thousands dot. The markup
// alone shows whole percent; its stored value changes only when the user edits that field.
TEST(AuftragSeiten, FeldtexteDeutschUndZurueckGelesen)
{
    const struct
    {
        double menge;
        qint64 vkInCent;
        double aufschlag;
        QString mengeText;
        QString vkText;
        QString aufschlagText;
    } faelle[] = {
        {3, 312, 0, u"3"_s, u"3,12"_s, QString()},
        {0.5, 125000, 12.5, u"0,5"_s, u"1250,00"_s, u"13"_s},
        {1.25, 5, 25, u"1,25"_s, u"0,05"_s, u"25"_s},
        {2.000001, 0, 33.33, u"2,000001"_s, QString(), u"33"_s},
        {1, 100, -12.5, u"1"_s, u"1,00"_s, u"-13"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.mengeText.toStdString());
        AuftragPosition p;
        p.menge = f.menge;
        p.vkProEinheitInCent = f.vkInCent;
        p.ekProEinheitInCent = f.vkInCent;
        p.portoFrachtInCent = f.vkInCent;
        p.aufschlagProzent = f.aufschlag;
        const auftragseite::FeldTexte t = auftragseite::feldTexte(p);
        EXPECT_EQ(t.menge, f.mengeText);
        EXPECT_EQ(t.vk, f.vkText);
        EXPECT_EQ(t.ek, f.vkText);
        EXPECT_EQ(t.porto, f.vkText);
        EXPECT_EQ(t.aufschlag, f.aufschlagText);
        EXPECT_EQ(positioneditor::cent(t.vk), f.vkInCent);
        EXPECT_DOUBLE_EQ(positioneditor::zahl(t.menge), f.menge);
    }
}

// The hints the card works out from the texts in its fields, as the user sees them.
TEST(PositionEditorCard, HinweiseAusDenFeldtexten)
{
    using bestelleinheit::verpackungsHinweis;
    const struct
    {
        BestellEinheit einheit;
        double verpackung;
        std::optional<QString> basis;
        QString menge;
        QString erwartet;
    } packung[] = {
        {BestellEinheit::karton, 10, u"Stk"_s, {}, u"1 Karton = 10 Stk"_s},
        {BestellEinheit::karton,
         10,
         std::nullopt,
         u"25"_s,
         u"1 Karton = 10 Krt  →  3× Karton bestellen"_s},
        {BestellEinheit::karton,
         10,
         u"Stk"_s,
         u"20"_s,
         u"1 Karton = 10 Stk  →  2× Karton bestellen"_s},
        {BestellEinheit::karton,
         10,
         u"Stk"_s,
         u"21"_s,
         u"1 Karton = 10 Stk  →  3× Karton bestellen"_s},
        {BestellEinheit::rolle, 2.5, u"m"_s, u"0"_s, u"1 Rolle = 2,50 m"_s},
        {BestellEinheit::rolle,
         2.5,
         u"m"_s,
         u"6,1"_s,
         u"1 Rolle = 2,50 m  →  3× Rolle bestellen"_s},
        // 2,2 ÷ 1,1 is 2.0000000000000004 in binary: the hint orders what the line's order
        // quantity (`AngebotPosition::bestellMenge`) says, 2 rolls, not 3
        {BestellEinheit::rolle,
         1.1,
         u"m"_s,
         u"2,2"_s,
         u"1 Rolle = 1,10 m  →  2× Rolle bestellen"_s},
        {BestellEinheit::karton, 1, u"Stk"_s, u"25"_s, {}},
        {BestellEinheit::karton, 0, u"Stk"_s, u"25"_s, {}},
        {BestellEinheit::karton, -4, u"Stk"_s, u"25"_s, {}},
    };
    for (const auto &f : packung)
        EXPECT_EQ(positioneditor::packHinweis(f.einheit, f.verpackung, f.basis, f.menge),
                  f.erwartet)
            << f.verpackung << " " << f.menge.toStdString();

    const struct
    {
        QString ek;
        QString vk;
        std::optional<QString> db;
    } marge[] = {
        {u"80"_s, u"100"_s, u"20,0 %"_s},
        {u"100"_s, u"80"_s, u"-25,0 %"_s},
        {u"12,50"_s, u"25"_s, u"50,0 %"_s},
        {{}, u"100"_s, std::nullopt},
        {u"0"_s, u"100"_s, std::nullopt},
        {u"80"_s, u"0,00"_s, std::nullopt},
        // a thousands point beside a decimal comma is no number for the card
        {u"1.234,50"_s, u"2000"_s, std::nullopt},
    };
    for (const auto &m : marge)
        EXPECT_EQ(positioneditor::deckungsbeitrag(m.ek, m.vk), m.db) << m.ek.toStdString();

    EXPECT_EQ(positioneditor::summe(0), QString());
    EXPECT_EQ(positioneditor::summe(-5), QString());
    EXPECT_EQ(positioneditor::summe(123456), u"Σ 1.234,56 €"_s);
    EXPECT_EQ(verpackungsHinweis(BestellEinheit::trommel, 500), u"1 Trommel = 500 Tr"_s);
    EXPECT_EQ(bestelleinheit::vonKey(u"gebinde"_s), BestellEinheit::gebinde);
    EXPECT_EQ(bestelleinheit::vonKey(u"fass"_s), BestellEinheit::stueck);
}

// A card shows only the fields it is given, reports each keystroke with the whole text, says
// why a sign or an exponent does not read instead of dropping the key (which made "1e300" a
// quantity of 1300) and opens its notes for the first note only.
TEST(PositionEditorCard, FelderTastendruckUndNotizen)
{
    PositionEditorCard karte(nullptr);
    QStringList mengen;
    QStringList eks;
    PositionEditorCard::Angaben g;
    g.menge = feld(u"1"_s, &mengen);
    karte.setze(g);
    karte.show();
    EXPECT_TRUE(sichtbar(karte, u"positionMenge"_s));
    EXPECT_TRUE(sichtbar(karte, u"positionVpe"_s));
    for (const QString &name : {u"positionEk"_s,
                                u"positionAufschlag"_s,
                                u"positionVk"_s,
                                u"positionZiel"_s,
                                u"positionPorto"_s})
        EXPECT_FALSE(sichtbar(karte, name)) << name.toStdString();
    EXPECT_FALSE(karte.findChild<QToolButton *>(u"positionEntfernen"_s)->isVisibleTo(&karte));
    EXPECT_FALSE(karte.findChild<QLabel *>(u"positionSumme"_s)->isVisibleTo(&karte));
    EXPECT_EQ(karte.notizenKnopf()->text(), u"Notizen  ▾"_s);

    // a field given without its callback stays hidden
    g.ek = PositionEditorCard::Feld {u"5"_s, {}};
    karte.setze(g);
    EXPECT_FALSE(sichtbar(karte, u"positionEk"_s));

    g.ek = feld({}, &eks);
    g.vk = feld(u"100"_s);
    bool entfernt = false;
    g.onEntfernen = [&] { entfernt = true; };
    g.summeInCent = 1250;
    karte.setze(g);
    auto *menge = karte.findChild<QLineEdit *>(u"positionMenge"_s);
    menge->selectAll();
    QTest::keyClicks(menge, u"-2,5"_s);
    EXPECT_EQ(mengen, (QStringList {u"-"_s, u"-2"_s, u"-2,"_s, u"-2,5"_s}));
    auto *fehler = karte.findChild<QLabel *>(u"positionEingabeFehler"_s);
    EXPECT_TRUE(fehler->isVisibleTo(&karte));
    EXPECT_EQ(fehler->text(), u"Menge: Die Menge darf nicht negativ sein."_s);
    menge->selectAll();
    QTest::keyClicks(menge, u"1e300"_s);
    EXPECT_EQ(mengen.constLast(), u"1e300"_s);
    EXPECT_EQ(fehler->text(), u"Menge: Bitte eine Zahl eingeben, z. B. 2,5 oder 1.250."_s);
    menge->selectAll();
    QTest::keyClicks(menge, u"2,5"_s);
    EXPECT_FALSE(fehler->isVisibleTo(&karte));
    auto *ek = karte.findChild<QLineEdit *>(u"positionEk"_s);
    EXPECT_FALSE(karte.findChild<QWidget *>(u"positionDb"_s)->isVisibleTo(&karte));
    QTest::keyClicks(ek, u"80"_s);
    EXPECT_EQ(eks, (QStringList {u"8"_s, u"80"_s}));
    EXPECT_TRUE(karte.findChild<QWidget *>(u"positionDb"_s)->isVisibleTo(&karte));
    EXPECT_EQ(karte.findChild<QLabel *>(u"positionDbWert"_s)->text(), u"20,0 %"_s);
    EXPECT_TRUE(ek->styleSheet().contains(u"bold"_s));
    EXPECT_EQ(karte.findChild<QLabel *>(u"positionSumme"_s)->text(), u"Σ 12,50 €"_s);
    fenstereingabe::klicke(karte.findChild<QToolButton *>(u"positionEntfernen"_s));
    EXPECT_TRUE(entfernt);

    // the caller's texts reach the fields; an unchanged text keeps the cursor where it is
    ek->setCursorPosition(1);
    g.ek = feld(u"80"_s, &eks);
    karte.setze(g);
    EXPECT_EQ(ek->cursorPosition(), 1);

    auto *notizen = new QLabel(u"Notizen der Zeile"_s);
    g.notizenEditor = notizen;
    g.notizenAnzahl = 1;
    PositionEditorCard mitNotiz(nullptr);
    mitNotiz.setze(g);
    mitNotiz.show();
    EXPECT_TRUE(mitNotiz.notizenAuf());
    EXPECT_TRUE(notizen->isVisibleTo(&mitNotiz));
    EXPECT_EQ(mitNotiz.notizenKnopf()->text(), u"Notizen (1)  ▴"_s);
    fenstereingabe::klicke(mitNotiz.notizenKnopf());
    EXPECT_FALSE(notizen->isVisibleTo(&mitNotiz));
    g.notizenAnzahl = 2;
    mitNotiz.setze(g);
    EXPECT_FALSE(mitNotiz.notizenAuf());

    g.notizenEditor = new QLabel;
    g.notizenAnzahl = 0;
    karte.setze(g);
    EXPECT_FALSE(karte.notizenAuf());
    g.notizenAnzahl = 1;
    karte.setze(g);
    EXPECT_TRUE(karte.notizenAuf());
}

// The order page edits its lines in cards: a price typed, a unit chosen, a line removed and a
// new one added reach the stored order only with "Speichern"; "Verwerfen" keeps the order.
TEST(AuftragSeiten, PositionenInKartenBearbeiten)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    auftragseiten::registriereSeiten(*u.router,
                                     {auftraege,
                                      u.kontext->rechnungen().liste(),
                                      u.kontext->uhr(),
                                      &u.kontext->firma().rechte()});

    AuftragModel a;
    a.id = u"auftrag-1"_s;
    a.kundenname = u"Huber GmbH"_s;
    // a draft: its lines are removed, a confirmed order's are cancelled (AuftragZeile tests)
    a.status = AuftragStatus::entwurf;
    a.erstelltAm = u.kontext->uhr().jetzt();
    for (const auto &[text, menge, vk] : {std::tuple {u"Panel LED"_s, 2.0, qint64 {10000}},
                                          std::tuple {u"Downlight"_s, 3.0, qint64 {1250}}}) {
        AuftragPosition p;
        p.id = ids::uuid();
        p.bezeichnung = text;
        p.menge = menge;
        p.vkProEinheitInCent = vk;
        p.ekProEinheitInCent = 8000;
        a.positionen << p;
    }
    a = cloudtest::warte(auftraege.auftragSpeichern(a));
    const QString zweite = a.positionen[1].id;

    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 900);
    auto *bearbeiten = seite->findChild<QPushButton *>(u"auftragBearbeiten"_s);
    ASSERT_TRUE(bearbeiten && bearbeiten->isVisible());
    fenstereingabe::klicke(bearbeiten);
    QApplication::processEvents();
    EXPECT_FALSE(seite->findChild<QTableWidget *>(u"auftragPositionen"_s)->isVisible());
    auto karten = seite->findChildren<PositionEditorCard *>();
    ASSERT_EQ(karten.size(), 2);
    auto *erste =
        seite->findChild<PositionEditorCard *>(u"auftragPosition_"_s + a.positionen[0].id);
    ASSERT_TRUE(erste);
    EXPECT_EQ(erste->findChild<QLineEdit *>(u"positionVk"_s)->text(), u"100,00"_s);
    EXPECT_EQ(erste->findChild<QLabel *>(u"positionSumme"_s)->text(), u"Σ 200,00 €"_s);

    auto *vk = erste->findChild<QLineEdit *>(u"positionVk"_s);
    vk->selectAll();
    QTest::keyClicks(vk, u"120,5"_s);
    EXPECT_EQ(erste->findChild<QLabel *>(u"positionSumme"_s)->text(), u"Σ 241,00 €"_s);
    auto *vpe = erste->findChild<QComboBox *>(u"positionVpe"_s);
    fensterdruck::waehle(vpe, 1);
    fenstereingabe::klicke(seite->findChild<PositionEditorCard *>(u"auftragPosition_"_s + zweite)
                               ->findChild<QToolButton *>(u"positionEntfernen"_s));
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"auftragPositionNeu"_s));
    QApplication::processEvents();
    karten = seite->findChildren<PositionEditorCard *>();
    PositionEditorCard *neu = nullptr;
    for (PositionEditorCard *k : karten)
        if (k != erste && !k->objectName().endsWith(zweite))
            neu = k;
    ASSERT_TRUE(neu);
    QTest::keyClicks(neu->suchZeile()->suche(), u"Montage"_s);
    auto *neuVk = neu->findChild<QLineEdit *>(u"positionVk"_s);
    QTest::keyClicks(neuVk, u"45"_s);
    // nothing is stored before "Speichern" or the pause the timed save waits for
    EXPECT_EQ(auftraege.auftrag(a.id)->positionen.size(), 2);
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            u.foto(dunkel ? u"auftrag-positionen-dunkel"_s : u"auftrag-positionen-hell"_s);
        }
    testthema::anwenden();

    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"auftragSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return auftraege.auftrag(a.id)->positionen.size() == 2
            && !seite->findChild<QWidget *>(u"auftragBearbeitung"_s)->isVisible();
    }));
    const AuftragModel gespeichert = *auftraege.auftrag(a.id);
    EXPECT_EQ(gespeichert.positionen[0].vkProEinheitInCent, 12050);
    EXPECT_EQ(gespeichert.positionen[0].bestellEinheit, u"meter"_s);
    EXPECT_EQ(gespeichert.positionen[0].einheit, u"m"_s);
    EXPECT_EQ(gespeichert.positionen[1].bezeichnung, u"Montage"_s);
    EXPECT_EQ(gespeichert.positionen[1].vkProEinheitInCent, 4500);
    EXPECT_EQ(gespeichert.positionen[1].positionsNummer, 20);
    EXPECT_EQ(gespeichert.nettoSummeInCent(), 24100 + 4500);
    EXPECT_TRUE(seite->findChild<QTableWidget *>(u"auftragPositionen"_s)->isVisible());
    EXPECT_TRUE(
        seite->findChildren<PositionEditorCard *>().isEmpty()
        || std::ranges::none_of(seite->findChildren<PositionEditorCard *>(),
                                [](const PositionEditorCard *k) { return k->isVisible(); }));

    // discarded edits leave the order as stored
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"auftragBearbeiten"_s));
    QApplication::processEvents();
    auto *k = seite->findChild<PositionEditorCard *>(u"auftragPosition_"_s
                                                     + gespeichert.positionen[0].id);
    ASSERT_TRUE(k);
    QTest::keyClicks(k->findChild<QLineEdit *>(u"positionVk"_s), u"9"_s);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"auftragVerwerfen"_s));
    QApplication::processEvents();
    EXPECT_EQ(*auftraege.auftrag(a.id), gespeichert);
}

// Typing is stored on its own: five keys 500 ms apart are one write, 600 ms after the last;
// a key younger than that is stored when the page closes, not dropped with it.
TEST(AuftragSeiten, AutosaveNachPauseUndBeimSchliessen)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    auftragseiten::registriereSeiten(*u.router,
                                     {auftraege,
                                      u.kontext->rechnungen().liste(),
                                      u.kontext->uhr(),
                                      &u.kontext->firma().rechte()});
    auto &uhr = static_cast<TestUhr &>(u.kontext->uhr());
    AuftragModel a;
    a.id = u"auftrag-autosave"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.status = AuftragStatus::bestaetigt;
    a.erstelltAm = uhr.jetzt();
    AuftragPosition p;
    p.id = ids::uuid();
    p.bezeichnung = u"Panel LED"_s;
    p.vkProEinheitInCent = 100;
    a.positionen << p;
    a = cloudtest::warte(auftraege.auftragSpeichern(a));
    const auto vk = [&] { return auftraege.auftrag(a.id)->positionen.value(0).vkProEinheitInCent; };

    u.router->gehe(u"/auftrag/"_s + a.id);
    QPointer<QWidget> seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 900);
    fenstereingabe::klicke(seite->findChild<QPushButton *>(u"auftragBearbeiten"_s));
    QApplication::processEvents();
    auto *feld = seite->findChild<PositionEditorCard *>(u"auftragPosition_"_s + p.id)
                     ->findChild<QLineEdit *>(u"positionVk"_s);
    ASSERT_TRUE(feld);
    // "1,00" becomes "12345": each key restarts the wait, nothing is written in between
    QWindow *fenster = feld->window()->windowHandle();
    fenstereingabe::klicke(feld);
    QTest::keyClick(fenster, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : u"12345"_s) {
        QTest::keyClick(fenster, c.toLatin1());
        uhr.vorspulen(500);
        QApplication::processEvents();
        EXPECT_EQ(vk(), 100);
    }
    EXPECT_EQ(feld->text(), u"12345"_s);
    uhr.vorspulen(100);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return vk() == 1234500; }));

    // One more key, and the page closes 300 ms later: the key is not lost.
    QTest::keyClick(fenster, '6');
    uhr.vorspulen(300);
    QApplication::processEvents();
    EXPECT_EQ(vk(), 1234500);
    u.router->gehe(u"/auftraege"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(seite);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return vk() == 12345600; }));
}

// "Verwerfen" leaves the order as it was when editing began, also once the timed save has
// stored part of the typing: a line added and typed, stored after the pause, is gone again,
// and editing anew shows the stored line as it was, without the typed text.
TEST(AuftragSeiten, VerwerfenNimmtAuchGesichertesZurueck)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    auftragseiten::registriereSeiten(*u.router,
                                     {auftraege,
                                      u.kontext->rechnungen().liste(),
                                      u.kontext->uhr(),
                                      &u.kontext->firma().rechte()});
    auto &uhr = static_cast<TestUhr &>(u.kontext->uhr());
    AuftragModel a;
    a.id = u"auftrag-verwerfen"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.status = AuftragStatus::bestaetigt;
    a.erstelltAm = uhr.jetzt();
    AuftragPosition p;
    p.id = ids::uuid();
    p.bezeichnung = u"Panel LED"_s;
    p.vkProEinheitInCent = 100;
    a.positionen << p;
    a = cloudtest::warte(auftraege.auftragSpeichern(a));

    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1100, 900);
    const auto karten = [&] {
        QList<PositionEditorCard *> sichtbar;
        for (PositionEditorCard *k : seite->findChildren<PositionEditorCard *>())
            if (k->isVisible())
                sichtbar << k;
        return sichtbar;
    };
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"auftragBearbeiten"_s));
    fensterdruck::druecke(seite->findChild<QPushButton *>(u"auftragPositionNeu"_s));
    ASSERT_EQ(karten().size(), 2);
    fenstereingabe::tippe(karten().last()->suchZeile()->suche(), u"Panel"_s);
    auto *vk = karten().first()->findChild<QLineEdit *>(u"positionVk"_s);
    fenstereingabe::tippe(vk, u"9"_s);
    uhr.vorspulen(600);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->positionen.size() == 2; }));

    fensterdruck::druecke(seite->findChild<QPushButton *>(u"auftragVerwerfen"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->positionen.size() == 1; }));
    EXPECT_EQ(auftraege.auftrag(a.id)->positionen.front().bezeichnung, u"Panel LED"_s);
    EXPECT_EQ(auftraege.auftrag(a.id)->positionen.front().vkProEinheitInCent, 100);
    EXPECT_TRUE(karten().isEmpty());
    EXPECT_TRUE(seite->findChild<QTableWidget *>(u"auftragPositionen"_s)->isVisible());

    fensterdruck::druecke(seite->findChild<QPushButton *>(u"auftragBearbeiten"_s));
    ASSERT_EQ(karten().size(), 1);
    EXPECT_EQ(karten().first()->suchZeile()->suche()->text(), u"Panel LED"_s);
    EXPECT_EQ(karten().first()->findChild<QLineEdit *>(u"positionVk"_s)->text(), u"1,00"_s);
    // nothing planned is left to write the typing back after the pause
    uhr.vorspulen(600);
    QApplication::processEvents();
    EXPECT_EQ(auftraege.auftrag(a.id)->positionen.size(), 1);
}

// A bookkeeper may look at the company's orders but not change them: the order page offers no
// "Positionen bearbeiten" to her, while the owner, on the same order, gets it.
TEST(AuftragSeiten, OhneBearbeitungsrechtKeinPositionenBearbeiten)
{
    SeitenUmgebung u;
    Anmeldung &anmeldung = u.kontext->anmeldung();
    cloudtest::warte(anmeldung.registrieren(u"chef@lichtbau.de"_s, u"geheim123"_s));
    const cloudtest::Firma firma =
        cloudtest::firmaAnlegen(u.kontext->funktionen(), "Lichtbau", "handwerksbetrieb");
    const QString passwort = cloudtest::monteurEinladen(u.kontext->funktionen(),
                                                        firma.lizenzSchluessel,
                                                        "buchhaltung@lichtbau.de",
                                                        {{"rolle", "buchhalter"}});
    RechteStore &rechte = u.kontext->firma().rechte();
    // The licence gives the owner's profile the company key at his next sign-in; his orders
    // then carry it and are shared with the company.
    cloudtest::warte(anmeldung.abmelden());
    cloudtest::warte(anmeldung.anmelden(u"chef@lichtbau.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return rechte.darf(Modul::auftraege, Recht::bearbeiten)
            && u.kontext->konto().firmenSchluessel() == firma.lizenzSchluessel
            && !u.kontext->firma().firma().firmaId().isEmpty();
    }));
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    auftragseiten::registriereSeiten(
        *u.router, {auftraege, u.kontext->rechnungen().liste(), u.kontext->uhr(), &rechte});

    AuftragModel a;
    a.id = u"auftrag-1"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.status = AuftragStatus::bestaetigt;
    a.erstelltAm = u.kontext->uhr().jetzt();
    AuftragPosition p;
    p.id = ids::uuid();
    p.bezeichnung = u"Panel LED"_s;
    p.menge = 2.0;
    p.vkProEinheitInCent = 10000;
    a.positionen << p;
    a = cloudtest::warte(auftraege.auftragSpeichern(a));
    cloudtest::warte(auftraege.synchronisiere());

    u.router->gehe(u"/auftrag/"_s + a.id);
    u.zeige(u.router->aktuelleSeite(), 1100, 900);
    auto bearbeitenKnopf = [&] {
        return u.router->aktuelleSeite()->findChild<QPushButton *>(u"auftragBearbeiten"_s);
    };
    ASSERT_TRUE(bearbeitenKnopf() && bearbeitenKnopf()->isVisible());
    const auto kopfKnopf = [&] {
        return u.router->aktuelleSeite()->findChild<QPushButton *>(u"auftragKopfBearbeiten"_s);
    };
    EXPECT_TRUE(kopfKnopf()->isVisible());

    cloudtest::warte(anmeldung.abmelden());
    cloudtest::warte(anmeldung.anmelden(u"buchhaltung@lichtbau.de"_s, passwort));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return rechte.darf(Modul::auftraege, Recht::ansehen)
            && !rechte.darf(Modul::auftraege, Recht::bearbeiten);
    }));
    cloudtest::warte(auftraege.synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return auftraege.auftrag(a.id).has_value(); }));
    u.router->gehe(u"/auftrag/"_s + a.id);
    u.zeige(u.router->aktuelleSeite(), 1100, 900);
    QApplication::processEvents();
    ASSERT_TRUE(bearbeitenKnopf());
    EXPECT_FALSE(bearbeitenKnopf()->isVisible());
    // nor the header sheet, whose typing would go nowhere
    EXPECT_FALSE(kopfKnopf()->isVisible());
}

} // namespace positioneditorcardtest
