#include "logik/kunden/KundenCsv.h"

#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QByteArray bom = "\xEF\xBB\xBF";
const QByteArray kopf = "Kundennummer;Firma;Straße;PLZ;Ort;Webseite;USt-ID;Steuernummer;"
                        "Branche;Bewertung;Tags;AP_Name;AP_Rolle;AP_Telefon;AP_Mobil;AP_Email\n";

QByteArray liesDatei(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}
} // namespace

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
              bom + kopf
                  + QString(u"K-1;Huber, Söhne;Hauptstr. 1 80331 München;;;\"zitat\";;;"
                            "Gastgewerbe / Hotel;4;LED, Büro;;;;;\n"_s)
                        .toUtf8());
    EXPECT_EQ(kundencsv::text({}), bom + kopf);
}

// Each field as a spreadsheet program reads it: nothing that starts like a formula is run, and
// street, postcode and town land in their own columns.
TEST(KundenCsv, FeldTabelle)
{
    struct Fall
    {
        QString firma;
        QString strasse;
        QString plz;
        QString ort;
        QString telefon;
        QByteArray zeile;
    };
    const Fall faelle[] = {
        {u"=HYPERLINK(\"http://x\")"_s, {}, {}, {}, {}, "'=HYPERLINK(\"http://x\");;;;"},
        {u"+49 Elektro"_s, {}, {}, {}, {}, "'+49 Elektro;;;;"},
        {u"-1+2"_s, {}, {}, {}, {}, "'-1+2;;;;"},
        {u"@SUMME(A1)"_s, {}, {}, {}, {}, "'@SUMME(A1);;;;"},
        {u"\tTab"_s, {}, {}, {}, {}, "'\tTab;;;;"},
        // only the start of a field counts
        {u"Huber = Söhne"_s, {}, {}, {}, {}, "Huber = Söhne;;;;"},
        {u"Huber"_s,
         u"Lindenstraße 12"_s,
         u"89073"_s,
         u"Ulm"_s,
         u"+49 731 445560"_s,
         "Huber;Lindenstraße 12;89073;Ulm;"},
        {u"Weißbrot"_s, {}, {}, u"=Ulm"_s, {}, "Weißbrot;;;'=Ulm;"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.firma.toStdString());
        KundeModel k;
        k.kundennummer = u"K-7"_s;
        k.firma = f.firma;
        k.strasse = f.strasse;
        k.plz = f.plz;
        k.ort = f.ort;
        if (!f.telefon.isEmpty())
            k.ansprechpartner = {AnsprechpartnerModel::neu(u"Anna"_s, {}, f.telefon)};
        const QByteArray text = kundencsv::text({k});
        ASSERT_TRUE(text.startsWith(bom + kopf));
        const QByteArray zeile = text.mid(bom.size() + kopf.size());
        EXPECT_TRUE(zeile.startsWith("K-7;" + f.zeile)) << zeile.toStdString();
        EXPECT_EQ(zeile.count(';'), 15);
        if (!f.telefon.isEmpty()) {
            EXPECT_TRUE(zeile.contains(";'+49 731 445560;")) << zeile.toStdString();
        }
    }
}

TEST(KundenCsv, ErsetztKeinenFrueherenExport)
{
    QTemporaryDir tmp;
    const QDate tag(2025, 3, 7);
    KundeModel k;
    k.firma = u"Erster"_s;
    const auto [pfad, fehler] = kundencsv::schreibe({k}, tmp.path(), tag);
    ASSERT_TRUE(fehler.isEmpty());
    EXPECT_EQ(pfad, QDir(tmp.path()).filePath(u"kunden_export_2025-03-07.csv"_s));
    // names, addresses and phone numbers: readable by the user only
    EXPECT_EQ(QFile(pfad).permissions()
                  & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    const QByteArray erster = liesDatei(pfad);

    const auto [zweiter, f2] = kundencsv::schreibe({}, tmp.path(), tag);
    EXPECT_TRUE(f2.isEmpty());
    EXPECT_EQ(zweiter, QDir(tmp.path()).filePath(u"kunden_export_2025-03-07 (2).csv"_s));
    EXPECT_EQ(liesDatei(pfad), erster);
    EXPECT_EQ(liesDatei(zweiter), bom + kopf);
    const auto [dritter, f3] = kundencsv::schreibe({}, tmp.path(), tag);
    EXPECT_EQ(dritter, QDir(tmp.path()).filePath(u"kunden_export_2025-03-07 (3).csv"_s));

    const auto [nichts, f4] = kundencsv::schreibe({}, tmp.filePath(u"fehlt/ganz"_s), tag);
    EXPECT_TRUE(nichts.isEmpty());
    EXPECT_FALSE(f4.isEmpty());
}
