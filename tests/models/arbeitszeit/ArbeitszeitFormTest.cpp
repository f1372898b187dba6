#include "models/arbeitszeit/ArbeitszeitForm.h"

#include "kern/json/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QTimeZone formZone("Europe/Berlin");

} // namespace

// A damaged list column yields no half day: one bad phase empties the phases, the other lists
// of the row are unaffected.
TEST(ArbeitszeitForm, EineUnlesbarePhaseLeertDieListe)
{
    const QByteArray gut = R"([{"id":"p1","typ":"buero","start":"2026-03-02T06:58:11.204Z"}])";
    const QByteArray schlecht = R"([{"id":"p1","typ":"buero","start":"2026-03-02T06:58:11Z"},
                                    {"id":"p2","typ":"pause","start":"gestern"}])";
    EXPECT_EQ(arbeitszeitform::phasenAus(gut, formZone).size(), 1);
    EXPECT_TRUE(arbeitszeitform::phasenAus(schlecht, formZone).isEmpty());
    EXPECT_TRUE(arbeitszeitform::phasenAus("{}", formZone).isEmpty());
    EXPECT_TRUE(arbeitszeitform::phasenAus("kein json", formZone).isEmpty());
    EXPECT_TRUE(arbeitszeitform::phasenAus({}, formZone).isEmpty());
    const QByteArray punkte =
        R"([{"zeitpunkt":"2026-03-02T07:00:00","latitude":52,"longitude":13.4}])";
    ASSERT_EQ(arbeitszeitform::gpsAus(punkte, formZone).size(), 1);
    EXPECT_DOUBLE_EQ(arbeitszeitform::gpsAus(punkte, formZone).first().latitude, 52.0);
}

TEST(ArbeitszeitForm, DienstreiseWirdAussendienstUndUnbekanntesBuero)
{
    EXPECT_EQ(arbeitszeitform::typAus(u"dienstreise"_s), ArbeitszeitPhaseTyp::aussendienst);
    EXPECT_EQ(arbeitszeitform::typAus(u"urlaub"_s), ArbeitszeitPhaseTyp::buero);
    EXPECT_EQ(arbeitszeitform::typAus({}), ArbeitszeitPhaseTyp::buero);
    const auto phasen = arbeitszeitform::phasenAus(
        R"([{"id":"p","typ":"dienstreise","start":"2026-03-02T07:00:00Z"}])", formZone);
    const json::Json zurueck = arbeitszeitform::phasenJson(phasen);
    EXPECT_EQ(zurueck[0]["typ"], "aussendienst");
}

// Instants are written in UTC and keep their order across the autumn change of time, where the
// wall clock shows 02:30 twice; a time without offset is a wall-clock time of the day's zone.
TEST(ArbeitszeitForm, ZeitenAlsUtcUndZonenloseAlsOrtszeit)
{
    const QDateTime erstes = QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC);
    const QDateTime zweites = erstes.addSecs(3600);
    EXPECT_EQ(arbeitszeitform::zeitText(erstes.toTimeZone(formZone)),
              u"2026-10-25T00:30:00.000Z"_s);
    EXPECT_EQ(erstes.toTimeZone(formZone).time(), zweites.toTimeZone(formZone).time());
    const auto a = arbeitszeitform::liesZeit(arbeitszeitform::zeitText(erstes), formZone);
    const auto b = arbeitszeitform::liesZeit(arbeitszeitform::zeitText(zweites), formZone);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->secsTo(*b), 3600);
    const auto lokal = arbeitszeitform::liesZeit(u"2026-03-02T07:58:11.204"_s, formZone);
    ASSERT_TRUE(lokal);
    EXPECT_EQ(lokal->toUTC(), QDateTime(QDate(2026, 3, 2), QTime(6, 58, 11, 204), Qt::UTC));
    EXPECT_FALSE(arbeitszeitform::liesZeit(u"02.03.2026"_s, formZone));
}

TEST(ArbeitszeitForm, CloudFormEinesLaufendenTagesOhneEnde)
{
    ArbeitszeitTag tag;
    tag.id = u"T1"_s;
    tag.mitarbeiterUid = u"u1"_s;
    tag.datum = u"2026-03-02"_s;
    tag.zeitzone = u"Europe/Berlin"_s;
    tag.start = QDateTime(QDate(2026, 3, 2), QTime(7, 0), formZone);
    ArbeitszeitPhase p;
    p.id = u"p"_s;
    p.start = *tag.start;
    tag.phasen = {p};
    tag.erstelltAm = tag.geaendertAm = *tag.start;
    const json::Json form = arbeitszeitform::cloudForm(tag);
    EXPECT_FALSE(form.contains("ende"));
    EXPECT_FALSE(form["phasen"][0].contains("ende"));
    EXPECT_FALSE(form.contains("syncStatus"));
    EXPECT_EQ(form["start"], "2026-03-02T06:00:00.000Z");
    EXPECT_EQ(form["zeitzone"], "Europe/Berlin");
}

// The times a staff record cannot do without: read into their fields, or the row is refused
// with the record's name and id, also for a row without an id where the kind needs one.
TEST(ArbeitszeitForm, PflichtZeitenOderKeinSatz)
{
    struct Fall
    {
        const char *was;
        QVariantMap zeile;
        QString id;
        bool idPflicht;
        QString fehler;
    };
    const QVariantMap gut {{u"beginn_iso"_s, u"2026-03-11T07:00:00.000Z"_s},
                           {u"geaendert_iso"_s, u"2026-03-10T08:00:00.000Z"_s}};
    QVariantMap kaputt = gut;
    kaputt[u"geaendert_iso"_s] = u"gestern"_s;
    QVariantMap ohne = gut;
    ohne.remove(u"beginn_iso"_s);
    const Fall faelle[] = {
        {"lesbar", gut, u"t1"_s, true, {}},
        {"unlesbar", kaputt, u"t1"_s, true, u"Termin t1 hat keine lesbare Zeit."_s},
        {"fehlt", ohne, u"t1"_s, true, u"Termin t1 hat keine lesbare Zeit."_s},
        {"ohne id", gut, {}, true, u"Termin  hat keine lesbare Zeit."_s},
        {"ohne id erlaubt", gut, {}, false, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        QDateTime beginn;
        QDateTime geaendert;
        QString fehler;
        try {
            arbeitszeitform::pflichtZeiten(
                f.zeile,
                formZone,
                {{u"beginn_iso"_s, &beginn}, {u"geaendert_iso"_s, &geaendert}},
                u"Termin"_s,
                f.id,
                f.idPflicht);
        } catch (const std::exception &e) {
            fehler = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(fehler, f.fehler);
        if (f.fehler.isEmpty()) {
            EXPECT_EQ(beginn, QDateTime(QDate(2026, 3, 11), QTime(8, 0), formZone));
            EXPECT_EQ(beginn.timeZone(), formZone);
            EXPECT_EQ(geaendert, QDateTime(QDate(2026, 3, 10), QTime(9, 0), formZone));
        }
    }
}
