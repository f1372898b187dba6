#include "logik/kunden/AdresseZerlegen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AdresseZerlegen, StrassePlzOrt)
{
    struct Fall
    {
        QString text;
        ZerlegteAdresse erwartet;
    };
    const QList<Fall> faelle {
        {u"Hauptstraße 12, 20095 Hamburg, Deutschland"_s,
         {u"Hauptstraße 12"_s, u"20095"_s, u"Hamburg"_s}},
        {u"Ringstraße 4\n8010 Graz"_s, {u"Ringstraße 4"_s, u"8010"_s, u"Graz"_s}},
        {u"Am Markt ohne Nummer"_s, {u"Am Markt ohne Nummer"_s, {}, {}}},
        // the box number is the first four-digit word: the rest, postcode included, is the town
        {u"Postfach 1234, 20095 Hamburg"_s, {u"Postfach"_s, u"1234"_s, u"20095 Hamburg"_s}},
        {u"Deichweg 3, 21682 Stade"_s, {u"Deichweg 3"_s, u"21682"_s, u"Stade"_s}},
        {u"Deichweg 3, 21682 Stade DE"_s, {u"Deichweg 3"_s, u"21682"_s, u"Stade"_s}},
        {u"Deichweg 3, 21682 Stade, Germany"_s, {u"Deichweg 3"_s, u"21682"_s, u"Stade"_s}},
        // a run of six digits or one glued to letters is no postcode
        {u"Kundennr 123456 Weg 1a"_s, {u"Kundennr 123456 Weg 1a"_s, {}, {}}},
        {u"  \n "_s, {}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(kundenadresse::zerlege(f.text), f.erwartet) << f.text.toStdString();
}
