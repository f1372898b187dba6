// What the time clock points to beside the day: last night away in field service becomes a trip
// draft, and today's planned appointments clock field service in from their own row.

#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/personal/StempeluhrSeite.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
#include "provider/arbeitszeit/EinsatzTermineStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/reisen/ReiseStore.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace stempeluhrumfeldtest {

const QTimeZone zone("Europe/Berlin");

// Max, member number 3, who may also plan (so the test can make his appointments).
class UmfeldKreis final : public Mitarbeiterkreis
{
public:
    std::optional<MitgliedsEintrag> eintrag;
    QString uid() const override { return u"u1"_s; }
    QString email() const override { return u"max@x.de"_s; }
    QString lizenzSchluessel() const override { return {}; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return eintrag; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return false; }
    bool darf(Modul, Recht) const override { return true; }
};

struct Umfeld
{
    SeitenUmgebung u;
    // Monday 2 March 2026, 08:00 in Berlin
    TestUhr uhr {QDateTime(QDate(2026, 3, 2), QTime(8, 0), zone)};
    UmfeldKreis kreis;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(u.tmp.filePath(u"personal.db"_s), personaldb::schema());
    ArbeitszeitStore zeit {*db, u.kontext->dokumente(), kreis, uhr, zone};
    EinsatzTermineStore termine {
        PersonalGrundlage {*db, u.kontext->dokumente(), &u.kontext->anmeldung(), kreis, uhr, zone}};
    ReiseStore reisen {*db, u.kontext->dokumente(), u.kontext->anmeldung(), kreis, uhr};
    StempeluhrSeite *seite = nullptr;

    void zeige()
    {
        seite = new StempeluhrSeite(zeit, nullptr, uhr, u.router.get(), {&termine, &reisen});
        u.zeige(seite, 1000, 900);
    }
    template <typename W = QWidget> W *finde(const QString &name)
    {
        return fensterdruck::sichtbar<W>(name);
    }
    void druecke(const QString &name) { fensterdruck::drueckeSichtbar(name); }
    QString hinweis()
    {
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste && leiste->isVisible() ? leiste->text() : QString();
    }
    void stunden(int n) { uhr.vorspulen(n * 3600LL * 1000); }
    // Monday from 08:00 to 18:00 in field service (the statutory break cut from its end) and
    // closed, now 07:00 the morning after
    void gesternAussen()
    {
        (void)zeit.kommen(ArbeitszeitPhaseTyp::aussendienst);
        stunden(10);
        (void)zeit.gehen();
        zeit.tagAbschliessen();
        stunden(13);
    }
};

