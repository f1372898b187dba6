#include "../../plattform/cloud/FirmaAufbau.h"
#include "../../provider/NeuesKonto.h"
#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "models/arbeitszeit/Mitarbeitergespraech.h"
#include "models/arbeitszeit/Schulung.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/personal/MitarbeitergespraecheSeite.h"
#include "oberflaeche/seiten/personal/PersonalSeiten.h"
#include "oberflaeche/seiten/personal/SchulungenSeite.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/arbeitszeit/MitarbeitergespraechStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/arbeitszeit/SchulungenStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"
#include "provider/firma/RechteStore.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace schulungsakte {

// The owner of a company with Vera (member number 3), on the test clock of 15 January 2026,
// 09:00; every staff page registered.
struct Akte
{
    SeitenUmgebung u;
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
        // the owner's profile takes the company key at his next sign-in
        cloudtest::warte(k.anmeldung().abmelden());
        cloudtest::warte(k.anmeldung().anmelden(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        cloudtest::warteBis([&] {
            return k.konto().firmenSchluessel() == schluessel
                && k.firma().rechte().darf(Modul::personalZeit, Recht::freigeben)
                && !k.personal().kreis().mitglieder().isEmpty();
        });
        personalseiten::registriereSeiten(*u.router, k);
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
    template <typename W = QWidget> QList<W *> alle(const QString &name)
    {
        QApplication::processEvents();
        QList<W *> r;
        for (W *w : u.fenster.findChildren<W *>(name))
            if (w->isVisible())
                r << w;
        return r;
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
        auto *w = warteAuf(name);
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        return {};
    }
    QString titel()
    {
        auto *seite = u.stapel->currentWidget();
        auto *t = seite ? seite->findChild<QLabel *>(u"seitenTitel"_s) : nullptr;
        return t ? t->text() : QString {};
    }
    // picks a day in the calendar the button opens and takes it
    void datum(const QString &knopf, const QDate &tag) { datum(warteAuf(knopf), tag); }
    void datum(QWidget *knopf, const QDate &tag)
    {
        fensterdruck::druecke(knopf);
        warteAuf<QCalendarWidget>(u"personalKalender"_s)->setSelectedDate(tag);
        fensterdruck::druecke(warteAuf(u"personalDatumOk"_s));
        cloudtest::warteBis([&] { return !finde(u"personalKalender"_s); });
    }
    QDateTime um(const QDate &tag, int h = 0, int m = 0) const
    {
        return QDateTime(tag, QTime(h, m), QTimeZone::systemTimeZone());
    }
};

QString kartenText(QWidget *karte, const QString &name)
{
    auto *l = karte->findChild<QLabel *>(name);
    return l ? l->text() : QString {};
}

} // namespace schulungsakte

// From the master data to the trainings: "Hinzufügen" at once stores a fire-safety training of
// now, valid 24 months to the day at midnight; a type chosen proposes its validity from the
// completion date of that moment, a later completion date leaves it, "Sonstige Schulung" clears
// it; the cards show their state and the bin deletes without asking.
TEST(PersonalakteSeiten, SchulungenAnlegenMarkierenUndLoeschen)
{
    using schulungsakte::Akte;
    using schulungsakte::kartenText;
    Akte a;
    SchulungenStore &store = a.u.kontext->personal().schulungen();
    a.u.router->gehe(u"/personal/mitarbeiter/3"_s);
    fensterdruck::druecke(a.warteAuf(u"verweis_schulungen"_s));
    a.warteAuf(u"schulungLeer"_s);
    EXPECT_EQ(a.titel(), u"Schulungen"_s);

    fensterdruck::druecke(a.warteAuf(u"schulungNeu"_s));
    EXPECT_EQ(a.text(u"schulungGueltig"_s), u"Gültig bis: nicht gesetzt"_s);
    EXPECT_EQ(a.text(u"schulungAbsolviert"_s), u"Absolviert: 15.01.2026"_s);
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return store.liste(3).size() == 1; });
    Schulung erste = store.liste(3).front();
    EXPECT_EQ(erste.typ, SchulungsTyp::brandschutz);
    EXPECT_EQ(erste.titel, u"Brandschutz"_s);
    EXPECT_EQ(erste.absolviertAm, a.um(QDate(2026, 1, 15), 9));
    EXPECT_EQ(erste.gueltigBis, a.um(QDate(2028, 1, 15)));
    EXPECT_EQ(erste.mitarbeiterUid, u"vera@lichtbau.de"_s);
    QWidget *karte = a.warteAuf(u"schulungKarte"_s);
    EXPECT_EQ(kartenText(karte, u"schulungKartenDaten"_s),
              u"Absolviert: 15.01.2026 · gültig bis: 15.01.2028"_s);
    EXPECT_EQ(karte->property("zustand").toString(), AppDesign::name(Ton::erfolg));
    EXPECT_FALSE(karte->findChild<QLabel *>(u"schulungKartenAnbieter"_s));
    EXPECT_FALSE(karte->findChild<QLabel *>(u"schulungKartenAblauf"_s));

    fensterdruck::druecke(a.warteAuf(u"schulungNeu"_s));
    auto *typ = a.warteAuf<QComboBox>(u"schulungTyp"_s);
    fensterdruck::waehle(typ, u"Ladungssicherung"_s);
    EXPECT_EQ(a.text(u"schulungGueltig"_s), u"Gültig bis: 15.01.2031"_s);
    fensterdruck::waehle(typ, u"Sonstige Schulung"_s);
    EXPECT_EQ(a.text(u"schulungGueltig"_s), u"Gültig bis: nicht gesetzt"_s);
    a.datum(u"schulungAbsolviert"_s, QDate(2024, 1, 10));
    fensterdruck::waehle(typ, u"Brandschutz"_s);
    EXPECT_EQ(a.text(u"schulungGueltig"_s), u"Gültig bis: 10.01.2026"_s);
    a.datum(u"schulungAbsolviert"_s, QDate(2024, 1, 20));
    EXPECT_EQ(a.text(u"schulungGueltig"_s), u"Gültig bis: 10.01.2026"_s)
        << "a later completion date leaves the chosen validity";
    fensterdruck::tippe(a.warteAuf(u"schulungTitel"_s), u"  Brandschutzhelfer "_s);
    fensterdruck::tippe(a.warteAuf(u"schulungAnbieter"_s), u" Feuerwehr Nord "_s);
    a.u.foto(u"schulung-dialog"_s);
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return store.liste(3).size() == 2; });

    // one running out in five days, its validity picked in the calendar
    fensterdruck::druecke(a.warteAuf(u"schulungNeu"_s));
    fensterdruck::waehle(a.warteAuf<QComboBox>(u"schulungTyp"_s), u"Arbeitssicherheit"_s);
    a.datum(u"schulungAbsolviert"_s, QDate(2025, 1, 20));
    a.datum(u"schulungGueltig"_s, QDate(2026, 1, 20));
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return a.alle(u"schulungKarte"_s).size() == 3; });

    QStringList zustaende, marken, anbieter;
    for (QWidget *k : a.alle(u"schulungKarte"_s)) {
        zustaende << k->property("zustand").toString();
        marken << kartenText(k, u"schulungKartenAblauf"_s);
        anbieter << kartenText(k, u"schulungKartenAnbieter"_s);
    }
    EXPECT_EQ(zustaende,
              (QStringList {AppDesign::name(Ton::erfolg),
                            AppDesign::name(Ton::warnung),
                            AppDesign::name(Ton::fehler)}))
        << "latest completion first";
    EXPECT_EQ(marken,
              (QStringList {{}, u"läuft bald ab"_s, u"⚠ Abgelaufen — Auffrischung nötig"_s}));
    EXPECT_EQ(anbieter, (QStringList {{}, {}, u"Anbieter: Feuerwehr Nord"_s}));
    const Schulung helfer = store.liste(3).back();
    EXPECT_EQ(helfer.titel, u"Brandschutzhelfer"_s);
    EXPECT_EQ(helfer.absolviertAm, a.um(QDate(2024, 1, 20)));
    EXPECT_EQ(helfer.gueltigBis, a.um(QDate(2026, 1, 10)));
    EXPECT_EQ(store.ablaufende().size(), 2);
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty()) {
        for (const auto &[thema, name] : {std::pair {AppDesign::hellTheme(), u"hell"_s},
                                          std::pair {AppDesign::dunkelTheme(), u"dunkel"_s}}) {
            AppDesign::anwenden(*qApp, thema);
            a.u.router->gehe(u"/personal/mitarbeiter/3/schulungen"_s);
            a.warteAuf(u"schulungKarte"_s);
            a.u.foto(u"schulungen-"_s + name);
        }
    }

    fensterdruck::druecke(a.alle(u"schulungEntfernen"_s).back());
    cloudtest::warteBis([&] { return a.alle(u"schulungKarte"_s).size() == 2; });
    EXPECT_EQ(store.liste(3).size(), 2);
    EXPECT_FALSE(a.finde(u"personalDatumDialog"_s)) << "nothing asked";
    // the next start reads what the page stored
    const auto datei = Datenbank::oeffne(a.u.kontext->pfade().bereichsDatenbank(u"personal"_s),
                                         personaldb::schema());
    SchulungenStore wieder(PersonalGrundlage {*datei,
                                              a.u.kontext->dokumente(),
                                              &a.u.kontext->anmeldung(),
                                              a.u.kontext->personal().kreis(),
                                              a.u.kontext->uhr()});
    EXPECT_EQ(wieder.liste(3), store.liste(3));
}

