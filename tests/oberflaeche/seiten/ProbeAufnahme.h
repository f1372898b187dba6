#pragma once

#include "plattform/audio/Audiorekorder.h"
#include "plattform/audio/Transkription.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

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
