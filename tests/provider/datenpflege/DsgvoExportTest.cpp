#include "provider/datenpflege/DsgvoExport.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace dsgvoexporttest {

using namespace Qt::StringLiterals;
using namespace datenpflege;

// The package keeps its keys in order, each document with its id first and timestamps as
// ISO text; kinds without documents are left out.
TEST(DsgvoExport, PaketUndDatei)
{
    const QDateTime stand(QDate(2026, 1, 15), QTime(9, 0, 5));
    const Zeitstempel zeit = Zeitstempel::aus(QDateTime(QDate(2025, 5, 1), QTime(8, 0)));
    const QList<Dokument> belege = {
        {u"angebote/a1"_s, u"a1"_s, true, {{u"nummer"_s, u"A-1"_s}, {u"erstelltAm"_s, zeit}}},
        {u"angebote/a2"_s,
         u"a2"_s,
         true,
         {{u"docId"_s, u"x"_s}, {u"positionen"_s, CloudListe {1, 2}}}},
        {u"rechnungen/r1"_s, u"r1"_s, true, {}},
    };
    const json::Json paket =
        exportPaket(u"kunden"_s, u"k1"_s, CloudMap {{u"firma"_s, u"Huber"_s}}, belege, stand);
    std::vector<std::string> schluessel;
    for (auto it = paket.begin(); it != paket.end(); ++it)
        schluessel.push_back(it.key());
    EXPECT_EQ(schluessel,
              (std::vector<std::string> {
                  "dsgvoArtikel", "stand", "personTyp", "personId", "person", "belege"}));
    EXPECT_EQ(paket["belege"]["angebote"][0]["erstelltAm"],
              json::utf8(QDateTime(QDate(2025, 5, 1), QTime(8, 0)).toString(Qt::ISODateWithMs)));
    // A "docId" of the data replaces the id but keeps the first place.
    EXPECT_EQ(paket["belege"]["angebote"][1]["docId"], "x");
    EXPECT_EQ(paket["belege"]["angebote"][1].begin().key(), "docId");
    EXPECT_FALSE(paket["belege"].contains("auftraege"));
    EXPECT_EQ(gesamtBelegAnzahl(paket), 3);
    EXPECT_EQ(gesamtBelegAnzahl(exportPaket(u"kunden"_s, u"k1"_s, std::nullopt, {}, stand)), 0);

    // The name never carries the record's id, whatever it holds.
    EXPECT_EQ(exportDateiName(u"../../etc"_s, stand),
              u"dsgvo_art20_kunden_2026-01-15T09-00-05.json"_s);
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(exportDateiName(u"lieferanten"_s, stand));
    schreibePrivat(pfad, "{}");
    EXPECT_EQ(QFile::permissions(pfad) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_TRUE(QFile::permissions(pfad) & QFileDevice::ReadOwner);
    EXPECT_ANY_THROW(schreibePrivat(tmp.filePath(u"fehlt/x.json"_s), "{}"));
}

TEST(DsgvoExport, MustertextVerantwortlicher)
{
    NutzerprofilModel p;
    p.firma = u"Licht GmbH"_s;
    p.plz = u"89073"_s;
    p.telefon = u"0731 1"_s;
    EXPECT_TRUE(
        baueDsgvoMustertext(p).endsWith(u"Verantwortlicher:\nLicht GmbH\n89073\nTel. 0731 1"_s));
    p.plz.clear();
    EXPECT_TRUE(baueDsgvoMustertext(p).endsWith(u"Verantwortlicher:\nLicht GmbH\nTel. 0731 1"_s));
    p.firma = u"   "_s;
    EXPECT_TRUE(baueDsgvoMustertext(p).endsWith(u"[Ihre Firma · Anschrift · E-Mail]"_s));
    EXPECT_TRUE(baueDsgvoMustertext(std::nullopt).endsWith(u"[Ihre Firma · Anschrift · E-Mail]"_s));
}

// Whatever is typed as recipient, the mail program gets one address, the subject and the text:
// no header and no further recipient can be slipped in.
TEST(DsgvoExport, MailtoOhneKopfzeilen)
{
    const auto url =
        mailtoAdresse(u" anna@kunde.de "_s, dsgvoBetreff, u"Zeile 1\nZeile 2 & mehr"_s);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->path(), u"anna@kunde.de"_s);
    const QString roh = url->toString(QUrl::FullyEncoded);
    EXPECT_TRUE(roh.contains(u"Zeile%201%0AZeile%202%20%26%20mehr"_s)) << roh.toStdString();
    const QUrlQuery frage(*url);
    EXPECT_EQ(frage.queryItems().size(), 2);
    for (const QString &boese : {u"anna@kunde.de?bcc=x@y.de"_s,
                                 u"anna@kunde.de&cc=x@y.de"_s,
                                 u"anna@kunde.de\r\nBcc: x@y.de"_s,
                                 u"anna@kunde.de,x@y.de"_s,
                                 u""_s})
        EXPECT_FALSE(mailtoAdresse(boese, dsgvoBetreff, u"x"_s)) << boese.toStdString();
}

} // namespace dsgvoexporttest
