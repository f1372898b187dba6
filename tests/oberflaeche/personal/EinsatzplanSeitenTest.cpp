#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "oberflaeche/seiten/personal/EinsatzplanSeite.h"
#include "oberflaeche/seiten/personal/MeineTermineSeite.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "provider/arbeitszeit/EinsatzTermineStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace einsatzseitentest {

const QTimeZone einsatzSeitenZone("Europe/Berlin");

MitgliedsEintrag monteur(int slot, const QString &vorname, const QString &email)
{
    MitgliedsEintrag m;
    m.slotNr = slot;
    m.vorname = vorname;
    m.email = email;
    m.lizenzSchluessel = u"K"_s;
    m.status = u"aktiv"_s;
    return m;
}

// The dispatcher may plan; Max (member number 3) may not.
class EinsatzKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"u1"_s;
    bool planen = true;
    std::optional<MitgliedsEintrag> eintrag;
    QList<MitgliedsEintrag> liste {monteur(3, u"Max"_s, u"max@x.de"_s),
                                   monteur(4, u"Eva"_s, u"eva@x.de"_s)};

    QString uid() const override { return uidWert; }
    QString email() const override { return {}; }
    QString lizenzSchluessel() const override { return u"K"_s; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return eintrag; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return false; }
    bool darf(Modul modul, Recht recht) const override
    {
        return modul == Modul::personalEinsatzplan && recht == Recht::anlegen && planen;
    }
    QList<MitgliedsEintrag> mitglieder() const override { return liste; }
};

struct EinsatzSeiten
{
    SeitenUmgebung u;
    // Sunday 29 March 2026, the day the clocks go forward
    TestUhr uhr {QDateTime(QDate(2026, 3, 29), QTime(10, 0), einsatzSeitenZone)};
    EinsatzKreis kreis;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(u.tmp.filePath(u"personal.db"_s), personaldb::schema());
    EinsatzTermineStore store {PersonalGrundlage {
        *db, u.kontext->dokumente(), &u.kontext->anmeldung(), kreis, uhr, einsatzSeitenZone}};

    template <typename W = QWidget> W *finde(const QString &name)
    {
        return fensterdruck::sichtbar<W>(name);
    }
    void druecke(const QString &name) { fensterdruck::drueckeSichtbar(name); }
    QString text(const QString &name)
    {
        auto *l = finde<QLabel>(name);
        return l ? l->text() : QString {};
    }
    QString anzahlAm(const QDate &tag)
    {
        QWidget *karte = finde(u"tagKarte_"_s + tag.toString(Qt::ISODate));
        if (!karte)
            return {};
        auto *l = karte->findChild<QLabel *>(u"tagAnzahl"_s);
        return l ? l->text() : QString {};
    }
};

// Opened on a Sunday the plan shows the week from the Monday before; a new appointment from a
// day's plus button is proposed 09:00 to 16:00 of that day, a blank title saves as "Termin"
// with the chosen fitter, and one across midnight counts on both days. The week stays on
// Mondays across the change of the clocks.
TEST(EinsatzplanSeiten, WocheNeuerTerminUndBaum)
{
    EinsatzSeiten s;
    auto *seite = new EinsatzplanSeite(s.store, s.kreis, nullptr, s.u.router.get());
    s.u.zeige(seite, 1100, 1400);
    EXPECT_EQ(s.text(u"wochenBereich"_s), u"23.03. – 29.03."_s);
    EXPECT_EQ(s.anzahlAm(QDate(2026, 3, 23)), u"0 Termine"_s);

    s.druecke(u"tagNeu_2026-03-24"_s);
    auto *beginn = s.finde<QDateTimeEdit>(u"terminBeginn"_s);
    ASSERT_TRUE(beginn);
    EXPECT_EQ(beginn->date(), QDate(2026, 3, 24));
    EXPECT_EQ(beginn->time(), QTime(9, 0));
    EXPECT_EQ(s.finde<QDateTimeEdit>(u"terminEnde"_s)->time(), QTime(16, 0));
    s.druecke(u"terminMonteur_3"_s);
    s.u.foto(u"termin-editor"_s);
    s.druecke(u"dialogPrimaer"_s);
    ASSERT_EQ(s.store.liste().size(), 1);
    EXPECT_EQ(s.store.liste()[0].titel, u"Termin"_s);
    EXPECT_EQ(s.store.liste()[0].slotIds, QList<int> {3});
    EXPECT_EQ(s.anzahlAm(QDate(2026, 3, 24)), u"1 Termin"_s);

    EinsatzTermineStore::Eingabe nacht;
    nacht.titel = u"Nachtschicht"_s;
    nacht.beginn = QDateTime(QDate(2026, 3, 25), QTime(22, 0), einsatzSeitenZone);
    nacht.ende = QDateTime(QDate(2026, 3, 26), QTime(6, 0), einsatzSeitenZone);
    nacht.slotIds = {9};
    nacht.projektId = u"p1"_s;
    nacht.projektName = u"Halle"_s;
    s.store.anlegen(nacht);
    EXPECT_EQ(s.anzahlAm(QDate(2026, 3, 25)), u"1 Termin"_s);
    EXPECT_EQ(s.anzahlAm(QDate(2026, 3, 26)), u"1 Termin"_s);
    s.u.foto(u"einsatzplan-woche"_s);

    s.druecke(u"einsatzplanModus"_s);
    EXPECT_TRUE(s.finde(u"projektGruppe_Halle"_s));
    EXPECT_TRUE(s.finde(u"projektGruppe_— ohne Projekt —"_s));
    s.druecke(u"wocheVor"_s);
    EXPECT_EQ(s.text(u"wochenBereich"_s), u"30.03. – 05.04."_s);
    EXPECT_TRUE(s.finde(u"einsatzplanLeer"_s));
    s.druecke(u"wocheHeute"_s);
    EXPECT_EQ(s.text(u"wochenBereich"_s), u"23.03. – 29.03."_s);

    // a member without the right sees no means to plan
    s.kreis.planen = false;
    emit s.kreis.geaendert();
    s.druecke(u"einsatzplanModus"_s);
    EXPECT_FALSE(s.finde(u"einsatzplanNeu"_s));
    EXPECT_FALSE(s.finde(u"tagNeu_2026-03-24"_s));
}