// A member number the company does not have: "Mitarbeiter" and no add button, but what is
// stored under it is listed; without HR's approval only the lock under the title.
TEST(PersonalakteSeiten, SchulungenOhneMitgliedOderGesperrt)
{
    using schulungsakte::Akte;
    using schulungsakte::kartenText;
    Akte a;
    SchulungenStore &store = a.u.kontext->personal().schulungen();
    store.hinzufuegen(9,
                      {a.um(QDate(2025, 3, 1)), {}, std::nullopt, {}, SchulungsTyp::dsgvo},
                      u"alt@lichtbau.de"_s);
    a.u.router->gehe(u"/personal/mitarbeiter/9/schulungen"_s);
    EXPECT_EQ(a.text(u"schulungKartenTitel"_s), u"DSGVO"_s);
    EXPECT_FALSE(a.finde(u"schulungNeu"_s));
    auto *untertitel = a.u.stapel->currentWidget()->findChild<QLabel *>(u"seitenUntertitel"_s);
    ASSERT_TRUE(untertitel);
    EXPECT_EQ(untertitel->text(), u"Mitarbeiter"_s);

    struct OhneRecht final : public Mitarbeiterkreis
    {
        QString schluessel;
        QString uid() const override { return u"u-vera"_s; }
        QString email() const override { return u"vera@lichtbau.de"_s; }
        QString lizenzSchluessel() const override { return schluessel; }
        std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
        std::optional<double> profilStunden() const override { return 8; }
        bool hrFreigabe() const override { return false; }
    } kreis;
    kreis.schluessel = a.schluessel;
    const auto db = Datenbank::oeffne(a.u.tmp.filePath(u"vera.db"_s), personaldb::schema());
    SchulungenStore fremd(PersonalGrundlage {
        *db, a.u.kontext->dokumente(), &a.u.kontext->anmeldung(), kreis, a.u.kontext->uhr()});
    a.u.zeige(new SchulungenSeite(fremd, 3, a.u.router.get()), 1100, 900);
    a.warteAuf(u"hrGesperrt"_s);
    EXPECT_EQ(a.titel(), u"Schulungen"_s);
    EXPECT_FALSE(a.finde(u"schulungNeu"_s));
    EXPECT_FALSE(a.finde(u"schulungLeer"_s));
}

