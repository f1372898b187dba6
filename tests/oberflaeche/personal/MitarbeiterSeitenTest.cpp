#include "../../plattform/cloud/FirmaAufbau.h"
#include "../../provider/NeuesKonto.h"
#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "../TestThema.h"
#include "hilfen/TestZone.h"
#include "kern/json/Schema.h"
#include "logik/arbeitszeit/Soll.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/KlappAbschnitt.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/personal/MitarbeiterListeSeite.h"
#include "oberflaeche/seiten/personal/MitarbeiterStammdatenSeite.h"
#include "oberflaeche/seiten/personal/NotfallkontakteSeite.h"
#include "oberflaeche/seiten/personal/PersonalSeiten.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/NotfallkontaktStore.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/arbeitszeit/UrlaubStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"
#include "provider/firma/RechteStore.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTime>
#include <QToolButton>
#include <QWindow>

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The signed-in user as the staff pages see him, with the approval right switched by the test.
class HrKreis final : public Mitarbeiterkreis
{
public:
    QString schluessel;
    bool freigabe = false;
    QString uid() const override { return u"u-hr"_s; }
    QString email() const override { return u"hr@lichtbau.de"_s; }
    QString lizenzSchluessel() const override { return schluessel; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return freigabe; }
};

// The phone the call buttons start, recorded.
class AufzeichnenderOeffner final : public UrlOeffner
{
public:
    bool oeffne(const QUrl &adresse) override
    {
        adressen << adresse;
        return true;
    }
    QList<QUrl> adressen;
};

// The owner of a company with three members, entered in the order 3, 1, 2.
struct Personal
{
    SeitenUmgebung u;
    AufzeichnenderOeffner telefon;
    HrKreis kreis;
    QString schluessel;

