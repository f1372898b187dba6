#include "logik/kunden/AufnahmeAblauf.h"

#include "plattform/TestUhr.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace aufnahmeablauftest {

// A recorder that writes a small file when asked to stop, fails on demand or never answers.
class ProbeRekorder final : public Audiorekorder
{
public:
    bool berechtigung = true;
    bool geraet = true;
    bool startGeht = true;
    enum class Stopp { datei, fehler, nie } stopp = Stopp::datei;
    QString ziel;
    int stopps = 0;

    bool hatBerechtigung() override { return berechtigung; }
    bool hatGeraet() override { return geraet; }
    bool starte(const AufnahmeKonfiguration &k, const QString &z) override
    {
        EXPECT_EQ(k.abtastrateHz, 16'000);
        ziel = z;
        return startGeht;
    }
    void stoppe() override
    {
        ++stopps;
        if (stopp == Stopp::nie)
            return;
        if (stopp == Stopp::fehler) {
            emit gestoppt(std::nullopt);
            return;
        }
        QFile f(ziel);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("m4a");
        f.close();
        emit gestoppt(ziel);
    }
};

// A transcription that answers when told, or never.
class ProbeTranskription final : public Transkription
{
public:
    bool da = true;
    Antwort offen;
    QStringList teilnehmer;
    bool verfuegbar() const override { return da; }
    void transkribiere(const QString &, const QStringList &t, Antwort a) override
    {
        teilnehmer = t;
        offen = std::move(a);
    }
};

struct Umgebung
{
    QTemporaryDir tmp;
    TestUhr uhr;
    ProbeRekorder rekorder;
    ProbeTranskription transkription;
    std::unique_ptr<AufnahmeAblauf> ablauf = std::make_unique<AufnahmeAblauf>(
        rekorder, transkription, uhr, AufnahmeAblauf::Optionen {tmp.path()});
};

} // namespace aufnahmeablauftest

using aufnahmeablauftest::ProbeRekorder;
using aufnahmeablauftest::Umgebung;
using Phase = AufnahmeAblauf::Phase;

