#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/personal/StempelNachtraegeSeite.h"
#include "oberflaeche/seiten/personal/StempeluhrSeite.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/arbeitszeit/StempelNachtragStore.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimeEdit>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nachtragseitentest {

const QTimeZone nachtragSeitenZone("Europe/Berlin");

MitgliedsEintrag mitglied(const QString &vorname, const QString &email)
{
    MitgliedsEintrag m;
    m.vorname = vorname;
    m.email = email;
    m.lizenzSchluessel = u"K"_s;
    m.status = u"aktiv"_s;
    m.bundesland = u"BY"_s;
    return m;
}

class NachtragSeitenKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"u1"_s;
    QString emailWert = u"anna@x.de"_s;
    bool freigabe = false;
    QList<MitgliedsEintrag> liste {mitglied(u"Anna"_s, u"Anna@X.de"_s)};

    QString uid() const override { return uidWert; }
    QString email() const override { return emailWert; }
    QString lizenzSchluessel() const override { return u"K"_s; }
    std::optional<MitgliedsEintrag> eigener;
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return eigener; }
    QString profil;
    QString profilName() const override { return profil; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return freigabe; }
    QList<MitgliedsEintrag> mitglieder() const override { return liste; }

    void werde(const QString &uid, const QString &email, bool darf)
    {
        uidWert = uid;
        emailWert = email;
        freigabe = darf;
        emit geaendert();
    }
};

struct NachtragSeiten
{
    SeitenUmgebung u;
    // Tuesday 10 March 2026
    TestUhr uhr {QDateTime(QDate(2026, 3, 10), QTime(9, 0), nachtragSeitenZone)};
    NachtragSeitenKreis kreis;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(u.tmp.filePath(u"personal.db"_s), personaldb::schema());
    ArbeitszeitStore zeit {*db, u.kontext->dokumente(), kreis, uhr, nachtragSeitenZone};
    StempelNachtragStore store {
        PersonalGrundlage {
            *db, u.kontext->dokumente(), &u.kontext->anmeldung(), kreis, uhr, nachtragSeitenZone},
        zeit};

    template <typename W = QWidget> W *finde(const QString &name)
    {
        QApplication::processEvents();
        // a page rebuilt keeps its old parts hidden until they are deleted
        for (QWidget *fenster : QApplication::topLevelWidgets())
            if (fenster->isVisible())
                for (W *w : fenster->findChildren<W *>(name))
                    if (w->isVisible())
                        return w;
        return nullptr;
    }
    void druecke(const QString &name) { fensterdruck::drueckeSichtbar(name); }
    QString text(const QString &name)
    {
        auto *l = finde<QLabel>(name);
        return l ? l->text() : QString {};
    }
    // the visible card of a waiting request, or row of a decided one, headed `kopf`
    QWidget *karte(const QString &kopf)
    {
        QApplication::processEvents();
        for (QWidget *fenster : QApplication::topLevelWidgets())
            if (fenster->isVisible())
                for (QWidget *w : fenster->findChildren<QWidget *>())
                    if ((w->objectName() == u"nachtragKarte"_s
                         || w->objectName() == u"nachtragErledigt"_s)
                        && w->isVisible() && in(w, u"nachtragName"_s) == kopf)
                        return w;
        return nullptr;
    }
    static QString in(QWidget *karte, const QString &name)
    {
        auto *l = karte ? karte->findChild<QLabel *>(name) : nullptr;
        return l ? l->text() : QString {};
    }
    qsizetype anzahl(const QString &name)
    {
        QApplication::processEvents();
        qsizetype n = 0;
        for (QWidget *w : u.fenster.findChildren<QWidget *>(name))
            n += w->isVisible() ? 1 : 0;
        return n;
    }
    // whether the visible button of that name can be pressed
    bool bereit(const QString &name)
    {
        auto *k = finde<QPushButton>(name);
        return k && k->isEnabled();
    }
    // a press on a button of the card headed `kopf`
    void druecke(const QString &kopf, const QString &knopf)
    {
        QWidget *k = karte(kopf);
        ASSERT_TRUE(k) << kopf.toStdString();
        auto *b = k->findChild<QPushButton *>(knopf);
        ASSERT_TRUE(b) << knopf.toStdString();
        fensterdruck::druecke(b);
        QApplication::processEvents();
    }
    QString hinweis()
    {
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste ? leiste->text() : QString {};
    }
    StempelNachtrag antrag(int tageZurueck, const QString &grund = u"vergessen"_s)
    {
        return store.einreichen(grund,
                                QDate(2026, 3, 10).addDays(-tageZurueck),
                                QTime(8, 0),
                                QTime(12, 0),
                                {},
                                ArbeitszeitPhaseTyp::buero);
    }
};

