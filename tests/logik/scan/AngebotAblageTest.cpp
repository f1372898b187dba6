#include "logik/scan/AngebotAblage.h"

#include <gtest/gtest.h>

namespace angebotablagetest {

using namespace Qt::StringLiterals;

namespace {

KundeModel kunde(const QString &nummer, const QString &firma, bool archiviert = false)
{
    KundeModel k = KundeModel::neu(nummer, firma, QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    k.archiviert = archiviert;
    return k;
}

scan::PdfAngebotsErgebnis gelesen(const QString &nummer, const QString &firma)
{
    scan::PdfAngebotsErgebnis e;
    e.kundennummer = nummer;
    e.firma = firma;
    return e;
}

} // namespace

// The number decides before the company; a company matches when one name holds the other. An
// archived customer or one without a company name is never the match: the empty name would be
// contained in every quote.
TEST(AngebotAblage, KundeNachNummerDannFirma)
{
    const QList<KundeModel> kunden {kunde(u"K-1"_s, QString()),
                                    kunde(u"K-2"_s, u"Licht Nord GmbH"_s, true),
                                    kunde(u"K-3"_s, u"Bau Berger"_s),
                                    kunde(u"K-4"_s, u"Elektro Süd GmbH & Co. KG"_s)};
    struct Fall
    {
        const char *name;
        scan::PdfAngebotsErgebnis e;
        QString erwartet;
    };
    const QList<Fall> faelle {
        {"Nummer in anderer Schreibung", gelesen(u"k-4"_s, u"Bau Berger"_s), u"K-4"_s},
        {"Firma enthält den Kunden", gelesen(u"K-99"_s, u"Bau Berger GmbH"_s), u"K-3"_s},
        {"Kunde enthält die Firma", gelesen({}, u"elektro süd"_s), u"K-4"_s},
        {"archiviert", gelesen(u"K-2"_s, u"Licht Nord GmbH"_s), {}},
        {"leerer Kundenname", gelesen({}, u"Fremd AG"_s), {}},
        {"nichts gelesen", gelesen({}, {}), {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto k = scan::findeKunde(kunden, f.e);
        EXPECT_EQ(k ? k->kundennummer : QString(), f.erwartet);
    }
}

// Without a quote date the activity is dated now, the task is due a week later and its text
// reads "–" for the date.
TEST(AngebotAblage, OhneDatumJetztUndInSiebenTagen)
{
    const QDateTime jetzt(QDate(2026, 6, 1), QTime(10, 30));
    scan::PdfAngebotsErgebnis e;
    const AktivitaetModel a = scan::angebotsAktivitaet(e, u"k"_s, {}, u"/a/angebot_x.pdf"_s, jetzt);
    EXPECT_EQ(a.datum, jetzt);
    EXPECT_EQ(a.ergebnis, std::optional<QString>(u"Angebot: Unbekannt"_s));
    ASSERT_EQ(a.anhaenge.size(), 1);
    EXPECT_EQ(a.anhaenge[0].dateiname, u"Angebot.pdf"_s);
    EXPECT_FALSE(a.anhaenge[0].wertCent);
    const TodoAufgabe t = scan::nachfassAufgabe(e, kunde(u"K-3"_s, u"Bau Berger"_s), jetzt);
    EXPECT_EQ(t.faelligAm, jetzt.addDays(7));
    EXPECT_TRUE(t.beschreibung.endsWith(u"Angebotsdatum: –"_s)) << t.beschreibung.toStdString();
    EXPECT_EQ(t.titel, u"Angebot nachfassen: Bau Berger"_s);
}

} // namespace angebotablagetest
