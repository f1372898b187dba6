#include "provider/leuchten/LeuchtenTabelle.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"

#include <QDate>
#include <QSet>
#include <QTemporaryDir>
#include <QTime>

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// The table as files of version 7 hold it: the columns of later versions are missing.
const QString leuchtenV7 =
    u"CREATE TABLE leuchten (id TEXT PRIMARY KEY, hersteller TEXT NOT NULL, modellName TEXT NOT "
    "NULL, artikelNummer TEXT NOT NULL, isStandard INTEGER NOT NULL DEFAULT 0, needsReview "
    "INTEGER NOT NULL DEFAULT 0, montageArten TEXT NOT NULL DEFAULT '', bauart TEXT NOT NULL "
    "DEFAULT 'unknown', leistungW REAL NOT NULL, effizienzLmW REAL NOT NULL, dimmTyp TEXT NOT "
    "NULL, lichtstromLm REAL NOT NULL, cctK INTEGER NOT NULL, cri INTEGER NOT NULL, lorl REAL NOT "
    "NULL, wartungsfaktor REAL NOT NULL, form TEXT NOT NULL, laengeM REAL NOT NULL, breiteM REAL "
    "NOT NULL, hoeheM REAL NOT NULL, durchmesserM REAL NOT NULL, lichtaustrittLaengeM REAL NOT "
    "NULL, lichtaustrittBreiteM REAL NOT NULL, isym INTEGER NOT NULL, cAngles TEXT NOT NULL, "
    "gAngles TEXT NOT NULL, candelaMatrix TEXT NOT NULL, ugrTabelle TEXT, ugrKategorie TEXT NOT "
    "NULL, importiertAm TEXT NOT NULL, parserWarnungen TEXT NOT NULL, leuchteTyp TEXT NOT NULL "
    "DEFAULT 'normal', schienensystem TEXT, ean TEXT, listenpreisEur REAL NOT NULL DEFAULT 0, "
    "preisAbfragedatum TEXT)"_s;

const QString altZeile =
    u"INSERT INTO leuchten (id, hersteller, modellName, artikelNummer, montageArten, bauart, "
    "leistungW, effizienzLmW, dimmTyp, lichtstromLm, cctK, cri, lorl, wartungsfaktor, form, "
    "laengeM, breiteM, hoeheM, durchmesserM, lichtaustrittLaengeM, lichtaustrittBreiteM, isym, "
    "cAngles, gAngles, candelaMatrix, ugrKategorie, importiertAm, parserWarnungen, ean) VALUES "
    "('alt.ldt', 'Alt', 'Panel', 'A-1', 'einbau,anbau', 'ledPanel', 30, 110, 'dali', 3300, "
    "3000, 82.0, 0.9, 0.8, 'rechteckig', 0.6, 0.6, 0.05, 0, 0.58, 0.58, 1, '[0]', '[0,90]', "
    "'[[100,50]]', 'UGR<19', '2021-03-04T05:06:07.000', '[\"w\"]', '4001234')"_s;

std::unique_ptr<Datenbank> alteDatei(const QString &pfad, int version, const QString &sql)
{
    DatenbankSchema alt;
    alt.version = version;
    alt.anlegen = [sql](Datenbank &db) { db.ausfuehren(sql); };
    return Datenbank::oeffne(pfad, alt);
}

LeuchteModel importierte(const QString &id, const QDateTime &am)
{
    LeuchteModel l;
    l.id = id;
    l.hersteller = u"Hersteller"_s;
    l.modellName = u"Modell "_s + id;
    l.artikelNummer = u"Art-1"_s;
    l.leistungW = 20;
    l.lichtstromLm = 2000;
    l.effizienzLmW = 100;
    l.importiertAm = am;
    return l;
}

QStringList leuchtenIds(const QList<LeuchteModel> &liste)
{
    QStringList n;
    for (const auto &l : liste)
        n.append(l.id);
    return n;
}

struct LeuchtenDatei
{
    QTemporaryDir tmp;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(tmp.filePath(u"leuchten.db"_s), leuchten::schema());
};

} // namespace

TEST(LeuchtenTabelle, NeueDateiHatVersion15UndAlle54Spalten)
{
    LeuchtenDatei d;
    EXPECT_EQ(d.db->version(), 15);
    const QStringList spalten = d.db->spalten(u"leuchten"_s);
    EXPECT_EQ(spalten.size(), 54);
    EXPECT_EQ(spalten.first(), u"id"_s);
    EXPECT_EQ(spalten[48], u"eigentuemerId"_s);
    EXPECT_EQ(spalten[52], u"leuchtendeHoeheC270M"_s);
    EXPECT_EQ(spalten.last(), u"produktfoto"_s);
}