// An edited appointment keeps a member no longer shown as a chip, and all day is 00:00 to
// 23:59; an end before the start keeps the editor open with its message.
TEST(EinsatzplanSeiten, BearbeitenGanztaegigUndEndeVorBeginn)
{
    EinsatzSeiten s;
    EinsatzTermineStore::Eingabe e;
    e.titel = u"Montage"_s;
    e.beginn = QDateTime(QDate(2026, 3, 24), QTime(10, 30), einsatzSeitenZone);
    e.ende = QDateTime(QDate(2026, 3, 24), QTime(12, 0), einsatzSeitenZone);
    e.slotIds = {3, 8};
    const EinsatzTermin t = s.store.anlegen(e);
    auto *seite = new EinsatzplanSeite(s.store, s.kreis, nullptr, s.u.router.get());
    s.u.zeige(seite, 1100, 1400);
    s.druecke(u"terminOeffnen_"_s + t.id);
    s.druecke(u"terminGanztaegig"_s);
    EXPECT_EQ(s.finde<QDateTimeEdit>(u"terminBeginn"_s)->time(), QTime(0, 0));
    EXPECT_EQ(s.finde<QDateTimeEdit>(u"terminEnde"_s)->time(), QTime(23, 59));
    s.finde<QDateTimeEdit>(u"terminEnde"_s)->setDate(QDate(2026, 3, 23));
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_EQ(s.text(u"dialogFehler"_s), u"Ende muss nach dem Beginn liegen."_s);
    s.finde<QDateTimeEdit>(u"terminEnde"_s)->setDate(QDate(2026, 3, 24));
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_FALSE(s.finde(u"terminEditor"_s));
    const EinsatzTermin neu = s.store.liste().front();
    EXPECT_TRUE(neu.ganztaegig);
    EXPECT_EQ(neu.slotIds, (QList<int> {3, 8})) << "member 8 has no chip and stays";
    EXPECT_EQ(neu.ende, QDateTime(QDate(2026, 3, 24), QTime(23, 59), einsatzSeitenZone));

    s.druecke(u"terminOeffnen_"_s + t.id);
    s.druecke(u"terminLoeschen"_s);
    s.u.foto(u"termin-loeschen"_s);
    auto *frage = s.finde(u"terminLoeschenFrage"_s);
    ASSERT_TRUE(frage);
    fensterdruck::druecke(frage->findChild<QPushButton *>(u"dialogPrimaer"_s));
    QApplication::processEvents();
    EXPECT_TRUE(s.store.liste().isEmpty());
    EXPECT_FALSE(s.finde(u"terminEditor"_s));
}

// Max sees only his own appointments of the week and confirms a planned one; the owner, who has
// no member record, sees them all.
TEST(EinsatzplanSeiten, MeineTermineBestaetigen)
{
    EinsatzSeiten s;
    EinsatzTermineStore::Eingabe e;
    e.titel = u"Seiner"_s;
    e.beginn = QDateTime(QDate(2026, 3, 26), QTime(8, 0), einsatzSeitenZone);
    e.ende = QDateTime(QDate(2026, 3, 26), QTime(12, 0), einsatzSeitenZone);
    e.slotIds = {3};
    const EinsatzTermin seiner = s.store.anlegen(e);
    e.titel = u"Evas"_s;
    e.slotIds = {4};
    const EinsatzTermin evas = s.store.anlegen(e);

    auto *seite = new MeineTermineSeite(s.store, s.kreis, nullptr, s.u.router.get());
    s.u.zeige(seite, 1100, 1000);
    EXPECT_TRUE(s.finde(u"termin_"_s + evas.id)) << "the owner sees the whole week";

    s.kreis.uidWert = u"u3"_s;
    s.kreis.planen = false;
    s.kreis.eintrag = s.kreis.liste[0];
    emit s.kreis.geaendert();
    EXPECT_FALSE(s.finde(u"termin_"_s + evas.id));
    EXPECT_FALSE(s.finde(u"meineTermineNeu"_s));
    s.u.foto(u"meine-termine"_s);
    s.druecke(u"terminBestaetigen_"_s + seiner.id);
    EXPECT_EQ(s.store.liste().front().status, TerminStatus::bestaetigt);
    EXPECT_FALSE(s.finde(u"terminBestaetigen_"_s + seiner.id));
    s.druecke(u"wocheVor"_s);
    EXPECT_TRUE(s.finde(u"meineTermineLeer"_s));
}

} // namespace einsatzseitentest
