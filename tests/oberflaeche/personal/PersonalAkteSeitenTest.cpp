#include "../../plattform/cloud/FirmaAufbau.h"
#include "../../provider/NeuesKonto.h"
#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "../seiten/daten/FakeDateiWahl.h"
#include "models/arbeitszeit/Bewerber.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/personal/BewerberSeite.h"
#include "oberflaeche/seiten/personal/PersonalSeiten.h"
#include "oberflaeche/seiten/personal/PersonalkostenSeite.h"
#include "oberflaeche/seiten/personal/ZeugnisGeneratorSeite.h"
#include "plattform/Datenbank.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/arbeitszeit/BewerberStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/arbeitszeit/PersonalkostenStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Mail and phone as the contact buttons start them, recorded.
class AufzeichnenderStarter final : public UrlOeffner
{
public:
    bool oeffne(const QUrl &adresse) override
    {
        adressen << adresse;
        return true;
    }
    QList<QUrl> adressen;
};

// The owner of a company with one member, Vera (number 3), the staff pages registered.
struct Akte
{
    SeitenUmgebung u;
    AufzeichnenderStarter starter;
    FakeDateiWahl dateiWahl;
    QString schluessel;

    Akte()
    {
        AppKontext &k = *u.kontext;
        cloudtest::warte(k.konto().auth().registrieren(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        cloudtest::warteAufRechte(k);
        schluessel = cloudtest::firmaAnlegen(k.funktionen(), "Lichtbau").lizenzSchluessel;
        cloudtest::monteurEinladen(k.funktionen(),
                                   schluessel,
                                   "vera@lichtbau.de",
                                   {{"slotNr", 3}, {"vorname", "Vera"}, {"nachname", "Kauf"}});
        cloudtest::warte(k.anmeldung().abmelden());
        cloudtest::warte(k.anmeldung().anmelden(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        cloudtest::warteBis([&] {
            return k.konto().firmenSchluessel() == schluessel
                && k.firma().rechte().darf(Modul::personalZeit, Recht::freigeben);
        });
        personalseiten::registriereSeiten(*u.router, k, &dateiWahl, &starter);
        u.zeige(new QWidget, 1100, 900);
    }

    template <typename W = QWidget> W *finde(const QString &name)
    {
        QApplication::processEvents();
        for (W *w : u.fenster.findChildren<W *>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    template <typename W = QWidget> W *warteAuf(const QString &name)
    {
        W *w = nullptr;
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return (w = finde<W>(name)) != nullptr; },
                                                  std::chrono::milliseconds(5000)))
            << name.toStdString();
        return w;
    }
    QString text(const QString &name)
    {
        auto *l = warteAuf<QLabel>(name);
        return l ? l->text() : QString();
    }
    // the visible cards' names, top to bottom
    QStringList karten()
    {
        QApplication::processEvents();
        QStringList r;
        for (QLabel *l : u.fenster.findChildren<QLabel *>(u"bewerberKartenName"_s))
            if (l->isVisible())
                r << l->text();
        return r;
    }
    void reiter(int index)
    {
        fensterdruck::drueckeReiter(warteAuf<QTabWidget>(u"bewerberReiter"_s)->tabBar(), index);
        QApplication::processEvents();
    }
    void fotos(const QString &name, const QString &warteName)
    {
        if (qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
            return;
        for (const auto &[thema, endung] : {std::pair {AppDesign::hellTheme(), u"hell"_s},
                                            std::pair {AppDesign::dunkelTheme(), u"dunkel"_s}}) {
            AppDesign::anwenden(*qApp, thema);
            warteAuf(warteName);
            u.foto(name + u'-' + endung);
        }
    }
};

} // namespace

// The owner opens the applicants from the hub, records one through the dialog (a blank name
// neither saves nor closes), opens his card, mails and calls him, sets and moves the next
// appointment, moves him through the tabs by his status and removes him without a question.
TEST(PersonalAkteSeiten, BewerberPipeline)
{
    Akte a;
    a.u.router->gehe(u"/personal"_s);
    fensterdruck::druecke(a.warteAuf(u"tile_bewerber"_s));
    a.warteAuf(u"bewerberLeer"_s);
    BewerberStore &store = a.u.kontext->personal().bewerber();

    fensterdruck::druecke(a.warteAuf(u"bewerberNeu"_s));
    fensterdruck::tippe(a.warteAuf(u"bewerberName"_s), u"   "_s);
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    ASSERT_TRUE(a.finde(u"bewerberNeuDialog"_s)) << "a blank name neither saves nor closes";
    EXPECT_TRUE(store.liste().isEmpty());
    fensterdruck::ersetze(a.warteAuf(u"bewerberName"_s), u" Tom Licht "_s);
    fensterdruck::tippe(a.warteAuf(u"bewerberEmail"_s), u"tom@mail.de"_s);
    fensterdruck::tippe(a.warteAuf(u"bewerberTelefon"_s), u"+49 30 99"_s);
    fensterdruck::tippe(a.warteAuf(u"bewerberQuelle"_s), u"StepStone"_s);
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return !a.finde(u"bewerberNeuDialog"_s); });
    EXPECT_EQ(a.karten(), QStringList {u"Tom Licht"_s});
    const QString eingang = a.u.kontext->uhr().jetzt().toLocalTime().toString(u"dd.MM.yyyy"_s);
    EXPECT_EQ(a.text(u"bewerberKartenZeile"_s), u"Eingang "_s + eingang)
        << "without a position only the receipt";
    EXPECT_EQ(a.text(u"bewerberStatusMarke"_s), u"Eingegangen"_s);
    ASSERT_EQ(store.liste().size(), 1);
    EXPECT_EQ(store.liste().front().quelle, u"StepStone"_s);
    EXPECT_FALSE(a.finde(u"bewerberStatus"_s)) << "a card starts closed";

    fensterdruck::druecke(a.warteAuf(u"bewerberKopf"_s));
    fensterdruck::druecke(a.warteAuf(u"bewerberMailen"_s));
    fensterdruck::druecke(a.warteAuf(u"bewerberAnrufen"_s));
    ASSERT_EQ(a.starter.adressen.size(), 2);
    EXPECT_EQ(a.starter.adressen[0].toString(), u"mailto:tom@mail.de"_s);
    EXPECT_EQ(a.starter.adressen[1].scheme(), u"tel"_s);
    EXPECT_EQ(a.starter.adressen[1].path(), u"+49 30 99"_s);

    fensterdruck::druecke(a.warteAuf(u"bewerberTermin"_s));
    auto *kalender = a.warteAuf<QCalendarWidget>(u"bewerberKalender"_s);
    EXPECT_EQ(kalender->minimumDate(), QDate(2024, 1, 1));
    kalender->setSelectedDate(QDate(2027, 2, 15));
    fensterdruck::druecke(a.warteAuf(u"bewerberTerminOk"_s));
    cloudtest::warteBis([&] {
        auto *k = a.finde<QPushButton>(u"bewerberTermin"_s);
        return k && k->text() == u"Termin: 15.02.2027"_s;
    });
    EXPECT_TRUE(a.text(u"bewerberKartenZeile"_s).endsWith(u" · Termin 15.02.2027"_s));
    fensterdruck::druecke(a.warteAuf(u"bewerberTermin"_s));
    kalender = a.warteAuf<QCalendarWidget>(u"bewerberKalender"_s);
    EXPECT_EQ(kalender->selectedDate(), QDate(2027, 2, 15)) << "opens on the appointment";
    kalender->setSelectedDate(QDate(2027, 2, 17));
    fensterdruck::druecke(a.warteAuf(u"bewerberTerminOk"_s));
    cloudtest::warteBis([&] {
        auto *k = a.finde<QPushButton>(u"bewerberTermin"_s);
        return k && k->text() == u"Termin: 17.02.2027"_s;
    });
    a.fotos(u"bewerber-karte"_s, u"bewerberStatus"_s);

    fensterdruck::waehle(a.warteAuf<QComboBox>(u"bewerberStatus"_s), u"Zusage"_s);
    a.warteAuf(u"bewerberLeer"_s);
    EXPECT_TRUE(a.karten().isEmpty()) << "gone from the active tab";
    a.reiter(1);
    EXPECT_EQ(a.karten(), QStringList {u"Tom Licht"_s});
    EXPECT_EQ(a.text(u"bewerberStatusMarke"_s), u"Zusage"_s);
    fensterdruck::waehle(a.warteAuf<QComboBox>(u"bewerberStatus"_s), u"Zurückgezogen"_s);
    cloudtest::warteBis([&] { return a.karten().isEmpty(); });
    a.reiter(2);
    EXPECT_EQ(a.karten(), QStringList {u"Tom Licht"_s});
    EXPECT_EQ(store.liste().front().status, BewerberStatus::zurueckgezogen);
    EXPECT_EQ(store.liste().front().naechsterTermin->date(), QDate(2027, 2, 17));

    fensterdruck::druecke(a.warteAuf(u"bewerberEntfernen"_s));
    a.warteAuf(u"bewerberLeer"_s);
    EXPECT_TRUE(store.liste().isEmpty());
}

// An applicant without e-mail address and phone shows no contact rows; one with a position shows
// it before the receipt.
TEST(PersonalAkteSeiten, BewerberOhneKontakt)
{
    Akte a;
    a.u.kontext->personal().bewerber().hinzufuegen({u"Ida"_s, {}, {}, u"Azubi"_s, {}});
    a.u.router->gehe(u"/personal/bewerber"_s);
    EXPECT_TRUE(a.text(u"bewerberKartenZeile"_s).startsWith(u"Azubi · Eingang "_s));
    fensterdruck::druecke(a.warteAuf(u"bewerberAufklappen"_s));
    a.warteAuf(u"bewerberStatus"_s);
    EXPECT_FALSE(a.finde(u"bewerberMailen"_s));
    EXPECT_FALSE(a.finde(u"bewerberAnrufen"_s));
    EXPECT_EQ(a.warteAuf<QPushButton>(u"bewerberTermin"_s)->text(), u"Termin setzen"_s);
    a.fotos(u"bewerber-liste"_s, u"bewerberKarte"_s);
}

// From the master data the owner opens the member's reference letter: the kind starts at the
// qualified letter, the proposal stays off, typing turns its label and frees the copy, which puts
// the text on the clipboard as typed, line breaks and all, and says so.
TEST(PersonalAkteSeiten, ZeugnisInDieZwischenablage)
{
    Akte a;
    a.u.router->gehe(u"/personal/mitarbeiter/3"_s);
    fensterdruck::druecke(a.warteAuf(u"verweis_zeugnis"_s));
    auto *text = a.warteAuf<QPlainTextEdit>(u"zeugnisText"_s);
    auto *seite = dynamic_cast<ZeugnisGeneratorSeite *>(a.u.stapel->currentWidget());
    ASSERT_TRUE(seite);
    EXPECT_EQ(a.text(u"seitenTitel"_s), u"Arbeitszeugnis"_s);
    cloudtest::warteBis([&] { return a.text(u"seitenUntertitel"_s) == u"Vera Kauf"_s; });
    auto *typ = a.warteAuf<QComboBox>(u"zeugnisTyp"_s);
    EXPECT_EQ(typ->currentText(), u"Qualifiziertes Endzeugnis"_s);
    auto *generieren = a.warteAuf<QPushButton>(u"zeugnisGenerieren"_s);
    auto *kopieren = a.warteAuf<QPushButton>(u"zeugnisKopieren"_s);
    EXPECT_EQ(generieren->text(), u"Zeugnis generieren"_s);
    EXPECT_FALSE(generieren->isEnabled());
    EXPECT_FALSE(kopieren->isEnabled());

    fensterdruck::waehle(typ, u"Zwischenzeugnis"_s);
    EXPECT_EQ(seite->typ(), ZeugnisTyp::zwischenzeugnis);
    fensterdruck::tippe(text, u"H"_s);
    EXPECT_EQ(generieren->text(), u"Neu generieren"_s);
    EXPECT_FALSE(generieren->isEnabled()) << "the proposal stays unavailable";
    EXPECT_TRUE(kopieren->isEnabled());
    fensterdruck::tippe(text, u"err Kauf"_s);
    fensterdruck::taste(text, Qt::Key_Return);
    fensterdruck::tippe(text, u"war stets fleißig."_s);
    QGuiApplication::clipboard()->clear();
    fensterdruck::druecke(kopieren);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Herr Kauf\nwar stets fleißig."_s);
    EXPECT_EQ(a.text(u"hinweisText"_s), u"Kopiert."_s);
    a.fotos(u"zeugnis"_s, u"zeugnisText"_s);

    fensterdruck::leere(text);
    EXPECT_FALSE(kopieren->isEnabled());
    EXPECT_EQ(generieren->text(), u"Zeugnis generieren"_s);

    // a number that is no member's still opens, named only as an employee
    a.u.router->gehe(u"/personal/mitarbeiter/abc/zeugnis"_s);
    a.warteAuf(u"zeugnisText"_s);
    EXPECT_EQ(a.text(u"seitenUntertitel"_s), u"Mitarbeiter"_s);
}

// The owner opens the personnel cost from the hub: first with no stamps, the summary at zero
// and the empty notice; then with Vera's two finished stamps on one project (1 h 2 min and
// 2 h 3 min at 20 €, 3,1 h and 62,00 €), the owner's own half hour without a member record and
// a running stamp that counts nothing; the project without hours is not listed.
TEST(PersonalAkteSeiten, PersonalkostenJeProjekt)
{
    Akte a;
    AppKontext &k = *a.u.kontext;
    ProjektModel ohm = neuesProjekt(u"Haus Ohm"_s, k.uhr().jetzt());
    cloudtest::warte(k.projekte().liste().projektHinzufuegen(ohm));
    cloudtest::warte(
        k.projekte().liste().projektHinzufuegen(neuesProjekt(u"Halle 7"_s, k.uhr().jetzt())));
    a.u.router->gehe(u"/personal"_s);
    fensterdruck::druecke(a.warteAuf(u"tile_personalkosten"_s));
    a.warteAuf(u"kostenLeer"_s);
    EXPECT_EQ(a.text(u"kostenGesamtSumme"_s), u"0,0 h · 0,00 €"_s);
    a.fotos(u"personalkosten-leer"_s, u"kostenLeer"_s);

    bool gesetzt = false;
    k.firma().admin().mitarbeiterStammdatenAktualisieren(
        {{u"stundenlohnLohnabrechnung"_s, 20}}, a.schluessel, 3, [&](const auto &fehler) {
            EXPECT_FALSE(fehler);
            gesetzt = true;
        });
    cloudtest::warteBis(
        [&] { return gesetzt && !k.firma().firmenSlots().fuer(a.schluessel).laedt(); });
    const QString stempel = u"firmenLizenzen/"_s + a.schluessel + u"/stempelzeiten/"_s;
    const auto lege = [&](const QString &id,
                          const QString &email,
                          const QString &projektId,
                          const QString &projektName,
                          const QString &start,
                          const QString &ende) {
        CloudMap d {{u"id"_s, id},
                    {u"monteurUid"_s, u"u-"_s + id},
                    {u"monteurEmail"_s, email},
                    {u"projektId"_s, projektId},
                    {u"projektName"_s, projektName},
                    {u"start"_s, start}};
        if (!ende.isEmpty())
            d.insert(u"ende"_s, ende);
        cloudtest::warte(k.dokumente().setze(stempel + id, d, Schreibart::ersetzen));
    };
    lege(u"s1"_s,
         u"vera@lichtbau.de"_s,
         ohm.id,
         u"Haus Ohm"_s,
         u"2026-05-04T08:00:00"_s,
         u"2026-05-04T09:02:00"_s);
    lege(u"s2"_s,
         u"vera@lichtbau.de"_s,
         {},
         u" haus ohm"_s,
         u"2026-05-05T08:00:00"_s,
         u"2026-05-05T10:03:00"_s);
    lege(u"s3"_s,
         u"inhaber@lichtbau.de"_s,
         ohm.id,
         u"Haus Ohm"_s,
         u"2026-05-05T12:00:00"_s,
         u"2026-05-05T12:30:00"_s);
    lege(u"s4"_s, u"vera@lichtbau.de"_s, {}, u"Halle 7"_s, u"2026-05-06T08:00:00"_s, {});

    a.u.router->pop();
    fensterdruck::druecke(a.warteAuf(u"tile_personalkosten"_s));
    a.warteAuf(u"kostenProjekt"_s);
    EXPECT_FALSE(a.finde(u"kostenLeer"_s));
    EXPECT_EQ(a.text(u"kostenGesamtSumme"_s), u"3,6 h · 62,00 €"_s);
    EXPECT_EQ(a.text(u"kostenProjektTitel"_s), u"Haus Ohm"_s);
    EXPECT_EQ(a.text(u"kostenProjektSumme"_s), u"3,6 h · 62,00 €"_s);
    QApplication::processEvents();
    const auto karten = a.u.fenster.findChildren<QWidget *>(u"kostenProjekt"_s);
    EXPECT_EQ(
        std::count_if(karten.cbegin(), karten.cend(), [](QWidget *w) { return w->isVisible(); }), 1)
        << "a project whose only stamp runs is not listed";
    const QStringList zeile1 {a.text(u"kostenZelle_1_0"_s),
                              a.text(u"kostenZelle_1_1"_s),
                              a.text(u"kostenZelle_1_2"_s),
                              a.text(u"kostenZelle_1_3"_s)};
    EXPECT_EQ(zeile1, (QStringList {u"Vera Kauf"_s, u"3,1 h"_s, u"20 €/h"_s, u"62,00 €"_s}));
    const QStringList zeile2 {a.text(u"kostenZelle_2_0"_s),
                              a.text(u"kostenZelle_2_1"_s),
                              a.text(u"kostenZelle_2_2"_s),
                              a.text(u"kostenZelle_2_3"_s)};
    EXPECT_EQ(
        zeile2,
        (QStringList {u"Inhaber (inhaber@lichtbau.de)"_s, u"0,5 h"_s, u"— €/h"_s, u"0,00 €"_s}));
    a.fotos(u"personalkosten"_s, u"kostenProjekt"_s);
}

// HR attaches a cover letter and a CV to an applicant's card through the file dialog and opens
// each again: the file goes to cloud storage, the card says it is attached, and opening hands
// the desktop an owner-only copy with the uploaded bytes. A cancelled dialog attaches nothing.
TEST(PersonalAkteSeiten, BewerberAnhaenge)
{
    Akte a;
    BewerberStore &store = a.u.kontext->personal().bewerber();
    const Bewerber tom = store.hinzufuegen({u"Tom Licht"_s, {}, {}, u"Elektroniker"_s, {}});
    a.u.router->gehe(u"/personal/bewerber"_s);
    fensterdruck::druecke(a.warteAuf(u"bewerberKopf"_s));
    EXPECT_EQ(a.text(u"bewerberAnschreibenStand"_s), u"Anschreiben: keine Datei"_s);
    EXPECT_FALSE(a.finde(u"bewerberAnschreibenOeffnen"_s));

    fensterdruck::druecke(a.warteAuf(u"bewerberAnschreibenAnhaengen"_s));
    EXPECT_EQ(a.dateiWahl.letzterTitel, u"Anschreiben wählen"_s);
    EXPECT_TRUE(store.liste().front().anschreibenPfad.isEmpty()) << "cancelled: nothing";

    const auto datei = [&a](const QString &name, const QByteArray &inhalt) {
        const QString pfad = a.u.tmp.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    };
    a.dateiWahl.oeffnenAntwort = datei(u"Anschreiben Tom.pdf"_s, "%PDF-1.4 Anschreiben");
    fensterdruck::druecke(a.warteAuf(u"bewerberAnschreibenAnhaengen"_s));
    cloudtest::warteBis([&] { return a.finde(u"bewerberAnschreibenOeffnen"_s) != nullptr; });
    EXPECT_EQ(a.text(u"bewerberAnschreibenStand"_s), u"Anschreiben: angehängt"_s);
    a.dateiWahl.oeffnenAntwort = datei(u"cv.pdf"_s, "%PDF-1.4 Lebenslauf");
    fensterdruck::druecke(a.warteAuf(u"bewerberLebenslaufAnhaengen"_s));
    cloudtest::warteBis([&] { return a.finde(u"bewerberLebenslaufOeffnen"_s) != nullptr; });
    EXPECT_EQ(a.text(u"bewerberLebenslaufStand"_s), u"Lebenslauf: angehängt"_s);
    const Bewerber gespeichert = store.liste().front();
    EXPECT_EQ(gespeichert.lebenslaufPfad,
              u"lizenzen/"_s + a.schluessel + u"/personalakte/bewerber/"_s + tom.id
                  + u"-lebenslauf.pdf"_s);
    a.fotos(u"bewerber-anhaenge"_s, u"bewerberLebenslaufOeffnen"_s);

    fensterdruck::druecke(a.warteAuf(u"bewerberLebenslaufOeffnen"_s));
    cloudtest::warteBis([&] { return !a.starter.adressen.isEmpty(); });
    const QString kopie = a.starter.adressen.back().toLocalFile();
    QFile f(kopie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << kopie.toStdString();
    EXPECT_EQ(f.readAll(), "%PDF-1.4 Lebenslauf");
    EXPECT_EQ(QFileInfo(kopie).permissions() & 0x0077, QFile::Permissions()) << "owner only";
}

// Applicants, reference letters and personnel cost are HR's: a member of the company without the
// approval right sees each page locked, with none of its content, until the right is granted.
TEST(PersonalAkteSeiten, OhneHrRechtGesperrt)
{
    Akte a;
    struct OhneRecht final : public Mitarbeiterkreis
    {
        QString schluessel;
        bool freigabe = false;
        QString uid() const override { return u"u-vera"_s; }
        QString email() const override { return u"vera@lichtbau.de"_s; }
        QString lizenzSchluessel() const override { return schluessel; }
        std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
        std::optional<double> profilStunden() const override { return 8; }
        bool hrFreigabe() const override { return freigabe; }
    } kreis;
    kreis.schluessel = a.schluessel;
    AppKontext &k = *a.u.kontext;
    const auto db = Datenbank::oeffne(a.u.tmp.filePath(u"vera.db"_s), personaldb::schema());
    BewerberStore bewerber(PersonalGrundlage {*db, k.dokumente(), &k.anmeldung(), kreis, k.uhr()});
    PersonalkostenStore kosten(k.dokumente(), kreis, [] { return QString(); });
    struct Fall
    {
        const char *seite;
        std::function<QWidget *()> baue;
        QString inhalt;
    };
    const QList<Fall> faelle {
        {"Bewerber",
         [&] {
             return new BewerberSeite(bewerber, &a.starter, nullptr, k.uhr(), a.u.router.get());
         },
         u"bewerberNeu"_s},
        {"Zeugnis",
         [&] { return new ZeugnisGeneratorSeite(kreis, 3, a.u.router.get()); },
         u"zeugnisText"_s},
        {"Personalkosten",
         [&] { return new PersonalkostenSeite(kosten, k.projekte().liste(), a.u.router.get()); },
         u"kostenGesamt"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.seite);
        kreis.freigabe = false;
        emit kreis.geaendert();
        a.u.zeige(f.baue(), 1100, 900);
        a.warteAuf(u"hrGesperrt"_s);
        EXPECT_FALSE(a.finde(f.inhalt));
        kreis.freigabe = true;
        emit kreis.geaendert();
        a.warteAuf(f.inhalt);
        EXPECT_FALSE(a.finde(u"hrGesperrt"_s));
    }
}
