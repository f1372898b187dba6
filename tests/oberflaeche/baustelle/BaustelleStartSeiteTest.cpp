#include "oberflaeche/baustelle/BaustelleStartSeite.h"

#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "models/profil/NutzerprofilModel.h"
#include "oberflaeche/baustelle/BaustelleTexte.h"
#include "oberflaeche/baustelle/MaterialEintragDialog.h"
#include "oberflaeche/baustelle/ProjektPickerDialog.h"
#include "plattform/Datenbank.h"
#include "plattform/Pfade.h"
#include "plattform/TestUhr.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/arbeitszeit/EinsatzTermineStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/baustelle/MaterialNachtragStore.h"
#include "provider/baustelle/ProjektStempel.h"
#include "provider/firma/FirmaDatenbank.h"
#include "provider/navigation/Waechter.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/stundensaetze/StundensatzStore.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace baustellentest {

class MonteurKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"M1"_s;
    QString schluessel = u"K1"_s;
    std::optional<MitgliedsEintrag> eintrag;
    QString uid() const override { return uidWert; }
    QString email() const override { return u"max@lichtbau.de"_s; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return eintrag; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return false; }
    // plans the appointments of the test himself
    bool darf(Modul, Recht) const override { return true; }
};

class FakeStempel final : public ProjektStempel
{
public:
    std::optional<ProjektStempelStand> aktiv;
    double heute = 0;
    double woche = 0;
    QStringList zuletzt;
    int offen = 0;
    QList<ProjektWahl> eingestempelt;

    std::optional<ProjektStempelStand> aktiverStempel() const override { return aktiv; }
    double gesamtHeuteStunden() const override { return heute; }
    double gesamtWocheStunden() const override { return woche; }
    QStringList recentProjektNamen() const override { return zuletzt; }
    int offeneAnzahl() const override { return offen; }
    void einstempeln(const std::optional<QString> &id, const QString &name) override
    {
        eingestempelt.append({id, name});
    }
    void ausstempeln() override
    {
        aktiv.reset();
        emit geaendert();
    }
};

class FakeDatanorm final : public DatanormQuelle
{
public:
    QList<DatanormArtikel> treffer;
    QList<std::pair<QString, int>> anfragen;

    QFuture<QList<DatanormArtikel>> sucheArtikel(const QString &text, int grenze) const override
    {
        const_cast<FakeDatanorm *>(this)->anfragen.append({text, grenze});
        return QtFuture::makeReadyFuture(treffer.mid(0, grenze));
    }
    QFuture<AppArtikel> eigenerArtikel(const DatanormArtikel &) override
    {
        return QtFuture::makeReadyFuture(AppArtikel {});
    }
};

DatanormArtikel artikel(const QString &nummer, const QString &text1, const QString &einheit)
{
    DatanormArtikel a;
    a.artikelNummer = nummer;
    a.kurztext1 = text1;
    a.mengenEinheit = einheit;
    return a;
}

