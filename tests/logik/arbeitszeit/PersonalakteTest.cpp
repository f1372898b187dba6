#include "logik/arbeitszeit/Personalakte.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace personalaktetest {

using personalakte::Vollstaendigkeit;

const QDateTime jetzt(QDate(2026, 5, 4), QTime(9, 0), QTimeZone("Europe/Berlin"));

MitarbeiterDokument dok(DokumentTyp typ, int tageAlt)
{
    MitarbeiterDokument d;
    d.typ = typ;
    d.erstelltAm = jetzt.addDays(-tageAlt);
    return d;
}

// The banner's cases: the contract is mandatory, tax data and a current payslip recommended; the
// payslip is asked for only after more than 60 whole days of employment, and one is current
// while fewer than 61 whole days old. "Now" lies after the change to summer time, the dates
// before it: days are counted on the calendar.
TEST(Personalakte, PflichtChecks)
{
    const struct
    {
        const char *fall;
        QString steuerId;
        std::optional<int> eintrittVorTagen;
        QList<MitarbeiterDokument> dokumente;
        qsizetype anzahl;
        Vollstaendigkeit ergebnis;
        QString ersterHinweis;
    } faelle[] = {
        {"leer",
         {},
         std::nullopt,
         {},
         2,
         Vollstaendigkeit::unvollstaendig,
         u"fehlt — bitte Vertrag als PDF hochladen"_s},
        {"Vertrag und Steuer-ID, Eintritt vor 60 Tagen",
         u"12 345 678 901"_s,
         60,
         {dok(DokumentTyp::arbeitsvertrag, 1)},
         2,
         Vollstaendigkeit::vollstaendig,
         u"vorhanden"_s},
        {"Eintritt vor 61 Tagen, Lohnbeleg 61 Tage alt",
         u"1"_s,
         61,
         {dok(DokumentTyp::arbeitsvertrag, 1), dok(DokumentTyp::lohnabrechnung, 61)},
         3,
         Vollstaendigkeit::empfehlungenOffen,
         u"vorhanden"_s},
        {"Eintritt vor 61 Tagen, neuester Lohnbeleg 60 Tage alt",
         u"1"_s,
         61,
         {dok(DokumentTyp::lohnabrechnung, 90),
          dok(DokumentTyp::arbeitsvertrag, 1),
          dok(DokumentTyp::lohnabrechnung, 60)},
         3,
         Vollstaendigkeit::vollstaendig,
         u"vorhanden"_s},
        {"Bescheinigung statt Steuer-ID",
         u"  "_s,
         std::nullopt,
         {dok(DokumentTyp::arbeitsvertrag, 1), dok(DokumentTyp::bescheinigung, 1)},
         2,
         Vollstaendigkeit::vollstaendig,
         u"vorhanden"_s},
        {"ohne Steuerdaten",
         u"  "_s,
         std::nullopt,
         {dok(DokumentTyp::arbeitsvertrag, 1)},
         2,
         Vollstaendigkeit::empfehlungenOffen,
         u"vorhanden"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        MitgliedsEintrag m;
        m.steuerId = f.steuerId;
        if (f.eintrittVorTagen)
            m.eintrittsDatum = jetzt.addDays(-*f.eintrittVorTagen).date();
        const auto checks = personalakte::pflichtDokumente(m, f.dokumente, jetzt);
        ASSERT_EQ(checks.size(), f.anzahl);
        EXPECT_EQ(personalakte::bewerte(checks), f.ergebnis);
        EXPECT_EQ(checks[0].hinweis, f.ersterHinweis);
    }
    MitgliedsEintrag m;
    m.eintrittsDatum = jetzt.addDays(-61).date();
    const auto checks = personalakte::pflichtDokumente(m, {}, jetzt);
    ASSERT_EQ(checks.size(), 3);
    EXPECT_EQ(checks[1].hinweis,
              u"Steuer-ID in Stammdaten ergänzen oder Bescheinigung hochladen"_s);
    EXPECT_EQ(checks[2].hinweis, u"letzter Lohn-Beleg liegt > 60 Tage zurück"_s);
    EXPECT_FALSE(checks[2].pflicht);
}

TEST(Personalakte, GruppenUndAnzahl)
{
    EXPECT_EQ(personalakte::gruppenReihenfolge().size(), dokument::typen().size());
    EXPECT_EQ(personalakte::gruppenReihenfolge()[2], DokumentTyp::bescheinigung);
    EXPECT_EQ(personalakte::anzahlText(1), u"1 Dokument"_s);
    EXPECT_EQ(personalakte::anzahlText(2), u"2 Dokumente"_s);
    EXPECT_TRUE(personalakte::nachJahren(DokumentTyp::krankmeldung));
    EXPECT_FALSE(personalakte::nachJahren(DokumentTyp::arbeitsvertrag));
}

} // namespace personalaktetest
