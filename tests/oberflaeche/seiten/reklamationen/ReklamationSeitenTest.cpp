#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"

#include "../../FensterBlaettern.h"
#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/reklamationen/ReklamationDetailSeite.h"
#include "oberflaeche/seiten/reklamationen/ReklamationDialoge.h"
#include "oberflaeche/seiten/reklamationen/RetoureDetailSeite.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/artikel/SqliteAppArtikelService.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"
#include "provider/reklamationen/ReklamationListeNotifier.h"
#include "provider/reklamationen/ReklamationenBereich.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace reklamationseitentest {

void registriere(SeitenUmgebung &u)
{
    ReklamationSeitenDienste d {u.kontext->reklamationen().reklamationen(),
                                u.kontext->reklamationen().retouren(),
                                u.kontext->uhr()};
    d.rechte = &u.kontext->firma().rechte();
    d.kollaboration = &u.kontext->kollaboration();
    d.kunden = &u.kontext->kunden().liste();
    d.lieferanten = &u.kontext->lieferanten().liste();
    d.artikel = &u.kontext->artikel();
    d.rechnungen = &u.kontext->rechnungen().liste();
    reklamationseiten::registriereSeiten(*u.router, d);
}

bool bereit(const AppKontext &k)
{
    const RechteStore &r = k.firma().rechte();
    return !k.lager().laedt() && !k.reklamationen().retouren().laedt()
        && !k.reklamationen().reklamationen().laedt() && r.darf(Modul::bestellungen, Recht::anlegen)
        && r.darf(Modul::auftraege, Recht::bearbeiten);
}

template <typename S> S *seite(SeitenUmgebung &u)
{
    return dynamic_cast<S *>(u.stapel->currentWidget());
}

} // namespace reklamationseitentest