    Personal()
    {
        AppKontext &k = *u.kontext;
        cloudtest::warte(k.konto().auth().registrieren(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        cloudtest::warteAufRechte(k);
        schluessel = cloudtest::firmaAnlegen(k.funktionen(), "Lichtbau").lizenzSchluessel;
        cloudtest::monteurEinladen(k.funktionen(),
                                   schluessel,
                                   "vera@lichtbau.de",
                                   {{"slotNr", 3}, {"vorname", "Vera"}, {"nachname", "Kauf"}});
        cloudtest::monteurEinladen(k.funktionen(), schluessel, "max@lichtbau.de");
        cloudtest::monteurEinladen(k.funktionen(),
                                   schluessel,
                                   "anna.k@lichtbau.de",
                                   {{"slotNr", 2}, {"vorname", ""}, {"nachname", ""}});
        // the owner's profile takes the company key at his next sign-in
        cloudtest::warte(k.anmeldung().abmelden());
        cloudtest::warte(k.anmeldung().anmelden(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        cloudtest::warteBis([&] {
            return k.konto().firmenSchluessel() == schluessel
                && k.firma().rechte().darf(Modul::personalZeit, Recht::freigeben);
        });
        kreis.schluessel = schluessel;
        personalseiten::registriereSeiten(*u.router, k, nullptr, &telefon);
    }

    FirmenSlotsStore &plaetze() { return u.kontext->firma().firmenSlots().fuer(schluessel); }
    MitgliedsEintrag mitglied(int slotNr)
    {
        for (const MitgliedsEintrag &m : plaetze().liste())
            if (m.slotNr == slotNr)
                return m;
        ADD_FAILURE() << "kein Mitglied " << slotNr;
        return {};
    }
    void setze(int slotNr, const QMap<QString, json::Json> &felder)
    {
        bool fertig = false;
        u.kontext->firma().admin().mitarbeiterStammdatenAktualisieren(
            felder, schluessel, slotNr, [&](const auto &fehler) {
                EXPECT_FALSE(fehler) << fehler->toStdString();
                fertig = true;
            });
        cloudtest::warteBis([&] { return fertig && !plaetze().laedt(); });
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
    QString titel()
    {
        auto *seite = u.stapel->currentWidget();
        auto *t = seite ? seite->findChild<QLabel *>(u"seitenTitel"_s) : nullptr;
        return t ? t->text() : QString {};
    }
};

QStringList chips(QWidget *karte)
{
    QStringList texte;
    if (auto *luecken = karte->findChild<QWidget *>(u"mitarbeiterLuecken"_s))
        for (QWidget *chip : luecken->findChildren<QWidget *>(u"mitarbeiterLuecke"_s))
            texte << chip->findChild<QLabel *>()->text();
    return texte;
}

QString zeile(QWidget *karte, const QString &name)
{
    auto *l = karte->findChild<QLabel *>(name);
    return l ? l->text() : QString {};
}

// The sections after the first start closed, as a long form shows its outline.
void oeffneAbschnitte(QWidget *seite)
{
    for (KlappAbschnitt *s : seite->findChildren<KlappAbschnitt *>())
        if (!s->offen())
            fensterdruck::druecke(s->kopf());
}

} // namespace

// Who may not approve sees the lock; once the right is granted the list appears without
// reopening, ordered by member number, each card with its summary and what payroll lacks.
TEST(MitarbeiterSeiten, ListeFolgtDemRechtUndZeigtLuecken)
{
    Personal p;
    p.setze(3,
            {{u"iban"_s, "DE02120300000000202051"},
             {u"svNummer"_s, "12123456A123"},
             {u"steuerId"_s, "12345678901"},
             {u"strasse"_s, "Lindenweg 4"},
             {u"personalnummer"_s, "P7"},
             {u"beschaeftigungsart"_s, "sonstiges"}});
    bool antrag = false;
    p.u.kontext->firma().admin().aenderungsAntragStellen(
        {{u"telefonPrivat"_s, "0301234"}}, p.schluessel, 3, [&](const auto &) { antrag = true; });
    cloudtest::warteBis([&] { return antrag && !p.plaetze().laedt(); });

    auto *seite =
        new MitarbeiterListeSeite(p.kreis, p.u.kontext->firma().firmenSlots(), p.u.router.get());
    p.u.zeige(seite, 1100, 900);
    ASSERT_TRUE(p.finde(u"hrGesperrt"_s));
    EXPECT_FALSE(p.finde(u"mitarbeiter_1"_s));
    p.kreis.freigabe = true;
    emit p.kreis.geaendert();
    QWidget *eins = p.warteAuf(u"mitarbeiter_1"_s);
    QWidget *zwei = p.warteAuf(u"mitarbeiter_2"_s);
    QWidget *drei = p.warteAuf(u"mitarbeiter_3"_s);
    EXPECT_FALSE(p.finde(u"hrGesperrt"_s));
    EXPECT_LT(eins->y(), zwei->y());
    EXPECT_LT(zwei->y(), drei->y());
    EXPECT_FALSE(p.finde(u"mitarbeiter_0"_s)) << "the owner's free place has no address";

    EXPECT_EQ(zeile(zwei, u"mitarbeiterInitialen"_s), u"A"_s);
    EXPECT_EQ(zeile(zwei, u"mitarbeiterName"_s), u"anna.k"_s);
    EXPECT_EQ(zeile(zwei, u"mitarbeiterZusammenfassung"_s), u"Vollzeit"_s);
    EXPECT_EQ(chips(zwei),
              (QStringList {u"IBAN fehlt"_s,
                            u"SV-Nr fehlt"_s,
                            u"Steuer-ID fehlt"_s,
                            u"Adresse fehlt"_s,
                            u"Pers-Nr fehlt"_s}));
    EXPECT_FALSE(zwei->findChild<QWidget *>(u"mitarbeiterAntrag"_s));

    EXPECT_EQ(zeile(drei, u"mitarbeiterInitialen"_s), u"VK"_s);
    EXPECT_EQ(zeile(drei, u"mitarbeiterZusammenfassung"_s), u"Pers-Nr P7 · sonstiges"_s);
    EXPECT_EQ(chips(drei), QStringList {u"Adresse fehlt"_s}) << "a street without postcode";
    EXPECT_TRUE(drei->findChild<QWidget *>(u"mitarbeiterAntrag"_s));

    fensterdruck::druecke(drei);
    cloudtest::warteBis([&] { return p.titel() == u"Vera Kauf"_s; });
    EXPECT_TRUE(dynamic_cast<MitarbeiterStammdatenSeite *>(p.u.stapel->currentWidget()));
}

// The owner reaches the list from the hub's tile, and a number that is no member stays waiting.
TEST(MitarbeiterSeiten, VomHubZurListeUndUnbekannteNummer)
{
    Personal p;
    p.u.zeige(new QWidget, 1100, 900);
    p.u.router->gehe(u"/personal"_s);
    fensterdruck::druecke(p.warteAuf(u"tile_mitarbeiter"_s));
    p.warteAuf(u"mitarbeiter_3"_s);
    EXPECT_EQ(p.titel(), u"Mitarbeiter"_s);

    p.u.router->push(u"/personal/mitarbeiter/9"_s);
    p.warteAuf(u"stammdatenLaden"_s);
    EXPECT_EQ(p.titel(), u"Mitarbeiter"_s);
    p.u.router->push(u"/personal/mitarbeiter/abc"_s);
    p.warteAuf(u"stammdatenLaden"_s);
}

// Every card that leads on from the master data shows its symbol: a name the icon font lacks
// would leave the card's symbol place empty.
TEST(MitarbeiterSeiten, VerweiseZeigenIhrSymbol)
{
    if (symbol::familie().isEmpty())
        GTEST_SKIP() << "icon font not installed";
    Personal p;
    p.u.zeige(new QWidget, 1100, 900);
    p.u.router->gehe(u"/personal/mitarbeiter/3"_s);
    const QColor ton = AppDesign::tonFarbe(Ton::primaer, testthema::dunkel());
    for (const QString &ziel :
         {u"dokumente"_s, u"zeugnis"_s, u"notfall"_s, u"gespraeche"_s, u"schulungen"_s}) {
        SCOPED_TRACE(ziel.toStdString());
        const QImage bild = p.warteAuf(u"verweis_"_s + ziel)->grab().toImage();
        int imTon = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (std::abs(c.red() - ton.red()) + std::abs(c.green() - ton.green())
                        + std::abs(c.blue() - ton.blue())
                    < 40)
                    ++imTon;
            }
        EXPECT_GT(imTon, 20) << "no symbol drawn in the primary tone";
    }
}

// Each field typed and left is written on its own, converted as payroll needs it; the field
// keeps what was typed, and the page opened again shows the stored figure.
TEST(MitarbeiterSeiten, StammdatenFelderSpeichernUmgewandelt)
{
    Personal p;
    p.kreis.freigabe = true;
    p.setze(1,
            {{u"behinderungsgradProzent"_s, 30},
             {u"anzahlKinderfreibetraege"_s, 2},
             {u"steuerklasse"_s, 3},
             {u"bundesland"_s, "XX"}});
    auto *seite = new MitarbeiterStammdatenSeite(p.kreis,
                                                 p.u.kontext->firma().firmenSlots(),
                                                 p.u.kontext->firma().admin(),
                                                 p.u.kontext->personal().urlaub(),
                                                 p.u.kontext->uhr(),
                                                 1,
                                                 p.u.router.get());
    p.u.zeige(seite, 1100, 900);
    p.warteAuf(u"feld_strasse"_s);
    EXPECT_EQ(p.titel(), u"Max Muster"_s);
    oeffneAbschnitte(seite);
    auto *land = p.warteAuf<QComboBox>(u"wahl_bundesland"_s);
    EXPECT_EQ(land->currentText(), u"Nicht gesetzt"_s) << "an unknown code shows the first";

    struct Fall
    {
        QString feld;
        QString tippen;
        json::Json erwartet;
    };
    const QList<Fall> faelle {
        {u"monatsgehaltBrutto"_s, u"3500,5"_s, 3500.5},
        {u"urlaubsanspruchProJahr"_s, QString(), 24},
        {u"wochenArbeitstage"_s, u"fünf"_s, 5.0},
        {u"behinderungsgradProzent"_s, QString(), nullptr},
        {u"anzahlKinderfreibetraege"_s, u"0,5"_s, nullptr},
        {u"strasse"_s, u"  Am Hang 2 "_s, "Am Hang 2"},
        {u"plz"_s, u"01067"_s, "01067"},
    };
    for (const Fall &f : faelle) {
        auto *feld = p.warteAuf<QLineEdit>(u"feld_"_s + f.feld);
        fensterdruck::ersetze(feld, f.tippen);
        // leaving the field is what saves it
        fensterdruck::druecke(p.finde(u"feld_iban"_s) == feld ? p.finde(u"feld_bic"_s)
                                                              : p.finde(u"feld_iban"_s));
        cloudtest::warteBis([&] {
            const json::Json d = json::schreibe(p.mitglied(1));
            const auto it = d.find(json::utf8(f.feld));
            return f.erwartet.is_null() ? (it == d.end() || it->is_null())
                                        : (it != d.end() && *it == f.erwartet);
        });
        if (f.feld == u"monatsgehaltBrutto"_s) {
            EXPECT_EQ(feld->text(), u"3500,5"_s) << "the typed text stays";
        }
    }
    fensterdruck::ersetze(p.finde(u"feld_anzahlKinderfreibetraege"_s), u"1"_s);
    fensterdruck::taste(p.finde(u"feld_anzahlKinderfreibetraege"_s), Qt::Key_Return);
    cloudtest::warteBis([&] { return p.mitglied(1).anzahlKinderfreibetraege == 1; });

    fensterdruck::waehle(p.finde<QComboBox>(u"wahl_steuerklasse"_s), u"—"_s);
    cloudtest::warteBis([&] { return !p.mitglied(1).steuerklasse; });
    EXPECT_EQ(p.mitglied(1).bundesland, u"XX"_s) << "shown as unset, kept until chosen";
    fensterdruck::waehle(land, u"Sachsen"_s);
    cloudtest::warteBis([&] { return p.mitglied(1).bundesland == u"SN"_s; });
    fensterdruck::waehle(p.finde<QComboBox>(u"wahl_bundesland"_s), u"Nicht gesetzt"_s);
    cloudtest::warteBis([&] { return p.mitglied(1).bundesland.isEmpty(); });

    fensterdruck::druecke(p.finde(u"schalter_kindergeldBerechtigt"_s));
    cloudtest::warteBis([&] { return p.mitglied(1).kindergeldBerechtigt; });

    p.u.stapel->removeWidget(seite);
    delete seite;
    auto *wieder = new MitarbeiterStammdatenSeite(p.kreis,
                                                  p.u.kontext->firma().firmenSlots(),
                                                  p.u.kontext->firma().admin(),
                                                  p.u.kontext->personal().urlaub(),
                                                  p.u.kontext->uhr(),
                                                  1,
                                                  p.u.router.get());
    p.u.zeige(wieder, 1100, 900);
    p.warteAuf(u"feld_strasse"_s);
    oeffneAbschnitte(wieder);
    EXPECT_EQ(p.warteAuf<QLineEdit>(u"feld_monatsgehaltBrutto"_s)->text(), u"3500.50"_s);
    EXPECT_EQ(p.finde<QLineEdit>(u"feld_wochenArbeitstage"_s)->text(), u"5"_s);
    EXPECT_EQ(p.finde<QLineEdit>(u"feld_plz"_s)->text(), u"01067"_s);
    EXPECT_TRUE(p.finde<QCheckBox>(u"schalter_kindergeldBerechtigt"_s)->isChecked());
}

// The member list read again while the user has selected a field's text (the echo of another
// field's save) leaves his selection alone: what he types replaces the old value.
TEST(MitarbeiterSeiten, AuffrischenLaesstDieAuswahlStehen)
{
    Personal p;
    p.kreis.freigabe = true;
    p.setze(1, {{u"behinderungsgradProzent"_s, 30}});
    auto *seite = new MitarbeiterStammdatenSeite(p.kreis,
                                                 p.u.kontext->firma().firmenSlots(),
                                                 p.u.kontext->firma().admin(),
                                                 p.u.kontext->personal().urlaub(),
                                                 p.u.kontext->uhr(),
                                                 1,
                                                 p.u.router.get());
    p.u.zeige(seite, 1100, 900);
    p.warteAuf(u"feld_strasse"_s);
    oeffneAbschnitte(seite);
    auto *feld = p.warteAuf<QLineEdit>(u"feld_behinderungsgradProzent"_s);
    ASSERT_EQ(feld->text(), u"30"_s);
    fensterdruck::druecke(feld);
    QWindow *fenster = feld->window()->windowHandle();
    QTest::keyClick(fenster, Qt::Key_A, Qt::ControlModifier);
    p.u.kontext->firma().firmenSlots().invalidieren(p.schluessel);
    cloudtest::warteBis([&] { return !p.plaetze().laedt(); });
    fensterdruck::tasten(fenster, u"50"_s);
    EXPECT_EQ(feld->text(), u"50"_s) << "typed over the selection, not added to it";
    fensterdruck::druecke(p.finde(u"feld_iban"_s));
    cloudtest::warteBis([&] { return p.mitglied(1).behinderungsgradProzent == 50; });
}

// A member's change request is decided on his master data page: "Übernehmen" writes the
// requested fields and empties the request, "Ablehnen" only empties it.
TEST(MitarbeiterSeiten, AenderungsantragUebernehmenOderAblehnen)
{
    Personal p;
    p.kreis.freigabe = true;
    p.setze(1, {{u"strasse"_s, "Alte Gasse 1"}});
    const auto antragStellen = [&](const char *strasse) {
        p.setze(1,
                {{u"stammdatenAenderungsAntrag"_s,
                  json::Json {{"strasse", strasse}, {"iban", "DE02120300000000202051"}}}});
    };
    antragStellen("Neue Straße 5");
    auto *seite = new MitarbeiterStammdatenSeite(p.kreis,
                                                 p.u.kontext->firma().firmenSlots(),
                                                 p.u.kontext->firma().admin(),
                                                 p.u.kontext->personal().urlaub(),
                                                 p.u.kontext->uhr(),
                                                 1,
                                                 p.u.router.get());
    p.u.zeige(seite, 1100, 900);
    auto *felder = p.warteAuf<QLabel>(u"stammdatenAntragFelder"_s);
    ASSERT_TRUE(felder);
    EXPECT_EQ(felder->text(), u"IBAN: DE02120300000000202051\nStraße: Neue Straße 5"_s);
    fensterdruck::druecke(p.warteAuf(u"stammdatenAntragUebernehmen"_s));
    cloudtest::warteBis([&] { return p.mitglied(1).stammdatenAenderungsAntrag.isEmpty(); });
    EXPECT_EQ(p.mitglied(1).strasse, u"Neue Straße 5"_s);
    EXPECT_EQ(p.mitglied(1).iban, u"DE02120300000000202051"_s);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !p.finde(u"stammdatenAntrag"_s); }));
    p.u.foto(u"stammdaten-karten"_s);

