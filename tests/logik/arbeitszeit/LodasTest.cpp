#include "logik/arbeitszeit/Lodas.h"

#include <QStringList>
#include <QTimeZone>

#include <cmath>
#include <gtest/gtest.h>

namespace lodastest {

using namespace Qt::StringLiterals;

namespace {

QStringList lodasZeilen(const QList<lodas::Zeile> &zeilen)
{
    QStringList z;
    for (const lodas::Zeile &l : zeilen)
        z << l.toCsv();
    return z;
}

} // namespace

// Each kind of work gives its wage type with the month's hours; sickness and leave count whole
// days at the employee's daily hours, 8 when none is set.
TEST(Lodas, ZeilenJeLohnart)
{
    monat::Aggregat m;
    m.stundenJeTyp = {{ArbeitszeitPhaseTyp::buero, 120},
                      {ArbeitszeitPhaseTyp::schulung, 8},
                      {ArbeitszeitPhaseTyp::aussendienst, 12.25}};
    EXPECT_EQ(lodasZeilen(lodas::zeilenFuerMitarbeiter(m, {2, 0}, u"1001"_s, 8)),
              (QStringList {u"1001;0100;120,00;0,00;0,00;Büro (auto)"_s,
                            u"1001;0110;8,00;0,00;0,00;Schulung (auto)"_s,
                            u"1001;0100;12,25;0,00;0,00;Außendienst (auto)"_s,
                            u"1001;0200;16,00;0,00;0,00;Krankheitstage × 8 h"_s}));

    const struct
    {
        double stundenProTag;
        QString zeile;
    } faelle[] = {
        {7.5, u"7;0150;22,50;0,00;0,00;Urlaubstage × 7.5 h"_s},
        {0, u"7;0150;24,00;0,00;0,00;Urlaubstage × 8 h"_s},
        {std::nan(""), u"7;0150;24,00;0,00;0,00;Urlaubstage × 8 h"_s},
    };
    for (const auto &f : faelle) {
        const auto z = lodas::zeilenFuerMitarbeiter({}, {0, 3}, u"7"_s, f.stundenProTag);
        ASSERT_EQ(z.size(), 1);
        EXPECT_EQ(z[0].toCsv(), f.zeile);
    }
    EXPECT_TRUE(lodas::zeilenFuerMitarbeiter({}, {}, u"7"_s, 8).isEmpty());
}

// A personnel number or note with ";" or a quote is quoted, quotes doubled; the file is the
// byte-order mark, the header and one line per row, LF after each.
TEST(Lodas, DateiUndMaskierung)
{
    lodas::Zeile z {u"A;1"_s, u"0100"_s, 1, 0, 0, u"sagt \"hi\""_s};
    EXPECT_EQ(z.toCsv(), u"\"A;1\";0100;1,00;0,00;0,00;\"sagt \"\"hi\"\"\""_s);
    EXPECT_EQ(lodas::csv({}),
              QByteArray("\xEF\xBB\xBFPersonal-Nr;Lohnart;Stundenanzahl;Stundensatz;Gesamtbetrag;"
                         "Notiz\n"));
    EXPECT_TRUE(lodas::csv({z}).endsWith("\"sagt \"\"hi\"\"\"\n"));
    EXPECT_EQ(lodas::dateiname(2026, 3), u"lodas_2026-03.csv"_s);
}

} // namespace lodastest

namespace lodastest {

namespace {

MitgliedsEintrag lohnMitglied(const QString &email, const QString &nummer, int slot, double h)
{
    MitgliedsEintrag m;
    m.email = email;
    m.personalnummer = nummer;
    m.slotNr = slot;
    m.sollStundenProTag = h;
    m.bundesland = u"BY"_s;
    m.status = u"aktiv"_s;
    return m;
}

UrlaubsAntrag abwesend(const QString &email, UrlaubsArt art, const QString &von, const QString &bis)
{
    UrlaubsAntrag a;
    a.id = von + email;
    a.mitarbeiterUid = u"uid-"_s + email;
    a.mitarbeiterEmail = email;
    a.art = art;
    a.status = UrlaubsStatus::genehmigt;
    a.vonDatum = von;
    a.bisDatum = bis;
    return a;
}

} // namespace

// Every member under his own number and hours; a member away all month still gets his rows.
// Absences count the working days of Bayern that fall in March 2026 (Good Friday is 3 April):
// 30.03.–03.04. gives 2 in March. Unpaid leave and time off in lieu send no leave hours.
TEST(Lodas, MonatAllerMitglieder)
{
    const QTimeZone zone("Europe/Berlin");
    ArbeitszeitTag tag;
    tag.id = u"t1"_s;
    tag.mitarbeiterUid = u"a1"_s;
    tag.mitarbeiterEmail = u"anna@x.de"_s;
    tag.datum = u"2026-03-02"_s;
    ArbeitszeitPhase p;
    p.start = QDateTime(QDate(2026, 3, 2), QTime(8, 0), zone);
    p.ende = QDateTime(QDate(2026, 3, 2), QTime(12, 0), zone);
    tag.phasen = {p};
    tag.start = p.start;
    tag.ende = p.ende;

    lodas::MonatsEingabe e;
    e.jahr = 2026;
    e.monat = 3;
    e.aktive = {lohnMitglied(u"Anna@X.de"_s, u"1001"_s, 1, 8),
                lohnMitglied(u"ben@x.de"_s, {}, 7, 6)};
    e.tage = {tag};
    e.antraege = {
        abwesend(u"anna@x.de"_s, UrlaubsArt::erholung, u"2026-03-30"_s, u"2026-04-03"_s),
        abwesend(u"anna@x.de"_s, UrlaubsArt::unbezahlt, u"2026-03-10"_s, u"2026-03-10"_s),
        abwesend(u"ben@x.de"_s, UrlaubsArt::krankheit, u"2026-03-02"_s, u"2026-03-04"_s),
        abwesend(u"ben@x.de"_s, UrlaubsArt::freizeitausgleich, u"2026-03-16"_s, u"2026-03-16"_s)};
    e.jetzt = QDateTime(QDate(2026, 4, 1), QTime(9, 0), zone);
    EXPECT_EQ(lodasZeilen(lodas::monatsZeilen(e)),
              (QStringList {u"1001;0100;4,00;0,00;0,00;Büro (auto)"_s,
                            u"1001;0150;16,00;0,00;0,00;Urlaubstage × 8 h"_s,
                            u"0007;0200;18,00;0,00;0,00;Krankheitstage × 6 h"_s}));

    // April holds the rest of the leave; without members the user's own records count
    e.monat = 4;
    e.aktive.clear();
    e.eigeneUid = u"uid-anna@x.de"_s;
    e.eigenesLand = u"BY"_s;
    EXPECT_EQ(lodasZeilen(lodas::monatsZeilen(e)),
              (QStringList {u"0000;0150;16,00;0,00;0,00;Urlaubstage × 8 h"_s}));
}

} // namespace lodastest