namespace schulungsakte {

QList<QWidget *> karten(Akte &a)
{
    return a.alle(u"gespraechKarte"_s);
}

template <typename W = QWidget> W *in(QWidget *karte, const QString &name)
{
    return karte ? karte->findChild<W *>(name) : nullptr;
}

} // namespace schulungsakte

// A talk recorded without touching the date carries the time of now, one with a picked day its
// midnight, latest first; each card keeps its own content (saved trimmed when the field is
// left, never replaced while being written) and its opening while talks come and go; the
// follow-up date and the release are saved; goals need a title, move through their status and
// go, one at a time or with their talk, without a question.
TEST(PersonalakteSeiten, GespraecheMitZielen)
{
    using schulungsakte::Akte;
    using schulungsakte::in;
    using schulungsakte::karten;
    using schulungsakte::kartenText;
    Akte a;
    MitarbeitergespraechStore &store = a.u.kontext->personal().gespraeche();
    a.u.router->gehe(u"/personal/mitarbeiter/3"_s);
    fensterdruck::druecke(a.warteAuf(u"verweis_gespraeche"_s));
    a.warteAuf(u"gespraechLeer"_s);
    EXPECT_EQ(a.titel(), u"Mitarbeitergespräche"_s);

    fensterdruck::druecke(a.warteAuf(u"gespraechNeu"_s));
    fensterdruck::waehle(a.warteAuf<QComboBox>(u"gespraechDialogTyp"_s), u"Probezeit-Gespräch"_s);
    EXPECT_EQ(a.text(u"gespraechDialogDatum"_s), u"Datum: 15.01.2026"_s);
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return karten(a).size() == 1; });
    fensterdruck::druecke(a.warteAuf(u"gespraechNeu"_s));
    a.datum(u"gespraechDialogDatum"_s, QDate(2025, 3, 10));
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return karten(a).size() == 2; });
    const QList<Mitarbeitergespraech> gespraeche = store.liste(3);
    ASSERT_EQ(gespraeche.size(), 2);
    EXPECT_EQ(gespraeche[0].typ, GespraechsTyp::probezeit);
    EXPECT_EQ(gespraeche[0].datum, a.um(QDate(2026, 1, 15), 9));
    EXPECT_EQ(gespraeche[1].typ, GespraechsTyp::jahresgespraech);
    EXPECT_EQ(gespraeche[1].datum, a.um(QDate(2025, 3, 10)));
    EXPECT_EQ(gespraeche[0].gefuehrtVon, u"inhaber@lichtbau.de"_s);
    EXPECT_EQ(gespraeche[0].mitarbeiterUid, u"vera@lichtbau.de"_s);

    QWidget *probe = karten(a)[0];
    QWidget *jahr = karten(a)[1];
    EXPECT_EQ(in<QLabel>(probe, u"gespraechTyp"_s)->text(), u"Probezeit-Gespräch"_s);
    EXPECT_EQ(in<QLabel>(jahr, u"gespraechZeile"_s)->text(),
              u"10.03.2025 · von inhaber@lichtbau.de"_s);
    EXPECT_FALSE(in(probe, u"gespraechInhalt"_s)->isVisible()) << "closed at first";
    fensterdruck::druecke(in(probe, u"gespraechKopf"_s));
    fensterdruck::druecke(in(jahr, u"gespraechKopf"_s));
    auto *inhaltProbe = in<QPlainTextEdit>(probe, u"gespraechInhalt"_s);
    fensterdruck::tippe(inhaltProbe, u"  Gute Einarbeitung \n"_s);
    fensterdruck::taste(inhaltProbe, Qt::Key_Tab);
    cloudtest::warteBis([&] { return store.liste(3)[0].inhalt == u"Gute Einarbeitung"_s; });
    EXPECT_TRUE(in<QPlainTextEdit>(jahr, u"gespraechInhalt"_s)->toPlainText().isEmpty());

    // text being written stays when the same talk changes meanwhile
    fensterdruck::tippe(in(jahr, u"gespraechInhalt"_s), u"Zweites"_s);
    Mitarbeitergespraech geaendert = store.liste(3)[1];
    geaendert.fuerMitarbeiterSichtbar = true;
    store.aktualisieren(geaendert);
    EXPECT_EQ(in<QPlainTextEdit>(jahr, u"gespraechInhalt"_s)->toPlainText(), u"Zweites"_s);
    EXPECT_TRUE(in<QCheckBox>(jahr, u"gespraechSichtbar"_s)->isChecked());

    a.datum(in(probe, u"gespraechFolge"_s), QDate(2026, 7, 1));
    cloudtest::warteBis([&] { return store.liste(3)[0].naechsteRunde.has_value(); });
    EXPECT_EQ(*store.liste(3)[0].naechsteRunde, a.um(QDate(2026, 7, 1)));
    EXPECT_EQ(in<QPushButton>(probe, u"gespraechFolge"_s)->text(), u"Folge: 01.07.2026"_s);
    EXPECT_TRUE(in<QLabel>(probe, u"gespraechZeile"_s)->text().endsWith(u" · Folge: 01.07.2026"_s));
    EXPECT_EQ(store.liste(3)[1].inhalt, u"Zweites"_s) << "leaving the field saved it";
    fensterdruck::schalte(in<QCheckBox>(probe, u"gespraechSichtbar"_s), true);
    cloudtest::warteBis([&] { return store.liste(3)[0].fuerMitarbeiterSichtbar; });

    // goals of the first talk
    EXPECT_TRUE(in(probe, u"zieleLeer"_s)->isVisible());
    fensterdruck::druecke(in(probe, u"zielNeu"_s));
    fensterdruck::tippe(a.warteAuf(u"zielTitel"_s), u"   "_s);
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    EXPECT_TRUE(a.finde(u"zielDialog"_s)) << "a blank title neither saves nor closes";
    EXPECT_TRUE(store.ziele(store.liste(3)[0].id).isEmpty());
    fensterdruck::ersetze(a.warteAuf(u"zielTitel"_s), u"Schweißschein"_s);
    fensterdruck::tippe(a.warteAuf(u"zielBeschreibung"_s), u"bis Herbst"_s);
    EXPECT_EQ(a.text(u"zielFaelligkeit"_s), u"Fälligkeit (optional)"_s);
    a.datum(u"zielFaelligkeit"_s, QDate(2026, 9, 30));
    EXPECT_EQ(a.text(u"zielFaelligkeit"_s), u"Fällig: 30.09.2026"_s);
    a.u.foto(u"gespraech-ziel-dialog"_s);
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    cloudtest::warteBis([&] { return in(probe, u"zielZeile"_s) != nullptr; });
    const QString probeId = store.liste(3)[0].id;
    ASSERT_EQ(store.ziele(probeId).size(), 1);
    EXPECT_EQ(store.ziele(probeId)[0].titel, u"Schweißschein"_s);
    EXPECT_EQ(store.ziele(probeId)[0].beschreibung, u"bis Herbst"_s);
    EXPECT_EQ(in<QLabel>(probe, u"zielFaellig"_s)->text(), u"fällig: 30.09.2026"_s);
    EXPECT_EQ(in<QToolButton>(probe, u"zielStatus"_s)->toolTip(), u"Offen"_s);
    fensterdruck::menueEintragDruecken(in<QMenu>(probe, u"zielStatusMenue"_s), u"Erreicht"_s);
    cloudtest::warteBis([&] { return store.ziele(probeId)[0].status == ZielStatus::erreicht; });
    cloudtest::warteBis([&] {
        auto *k = in<QToolButton>(probe, u"zielStatus"_s);
        return k && k->isVisible() && k->toolTip() == u"Erreicht"_s;
    });
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty()) {
        for (const auto &[thema, name] : {std::pair {AppDesign::dunkelTheme(), u"dunkel"_s},
                                          std::pair {AppDesign::hellTheme(), u"hell"_s}}) {
            AppDesign::anwenden(*qApp, thema);
            QApplication::processEvents();
            a.u.foto(u"gespraeche-"_s + name);
        }
    }
    fensterdruck::druecke(in(probe, u"zielEntfernen"_s));
    cloudtest::warteBis([&] { return store.ziele(probeId).isEmpty(); });
    a.warteAuf(u"zieleLeer"_s);

    // a talk with its goals goes at once; the card below keeps its own state
    store.zielHinzufuegen(probeId, u"Kurs"_s, {}, std::nullopt);
    fensterdruck::druecke(in(probe, u"gespraechEntfernen"_s));
    cloudtest::warteBis([&] { return karten(a).size() == 1; });
    EXPECT_EQ(karten(a)[0], jahr);
    EXPECT_TRUE(in(jahr, u"gespraechInhalt"_s)->isVisible()) << "still open";
    EXPECT_EQ(in<QPlainTextEdit>(jahr, u"gespraechInhalt"_s)->toPlainText(), u"Zweites"_s);
    EXPECT_EQ(store.liste(3).size(), 1);
    EXPECT_TRUE(store.ziele(probeId).isEmpty());
    EXPECT_FALSE(a.finde(u"personalDatumDialog"_s)) << "nothing asked";

    // the next start reads what the page stored
    const auto datei = Datenbank::oeffne(a.u.kontext->pfade().bereichsDatenbank(u"personal"_s),
                                         personaldb::schema());
    MitarbeitergespraechStore wieder(PersonalGrundlage {*datei,
                                                        a.u.kontext->dokumente(),
                                                        &a.u.kontext->anmeldung(),
                                                        a.u.kontext->personal().kreis(),
                                                        a.u.kontext->uhr()});
    EXPECT_EQ(wieder.liste(3), store.liste(3));
    EXPECT_EQ(datei->eine(u"SELECT count(*) AS n FROM mitarbeiter_ziele"_s)->value(u"n"_s).toInt(),
              0);
}