    antragStellen("Umweg 9");
    fensterdruck::druecke(p.warteAuf(u"stammdatenAntragAblehnen"_s));
    cloudtest::warteBis([&] { return p.mitglied(1).stammdatenAenderungsAntrag.isEmpty(); });
    EXPECT_EQ(p.mitglied(1).strasse, u"Neue Straße 5"_s);
    p.u.stapel->removeWidget(seite);
    delete seite;
}

// The shift plan is written with Enter only, a comma read as the decimal point, a text that is no
// number removing the day; the target calculation takes its Friday from the stored plan; the
// reset returns to the standard rule. Checklist items are ticked one by one, and a stored key
// that is no item of the list does not count.
TEST(MitarbeiterSeiten, SchichtplanUndOnboarding)
{
    Personal p;
    p.kreis.freigabe = true;
    p.setze(1, {{u"onboardingPunkte"_s, json::Json {{"Alter Punkt", true}}}});
    auto *seite = new MitarbeiterStammdatenSeite(p.kreis,
                                                 p.u.kontext->firma().firmenSlots(),
                                                 p.u.kontext->firma().admin(),
                                                 p.u.kontext->personal().urlaub(),
                                                 p.u.kontext->uhr(),
                                                 1,
                                                 p.u.router.get());
    p.u.zeige(seite, 1100, 900);
    ASSERT_TRUE(p.warteAuf(u"sektionSchichtplan"_s));
    oeffneAbschnitte(seite);
    const auto untertitel = [&](const char *name) {
        auto *l = p.finde<QLabel>(QString::fromLatin1(name));
        return l ? l->text() : QString();
    };
    const auto plan = [&] { return p.mitglied(1).schichtPlan; };
    EXPECT_EQ(untertitel("schichtplanUntertitel"), u"Standard (Mo–Fr × Soll/Tag)"_s);
    EXPECT_FALSE(p.finde(u"schichtplanZuruecksetzen"_s));

    fensterdruck::ersetze(p.finde(u"schicht_fr"_s), u"7,5"_s);
    fensterdruck::taste(p.finde(u"schicht_fr"_s), Qt::Key_Return);
    cloudtest::warteBis([&] { return plan().contains(u"fr"_s); });
    EXPECT_EQ(plan(), (QMap<QString, json::Json> {{u"fr"_s, 7.5}}));
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return untertitel("schichtplanUntertitel") == u"Individuell · 7,5 h/Woche"_s; }));
    // the working-time account's target of a Friday, 16 January 2026, from the stored plan
    const MitgliedsEintrag vera = p.mitglied(1);
    EXPECT_EQ(soll::sollMinuten(QDate(2026, 1, 16), &vera, 8), 450);
    EXPECT_EQ(soll::sollMinuten(QDate(2026, 1, 15), &vera, 8), 0) << "no Thursday in the plan";

    // typed and left without Enter: nothing written
    fensterdruck::ersetze(p.finde(u"schicht_mo"_s), u"8"_s);
    fensterdruck::druecke(p.finde(u"schicht_di"_s));
    QTest::qWait(300);
    EXPECT_FALSE(plan().contains(u"mo"_s));
    // back into the field, the text still there, and Enter
    fensterdruck::druecke(p.finde(u"schicht_mo"_s));
    fensterdruck::taste(p.finde(u"schicht_mo"_s), Qt::Key_Return);
    cloudtest::warteBis([&] { return plan().contains(u"mo"_s); });
    fensterdruck::ersetze(p.finde(u"schicht_fr"_s), u"frei"_s);
    fensterdruck::taste(p.finde(u"schicht_fr"_s), Qt::Key_Return);
    cloudtest::warteBis([&] { return !plan().contains(u"fr"_s); });
    EXPECT_EQ(plan(), (QMap<QString, json::Json> {{u"mo"_s, 8.0}}));
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return untertitel("schichtplanUntertitel") == u"Individuell · 8 h/Woche"_s; }));

    fensterdruck::druecke(p.warteAuf(u"schichtplanZuruecksetzen"_s));
    cloudtest::warteBis([&] { return plan().isEmpty(); });
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return untertitel("schichtplanUntertitel") == u"Standard (Mo–Fr × Soll/Tag)"_s; }));
    EXPECT_TRUE(
        cloudtest::warteBisHoechstens([&] { return !p.finde(u"schichtplanZuruecksetzen"_s); }));

    const QString schluessel = u"Schlüssel / Karte übergeben"_s;
    EXPECT_EQ(untertitel("onboardingUntertitel"), u"0 / 11 erledigt"_s);
    auto *haken = p.finde<QCheckBox>(u"onboarding_2"_s);
    ASSERT_TRUE(haken);
    EXPECT_EQ(haken->text(), schluessel);
    // the page draws the list again from the member record once the write is back: the box
    // pressed may be a new one by then, so the stored item and the drawn count are what count
    ASSERT_FALSE(haken->isChecked());
    fensterdruck::druecke(haken);
    cloudtest::warteBis([&] { return p.mitglied(1).onboardingPunkte.contains(schluessel); });
    EXPECT_EQ(p.mitglied(1).onboardingPunkte.value(schluessel), json::Json(true));
    EXPECT_EQ(p.mitglied(1).onboardingPunkte.value(u"Alter Punkt"_s), json::Json(true))
        << "one item written, the others kept";
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return untertitel("onboardingUntertitel") == u"1 / 11 erledigt"_s; }));
    auto *wieder = p.finde<QCheckBox>(u"onboarding_2"_s);
    ASSERT_TRUE(wieder);
    EXPECT_TRUE(wieder->isChecked());
    fensterdruck::druecke(wieder);
    cloudtest::warteBis(
        [&] { return p.mitglied(1).onboardingPunkte.value(schluessel) == json::Json(false); });
    EXPECT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return untertitel("onboardingUntertitel") == u"0 / 11 erledigt"_s; }));
    p.u.stapel->removeWidget(seite);
    delete seite;
}