// Sets a time field with the arrow keys, hours first, then minutes, as a user does.
void zeitStellen(QTimeEdit *feld, QTime ziel)
{
    fensterdruck::druecke(feld);
    QWindow *fenster = feld->window()->windowHandle();
    QTest::keyClick(fenster, Qt::Key_Home);
    const auto stelle = [fenster](int von, int nach) {
        for (int i = von; i < nach; ++i)
            QTest::keyClick(fenster, Qt::Key_Up);
        for (int i = von; i > nach; --i)
            QTest::keyClick(fenster, Qt::Key_Down);
    };
    stelle(feld->time().hour(), ziel.hour());
    QTest::keyClick(fenster, Qt::Key_Tab);
    stelle(feld->time().minute(), ziel.minute());
    QApplication::processEvents();
}

// From the time clock the employee opens the sheet: a blank reason and a span of no length
// keep it open with their message and store nothing; a filed request closes it, and the clock
// shows it waiting.
TEST(StempelNachtragSeiten, SheetVonDerStempeluhr)
{
    NachtragSeiten s;
    auto *uhrSeite = new StempeluhrSeite(s.zeit, &s.store, s.uhr, s.u.router.get());
    s.u.zeige(uhrSeite, 1000, 900);
    EXPECT_FALSE(s.finde(u"stempeluhrNachtragsHinweis"_s));
    s.druecke(u"stempeluhrNachtragen"_s);
    auto *datum = s.finde<QDateEdit>(u"nachtragDatum"_s);
    ASSERT_TRUE(datum);
    EXPECT_EQ(datum->date(), QDate(2026, 3, 9));
    EXPECT_EQ(datum->minimumDate(), QDate(2026, 1, 9)) << "60 days back, no further";
    EXPECT_EQ(datum->maximumDate(), QDate(2026, 3, 10)) << "never tomorrow";
    // the default 08:00–16:30 is more than six hours: the day will count it less the break
    EXPECT_EQ(s.text(u"nachtragStunden"_s), u"Arbeitszeit: 8,5 h (8,0 h nach 30 min Pause)"_s);
    EXPECT_FALSE(s.finde(u"nachtragHindernis"_s));
    s.u.foto(u"nachtrag-sheet"_s);

    s.druecke(u"nachtragEinreichen"_s);
    EXPECT_EQ(s.text(u"dialogFehler"_s), u"Bitte Begründung angeben."_s);
    fensterdruck::tippe(s.finde(u"nachtragBegruendung"_s), u"Handy-Akku leer"_s);
    auto *gehen = s.finde<QTimeEdit>(u"nachtragGehen"_s);
    ASSERT_TRUE(gehen);
    zeitStellen(gehen, QTime(8, 0));
    ASSERT_EQ(gehen->time(), QTime(8, 0));
    EXPECT_FALSE(s.finde(u"nachtragStunden"_s)) << "a span of no length promises no hours";
    s.druecke(u"nachtragEinreichen"_s);
    EXPECT_EQ(s.text(u"dialogFehler"_s), u"Fehler: Gehen-Zeit muss nach Kommen-Zeit liegen."_s);
    EXPECT_TRUE(s.store.sichtbare().isEmpty());

    zeitStellen(gehen, QTime(15, 45));
    ASSERT_EQ(gehen->time(), QTime(15, 45));
    EXPECT_EQ(s.text(u"nachtragStunden"_s), u"Arbeitszeit: 7,8 h (7,3 h nach 30 min Pause)"_s);
    fensterdruck::tippe(s.finde(u"nachtragNotiz"_s), u"Baustelle Nord"_s);
    s.druecke(u"nachtragEinreichen"_s);
    EXPECT_FALSE(s.finde(u"stempelNachtragSheet"_s));
    EXPECT_EQ(s.hinweis(), u"Antrag eingereicht — wartet auf HR-Entscheidung."_s);
    ASSERT_EQ(s.store.eigeneOffene().size(), 1);
    const StempelNachtrag a = s.store.eigeneOffene().front();
    EXPECT_EQ(a.datum, u"2026-03-09"_s);
    EXPECT_EQ(a.begruendung, u"Handy-Akku leer"_s);
    EXPECT_EQ(a.notiz, u"Baustelle Nord"_s);
    EXPECT_EQ(a.gehen, QDateTime(QDate(2026, 3, 9), QTime(15, 45), nachtragSeitenZone));
    auto *hinweis = s.finde<QPushButton>(u"stempeluhrNachtragsHinweis"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(), u"1 Nachtrag wartet auf HR-Entscheidung"_s);
    s.antrag(3);
    s.antrag(4);
    EXPECT_EQ(s.finde<QPushButton>(u"stempeluhrNachtragsHinweis"_s)->text(),
              u"3 Nachtrags-Anträge wartet auf HR-Entscheidung"_s);
}

