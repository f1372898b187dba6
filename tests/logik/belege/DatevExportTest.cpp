#include "logik/belege/DatevExport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace datevexporttest {

using namespace Qt::StringLiterals;

namespace {

RechnungModel dvRechnung(const QString &nummer,
                         const QDateTime &am,
                         QList<std::pair<qint64, double>> zeilen,
                         RechnungBelegart art = RechnungBelegart::rechnung)
{
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    for (const auto &[cent, satz] : zeilen) {
        RechnungPosition p = RechnungPosition::neu(u"Zeile"_s, 1, u"Stk"_s, cent);
        p.mwstSatzProzent = satz;
        e.positionen << p;
    }
    RechnungModel r = RechnungModel::entwurf(e, am);
    r.belegArt = art;
    r.nummer = nummer;
    r.status = RechnungStatus::erstellt;
    r.referenzAuftragsnummer = u"AB-1"_s;
    return r;
}

QStringList dvZeilen(const QByteArray &csv)
{
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(csv.endsWith('\n'));
    QStringList z = QString::fromUtf8(csv.mid(3)).split(u'\n');
    z.removeLast();
    return z;
}

} // namespace

// The period runs from midnight of its first day to midnight after its last; drafts and
// unnumbered invoices stay out; fees follow their invoice; taxed invoices book gross per rate.
TEST(DatevExport, JournalDerAusgangsrechnungen)
{
    const QDate von(2026, 1, 1);
    const QDate bis(2026, 3, 31);
    RechnungModel zweiSaetze = dvRechnung(
        u"RE-2"_s, QDateTime(QDate(2026, 2, 10), QTime(9, 0)), {{10000, 19}, {10000, 7}});
    zweiSaetze.kundenDebitorenkonto = 10042;
    MahnungModel frei;
    frei.stufe = 1;
    frei.datum = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    MahnungModel gebuehr = frei;
    gebuehr.stufe = 2;
    gebuehr.nummer = u"M2-1"_s;
    gebuehr.gebuehrInCent = 500;
    zweiSaetze.mahnungen = {frei, gebuehr};
    RechnungModel klein = dvRechnung(u"RE-1"_s, QDateTime(von, QTime(0, 0)), {{25000, 19}});
    klein.kleinunternehmer = true;
    klein.kundenname = u"Maier; Söhne \"KG\""_s;
    RechnungModel rc = dvRechnung(u"RE-3"_s, QDateTime(bis, QTime(23, 59)), {{5000, 19}});
    rc.reverseCharge = true;
    RechnungModel gutschrift = dvRechnung(u"GU-1"_s,
                                          QDateTime(QDate(2026, 2, 11), QTime(9, 0)),
                                          {{-10000, 19}},
                                          RechnungBelegart::gutschrift);
    RechnungModel danach =
        dvRechnung(u"RE-4"_s, QDateTime(bis.addDays(1), QTime(0, 0)), {{100, 19}});
    RechnungModel entwurf = dvRechnung({}, QDateTime(QDate(2026, 2, 1), QTime(9, 0)), {{100, 19}});
    entwurf.status = RechnungStatus::entwurf;

    const QStringList z = dvZeilen(datev::ausgangsJournal(
        {danach, rc, gutschrift, entwurf, zweiSaetze, klein}, von, bis, datev::Konten {}));
    ASSERT_EQ(z.size(), 7) << z.join(u'\n').toStdString();
    EXPECT_EQ(z[0],
              u"Umsatz (S/H);Umsatz Betrag;WKZ;Sollkonto;Habenkonto;BU-Schluessel;Belegdatum;"
              u"Belegfeld 1;Belegfeld 2;Skonto;Buchungstext"_s);
    EXPECT_EQ(z[1],
              u"S;250,00;EUR;1400;8200;;0101;RE-1;AB-1;;\"Rechnung Maier; Söhne \"\"KG\"\"\""_s);
    EXPECT_EQ(z[2], u"S;119,00;EUR;10042;8400;9;1002;RE-2;AB-1;;Rechnung Huber GmbH"_s);
    EXPECT_EQ(z[3], u"S;107,00;EUR;10042;8400;8;1002;RE-2;AB-1;;Rechnung Huber GmbH"_s);
    EXPECT_EQ(z[4], u"S;5,00;EUR;10042;2710;;0103;M2-1;RE-2;;1. Mahnung zu RE-2"_s);
    EXPECT_EQ(z[5], u"H;119,00;EUR;1400;8400;9;1102;GU-1;AB-1;;Gutschrift Huber GmbH"_s);
    EXPECT_EQ(z[6], u"S;50,00;EUR;1400;8336;;3103;RE-3;AB-1;;Rechnung Huber GmbH"_s);

    // an empty period still gives the header; a long text is cut to 60
    EXPECT_EQ(dvZeilen(datev::ausgangsJournal({klein}, bis, bis, {})).size(), 1);
    klein.kundenname = QString(70, u'x');
    const QStringList lang = dvZeilen(datev::ausgangsJournal({klein}, von, bis, {}));
    EXPECT_EQ(lang[1].section(u';', 10), u"Rechnung "_s + QString(51, u'x'));
    EXPECT_EQ(datev::dateiname(von, bis), u"datev_20260101_20260331.csv"_s);
}

} // namespace datevexporttest
