#include "ReklamationUmgebung.h"

#include <QComboBox>

#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace reklamationmenuetest {

using namespace reklamationseitentest;

struct Ansicht
{
    int breite;
    bool dunkel;
    QString name;
};

const Ansicht rmAnsichten[] = {{1000, false, u"1000-hell"_s}, {1400, true, u"1400-dunkel"_s}};

template <typename S> S *rmOeffne(SeitenUmgebung &u, const QString &ort, const Ansicht &a)
{
    AppDesign::anwenden(*qApp, a.dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
    u.fenster.resize(a.breite, 1000);
    u.fenster.show();
    u.router->push(ort);
    cloudtest::warteBis([&] { return seite<S>(u) && seite<S>(u)->kopie().has_value(); });
    return seite<S>(u);
}

// The sheet's own window, when the developer asks for pictures.
void rmFoto(QWidget *bogen, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (!ordner.isEmpty())
        bogen->grab().save(QDir(ordner).filePath(name + u".png"_s));
}

QString rmHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// The red badge "Ungespeichert" in the page's title bar (not among the status facts), shown only
// while the copy holds edits the store lacks.
void rmMarke(SeitenRahmen *seite, const QString &name, bool ungespeichert)
{
    auto *marke = seite->findChild<QLabel *>(name);
    ASSERT_TRUE(marke);
    EXPECT_EQ(marke->isVisible(), ungespeichert);
    EXPECT_EQ(marke->text(), u"Ungespeichert"_s);
    EXPECT_EQ(marke->parentWidget(), seite->appBar());
    EXPECT_EQ(marke->property("marke").toString(), u"fehler"_s);
    EXPECT_FALSE(seite->findChild<QLabel *>(u"belegFakten"_s)->text().contains(u"Ungespeichert"_s));
    if (ungespeichert) {
        const QRect bar = seite->appBar()->rect();
        EXPECT_TRUE(bar.contains(marke->geometry())) << "nicht in der Titelleiste";
    }
}

} // namespace reklamationmenuetest

