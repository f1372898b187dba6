#include "oberflaeche/design/Gebuendelt.h"

#include <QObject>
#include <QTimer>

#include <utility>

Gebuendelt::Gebuendelt(QObject *kontext, std::function<void()> tun)
    : m_kontext(kontext)
    , m_tun(std::move(tun))
{}

void Gebuendelt::anfordern()
{
    if (m_geplant)
        return;
    m_geplant = true;
    QTimer::singleShot(0, m_kontext, [this] {
        m_geplant = false;
        m_tun();
    });
}