// A complaint about two delivered lamps goes back to the supplier by pressing and typing: the
// complaint is taken into work, edited and saved ("Reklamation gespeichert"), its return is
// made for the supplier found by typing his customer number, opened, sent, and the two lamps
// leave the stock once however often the return is saved again. The complaint links the return.
TEST(ReklamationSeiten, ReklamationWirdRetoureUndBuchtLagerEinmal)
{
    using namespace reklamationseitentest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"rk@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return bereit(*u.kontext); });
    NeuerAppArtikel eigen;
    eigen.bezeichnung = u"Downlight LED 12 W"_s;
    const AppArtikel artikel = cloudtest::warte(u.kontext->artikel().erstelleManuell(eigen));
    NeuerLagerArtikel neu;
    neu.appArtikelId = artikel.id;
    neu.anfangsbestand = 10;
    const LagerArtikelModel lager = cloudtest::warte(u.kontext->lager().artikelAnlegen(neu));
    cloudtest::warteBis([&] { return u.kontext->lager().bestand(lager.id) == 10; });
    for (const auto &[id, name, nr] : {std::tuple {u"l1"_s, u"Elektro Nord"_s, u"N-100"_s},
                                       std::tuple {u"l2"_s, u"Elektro Süd"_s, u"S-4711"_s}}) {
        LieferantModel l;
        l.id = id;
        l.name = name;
        l.kundennummer = nr;
        l.erstelltAm = l.geaendertAm = u.kontext->uhr().jetzt();
        cloudtest::warte(u.kontext->lieferanten().liste().hinzufuegen(l));
    }
    ReklamationModel r;
    r.kundenname = u"Huber GmbH"_s;
    r.bezugAuftragsnummer = u"AB-2026-0000001"_s;
    ReklamationPosition p = ReklamationPosition::neu(eigen.bezeichnung);
    p.menge = 2;
    p.appArtikelId = artikel.id;
    p.ekProEinheitInCent = 1250;
    p.vkProEinheitInCent = 1999;
    p.grund = ReklamationGrund::mangel;
    r.positionen << p;
    const ReklamationModel k =
        cloudtest::warte(u.kontext->reklamationen().reklamationen().erstellen(r));

    registriere(u);
    u.fenster.resize(1400, 2400);
    u.fenster.show();
    u.router->push(u"/reklamation/"_s + k.id);
    QApplication::processEvents();
    auto *rek = seite<ReklamationDetailSeite>(u);
    ASSERT_NE(rek, nullptr);
    // nothing edited: "Speichern" writes nothing
    const QDateTime vorher = u.kontext->reklamationen().reklamationen().finde(k.id)->geaendertAm;
    fensterdruck::druecke(rek->findChild<QPushButton *>(u"reklamationSpeichern"_s));
    EXPECT_EQ(u.kontext->reklamationen().reklamationen().finde(k.id)->geaendertAm, vorher);
    fensterdruck::druecke(rek->findChild<QPushButton *>(u"reklamationStarten"_s));
    cloudtest::warteBis([&] {
        return u.kontext->reklamationen().reklamationen().finde(k.id)->status
            == ReklamationStatus::inBearbeitung;
    });
    EXPECT_TRUE(u.kontext->reklamationen().reklamationen().finde(k.id)->bearbeitetAm);

    // the supplier is found by part of his customer number and taken with Enter
    fenstereingabe::wennModal([](QWidget *d) {
        auto *suche = d->findChild<QLineEdit *>(u"retoureLieferantSuche"_s);
        fensterdruck::tippe(suche, u"4711"_s);
        EXPECT_EQ(d->findChild<QListWidget *>(u"retoureLieferantListe"_s)->count(), 1);
        fensterdruck::taste(suche, Qt::Key_Return);
    });
    fensterdruck::druecke(rek->findChild<QPushButton *>(u"reklamationRetoure"_s));
    cloudtest::warteBis([&] { return seite<RetoureDetailSeite>(u) != nullptr; });
    auto *ret = seite<RetoureDetailSeite>(u);
    ASSERT_TRUE(ret->kopie());
    const QString retoureId = ret->kopie()->id;
    const RetoureModel entwurf = *u.kontext->reklamationen().retouren().finde(retoureId);
    EXPECT_EQ(entwurf.lieferantenname, u"Elektro Süd"_s);
    EXPECT_EQ(entwurf.bezugReklamationId, k.id);
    ASSERT_EQ(entwurf.positionen.size(), 1);
    EXPECT_EQ(entwurf.positionen.at(0).ekProEinheitInCent, 1250);
    EXPECT_EQ(ret->findChild<QLabel *>(u"zeilenTitel"_s)->text(), u"Retournierte Positionen (1)"_s);
    cloudtest::warteBis([&] {
        return u.kontext->reklamationen().reklamationen().finde(k.id)->folgeRetoureId == retoureId;
    });
    // a draft books nothing
    EXPECT_EQ(u.kontext->lager().bestand(lager.id), 10);
    if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty())
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            u.fenster.grab().save(QDir(ordner).filePath(
                u"retoure_"_s + (dunkel ? u"dunkel"_s : u"hell"_s) + u".png"_s));
        }

    fensterdruck::druecke(ret->findChild<QPushButton *>(u"retoureSchritt_versendet"_s));
    cloudtest::warteBis([&] { return u.kontext->lager().bestand(lager.id) == 8; });
    EXPECT_EQ(u.kontext->reklamationen().retouren().finde(retoureId)->status,
              RetoureStatus::versendet);
    ASSERT_TRUE(ret->findChild<QPushButton *>(u"retoureSchritt_akzeptiert"_s)->isVisible());
    EXPECT_FALSE(ret->findChild<QPushButton *>(u"retoureSchritt_versendet"_s)->isVisible());
    EXPECT_FALSE(ret->findChild<QPushButton *>(u"retoureLoeschen"_s)->isVisible());

    // typed and saved twice more: the lamps left once
    auto *schluss = ret->findChild<QWidget *>(u"schlussText"_s);
    fensterdruck::tippe(schluss, u"Bitte um Gutschrift."_s);
    fensterdruck::druecke(ret->findChild<QPushButton *>(u"retoureSpeichern"_s));
    cloudtest::warteBis([&] {
        return u.kontext->reklamationen().retouren().finde(retoureId)->schlussText
            == u"Bitte um Gutschrift."_s;
    });
    fensterdruck::druecke(ret->findChild<QPushButton *>(u"retoureSchritt_akzeptiert"_s));
    cloudtest::warteBis([&] {
        return u.kontext->reklamationen().retouren().finde(retoureId)->status
            == RetoureStatus::akzeptiert;
    });
    cloudtest::warte(u.kontext->reklamationen().retouren().lagerAbgangBuchen(retoureId));
    EXPECT_EQ(u.kontext->lager().bestand(lager.id), 8);
}

