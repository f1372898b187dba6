#pragma once

#include <QString>

// Desktop notifications: shown at once, each with a fresh identifier. The desktop
// implementation speaks org.freedesktop.Notifications over D-Bus; tests record instead.
class Benachrichtiger
{
public:
    virtual ~Benachrichtiger() = default;
    virtual void zeige(const QString &titel, const QString &text) = 0;
    // Withdraws every notification this process has shown and that is still open.
    virtual void alleZurueckziehen() = 0;
};