// The fitter's page on its own stores: site material in a company file of its own, a faked
// project clock and catalogue, appointments of the staff file; Monday 2 March 2026, 9:00.
struct Baustelle
{
    SeitenUmgebung u;
    TestUhr uhr {QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    MonteurKreis kreis;
    FirmaDatenbank firma {Pfade::unter(u.tmp.filePath(u"baustelle"_s))};
    int syncs = 0;
    MaterialNachtragStore material {{firma, kreis, uhr, [this] { ++syncs; }}};
    FakeStempel stempel;
    FakeDatanorm datanorm;
    std::unique_ptr<Datenbank> personal =
        Datenbank::oeffne(u.tmp.filePath(u"personal.db"_s), personaldb::schema());
    EinsatzTermineStore termine {
        PersonalGrundlage {*personal, u.kontext->dokumente(), &u.kontext->anmeldung(), kreis, uhr}};
    QList<ProjektModel> projekte;
    BaustelleStartSeite *seite = nullptr;

    Baustelle()
    {
        for (const auto &[id, name, kunde] : {std::tuple {u"P1"_s, u"Müller Carport"_s, u""_s},
                                              {u"P2"_s, u"Halle Nord"_s, u"MÜL-77"_s},
                                              {u"P3"_s, u"Schule Süd"_s, u"4711"_s}}) {
            ProjektModel p;
            p.id = id;
            p.name = name;
            p.kundennummer = kunde;
            projekte.append(p);
        }
        NutzerprofilModel p;
        p.name = u"Max Muster"_s;
        p.firma = u"Lichtbau GmbH"_s;
        p.rolle = NutzerRolle::monteur;
        p.qualifikation = Qualifikation::geselle;
        u.kontext->konto().nutzerprofil().speichern(p);
        material.laden();
    }

    BaustellenDienste dienste()
    {
        return {
            material, stempel, uhr, &datanorm, [this] { return projekte; }, [this] { ++syncs; }};
    }

    void zeige()
    {
        seite = new BaustelleStartSeite(
            {u.kontext->konto(), termine, kreis, u.kontext->stundensaetze(), dienste()},
            u.router.get());
        u.zeige(seite, 1100, 1000);
    }

    template <typename W = QWidget> W *finde(const QString &name)
    {
        return fensterdruck::sichtbar<W>(name);
    }
    void druecke(const QString &name) { fensterdruck::drueckeSichtbar(name); }
    QString text(const QString &name)
    {
        auto *l = finde<QLabel>(name);
        return l ? l->text() : u"<fehlt>"_s;
    }
    MaterialEintragDialog *dialog() { return finde<MaterialEintragDialog>(u"materialDialog"_s); }
    void tippe(const QString &feld, const QString &inhalt)
    {
        auto *f = finde<QLineEdit>(feld);
        ASSERT_TRUE(f) << feld.toStdString();
        fensterdruck::ersetze(f, inhalt);
    }
    MaterialNachtrag erfasst(const QString &bezeichnung, double menge)
    {
        return *material.hinzufuegen({}, bezeichnung, u"Stk"_s, {}, std::nullopt, menge, {});
    }
};

TEST(BaustelleTexte, Regeln)
{
    const std::pair<double, QString> stunden[] = {
        {7.0833, u"7:05 h"_s}, {0, u"0:00 h"_s}, {7.9999, u"8:00 h"_s}, {12.5, u"12:30 h"_s}};
    for (const auto &[h, text] : stunden)
        EXPECT_EQ(baustelle::formatStunden(h), text) << h;
    EXPECT_EQ(baustelle::laufzeit(3909), u"1:05:09"_s);
    EXPECT_EQ(baustelle::laufzeit(36000 + 59), u"10:00:59"_s);
    EXPECT_EQ(baustelle::tagKurz(QDate(2025, 2, 3)), u"Mo 03.02."_s);
    EXPECT_EQ(baustelle::tagKurz(QDate(2025, 2, 9)), u"So 09.02."_s);
    EXPECT_EQ(baustelle::termineTitel(1, 5), u"Heute: 1 Termin"_s);
    EXPECT_EQ(baustelle::termineTitel(2, 5), u"Heute: 2 Termine"_s);
    EXPECT_EQ(baustelle::termineTitel(0, 4), u"Diese Woche: 4 Termine"_s);
    EXPECT_EQ(baustelle::termineTitel(0, 1), u"Diese Woche: 1 Termin"_s);
    EXPECT_EQ(baustelle::mengeText(2.0), u"2"_s);
    EXPECT_EQ(baustelle::mengeText(0.75), u"0,75"_s);
    EXPECT_EQ(baustelle::leseMenge(u"2,5"_s), 2.5);
    EXPECT_EQ(baustelle::leseMenge(u" 3 "_s), 3.0);
    for (const QString &falsch : {u"0"_s, u"-1"_s, u"abc"_s, u""_s, u"Infinity"_s, u"nan"_s})
        EXPECT_EQ(baustelle::leseMenge(falsch), std::nullopt) << falsch.toStdString();
}

TEST(BaustelleStartSeite, FuehrtNurDorthinWoMonteureHinduerfen)
{
    const WaechterProfil monteur {u"Max"_s, u"Lichtbau"_s, true};
    auto ziele = BaustelleStartSeite::weitere() + BaustelleStartSeite::zeiterfassung();
    ziele.append({u"Alle ›"_s, {}, {}, u"/personal/meine-termine"_s});
    for (const BaustelleStartSeite::Ziel &ziel : std::as_const(ziele))
        EXPECT_EQ(navigation::umleitung({ziel.ort, true, false, monteur}), std::nullopt)
            << ziel.ort.toStdString();
}

// The picker filters by name and customer number in any case and then hides the recent names;
// with no match it offers the free text, which ignores blanks and returns the trimmed text.
TEST(ProjektPickerDialog, FiltertUndNimmtFreitext)
{
    Baustelle b;
    const auto namen = [](const QList<ProjektModel> &l) {
        QStringList n;
        for (const ProjektModel &p : l)
            n << p.id;
        return n;
    };
    EXPECT_EQ(namen(ProjektPickerDialog::filter(b.projekte, u"  Mül "_s)),
              (QStringList {u"P1"_s, u"P2"_s}));
    EXPECT_EQ(namen(ProjektPickerDialog::filter(b.projekte, u"4711"_s)), QStringList {u"P3"_s});
    EXPECT_EQ(namen(ProjektPickerDialog::filter(b.projekte, u""_s)).size(), 3);

    b.u.zeige(new QWidget, 800, 700);
    ProjektPickerDialog picker(b.projekte, {u"Lager"_s, u"Büro Umbau"_s}, b.u.stapel);
    picker.open();
    QApplication::processEvents();
    EXPECT_EQ(b.text(u"pickerProjekteTitel"_s), u"Projekte (3)"_s);
    EXPECT_TRUE(b.finde(u"pickerZuletzt_Lager"_s));
    b.tippe(u"pickerSuche"_s, u" Mül "_s);
    EXPECT_EQ(b.text(u"pickerProjekteTitel"_s), u"Projekte (2)"_s);
    EXPECT_FALSE(b.finde(u"pickerZuletzt_Lager"_s)) << "a search hides the recent names";
    b.tippe(u"pickerSuche"_s, u"Xyz"_s);
    EXPECT_TRUE(b.finde(u"pickerKeinTreffer"_s));
    b.tippe(u"pickerFreitext"_s, u"   "_s);
    b.druecke(u"pickerFreitextKnopf"_s);
    EXPECT_TRUE(picker.isVisible()) << "blanks alone choose nothing";
    b.tippe(u"pickerFreitext"_s, u"  Halle 3 \n"_s);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.gewaehlt(), (ProjektWahl {std::nullopt, u"Halle 3"_s}));
}

