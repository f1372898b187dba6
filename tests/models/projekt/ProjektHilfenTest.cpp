#include "ProjektTestHilfen.h"
#include "kern/Zeitpunkt.h"
#include "models/projekt/ProjektKey.h"
#include "models/projekt/ProjektLockZustand.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/ProjektPresence.h"

#include <QDateTime>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ProjektKey, Zuordnung)
{
    const ProjektKey k {u"A"_s, u"Neubau Süd"_s};
    struct Fall
    {
        std::optional<QString> id;
        QString name;
        bool passt;
    };
    const Fall faelle[] = {
        {u"A"_s, u"egal"_s, true},
        {std::nullopt, u"  neubau SÜD "_s, true},
        // another project of the same name: the booking is not ours
        {u"B"_s, u"NEUBAU süd"_s, false},
        {u"B"_s, {}, false},
        {std::nullopt, u"Altbau"_s, false},
        {u""_s, u"Neubau Süd"_s, true},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(k.matcht(f.id, f.name), f.passt) << f.name.toStdString();
    const ProjektKey ohneName {u"A"_s, {}};
    EXPECT_FALSE(ohneName.matcht(std::nullopt, u"x"_s));
    EXPECT_FALSE(ohneName.matcht(std::nullopt, u"  "_s));
    EXPECT_EQ(QSet<ProjektKey>({k, ProjektKey {u"A"_s, u"Neubau Süd"_s}}).size(), 1);
    EXPECT_EQ(ProjektLockZustand {}, (ProjektLockZustand {false, false}));
}

TEST(ProjektPresence, Dokumentform)
{
    const QDateTime jetzt(QDate(2026, 3, 1), QTime(12, 0));
    const ProjektPresence leer = presenceFromFirestore(json::Json::object(), jetzt);
    EXPECT_EQ(leer.displayName, u"Unbekannt"_s);
    EXPECT_EQ(leer.farbe, 0xFF00BCD4u);
    EXPECT_EQ(leer.letzteAktivitaet, jetzt);
    const ProjektPresence iso = presenceFromFirestore(
        json::Json::parse(R"({"uid":"u","letzteAktivitaet":"2026-02-28T08:30:00"})"), jetzt);
    EXPECT_EQ(iso.letzteAktivitaet, QDateTime(QDate(2026, 2, 28), QTime(8, 30)));

    ProjektPresence p;
    p.uid = u"u"_s;
    p.displayName = u"Ada"_s;
    p.letzteAktivitaet = jetzt;
    p.farbe = 0xFF112233;
    const json::Json j = toFirestore(p);
    EXPECT_EQ(projekttest::schluessel(j),
              (std::vector<std::string> {
                  "uid", "displayName", "etageIdAktiv", "letzteAktivitaet", "farbe"}));
    EXPECT_TRUE(j["etageIdAktiv"].is_null());
    EXPECT_EQ(presenceFromFirestore(j, QDateTime()), p);
}

// Another machine reads a change time without zone as its own wall clock, so a project made or
// changed on a machine in Berlin would seem an hour or two older or newer in Lisbon.
TEST(ProjektModel, NeueUndGeaenderteZeitenTragenIhreZone)
{
    const QDateTime ortszeit(QDate(2026, 7, 1), QTime(9, 30), Qt::LocalTime);
    const ProjektModel neu = neuesProjekt(u"Neubau"_s, Zeitpunkt(ortszeit));
    EXPECT_TRUE(neu.erstelltAm.isoText().endsWith(u'Z')) << neu.erstelltAm.isoText().toStdString();
    EXPECT_EQ(neu.erstelltAm.mikrosekunden(), ortszeit.toMSecsSinceEpoch() * 1000);
    EXPECT_EQ(neu.geaendertAm, neu.erstelltAm);

    // a time an earlier build wrote without zone, later than the clock: one tick past it, zoned
    ProjektModel alt = neu;
    alt.geaendertAm = *Zeitpunkt::ausIso(u"2026-07-01T12:00:00.000"_s);
    ASSERT_EQ(alt.geaendertAm.form(), Zeitpunkt::Form::lokal);
    const Zeitpunkt vorher = alt.geaendertAm;
    aenderungStempeln(alt, Zeitpunkt(ortszeit));
    EXPECT_EQ(alt.geaendertAm.mikrosekunden(), vorher.mikrosekunden() + 1);
    EXPECT_EQ(alt.geaendertAm.form(), Zeitpunkt::Form::utc);

    // the clock later than the stored time
    aenderungStempeln(alt, Zeitpunkt(ortszeit.addDays(1)));
    EXPECT_EQ(alt.geaendertAm.mikrosekunden(), ortszeit.addDays(1).toMSecsSinceEpoch() * 1000);
    EXPECT_TRUE(alt.geaendertAm.isoText().endsWith(u'Z'));
}
