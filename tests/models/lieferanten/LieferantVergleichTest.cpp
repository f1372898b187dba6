#include "models/lieferanten/LieferantVergleich.h"

#include "hilfen/TestHilfen.h"
#include "models/lieferanten/LieferantModel.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

LieferantModel lieferantVergleichBasis()
{
    LieferantModel l =
        LieferantModel::neu(u"Elektro Groß AG"_s, true, QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    l.id = u"L1"_s;
    return l;
}

} // namespace

// The simple fields as the change log writes them: amounts with a decimal point, flags as
// words, an industry by its stored name, notes compared by their first 80 characters, and
// fields outside the table never.
TEST(LieferantVergleich, FelderAlsAnzeigetexte)
{
    struct Fall
    {
        const char *name;
        std::function<void(LieferantModel &)> aendere;
        QList<FeldDifferenz> erwartet;
    };
    const QString lang = QString(80, u'x');
    const Fall faelle[] = {
        {"Mindestbestellwert 0 auf 50",
         [](LieferantModel &l) { l.mindestbestellwert = 50; },
         {{u"0.00 €"_s, u"Mindestbestellwert"_s, u"50.00 €"_s}}},
        {"Bestellsperre an",
         [](LieferantModel &l) { l.bestellsperre = true; },
         {{u"false"_s, u"Bestellsperre"_s, u"true"_s}}},
        {"Branche von keiner auf Großhandel",
         [](LieferantModel &l) { l.branche = LieferantenBranche::grosshandel; },
         {{QString(), u"Branche"_s, u"grosshandel"_s}}},
        {"Zahlungsart mit ihrer Bezeichnung",
         [](LieferantModel &l) { l.zahlungsart = LieferantZahlungsart::sepaLastschrift; },
         {{u"Netto X Tage"_s, u"Zahlungsart"_s, u"SEPA-Lastschrift"_s}}},
        {"Notiz hinter dem 80. Zeichen",
         [lang](LieferantModel &l) { l.notizen = lang + u"neu"_s; },
         {{QString(), u"Notizen"_s, lang + u"…"_s}}},
        {"Nur das Kreditorenkonto", [](LieferantModel &l) { l.datevKreditorenkonto = 70001; }, {}},
        {"Lieferant seit ohne Datum",
         [](LieferantModel &l) { l.lieferantSeit = QDateTime(QDate(2024, 3, 1), QTime(12, 0)); },
         {{u"-"_s, u"Lieferant seit"_s, u"01.03.2024"_s}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const LieferantModel alt = lieferantVergleichBasis();
        LieferantModel neu = alt;
        f.aendere(neu);
        EXPECT_EQ(lieferanten::vergleiche(neu, alt), f.erwartet);
    }
    // a change behind the 80th character of a long note is none
    LieferantModel alt = lieferantVergleichBasis();
    alt.notizen = lang + u"a"_s;
    LieferantModel neu = alt;
    neu.notizen = lang + u"b"_s;
    EXPECT_TRUE(lieferanten::vergleiche(neu, alt).isEmpty());
}

// Contacts and shipping addresses by their ids: added, changed part by part, removed.
TEST(LieferantVergleich, KontakteUndVersandadressenNachIds)
{
    LieferantModel alt = lieferantVergleichBasis();
    AnsprechpartnerModel anna;
    anna.id = u"A1"_s;
    anna.name = u"Anna"_s;
    anna.email = u"a@x.de"_s;
    AnsprechpartnerModel bernd;
    bernd.id = u"A2"_s;
    bernd.name = u"Bernd"_s;
    LieferantenVersandAdresse lager;
    lager.id = u"V1"_s;
    lager.strasse = u"Hafenweg 1"_s;
    alt.ansprechpartner = {anna, bernd};
    alt.versandAdressen = {lager};

    LieferantModel neu = alt;
    neu.ansprechpartner[0].email = u"anna@x.de"_s;
    neu.ansprechpartner.removeAt(1);
    AnsprechpartnerModel clara;
    clara.id = u"A3"_s;
    clara.name = u"Clara"_s;
    neu.ansprechpartner.append(clara);
    neu.versandAdressen[0].plz = u"20457"_s;
    neu.versandAdressen[0].istStandard = true;
    LieferantenVersandAdresse leer;
    leer.id = u"V2"_s;
    leer.landIso.clear();
    neu.versandAdressen.append(leer);

    const QList<FeldDifferenz> erwartet {
        {QString(), u"Ansprechpartner Anna"_s, u"E-Mail geändert"_s},
        {QString(), u"Ansprechpartner"_s, u"+ Clara"_s},
        {u"\u2212 Bernd"_s, u"Ansprechpartner"_s, u"entfernt"_s},
        {QString(), u"Versandadresse Hafenweg 1"_s, u"PLZ:  \u2192 20457, als Standard markiert"_s},
        {QString(), u"Versandadresse"_s, u"+ Versandadresse"_s},
    };
    EXPECT_EQ(lieferanten::vergleiche(neu, alt), erwartet);
}