// Without HR's approval the talks page is only the lock under its title.
TEST(PersonalakteSeiten, GespraecheGesperrt)
{
    using schulungsakte::Akte;
    using schulungsakte::in;
    using schulungsakte::karten;
    using schulungsakte::kartenText;
    Akte a;
    struct OhneRecht final : public Mitarbeiterkreis
    {
        QString schluessel;
        QString uid() const override { return u"u-vera"_s; }
        QString email() const override { return u"vera@lichtbau.de"_s; }
        QString lizenzSchluessel() const override { return schluessel; }
        std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
        std::optional<double> profilStunden() const override { return 8; }
        bool hrFreigabe() const override { return false; }
    } kreis;
    kreis.schluessel = a.schluessel;
    const auto db = Datenbank::oeffne(a.u.tmp.filePath(u"vera.db"_s), personaldb::schema());
    MitarbeitergespraechStore fremd(PersonalGrundlage {
        *db, a.u.kontext->dokumente(), &a.u.kontext->anmeldung(), kreis, a.u.kontext->uhr()});
    a.u.zeige(new MitarbeitergespraecheSeite(fremd, 3, a.u.router.get()), 1100, 900);
    a.warteAuf(u"hrGesperrt"_s);
    EXPECT_EQ(a.titel(), u"Mitarbeitergespräche"_s);
    EXPECT_FALSE(a.finde(u"gespraechNeu"_s));
    EXPECT_FALSE(a.finde(u"gespraechLeer"_s));
}