// 61 counted seconds, a transcript taken over, the note finished with its speakers.
TEST(AufnahmeAblauf, AufnahmeMitTranskript)
{
    Umgebung e;
    ASSERT_EQ(e.ablauf->starte(), std::nullopt);
    EXPECT_EQ(e.ablauf->phase(), Phase::aufnahme);
    e.uhr.vorspulen(61'000);
    EXPECT_EQ(e.ablauf->sekunden(), 61);
    e.ablauf->stoppe({u"Anna"_s, u" "_s, u"Carl"_s});
    ASSERT_EQ(e.ablauf->phase(), Phase::transkription);
    EXPECT_EQ(e.transkription.teilnehmer, (QStringList {u"Anna"_s, u"Carl"_s}));
    AudioTranskriptionsErgebnis r;
    r.sprecher = {u"S1"_s};
    r.segmente = {{u"S1"_s, u"Hallo"_s, 0, 500}};
    e.transkription.offen(r);
    ASSERT_EQ(e.ablauf->phase(), Phase::zuordnung);
    const auto n = e.ablauf->notiz(
        {}, QDateTime(QDate(2026, 3, 5), QTime(9, 0)), {u"Anna"_s}, u"Besprechung"_s);
    EXPECT_EQ(n.titel, u"Besprechung 05.03.26"_s);
    EXPECT_EQ(n.dauerSekunden, 61);
    EXPECT_EQ(n.status, NotizenStatus::abgeschlossen);
    ASSERT_EQ(n.sprecher.size(), 1);
    EXPECT_EQ(n.sprecher[0].name, u"Anna"_s);
    ASSERT_TRUE(n.audioPfad);
    EXPECT_TRUE(QFile::exists(*n.audioPfad));
    e.ablauf->uebergeben();
    e.ablauf.reset();
    EXPECT_TRUE(QFile::exists(*n.audioPfad)) << "the saved note's file stays";
}

// Every phase has an exit: refused microphone, failed or silent stop, failed, silent or
// unavailable transcription; none leaves a finished note without a transcript.
TEST(AufnahmeAblauf, JedePhaseHatEinenAusweg)
{
    // A refusal asks for the settings, a missing device for a microphone; neither starts.
    const struct
    {
        bool berechtigung, geraet, startGeht;
        QString text;
    } abweisungen[] = {
        {false,
         true,
         true,
         u"Mikrofon-Zugriff verweigert – bitte in den Einstellungen aktivieren."_s},
        {false,
         false,
         true,
         u"Mikrofon-Zugriff verweigert – bitte in den Einstellungen aktivieren."_s},
        {true,
         false,
         true,
         u"Mikrofon-Fehler: Kein Mikrofon gefunden — bitte ein Mikrofon anschließen."_s},
        {true, true, false, u"Mikrofon-Fehler: Die Aufnahme konnte nicht gestartet werden."_s},
    };
    for (const auto &f : abweisungen) {
        Umgebung e;
        e.rekorder.berechtigung = f.berechtigung;
        e.rekorder.geraet = f.geraet;
        e.rekorder.startGeht = f.startGeht;
        EXPECT_EQ(e.ablauf->starte(), f.text);
        EXPECT_EQ(e.ablauf->phase(), Phase::vorbereitung);
        EXPECT_FALSE(e.ablauf->audioPfad());
    }
    for (const auto stopp : {ProbeRekorder::Stopp::fehler, ProbeRekorder::Stopp::nie}) {
        Umgebung e;
        e.rekorder.stopp = stopp;
        ASSERT_EQ(e.ablauf->starte(), std::nullopt);
        e.ablauf->stoppe({});
        e.uhr.vorspulen(10'000);
        EXPECT_EQ(e.ablauf->phase(), Phase::zuordnung);
        EXPECT_TRUE(e.ablauf->hinweis().contains(u"nicht beendet"_s));
        EXPECT_FALSE(e.ablauf->audioPfad());
    }
    {
        Umgebung e;
        ASSERT_EQ(e.ablauf->starte(), std::nullopt);
        e.ablauf->stoppe({});
        e.transkription.offen(u"Dienst antwortet nicht"_s);
        EXPECT_EQ(e.ablauf->phase(), Phase::zuordnung);
        EXPECT_TRUE(e.ablauf->hinweis().startsWith(u"Transkription fehlgeschlagen: Dienst"_s));
        EXPECT_EQ(e.ablauf->notiz({}, {}, {}, u"B"_s).status, NotizenStatus::aufnahme);
    }
    {
        Umgebung e;
        ASSERT_EQ(e.ablauf->starte(), std::nullopt);
        e.ablauf->stoppe({});
        e.uhr.vorspulen(180'000);
        EXPECT_EQ(e.ablauf->phase(), Phase::zuordnung);
        // the late answer of the abandoned run changes nothing
        AudioTranskriptionsErgebnis spaet;
        spaet.sprecher = {u"X"_s};
        e.transkription.offen(spaet);
        EXPECT_TRUE(e.ablauf->ergebnis().sprecher.isEmpty());
    }
    {
        Umgebung e;
        e.transkription.da = false;
        ASSERT_EQ(e.ablauf->starte(), std::nullopt);
        e.ablauf->stoppe({});
        EXPECT_EQ(e.ablauf->phase(), Phase::zuordnung);
        EXPECT_TRUE(e.ablauf->hinweis().contains(u"nicht verfügbar"_s));
        EXPECT_TRUE(e.ablauf->audioPfad());
    }
}

// Discarding removes the recording, also while it still runs and when the dialog just closes.
TEST(AufnahmeAblauf, VerwerfenEntferntDieAufnahme)
{
    {
        Umgebung e;
        ASSERT_EQ(e.ablauf->starte(), std::nullopt);
        e.ablauf->stoppe({});
        e.transkription.offen(AudioTranskriptionsErgebnis {});
        const QString pfad = *e.ablauf->audioPfad();
        ASSERT_TRUE(QFile::exists(pfad));
        e.ablauf->verwerfen();
        EXPECT_FALSE(QFile::exists(pfad));
        EXPECT_EQ(e.ablauf->phase(), Phase::fertig);
    }
    {
        Umgebung e;
        ASSERT_EQ(e.ablauf->starte(), std::nullopt);
        const QString ziel = e.rekorder.ziel;
        e.ablauf.reset();
        EXPECT_EQ(e.rekorder.stopps, 1);
        EXPECT_FALSE(QFile::exists(ziel));
    }
}