// Money back for a complaint about a delivered item: completing it asks, shows the credit of
// 2 × 19,99, issues the credit note through the invoice store and closes the complaint with the
// link; completing it again is not offered, so no second credit note is made.
TEST(ReklamationSeiten, ErledigenMitGutschrift)
{
    using namespace reklamationseitentest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"gu@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] {
        return bereit(*u.kontext) && !u.kontext->rechnungen().liste().laedt()
            && u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::freigeben);
    });
    ReklamationModel r;
    r.kundenname = u"Huber GmbH"_s;
    r.hauptloesung = ReklamationLoesung::gutschrift;
    r.hauptgrund = ReklamationGrund::transportSchaden;
    r.projektId = u"P1"_s;
    ReklamationPosition p = ReklamationPosition::neu(u"Downlight"_s);
    p.menge = 2;
    p.vkProEinheitInCent = 1999;
    r.positionen << p;
    ReklamationModel k = cloudtest::warte(u.kontext->reklamationen().reklamationen().erstellen(r));
    k = *reklamation::schritt(k, ReklamationStatus::inBearbeitung, u.kontext->uhr().jetzt());
    k = cloudtest::warte(u.kontext->reklamationen().reklamationen().aktualisieren(k));

    registriere(u);
    u.fenster.resize(1400, 2400);
    u.fenster.show();
    u.router->push(u"/reklamation/"_s + k.id);
    QApplication::processEvents();
    auto *rek = seite<ReklamationDetailSeite>(u);
    ASSERT_NE(rek, nullptr);
    ASSERT_EQ(rek->kopie()->hauptloesung, ReklamationLoesung::gutschrift);
    ASSERT_EQ(rek->kopie()->auszahlungArt, ReklamationAuszahlungArt::extern_);
    ASSERT_EQ(rek->kopie()->positionen.size(), 1);
    EXPECT_EQ(rek->findChild<QLabel *>(u"zeilenTitel"_s)->text(), u"Reklamierte Positionen (1)"_s);
    QString frageText;
    fenstereingabe::wennModal([&frageText](QWidget *w) {
        auto *frage = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(frage, nullptr);
        frageText = frage->text();
        fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Gutschrift erstellen"_s));
    });
    fensterdruck::druecke(rek->findChild<QPushButton *>(u"reklamationErledigen"_s));
    cloudtest::warteBis([&] {
        return u.kontext->reklamationen().reklamationen().finde(k.id)->status
            == ReklamationStatus::erledigt;
    });
    EXPECT_TRUE(frageText.contains(u"39,98 €"_s)) << frageText.toStdString();
    const ReklamationModel fertig = *u.kontext->reklamationen().reklamationen().finde(k.id);
    ASSERT_FALSE(fertig.folgeGutschriftId.isEmpty());
    EXPECT_TRUE(fertig.erledigtAm);
    const auto gutschrift = u.kontext->rechnungen().liste().rechnung(fertig.folgeGutschriftId);
    ASSERT_TRUE(gutschrift);
    EXPECT_EQ(gutschrift->belegArt, RechnungBelegart::gutschrift);
    EXPECT_EQ(gutschrift->stornoGrund, u"Reklamation "_s + k.nummer + u" (Transport-Schaden)"_s);
    ASSERT_EQ(gutschrift->positionen.size(), 1);
    EXPECT_EQ(gutschrift->positionen.at(0).gesamtInCent, -3998);
    EXPECT_FALSE(rek->findChild<QPushButton *>(u"reklamationErledigen"_s)->isVisible());
    // the credit note is opened from the complaint
    auto *folge = rek->findChild<QPushButton *>(u"reklamationFolge"_s);
    cloudtest::warteBis([&] { return folge->isVisible(); });
    EXPECT_EQ(folge->text(), u"→ Gutschrift öffnen"_s);
    fensterdruck::druecke(folge);
    EXPECT_EQ(u.router->ort(), u"/rechnung/"_s + fertig.folgeGutschriftId);
    // and the documents of its project
    u.router->pop();
    ASSERT_EQ(seite<ReklamationDetailSeite>(u), rek);
    auto *projekt = rek->findChild<QPushButton *>(u"reklamationProjektBelegfluss"_s);
    ASSERT_TRUE(projekt && projekt->isVisible());
    fensterdruck::druecke(projekt);
    EXPECT_EQ(u.router->ort(), u"/belegfluss/projekt/P1"_s);
}