// A complaint without customer, about an invoice paid when it came: the card says whom it
// reaches through, the menu offers per state what the complaint's life allows, and the head's
// sheet changes reason and solution, refuses settling internally and keeps a typed text between
// openings; nothing is stored before "Speichern". "Ablehnen" leaves the menu of a closed
// complaint; "Löschen" asks and deletes only on "Löschen".
TEST(ReklamationSeiten, MenueUndKopfBogenJeBreiteUndTheme)
{
    using namespace reklamationmenuetest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"rm@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return bereit(*u.kontext); });
    registriere(u);
    ReklamationListeNotifier &store = u.kontext->reklamationen().reklamationen();
    for (const Ansicht &a : rmAnsichten) {
        SCOPED_TRACE(a.name.toStdString());
        ReklamationModel r;
        r.bezugRechnungId = u"R1"_s;
        r.bezugRechnungsnummer = u"RE-2026-0000001"_s;
        r.bezugRechnungBezahltSnapshot = true;
        r.positionen << ReklamationPosition::neu(u"Downlight"_s);
        const ReklamationModel k = cloudtest::warte(store.erstellen(r));
        auto *rek = rmOeffne<ReklamationDetailSeite>(u, u"/reklamation/"_s + k.id, a);
        ASSERT_TRUE(rek);
        EXPECT_EQ(rek->findChild<QLabel *>(u"reklamationKunde"_s)->text(),
                  u"— ohne Kunde — (über Bezugs-Beleg)"_s);
        EXPECT_EQ(rek->findChild<QLabel *>(u"reklamationKopfLeiste"_s)->text(),
                  u"Sonstiges · Offen   🔗 RE RE-2026-0000001 (bezahlt)"_s);
        rmMarke(rek, u"reklamationUngespeichert"_s, false);
        EXPECT_EQ(eintraege(menue(rek, u"reklamationMenue"_s)),
                  (QStringList {u"Kopfdaten bearbeiten …"_s,
                                u"Bearbeitung starten"_s,
                                u"Retoure an Lieferant erstellen …"_s,
                                u"Archivieren"_s,
                                u"Löschen"_s}));

        imKopfBogen(rek, u"reklamationKopfBearbeiten"_s, [&](QWidget *bogen) {
            EXPECT_EQ(bogen->windowTitle(), u"Reklamation bearbeiten"_s);
            fensterdruck::waehle(bogen->findChild<QComboBox *>(u"hauptgrund"_s),
                                 u"Transport-Schaden"_s);
            fensterdruck::waehle(bogen->findChild<QComboBox *>(u"hauptloesung"_s), u"Gutschrift"_s);
            // the invoice was paid: nothing is left to correct on it
            fensterdruck::druecke(bogen->findChild<QPushButton *>(u"auszahlungIntern"_s));
            auto *nein = bogen->findChild<QLabel *>(u"reklamationInternFehler"_s);
            EXPECT_TRUE(nein->isVisible());
            EXPECT_EQ(nein->text(),
                      u"Interne Verrechnung nur möglich, wenn die Bezugs-Rechnung noch nicht "
                      u"bezahlt ist"_s);
            EXPECT_TRUE(bogen->findChild<QPushButton *>(u"auszahlungExtern"_s)->isChecked());
            EXPECT_FALSE(bogen->findChild<QLabel *>(u"reklamationKorrekturPfad"_s)->isVisible());
            fensterdruck::tippe(bogen->findChild<QWidget *>(u"einleitungsText"_s),
                                u"Leuchte beim Transport beschädigt."_s);
            auto *notizen = bogen->findChild<QWidget *>(u"reklamationKopfNotizen"_s);
            fensterdruck::druecke(notizen->findChild<QWidget *>(u"notizHinzufuegen"_s));
            rmFoto(bogen, u"reklamation-kopfbogen-"_s + a.name);
        });
        ASSERT_TRUE(rek->kopie());
        EXPECT_EQ(rek->kopie()->hauptgrund, ReklamationGrund::transportSchaden);
        EXPECT_EQ(rek->kopie()->hauptloesung, ReklamationLoesung::gutschrift);
        EXPECT_EQ(rek->kopie()->auszahlungArt, ReklamationAuszahlungArt::extern_);
        ASSERT_EQ(rek->kopie()->kopfNotizen.size(), 1);
        EXPECT_EQ(rek->kopie()->kopfNotizen.at(0).tags,
                  BelegNotizTags {BelegNotizZielgruppe::kundeReklamation});
        rmMarke(rek, u"reklamationUngespeichert"_s, true);
        u.foto(u"reklamation-ungespeichert-"_s + a.name);
        EXPECT_EQ(store.finde(k.id)->hauptgrund, ReklamationGrund::sonstiges);
        // reopened, the sheet shows the text typed before
        imKopfBogen(rek, u"reklamationKopfBearbeiten"_s, [](QWidget *bogen) {
            EXPECT_EQ(bogen->findChild<QWidget *>(u"einleitungsText"_s)->property("plainText"),
                      u"Leuchte beim Transport beschädigt."_s);
        });
        fensterdruck::druecke(rek->findChild<QPushButton *>(u"reklamationSpeichern"_s));
        cloudtest::warteBis([&] {
            return store.finde(k.id)->einleitungsText == u"Leuchte beim Transport beschädigt."_s;
        });
        EXPECT_EQ(store.finde(k.id)->hauptgrund, ReklamationGrund::transportSchaden);
        cloudtest::warteBis(
            [&] { return !rek->findChild<QLabel *>(u"reklamationUngespeichert"_s)->isVisible(); });
        rmMarke(rek, u"reklamationUngespeichert"_s, false);
        u.foto(u"reklamation-seite-"_s + a.name);

        fensterdruck::menueEintragDruecken(menue(rek, u"reklamationMenue"_s),
                                           u"Bearbeitung starten"_s);
        cloudtest::warteBis(
            [&] { return store.finde(k.id)->status == ReklamationStatus::inBearbeitung; });
        // a paid invoice is not corrected: completing is the plain "Erledigt"
        EXPECT_EQ(eintraege(menue(rek, u"reklamationMenue"_s)),
                  (QStringList {u"Kopfdaten bearbeiten …"_s,
                                u"Erledigt"_s,
                                u"Ablehnen"_s,
                                u"Retoure an Lieferant erstellen …"_s,
                                u"Archivieren"_s,
                                u"Löschen"_s}));
        fensterdruck::menueEintragDruecken(menue(rek, u"reklamationMenue"_s), u"Ablehnen"_s);
        cloudtest::warteBis(
            [&] { return store.finde(k.id)->status == ReklamationStatus::abgelehnt; });
        EXPECT_FALSE(store.finde(k.id)->erledigtAm);
        EXPECT_EQ(eintraege(menue(rek, u"reklamationMenue"_s)),
                  (QStringList {u"Kopfdaten bearbeiten …"_s,
                                u"Retoure an Lieferant erstellen …"_s,
                                u"Archivieren"_s,
                                u"Löschen"_s}));

        // "Abbrechen" keeps it; a numbered complaint is a business letter the store keeps
        for (const QString &antwort : {u"Abbrechen"_s, u"Löschen"_s}) {
            fenstereingabe::wennModal([antwort](QWidget *w) {
                auto *frage = qobject_cast<QMessageBox *>(w);
                ASSERT_NE(frage, nullptr);
                EXPECT_EQ(frage->windowTitle(), u"Reklamation löschen?"_s);
                EXPECT_EQ(frage->text(),
                          u"Die Reklamation wird endgültig gelöscht. Bezugs-Belege bleiben "
                          u"unverändert."_s);
                fensterdruck::druecke(fensterdruck::knopfMitText(frage, antwort));
            });
            fensterdruck::menueEintragDruecken(menue(rek, u"reklamationMenue"_s), u"Löschen"_s);
            QApplication::processEvents();
        }
        cloudtest::warteBis([&] { return rmHinweis(u).contains(u"kann nicht gelöscht werden"_s); });
        EXPECT_TRUE(store.finde(k.id));
        EXPECT_EQ(seite<ReklamationDetailSeite>(u), rek);
    }
}