// A date is picked in the calendar and stored as a day; cancelling stores nothing; without
// the right the page shows the lock, also when opened by its address.
TEST(MitarbeiterSeiten, DatumWaehlenUndGesperrt)
{
    Personal p;
    auto *seite = new MitarbeiterStammdatenSeite(p.kreis,
                                                 p.u.kontext->firma().firmenSlots(),
                                                 p.u.kontext->firma().admin(),
                                                 p.u.kontext->personal().urlaub(),
                                                 p.u.kontext->uhr(),
                                                 3,
                                                 p.u.router.get());
    p.u.zeige(seite, 1100, 900);
    ASSERT_TRUE(p.finde(u"hrGesperrt"_s));
    EXPECT_EQ(p.titel(), u"Mitarbeiter-Stammdaten"_s);
    EXPECT_FALSE(p.finde(u"feld_iban"_s));
    p.kreis.freigabe = true;
    emit p.kreis.geaendert();
    auto *knopf = p.warteAuf<QPushButton>(u"datum_geburtsdatum"_s);
    EXPECT_EQ(knopf->text(), u"Geburtsdatum: nicht gesetzt"_s);

    fensterdruck::druecke(knopf);
    auto *abbrechen = p.warteAuf<QPushButton>(u"stammdatenDatumAbbrechen"_s);
    fensterdruck::druecke(abbrechen);
    QApplication::processEvents();
    EXPECT_FALSE(p.mitglied(3).geburtsdatum);

    {
        const TestZone berlin("Europe/Berlin");
        fensterdruck::druecke(p.finde(u"datum_geburtsdatum"_s));
        auto *kalender = p.warteAuf<QCalendarWidget>(u"stammdatenKalender"_s);
        kalender->setSelectedDate(QDate(1988, 2, 29));
        fensterdruck::druecke(p.warteAuf(u"stammdatenDatumOk"_s));
        cloudtest::warteBis([&] { return p.mitglied(3).geburtsdatum.has_value(); });
        EXPECT_EQ(p.mitglied(3).geburtsdatum, QDate(1988, 2, 29));
        cloudtest::warteBis([&] {
            return p.finde<QPushButton>(u"datum_geburtsdatum"_s)->text()
                == u"Geburtsdatum: 29.02.1988"_s;
        });
    }
    // stored as Berlin's midnight, the evening before in UTC and New York: read there anew, the
    // record and the page still name the day that was chosen
    for (const char *zone : {"UTC", "America/New_York"}) {
        SCOPED_TRACE(zone);
        const TestZone dort(zone);
        p.plaetze().laden();
        cloudtest::warteBis([&] { return !p.plaetze().laedt(); });
        EXPECT_EQ(p.mitglied(3).geburtsdatum, QDate(1988, 2, 29));
        EXPECT_EQ(p.finde<QPushButton>(u"datum_geburtsdatum"_s)->text(),
                  u"Geburtsdatum: 29.02.1988"_s);
    }
}