// A staff file whose row does not read shows the failure with its reason in place of the
// records, under the same title and with the add button still there, for a kind whose cards
// are drawn anew and for one whose cards stay over a redraw; once the row reads again the
// record is back and the failure gone.
TEST(PersonalakteSeiten, LadefehlerStattDerSaetze)
{
    using schulungsakte::Akte;
    Akte a;
    PersonalBereich &personal = a.u.kontext->personal();
    const Schulung s = personal.schulungen().hinzufuegen(
        3, {a.um(QDate(2025, 3, 1)), {}, std::nullopt, {}, SchulungsTyp::dsgvo}, u"v@l.de"_s);
    const Mitarbeitergespraech g = personal.gespraeche().hinzufuegen(
        3, a.um(QDate(2025, 4, 1)), GespraechsTyp::feedback, u"v@l.de"_s);
    const auto datei = Datenbank::oeffne(a.u.kontext->pfade().bereichsDatenbank(u"personal"_s),
                                         personaldb::schema());
    struct Fall
    {
        QString route, tabelle, spalte, id, karte, fehler, leer, neu;
        std::function<void()> laden;
    };
    const Fall faelle[] = {
        {u"/personal/mitarbeiter/3/schulungen"_s,
         u"schulungen"_s,
         u"absolviert_iso"_s,
         s.id,
         u"schulungKarte"_s,
         u"schulungFehler"_s,
         u"schulungLeer"_s,
         u"schulungNeu"_s,
         [&] { personal.schulungen().laden(); }},
        {u"/personal/mitarbeiter/3/gespraeche"_s,
         u"mitarbeiter_gespraeche"_s,
         u"datum_iso"_s,
         g.id,
         u"gespraechKarte"_s,
         u"gespraechFehler"_s,
         u"gespraechLeer"_s,
         u"gespraechNeu"_s,
         [&] { personal.gespraeche().laden(); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.route.toStdString());
        a.u.router->gehe(f.route);
        a.warteAuf(f.karte);
        ASSERT_EQ(a.alle(f.karte).size(), 1);
        const QString auswahl =
            u"SELECT "_s + f.spalte + u" AS w FROM "_s + f.tabelle + u" WHERE id = ?"_s;
        const QString setzen =
            u"UPDATE "_s + f.tabelle + u" SET "_s + f.spalte + u" = ? WHERE id = ?"_s;
        const QString gut = datei->eine(auswahl, {f.id})->value(u"w"_s).toString();
        datei->ausfuehren(setzen, {u"gestern"_s, f.id});
        f.laden();
        const QString text = a.text(f.fehler);
        EXPECT_TRUE(text.startsWith(u"Fehler: "_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(f.id)) << text.toStdString();
        EXPECT_TRUE(a.alle(f.karte).isEmpty());
        EXPECT_FALSE(a.finde(f.leer));
        EXPECT_TRUE(a.finde(f.neu)) << "the add button stays";

        datei->ausfuehren(setzen, {gut, f.id});
        f.laden();
        a.warteAuf(f.karte);
        EXPECT_EQ(a.alle(f.karte).size(), 1);
        EXPECT_FALSE(a.finde(f.fehler));
        EXPECT_FALSE(a.finde(f.leer));
    }
}
