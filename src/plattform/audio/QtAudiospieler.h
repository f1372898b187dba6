#pragma once

#include "plattform/audio/Audiospieler.h"

#include <QString>

#include <memory>

namespace audio {
class Wiedergabe;
struct Modul;
} // namespace audio

// The player on Qt Multimedia: a file to the default output device, through the same audio
// module as the recorder (`audio::ladeModul`), loaded at the first file; without the module
// nothing plays and the log says why; so it is without any output device.
class QtAudiospieler final : public Audiospieler
{
public:
    explicit QtAudiospieler(QObject *parent = nullptr);
    // With the module at `modulPfad` instead of the one beside the program.
    explicit QtAudiospieler(QString modulPfad, QObject *parent = nullptr);
    ~QtAudiospieler() override;

    [[nodiscard]] bool laden(const QString &datei) override;
    void spielen() override;
    void pausieren() override;
    void stoppen() override;
    void springeZu(qint64 positionMs) override;

    [[nodiscard]] Zustand zustand() const override;
    [[nodiscard]] qint64 positionMs() const override;
    [[nodiscard]] qint64 dauerMs() const override;

private:
    QString m_modulPfad;
    const audio::Modul *m_modul = nullptr;
    bool m_modulVersucht = false;
    // Built at the first file, so that a sheet that never plays starts no media backend.
    std::unique_ptr<audio::Wiedergabe> m_wiedergabe;
};
