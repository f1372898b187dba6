#include "logik/kunden/Besprechungen.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "logik/kunden/KundenVerlauf.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "models/kunden/KundeModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime besprechungJetzt(QDate(2026, 3, 5), QTime(14, 7, 9));

json::Json notizMap(const char *text)
{
    return json::lies(QByteArray(text));
}

} // namespace

// The reader's defaults, its tolerance for reals and its refusals.
TEST(Besprechungsnotiz, LesenUndSchreiben)
{
    const auto nur =
        BesprechungsNotizenModel::ausJson(notizMap(R"({"projektId":"p1"})"), besprechungJetzt);
    EXPECT_FALSE(nur.id.isEmpty());
    EXPECT_EQ(nur.datum, besprechungJetzt);
    EXPECT_EQ(nur.titel, u"Besprechung"_s);
    EXPECT_EQ(nur.status, NotizenStatus::aufnahme);
    EXPECT_FALSE(nur.audioPfad);
    EXPECT_FALSE(nur.istTextNotiz);

    const auto reell = BesprechungsNotizenModel::ausJson(
        notizMap(R"({"id":"n","dauerSekunden":12.9,"sprecher":[{"id":"s"}],
                     "segmente":[{"startMs":1500.0,"sprecherId":"s","text":"Hallo"}]})"),
        besprechungJetzt);
    EXPECT_EQ(reell.dauerSekunden, 12);
    ASSERT_EQ(reell.segmente.size(), 1);
    EXPECT_EQ(reell.segmente[0].startMs, 1500);
    EXPECT_FALSE(reell.segmente[0].id.isEmpty());
    EXPECT_EQ(reell.sprecher[0].name, QString());

    BesprechungsNotizenModel n = BesprechungsNotizenModel::neu(besprechungJetzt);
    n.sprecher = {{u"a"_s, u"Anna"_s}};
    n.segmente = {{u"g"_s, 0, 900, u"a"_s, u"Guten Tag"_s}};
    n.status = NotizenStatus::transkribiert;
    const json::Json m = n.zuJson();
    EXPECT_TRUE(m["audioPfad"].is_null());
    EXPECT_TRUE(m["audioStorageUrl"].is_null());
    EXPECT_EQ(BesprechungsNotizenModel::ausJson(m, QDateTime()), n);

    for (const char *falsch : {R"({"status":"fertig"})",
                               R"({"titel":5})",
                               R"({"datum":"gestern"})",
                               R"({"sprecher":[{"name":"ohne id"}]})",
                               R"({"segmente":[1]})"}) {
        SCOPED_TRACE(falsch);
        EXPECT_THROW((void)BesprechungsNotizenModel::ausJson(notizMap(falsch), besprechungJetzt),
                     Fehler);
    }
}

// One unreadable note never empties the list: it stays as stored and is only not shown, so the
// next save writes it back unchanged.
TEST(Besprechungsnotiz, UnlesbareNotizBleibtInDerListe)
{
    const QList<json::Json> liste {
        notizMap(R"({"id":"a","titel":"Alt","datum":"2026-01-01T10:00:00"})"),
        notizMap(R"({"id":"b","status":"kaputt"})"),
        notizMap(R"({"id":"c","titel":"Neu","datum":"2026-02-01T10:00:00"})"),
        notizMap(R"({"id":"d","istTextNotiz":true})")};
    const auto gezeigt = besprechungen::aufgenommene(liste, besprechungJetzt);
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0].id, u"c"_s);
    EXPECT_EQ(gezeigt[1].id, u"a"_s);
    const auto ohneA = besprechungen::entfernen(liste, u"a"_s);
    ASSERT_EQ(ohneA.size(), 3);
    EXPECT_EQ(ohneA[0], liste[1]);
}

