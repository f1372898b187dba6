#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "oberflaeche/seiten/personal/UrlaubsAntragEditorSeite.h"
#include "oberflaeche/seiten/personal/UrlaubsListeSeite.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/arbeitszeit/UrlaubStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace urlaubsseitentest {

const QTimeZone urlaubSeitenZone("Europe/Berlin");

MitgliedsEintrag mitglied(const QString &vorname, const QString &email, const QString &land)
{
    MitgliedsEintrag m;
    m.vorname = vorname;
    m.email = email;
    m.lizenzSchluessel = u"K"_s;
    m.status = u"aktiv"_s;
    m.bundesland = land;
    return m;
}

class UrlaubSeitenKreis final : public Mitarbeiterkreis
{
public:
    QString uidWert = u"u1"_s;
    QString emailWert = u"anna@x.de"_s;
    bool freigabe = false;
    QList<MitgliedsEintrag> liste {mitglied(u"Anna"_s, u"anna@x.de"_s, u"BY"_s),
                                   mitglied(u"Ben"_s, u"ben@x.de"_s, u"SN"_s)};

    QString uid() const override { return uidWert; }
    QString email() const override { return emailWert; }
    QString lizenzSchluessel() const override { return u"K"_s; }
    // a member record that is not in the company's list
    std::optional<MitgliedsEintrag> eigener;
    std::optional<MitgliedsEintrag> eigenerEintrag() const override
    {
        if (eigener && eigener->email == emailWert)
            return eigener;
        for (const MitgliedsEintrag &m : liste)
            if (m.email == emailWert)
                return m;
        return std::nullopt;
    }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return false; }
    bool urlaubFreigabe() const override { return freigabe; }
    QList<MitgliedsEintrag> mitglieder() const override { return liste; }

    void werde(const QString &uid, const QString &email, bool darf)
    {
        uidWert = uid;
        emailWert = email;
        freigabe = darf;
        emit geaendert();
    }
};

