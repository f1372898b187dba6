// Stored documents of earlier builds, one of every kind with every key filled and one in an
// older layout: each reads back, and is written again exactly as the build that stored it
// wrote it (the older layouts as this code first rewrote them), keys and their order included.
// Both readers, the value tree and the tape, must agree.
#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/belege/AnfrageModel.h"
#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"
#include "models/belege/AusgangsLieferscheinModel.h"
#include "models/belege/BestellungModel.h"
#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/LieferantAngebotModel.h"
#include "models/belege/RechnungModel.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "models/belege/WartungsvertragModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace belegdateien {

QByteArray datei(const QString &name)
{
    QFile f(testDatei(u"belege/"_s + name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Testdatei fehlt: " + name.toStdString());
    return f.readAll();
}

QByteArray geschrieben(const json::Json &j)
{
    return QByteArray::fromStdString(j.dump(2)) + "\n";
}

struct Fall
{
    QString art;
    // reads a stored text with both readers and returns what each writes again
    std::function<std::pair<QByteArray, QByteArray>(const QByteArray &)> rundreise;
};

template <typename T> Fall fall(const QString &art)
{
    return {
        art, [](const QByteArray &text) {
            const T baum = json::lese<T>(json::lies(text));
            const T band = json::leseText<T>(text);
            EXPECT_EQ(baum, band);
            return std::pair {geschrieben(json::schreibe(baum)), geschrieben(json::schreibe(band))};
        }};
}

const QList<Fall> &faelle()
{
    static const QList<Fall> f {
        fall<AngebotModel>(u"angebot"_s),
        fall<AuftragModel>(u"auftrag"_s),
        fall<RechnungModel>(u"rechnung"_s),
        fall<WartungsvertragModel>(u"wartungsvertrag"_s),
    };
    return f;
}

// the kinds stored in one layout only: every key filled, as the build before their shared
// frame wrote them
const QList<Fall> &nurVolle()
{
    static const QList<Fall> f {
        fall<ReklamationModel>(u"reklamation"_s),
        fall<RetoureModel>(u"retoure"_s),
        fall<LieferantAngebotModel>(u"lieferantangebot"_s),
        fall<EingangsRechnungModel>(u"eingangsrechnung"_s),
        fall<AnfrageModel>(u"anfrage"_s),
        fall<BestellungModel>(u"bestellung"_s),
        fall<AusgangsLieferscheinModel>(u"ausgangslieferschein"_s),
    };
    return f;
}

// An incoming invoice's payment and release times are written with their zone since other
// devices and the cloud's rules compare them; the earlier build's local time reads as the same
// moment and is written again in UTC. Everything else stays as that build wrote it.
QByteArray wieNeuGeschrieben(const QString &art, QByteArray text)
{
    if (art != u"eingangsrechnung"_s)
        return text;
    const QByteArray lokal = "2026-03-05T10:15:00.000";
    const QByteArray utc = QDateTime::fromString(QString::fromLatin1(lokal), Qt::ISODateWithMs)
                               .toUTC()
                               .toString(Qt::ISODateWithMs)
                               .toLatin1();
    for (const char *schluessel : {"bezahltAm", "freigegebenAm"})
        text.replace("\"" + QByteArray(schluessel) + "\": \"" + lokal + "\"",
                     "\"" + QByteArray(schluessel) + "\": \"" + utc + "\"");
    return text;
}

TEST(BelegDateien, VolleDateienBleibenByteGleich)
{
    for (const Fall &f : faelle() + nurVolle()) {
        SCOPED_TRACE(f.art.toStdString());
        const QByteArray text = datei(f.art + u"_voll.json"_s);
        const QByteArray erwartet = wieNeuGeschrieben(f.art, text);
        const auto [baum, band] = f.rundreise(text);
        EXPECT_EQ(baum, erwartet);
        EXPECT_EQ(band, erwartet);
        // what this build wrote reads back to itself
        EXPECT_EQ(f.rundreise(erwartet).first, erwartet);
    }
}

TEST(BelegDateien, AlteFormenLesenSichWieFrueher)
{
    for (const Fall &f : faelle()) {
        SCOPED_TRACE(f.art.toStdString());
        const QByteArray erwartet = datei(f.art + u"_alt.geschrieben.json"_s);
        const auto [baum, band] = f.rundreise(datei(f.art + u"_alt.json"_s));
        EXPECT_EQ(baum, erwartet);
        EXPECT_EQ(band, erwartet);
        // and what they became is stable
        EXPECT_EQ(f.rundreise(erwartet).first, erwartet);
    }
}

// A document's creation and change time, which other devices merge by and both backends' rules
// read, is written with its zone: a time set now in UTC with "Z", one with an offset another
// writer gave as the same instant in UTC. One without zone (the earlier builds') reads as the
// local time and stays as written, above. Summer and winter, whichever zone the test runs in.
template <typename T> void stempelTragenIhreZone(const QString &art)
{
    SCOPED_TRACE(art.toStdString());
    const QByteArray voll = datei(art + u"_voll.json"_s);
    const auto stempelText = [](const json::Json &j) {
        return std::pair {QString::fromStdString(j["erstelltAm"].get<std::string>()),
                          QString::fromStdString(j["geaendertAm"].get<std::string>())};
    };
    for (const QDate tag : {QDate(2026, 1, 2), QDate(2026, 7, 2)}) {
        SCOPED_TRACE(tag.toString(Qt::ISODate).toStdString());
        T a = json::leseText<T>(voll);
        a.erstelltAm = QDateTime(tag, QTime(0, 15));
        a.geaendertAm = QDateTime(tag, QTime(23, 45));
        const json::Json geschriebenNeu = json::schreibe(a);
        const auto [erstellt, geaendert] = stempelText(geschriebenNeu);
        EXPECT_EQ(erstellt, a.erstelltAm.toUTC().toString(Qt::ISODateWithMs));
        EXPECT_EQ(geaendert, a.geaendertAm.toUTC().toString(Qt::ISODateWithMs));
        EXPECT_TRUE(erstellt.endsWith(u'Z'));
        // read back: the same instant on the same local wall clock, written the same again
        const QByteArray text = QByteArray::fromStdString(geschriebenNeu.dump());
        for (const T &gelesen : {json::lese<T>(json::lies(text)), json::leseText<T>(text)}) {
            EXPECT_EQ(gelesen.erstelltAm, a.erstelltAm);
            EXPECT_EQ(gelesen.erstelltAm.toLocalTime().date(), tag);
            EXPECT_EQ(gelesen.erstelltAm.toLocalTime().time(), QTime(0, 15));
            EXPECT_EQ(gelesen.geaendertAm, a.geaendertAm);
            EXPECT_EQ(stempelText(json::schreibe(gelesen)), stempelText(geschriebenNeu));
        }
    }
    // another writer's offset: the instant, in UTC
    static const QRegularExpression stempel(u"(?<=\"erstelltAm\": \"|\"geaendertAm\": \")[^\"]*"_s);
    const QByteArray mitVersatz =
        QString::fromUtf8(voll).replace(stempel, u"2026-07-02T00:15:00.000+02:00"_s).toUtf8();
    const QDateTime utc(QDate(2026, 7, 1), QTime(22, 15), QTimeZone::utc());
    for (const T &gelesen :
         {json::lese<T>(json::lies(mitVersatz)), json::leseText<T>(mitVersatz)}) {
        EXPECT_EQ(gelesen.erstelltAm, utc);
        EXPECT_EQ(stempelText(json::schreibe(gelesen)),
                  std::pair(u"2026-07-01T22:15:00.000Z"_s, u"2026-07-01T22:15:00.000Z"_s));
    }
}

TEST(BelegDateien, StempelTragenIhreZone)
{
    stempelTragenIhreZone<AngebotModel>(u"angebot"_s);
    stempelTragenIhreZone<AuftragModel>(u"auftrag"_s);
    stempelTragenIhreZone<RechnungModel>(u"rechnung"_s);
    stempelTragenIhreZone<WartungsvertragModel>(u"wartungsvertrag"_s);
    stempelTragenIhreZone<ReklamationModel>(u"reklamation"_s);
    stempelTragenIhreZone<RetoureModel>(u"retoure"_s);
    stempelTragenIhreZone<LieferantAngebotModel>(u"lieferantangebot"_s);
    stempelTragenIhreZone<EingangsRechnungModel>(u"eingangsrechnung"_s);
    stempelTragenIhreZone<AnfrageModel>(u"anfrage"_s);
    stempelTragenIhreZone<BestellungModel>(u"bestellung"_s);
    stempelTragenIhreZone<AusgangsLieferscheinModel>(u"ausgangslieferschein"_s);
}

// A kind's own date an earlier file holds unreadable is taken from the creation time, and written
// in the dates' local form as before, whichever form the creation time stands in.
TEST(BelegDateien, DatumAusDerErstellzeitBleibtOhneZone)
{
    const struct
    {
        QString art;
        const char *datum;
        std::function<json::Json(const QByteArray &)> rundreise;
    } faelle[] = {
        {u"bestellung"_s,
         "datum",
         [](const QByteArray &t) { return json::schreibe(json::leseText<BestellungModel>(t)); }},
        {u"ausgangslieferschein"_s,
         "lieferdatum",
         [](const QByteArray &t) {
             return json::schreibe(json::leseText<AusgangsLieferscheinModel>(t));
         }},
        {u"wartungsvertrag"_s,
         "startDatum",
         [](const QByteArray &t) {
             return json::schreibe(json::leseText<WartungsvertragModel>(t));
         }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.art.toStdString());
        json::Json ohne = json::lies(datei(f.art + u"_voll.json"_s));
        ohne[f.datum] = "";
        const json::Json geschrieben = f.rundreise(QByteArray::fromStdString(ohne.dump()));
        EXPECT_EQ(geschrieben[f.datum], ohne["erstelltAm"]);
        EXPECT_FALSE(
            QString::fromStdString(geschrieben[f.datum].get<std::string>()).endsWith(u'Z'));
    }
}

} // namespace belegdateien
