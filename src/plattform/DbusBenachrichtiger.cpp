#include "plattform/DbusBenachrichtiger.h"

#include "kern/Log.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// The server chooses how long a notification stays.
constexpr int dbusStandardDauer = -1;

QDBusInterface dienst()
{
    return QDBusInterface(u"org.freedesktop.Notifications"_s,
                          u"/org/freedesktop/Notifications"_s,
                          u"org.freedesktop.Notifications"_s,
                          QDBusConnection::sessionBus());
}

} // namespace

DbusBenachrichtiger::DbusBenachrichtiger(QString anwendung)
    : m_anwendung(std::move(anwendung))
{}

void DbusBenachrichtiger::zeige(const QString &titel, const QString &text)
{
    QDBusInterface d = dienst();
    if (!d.isValid()) {
        logbuch::eintrag(u"Benachrichtigung"_s, u"Kein Benachrichtigungsdienst: "_s + titel);
        return;
    }
    // Replaces-id 0: every notification is a new one.
    const QDBusReply<uint> antwort = d.call(u"Notify"_s,
                                            m_anwendung,
                                            0U,
                                            QString(),
                                            titel,
                                            text,
                                            QStringList(),
                                            QVariantMap(),
                                            dbusStandardDauer);
    if (antwort.isValid())
        m_gezeigt.append(antwort.value());
    else
        logbuch::eintrag(u"Benachrichtigung"_s, antwort.error().message());
}

void DbusBenachrichtiger::alleZurueckziehen()
{
    QDBusInterface d = dienst();
    if (d.isValid())
        for (const uint id : std::as_const(m_gezeigt))
            d.call(u"CloseNotification"_s, id);
    m_gezeigt.clear();
}