// A day that already has a waiting request: the sheet says so at the date and cannot send; the
// day before is free again. The waiting request's tile says what the day will count after the
// break.
TEST(StempelNachtragSeiten, ZweiterNachtragFuerDenselbenTag)
{
    NachtragSeiten s;
    s.store.einreichen(u"vergessen"_s,
                       QDate(2026, 3, 9),
                       QTime(7, 0),
                       QTime(15, 30),
                       {},
                       ArbeitszeitPhaseTyp::buero);
    auto *uhrSeite = new StempeluhrSeite(s.zeit, &s.store, s.uhr, s.u.router.get());
    s.u.zeige(uhrSeite, 1000, 900);
    s.druecke(u"stempeluhrNachtragen"_s);
    auto *datum = s.finde<QDateEdit>(u"nachtragDatum"_s);
    ASSERT_TRUE(datum);
    ASSERT_EQ(datum->date(), QDate(2026, 3, 9));
    EXPECT_EQ(s.text(u"nachtragHindernis"_s), u"Für diesen Tag wartet bereits ein Nachtrag."_s);
    EXPECT_FALSE(s.bereit(u"nachtragEinreichen"_s));
    s.u.foto(u"nachtrag-sheet-tag-belegt"_s);

    fensterdruck::druecke(datum);
    fensterdruck::taste(datum, Qt::Key_Home);
    fensterdruck::taste(datum, Qt::Key_Down);
    ASSERT_EQ(datum->date(), QDate(2026, 3, 8));
    EXPECT_FALSE(s.finde(u"nachtragHindernis"_s));
    EXPECT_TRUE(s.bereit(u"nachtragEinreichen"_s));
    fensterdruck::tippe(s.finde(u"nachtragBegruendung"_s), u"Akku leer"_s);
    s.druecke(u"nachtragEinreichen"_s);
    EXPECT_FALSE(s.finde(u"stempelNachtragSheet"_s));
    EXPECT_EQ(s.store.eigeneOffene().size(), 2);

    s.u.zeige(nachtraegeseite::seite(s.store, s.kreis, s.u.router.get()), 1100, 900);
    QWidget *lang = s.karte(u"Anna  ·  09.03.2026"_s);
    ASSERT_TRUE(lang);
    EXPECT_EQ(s.in(lang, u"nachtragDauer"_s), u"8,5 h"_s);
    EXPECT_EQ(s.in(lang, u"nachtragNetto"_s), u"8,5 h (8,0 h nach 30 min Pause)"_s);
    s.u.foto(u"nachtraege-netto"_s);
}

// The owner has no member record: his own request and his decision on it both carry the
// name of his profile, not his address on one and his name on the other.
TEST(StempelNachtragSeiten, AntragstellerUndEntscheiderGleichBenannt)
{
    NachtragSeiten s;
    s.kreis.liste.clear();
    s.kreis.profil = u"Karl Chef"_s;
    s.kreis.werde(u"uC"_s, u"chef@x.de"_s, true);
    s.antrag(1);
    s.u.zeige(nachtraegeseite::seite(s.store, s.kreis, s.u.router.get()), 1100, 900);
    s.druecke(u"Karl Chef  ·  09.03.2026"_s, u"nachtragGenehmigen"_s);
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_EQ(s.hinweis(), u"Nachtrag genehmigt + Tag angelegt."_s);
    EXPECT_EQ(s.in(s.karte(u"Karl Chef · 09.03.2026"_s), u"nachtragStand"_s),
              u"Genehmigt durch Karl Chef"_s);
}