struct UrlaubSeiten
{
    SeitenUmgebung u;
    // Monday 5 January 2026; Tuesday is Heilige Drei Könige in Bayern
    TestUhr uhr {QDateTime(QDate(2026, 1, 5), QTime(9, 0), urlaubSeitenZone)};
    UrlaubSeitenKreis kreis;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(u.tmp.filePath(u"personal.db"_s), personaldb::schema());
    ArbeitszeitStore zeit {*db, u.kontext->dokumente(), kreis, uhr, urlaubSeitenZone};
    UrlaubStore store {
        PersonalGrundlage {*db, u.kontext->dokumente(), nullptr, kreis, uhr, urlaubSeitenZone},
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
    QStringList reiter()
    {
        QStringList r;
        if (auto *t = finde<QTabWidget>(u"urlaubReiter"_s))
            for (int i = 0; i < t->count(); ++i)
                r << t->tabText(i);
        return r;
    }
};

// Steps the day of a date field with the keyboard, as a user does.
void tageWeiter(QDateEdit *feld, int tage)
{
    fensterdruck::druecke(feld);
    QWindow *fenster = feld->window()->windowHandle();
    QTest::keyClick(fenster, Qt::Key_Home);
    for (int i = 0; i < tage; ++i)
        QTest::keyClick(fenster, Qt::Key_Up);
    QApplication::processEvents();
}

// The employee asks for a week off: the editor counts without a state, the stored request
// with his own; the approver approves it from the list, which a member without the right
// never sees.
TEST(UrlaubsSeiten, AntragStellenUndGenehmigen)
{
    UrlaubSeiten s;
    auto *editor = new UrlaubsAntragEditorSeite(s.store, std::nullopt, s.u.router.get());
    s.u.zeige(editor, 1000, 900);
    auto *bis = s.finde<QDateEdit>(u"urlaubBis"_s);
    ASSERT_TRUE(bis);
    tageWeiter(bis, 4);
    EXPECT_EQ(bis->date(), QDate(2026, 1, 9));
    // Tuesday is a public holiday in Anna's Bavaria: the preview counts what will be stored
    EXPECT_EQ(s.text(u"urlaubArbeitstage"_s), u"4 Arbeitstage"_s);
    EXPECT_EQ(s.text(u"urlaubVerbleibend"_s), u"Verbleibend: 20 T"_s);
    auto *bemerkung = s.finde<QPlainTextEdit>(u"urlaubBemerkung"_s);
    ASSERT_TRUE(bemerkung);
    fensterdruck::tippe(bemerkung, u"Skifahren"_s);
    s.druecke(u"urlaubAbsenden"_s);
    ASSERT_EQ(s.store.eigene().size(), 1);
    const UrlaubsAntrag a = s.store.eigene()[0];
    EXPECT_EQ(a.arbeitstage, 4);
    EXPECT_EQ(a.bemerkung, u"Skifahren"_s);

    auto *liste = new UrlaubsListeSeite(s.store, s.kreis, s.u.router.get());
    s.u.zeige(liste, 1000, 900);
    EXPECT_EQ(s.reiter(), QStringList {u"Meine"_s});
    EXPECT_FALSE(s.finde(u"urlaubKrankheitEintragen"_s));
    EXPECT_EQ(s.text(u"urlaubStatus_"_s + a.id), u"Eingereicht"_s);
    EXPECT_EQ(s.text(u"urlaubRest"_s), u"24 Tage verfügbar"_s);
    s.u.foto(u"urlaub-meine"_s);

    MitgliedsEintrag hr = mitglied(u"Helga"_s, u"hr@x.de"_s, u"BY"_s);
    hr.nachname = u"Rot"_s;
    s.kreis.eigener = hr;
    s.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    EXPECT_EQ(s.reiter(), (QStringList {u"Meine"_s, u"Genehmigen (1)"_s, u"Alle"_s}));
    EXPECT_TRUE(s.finde(u"urlaubKrankheitEintragen"_s));
    s.finde<QTabWidget>(u"urlaubReiter"_s)->setCurrentIndex(1);
    s.druecke(u"urlaubGenehmigen_"_s + a.id);
    EXPECT_EQ(s.store.antrag(a.id)->status, UrlaubsStatus::genehmigt);
    EXPECT_EQ(s.store.antrag(a.id)->genehmigerName, u"Helga Rot"_s)
        << "the approver's name, not his address";
    EXPECT_EQ(s.reiter()[1], u"Genehmigen (0)"_s);
    EXPECT_TRUE(s.finde(u"urlaubLeer"_s));

    s.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    EXPECT_EQ(s.text(u"urlaubRest"_s), u"20 Tage verfügbar"_s);
    EXPECT_EQ(s.text(u"urlaubSaldoZeile"_s), u"Anspruch 24 · genommen 4"_s);

    // the approved request is in the balance already: opened again it is not taken twice
    // (20 left, its 4 back, its 4 days counted again)
    auto *wieder = new UrlaubsAntragEditorSeite(s.store, a.id, s.u.router.get());
    s.u.zeige(wieder, 1000, 900);
    EXPECT_EQ(s.text(u"urlaubArbeitstage"_s), u"4 Arbeitstage"_s);
    EXPECT_EQ(s.text(u"urlaubVerbleibend"_s), u"Verbleibend: 20 T"_s);
    EXPECT_FALSE(s.finde(u"urlaubAbsenden"_s));

    // Ben works in Saxony, where the same Tuesday is a working day
    s.kreis.werde(u"u2"_s, u"ben@x.de"_s, false);
    auto *ben = new UrlaubsAntragEditorSeite(s.store, std::nullopt, s.u.router.get());
    s.u.zeige(ben, 1000, 900);
    tageWeiter(s.finde<QDateEdit>(u"urlaubBis"_s), 4);
    EXPECT_EQ(s.text(u"urlaubArbeitstage"_s), u"5 Arbeitstage"_s);
    s.druecke(u"urlaubAbsenden"_s);
    ASSERT_EQ(s.store.eigene().size(), 1);
    EXPECT_EQ(s.store.eigene()[0].arbeitstage, 5);
}

// A rejection needs its reason; sick days go to the member picked by name.
TEST(UrlaubsSeiten, AblehnenMitGrundUndKrankheitEintragen)
{
    UrlaubSeiten s;
    const UrlaubsAntrag a =
        s.store.einreichen(UrlaubsArt::sonderurlaub, {}, QDate(2026, 2, 2), QDate(2026, 2, 3));
    s.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    auto *liste = new UrlaubsListeSeite(s.store, s.kreis, s.u.router.get());
    s.u.zeige(liste, 1000, 900);
    s.finde<QTabWidget>(u"urlaubReiter"_s)->setCurrentIndex(1);
    s.druecke(u"urlaubAblehnen_"_s + a.id);
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_TRUE(s.finde(u"urlaubAblehnenDialog"_s)) << "no reason, no rejection";
    EXPECT_EQ(s.store.antrag(a.id)->status, UrlaubsStatus::eingereicht);
    fensterdruck::tippe(s.finde(u"urlaubAblehnenGrund"_s), u"Messe"_s);
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_EQ(s.store.antrag(a.id)->status, UrlaubsStatus::abgelehnt);
    EXPECT_EQ(s.store.antrag(a.id)->ablehnungsBegruendung, u"Messe"_s);

    s.druecke(u"urlaubKrankheitEintragen"_s);
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_TRUE(s.finde(u"krankheitDialog"_s)) << "nobody chosen";
    auto *wer = s.finde<QComboBox>(u"krankheitMitarbeiter"_s);
    ASSERT_TRUE(wer);
    fensterdruck::druecke(wer);
    QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(wer->currentText(), u"Ben"_s);
    tageWeiter(s.finde<QDateEdit>(u"krankheitBis"_s), 2);
    s.u.foto(u"urlaub-krankheit"_s);
    s.druecke(u"dialogPrimaer"_s);
    EXPECT_FALSE(s.finde(u"krankheitDialog"_s));
    EXPECT_EQ(s.store.krankheitsBilanz(u"ben@x.de"_s).krankheitstage, 3);
    s.finde<QTabWidget>(u"urlaubReiter"_s)->setCurrentIndex(2);
    s.u.foto(u"urlaub-alle"_s);
}

// Another's request is read-only even for an approver; one the user may not see opens as a
// new request, not as the other's.
TEST(UrlaubsSeiten, FremderAntragNurLesendOderGarNicht)
{
    UrlaubSeiten s;
    const UrlaubsAntrag a =
        s.store.einreichen(UrlaubsArt::erholung, u"privat"_s, QDate(2026, 3, 2), QDate(2026, 3, 6));
    s.kreis.werde(u"u2"_s, u"ben@x.de"_s, false);
    auto *fremd = new UrlaubsAntragEditorSeite(s.store, a.id, s.u.router.get());
    s.u.zeige(fremd, 1000, 900);
    EXPECT_EQ(fremd->findChild<QLabel *>(u"seitenTitel"_s)->text(), u"Neuer Antrag"_s);
    EXPECT_TRUE(s.finde<QPlainTextEdit>(u"urlaubBemerkung"_s)->toPlainText().isEmpty());

    s.kreis.werde(u"uH"_s, u"hr@x.de"_s, true);
    auto *lesen = new UrlaubsAntragEditorSeite(s.store, a.id, s.u.router.get());
    s.u.zeige(lesen, 1000, 900);
    EXPECT_EQ(lesen->findChild<QLabel *>(u"seitenTitel"_s)->text(), u"Urlaubsantrag"_s);
    EXPECT_EQ(s.finde<QPlainTextEdit>(u"urlaubBemerkung"_s)->toPlainText(), u"privat"_s);
    EXPECT_FALSE(s.finde(u"urlaubAbsenden"_s));
    EXPECT_FALSE(s.finde(u"urlaubZurueckziehen"_s));
    EXPECT_FALSE(s.finde<QDateEdit>(u"urlaubVon"_s)->isEnabled());

    // his own, still waiting: he withdraws it
    s.kreis.werde(u"u1"_s, u"anna@x.de"_s, false);
    auto *eigen = new UrlaubsAntragEditorSeite(s.store, a.id, s.u.router.get());
    s.u.zeige(eigen, 1000, 900);
    s.u.foto(u"urlaub-antrag"_s);
    s.druecke(u"urlaubZurueckziehen"_s);
    EXPECT_EQ(s.store.antrag(a.id)->status, UrlaubsStatus::zurueckgezogen);
}

} // namespace urlaubsseitentest
