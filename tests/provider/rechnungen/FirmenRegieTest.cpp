#include "provider/rechnungen/FirmenRegie.h"

#include "kern/Fehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace firmenregietest {

using namespace Qt::StringLiterals;

namespace {

using firmenregie::Stempel;

Stempel frStempel(const QString &id, const QString &artikel, int sekunden, double vk = 65)
{
    Stempel s;
    s.id = id;
    s.projektId = u"p1"_s;
    s.start = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    s.ende = s.start.addSecs(sekunden);
    s.stundensatzArtikelNummer = artikel;
    s.stundensatzVk = vk;
    return s;
}

const firmenregie::Auswahl frAlle = [](const QString &, const QString &) { return true; };

struct frZeile
{
    QString id;
    double menge;
    double preis;
    QStringList quellen;
};

QList<frZeile> frZeilen(const QList<rechnungausauftrag::RegieEintrag> &liste)
{
    QList<frZeile> z;
    for (const auto &e : liste)
        z << frZeile {e.id, e.menge, e.einzelpreisEuro, e.quellIds};
    return z;
}

} // namespace

// The hours of a project's finished stamps are summed per hourly-rate article at the group's
// highest rate, rounded to a tenth; material follows at price 0; the project is matched by id,
// and only an entry without one by its name.
TEST(FirmenRegie, PositionenAusStempelnUndMaterial)
{
    Stempel laeuft = frStempel(u"s9"_s, u"STD-M"_s, 36000);
    laeuft.ende.reset();
    Stempel meister = frStempel(u"s1"_s, u"STD-M"_s, 70 * 60, 48);
    meister.qualifikation = u"meister"_s;
    Stempel perName = frStempel(u"s2"_s, u"STD-M"_s, 50 * 60, 52);
    perName.projektId.clear();
    perName.projektName = u"  halle NORD "_s;
    Stempel fremd = frStempel(u"s5"_s, u"STD-M"_s, 3600);
    fremd.projektId = u"p2"_s;
    fremd.projektName = u"Anderes"_s;
    // another project that bears the same name is another project
    Stempel namensvetter = frStempel(u"s6"_s, u"STD-M"_s, 3600);
    namensvetter.projektId = u"p3"_s;
    namensvetter.projektName = u"Halle Nord"_s;
    // a start nobody could read, and an end before the start, bill no hours
    Stempel ohneStart = frStempel(u"s7"_s, u"STD-M"_s, 3600);
    ohneStart.start = QDateTime();
    Stempel rueckwaerts = frStempel(u"s8"_s, u"STD-M"_s, -3600);
    firmenregie::Material kabel;
    kabel.id = u"m1"_s;
    kabel.projektId = u"p1"_s;
    kabel.bezeichnung = u"NYM-J 3x1,5"_s;
    kabel.menge = 25;
    kabel.einheit = u"m"_s;
    const QList<Stempel> stempel {meister,
                                  laeuft,
                                  perName,
                                  fremd,
                                  namensvetter,
                                  ohneStart,
                                  rueckwaerts,
                                  frStempel(u"s3"_s, {}, 30 * 60),
                                  // 59.9 s count as 59 s; two minutes still give a line
                                  frStempel(u"s4"_s, u"STD-H"_s, 120)};
    const auto liste = firmenregie::positionen(stempel, {kabel}, u"p1"_s, u"Halle Nord"_s, frAlle);
    const QList<frZeile> erwartet {
        {u"stunden:STD-M"_s, 2.0, 52, {u"s1"_s, u"s2"_s}},
        {u"stunden:STD-UNBEKANNT"_s, 0.5, 65, {u"s3"_s}},
        {u"stunden:STD-H"_s, 0.0, 65, {u"s4"_s}},
        {u"material:m1"_s, 25, 0, {u"m1"_s}},
    };
    const auto ist = frZeilen(liste);
    ASSERT_EQ(ist.size(), erwartet.size());
    for (qsizetype i = 0; i < ist.size(); ++i) {
        EXPECT_EQ(ist[i].id, erwartet[i].id);
        EXPECT_DOUBLE_EQ(ist[i].menge, erwartet[i].menge) << ist[i].id.toStdString();
        EXPECT_DOUBLE_EQ(ist[i].preis, erwartet[i].preis) << ist[i].id.toStdString();
        EXPECT_EQ(ist[i].quellen, erwartet[i].quellen) << ist[i].id.toStdString();
    }
    // the group keeps the label of its first stamp
    EXPECT_EQ(liste[0].bezeichnung, u"Meister"_s);
    EXPECT_EQ(liste[1].bezeichnung, u"Stunden"_s);
    EXPECT_EQ(liste[3].bezeichnung, u"NYM-J 3x1,5"_s);
    EXPECT_EQ(liste[0].kurz, u"2 h × 52,00 € = 104,00 €"_s);
    EXPECT_EQ(liste[3].kurz, u"25 m × 0,00 € = 0,00 €"_s);
    EXPECT_TRUE(
        std::all_of(liste.begin(), liste.end(), [](const auto &e) { return e.inRechnung; }));

    // rounding to a tenth, half away from zero; seconds cut, not rounded
    const struct
    {
        int sekunden;
        double stunden;
    } runden[] = {{4500, 1.3}, {4860, 1.4}, {5400, 1.5}, {359, 0.1}, {179, 0.0}, {180, 0.1}};
    for (const auto &f : runden) {
        const auto e = firmenregie::positionen(
            {frStempel(u"x"_s, u"A"_s, f.sekunden)}, {}, u"p1"_s, {}, frAlle);
        ASSERT_EQ(e.size(), 1);
        EXPECT_DOUBLE_EQ(e[0].menge, f.stunden) << f.sekunden;
    }
    Stempel knapp = frStempel(u"k"_s, u"A"_s, 0);
    knapp.ende = knapp.start.addMSecs(3 * 60 * 1000 - 100); // 2 min 59.9 s
    EXPECT_DOUBLE_EQ(firmenregie::positionen({knapp}, {}, u"p1"_s, {}, frAlle)[0].menge, 0.0);

    EXPECT_EQ(firmenregie::kurz(1.5, u"h"_s, 52), u"1,5 h × 52,00 € = 78,00 €"_s);
    EXPECT_EQ(firmenregie::kurz(0.25, u"kg"_s, 3.1), u"0,25 kg × 3,10 € = 0,78 €"_s);
    for (const auto &[name, label] : {std::pair {u"techniker"_s, u"Techniker"_s},
                                      {u"geselle"_s, u"Geselle"_s},
                                      {u"lehrling"_s, u"Lehrling"_s},
                                      {u"helfer"_s, u"Helfer"_s},
                                      {u"sonstige"_s, u"Mitarbeiter"_s}})
        EXPECT_EQ(firmenregie::qualifikationLabel(name), label);
}