// Suggestions: one letter asks nothing; two ask once, 250 ms after the last key, for at most
// eight, of which five show. Taking one over fills description, article number and a known
// unit; the next key clears the number. "2,5" saves 2.5; 0, -1 and abc are refused.
TEST(MaterialEintragDialog, VorschlaegeUndMenge)
{
    Baustelle b;
    for (int i = 0; i < 7; ++i)
        b.datanorm.treffer.append(
            artikel(u"A"_s + QString::number(i), u"Abzweigdose "_s + QString::number(i), u"Stk"_s));
    b.datanorm.treffer.prepend(artikel(u"123"_s, u"Abzweigdose"_s, u"m"_s));
    b.zeige();
    b.druecke(u"materialErfassen"_s);
    ASSERT_TRUE(b.dialog());
    EXPECT_EQ(b.text(u"materialProjektName"_s), u"Kein Projekt zugeordnet"_s);
    EXPECT_EQ(b.finde<QLineEdit>(u"materialMenge"_s)->text(), u"1"_s);

    b.tippe(u"materialBezeichnung"_s, u"A"_s);
    b.uhr.vorspulen(MaterialEintragDialog::sucheNachMs);
    EXPECT_TRUE(b.datanorm.anfragen.isEmpty());
    fensterdruck::tasten(b.dialog()->windowHandle(), u"b"_s);
    b.uhr.vorspulen(MaterialEintragDialog::sucheNachMs - 1);
    EXPECT_TRUE(b.datanorm.anfragen.isEmpty()) << "not before the pause is over";
    b.uhr.vorspulen(1);
    QApplication::processEvents();
    ASSERT_EQ(b.datanorm.anfragen.size(), 1);
    EXPECT_EQ(b.datanorm.anfragen[0], (std::pair {u"Ab"_s, MaterialEintragDialog::sucheGrenze}));
    EXPECT_TRUE(b.finde(u"materialVorschlag_4"_s));
    EXPECT_FALSE(b.finde(u"materialVorschlag_5"_s));

    b.druecke(u"materialVorschlag_0"_s);
    EXPECT_EQ(b.finde<QLineEdit>(u"materialBezeichnung"_s)->text(), u"Abzweigdose"_s);
    EXPECT_EQ(b.text(u"materialArtNr"_s), u"Art-Nr: 123"_s);
    EXPECT_EQ(b.finde<QComboBox>(u"materialEinheit"_s)->currentText(), u"m"_s);
    EXPECT_FALSE(b.finde(u"materialVorschlag_0"_s));
    fensterdruck::tasten(b.dialog()->windowHandle(), u"n"_s);
    EXPECT_EQ(b.text(u"materialArtNr"_s), u"Tippen zeigt Vorschläge aus DATANORM"_s);

    for (const QString &falsch : {u"0"_s, u"-1"_s, u"abc"_s}) {
        b.tippe(u"materialMenge"_s, falsch);
        b.druecke(u"materialSpeichern"_s);
        EXPECT_EQ(b.text(u"materialMengeFehler"_s), u"Menge > 0"_s) << falsch.toStdString();
        EXPECT_TRUE(b.material.liste().isEmpty());
    }
    b.tippe(u"materialMenge"_s, u"2,5"_s);
    b.druecke(u"materialSpeichern"_s);
    EXPECT_FALSE(b.dialog());
    ASSERT_EQ(b.material.liste().size(), 1);
    EXPECT_EQ(b.material.liste()[0].menge, 2.5);
    EXPECT_EQ(b.material.liste()[0].einheit, u"m"_s);
    EXPECT_EQ(b.material.liste()[0].artikelNummer, QString()) << "the typed key cleared it";
}

