#include "logik/belege/Anhang.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The file's place: the company's folder or the user's, the extension as typed; a part that
// would leave its folder gives no path at all.
TEST(Anhang, StoragePfad)
{
    struct Fall
    {
        QString schluessel;
        QString uid;
        QString belegId;
        QString dateiname;
        std::optional<QString> pfad;
    };
    const Fall faelle[] = {
        {{}, u"U1"_s, u"P"_s, u"AB.PDF"_s, u"belege/u_U1/bestellung/P/A1.PDF"_s},
        {u"K1"_s, u"U1"_s, u"P"_s, u"plan.v2.dwg"_s, u"belege/K1/bestellung/P/A1.dwg"_s},
        {{}, u"U1"_s, u"P"_s, u"ohnepunkt"_s, u"belege/u_U1/bestellung/P/A1"_s},
        {{}, u"U1"_s, u"P"_s, u"x.b/../../y"_s, u"belege/u_U1/bestellung/P/A1"_s},
        {{}, u"U1"_s, u"../Q"_s, u"a.pdf"_s, std::nullopt},
        {{}, u"U1"_s, u".."_s, u"a.pdf"_s, std::nullopt},
        {u"K1/../K2"_s, u"U1"_s, u"P"_s, u"a.pdf"_s, std::nullopt},
        {{}, {}, u"P"_s, u"a.pdf"_s, std::nullopt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.dateiname.toStdString() + " " + fall.belegId.toStdString());
        EXPECT_EQ(
            anhang::storagePfad(
                fall.schluessel, fall.uid, u"bestellung"_s, fall.belegId, u"A1"_s, fall.dateiname),
            fall.pfad);
    }
}

TEST(Anhang, GroesseUndGrenze)
{
    const std::pair<qint64, QString> faelle[] = {
        {1023, u"1023 B"_s},
        {1024, u"1 KB"_s},
        {1'048'575, u"1024 KB"_s},
        {1'048'576, u"1,0 MB"_s},
    };
    for (const auto &[bytes, text] : faelle)
        EXPECT_EQ(anhang::groesseText(bytes), text) << bytes;
    EXPECT_EQ(anhang::zuGross(20'971'520), std::nullopt);
    EXPECT_EQ(anhang::zuGross(20'971'521), u"Maximalgröße 20 MB überschritten."_s);
}

// A record's storage path comes from outside: only paths below "belege/" without a part that
// leaves its folder are read or deleted. The local copy's name keeps only the picked file's
// last component and safe characters.
TEST(Anhang, PfadeVonAussen)
{
    const std::pair<QString, bool> pfade[] = {
        {u"belege/u_U1/bestellung/P/A1.pdf"_s, true},
        {u"belege/K1/bestellung/P/A1"_s, true},
        {u"users/U1/profil/logo.png"_s, false},
        {u"belege/../users/U1/logo.png"_s, false},
        {u"belege//bestellung/P/A1"_s, false},
        {u"belege"_s, false},
        {u"/belege/u_U1/bestellung/P/A1"_s, false},
    };
    for (const auto &[pfad, gut] : pfade)
        EXPECT_EQ(anhang::istAnhangPfad(pfad), gut) << pfad.toStdString();

    const std::pair<QString, QString> namen[] = {
        {u"AB 12.pdf"_s, u"A1_AB 12.pdf"_s},
        {u"../../etc/passwd"_s, u"A1_passwd"_s},
        {u"C:\\Temp\\plan.dwg"_s, u"A1_plan.dwg"_s},
        {u".."_s, u"A1_datei"_s},
        {u"a$b;c.pdf"_s, u"A1_a_b_c.pdf"_s},
    };
    for (const auto &[name, lokal] : namen)
        EXPECT_EQ(anhang::lokalerName(u"A1"_s, name), lokal) << name.toStdString();
    EXPECT_EQ(anhang::lokalerName(u"../x"_s, u"a.pdf"_s), u"___x_a.pdf"_s);
}

TEST(Anhang, MimeTypNachEndung)
{
    const std::pair<QString, QString> faelle[] = {
        {u"AB.PDF"_s, u"application/pdf"_s},
        {u"foto.JPEG"_s, u"image/jpeg"_s},
        {u"foto.jpg"_s, u"image/jpeg"_s},
        {u"plan.png"_s, u"image/png"_s},
        {u"scan.tif"_s, u"application/octet-stream"_s},
        {u"ohne"_s, u"application/octet-stream"_s},
    };
    for (const auto &[name, typ] : faelle)
        EXPECT_EQ(anhang::mimeTyp(name), typ) << name.toStdString();
}

// Per line the newest order confirmation with a date wins; confirmations of the whole order,
// undated ones and other categories add nothing; other documents are not mixed in.
TEST(Anhang, BestaetigteLiefertermineUndBelegauswahl)
{
    const auto anhang = [](const QString &id,
                           AnhangKategorie kategorie,
                           std::optional<QString> zeile,
                           std::optional<QDate> datum,
                           int stunde,
                           const QString &beleg = u"P"_s) {
        BelegAnhangModel a;
        a.id = id;
        a.belegId = beleg;
        a.kategorie = kategorie;
        a.belegPositionId = std::move(zeile);
        if (datum)
            a.bezugsDatum = QDateTime(*datum, QTime(0, 0));
        a.hochgeladenAm = QDateTime(QDate(2026, 3, 2), QTime(stunde, 0));
        return a;
    };
    const QDate a(2026, 4, 1), b(2026, 4, 15);
    using K = AnhangKategorie;
    const QList<BelegAnhangModel> alle {
        anhang(u"spaet"_s, K::auftragsbestaetigung, u"L"_s, b, 11),
        anhang(u"frueh"_s, K::auftragsbestaetigung, u"L"_s, a, 10),
        anhang(u"ganz"_s, K::auftragsbestaetigung, std::nullopt, b, 12),
        anhang(u"ls"_s, K::lieferschein, u"M"_s, b, 12),
        anhang(u"ohne"_s, K::auftragsbestaetigung, u"N"_s, std::nullopt, 12),
        anhang(u"fremd"_s, K::auftragsbestaetigung, u"X"_s, a, 13, u"Q"_s),
    };
    const auto vonP = anhang::fuerBeleg(alle, AnhangBelegTyp::bestellung, u"P"_s);
    QStringList ids;
    for (const auto &x : vonP)
        ids << x.id;
    EXPECT_EQ(ids, (QStringList {u"ganz"_s, u"ls"_s, u"ohne"_s, u"spaet"_s, u"frueh"_s}));
    EXPECT_TRUE(anhang::fuerBeleg(alle, AnhangBelegTyp::angebot, u"P"_s).isEmpty());

    EXPECT_EQ(anhang::bestaetigteLiefertermine(vonP),
              (QHash<QString, QDateTime> {{u"L"_s, QDateTime(b, QTime(0, 0))}}));
    QList<BelegAnhangModel> ohneSpaet = vonP;
    ohneSpaet.removeIf([](const BelegAnhangModel &x) { return x.id == u"spaet"_s; });
    EXPECT_EQ(anhang::bestaetigteLiefertermine(ohneSpaet),
              (QHash<QString, QDateTime> {{u"L"_s, QDateTime(a, QTime(0, 0))}}));
}
