#include "provider/elektro/HakPlanung.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/projekte/ProjektListeZugang.h"

#include <QDate>
#include <QDateTime>
#include <QPromise>
#include <QTime>

#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace hakplanungtest {

// A project list that records what it is handed and answers conflict checks when told.
class HakFakeListe final : public ProjektListeZugang
{
public:
    QList<ProjektModel> liste;
    bool sofortScheitert = false;
    QList<std::shared_ptr<QPromise<bool>>> pruefungen;

    const QList<ProjektModel> &projekte() const override { return liste; }
    bool geladen() const override { return true; }
    void uebernehmen(const QList<ProjektModel> &neu,
                     Sicherung sicherung,
                     const std::optional<ProjektModel> &) override
    {
        if (sicherung == Sicherung::sofort && sofortScheitert)
            throw Fehler(u"Speichern fehlgeschlagen"_s);
        liste = neu;
    }
    QFuture<bool> konfliktPruefen(const QString &, const QString &) override
    {
        auto p = std::make_shared<QPromise<bool>>();
        p->start();
        pruefungen.append(p);
        return p->future();
    }
    void antworte(bool konflikt)
    {
        auto p = pruefungen.takeFirst();
        p->addResult(konflikt);
        p->finish();
    }
};

struct HakUmgebung
{
    HakFakeListe store;
    TestUhr uhr;
    ProjektOperationen rahmen {store, uhr};
    HakOperationen hak {rahmen};

    explicit HakUmgebung(bool kombiniert)
    {
        UnterverteilungInstanz uv;
        uv.id = u"uv"_s;
        uv.istHakErsatz = kombiniert;
        RaumModel raum;
        raum.id = u"r"_s;
        SonderverbraucherInstanz sv;
        sv.id = u"sv"_s;
        raum.sonderverbraucher = {sv};
        EtageModel e;
        e.id = u"e"_s;
        e.unterverteilungen = {uv};
        e.raeume = {raum};
        GebaeudeModel b;
        b.id = u"b"_s;
        b.etagen = {e};
        GrundstueckModel g;
        g.id = u"g"_s;
        g.gebaeude = {b};
        ProjektModel p;
        p.id = u"p"_s;
        p.grundstuecke = {g};
        p.geaendertAm = Zeitpunkt(QDateTime(QDate(2026, 1, 15), QTime(8, 0), Qt::UTC));
        p.erstelltAm = p.geaendertAm;
        store.liste = {p};
    }
    const GebaeudeModel &gebaeude() const { return store.liste[0].grundstuecke[0].gebaeude[0]; }
};

HakKonfiguration mitZaehlern(int n)
{
    HakKonfiguration k;
    k.zaehlerAnzahl = n;
    return k;
}

TEST(HakOperationen, GebaeudeOderKombinierteUvMitEhrlichemAusgang)
{
    HakUmgebung ohne(false);
    EXPECT_EQ(cloudtest::warte(
                  ohne.hak.gebaeudeKonfigurationSpeichern(u"p"_s, u"g"_s, u"b"_s, mitZaehlern(2))),
              SpeicherAusgang::geschrieben);
    EXPECT_EQ(ohne.gebaeude().hakKonfiguration, mitZaehlern(2));

    // the combined board's floor waits for its conflict check; a newer cloud copy skips it
    HakUmgebung kombi(true);
    auto konflikt =
        kombi.hak.gebaeudeKonfigurationSpeichern(u"p"_s, u"g"_s, u"b"_s, mitZaehlern(3));
    kombi.store.antworte(true);
    EXPECT_EQ(cloudtest::warte(konflikt), SpeicherAusgang::uebersprungen);
    EXPECT_FALSE(kombi.gebaeude().etagen[0].unterverteilungen[0].hakKonfiguration);
    auto gut = kombi.hak.gebaeudeKonfigurationSpeichern(u"p"_s, u"g"_s, u"b"_s, mitZaehlern(3));
    kombi.store.antworte(false);
    EXPECT_EQ(cloudtest::warte(gut), SpeicherAusgang::geschrieben);
    EXPECT_EQ(kombi.gebaeude().etagen[0].unterverteilungen[0].hakKonfiguration, mitZaehlern(3));
    EXPECT_FALSE(kombi.gebaeude().hakKonfiguration);

    kombi.store.sofortScheitert = true;
    EXPECT_EQ(cloudtest::warte(
                  kombi.hak.grundstueckKonfigurationSpeichern(u"p"_s, u"g"_s, mitZaehlern(4))),
              SpeicherAusgang::fehlgeschlagen);
    kombi.store.sofortScheitert = false;
    EXPECT_EQ(cloudtest::warte(
                  kombi.hak.grundstueckKonfigurationSpeichern(u"p"_s, u"weg"_s, mitZaehlern(4))),
              SpeicherAusgang::uebersprungen);
    EXPECT_EQ(
        cloudtest::warte(kombi.hak.sonderverbraucherZuweisen(u"p"_s, u"r"_s, u"sv"_s, u"uv"_s)),
        SpeicherAusgang::geschrieben);
    EXPECT_EQ(kombi.gebaeude().etagen[0].raeume[0].sonderverbraucher[0].zuweisungId, u"uv"_s);
}

// A NaN or infinite PV power used to reach the tree; the file then holds null where the
// reader wants a number. It is not stored, and what is stored reads back.
TEST(HakOperationen, NichtEndlicheLeistungWirdNichtGeschrieben)
{
    for (const double wert :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        HakUmgebung u(false);
        HakKonfiguration k;
        k.pvVorhanden = true;
        k.pvLeistungKWp = wert;
        EXPECT_EQ(cloudtest::warte(u.hak.gebaeudeKonfigurationSpeichern(u"p"_s, u"g"_s, u"b"_s, k)),
                  SpeicherAusgang::geschrieben);
        ASSERT_TRUE(u.gebaeude().hakKonfiguration);
        EXPECT_FALSE(u.gebaeude().hakKonfiguration->pvLeistungKWp);
        EXPECT_TRUE(u.gebaeude().hakKonfiguration->pvVorhanden);
        // as the next start reads the stored text
        const QByteArray text = json::schreibe(json::schreibe(u.store.liste[0]));
        EXPECT_FALSE(text.contains("\"pvLeistungKWp\""));
        EXPECT_EQ(json::leseText<ProjektModel>(text), u.store.liste[0]);
    }
}

TEST(HakVorschlagSpeicher, RechnetNurWennSichDasGrundstueckAendert)
{
    HakUmgebung u(false);
    HakVorschlagSpeicher speicher;
    const GrundstueckModel g = u.store.liste[0].grundstuecke[0];
    const auto erster = speicher.vorschlag(g, {});
    EXPECT_EQ(speicher.vorschlag(g, {}), erster);
    EXPECT_EQ(speicher.vorschlag(u.store.liste[0].grundstuecke[0], {}), erster);
    EXPECT_EQ(speicher.berechnungen(), 1);
    GrundstueckModel anders = g;
    anders.gebaeude[0].etagen[0].raeume[0].sonderverbraucher[0].absicherungA = 32;
    EXPECT_NE(speicher.vorschlag(anders, {}).gesamtLastW, erster.gesamtLastW);
    EXPECT_EQ(speicher.berechnungen(), 2);
    (void)speicher.vorschlag(anders, {{u"x"_s, 10.0}});
    EXPECT_EQ(speicher.berechnungen(), 3);
}

} // namespace hakplanungtest
