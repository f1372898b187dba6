#include "models/kunden/KundenVergleich.h"

#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KundenVergleich, FelderAlsAnzeigetexte)
{
    struct Fall
    {
        const char *was;
        std::function<void(KundeModel &)> aendere;
        QList<KundenDifferenz> erwartet;
    };
    const QDateTime tag(QDate(2025, 3, 7), QTime(9, 0));
    const Fall faelle[] = {
        {"Firma",
         [](KundeModel &k) { k.firma = u"Beta"_s; },
         {{u"Alpha"_s, u"Firma"_s, u"Beta"_s}}},
        {"Kreditlimit",
         [](KundeModel &k) { k.kreditlimitCent = 250000; },
         {{u"0.00 €"_s, u"Kreditlimit"_s, u"2500.00 €"_s}}},
        {"Sperre",
         [](KundeModel &k) { k.lieferungssperre = true; },
         {{u"false"_s, u"Lieferungssperre"_s, u"true"_s}}},
        {"Steuer",
         [](KundeModel &k) { k.umsatzsteuerStatus = UmsatzsteuerStatus::befreit; },
         {{u"Regelbesteuert"_s, u"USt-Status"_s, u"Befreit §4"_s}}},
        {"Branche",
         [](KundeModel &k) { k.branche = KundenBranche::handel; },
         {{QString(), u"Branche"_s, u"handel"_s}}},
        {"Kontakt",
         [tag](KundeModel &k) { k.naechsterKontakt = tag; },
         {{u"-"_s, u"Nächster Kontakt"_s, u"07.03.2025"_s}}},
        {"Archiv", [](KundeModel &k) { k.archiviert = true; }, {}},
        {"Notiz nach 80", [](KundeModel &k) { k.notizen[89] = u'y'; }, {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.was);
        KundeModel alt;
        alt.firma = u"Alpha"_s;
        alt.notizen = QString(100, u'x');
        KundeModel neu = alt;
        fall.aendere(neu);
        EXPECT_EQ(kunden::vergleiche(neu, alt), fall.erwartet);
    }
}

TEST(KundenVergleich, ListenNachIds)
{
    KundeModel alt;
    AnsprechpartnerModel a = AnsprechpartnerModel::neu(u"Anna Berg"_s, u"a@b.de"_s, u"1"_s);
    alt.ansprechpartner = {a};
    KundenLieferadresse l1, l2;
    l1.id = u"1"_s;
    l1.istStandard = true;
    l2.id = u"2"_s;
    alt.lieferadressen = {l1, l2};

    KundeModel neu = alt;
    neu.ansprechpartner[0].telefon = u"2"_s;
    neu.ansprechpartner[0].email = u"x@y.de"_s;
    AnsprechpartnerModel b = AnsprechpartnerModel::neu(u"Bodo"_s, {}, {});
    b.rolle = u"Einkauf"_s;
    neu.ansprechpartner.append(b);
    neu.lieferadressen[0].istStandard = false;
    neu.lieferadressen[1].istStandard = true;

    const QList<KundenDifferenz> erwartet {
        {QString(), u"Ansprechpartner Anna Berg"_s, u"Tel: 1 → 2, E-Mail geändert"_s},
        {QString(), u"Ansprechpartner"_s, u"+ Bodo (Einkauf)"_s},
        {QString(), u"Lieferadresse Lieferadresse"_s, u"Standard-Markierung entfernt"_s},
        {QString(), u"Lieferadresse Lieferadresse"_s, u"als Standard markiert"_s},
    };
    EXPECT_EQ(kunden::vergleiche(neu, alt), erwartet);

    KundeModel ohne = alt;
    ohne.lieferadressen.removeLast();
    EXPECT_EQ(
        kunden::vergleiche(ohne, alt),
        (QList<KundenDifferenz> {{u"\u2212 Lieferadresse"_s, u"Lieferadresse"_s, u"entfernt"_s}}));
}