TEST(LeuchtenTabelle, Version7WirdAufVersion15GebrachtUndBehaeltSeineZeilen)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"leuchten.db"_s);
    {
        const auto alt = alteDatei(pfad, 7, leuchtenV7);
        alt->ausfuehren(altZeile);
    }
    const auto db = Datenbank::oeffne(pfad, leuchten::schema());
    EXPECT_EQ(db->version(), 15);

    LeuchtenDatei neu;
    const QStringList soll = neu.db->spalten(u"leuchten"_s);
    const QStringList ist = db->spalten(u"leuchten"_s);
    EXPECT_EQ(QSet<QString>(ist.begin(), ist.end()), QSet<QString>(soll.begin(), soll.end()));

    const auto liste = leuchten::ladeAlle(*db, u"jemand"_s);
    ASSERT_EQ(liste.size(), 1);
    const LeuchteModel &l = liste.first();
    EXPECT_EQ(l.id, u"alt.ldt"_s);
    EXPECT_EQ(l.montageArten, (QList<MontageArt> {MontageArt::einbau, MontageArt::anbau}));
    EXPECT_EQ(l.bauart, Bauart::ledPanel);
    EXPECT_EQ(l.dimmTyp, DimmTyp::dali);
    // a count stored as a real is cut, as earlier builds read it
    EXPECT_EQ(l.cri, 82);
    EXPECT_EQ(l.candelaMatrix, (QList<QList<double>> {{100, 50}}));
    EXPECT_EQ(l.ean, u"4001234"_s);
    EXPECT_EQ(l.parserWarnungen, QStringList {u"w"_s});
    EXPECT_EQ(l.importiertAm, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    // the columns added by the upgrade give their defaults
    EXPECT_EQ(l.lebensdauerLxx, 80);
    EXPECT_EQ(l.lebensdauerStunden, 50000);
    EXPECT_EQ(l.bereich, LeuchtenBereich::innen);
    EXPECT_EQ(l.lichtKanalTyp, LichtKanalTyp::singleChannel);
    EXPECT_DOUBLE_EQ(l.cct3000Faktor, 0.92);
    EXPECT_DOUBLE_EQ(l.stripeAbstrahlwinkelGrad, 110);
    EXPECT_FALSE(l.manuellUgr);
}

TEST(LeuchtenTabelle, EinDatensatzKommtUnveraendertZurueck)
{
    LeuchtenDatei d;
    LeuchteModel l = importierte(u"voll.ldt"_s, QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6, 789)));
    l.needsReview = true;
    l.montageArten = {MontageArt::pendel, MontageArt::mastaufsatz};
    l.bauart = Bauart::lichtbandeinsatz;
    l.schienensystem = Schienensystem::zumtobelTecton2;
    l.dimmTyp = DimmTyp::phasenabschnitt;
    l.cctK = 3500;
    l.cri = 93;
    l.lorl = 0.873;
    l.form = LeuchteForm::rund;
    l.durchmesserM = 0.21;
    l.isym = 4;
    l.cAngles = {0, 15, 30, 45, 60, 75, 90};
    l.gAngles = {0, 2.5, 90, 180};
    // values whose shortest decimal form is long must survive the text column
    l.candelaMatrix = {{0.1, 1e-7, 1.0 / 3.0, 0}, {312.25, 2.0 / 3.0, 5, 0}};
    l.ugrTabelle = UgrTabelle {{{2, 2, 18.4, 19.1, {}}, {4, 8, std::nullopt, 20.0, {}}}};
    l.manuellUgr = 16;
    l.ugrKategorie = u"UGR<19"_s;
    l.parserWarnungen = {u"Lichtstrom passt nicht"_s, u"„Zeichen“ ✓"_s};
    l.leuchteTyp = LeuchteTyp::notleuchte;
    l.lichtKanalTyp = LichtKanalTyp::twKaltweiss;
    l.twPartnerLeuchteId = u"partner"_s;
    l.ean = u"4012345678901"_s;
    l.listenpreisEur = 123.45;
    l.preisAbfragedatum = QDateTime(QDate(2025, 6, 1), QTime(12, 0));
    l.ldtStorageRef = u"ldt/u1/voll.ldt"_s;
    l.lichtstromProMeterLm = 12;
    l.cct3000Faktor = 0.9;
    l.kannTunableWhite = true;
    l.kannRgbw = true;
    l.stripeAbstrahlwinkelGrad = 120;
    l.lebensdauerLxx = 70;
    l.lebensdauerStunden = 100000;
    l.bereich = LeuchtenBereich::aussen;
    // the luminous heights an EULUMDAT file states, which the glare rating reads
    l.leuchtendeHoeheC0M = 0.012;
    l.leuchtendeHoeheC90M = 0.013;
    l.leuchtendeHoeheC180M = 0.014;
    l.leuchtendeHoeheC270M = 0.015;
    // bytes of every value, a zero among them, as the photo's JPEG holds them
    for (int b = 0; b < 256; ++b)
        l.produktfoto.append(char(b));

    leuchten::speichere(*d.db, l, u"u1"_s);
    const auto liste = leuchten::ladeAlle(*d.db, u"u1"_s);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste.first(), l);
}