// Sick days entered for the employee show on his master data with the reintegration notice
// from 30 days in 12 months (SGB IX § 167 Abs. 2).
TEST(MitarbeiterSeiten, KrankheitstageMitBemHinweis)
{
    Personal p;
    p.kreis.freigabe = true;
    UrlaubStore &urlaub = p.u.kontext->personal().urlaub();
    const QDate heute = urlaub.heute();
    const UrlaubsAntrag krank = urlaub.krankheitEintragen(
        u"inhaber@lichtbau.de"_s, {}, heute.addDays(-50), heute.addDays(-1), u"max@lichtbau.de"_s);
    ASSERT_GE(krank.arbeitstage, 30);
    auto *seite = new MitarbeiterStammdatenSeite(p.kreis,
                                                 p.u.kontext->firma().firmenSlots(),
                                                 p.u.kontext->firma().admin(),
                                                 urlaub,
                                                 p.u.kontext->uhr(),
                                                 1,
                                                 p.u.router.get());
    p.u.zeige(seite, 1100, 900);
    p.warteAuf(u"feld_strasse"_s);
    auto *tage = p.finde<QLabel>(u"stammdatenKrankheitTage"_s);
    ASSERT_TRUE(tage);
    EXPECT_EQ(tage->text(),
              u"Krankheit (12 Monate): "_s + QString::number(krank.arbeitstage)
                  + u" Arbeitstage"_s);
    EXPECT_TRUE(p.finde(u"stammdatenBem"_s));
    p.u.foto(u"stammdaten-krankheit"_s);
}

