#include "provider/planung/KiPlacementNotifier.h"

#include "hilfen/LoopbackHttp.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "plattform/Warten.h"
#include "plattform/ki/GeminiTextDienst.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Wraps the proposal text as the service answers it, code fences included.
QByteArray kiAntwort(const QByteArray &text)
{
    json::Json teil = json::Json::object();
    teil["text"] = text.toStdString();
    json::Json j = json::Json::object();
    j["candidates"] =
        json::Json::array({json::Json {{"content", {{"parts", json::Json::array({teil})}}}}});
    return json::schreibe(j);
}

const QByteArray kiSechs =
    "```json\n{\"positionen\":["
    "{\"leuchten_id\":\"dl\",\"position_m\":[1,1.25],\"montagehoehe_m\":2.8},"
    "{\"leuchten_id\":\"dl\",\"position_m\":[3,1.25],\"montagehoehe_m\":2.8},"
    "{\"leuchten_id\":\"dl\",\"position_m\":[5,1.25],\"montagehoehe_m\":2.8},"
    "{\"leuchten_id\":\"dl\",\"position_m\":[1,3.75],\"montagehoehe_m\":2.8},"
    "{\"leuchten_id\":\"dl\",\"position_m\":[3,3.75],\"montagehoehe_m\":2.8},"
    "{\"leuchten_id\":\"dl\",\"position_m\":[5,3.75],\"montagehoehe_m\":2.8}],"
    "\"konfidenz\":0.8}\n```";

struct KiUmgebung
{
    LoopbackHttp server;
    QNetworkAccessManager netz;
    GeminiTextDienst dienst;
    KiAutoPlacementService service {dienst};
    RaumModel raum;
    QList<LeuchtenInstanz> geschrieben;
    Ausgang schreibAusgang = Ausgang::angewendet;
    KiPlacementNotifier notifier;

    explicit KiUmgebung(std::function<LoopbackHttp::Antwort(const LoopbackHttp::Anfrage &)> antwort,
                        QString schluessel = u"geheim/1"_s,
                        int fristMs = GeminiTextDienst::standardFristMs)
        : server(std::move(antwort))
        , dienst(netz, server.basis(), std::move(schluessel), fristMs)
        , notifier(service, dienste())
    {
        raum.id = u"r"_s;
        raum.deckenhoehe = 2.8;
        raum.polygon = {{0, 0}, {300, 0}, {300, 250}, {0, 250}};
    }

    KiPlacementNotifier::Dienste dienste()
    {
        KiPlacementNotifier::Dienste d;
        d.findeRaum = [this](const KiPlacementRaumAdresse &a) -> std::optional<RaumModel> {
            return a.raumId == raum.id ? std::optional(raum) : std::nullopt;
        };
        d.leuchten = [] {
            LeuchteModel l;
            l.id = u"dl"_s;
            return QList<LeuchteModel> {l};
        };
        d.emSoll = [](const QString &) { return std::optional<int>(500); };
        d.schreibe = [this](const KiPlacementRaumAdresse &, const QList<LeuchtenInstanz> &l) {
            geschrieben = l;
            return QtFuture::makeReadyFuture(Aenderung {schreibAusgang, {}});
        };
        return d;
    }

    void frage(const QString &raumId = u"r"_s)
    {
        QFuture<void> f = notifier.vorschlagFuerRaum({u"p"_s, u"g"_s, u"b"_s, u"e"_s, raumId});
        (void)warten::bis([&] { return f.isFinished(); }, 10000);
    }
};

LoopbackHttp::Antwort kiStatus(int status, QByteArray koerper)
{
    LoopbackHttp::Antwort a;
    a.status = status;
    a.koerper = std::move(koerper);
    return a;
}

} // namespace

