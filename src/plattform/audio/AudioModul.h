#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// The recorder's and the player's media backend is a module of its own (`quorvane_audio.so` in
// the program's folder), loaded at the first question about a microphone or the first file
// played: Qt Multimedia brings a dozen audio libraries (the sound server's client, its codecs)
// that every other start would load and relocate for nothing. Only the types below cross between
// program and module. Both are built together; the version guards against a module left over from
// another build.
namespace audio {

inline constexpr int modulVersion = 2;
inline constexpr auto modulDatei = u"quorvane_audio.so";
// The one name the module exports.
inline constexpr char modulEintritt[] = "quorvane_audiomodul";

struct AufnahmeEinstellungen
{
    int bitrateBitProSekunde = 0;
    int abtastrateHz = 0;
    int kanaele = 0;
};

// What the pipeline tells its owner, on the thread that made it.
struct AufnahmeRueckrufe
{
    // The encoder stopped, asked or by itself.
    std::function<void()> beendet;
    // The backend's own error text.
    std::function<void(const QString &)> fehler;
};

// One recording pipeline: input, session, encoder into AAC in MPEG-4 audio. Destroying it
// stops a running recording without a call back.
class Aufnahme
{
public:
    virtual ~Aufnahme() = default;
    // Begins writing `zielDatei`; the backend's error text when it did not begin.
    [[nodiscard]] virtual std::optional<QString> starte(const AufnahmeEinstellungen &einstellungen,
                                                        const QString &zielDatei) = 0;
    virtual void stoppe() = 0;
    [[nodiscard]] virtual bool stehtStill() const = 0;
    // The file the encoder wrote to, empty when it names none.
    [[nodiscard]] virtual QString ort() const = 0;
};

// What playing tells its owner, on the thread that made it.
struct WiedergabeRueckrufe
{
    // The state, the position or the length changed.
    std::function<void()> geaendert;
    // The file cannot be played; the backend's own error text.
    std::function<void(const QString &)> fehler;
};

// Plays one file to the default output device. Destroying it stops playing.
class Wiedergabe
{
public:
    virtual ~Wiedergabe() = default;
    virtual void laden(const QString &datei) = 0;
    virtual void spielen() = 0;
    virtual void pausieren() = 0;
    virtual void stoppen() = 0;
    virtual void springeZu(qint64 positionMs) = 0;
    [[nodiscard]] virtual bool spielt() const = 0;
    [[nodiscard]] virtual bool pausiert() const = 0;
    // Opening the file, or stalled for want of data.
    [[nodiscard]] virtual bool laedt() const = 0;
    [[nodiscard]] virtual qint64 positionMs() const = 0;
    [[nodiscard]] virtual qint64 dauerMs() const = 0;
};

struct Modul
{
    int version = 0;
    bool (*hatGeraet)() = nullptr;
    // Whether there is an encoder for AAC in MPEG-4 audio.
    bool (*kannAac)() = nullptr;
    std::unique_ptr<Aufnahme> (*neueAufnahme)(AufnahmeRueckrufe rueckrufe) = nullptr;
    // Whether there is any output device to play to; without one the media backend may crash
    // while it builds its pipeline.
    bool (*hatAusgang)() = nullptr;
    std::unique_ptr<Wiedergabe> (*neueWiedergabe)(WiedergabeRueckrufe rueckrufe) = nullptr;
};

using ModulEintritt = const Modul *(*)();

// The module in the running program's own folder: neither the working folder nor the loader's
// search path, where a module of another build could lie.
[[nodiscard]] QString modulPfad();
// Loads the module at `pfad` (absolute) once and keeps it; none when it is missing or does not
// fit, which is logged with its reason.
[[nodiscard]] const Modul *ladeModul(const QString &pfad);

} // namespace audio