// A new entry takes the project of a running stamp with a project, none of one without; an
// edited entry shows its quantity as typed and keeps no project once it is removed.
TEST(MaterialEintragDialog, ProjektAusStempelUndBearbeiten)
{
    Baustelle b;
    b.stempel.aktiv = ProjektStempelStand {u"P2"_s, u"Halle Nord"_s, b.uhr.jetzt(), {}};
    b.zeige();
    b.druecke(u"materialErfassen"_s);
    EXPECT_EQ(b.text(u"materialProjektName"_s), u"Halle Nord"_s);
    EXPECT_EQ(b.text(u"materialProjektAusStempel"_s), u"aus laufender Stempel-Buchung"_s);
    EXPECT_EQ(b.text(u"materialInfo"_s), u"Wird auf Projekt „Halle Nord\" gebucht."_s);
    b.druecke(u"materialAbbrechen"_s);
    b.stempel.aktiv = ProjektStempelStand {std::nullopt, u"Allgemeine Arbeit"_s, b.uhr.jetzt(), {}};
    b.druecke(u"materialErfassen"_s);
    EXPECT_EQ(b.text(u"materialProjektName"_s), u"Kein Projekt zugeordnet"_s);
    b.druecke(u"materialAbbrechen"_s);

    MaterialNachtrag m = b.erfasst(u"Wago 5-fach"_s, 0.75);
    m.projektId = u"P1"_s;
    m.projektName = u"Müller Carport"_s;
    b.material.aktualisieren(m);
    b.erfasst(u"Kabelbinder"_s, 2.0);
    const auto oeffne = [&](const QString &id) {
        auto *zeile = b.finde(u"materialZeile_"_s + id);
        ASSERT_TRUE(zeile);
        fensterdruck::druecke(zeile);
        QApplication::processEvents();
    };
    oeffne(b.material.liste()[0].id);
    EXPECT_EQ(b.finde<QLineEdit>(u"materialMenge"_s)->text(), u"2"_s);
    b.druecke(u"materialAbbrechen"_s);
    oeffne(m.id);
    EXPECT_EQ(b.finde<QLineEdit>(u"materialMenge"_s)->text(), u"0,75"_s);
    EXPECT_FALSE(b.finde(u"materialProjektAusStempel"_s));
    b.druecke(u"materialProjektEntfernen"_s);
    EXPECT_EQ(b.text(u"materialInfo"_s),
              u"Wird ohne Projekt-Zuordnung als „Allgemeine Arbeit\" erfasst."_s);
    b.druecke(u"materialSpeichern"_s);
    EXPECT_FALSE(b.dialog());
    const MaterialNachtrag nachher = b.material.liste()[1];
    EXPECT_EQ(nachher.id, m.id);
    EXPECT_EQ(nachher.projektId, std::nullopt);
    EXPECT_TRUE(nachher.projektName.isEmpty());
    EXPECT_EQ(nachher.menge, 0.75);
}

