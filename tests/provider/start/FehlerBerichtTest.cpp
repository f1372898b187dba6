#include "provider/start/FehlerBericht.h"

#include "hilfen/TestHilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

FehlerBericht berichtMit(const QString &beschreibung)
{
    return {u"Sonstiges"_s,
            beschreibung,
            u"anna@licht.de"_s,
            QDateTime(QDate(2026, 3, 4), QTime(10, 15, 30))};
}

} // namespace

// A description can hold anything: it stays inside the mail's body and never adds a recipient
// or header of its own.
TEST(FehlerBericht, MailTraegtDieBeschreibungNurImText)
{
    const QString boese = u"Absturz & Co?\ncc=fremd@boese.de&bcc=x@y.de\n100 % sicher #1"_s;
    const QUrl mail = fehlerbericht::alsMail(berichtMit(boese), u"support@quorvane.de"_s);
    EXPECT_EQ(mail.scheme(), u"mailto"_s);
    EXPECT_EQ(mail.path(), u"support@quorvane.de"_s);
    const QUrlQuery abfrage(mail);
    QStringList schluessel;
    for (const auto &[name, wert] : abfrage.queryItems())
        schluessel << name;
    EXPECT_EQ(schluessel, (QStringList {u"subject"_s, u"body"_s}));
    const QString text = abfrage.queryItemValue(u"body"_s, QUrl::FullyDecoded);
    EXPECT_TRUE(text.contains(boese)) << text.toStdString();
    EXPECT_EQ(abfrage.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
              u"Fehlermeldung: Sonstiges"_s);
}

TEST(FehlerBericht, DateiHaeltDenBericht)
{
    QTemporaryDir tmp;
    const auto pfad =
        fehlerbericht::speichere(berichtMit(u"Leuchte fehlt"_s), tmp.filePath(u"berichte"_s));
    ASSERT_TRUE(pfad);
    EXPECT_TRUE(pfad->endsWith(u"Fehlermeldung_2026-03-04_10-15-30.txt"_s)) << pfad->toStdString();
    QFile datei(*pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(datei.readAll());
    EXPECT_TRUE(text.contains(u"Kategorie: Sonstiges"_s));
    EXPECT_TRUE(text.contains(u"Von: anna@licht.de"_s));
    EXPECT_TRUE(text.contains(u"Leuchte fehlt"_s));
}

TEST(FehlerBericht, UnschreibbarerOrdnerGibtNichts)
{
    QTemporaryDir tmp;
    QFile sperre(tmp.filePath(u"datei"_s));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    // A folder below a file cannot be made.
    EXPECT_EQ(fehlerbericht::speichere(berichtMit(u"x"_s), tmp.filePath(u"datei/unter"_s)),
              std::nullopt);
}