// Settled on the unpaid invoice: completing asks for the path; "Abbrechen" changes nothing,
// "Komplett-Storno" cancels the invoice, issues the corrective invoice without the complained
// line and closes the complaint with both links; the box under the header names the path, and
// a header note typed before stays.
TEST(ReklamationSeiten, ErledigenMitKorrekturRechnung)
{
    using namespace reklamationseitentest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"kr@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] {
        return bereit(*u.kontext) && !u.kontext->rechnungen().liste().laedt()
            && u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::freigeben);
    });
    RechnungListeNotifier &rechnungen = u.kontext->rechnungen().liste();
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.positionen = {RechnungPosition::neu(u"Downlight"_s, 2, u"Stk"_s, 1999),
                    RechnungPosition::neu(u"Montage"_s, 1, u"Std"_s, 6500)};
    e.positionen[0].quellPositionId = u"o1"_s;
    RechnungModel rechnung = RechnungModel::entwurf(e, u.kontext->uhr().jetzt());
    rechnung.status = RechnungStatus::erstellt;
    rechnung = cloudtest::warte(rechnungen.speichern(rechnung)).beleg;
    ReklamationModel r;
    r.kundenname = u"Huber GmbH"_s;
    r.bezugRechnungId = rechnung.id;
    r.bezugRechnungsnummer = rechnung.nummer;
    r.auszahlungArt = ReklamationAuszahlungArt::intern;
    ReklamationPosition p = ReklamationPosition::neu(u"Downlight"_s);
    p.bezugPositionId = u"o1"_s;
    p.menge = 2;
    p.vkProEinheitInCent = 1999;
    r.positionen << p;
    ReklamationModel k = cloudtest::warte(u.kontext->reklamationen().reklamationen().erstellen(r));
    k = *reklamation::schritt(k, ReklamationStatus::inBearbeitung, u.kontext->uhr().jetzt());
    k = cloudtest::warte(u.kontext->reklamationen().reklamationen().aktualisieren(k));

    registriere(u);
    u.fenster.resize(1400, 2400);
    u.fenster.show();
    u.router->push(u"/reklamation/"_s + k.id);
    QApplication::processEvents();
    auto *rek = seite<ReklamationDetailSeite>(u);
    ASSERT_NE(rek, nullptr);
    auto *pfad = rek->findChild<QLabel *>(u"reklamationKorrekturPfad"_s);
    EXPECT_TRUE(pfad->text().startsWith(u"Korrektur-Pfad: Offen\nBeim Erledigen"_s))
        << pfad->text().toStdString();
    // a header note for the customer's paper, typed and saved before completing
    auto *kopfNotizen = rek->findChild<QWidget *>(u"reklamationKopfNotizen"_s);
    fensterdruck::druecke(kopfNotizen->findChild<QWidget *>(u"notizHinzufuegen"_s));
    QApplication::processEvents();
    fensterdruck::tippe(kopfNotizen->findChild<QWidget *>(u"notizText"_s), u"Fotos liegen vor"_s);
    // and a note of the line
    auto *zeile = rek->findChild<QWidget *>(u"reklamationZeile_10"_s);
    ASSERT_TRUE(zeile);
    fensterdruck::druecke(zeile->findChild<QWidget *>(u"positionNotizen"_s));
    QApplication::processEvents();
    fensterdruck::druecke(zeile->findChild<QWidget *>(u"notizHinzufuegen"_s));
    QApplication::processEvents();
    fensterdruck::tippe(zeile->findChild<QWidget *>(u"notizText"_s), u"Gehäuse gerissen"_s);
    fensterdruck::druecke(rek->findChild<QPushButton *>(u"reklamationSpeichern"_s));
    cloudtest::warteBis([&] {
        return !u.kontext->reklamationen().reklamationen().finde(k.id)->kopfNotizen.isEmpty();
    });
    const QList<BelegNotiz> zeilenNotizen =
        u.kontext->reklamationen().reklamationen().finde(k.id)->positionen.at(0).notizen;
    ASSERT_EQ(zeilenNotizen.size(), 1);
    EXPECT_EQ(zeilenNotizen.at(0).text, u"Gehäuse gerissen"_s);
    const BelegNotiz notiz =
        u.kontext->reklamationen().reklamationen().finde(k.id)->kopfNotizen.at(0);
    EXPECT_EQ(notiz.text, u"Fotos liegen vor"_s);
    EXPECT_EQ(notiz.tags, BelegNotizTags {BelegNotizZielgruppe::kundeReklamation});
    auto *erledigen = rek->findChild<QPushButton *>(u"reklamationErledigen"_s);
    const auto waehle = [](const QString &knopf) {
        fenstereingabe::wennModal([knopf](QWidget *w) {
            auto *frage = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(frage, nullptr);
            EXPECT_EQ(frage->windowTitle(), u"Korrektur der unbezahlten Rechnung"_s);
            fensterdruck::druecke(fensterdruck::knopfMitText(frage, knopf));
        });
    };
    waehle(u"Abbrechen"_s);
    fensterdruck::druecke(erledigen);
    QApplication::processEvents();
    EXPECT_EQ(u.kontext->reklamationen().reklamationen().finde(k.id)->status,
              ReklamationStatus::inBearbeitung);
    EXPECT_EQ(rechnungen.liste().size(), 1);

    waehle(u"Komplett-Storno"_s);
    fensterdruck::druecke(erledigen);
    cloudtest::warteBis([&] {
        return u.kontext->reklamationen().reklamationen().finde(k.id)->status
            == ReklamationStatus::erledigt;
    });
    const ReklamationModel fertig = *u.kontext->reklamationen().reklamationen().finde(k.id);
    EXPECT_EQ(fertig.korrekturPfad, ReklamationKorrekturPfad::kompletStorno);
    EXPECT_EQ(rechnungen.rechnung(rechnung.id)->status, RechnungStatus::storniert);
    const auto storno = rechnungen.rechnung(fertig.folgeStornoRechnungId);
    const auto korrektur = rechnungen.rechnung(fertig.folgeKorrekturRechnungId);
    ASSERT_TRUE(storno && korrektur);
    EXPECT_EQ(storno->belegArt, RechnungBelegart::storno);
    EXPECT_FALSE(korrektur->nummer.isEmpty());
    ASSERT_EQ(korrektur->positionen.size(), 1);
    EXPECT_EQ(korrektur->positionen.at(0).bezeichnung, u"Montage"_s);
    EXPECT_FALSE(erledigen->isVisible());
    EXPECT_TRUE(pfad->text().startsWith(u"Korrektur-Pfad: Komplett-Storno + Neuausstellung"_s));
    EXPECT_EQ(fertig.kopfNotizen.size(), 1);
}

