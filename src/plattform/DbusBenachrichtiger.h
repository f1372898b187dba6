#pragma once

#include "plattform/Benachrichtiger.h"

#include <QList>

// Notifications through the desktop's org.freedesktop.Notifications service on the session
// bus. Without a session bus or service a notification is logged and dropped.
class DbusBenachrichtiger final : public Benachrichtiger
{
public:
    explicit DbusBenachrichtiger(QString anwendung = QStringLiteral("Quorvane"));
    void zeige(const QString &titel, const QString &text) override;
    void alleZurueckziehen() override;

private:
    QString m_anwendung;
    QList<uint> m_gezeigt;
};