// Cloud documents as the time clock and the site records write them: missing fields take their
// defaults, unreadable times none, and a field of the wrong kind fails the read.
TEST(FirmenRegie, DokumenteLesen)
{
    const Stempel s = firmenregie::stempelAus({{u"id"_s, u"s1"_s},
                                               {u"projektId"_s, CloudWert()},
                                               {u"start"_s, u"kein Datum"_s},
                                               {u"ende"_s, u"2026-03-02T10:30:00"_s},
                                               {u"stundensatzVk"_s, qint64(58)},
                                               {sammlungen::abgerechnetInRechnungId, u"r1"_s}});
    EXPECT_EQ(s.id, u"s1"_s);
    EXPECT_TRUE(s.projektId.isEmpty());
    EXPECT_FALSE(s.start.isValid());
    ASSERT_TRUE(s.ende.has_value());
    EXPECT_EQ(*s.ende, QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
    EXPECT_DOUBLE_EQ(s.stundensatzVk, 58);
    EXPECT_EQ(s.abgerechnetInRechnungId, u"r1"_s);
    EXPECT_FALSE(firmenregie::stempelAus({{u"ende"_s, u"morgen"_s}}).ende.has_value());

    const firmenregie::Material m =
        firmenregie::materialAus({{u"id"_s, u"m1"_s}, {u"menge"_s, 2.5}});
    EXPECT_EQ(m.einheit, u"Stk"_s);
    EXPECT_DOUBLE_EQ(m.menge, 2.5);
    EXPECT_TRUE(m.abgerechnetInRechnungId.isEmpty());

    EXPECT_THROW((void)firmenregie::stempelAus({{u"projektId"_s, qint64(7)}}), Fehler);
    EXPECT_THROW((void)firmenregie::materialAus({{u"menge"_s, u"viel"_s}}), Fehler);
}

// The company's collections are read off the interface thread; what an invoice is offered
// leaves out the records another invoice has billed (by the cloud's mark or by a stored line)
// and keeps those of the invoice being edited. A collection that cannot be read leaves its kind
// empty; without a company nothing is read.
TEST(FirmenRegieQuelle, LiestFirmenbestandUndAchtetVermerke)
{
    ProtokollDokumente cloud;
    const QString basis = u"firmenLizenzen/K1/"_s;
    const auto stempel = [&](const QString &id, const QString &marke) {
        CloudMap d {{u"id"_s, id},
                    {u"projektId"_s, u"p1"_s},
                    {u"start"_s, u"2026-03-02T08:00:00"_s},
                    {u"ende"_s, u"2026-03-02T09:00:00"_s},
                    {u"stundensatzArtikelNummer"_s, u"STD-G"_s},
                    {u"stundensatzVk"_s, 60.0}};
        if (!marke.isEmpty())
            d.insert(sammlungen::abgerechnetInRechnungId, marke);
        cloud.lege(basis + sammlungen::stempelzeiten + u'/' + id, d);
    };
    stempel(u"s1"_s, {});
    stempel(u"s2"_s, u"r-alt"_s);
    stempel(u"s3"_s, u"r-diese"_s);
    stempel(u"s4"_s, {});
    cloud.lege(basis + sammlungen::materialNachtraege + u"/m1"_s,
               {{u"id"_s, u"m1"_s}, {u"projektId"_s, u"p1"_s}, {u"bezeichnung"_s, u"Dose"_s}});

    RegieLeser leser {u"K1"_s, true, true};
    FirmenRegieQuelle quelle(cloud, [&] { return leser; });
    int geaendert = 0;
    QObject::connect(
        &quelle, &rechnungausauftrag::RegieQuelle::geaendert, [&geaendert] { ++geaendert; });
    quelle.neuLaden();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !quelle.laedt(); }));
    EXPECT_EQ(geaendert, 2);

    rechnungausauftrag::RegieAuswahl auswahl {u"p1"_s, u"Halle"_s, u"r-diese"_s, {}, false};
    // s4 went onto a stored invoice's line although the cloud has no mark yet
    auswahl.abgerechnet.insert(u"s4"_s, u"RE-2026-0001"_s);
    auto liste = quelle.fuerRechnung(auswahl);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].quellIds, (QStringList {u"s1"_s, u"s3"_s}));
    EXPECT_DOUBLE_EQ(liste[0].menge, 2.0);
    EXPECT_EQ(liste[1].id, u"material:m1"_s);
    auswahl.inklAbgerechnet = true;
    EXPECT_EQ(quelle.fuerRechnung(auswahl)[0].quellIds.size(), 4);
    // a new invoice of the project gets only what nobody billed
    auswahl = {u"p1"_s, {}, {}, {}, false};
    EXPECT_EQ(quelle.fuerRechnung(auswahl)[0].quellIds, (QStringList {u"s1"_s, u"s4"_s}));
    EXPECT_EQ(quelle.fuerProjekt(u"p1"_s)[0].quellIds, (QStringList {u"s1"_s, u"s4"_s}));

    // one bad material document: no material, the hours stay
    cloud.lege(basis + sammlungen::materialNachtraege + u"/m2"_s,
               {{u"id"_s, u"m2"_s}, {u"menge"_s, u"viel"_s}});
    quelle.neuLaden();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !quelle.laedt(); }));
    liste = quelle.fuerRechnung(auswahl);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_TRUE(liste[0].stunden);

    // Whoever may not read the stamps is not made to ask for them: the material alone
    cloud.lege(basis + sammlungen::materialNachtraege + u"/m2"_s,
               {{u"id"_s, u"m2"_s}, {u"projektId"_s, u"p1"_s}, {u"bezeichnung"_s, u"Rohr"_s}});
    leser.stempelLesbar = false;
    cloud.protokollLeeren();
    quelle.neuLaden();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !quelle.laedt(); }));
    liste = quelle.fuerRechnung(auswahl);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].id, u"material:m1"_s);
    EXPECT_FALSE(liste[0].stunden);
    EXPECT_EQ(cloud.protokoll(),
              QStringList {u"abfrage "_s + basis + sammlungen::materialNachtraege});

    // before the sign-in and without a company nothing is asked
    for (const RegieLeser &ohne :
         {RegieLeser {u"K1"_s, false, true}, RegieLeser {QString(), true, true}}) {
        leser = ohne;
        cloud.protokollLeeren();
        quelle.neuLaden();
        EXPECT_TRUE(cloud.protokoll().isEmpty());
        EXPECT_TRUE(quelle.fuerRechnung(auswahl).isEmpty());
    }
}

} // namespace firmenregietest