// Without the approval right a member sees only his own requests and withdraws a waiting one
// from its own card; an approver sees them all under the employee's name and decides each on
// its card, a decided one offering no decision again.
TEST(StempelNachtragSeiten, EigeneZurueckziehenUndEntscheiden)
{
    NachtragSeiten s;
    const StempelNachtrag eins = s.antrag(1, u"Akku leer"_s);
    const StempelNachtrag zwei = s.antrag(2, u"Notfall"_s);
    s.kreis.werde(u"u2"_s, u"ben@x.de"_s, false);
    const StempelNachtrag ben = s.antrag(5);
    s.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);

    auto *seite = nachtraegeseite::seite(s.store, s.kreis, s.u.router.get());
    s.u.zeige(seite, 1100, 900);
    EXPECT_EQ(seite->findChild<QLabel *>(u"seitenUntertitel"_s)->text(), u"Meine Anträge"_s);
    EXPECT_EQ(s.text(u"nachtraegeOffenKopf"_s), u"Offene Anträge (2)"_s);
    EXPECT_FALSE(s.karte(u"ben@x.de  ·  05.03.2026"_s));
    QWidget *offen = s.karte(u"Anna  ·  09.03.2026"_s);
    ASSERT_TRUE(offen);
    EXPECT_EQ(s.in(offen, u"nachtragZeiten"_s), u"08:00 – 12:00  ·  Büro"_s);
    EXPECT_EQ(s.in(offen, u"nachtragDauer"_s), u"4,0 h"_s);
    EXPECT_FALSE(offen->findChild<QLabel *>(u"nachtragNetto"_s)) << "no break is due";
    EXPECT_EQ(s.in(offen, u"nachtragGrund"_s), u"Akku leer"_s);
    EXPECT_EQ(s.in(offen, u"nachtragWartet"_s), u"Wartet auf HR-Entscheidung"_s);
    EXPECT_FALSE(offen->findChild<QPushButton *>(u"nachtragGenehmigen"_s));
    EXPECT_TRUE(s.finde(u"nachtraegeErledigtLeer"_s));
    EXPECT_FALSE(s.finde(u"nachtraegeOffenLeer"_s));
    // each card withdraws its own request
    s.druecke(u"Anna  ·  08.03.2026"_s, u"nachtragZurueckziehen"_s);
    EXPECT_EQ(s.text(u"nachtraegeOffenKopf"_s), u"Offene Anträge (1)"_s);
    ASSERT_EQ(s.store.eigeneOffene().size(), 1);
    EXPECT_EQ(s.store.eigeneOffene().front().id, eins.id) << "the one pressed went, not another";

    s.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    EXPECT_EQ(seite->findChild<QLabel *>(u"seitenUntertitel"_s)->text(),
              u"Anträge auf nachträgliche Stempel-Tage"_s);
    EXPECT_EQ(s.text(u"nachtraegeOffenKopf"_s), u"Offene Anträge (2)"_s);
    ASSERT_TRUE(s.karte(u"Anna  ·  09.03.2026"_s)) << "the member's name, not his user id";
    ASSERT_TRUE(s.karte(u"ben@x.de  ·  05.03.2026"_s)) << "no member record: his address";
    s.u.foto(u"nachtraege-hr"_s);
    EXPECT_FALSE(s.karte(u"Anna  ·  09.03.2026"_s)->findChild<QLabel *>(u"nachtragWartet"_s))
        << "an approver is not told that it waits for him";
    EXPECT_FALSE(s.finde(u"nachtragZurueckziehen"_s));
    s.druecke(u"Anna  ·  09.03.2026"_s, u"nachtragGenehmigen"_s);
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_EQ(s.hinweis(), u"Nachtrag genehmigt + Tag angelegt."_s);
    EXPECT_TRUE(s.db->eine(
        u"SELECT 1 FROM arbeitszeit_tage WHERE mitarbeiter_uid = 'u1' AND datum = '2026-03-09'"_s));
    QWidget *genehmigt = s.karte(u"Anna · 09.03.2026"_s);
    ASSERT_TRUE(genehmigt);
    EXPECT_EQ(s.in(genehmigt, u"nachtragStand"_s), u"Genehmigt durch hr@x.de"_s)
        << "no member record and no profile name: the address";
    EXPECT_FALSE(genehmigt->findChild<QPushButton *>()) << "a decided request is not decided again";
    EXPECT_EQ(s.anzahl(u"nachtragGenehmigen"_s), 1) << "only Ben's card still asks";

    // with his member record the decider is named as a person, not by his address
    MitgliedsEintrag hr = nachtragseitentest::mitglied(u" Helga"_s, u"hr@x.de"_s);
    hr.nachname = u"Rot "_s;
    s.kreis.eigener = hr;

    // a blank reason closes the dialog and decides nothing
    s.druecke(u"ben@x.de  ·  05.03.2026"_s, u"nachtragAblehnen"_s);
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_FALSE(s.finde(u"nachtragAblehnenDialog"_s));
    EXPECT_EQ(s.store.offene().size(), 1);
    s.druecke(u"ben@x.de  ·  05.03.2026"_s, u"nachtragAblehnen"_s);
    fensterdruck::tippe(s.finde(u"nachtragAblehnenGrund"_s), u"Falsche Zeiten"_s);
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_EQ(s.hinweis(), u"Nachtrag abgelehnt."_s);
    EXPECT_EQ(s.in(s.karte(u"ben@x.de · 05.03.2026"_s), u"nachtragStand"_s),
              u"Abgelehnt durch Helga Rot — Falsche Zeiten"_s);
    EXPECT_TRUE(s.finde(u"nachtraegeOffenLeer"_s));
    s.u.foto(u"nachtraege-erledigt"_s);
}