// Without a company the store keeps nothing: the dialog says so and keeps the input, rather
// than closing as if the material were recorded.
TEST(MaterialEintragDialog, OhneFirmaBleibtDerDialogOffen)
{
    Baustelle b;
    b.kreis.schluessel.clear();
    b.zeige();
    b.druecke(u"materialErfassen"_s);
    b.tippe(u"materialBezeichnung"_s, u"Dose"_s);
    b.druecke(u"materialSpeichern"_s);
    ASSERT_TRUE(b.dialog());
    auto *leiste = b.dialog()->findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    EXPECT_TRUE(leiste->text().startsWith(u"Fehler: "_s)) << leiste->text().toStdString();
    EXPECT_EQ(b.finde<QLineEdit>(u"materialBezeichnung"_s)->text(), u"Dose"_s);
    EXPECT_TRUE(b.finde<QPushButton>(u"materialSpeichern"_s)->isEnabled());
}

// Today's card shows five rows and the rest as a count, yesterday's entries not at all; a
// long press asks and deletes. The badge counts what waits and uploads on a press.
TEST(MaterialNachtragKarte, FuenfZeilenLoeschenUndSyncBadge)
{
    Baustelle b;
    const auto erfasstUm = [&](const QString &was, const QDateTime &wann) {
        MaterialNachtrag m = b.erfasst(was, 1);
        m.erstelltAm = wann;
        b.material.aktualisieren(m);
    };
    erfasstUm(u"Gestern"_s, QDateTime(QDate(2026, 3, 1), QTime(23, 59)));
    erfasstUm(u"Mitternacht"_s, QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    for (int i = 1; i < 7; ++i)
        b.erfasst(u"Teil "_s + QString::number(i), 1);
    b.material.laden();
    b.zeige();
    EXPECT_EQ(b.text(u"materialHeuteAnzahl"_s), u"7 heute"_s);
    EXPECT_EQ(b.seite->findChildren<QWidget *>(QRegularExpression(u"^materialZeile_"_s)).size(), 5);
    EXPECT_EQ(b.text(u"materialWeitere"_s), u"+ 2 weitere …"_s);
    EXPECT_EQ(b.finde<QPushButton>(u"syncBadge"_s)->text(), u"8 offen"_s);
    b.stempel.offen = 1;
    emit b.stempel.geaendert();
    EXPECT_EQ(b.finde<QPushButton>(u"syncBadge"_s)->text(), u"9 offen"_s);
    const int vorher = b.syncs;
    b.druecke(u"syncBadge"_s);
    EXPECT_EQ(b.syncs, vorher + 1);

    const MaterialNachtrag neuester = b.material.liste()[0];
    QWidget *zeile = b.finde(u"materialZeile_"_s + neuester.id);
    ASSERT_TRUE(zeile);
    QTest::mousePress(zeile->window()->windowHandle(),
                      Qt::LeftButton,
                      {},
                      zeile->mapTo(zeile->window(), zeile->rect().center()));
    b.uhr.vorspulen(600);
    QTest::mouseRelease(zeile->window()->windowHandle(),
                        Qt::LeftButton,
                        {},
                        zeile->mapTo(zeile->window(), zeile->rect().center()));
    auto *frage = b.finde<QMessageBox>(u"materialLoeschFrage"_s);
    ASSERT_TRUE(frage) << "a long press asks, it does not open the entry";
    EXPECT_FALSE(b.dialog());
    EXPECT_EQ(frage->text(), u"1 Stk · Teil 6"_s);
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Löschen"_s));
    QApplication::processEvents();
    EXPECT_EQ(b.material.liste().size(), 7);
    EXPECT_EQ(b.text(u"materialHeuteAnzahl"_s), u"6 heute"_s);
    EXPECT_EQ(b.text(u"materialWeitere"_s), u"+ 1 weitere …"_s);

    b.stempel.offen = 0;
    b.material.loeschen(b.material.liste()[0].id);
    for (MaterialNachtrag m : b.material.liste()) {
        m.syncStatus = MaterialSyncStatus::synced;
        b.firma.firmaDbOeffnen().ausfuehren(
            u"UPDATE material_nachtraege SET sync_status = 'synced' WHERE id = ?"_s, {m.id});
    }
    b.material.laden();
    EXPECT_EQ(b.finde<QPushButton>(u"syncBadge"_s)->text(), u"sync"_s);
}

// The header names the fitter (his address without a name) with his qualification and shows
// hours only when there are any; appointments of today, else the first three of the week.
TEST(BaustelleStartSeite, KopfUndTermine)
{
    Baustelle b;
    MitgliedsEintrag ich;
    ich.slotNr = 3;
    ich.email = b.kreis.email();
    b.kreis.eintrag = ich;
    const auto termin = [&](int tag, int stunde, bool ganztaegig, const QString &titel) {
        EinsatzTermineStore::Eingabe e;
        e.titel = titel;
        e.ortText = u"Halle 3"_s;
        e.beginn = QDateTime(QDate(2026, 3, tag), QTime(stunde, 0));
        e.ende = e.beginn.addSecs(2 * 3600);
        e.ganztaegig = ganztaegig;
        e.slotIds = {3};
        return b.termine.anlegen(e);
    };
    for (int tag : {3, 4, 5, 6})
        termin(tag, 7, tag == 4, u"Einsatz "_s + QString::number(tag));
    termin(3, 8, false, u"Fremd"_s).id;
    EinsatzTermin fremd = b.termine.liste().last();
    fremd.slotIds = {9};
    b.termine.aktualisieren(fremd);
    b.zeige();
    EXPECT_EQ(b.text(u"baustelleName"_s), u"Max Muster"_s);
    EXPECT_EQ(b.text(u"baustelleFirma"_s), u"Lichtbau GmbH"_s);
    EXPECT_EQ(b.text(u"baustelleQualifikationText"_s), u"Geselle"_s);
    // the project is chosen when clocking on, which the card says as it is
    EXPECT_EQ(b.text(u"baustelleProjekteHinweis"_s),
              u"Das Projekt wählst du beim Einstempeln; ohne Projekt stempelst du auf „Allgemeine "
              u"Arbeit\"."_s);
    EXPECT_FALSE(b.finde(u"baustelleStunden"_s));
    EXPECT_EQ(b.text(u"baustelleTermineTitel"_s), u"Diese Woche: 4 Termine"_s);
    const auto zeilen = [&] {
        return b.finde(u"baustelleTermine"_s)
            ->findChildren<QWidget *>(QRegularExpression(u"^baustelleTermin_"_s))
            .size();
    };
    EXPECT_EQ(zeilen(), 3);
    bool ganztaegig = false;
    for (auto *l : b.finde(u"baustelleTermine"_s)->findChildren<QLabel *>(u"terminWann"_s))
        ganztaegig = ganztaegig || l->text() == u"Mi 04.03.  ·  ganztägig"_s;
    EXPECT_TRUE(ganztaegig);

    termin(2, 14, false, u"Heute"_s);
    EXPECT_EQ(b.text(u"baustelleTermineTitel"_s), u"Heute: 1 Termin"_s);
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(b.text(u"terminWann"_s), u"Mo 02.03.  ·  14:00–16:00"_s);

    b.stempel.woche = 3.5;
    emit b.stempel.geaendert();
    EXPECT_EQ(b.text(u"baustelleStundenHeute"_s), u"Heute  0:00 h"_s);
    EXPECT_EQ(b.text(u"baustelleStundenWoche"_s), u"Woche  3:30 h"_s);

    NutzerprofilModel ohneName = *b.u.kontext->konto().nutzerprofil().profil();
    ohneName.name.clear();
    b.u.kontext->konto().nutzerprofil().speichern(ohneName);
    QApplication::processEvents();
    const QString adresse = b.u.kontext->konto().anmeldeZustand().nutzerEmail().value_or(QString());
    EXPECT_EQ(b.text(u"baustelleName"_s), adresse);
}

// Clocking on asks what the time is booked on; a running stamp's clock advances every second;
// signing out while clocked on warns that the stamp runs on.
TEST(BaustelleStartSeite, StempeluhrUndAbmelden)
{
    Baustelle b;
    b.zeige();
    EXPECT_TRUE(b.finde(u"stempelBereit"_s));
    b.druecke(u"stempelEinstempeln"_s);
    auto *picker = b.finde<ProjektPickerDialog>(u"projektPicker"_s);
    ASSERT_TRUE(picker);
    b.druecke(u"pickerProjekt_P3"_s);
    ASSERT_EQ(b.stempel.eingestempelt.size(), 1);
    EXPECT_EQ(b.stempel.eingestempelt[0], (ProjektWahl {u"P3"_s, u"Schule Süd"_s}));

    b.stempel.aktiv = ProjektStempelStand {
        u"P3"_s, u"Schule Süd"_s, b.uhr.jetzt().addSecs(-(3600 + 5 * 60 + 9)), {}};
    emit b.stempel.geaendert();
    EXPECT_EQ(b.text(u"stempelLaufzeit"_s), u"1:05:09"_s);
    EXPECT_EQ(b.text(u"stempelSeit"_s), u"seit 07:54 Uhr · Schule Süd"_s);
    EXPECT_TRUE(b.finde(u"stempelAktiv"_s));
    b.uhr.vorspulen(1000);
    EXPECT_EQ(b.text(u"stempelLaufzeit"_s), u"1:05:10"_s);

    b.druecke(u"startAbmelden"_s);
    auto *frage = b.finde<QMessageBox>(u"abmeldenFrage"_s);
    ASSERT_TRUE(frage);
    EXPECT_TRUE(frage->text().endsWith(u"\n\nAchtung: Sie sind aktuell eingestempelt — die "
                                       u"Stempelzeit läuft nach dem Abmelden weiter."_s));
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Abbrechen"_s));
    QApplication::processEvents();

    b.druecke(u"stempelAusstempeln"_s);
    EXPECT_TRUE(b.finde(u"stempelBereit"_s));
    EXPECT_EQ(b.uhr.aktiveWecker(), 0) << "the ticker stops with the stamp";
    b.druecke(u"startAbmelden"_s);
    frage = b.finde<QMessageBox>(u"abmeldenFrage"_s);
    ASSERT_TRUE(frage);
    EXPECT_EQ(frage->text(),
              u"Sie werden vom Baustellen-Modus abgemeldet. Nicht synchronisierte Daten bleiben "
              u"lokal gespeichert."_s);
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Abbrechen"_s));
}

} // namespace baustellentest
