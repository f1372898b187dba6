#include "plattform/audio/QtAudiorekorder.h"

#include "kern/Log.h"
#include "plattform/Uhr.h"
#include "plattform/audio/AudioModul.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
constexpr auto audioTag = u"Audio";
// Flushing a few seconds of audio takes far less; after this the file is given up.
constexpr int stoppZeitlimitMs = 3000;
} // namespace

QtAudiorekorder::QtAudiorekorder(Uhr &uhr, QObject *parent)
    : QtAudiorekorder(uhr, audio::modulPfad(), parent)
{}

QtAudiorekorder::QtAudiorekorder(Uhr &uhr, QString modulPfad, QObject *parent)
    : Audiorekorder(parent)
    , m_uhr(uhr)
    , m_modulPfad(std::move(modulPfad))
{}

QtAudiorekorder::~QtAudiorekorder()
{
    m_stoppZeitlimit.reset();
    abbauen();
}

const audio::Modul *QtAudiorekorder::modul()
{
    if (!std::exchange(m_modulVersucht, true))
        m_modul = audio::ladeModul(m_modulPfad);
    return m_modul;
}

void QtAudiorekorder::abbauen()
{
    // The pipeline finishes the file on its own as far as it can, and calls nobody back.
    m_aufnahme.reset();
}

bool QtAudiorekorder::hatBerechtigung()
{
    // The Linux desktop has no consent of its own for the microphone: whoever may open the
    // sound server may record. A missing device is `hatGeraet`'s question.
    return true;
}

bool QtAudiorekorder::hatGeraet()
{
    const audio::Modul *m = modul();
    return m && m->hatGeraet();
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
    const audio::Modul *m = modul();
    if (!m)
        return false;
    // Without an encoder for it the backend would record nothing and might never stop.
    if (!m->kannAac()) {
        logbuch::eintrag(QString::fromUtf16(audioTag), u"Kein AAC-Encoder verfügbar"_s);
        return false;
    }
    if (!m_aufnahme) {
        m_aufnahme = m->neueAufnahme({[this] { beendet(); },
                                      [this](const QString &text) {
                                          m_fehler = true;
                                          logbuch::eintrag(QString::fromUtf16(audioTag),
                                                           u"Aufnahme fehlgeschlagen: "_s + text);
                                      }});
    }
    m_ziel = ziel.absoluteFilePath();
    m_fehler = false;
    m_stoppGewuenscht = false;
    m_ergebnis.reset();
    const std::optional<QString> fehler = m_aufnahme->starte(
        {k.bitrateBitProSekunde, k.abtastrateHz, k.kanaele}, ziel.absoluteFilePath());
    if (m_fehler || fehler) {
        if (!m_fehler)
            logbuch::eintrag(QString::fromUtf16(audioTag),
                             u"Aufnahme fehlgeschlagen: "_s + *fehler);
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
    if (m_aufnahme->stehtStill()) {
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
    m_aufnahme->stoppe();
}

void QtAudiorekorder::beendet()
{
    if (!m_laeuft)
        return;
    m_laeuft = false;
    m_stoppZeitlimit.reset();
    std::optional<QString> pfad;
    if (!m_fehler) {
        const QString ort = m_aufnahme->ort();
        const QFileInfo datei(ort.isEmpty() ? m_ziel : ort);
        if (datei.exists() && datei.size() > 0)
            pfad = datei.absoluteFilePath();
    }
    if (!std::exchange(m_stoppGewuenscht, false)) {
        m_ergebnis = pfad;
        return;
    }
    emit gestoppt(pfad);
}