TEST(KiPlacement, AnfrageUndGueltigerVorschlag)
{
    KiUmgebung u([](const LoopbackHttp::Anfrage &) { return kiStatus(200, kiAntwort(kiSechs)); });
    u.frage();
    ASSERT_EQ(u.server.anfragen().size(), 1);
    const LoopbackHttp::Anfrage &a = u.server.anfragen()[0];
    EXPECT_EQ(a.methode, "POST");
    const QUrl url(QString::fromUtf8(a.pfad));
    EXPECT_EQ(url.path(), u"/v1beta/models/gemini-2.5-flash:generateContent"_s);
    EXPECT_EQ(QUrlQuery(url).queryItemValue(u"key"_s, QUrl::FullyDecoded), u"geheim/1"_s);
    EXPECT_EQ(a.kopf.value("content-type"), "application/json");
    EXPECT_TRUE(json::lies(a.koerper)["contents"][0]["parts"][0]["text"].is_string());

    EXPECT_EQ(u.notifier.zustand().status, KiPlacementStatus::erfolg);
    ASSERT_EQ(u.notifier.zustand().vorschlag->positionen.size(), 6);
    EXPECT_EQ(u.notifier.zustand().vorschlag->konfidenz, 0.8);

    // a take-over refused by the store keeps the proposal; a stored one ends idle
    u.schreibAusgang = Ausgang::konflikt;
    QFuture<Aenderung> antwort = u.notifier.anwenden();
    QCoreApplication::processEvents();
    EXPECT_EQ(antwort.result().ausgang, Ausgang::konflikt);
    EXPECT_EQ(u.notifier.zustand().status, KiPlacementStatus::erfolg);
    u.schreibAusgang = Ausgang::angewendet;
    antwort = u.notifier.anwenden();
    QCoreApplication::processEvents();
    EXPECT_EQ(antwort.result().ausgang, Ausgang::angewendet);
    EXPECT_EQ(u.notifier.zustand().status, KiPlacementStatus::idle);
    EXPECT_EQ(u.geschrieben.size(), 6);
    EXPECT_EQ(u.notifier.anwenden().result().fehler,
              u"Kein Vorschlag aktiv — bitte zuerst KI-Vorschlag holen."_s);
}