// The owner opens a member's emergency contacts from the master data, adds one through the
// editor (which refuses a blank name), calls it, changes it and removes it again.
TEST(MitarbeiterSeiten, NotfallkontakteVonDenStammdaten)
{
    Personal p;
    p.u.zeige(new QWidget, 1100, 900);
    p.u.router->gehe(u"/personal/mitarbeiter/3"_s);
    fensterdruck::druecke(p.warteAuf(u"verweis_notfall"_s));
    p.warteAuf(u"notfallLeer"_s);
    EXPECT_EQ(p.titel(), u"Notfallkontakte"_s);

    fensterdruck::druecke(p.warteAuf(u"notfallNeu"_s));
    auto *speichern = p.warteAuf<QPushButton>(u"dialogPrimaer"_s);
    EXPECT_EQ(p.finde<QComboBox>(u"notfallBeziehung"_s)->currentText(), u"Sonstiges"_s);
    fensterdruck::tippe(p.warteAuf(u"notfallName"_s), u"   "_s);
    EXPECT_FALSE(speichern->isEnabled()) << "a blank name cannot be saved";
    fensterdruck::ersetze(p.warteAuf(u"notfallName"_s), u" Erika Kauf "_s);
    fensterdruck::waehle(p.finde<QComboBox>(u"notfallBeziehung"_s), u"Ehepartner/in"_s);
    fensterdruck::tippe(p.warteAuf(u"notfallTelefon"_s), u"+49 30 1234"_s);
    p.u.foto(u"notfall-editor"_s);
    fensterdruck::druecke(speichern);
    QWidget *karte = p.warteAuf(u"notfallKarte"_s);
    EXPECT_EQ(zeile(karte, u"notfallKartenName"_s), u"Erika Kauf"_s);
    EXPECT_EQ(zeile(karte, u"notfallKartenBeziehung"_s), u"Ehepartner/in"_s);
    EXPECT_EQ(zeile(karte, u"notfallPrioritaet"_s), u"1"_s);
    NotfallkontaktStore &store = p.u.kontext->personal().notfall();
    ASSERT_EQ(store.liste(3).size(), 1);
    EXPECT_EQ(store.liste(3).front().mitarbeiterUid, u"vera@lichtbau.de"_s);
    // pictures of the list in both themes, when the developer asks for them
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty()) {
        for (const auto &[thema, name] : {std::pair {AppDesign::hellTheme(), u"hell"_s},
                                          std::pair {AppDesign::dunkelTheme(), u"dunkel"_s}}) {
            AppDesign::anwenden(*qApp, thema);
            p.u.router->gehe(u"/personal/mitarbeiter/3/notfall"_s);
            p.warteAuf(u"notfallKarte"_s);
            p.u.foto(u"notfall-liste-"_s + name);
        }
    }

    fensterdruck::druecke(p.warteAuf(u"notfallAnrufen"_s));
    ASSERT_EQ(p.telefon.adressen.size(), 1);
    EXPECT_EQ(p.telefon.adressen.front().scheme(), u"tel"_s);
    EXPECT_EQ(p.telefon.adressen.front().path(), u"+49 30 1234"_s);

    fensterdruck::druecke(p.warteAuf(u"notfallBearbeiten"_s));
    fensterdruck::ersetze(p.warteAuf(u"notfallName"_s), u""_s);
    fensterdruck::ersetze(p.warteAuf(u"notfallTelefon"_s), u""_s);
    EXPECT_FALSE(p.warteAuf<QPushButton>(u"dialogPrimaer"_s)->isEnabled());
    fensterdruck::ersetze(p.warteAuf(u"notfallName"_s), u"Erika"_s);
    fensterdruck::druecke(p.warteAuf(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return !p.finde(u"notfallAnrufen"_s); });
    EXPECT_EQ(zeile(p.warteAuf(u"notfallKarte"_s), u"notfallKartenName"_s), u"Erika"_s)
        << "without a phone number there is no call button";

    fensterdruck::druecke(p.warteAuf(u"notfallEntfernen"_s));
    p.warteAuf(u"notfallLeer"_s);
    EXPECT_TRUE(store.liste(3).isEmpty());
}