// A return's head: the card and the sheet show only the references set; the sheet's credit
// note follows the typing into the sums ("150,5" is 150,50 €) and is stored by "Speichern".
// "Status ändern" offers the steps of the state and, from a rejected or archived return, says
// that none is left.
TEST(ReklamationSeiten, RetoureMenueKopfBogenUndBezuege)
{
    using namespace reklamationmenuetest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"rr@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return bereit(*u.kontext); });
    registriere(u);
    RetoureListeNotifier &store = u.kontext->reklamationen().retouren();
    for (const Ansicht &a : rmAnsichten) {
        SCOPED_TRACE(a.name.toStdString());
        RetoureModel r;
        r.lieferantenname = u"Elektro Nord"_s;
        // the address as a supplier's card holds it, with the name as its first line
        r.lieferantenAdresse = u"Elektro Nord\nHafenstr. 1\n20457 Hamburg"_s;
        r.lieferantenAnsprechpartner = u"Frau Berg"_s;
        r.lieferantenEmail = u"berg@nord.de"_s;
        r.bezugBestellnummer = u"B-2026-0000004"_s;
        r.bezugReklamationsnummer = u"REK-2026-0000002"_s;
        const RetoureModel neu = cloudtest::warte(store.erstellen(r));
        auto *ret = rmOeffne<RetoureDetailSeite>(u, u"/retoure/"_s + neu.id, a);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->findChild<QLabel *>(u"retoureLieferant"_s)->text(),
                  u"Elektro Nord\nHafenstr. 1\n20457 Hamburg\nz.Hd. Frau Berg\nberg@nord.de"_s);
        const QString leiste = ret->findChild<QLabel *>(u"retoureKopfLeiste"_s)->text();
        EXPECT_TRUE(leiste.endsWith(u" · Best. B-2026-0000004 · Rekla REK-2026-0000002"_s))
            << leiste.toStdString();
        EXPECT_FALSE(leiste.contains(u"WE "_s));
        imKopfBogen(ret, u"retoureKopfBearbeiten"_s, [&](QWidget *bogen) {
            EXPECT_EQ(bogen->windowTitle(), u"Retoure bearbeiten"_s);
            EXPECT_EQ(bogen->findChild<QLabel *>(u"retoureBezugsBelege"_s)->text(),
                      u"Bestellung: B-2026-0000004\nKunden-Reklamation: REK-2026-0000002"_s);
            fensterdruck::waehle(bogen->findChild<QComboBox *>(u"hauptgrund"_s),
                                 u"Falschlieferung"_s);
            fensterdruck::tippe(bogen->findChild<QWidget *>(u"erhalteneGutschriftNummer"_s),
                                u"GS-9"_s);
            fensterdruck::ersetze(bogen->findChild<QWidget *>(u"erhaltenerBetrag"_s), u"150,5"_s);
            rmFoto(bogen, u"retoure-kopfbogen-"_s + a.name);
        });
        EXPECT_TRUE(
            ret->findChild<QLabel *>(u"retoureSumme"_s)->text().contains(u"Erhalten: 150,50 €"_s));
        EXPECT_EQ(store.finde(neu.id)->erhaltenerGutschriftBetragInCent, 0);
        rmMarke(ret, u"retoureUngespeichert"_s, true);
        u.foto(u"retoure-ungespeichert-"_s + a.name);
        fensterdruck::druecke(ret->findChild<QPushButton *>(u"retoureSpeichern"_s));
        cloudtest::warteBis(
            [&] { return store.finde(neu.id)->erhaltenerGutschriftBetragInCent == 15050; });
        EXPECT_EQ(store.finde(neu.id)->erhalteneGutschriftNummer, u"GS-9"_s);
        EXPECT_EQ(store.finde(neu.id)->hauptgrund, RetoureGrund::falschlieferung);
        cloudtest::warteBis(
            [&] { return !ret->findChild<QLabel *>(u"retoureUngespeichert"_s)->isVisible(); });
        rmMarke(ret, u"retoureUngespeichert"_s, false);
        u.foto(u"retoure-seite-"_s + a.name);

        // "Versenden" dates the return, "Abgelehnt" does not; then no step is left
        for (const auto &[name, nach] : {std::pair {u"versendet"_s, RetoureStatus::versendet},
                                         std::pair {u"abgelehnt"_s, RetoureStatus::abgelehnt}}) {
            fensterdruck::menueEintragDruecken(menue(ret, u"retoureMenue"_s), u"Status ändern"_s);
            QWidget *blatt = offenesBlatt();
            ASSERT_TRUE(blatt);
            fensterdruck::druecke(blatt->findChild<QPushButton *>(u"retoureSchritt_"_s + name));
            cloudtest::warteBis([&, nach = nach] { return store.finde(neu.id)->status == nach; });
        }
        EXPECT_TRUE(store.finde(neu.id)->versendetAm);
        EXPECT_FALSE(store.finde(neu.id)->bestaetigtAm);
        EXPECT_TRUE(ret->findChild<QLabel *>(u"belegFakten"_s)->text().contains(u"Versendet: "_s));
        fensterdruck::menueEintragDruecken(menue(ret, u"retoureMenue"_s), u"Status ändern"_s);
        QApplication::processEvents();
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_EQ(rmHinweis(u), u"Kein Status-Wechsel von diesem Status möglich."_s);

        // a return without references says so; archived from its draft, it offers no step
        const RetoureModel ohne = cloudtest::warte(store.erstellen(RetoureModel {}));
        ret = rmOeffne<RetoureDetailSeite>(u, u"/retoure/"_s + ohne.id, a);
        ASSERT_TRUE(ret);
        imKopfBogen(ret, u"retoureKopfBearbeiten"_s, [](QWidget *bogen) {
            EXPECT_EQ(bogen->findChild<QLabel *>(u"retoureBezugsBelege"_s)->text(),
                      u"Keine Bezugs-Belege verknüpft."_s);
        });
        fensterdruck::menueEintragDruecken(menue(ret, u"retoureMenue"_s), u"Archivieren"_s);
        cloudtest::warteBis(
            [&] { return store.finde(ohne.id)->status == RetoureStatus::archiviert; });
        fensterdruck::menueEintragDruecken(menue(ret, u"retoureMenue"_s), u"Status ändern"_s);
        QApplication::processEvents();
        EXPECT_EQ(rmHinweis(u), u"Kein Status-Wechsel von diesem Status möglich."_s);
    }
}
