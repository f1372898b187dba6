#pragma once

#include <QObject>
#include <QString>

#include <optional>

// How a recording is encoded, and which processing the input applies before the encoder.
struct AufnahmeKonfiguration
{
    enum class Kodierung { aacLc };

    Kodierung kodierung = Kodierung::aacLc;
    int bitrateBitProSekunde = 128'000;
    int abtastrateHz = 44'100;
    int kanaele = 2;
    bool automatischeVerstaerkung = false;
    bool echoUnterdrueckung = false;
    bool rauschUnterdrueckung = false;

    bool operator==(const AufnahmeKonfiguration &) const = default;
};

// The settings of each use; one recorder serves them all. Every one is AAC-LC in ".m4a" with
// two channels and no processing of the input.
namespace aufnahmeart {

using K = AufnahmeKonfiguration::Kodierung;
// meetings and the project's documentation sheet: speech for the transcription
inline constexpr AufnahmeKonfiguration besprechung {
    K::aacLc, 128'000, 16'000, 2, false, false, false};
// chat voice messages and task voice memos
inline constexpr AufnahmeKonfiguration sprachnachricht {
    K::aacLc, 128'000, 44'100, 2, false, false, false};
// the spoken snippets of the onboarding and the settings pages
inline constexpr AufnahmeKonfiguration stimmprobe {
    K::aacLc, 64'000, 44'100, 2, false, false, false};

} // namespace aufnahmeart

// Records the microphone into a file. One recording at a time; stopping is asynchronous
// because the file is complete only once the encoder has flushed it.
class Audiorekorder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Audiorekorder() override = default;

    // Whether the microphone may be used: the user's or the system's consent, not the device.
    [[nodiscard]] virtual bool hatBerechtigung() = 0;
    // Whether there is any microphone to record from. A refusal and a missing device ask
    // different things of the user, so they are told apart.
    [[nodiscard]] virtual bool hatGeraet() = 0;
    // Begins recording into `zielDatei`, creating its folder; false when it could not begin.
    [[nodiscard]] virtual bool starte(const AufnahmeKonfiguration &konfiguration,
                                      const QString &zielDatei) = 0;
    // Ends the recording; `gestoppt` follows exactly once, also when nothing was recording.
    virtual void stoppe() = 0;

signals:
    // The file written, or none when nothing usable was recorded.
    void gestoppt(const std::optional<QString> &pfad);
};