// Without any request both halves say so; the first one filed shows at once.
TEST(StempelNachtragSeiten, OhneAntraegeUndDerErste)
{
    NachtragSeiten s;
    s.u.zeige(nachtraegeseite::seite(s.store, s.kreis, s.u.router.get()), 1100, 900);
    EXPECT_EQ(s.text(u"nachtraegeOffenKopf"_s), u"Offene Anträge (0)"_s);
    EXPECT_EQ(s.text(u"nachtraegeOffenLeer"_s), u"Keine offenen Anträge."_s);
    EXPECT_EQ(s.text(u"nachtraegeErledigtLeer"_s), u"Noch nichts entschieden."_s);
    s.antrag(1);
    EXPECT_EQ(s.text(u"nachtraegeOffenKopf"_s), u"Offene Anträge (1)"_s);
    EXPECT_FALSE(s.finde(u"nachtraegeOffenLeer"_s));
    EXPECT_TRUE(s.finde(u"nachtraegeErledigtLeer"_s));
    EXPECT_TRUE(s.karte(u"Anna  ·  09.03.2026"_s));
}

// Of 45 decided requests the 30 newest are listed.
TEST(StempelNachtragSeiten, ErledigtNurDieLetzten30)
{
    NachtragSeiten s;
    s.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    for (int i = 0; i < 45; ++i) {
        s.uhr.vorspulen(60000);
        const StempelNachtrag a = s.antrag(1 + i % 50);
        ASSERT_TRUE(s.store.ablehnen(a.id, u"doppelt"_s, u"HR"_s));
    }
    s.u.zeige(nachtraegeseite::seite(s.store, s.kreis, s.u.router.get()), 1100, 900);
    EXPECT_EQ(s.text(u"nachtraegeErledigtKopf"_s), u"Erledigt (letzte 30) (30)"_s);
    EXPECT_TRUE(s.finde(u"nachtraegeOffenLeer"_s));
    EXPECT_EQ(s.anzahl(u"nachtragErledigt"_s), 30);
}

// The section heads and the card's buttons: each head on one line, none beyond the window's
// edge, at a wide window and at a narrow one.
TEST(StempelNachtragSeiten, ReiheUeberDerListeBrichtKeinenText)
{
    NachtragSeiten s;
    s.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    s.antrag(1);
    auto *seite = nachtraegeseite::seite(s.store, s.kreis, s.u.router.get());
    for (const int breite : {1280, 600}) {
        SCOPED_TRACE(breite);
        s.u.zeige(seite, breite, 800);
        for (const QString &name : {u"nachtraegeOffenKopf"_s, u"nachtraegeErledigtKopf"_s}) {
            SCOPED_TRACE(name.toStdString());
            auto *l = s.finde<QLabel>(name);
            ASSERT_TRUE(l);
            EXPECT_LT(l->height(), 2 * l->fontMetrics().lineSpacing());
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
            EXPECT_LE(l->mapTo(l->window(), QPoint(l->width(), 0)).x(), l->window()->width());
        }
        auto *ja = s.finde<QPushButton>(u"nachtragGenehmigen"_s);
        ASSERT_TRUE(ja);
        QWidget *karte = s.finde(u"nachtragKarte"_s);
        ASSERT_TRUE(karte);
        EXPECT_TRUE(karte->isAncestorOf(ja)) << "on its card";
        EXPECT_LE(ja->mapTo(ja->window(), QPoint(ja->width(), 0)).x(), ja->window()->width());
        s.u.fotoInBeidenThemen(u"nachtraege-reihe-"_s + QString::number(breite));
    }
}

} // namespace nachtragseitentest
