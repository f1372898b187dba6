#include "logik/kunden/KundenCsv.h"

#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QByteArray kopf = "Kundennummer;Firma;Adresse;Webseite;USt-ID;Steuernummer;Branche;"
                        "Bewertung;Tags;AP_Name;AP_Rolle;AP_Telefon;AP_Mobil;AP_Email\n";
}

TEST(KundenCsv, FelderOhneTrennzeichenUndZeilenumbruch)
{
    KundeModel k;
    k.kundennummer = u"K-1"_s;
    k.firma = u"Huber; Söhne"_s;
    k.adresse = u"Hauptstr. 1\r\n80331 München"_s;
    k.webseite = u"\"zitat\""_s;
    k.tags = {u"LED"_s, u"Büro"_s};
    k.bewertung = 4;
    k.branche = KundenBranche::gastgewerbe;
    EXPECT_EQ(kundencsv::text({k}),
              kopf
                  + QString(u"K-1;Huber, Söhne;Hauptstr. 1 80331 München;\"zitat\";;;"
                            "Gastgewerbe / Hotel;4;LED, Büro;;;;;\n"_s)
                        .toUtf8());
    EXPECT_EQ(kundencsv::text({}), kopf);
}

TEST(KundenCsv, SchreibtUndErsetztDieDateiDesTages)
{
    QTemporaryDir tmp;
    const QDate tag(2025, 3, 7);
    const auto [pfad, fehler] = kundencsv::schreibe({KundeModel {}}, tmp.path(), tag);
    ASSERT_TRUE(fehler.isEmpty());
    EXPECT_TRUE(pfad.endsWith(u"/kunden_export_2025-03-07.csv"_s));
    const auto [zweiter, f2] = kundencsv::schreibe({}, tmp.path(), tag);
    EXPECT_EQ(zweiter, pfad);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), kopf);
    const auto [nichts, f3] = kundencsv::schreibe({}, tmp.filePath(u"fehlt/ganz"_s), tag);
    EXPECT_TRUE(nichts.isEmpty());
    EXPECT_FALSE(f3.isEmpty());
}
