#pragma once

#include <functional>

class QObject;

// Requests gathered until the event loop runs again, then `tun` once, after all of them: a
// widget that hears several changes at once builds or lays itself out once for them.
class Gebuendelt
{
public:
    // `tun` runs in the event loop, and never once `kontext` is gone.
    Gebuendelt(QObject *kontext, std::function<void()> tun);
    Gebuendelt(const Gebuendelt &) = delete;
    Gebuendelt &operator=(const Gebuendelt &) = delete;

    void anfordern();

private:
    QObject *m_kontext;
    std::function<void()> m_tun;
    bool m_geplant = false;
};
