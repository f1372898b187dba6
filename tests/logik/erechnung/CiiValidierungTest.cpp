#include "hilfen/TestHilfen.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/erechnung/Beispielrechnungen.h"
#include "logik/erechnung/CiiRechnung.h"
#include "logik/erechnung/RechnungsXmlLeser.h"
#include "logik/erechnung/Regelwerk.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <QTime>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

namespace ciivalidierungtest {

using namespace Qt::StringLiterals;

namespace {

struct Fall
{
    QString name;
    RechnungModel rechnung;
    erechnung::Kaeufer kaeufer;
};

QList<Fall> faelle()
{
    QList<Fall> f;
    f.append({u"standard.xml"_s, beispiel::standard(), {}});

    RechnungModel teil = beispiel::standard();
    teil.bezahlterBetragInCent = 30000;
    teil.status = RechnungStatus::teilbezahlt;
    f.append({u"teilzahlung.xml"_s, teil, {}});

    RechnungModel skonto = beispiel::standard();
    skonto.skontoProzent = 2.0;
    skonto.skontoTage = 7;
    f.append({u"skonto.xml"_s, skonto, {}});

    RechnungModel rc = beispiel::standard();
    rc.reverseCharge = true;
    rc.istBauleistung = true;
    rc.kundenname = u"Bau Huber GmbH & Co. KG"_s;
    rc.kundenLeitwegId.clear();
    rc.referenzAuftragsnummer = u"BH-2026-17"_s;
    f.append({u"reverse-charge.xml"_s, rc, {u"DE987654321"_s}});

    const RechnungModel original = beispiel::standard();
    RechnungModel storno = rechnungsbuchung::storno(original,
                                                    u"SR-2026-0000003"_s,
                                                    u"Doppelt erfasst"_s,
                                                    u"u1"_s,
                                                    original.erstelltAm.addDays(3));
    storno.originalRechnungsnummer = original.nummer;
    f.append({u"storno.xml"_s, storno, {}});

    RechnungModel::Entwurf e;
    e.kundenname = original.kundenname;
    e.kundenAdresse = original.kundenAdresse;
    e.positionen << beispiel::zeile(u"Minderung Leuchte mit Kratzer"_s, 1, u"pauschal"_s, 5000);
    RechnungModel gutschrift = rechnungsbuchung::gutschrift(
        original, e, u"GU-2026-0000001"_s, u"Kratzer"_s, u"u1"_s, original.erstelltAm.addDays(5));
    f.append({u"gutschrift.xml"_s, gutschrift, {}});

    RechnungModel gemischt = beispiel::standard();
    RechnungPosition buch = beispiel::zeile(u"Wartungshandbuch"_s, 1, u"Stk"_s, 2990);
    buch.mwstSatzProzent = 7.0;
    RechnungPosition frei = beispiel::zeile(u"Durchlaufender Posten Gebühr"_s, 1, u""_s, 1500);
    frei.mwstSatzExplizitNull = true;
    gemischt.positionen << buch << frei;
    f.append({u"gemischte-saetze.xml"_s, gemischt, {}});

    RechnungModel klein = beispiel::standard();
    klein.kleinunternehmer = true;
    f.append({u"kleinunternehmer.xml"_s, klein, {}});

    RechnungModel anzahlung = beispiel::standard();
    anzahlung.belegArt = RechnungBelegart::anzahlung;
    anzahlung.istBauleistung = true;
    f.append({u"anzahlung.xml"_s, anzahlung, {}});
    return f;
}

} // namespace

// Every kind of invoice, written for XRechnung, passes the official XRechnung rules and the
// EN 16931 rules: no failed assert flagged fatal or error.
TEST(CiiValidierung, XRechnungBestehtBeideRegelwerke)
{
    if (const auto fehlt = regelwerk::fehltWerkzeug()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << fehlt->toStdString();
        GTEST_SKIP() << "Regelprüfung übersprungen: " << fehlt->toStdString();
    }
    const NutzerprofilModel profil = beispiel::profil();
    QList<std::pair<QString, QByteArray>> dokumente;
    for (const Fall &f : faelle()) {
        EXPECT_TRUE(erechnung::xrechnungLuecken(profil, f.rechnung, f.kaeufer).isEmpty())
            << f.name.toStdString() << ": "
            << erechnung::xrechnungLuecken(profil, f.rechnung, f.kaeufer)
                   .join(u"; "_s)
                   .toStdString();
        dokumente.append({f.name, erechnung::xrechnungXml(profil, f.rechnung, f.kaeufer)});
    }
    const auto ergebnis = regelwerk::pruefe(dokumente);
    ASSERT_FALSE(ergebnis.contains(QString()))
        << ergebnis.value(QString()).join(u"\n"_s).toStdString();
    for (const auto &[name, inhalt] : dokumente)
        EXPECT_EQ(ergebnis.value(name), QStringList()) << name.toStdString();
}

// The rules do catch faults, each rule set its own: the same invoice without a buyer reference
// fails BR-DE-15 of XRechnung (and the export names the gap before writing), one whose grand
// total is not net plus tax fails BR-CO-15 of EN 16931.
TEST(CiiValidierung, RegelwerkeErkennenFehler)
{
    RechnungModel r = beispiel::standard();
    r.kundenLeitwegId.clear();
    const NutzerprofilModel profil = beispiel::profil();
    EXPECT_EQ(erechnung::xrechnungLuecken(profil, r),
              QStringList {u"Leitweg-ID oder Bestellnummer des Kunden (Käuferreferenz)"_s});
    if (const auto fehlt = regelwerk::fehltWerkzeug()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << fehlt->toStdString();
        GTEST_SKIP() << "Regelprüfung übersprungen: " << fehlt->toStdString();
    }
    QByteArray falscheSumme = erechnung::xrechnungXml(profil, beispiel::standard());
    falscheSumme.replace("<ram:GrandTotalAmount>854.42<", "<ram:GrandTotalAmount>854.43<");
    const auto ergebnis =
        regelwerk::pruefe({{u"ohne-referenz.xml"_s, erechnung::xrechnungXml(profil, r)},
                           {u"falsche-summe.xml"_s, falscheSumme}});
    ASSERT_FALSE(ergebnis.contains(QString()));
    const QStringList ohneReferenz = ergebnis.value(u"ohne-referenz.xml"_s);
    ASSERT_EQ(ohneReferenz.size(), 1) << ohneReferenz.join(u"\n"_s).toStdString();
    EXPECT_TRUE(ohneReferenz.front().startsWith(u"BR-DE-15"_s));
    const QStringList summe = ergebnis.value(u"falsche-summe.xml"_s);
    EXPECT_TRUE(std::any_of(summe.begin(), summe.end(), [](const QString &f) {
        return f.startsWith(u"BR-CO-15"_s);
    })) << summe.join(u"\n"_s).toStdString();
}

// Two standard cases of the official XRechnung test suite, issued again from our records: the
// seller's and buyer's data and the lines as the case states them. Our document validates and
// reads back with the totals and the split the suite's own file states.
TEST(CiiValidierung, TestsuiteFaelleNachgebaut)
{
    NutzerprofilModel profil = beispiel::profil();
    profil.firma = u"[Seller name]"_s;
    profil.strasse = u"[Seller address line 1]"_s;
    profil.plz = u"12345"_s;
    profil.ort = u"[Seller city]"_s;
    profil.umsatzsteuerId = u"DE 123456789"_s;
    auto fall = [](const QString &leitweg,
                   const QDate &am,
                   QList<std::tuple<QString, qint64, double>> zeilen) {
        RechnungModel r;
        r.nummer = u"123456XX"_s;
        r.erstelltAm = QDateTime(am, QTime(12, 0));
        r.faelligAm = r.erstelltAm.addDays(14);
        r.kundenLeitwegId = leitweg;
        r.kundenname = u"[Buyer name]"_s;
        r.kundenAdresse = u"[Buyer address line 1]\n12345 [Buyer city]"_s;
        r.mehrwertsteuerProzent = std::get<2>(zeilen.front());
        for (const auto &[text, cent, satz] : zeilen) {
            RechnungPosition p = beispiel::zeile(text, 1, u"Stk"_s, cent);
            p.mwstSatzProzent = satz;
            r.positionen << p;
        }
        return r;
    };
    const QList<std::pair<QString, RechnungModel>> faelle {
        {u"01.01a"_s,
         fall(u"04011000-12345-03"_s,
              QDate(2016, 4, 4),
              {{u"Zeitschrift [...]"_s, 28879, 7.0}, {u"Porto + Versandkosten"_s, 2607, 7.0}})},
        {u"01.07a"_s,
         fall(u"99000000-05676-98"_s, QDate(2018, 1, 2), {{u"Miete X"_s, 3800, 19.0}})},
    };
    QList<std::pair<QString, QByteArray>> dokumente;
    for (const auto &[name, r] : faelle) {
        SCOPED_TRACE(name.toStdString());
        QFile f(testDatei(u"erechnung/testsuite/"_s + name + u"-INVOICE_uncefact.xml"_s));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const erechnung::ImportErgebnis soll = erechnung::ausXml(f.readAll());
        const QByteArray xml = erechnung::xrechnungXml(profil, r);
        const erechnung::ImportErgebnis ist = erechnung::ausXml(xml);
        ASSERT_EQ(soll.fehler, QString());
        EXPECT_EQ(ist.bruttoInCent, soll.bruttoInCent);
        EXPECT_EQ(ist.nettoInCent, soll.nettoInCent);
        EXPECT_EQ(ist.mwstInCent, soll.mwstInCent);
        EXPECT_EQ(ist.steuerAufteilung, soll.steuerAufteilung);
        EXPECT_EQ(ist.lieferantName, soll.lieferantName);
        dokumente.append({name + u".xml"_s, xml});
    }
    if (const auto fehlt = regelwerk::fehltWerkzeug()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << fehlt->toStdString();
        GTEST_SKIP() << "Regelprüfung übersprungen: " << fehlt->toStdString();
    }
    const auto ergebnis = regelwerk::pruefe(dokumente);
    ASSERT_FALSE(ergebnis.contains(QString()));
    for (const auto &[name, inhalt] : dokumente)
        EXPECT_EQ(ergebnis.value(name), QStringList()) << name.toStdString();
}

} // namespace ciivalidierungtest