namespace reklamationseitentest {

// What a quantity or amount field refuses, with the words shown beside it.
struct Eingabe
{
    QString text;
    std::optional<double> wert;
    QString meldung;
};

} // namespace reklamationseitentest

// The complained quantity of a ticked line reads as every quantity field does: "1.250" is
// 1250 pieces; an exponent, a quantity beyond the largest, a negative one and 0 are named at
// the line and hold the dialog until the field reads again.
TEST(ReklamationSeiten, ReklamierteMengeWieJedesMengenfeld)
{
    using namespace reklamationseitentest;
    SeitenUmgebung u;
    AuftragPosition p;
    p.id = u"a1"_s;
    p.positionsNummer = 10;
    p.bezeichnung = u"Kabel NYM-J 3x1,5"_s;
    p.menge = 2000;
    p.einheit = u"m"_s;
    ReklamationPositionenDialog d({p});
    d.resize(560, 480);
    d.show();
    fensterdruck::haken(d.findChild<QCheckBox *>(u"reklamationWahl_a1"_s), true);
    auto *feld = d.findChild<QLineEdit *>(u"reklamationMenge_a1"_s);
    auto *fehler = d.findChild<QLabel *>(u"reklamationMengeFehler_a1"_s);
    const Eingabe faelle[] = {
        {u"1.250"_s, 1250, {}},
        {u"1e300"_s, {}, u"Bitte eine Zahl eingeben, z. B. 2,5 oder 1.250."_s},
        {u"10000000000000"_s, {}, u"Die Menge darf höchstens 99.999.999 betragen."_s},
        {u"-2"_s, {}, u"Die Menge darf nicht negativ sein."_s},
        {u"0"_s, {}, u"Die Menge muss größer als 0 sein."_s},
        {u"2,5"_s, 2.5, {}},
    };
    for (const Eingabe &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        fensterdruck::ersetze(feld, f.text);
        EXPECT_EQ(fehler->isVisible(), !f.meldung.isEmpty());
        EXPECT_EQ(fehler->text(), f.meldung);
        EXPECT_EQ(d.primaerKnopf()->isEnabled(), f.meldung.isEmpty());
        ASSERT_EQ(d.ergebnis().size(), 1);
        if (f.wert) {
            EXPECT_DOUBLE_EQ(d.ergebnis().front().menge, *f.wert);
        }
    }
}

