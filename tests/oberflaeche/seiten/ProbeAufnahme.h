#pragma once

#include "plattform/audio/Audiorekorder.h"
#include "plattform/audio/Audiospieler.h"
#include "plattform/audio/Transkription.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A recorder and a transcription the recording dialogs' tests script.
namespace probeaufnahme {

// What the recorders of one test did; the dialog owns and drops them.
struct RekorderProtokoll
{
    bool berechtigung = true;
    bool geraet = true;
    bool antwortet = true;
    QString ziel;
    std::optional<AufnahmeKonfiguration> konfiguration;
    int stopps = 0;
};

class ProbeRekorder final : public Audiorekorder
{
public:
    explicit ProbeRekorder(std::shared_ptr<RekorderProtokoll> p)
        : m_p(std::move(p))
    {}
    bool hatBerechtigung() override { return m_p->berechtigung; }
    bool hatGeraet() override { return m_p->geraet; }
    bool starte(const AufnahmeKonfiguration &k, const QString &ziel) override
    {
        m_p->ziel = ziel;
        m_p->konfiguration = k;
        return true;
    }
    void stoppe() override
    {
        ++m_p->stopps;
        if (!m_p->antwortet)
            return;
        QDir().mkpath(QFileInfo(m_p->ziel).path());
        QFile f(m_p->ziel);
        if (f.open(QIODevice::WriteOnly))
            f.write("m4a");
        f.close();
        emit gestoppt(m_p->ziel);
    }

private:
    std::shared_ptr<RekorderProtokoll> m_p;
};

// What the players of one test were told; the test moves the player on through `aktiv`.
struct SpielerProtokoll
{
    bool laedtGut = true;
    qint64 dauerMs = 75'000;
    qint64 positionMs = 0;
    Audiospieler::Zustand zustand = Audiospieler::Zustand::gestoppt;
    QStringList geladen;
    QList<qint64> spruenge;
    int stopps = 0;
    QPointer<Audiospieler> aktiv;
};

class ProbeSpieler final : public Audiospieler
{
public:
    explicit ProbeSpieler(std::shared_ptr<SpielerProtokoll> p)
        : m_p(std::move(p))
    {
        m_p->aktiv = this;
    }
    bool laden(const QString &datei) override
    {
        if (!m_p->laedtGut)
            return false;
        m_p->geladen << datei;
        m_p->positionMs = 0;
        m_p->zustand = Zustand::gestoppt;
        return true;
    }
    void spielen() override { setze(Zustand::spielt); }
    void pausieren() override { setze(Zustand::pausiert); }
    void stoppen() override
    {
        ++m_p->stopps;
        setze(Zustand::gestoppt);
    }
    void springeZu(qint64 ms) override
    {
        m_p->spruenge << ms;
        m_p->positionMs = ms;
        emit geaendert();
    }
    Zustand zustand() const override { return m_p->zustand; }
    qint64 positionMs() const override { return m_p->positionMs; }
    qint64 dauerMs() const override { return m_p->dauerMs; }
    // The test changed the protocol: tell the sheet as a real player would.
    void melde() { emit geaendert(); }
    void scheitere() { emit fehlgeschlagen(); }

private:
    void setze(Zustand z)
    {
        m_p->zustand = z;
        emit geaendert();
    }
    std::shared_ptr<SpielerProtokoll> m_p;
};

// A transcription that answers at once with two speakers.
class ProbeTranskription final : public Transkription
{
public:
    bool verfuegbar() const override { return true; }
    void transkribiere(const QString &, const QStringList &teilnehmer, Antwort antwort) override
    {
        gesehen = teilnehmer;
        AudioTranskriptionsErgebnis e;
        e.sprecher = {QStringLiteral("Sprecher A"), QStringLiteral("Sprecher B")};
        e.segmente = {
            {QStringLiteral("Sprecher A"), QStringLiteral("Wir brauchen mehr Licht."), 0, 3000},
            {QStringLiteral("Sprecher B"), QStringLiteral("Dann planen wir 500 lx."), 3000, 6000}};
        antwort(e);
    }
    QStringList gesehen;
};

} // namespace probeaufnahme