// Field service at clock-in the morning after a day that ended in field service asks; "Ja,
// Spesen anlegen" makes a draft from yesterday's local midnight to now, says its number and
// opens it. "Nein, danke" makes none, and an office start does not ask at all.
TEST(StempeluhrUmfeld, UebernachtWirdReiseEntwurf)
{
    struct Fall
    {
        const char *name;
        QString modus;
        QString antwort;
        bool reise;
    };
    const Fall faelle[] = {
        {"field service, yes", u"aussendienst"_s, u"stempeluhrAuswaertsJa"_s, true},
        {"field service, no", u"aussendienst"_s, u"stempeluhrAuswaertsNein"_s, false},
        {"office", u"buero"_s, QString(), false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Umfeld s;
        s.gesternAussen();
        s.zeige();
        s.druecke(u"stempeluhrKommen"_s);
        s.druecke(u"stempeluhrModus_"_s + f.modus);
        auto *frage = s.finde<QMessageBox>(u"stempeluhrAuswaerts"_s);
        if (f.antwort.isEmpty()) {
            EXPECT_FALSE(frage);
            EXPECT_TRUE(s.reisen.liste().isEmpty());
            continue;
        }
        ASSERT_TRUE(frage);
        EXPECT_EQ(frage->windowTitle(), u"Übernacht-Außendienst erkannt"_s);
        EXPECT_EQ(frage->text(),
                  u"Du warst am 2026-03-02 im Außendienst und bist heute wieder. Soll für diese "
                  "Reise (mit Übernachtung) ein Spesen-Antrag angelegt werden?"_s);
        s.druecke(f.antwort);
        if (!f.reise) {
            EXPECT_TRUE(s.reisen.liste().isEmpty());
            continue;
        }
        ASSERT_EQ(s.reisen.liste().size(), 1);
        const Geschaeftsreise r = s.reisen.liste().first();
        EXPECT_EQ(r.status, GeschaeftsreiseStatus::entwurf);
        EXPECT_EQ(r.zweck, u"Übernacht-Außendienst"_s);
        EXPECT_EQ(r.vonDatum.toTimeZone(zone), QDateTime(QDate(2026, 3, 2), QTime(0, 0), zone));
        EXPECT_EQ(r.bisDatum.toTimeZone(zone), QDateTime(QDate(2026, 3, 3), QTime(7, 0), zone));
        EXPECT_EQ(s.hinweis(), u"Reise "_s + r.nummer + u" angelegt — bitte Belege ergänzen."_s);
        // the notice stays until it is acted on
        QTest::qWait(4500);
        EXPECT_FALSE(s.hinweis().isEmpty());
        s.druecke(u"hinweisAktion"_s);
        EXPECT_EQ(s.u.router->ort(), u"/reise/"_s + r.id);
    }
}

// Today's appointments of the member: all-day or with their times and place; "Stempeln"
// starts the day in field service and says so, then shows "läuft". Switching from the office
// works the same; after the day has ended it changes nothing and says nothing started.
TEST(StempeluhrUmfeld, HeuteGeplantStempeltAussendienst)
{
    Umfeld s;
    s.stunden(23);
    s.kreis.eintrag = MitgliedsEintrag {};
    s.kreis.eintrag->slotNr = 3;
    s.kreis.eintrag->email = u"max@x.de"_s;
    EinsatzTermineStore::Eingabe e;
    e.titel = u"Zählerschrank Müller"_s;
    e.ortText = u"Hauptstr. 5, Stade"_s;
    e.beginn = QDateTime(QDate(2026, 3, 3), QTime(9, 0), zone);
    e.ende = QDateTime(QDate(2026, 3, 3), QTime(12, 30), zone);
    e.slotIds = {3};
    (void)s.termine.anlegen(e);
    e.titel = u"Lager"_s;
    e.ortText.clear();
    e.ganztaegig = true;
    (void)s.termine.anlegen(e);
    e.titel = u"Andere Baustelle"_s;
    e.slotIds = {4};
    (void)s.termine.anlegen(e);
    s.zeige();

    ASSERT_TRUE(s.finde(u"stempeluhrHeuteGeplant"_s));
    QStringList titel;
    for (int i = 0; i < 3; ++i)
        if (auto *l = s.finde<QLabel>(u"stempeluhrTerminTitel_"_s + QString::number(i)))
            titel << l->text();
    EXPECT_EQ(titel.size(), 2) << "only his own";
    EXPECT_TRUE(titel.contains(u"Zählerschrank Müller  ·  09:00–12:30"_s))
        << titel.join(u'|').toStdString();
    EXPECT_TRUE(titel.contains(u"Lager  ·  ganztägig"_s));

    s.druecke(u"stempeluhrTerminStempeln_0"_s);
    ASSERT_TRUE(s.zeit.heute());
    EXPECT_EQ(s.zeit.heute()->aktivePhase()->typ, ArbeitszeitPhaseTyp::aussendienst);
    EXPECT_TRUE(s.hinweis().startsWith(u"Außendienst gestartet: "_s));
    auto *laeuft = s.finde<QPushButton>(u"stempeluhrTerminStempeln_0"_s);
    ASSERT_TRUE(laeuft);
    EXPECT_EQ(laeuft->text(), u"läuft"_s);
    EXPECT_FALSE(laeuft->isEnabled());

    s.stunden(1);
    s.zeit.phaseWechseln(ArbeitszeitPhaseTyp::buero);
    s.druecke(u"stempeluhrTerminStempeln_1"_s);
    EXPECT_EQ(s.zeit.heute()->aktivePhase()->typ, ArbeitszeitPhaseTyp::aussendienst);

    s.stunden(1);
    (void)s.zeit.gehen();
    const ArbeitszeitTag vorher = *s.zeit.heute();
    s.druecke(u"stempeluhrTerminStempeln_0"_s);
    EXPECT_EQ(*s.zeit.heute(), vorher) << "an ended day stays as it was";
    EXPECT_EQ(s.hinweis(), u"Der Tag ist schon beendet; Außendienst nicht gestartet."_s);
}

} // namespace stempeluhrumfeldtest
