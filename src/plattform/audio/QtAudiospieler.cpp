#include "plattform/audio/QtAudiospieler.h"

#include "kern/Log.h"
#include "plattform/audio/AudioModul.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
constexpr auto spielerTag = u"Audio";
} // namespace

QtAudiospieler::QtAudiospieler(QObject *parent)
    : QtAudiospieler(audio::modulPfad(), parent)
{}

QtAudiospieler::QtAudiospieler(QString modulPfad, QObject *parent)
    : Audiospieler(parent)
    , m_modulPfad(std::move(modulPfad))
{}

QtAudiospieler::~QtAudiospieler() = default;

bool QtAudiospieler::laden(const QString &datei)
{
    const QFileInfo info(datei);
    if (!info.isFile()) {
        logbuch::eintrag(QString::fromUtf16(spielerTag), u"Datei zum Abspielen fehlt: "_s + datei);
        return false;
    }
    if (!std::exchange(m_modulVersucht, true))
        m_modul = audio::ladeModul(m_modulPfad);
    if (!m_modul)
        return false;
    if (!m_modul->hatAusgang()) {
        logbuch::eintrag(QString::fromUtf16(spielerTag), u"Kein Audioausgang zum Abspielen"_s);
        return false;
    }
    if (!m_wiedergabe) {
        m_wiedergabe =
            m_modul->neueWiedergabe({[this] { emit geaendert(); },
                                     [this](const QString &text) {
                                         logbuch::eintrag(QString::fromUtf16(spielerTag),
                                                          u"Abspielen fehlgeschlagen: "_s + text);
                                         emit fehlgeschlagen();
                                     }});
    }
    m_wiedergabe->laden(info.absoluteFilePath());
    return true;
}

void QtAudiospieler::spielen()
{
    if (m_wiedergabe)
        m_wiedergabe->spielen();
}

void QtAudiospieler::pausieren()
{
    if (m_wiedergabe)
        m_wiedergabe->pausieren();
}

void QtAudiospieler::stoppen()
{
    if (m_wiedergabe)
        m_wiedergabe->stoppen();
}

void QtAudiospieler::springeZu(qint64 positionMs)
{
    if (m_wiedergabe)
        m_wiedergabe->springeZu(std::max<qint64>(0, positionMs));
}

Audiospieler::Zustand QtAudiospieler::zustand() const
{
    if (!m_wiedergabe)
        return Zustand::gestoppt;
    if (m_wiedergabe->laedt())
        return Zustand::laedt;
    if (m_wiedergabe->spielt())
        return Zustand::spielt;
    if (m_wiedergabe->pausiert())
        return Zustand::pausiert;
    return Zustand::gestoppt;
}

qint64 QtAudiospieler::positionMs() const
{
    return m_wiedergabe ? m_wiedergabe->positionMs() : 0;
}

qint64 QtAudiospieler::dauerMs() const
{
    return m_wiedergabe ? std::max<qint64>(0, m_wiedergabe->dauerMs()) : 0;
}