TEST(KiPlacement, FehlerMeldungen)
{
    struct Fall
    {
        const char *name;
        LoopbackHttp::Antwort antwort;
        QString meldungBeginn;
    };
    const Fall faelle[] = {
        {"503", kiStatus(503, "busy"), u"KI-Anfrage fehlgeschlagen (HTTP 503)."_s},
        {"ohne candidates", kiStatus(200, "{}"), u"KI-Antwort konnte nicht gelesen werden: "_s},
        {"kein JSON",
         kiStatus(200, kiAntwort("Hier ist mein Vorschlag")),
         u"KI-Antwort konnte nicht gelesen werden: "_s},
        {"leer",
         kiStatus(200, kiAntwort("{\"positionen\":[]}")),
         u"KI hat keine Positionen vorgeschlagen"_s},
        {"falsche Form",
         kiStatus(200, kiAntwort("{\"positionen\":5}")),
         u"KI-Anfrage fehlgeschlagen: "_s},
        {"alle verworfen",
         kiStatus(200,
                  kiAntwort("{\"positionen\":[{\"leuchten_id\":\"x\",\"position_m\":[1,1]}]}")),
         u"KI-Vorschlag enthielt keine gültigen Positionen. Position 1: leuchten_id \"x\""_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        logbuch::Mitschnitt log;
        KiUmgebung u([&f](const LoopbackHttp::Anfrage &) { return f.antwort; });
        u.frage();
        EXPECT_EQ(u.notifier.zustand().status, KiPlacementStatus::fehler);
        EXPECT_TRUE(u.notifier.zustand().fehlerMeldung->startsWith(f.meldungBeginn))
            << u.notifier.zustand().fehlerMeldung->toStdString();
        // the key never reaches the log
        for (const QString &zeile : log.zeilen())
            EXPECT_FALSE(zeile.contains(u"geheim"_s));
    }
    logbuch::Mitschnitt log;
    KiUmgebung u([](const LoopbackHttp::Anfrage &) { return kiStatus(503, "busy"); });
    u.frage();
    EXPECT_TRUE(log.enthaelt(u"[KiAutoPlacement] REST-Fehler: 503 busy"_s));
}

TEST(KiPlacement, OhneSchluesselPolygonOderRaumKeineAnfrage)
{
    const auto antwort = [](const LoopbackHttp::Anfrage &) {
        return kiStatus(200, kiAntwort(kiSechs));
    };
    KiUmgebung ohneSchluessel(antwort, QString());
    ohneSchluessel.frage();
    EXPECT_EQ(ohneSchluessel.notifier.zustand().fehlerMeldung,
              u"Die KI-Leuchtenplatzierung ist auf diesem Gerät nicht verfügbar."_s);

    KiUmgebung zweiPunkte(antwort);
    zweiPunkte.raum.polygon = {{0, 0}, {100, 0}};
    zweiPunkte.frage();
    EXPECT_EQ(zweiPunkte.notifier.zustand().fehlerMeldung,
              u"Raum hat kein gültiges Polygon — bitte zuerst zeichnen."_s);

    KiUmgebung weg(antwort);
    weg.frage(u"anderer"_s);
    EXPECT_EQ(weg.notifier.zustand().fehlerMeldung,
              u"Raum nicht gefunden — bitte Projekt neu laden."_s);
    EXPECT_TRUE(ohneSchluessel.server.anfragen().isEmpty());
    EXPECT_TRUE(zweiPunkte.server.anfragen().isEmpty());
    EXPECT_TRUE(weg.server.anfragen().isEmpty());
}

// A service that never answers used to hold the waiting dialog for good; the request now ends
// after its time limit with a message.
TEST(KiPlacement, SchweigenderDienstEndetNachFrist)
{
    KiUmgebung u(
        [](const LoopbackHttp::Anfrage &) {
            LoopbackHttp::Antwort a;
            a.schweigen = true;
            return a;
        },
        u"k"_s,
        200);
    u.frage();
    EXPECT_EQ(u.notifier.zustand().status, KiPlacementStatus::fehler);
    EXPECT_TRUE(u.notifier.zustand().fehlerMeldung->startsWith(u"KI-Anfrage fehlgeschlagen: "_s));
}

// The service address is a setting and the key travels in its query: only https carries it,
// plain http only to this machine (a local stand-in), and a refused address sends nothing.
TEST(KiPlacement, SchluesselNurUeberHttps)
{
    struct Fall
    {
        const char *adresse;
        bool verfuegbar;
    };
    const Fall faelle[] = {
        {"https://generativelanguage.googleapis.com", true},
        {"https://ki.example:8443", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:8080", true},
        {"http://[::1]:8080", true},
        {"http://generativelanguage.googleapis.com", false},
        {"http://127.0.0.1.example", false},
        {"ftp://ki.example", false},
        {"file:///tmp/ki", false},
        {"https://", false},
        {"", false},
    };
    QNetworkAccessManager netz;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.adresse);
        GeminiTextDienst dienst(netz, QString::fromLatin1(f.adresse), u"geheim"_s);
        EXPECT_EQ(dienst.verfuegbar(), f.verfuegbar);
        if (f.verfuegbar)
            continue;
        QFuture<KiTextAntwort> antwort = dienst.sende("{}");
        ASSERT_TRUE(antwort.isFinished());
        EXPECT_EQ(antwort.result().status, 0);
        EXPECT_FALSE(antwort.result().netzFehler.isEmpty());
    }
    // without a key nothing is available, whatever the address
    GeminiTextDienst ohne(netz, u"https://ki.example"_s, QString());
    EXPECT_FALSE(ohne.verfuegbar());
}
