#pragma once

#include "plattform/audio/Audiorekorder.h"

#include <QString>

#include <memory>

class Uhr;
class Wecker;

namespace audio {
class Aufnahme;
struct Modul;
} // namespace audio

// The recorder on Qt Multimedia: the default input device into an encoded file. The media
// backend is the audio module beside the program (`audio::ladeModul`), loaded at the first
// question about a microphone; without it nothing records and the log says why.
// Qt 6.4 offers no switches for automatic gain, echo cancellation or noise suppression; the
// input keeps whatever the platform's audio service applies.
class QtAudiorekorder final : public Audiorekorder
{
public:
    explicit QtAudiorekorder(Uhr &uhr, QObject *parent = nullptr);
    // With the module at `modulPfad` instead of the one beside the program.
    QtAudiorekorder(Uhr &uhr, QString modulPfad, QObject *parent = nullptr);
    ~QtAudiorekorder() override;

    // The desktop asks no permission of its own: an input device is all it takes.
    [[nodiscard]] bool hatBerechtigung() override;
    // Without the module the program has no microphone it could use: the pages say so, and
    // the log names the missing module.
    [[nodiscard]] bool hatGeraet() override;
    [[nodiscard]] bool starte(const AufnahmeKonfiguration &konfiguration,
                              const QString &zielDatei) override;
    void stoppe() override;

private:
    const audio::Modul *modul();
    void beendet();
    void abbauen();

    Uhr &m_uhr;
    QString m_modulPfad;
    const audio::Modul *m_modul = nullptr;
    bool m_modulVersucht = false;
    // Built at the first recording, so that a page that never records starts no media backend.
    std::unique_ptr<audio::Aufnahme> m_aufnahme;
    // A backend that cannot write the format may never finish stopping.
    std::unique_ptr<Wecker> m_stoppZeitlimit;
    QString m_ziel;
    bool m_laeuft = false;
    bool m_stoppGewuenscht = false;
    bool m_fehler = false;
    // What a recording that ended by itself left, handed out at the next stop.
    std::optional<QString> m_ergebnis;
};