// Saving twice leaves one note; an update for a note deleted meanwhile changes nothing.
TEST(Besprechungsnotiz, ListenOperationen)
{
    const json::Json a = notizMap(R"({"id":"a","titel":"Eins"})");
    const json::Json a2 = notizMap(R"({"id":"a","titel":"Zwei"})");
    const json::Json b = notizMap(R"({"id":"b"})");
    auto liste = besprechungen::anhaengen({}, a);
    liste = besprechungen::anhaengen(liste, b);
    liste = besprechungen::anhaengen(liste, a2);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0], a2);
    EXPECT_EQ(besprechungen::ersetzen({b}, a), QList<json::Json> {b});
}

TEST(Besprechungsnotiz, ZeitenUndTitel)
{
    const std::pair<qint64, const char *> faelle[] = {
        {3'725'000, "62:05"}, {61'999, "01:01"}, {0, "00:00"}, {-5, "00:00"}, {599'000, "09:59"}};
    for (const auto &[ms, text] : faelle)
        EXPECT_EQ(besprechungen::zeit(ms), QString::fromLatin1(text)) << ms;
    EXPECT_EQ(besprechungen::titelOder(u"  "_s, u"Besprechung"_s, besprechungJetzt),
              u"Besprechung 05.03.26"_s);
    EXPECT_EQ(besprechungen::titelOder(u" Termin "_s, u"Protokoll"_s, besprechungJetzt),
              u"Termin"_s);
}

// Participants: three of five contacts; the empty second field shifts the third name up.
TEST(Besprechungsnotiz, TeilnehmerUndSprecher)
{
    KundeModel k;
    EXPECT_EQ(besprechungen::startTeilnehmer(k), QStringList {QString()});
    for (const char *n : {"A", "B", "C", "D", "E"})
        k.ansprechpartner << AnsprechpartnerModel::neu(QString::fromLatin1(n), {}, {});
    EXPECT_EQ(besprechungen::startTeilnehmer(k), (QStringList {u"A"_s, u"B"_s, u"C"_s}));
    const QStringList namen = besprechungen::teilnehmerNamen({u" Anna "_s, u""_s, u"Carl"_s});
    EXPECT_EQ(namen, (QStringList {u"Anna"_s, u"Carl"_s}));
    EXPECT_EQ(besprechungen::namensVorschlaege({u"S1"_s, u"S2"_s, u"S3"_s}, namen),
              (QStringList {u"Anna"_s, u"Carl"_s, u"S3"_s}));

    AudioTranskriptionsErgebnis e;
    e.sprecher = {u"A"_s, u"B"_s, u"A"_s};
    e.segmente = {{u"A"_s, u"eins"_s, 0, 1000}, {u"C"_s, u"zwei"_s, 1000, 2000}};
    const auto z = besprechungen::ordneZu(e, {u"Anna"_s, u""_s, u"Anja"_s});
    ASSERT_EQ(z.sprecher.size(), 3);
    // the repeated label replaced the first speaker in its place
    EXPECT_EQ(z.sprecher[0].name, u"Anja"_s);
    EXPECT_EQ(z.sprecher[1].name, u"B"_s);
    EXPECT_EQ(z.sprecher[2].name, u"C"_s);
    ASSERT_EQ(z.segmente.size(), 2);
    EXPECT_EQ(z.segmente[0].sprecherId, z.sprecher[0].id);
    EXPECT_EQ(z.segmente[1].sprecherId, z.sprecher[2].id);
}

TEST(Besprechungsnotiz, Protokolltext)
{
    BesprechungsNotizenModel n = BesprechungsNotizenModel::neu(besprechungJetzt);
    n.titel = u"Abnahme"_s;
    n.dauerSekunden = 119;
    n.sprecher = {{u"a"_s, u"Anna"_s}};
    n.segmente = {{u"1"_s, 65'000, 70'000, u"a"_s, u"Passt."_s},
                  {u"2"_s, 70'000, 72'000, u"x"_s, u"Ja."_s}};
    const QString t = besprechungen::protokollText(n);
    EXPECT_TRUE(t.contains(u"Dauer: 1 min"_s));
    EXPECT_TRUE(t.contains(QString(40, u'─')));
    EXPECT_TRUE(t.contains(u"[01:05] Anna: Passt."_s));
    EXPECT_TRUE(t.contains(u"Unbekannt: Ja."_s));
    EXPECT_EQ(besprechungen::protokollDateiName(besprechungJetzt),
              u"protokoll_20260305_1407.txt"_s);
}