TEST(LeuchtenTabelle, SpaltenMitNachsichtLesenFremdeWerteAlsStandard)
{
    struct Fall
    {
        const char16_t *spalte;
        const char16_t *wert;
        bool lesbar;
    };
    const Fall faelle[] = {
        {u"bereich", u"", true},
        {u"bereich", u"mond", true},
        {u"lichtKanalTyp", u"", true},
        {u"lichtKanalTyp", u"dreikanal", true},
        {u"schienensystem", u"", true},
        {u"schienensystem", u"fremd", true},
        {u"importiertAm", u"kaputt", true},
        {u"bauart", u"zeppelin", false},
        {u"dimmTyp", u"zeppelin", false},
        {u"montageArten", u"anbau,decke", false},
    };
    for (const Fall &fall : faelle) {
        const QString spalte = QString::fromUtf16(fall.spalte);
        SCOPED_TRACE((spalte + u'=' + QString::fromUtf16(fall.wert)).toStdString());
        LeuchtenDatei d;
        leuchten::speichere(*d.db, importierte(u"x"_s, QDateTime::currentDateTime()), {});
        d.db->ausfuehren(u"UPDATE leuchten SET %1 = ?"_s.arg(spalte),
                         {QString::fromUtf16(fall.wert)});
        if (!fall.lesbar) {
            EXPECT_THROW((void)leuchten::ladeAlle(*d.db, {}), Fehler);
            continue;
        }
        const auto liste = leuchten::ladeAlle(*d.db, {});
        ASSERT_EQ(liste.size(), 1);
        const LeuchteModel &l = liste.first();
        EXPECT_EQ(l.bereich, LeuchtenBereich::innen);
        EXPECT_EQ(l.lichtKanalTyp, LichtKanalTyp::singleChannel);
        EXPECT_FALSE(l.schienensystem);
        if (spalte == u"importiertAm") {
            EXPECT_EQ(l.importiertAm, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        }
    }
}

TEST(LeuchtenTabelle, StandardleuchtenUndImporteNachImportzeit)
{
    LeuchtenDatei d;
    leuchten::seedStandardleuchten(*d.db);
    leuchten::speichere(
        *d.db, importierte(u"frueh.ldt"_s, QDateTime(QDate(2025, 1, 1), QTime(8, 0))), {});
    leuchten::speichere(
        *d.db, importierte(u"spaet.ldt"_s, QDateTime(QDate(2026, 7, 1), QTime(8, 0))), {});
    const auto liste = leuchten::ladeAlle(*d.db, {});
    EXPECT_EQ(leuchtenIds(liste),
              (QStringList {u"spaet.ldt"_s,
                            u"std_led_stripe_300"_s,
                            u"std_led_stripe_600"_s,
                            u"std_led_stripe_900"_s,
                            u"std_led_stripe_1200"_s,
                            u"frueh.ldt"_s,
                            u"std_notleuchte_anbau"_s,
                            u"std_rzl_200x200_anbau"_s}));
    const LeuchteModel &stripe = liste[2];
    EXPECT_EQ(stripe.artikelNummer, u"STRIPE-600"_s);
    EXPECT_DOUBLE_EQ(stripe.effizienzLmW, 600 / 9.5);
    EXPECT_DOUBLE_EQ(stripe.lichtstromProMeterLm, 600);
    EXPECT_TRUE(stripe.isStandard);
    EXPECT_EQ(liste.last().montageArten,
              (QList<MontageArt> {MontageArt::anbau, MontageArt::pendel, MontageArt::wand}));
    EXPECT_EQ(liste.last().leuchteTyp, LeuchteTyp::rettungszeichenleuchte);
    // the built-in emergency luminaire has a light distribution of its own: Lambert's, whose
    // flux integrates back to the 1000 lm the table is given for
    const LeuchteModel &not_ = liste[liste.size() - 2];
    EXPECT_EQ(not_.leuchteTyp, LeuchteTyp::notleuchte);
    ASSERT_EQ(not_.candelaMatrix.size(), 1);
    double fluss = 0;
    const double schritt = 5 * std::numbers::pi / 180;
    for (qsizetype j = 0; j + 1 < not_.gAngles.size(); ++j) {
        const double g = (not_.gAngles[j] + 2.5) * std::numbers::pi / 180;
        const double i = (not_.candelaMatrix[0][j] + not_.candelaMatrix[0][j + 1]) / 2;
        fluss += 2 * std::numbers::pi * i * std::sin(g) * schritt;
    }
    // the zone sum of 5° steps, against the exact 1000 lm: within half a percent
    EXPECT_NEAR(fluss, 1000, 5);
}

TEST(LeuchtenTabelle, SeedenUeberschreibtNichtsUndBringtGeloeschteZurueck)
{
    LeuchtenDatei d;
    leuchten::seedStandardleuchten(*d.db);
    LeuchteModel eigene = leuchten::standardleuchten()[1];
    eigene.modellName = u"Von Hand geändert"_s;
    leuchten::speichere(*d.db, eigene, {});
    leuchten::loesche(*d.db, u"std_led_stripe_600"_s);
    const qsizetype standard = leuchten::standardleuchten().size();
    EXPECT_EQ(leuchten::ladeAlle(*d.db, {}).size(), standard - 1);

    leuchten::seedStandardleuchten(*d.db);
    const auto liste = leuchten::ladeAlle(*d.db, {});
    EXPECT_EQ(liste.size(), standard);
    for (const auto &l : liste) {
        if (l.id == u"std_led_stripe_600") {
            EXPECT_EQ(l, leuchten::standardleuchten()[2]);
        }
        if (l.id == u"std_led_stripe_300") {
            EXPECT_EQ(l.modellName, u"Von Hand geändert"_s);
        }
    }
}

TEST(LeuchtenTabelle, ZeilenAndererKontenBleibenVerborgen)
{
    LeuchtenDatei d;
    const QDateTime t(QDate(2025, 1, 1), QTime(0, 0));
    leuchten::seedStandardleuchten(*d.db);
    leuchten::speichere(*d.db, importierte(u"von-a"_s, t), u"A"_s);
    leuchten::speichere(*d.db, importierte(u"ohne"_s, t.addDays(1)), {});
    struct Fall
    {
        QString nutzer;
        qsizetype anzahl;
        bool siehtA;
    };
    const qsizetype standard = leuchten::standardleuchten().size();
    for (const Fall &f : {Fall {u"A"_s, standard + 2, true},
                          Fall {u"B"_s, standard + 1, false},
                          Fall {{}, standard + 1, false}}) {
        SCOPED_TRACE(f.nutzer.toStdString());
        const auto liste = leuchten::ladeAlle(*d.db, f.nutzer);
        EXPECT_EQ(liste.size(), f.anzahl);
        EXPECT_EQ(leuchtenIds(liste).contains(u"von-a"_s), f.siehtA);
        EXPECT_TRUE(leuchtenIds(liste).contains(u"ohne"_s));
    }

    // saving over an id makes the row the saver's
    leuchten::speichere(*d.db, importierte(u"von-a"_s, t), u"B"_s);
    EXPECT_FALSE(leuchtenIds(leuchten::ladeAlle(*d.db, u"A"_s)).contains(u"von-a"_s));
    EXPECT_TRUE(leuchtenIds(leuchten::ladeAlle(*d.db, u"B"_s)).contains(u"von-a"_s));

    leuchten::loescheNichtStandard(*d.db);
    EXPECT_EQ(leuchten::ladeAlle(*d.db, u"B"_s).size(), standard);
}

TEST(LeuchtenTabelle, SpeichernErgaenztNurDieReparierbarenSpalten)
{
    struct Fall
    {
        const char16_t *fehlend;
        bool gelingt;
    };
    for (const Fall f : {Fall {u"bereich", true}, Fall {u"kannRgbw", false}}) {
        const QString spalte = QString::fromUtf16(f.fehlend);
        SCOPED_TRACE(spalte.toStdString());
        LeuchtenDatei d;
        d.db->ausfuehren(u"ALTER TABLE leuchten DROP COLUMN %1"_s.arg(spalte));
        const LeuchteModel l = importierte(u"neu"_s, QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
        if (f.gelingt) {
            leuchten::speichere(*d.db, l, {});
            EXPECT_TRUE(d.db->spalten(u"leuchten"_s).contains(spalte));
            EXPECT_EQ(leuchten::ladeAlle(*d.db, {}).size(), 1);
        } else {
            EXPECT_THROW(leuchten::speichere(*d.db, l, {}), Fehler);
        }
    }
}