// Anna, a member without HR's approval, sees another member's list locked under its title and
// her own open, from the route and from her profile's page; a contact without a name is listed
// as such, without a call button.
TEST(MitarbeiterSeiten, NotfallkontakteGesperrtOderEigene)
{
    Personal p;
    struct AnnaKreis final : public Mitarbeiterkreis
    {
        Personal *p = nullptr;
        QString uid() const override { return u"u-anna"_s; }
        QString email() const override { return u" Anna.K@lichtbau.de"_s; }
        QString lizenzSchluessel() const override { return p->schluessel; }
        std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
        std::optional<double> profilStunden() const override { return 8; }
        bool hrFreigabe() const override { return false; }
        QList<MitgliedsEintrag> mitglieder() const override { return p->plaetze().liste(); }
    } kreis;
    kreis.p = &p;
    const auto db = Datenbank::oeffne(p.u.tmp.filePath(u"anna.db"_s), personaldb::schema());
    NotfallkontaktStore store(PersonalGrundlage {
        *db, p.u.kontext->dokumente(), &p.u.kontext->anmeldung(), kreis, p.u.kontext->uhr()});
    // Anna's own list needs her member record, which the company's list brings later
    cloudtest::warteBis([&] { return store.eigenesMitglied().has_value(); });
    store.hinzufuegen(2, {NotfallBeziehung::kind, {}, {}, {}}, u"anna.k@lichtbau.de"_s);

    p.u.zeige(new NotfallkontakteSeite(store, kreis, &p.telefon, 3, p.u.router.get()), 1100, 900);
    p.warteAuf(u"hrGesperrt"_s);
    EXPECT_EQ(p.titel(), u"Notfallkontakte"_s);
    EXPECT_FALSE(p.finde(u"notfallNeu"_s));

    p.u.zeige(new MeineNotfallkontakteSeite(store, kreis, &p.telefon, p.u.router.get()), 1100, 900);
    QWidget *karte = p.warteAuf(u"notfallKarte"_s);
    EXPECT_EQ(zeile(karte, u"notfallKartenName"_s), u"(ohne Namen)"_s);
    EXPECT_EQ(zeile(karte, u"notfallKartenBeziehung"_s), u"Kind"_s);
    EXPECT_FALSE(p.finde(u"notfallAnrufen"_s));
    EXPECT_FALSE(p.finde(u"hrGesperrt"_s));
    EXPECT_TRUE(p.finde(u"notfallNeu"_s));
    p.u.foto(u"notfall-eigene"_s);
}