TEST(KundenKopf, Texte)
{
    EXPECT_EQ(kundenkopf::ansprechpartnerAnzahl(0), u"0 Ansprechpartner"_s);
    EXPECT_EQ(kundenkopf::lieferadressenAnzahl(0), u"0 Lieferadressen"_s);
    EXPECT_EQ(kundenkopf::lieferadressenAnzahl(1), u"1 Lieferadresse"_s);
    EXPECT_EQ(kundenkopf::lieferadressenAnzahl(2), u"2 Lieferadressen"_s);
    EXPECT_EQ(kundenkopf::einzeilig(u"Hauptstr. 5\n\n12345 Berlin"_s),
              u"Hauptstr. 5 · 12345 Berlin"_s);
    EXPECT_EQ(kundenkopf::teileName(u" Hans Peter  Müller "_s),
              (std::pair {u"Hans"_s, u"Peter Müller"_s}));
    EXPECT_EQ(kundenkopf::teileName(u"Stade"_s), (std::pair {u"Stade"_s, QString()}));
    EXPECT_EQ(kundenkopf::sprache(u" EN "_s), u"en"_s);
    EXPECT_EQ(kundenkopf::sprache(u""_s), u"de"_s);
}

// Newest first over both kinds, a heading per day, the filter keeps one kind.
TEST(KundenVerlauf, SortiertGruppiertFiltert)
{
    QList<KundeAenderungModel> aenderungen(2);
    aenderungen[0].zeitpunkt = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    aenderungen[0].feld = u"Firma"_s;
    aenderungen[0].alterWert = u"Alt"_s;
    aenderungen[0].neuerWert = u"Neu"_s;
    aenderungen[1].zeitpunkt = QDateTime(QDate(2026, 3, 3), QTime(9, 0));
    aenderungen[1].feld = u"Ort"_s;
    aenderungen[1].neuerWert = u"Ulm"_s;
    QList<AktivitaetModel> aktivitaeten(1);
    aktivitaeten[0].datum = QDateTime(QDate(2026, 3, 5), QTime(11, 0));
    aktivitaeten[0].typ = AktivitaetTyp::anruf;
    aktivitaeten[0].beschreibung = u"Rückruf"_s;
    const auto alle = kundenverlauf::eintraege(aenderungen, aktivitaeten, std::nullopt);
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle[0].art, kundenverlauf::Art::aktivitaet);
    EXPECT_EQ(kundenverlauf::text(alle[1], aenderungen, aktivitaeten),
              u"09:00  Firma: Alt → Neu"_s);
    const auto zeilen = kundenverlauf::zeilen(alle);
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0].eintrag, -1);
    EXPECT_EQ(zeilen[3].eintrag, -1);
    EXPECT_EQ(zeilen[3].tag, QDate(2026, 3, 3));
    EXPECT_EQ(kundenverlauf::tagesKopf(QDate(2026, 3, 5), QDate(2026, 3, 5)), u"Heute"_s);
    EXPECT_EQ(kundenverlauf::tagesKopf(QDate(2026, 3, 4), QDate(2026, 3, 5)), u"Gestern"_s);
    EXPECT_EQ(kundenverlauf::tagesKopf(QDate(2026, 3, 3), QDate(2026, 3, 5)),
              u"Dienstag, 03.03.2026"_s);
    EXPECT_EQ(
        kundenverlauf::eintraege(aenderungen, aktivitaeten, kundenverlauf::Art::aktivitaet).size(),
        1);
    EXPECT_TRUE(kundenverlauf::eintraege({}, {}, std::nullopt).isEmpty());
    EXPECT_TRUE(kundenverlauf::zeilen({}).isEmpty());
}
