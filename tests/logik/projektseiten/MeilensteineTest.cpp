#include "logik/projektseiten/Meilensteine.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

namespace meilensteinetest {

using namespace Qt::StringLiterals;

namespace {

QDateTime tag(int monat, int t)
{
    return QDateTime(QDate(2026, monat, t), QTime(7, 0));
}

TodoAufgabe aufgabe(const QString &id, const QString &projektId, const QString &titel)
{
    TodoAufgabe a;
    a.id = id;
    a.projektId = projektId;
    a.titel = titel;
    return a;
}

} // namespace

TEST(Meilensteine, FaelligkeitUndBeschreibung)
{
    const QDateTime jetzt(QDate(2026, 5, 10), QTime(15, 30));
    struct Fall
    {
        const char *name;
        QList<Meilenstein> liste;
        std::optional<QDateTime> faellig;
    };
    const Fall faelle[] = {
        {"keine", {}, std::nullopt},
        {"eines vorbei, eines kommt",
         projektseiten::meilensteine(tag(6, 1), std::nullopt, tag(4, 1)),
         tag(6, 1)},
        {"beide vorbei", projektseiten::meilensteine(tag(4, 20), tag(4, 1), {}), tag(4, 1)},
        // today counts as upcoming although its 07:00 has passed
        {"heute", projektseiten::meilensteine(tag(4, 1), tag(5, 10), {}), tag(5, 10)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(projektseiten::faelligkeit(f.liste, jetzt), f.faellig);
    }
    const auto liste = projektseiten::meilensteine(tag(6, 1), std::nullopt, tag(4, 1));
    EXPECT_EQ(projektseiten::meilensteinBeschreibung(liste),
              u"Planung abschließen: 01.06.2026\nVergabedatum: 01.04.2026"_s);
    EXPECT_EQ(projektseiten::erinnerungText(liste[1]), u"Erinnerung: Vergabedatum am 01.04.2026"_s);
}

TEST(Meilensteine, HandEingefuegteUnterpunkteBleiben)
{
    const QList<TodoUnterpunkt> vorhanden {
        {u"u1"_s, u"a"_s, u"Planung abschließen"_s, false, 0, tag(6, 1), {}, {}},
        {u"u2"_s, u"a"_s, u"Angebotsabgabe"_s, false, 1, tag(6, 5), {}, {}},
        {u"u3"_s, u"a"_s, u"Gerüst bestellen"_s, true, 2, {}, {}, {}},
        {u"u4"_s, u"a"_s, u"Vergabedatum"_s, false, 3, tag(7, 1), {}, {}},
    };
    // planning moved, quote date cleared, award unchanged
    const auto liste = projektseiten::meilensteine(tag(6, 2), std::nullopt, tag(7, 1));
    const UnterpunktPlan plan = projektseiten::unterpunktPlan(vorhanden, liste);
    EXPECT_TRUE(plan.hinzufuegen.isEmpty());
    ASSERT_EQ(plan.datumAendern.size(), 1);
    EXPECT_EQ(plan.datumAendern[0].first, u"u1"_s);
    EXPECT_EQ(plan.loeschen, QStringList {u"u2"_s});

    const UnterpunktPlan neu = projektseiten::unterpunktPlan({}, liste);
    ASSERT_EQ(neu.hinzufuegen.size(), 2);
    EXPECT_EQ(neu.hinzufuegen[1].first, 1);
    EXPECT_EQ(neu.hinzufuegen[1].second.label, u"Vergabedatum"_s);
}

TEST(Meilensteine, UmbenanntesProjektBehaeltSeineAufgabe)
{
    const QList<TodoAufgabe> aufgaben {
        aufgabe(u"x"_s, u"anderes"_s, u"Projektmeilensteine: Neu"_s),
        aufgabe(u"alt"_s, u"p"_s, u"Projektmeilensteine: Alter Name"_s),
        aufgabe(u"frei"_s, u"p"_s, u"Kabel bestellen"_s),
    };
    EXPECT_EQ(projektseiten::meilensteinAufgabe(aufgaben, u"p"_s, u"Neu"_s), 1);
    EXPECT_FALSE(projektseiten::meilensteinAufgabe(aufgaben, u"q"_s, u"Neu"_s));
    EXPECT_TRUE(projektseiten::istAltePhasenAufgabe(u"Vergabe: Neu"_s, u"Neu"_s));
    EXPECT_FALSE(projektseiten::istAltePhasenAufgabe(u"Vergabedatum: Neu"_s, u"Neu"_s));
}

TEST(Meilensteine, CockpitLegtHoechstensEineAufgabeAn)
{
    using S = CockpitAufgabeWahl::Schritt;
    const QList<TodoAufgabe> aufgaben {
        aufgabe(u"erste"_s, u"p"_s, u"Kabel"_s),
        aufgabe(u"m"_s, u"p"_s, u"Projektmeilensteine: Halle"_s),
    };
    struct Fall
    {
        const char *name;
        bool geladen;
        bool laeuft;
        QList<TodoAufgabe> aufgaben;
        CockpitAufgabeWahl wahl;
    };
    const Fall faelle[] = {
        {"Meilensteinaufgabe vor der ersten", true, false, aufgaben, {S::zeigen, u"m"_s}},
        {"sonst die erste", true, false, {aufgaben[0]}, {S::zeigen, u"erste"_s}},
        {"Liste lädt noch", false, false, {}, {S::warten, {}}},
        {"Anlegen läuft schon", true, true, {}, {S::warten, {}}},
        {"keine Aufgabe", true, false, {aufgabe(u"z"_s, u"q"_s, u"x"_s)}, {S::anlegen, {}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(
            projektseiten::cockpitAufgabe(f.geladen, f.laeuft, f.aufgaben, u"p"_s, u"Halle"_s),
            f.wahl);
    }
}

} // namespace meilensteinetest