// HR sees on the hub whose birthday is today and which service anniversary comes in the next
// two weeks, by the staff records, with a divider between the two; a member of no such day is
// not named.
TEST(MitarbeiterSeiten, HubNenntGeburtstageUndJubilaeen)
{
    Personal p;
    // the application's clock, which the hub reads
    const QDate heute = p.u.kontext->uhr().jetzt().date();
    const auto datumFeld = [](std::optional<QDate> MitgliedsEintrag::*feld, QDate tag) {
        MitgliedsEintrag m;
        m.*feld = tag;
        return json::schreibe(m).at(feld == &MitgliedsEintrag::geburtsdatum ? "geburtsdatum"
                                                                            : "eintrittsDatum");
    };
    p.setze(3,
            {{u"geburtsdatum"_s, datumFeld(&MitgliedsEintrag::geburtsdatum, heute.addYears(-40))}});
    const QDate eintritt = heute.addDays(3).addYears(-10);
    p.setze(1, {{u"eintrittsDatum"_s, datumFeld(&MitgliedsEintrag::eintrittsDatum, eintritt)}});
    p.setze(
        2,
        {{u"eintrittsDatum"_s, datumFeld(&MitgliedsEintrag::eintrittsDatum, heute.addYears(-6))}});
    p.u.zeige(new QWidget, 1100, 900);
    p.u.router->gehe(u"/personal"_s);
    auto *heuteZeile = p.warteAuf<QLabel>(u"hrJubilaeum_0"_s);
    ASSERT_TRUE(heuteZeile);
    EXPECT_EQ(heuteZeile->text(), u"🎉 Heute: Vera Kauf — 40. Geburtstag"_s);
    auto *bald = p.warteAuf<QLabel>(u"hrJubilaeum_1"_s);
    ASSERT_TRUE(bald);
    EXPECT_EQ(bald->text(),
              heute.addDays(3).toString(u"dd.MM."_s)
                  + u": Max Muster — 10-jähriges Dienstjubiläum"_s);
    EXPECT_FALSE(p.finde(u"hrJubilaeum_2"_s)) << "six years of service are no anniversary";
}
