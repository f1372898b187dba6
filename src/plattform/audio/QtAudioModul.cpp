// The media backend of the audio recorder and player, built as a module of its own: only it
// links Qt Multimedia, so a program loads the sound server's libraries when it first records or
// plays.
#include "plattform/audio/AudioModul.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QObject>
#include <QUrl>
#include <QtGlobal>

#include <memory>
#include <utility>

namespace {

// AAC in an MPEG-4 audio container: the one encoding there is. Qt names no AAC profile; the
// encoders it drives write low complexity unless told otherwise.
QMediaFormat aacFormat()
{
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    return format;
}

bool hatGeraet()
{
    return !QMediaDevices::audioInputs().isEmpty();
}

bool hatAusgang()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool kannAac()
{
    return aacFormat().isSupported(QMediaFormat::Encode);
}

class QtAufnahme final : public audio::Aufnahme
{
public:
    explicit QtAufnahme(audio::AufnahmeRueckrufe rueckrufe)
        : m_rueckrufe(std::move(rueckrufe))
    {
        m_sitzung.setAudioInput(&m_eingang);
        m_sitzung.setRecorder(&m_rekorder);
        QObject::connect(&m_rekorder,
                         &QMediaRecorder::recorderStateChanged,
                         &m_empfaenger,
                         [this](QMediaRecorder::RecorderState zustand) {
                             if (zustand == QMediaRecorder::StoppedState && m_rueckrufe.beendet)
                                 m_rueckrufe.beendet();
                         });
        QObject::connect(&m_rekorder,
                         &QMediaRecorder::errorOccurred,
                         &m_empfaenger,
                         [this](QMediaRecorder::Error, const QString &text) {
                             if (m_rueckrufe.fehler)
                                 m_rueckrufe.fehler(text);
                         });
    }

    ~QtAufnahme() override
    {
        // Nobody listens any more; the recorder finishes the file on its own as far as it can.
        QObject::disconnect(&m_rekorder, nullptr, &m_empfaenger, nullptr);
        if (m_rekorder.recorderState() != QMediaRecorder::StoppedState)
            m_rekorder.stop();
        m_sitzung.setRecorder(nullptr);
        m_sitzung.setAudioInput(nullptr);
    }

    std::optional<QString> starte(const audio::AufnahmeEinstellungen &e,
                                  const QString &zielDatei) override
    {
        m_rekorder.setMediaFormat(aacFormat());
        // The bit rate counts only in this mode; the default aims at a quality instead.
        m_rekorder.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
        m_rekorder.setAudioBitRate(e.bitrateBitProSekunde);
        m_rekorder.setAudioSampleRate(e.abtastrateHz);
        m_rekorder.setAudioChannelCount(e.kanaele);
        m_rekorder.setOutputLocation(QUrl::fromLocalFile(zielDatei));
        m_eingang.setDevice(QMediaDevices::defaultAudioInput());
        m_rekorder.record();
        if (m_rekorder.error() != QMediaRecorder::NoError)
            return m_rekorder.errorString();
        return std::nullopt;
    }

    void stoppe() override { m_rekorder.stop(); }

    bool stehtStill() const override
    {
        return m_rekorder.recorderState() == QMediaRecorder::StoppedState;
    }

    QString ort() const override
    {
        const QUrl ort = m_rekorder.actualLocation();
        return ort.isLocalFile() ? ort.toLocalFile() : QString();
    }

private:
    audio::AufnahmeRueckrufe m_rueckrufe;
    QMediaCaptureSession m_sitzung;
    QAudioInput m_eingang;
    QMediaRecorder m_rekorder;
    // The connections' context, so that dropping them leaves the session's own alone.
    QObject m_empfaenger;
};

std::unique_ptr<audio::Aufnahme> neueAufnahme(audio::AufnahmeRueckrufe rueckrufe)
{
    return std::make_unique<QtAufnahme>(std::move(rueckrufe));
}

class QtWiedergabe final : public audio::Wiedergabe
{
public:
    explicit QtWiedergabe(audio::WiedergabeRueckrufe rueckrufe)
        : m_rueckrufe(std::move(rueckrufe))
    {
        m_spieler.setAudioOutput(&m_ausgang);
        const auto melden = [this] {
            if (m_rueckrufe.geaendert)
                m_rueckrufe.geaendert();
        };
        QObject::connect(&m_spieler, &QMediaPlayer::playbackStateChanged, &m_empfaenger, melden);
        QObject::connect(&m_spieler, &QMediaPlayer::positionChanged, &m_empfaenger, melden);
        QObject::connect(&m_spieler, &QMediaPlayer::durationChanged, &m_empfaenger, melden);
        QObject::connect(&m_spieler,
                         &QMediaPlayer::mediaStatusChanged,
                         &m_empfaenger,
                         [this, melden](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::InvalidMedia && m_rueckrufe.fehler)
                                 m_rueckrufe.fehler(m_spieler.errorString());
                             melden();
                         });
        QObject::connect(&m_spieler,
                         &QMediaPlayer::errorOccurred,
                         &m_empfaenger,
                         [this](QMediaPlayer::Error, const QString &text) {
                             if (m_rueckrufe.fehler)
                                 m_rueckrufe.fehler(text);
                         });
    }

    ~QtWiedergabe() override
    {
        QObject::disconnect(&m_spieler, nullptr, &m_empfaenger, nullptr);
        m_spieler.stop();
        m_spieler.setAudioOutput(nullptr);
    }

    void laden(const QString &datei) override { m_spieler.setSource(QUrl::fromLocalFile(datei)); }
    void spielen() override { m_spieler.play(); }
    void pausieren() override { m_spieler.pause(); }
    void stoppen() override { m_spieler.stop(); }
    void springeZu(qint64 positionMs) override { m_spieler.setPosition(positionMs); }

    bool spielt() const override { return m_spieler.playbackState() == QMediaPlayer::PlayingState; }
    bool pausiert() const override
    {
        return m_spieler.playbackState() == QMediaPlayer::PausedState;
    }
    bool laedt() const override
    {
        const auto status = m_spieler.mediaStatus();
        return status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::StalledMedia;
    }
    qint64 positionMs() const override { return m_spieler.position(); }
    qint64 dauerMs() const override { return m_spieler.duration(); }

private:
    audio::WiedergabeRueckrufe m_rueckrufe;
    QAudioOutput m_ausgang;
    QMediaPlayer m_spieler;
    QObject m_empfaenger;
};

std::unique_ptr<audio::Wiedergabe> neueWiedergabe(audio::WiedergabeRueckrufe rueckrufe)
{
    return std::make_unique<QtWiedergabe>(std::move(rueckrufe));
}

} // namespace

extern "C" Q_DECL_EXPORT const audio::Modul *quorvane_audiomodul()
{
    static const audio::Modul modul {
        audio::modulVersion, &hatGeraet, &kannAac, &neueAufnahme, &hatAusgang, &neueWiedergabe};
    return &modul;
}
