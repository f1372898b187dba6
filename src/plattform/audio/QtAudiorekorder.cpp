#include "plattform/audio/QtAudiorekorder.h"

#include "kern/Log.h"
#include "plattform/Uhr.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QDir>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
constexpr auto audioTag = u"Audio";
// Flushing a few seconds of audio takes far less; after this the file is given up.
constexpr int stoppZeitlimitMs = 3000;
} // namespace

struct QtAudiorekorder::Teile
{
    QMediaCaptureSession sitzung;
    QAudioInput eingang;
    QMediaRecorder rekorder;

    Teile()
    {
        sitzung.setAudioInput(&eingang);
        sitzung.setRecorder(&rekorder);
    }
    ~Teile()
    {
        sitzung.setRecorder(nullptr);
        sitzung.setAudioInput(nullptr);
    }
};

QtAudiorekorder::QtAudiorekorder(Uhr &uhr, QObject *parent)
    : Audiorekorder(parent)
    , m_uhr(uhr)
{}

QtAudiorekorder::~QtAudiorekorder()
{
    m_stoppZeitlimit.reset();
    abbauen();
}

void QtAudiorekorder::abbauen()
{
    if (!m_teile)
        return;
    // Nobody listens any more; the recorder finishes the file on its own as far as it can.
    QObject::disconnect(&m_teile->rekorder, nullptr, this, nullptr);
    if (m_teile->rekorder.recorderState() != QMediaRecorder::StoppedState)
        m_teile->rekorder.stop();
    m_teile.reset();
}

bool QtAudiorekorder::hatBerechtigung()
{
    // The Linux desktop has no consent of its own for the microphone: whoever may open the
    // sound server may record. A missing device is `hatGeraet`'s question.
    return true;
}

bool QtAudiorekorder::hatGeraet()
{
    return !QMediaDevices::audioInputs().isEmpty();
}

bool QtAudiorekorder::starte(const AufnahmeKonfiguration &k, const QString &zielDatei)
{
    if (m_laeuft)
        return false;
    const QFileInfo ziel(zielDatei);
    if (!QDir().mkpath(ziel.absolutePath())) {
        logbuch::eintrag(QString::fromUtf16(audioTag),
                         u"Ordner nicht angelegt: "_s + ziel.absolutePath());
        return false;
    }
    // AAC in an MPEG-4 audio container: the one encoding there is. Qt names no AAC profile;
    // the encoders it drives write low complexity unless told otherwise.
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    // Without an encoder for it the backend would record nothing and might never stop.
    if (!format.isSupported(QMediaFormat::Encode)) {
        logbuch::eintrag(QString::fromUtf16(audioTag), u"Kein AAC-Encoder verfügbar"_s);
        return false;
    }
    if (!m_teile) {
        m_teile = std::make_unique<Teile>();
        QMediaRecorder *r = &m_teile->rekorder;
        connect(r,
                &QMediaRecorder::recorderStateChanged,
                this,
                [this](QMediaRecorder::RecorderState zustand) {
                    if (zustand == QMediaRecorder::StoppedState)
                        beendet();
                });
        connect(r,
                &QMediaRecorder::errorOccurred,
                this,
                [this](QMediaRecorder::Error, const QString &text) {
                    m_fehler = true;
                    logbuch::eintrag(QString::fromUtf16(audioTag),
                                     u"Aufnahme fehlgeschlagen: "_s + text);
                });
    }
    QMediaRecorder &r = m_teile->rekorder;
    r.setMediaFormat(format);
    // The bit rate counts only in this mode; the default aims at a quality instead.
    r.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    r.setAudioBitRate(k.bitrateBitProSekunde);
    r.setAudioSampleRate(k.abtastrateHz);
    r.setAudioChannelCount(k.kanaele);
    r.setOutputLocation(QUrl::fromLocalFile(ziel.absoluteFilePath()));
    m_teile->eingang.setDevice(QMediaDevices::defaultAudioInput());

    m_ziel = ziel.absoluteFilePath();
    m_fehler = false;
    m_stoppGewuenscht = false;
    m_ergebnis.reset();
    r.record();
    if (m_fehler || r.error() != QMediaRecorder::NoError) {
        if (!m_fehler)
            logbuch::eintrag(QString::fromUtf16(audioTag),
                             u"Aufnahme fehlgeschlagen: "_s + r.errorString());
        return false;
    }
    m_laeuft = true;
    return true;
}

void QtAudiorekorder::stoppe()
{
    if (!m_laeuft) {
        // Nothing runs (any more): hand out what a recording that ended by itself left.
        const std::optional<QString> pfad = std::exchange(m_ergebnis, std::nullopt);
        QMetaObject::invokeMethod(
            this, [this, pfad] { emit gestoppt(pfad); }, Qt::QueuedConnection);
        return;
    }
    m_stoppGewuenscht = true;
    if (m_teile->rekorder.recorderState() == QMediaRecorder::StoppedState) {
        beendet();
        return;
    }
    m_stoppZeitlimit = m_uhr.einmal(stoppZeitlimitMs, [this] {
        logbuch::eintrag(QString::fromUtf16(audioTag), u"Aufnahme endet nicht, verworfen"_s);
        m_fehler = true;
        beendet();
        // The next recording gets a fresh pipeline.
        abbauen();
    });
    m_teile->rekorder.stop();
}

void QtAudiorekorder::beendet()
{
    if (!m_laeuft)
        return;
    m_laeuft = false;
    m_stoppZeitlimit.reset();
    std::optional<QString> pfad;
    if (!m_fehler) {
        const QUrl ort = m_teile->rekorder.actualLocation();
        const QFileInfo datei(ort.isLocalFile() ? ort.toLocalFile() : m_ziel);
        if (datei.exists() && datei.size() > 0)
            pfad = datei.absoluteFilePath();
    }
    if (!std::exchange(m_stoppGewuenscht, false)) {
        m_ergebnis = pfad;
        return;
    }
    emit gestoppt(pfad);
}
