#include "models/belege/AuftragModel.h"

#include <gtest/gtest.h>

namespace auftragmodeltest {

using namespace Qt::StringLiterals;

namespace {

AuftragPosition amZeile(const QString &text, qint64 vk, qint64 ek = 0)
{
    AuftragPosition p;
    p.id = text.isEmpty() ? u"leer"_s : text;
    p.typ = AuftragPositionsTyp::manuell;
    p.bezeichnung = text;
    p.vkProEinheitInCent = vk;
    p.ekProEinheitInCent = ek;
    return p;
}

} // namespace

// The blank row the page keeps ready for typing is neither billed nor counted as a line
// without article; a priced line without text is billed and still wants its article; heading,
// subtotal and cancelled lines want none.
TEST(AuftragModel, LeereZeileUndOffeneZuordnungen)
{
    AuftragPosition mitArtikel = amZeile(u"Panel"_s, 10000);
    mitArtikel.appArtikelId = u"QV-1"_s;
    AuftragPosition ueber = amZeile(u"Beleuchtung"_s, 0);
    ueber.typ = AuftragPositionsTyp::ueberschrift;
    AuftragPosition storniert = amZeile(u"Alt"_s, 500);
    storniert.storniert = true;
    AuftragPosition ohneTextMitPreis = amZeile({}, 2500);
    const struct
    {
        const char *name;
        QList<AuftragPosition> zeilen;
        int offen;
        qint64 netto;
    } faelle[] = {
        {"nur die leere Zeile", {amZeile({}, 0)}, 0, 0},
        {"Artikel und leere Zeile", {mitArtikel, amZeile({}, 0)}, 0, 10000},
        {"EK bekannt", {amZeile(u"Kabel"_s, 300, 200)}, 0, 300},
        {"weder Artikel noch EK", {amZeile(u"Kabel"_s, 300)}, 1, 300},
        {"Preis ohne Text", {ohneTextMitPreis}, 1, 2500},
        {"Überschrift und Storno", {ueber, storniert}, 0, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        AuftragModel a;
        a.positionen = f.zeilen;
        EXPECT_EQ(a.anzahlOffenerZuordnungen(), f.offen);
        EXPECT_EQ(a.nettoSummeInCent(), f.netto);
    }
    EXPECT_TRUE(amZeile({}, 0).istLeerSkelett());
    EXPECT_FALSE(ohneTextMitPreis.istLeerSkelett());
}

// One rate on the net total, rounded half away from zero; none for reverse charge and small
// businesses.
TEST(AuftragModel, MehrwertsteuerUndReverseCharge)
{
    const struct
    {
        qint64 netto;
        double satz;
        bool reverseCharge;
        bool klein;
        qint64 mwst;
    } faelle[] = {
        {1001, 19, false, false, 190},
        {50, 19, false, false, 10},
        {1001, 7, false, false, 70},
        {1001, 19, true, false, 0},
        {1001, 19, false, true, 0},
    };
    for (const auto &f : faelle) {
        AuftragModel a;
        a.mehrwertsteuerProzent = f.satz;
        a.reverseCharge = f.reverseCharge;
        a.kleinunternehmer = f.klein;
        a.positionen = {amZeile(u"Leistung"_s, f.netto)};
        EXPECT_EQ(a.mwstInCent(), f.mwst) << f.netto << " " << f.satz;
        EXPECT_EQ(a.bruttoSummeInCent(), f.netto + f.mwst);
    }
}

} // namespace auftragmodeltest