// The amount received for a return reads as every amount field does: "1.250" is 1.250,00 €;
// an exponent, an amount beyond the largest and a negative one are named below the form and
// refused by "Speichern", which keeps the amount stored before; an empty field is 0.
TEST(ReklamationSeiten, ErhaltenerBetragWieJedesBetragsfeld)
{
    using namespace reklamationseitentest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"rb@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return bereit(*u.kontext); });
    RetoureListeNotifier &retouren = u.kontext->reklamationen().retouren();
    RetoureModel r;
    r.lieferantenname = u"Elektro Nord"_s;
    const QString id = cloudtest::warte(retouren.erstellen(r)).id;
    registriere(u);
    u.fenster.resize(1400, 2400);
    u.fenster.show();
    u.router->push(u"/retoure/"_s + id);
    cloudtest::warteBis([&] { return seite<RetoureDetailSeite>(u) != nullptr; });
    auto *ret = seite<RetoureDetailSeite>(u);
    cloudtest::warteBis([&] { return ret->kopie().has_value(); });
    QWidget *feld = ret->findChild<QWidget *>(u"erhaltenerBetrag"_s);
    auto *fehler = ret->findChild<QLabel *>(u"retoureBetragFehler"_s);
    auto *speichern = ret->findChild<QPushButton *>(u"retoureSpeichern"_s);
    const auto gespeichert = [&] { return retouren.finde(id)->erhaltenerGutschriftBetragInCent; };

    fensterdruck::ersetze(feld, u"1.250"_s);
    EXPECT_FALSE(fehler->isVisible());
    EXPECT_EQ(ret->kopie()->erhaltenerGutschriftBetragInCent, 125000);
    fensterdruck::druecke(speichern);
    cloudtest::warteBis([&] { return gespeichert() == 125000; });

    const Eingabe falsch[] = {
        {u"1e300"_s, {}, u"Bitte einen Betrag eingeben, z. B. 1.234,56."_s},
        {u"10000000000000"_s, {}, u"Der Betrag darf höchstens 99.999.999,99 € betragen."_s},
        {u"-5"_s, {}, u"Der Betrag darf nicht negativ sein."_s},
    };
    auto *hinweis = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    for (const Eingabe &f : falsch) {
        SCOPED_TRACE(f.text.toStdString());
        fensterdruck::ersetze(feld, f.text);
        EXPECT_TRUE(fehler->isVisible());
        EXPECT_EQ(fehler->text(), u"Erhaltener Betrag: "_s + f.meldung);
        fensterdruck::druecke(speichern);
        EXPECT_EQ(hinweis->text(), fehler->text());
        EXPECT_EQ(gespeichert(), 125000);
    }
    fensterdruck::ersetze(feld, QString());
    EXPECT_FALSE(fehler->isVisible());
    fensterdruck::druecke(speichern);
    cloudtest::warteBis([&] { return gespeichert() == 0; });
}
