#include "provider/bereich/Warteschlange.h"

#include <QPromise>

struct Warteschlange::Schritt
{
    std::function<void()> arbeit;
    QPromise<void> versprechen;
};

Warteschlange::Warteschlange() = default;

Warteschlange::~Warteschlange()
{
    for (const auto &s : std::as_const(m_schritte)) {
        s->versprechen.start();
        s->versprechen.finish();
    }
}

QFuture<void> Warteschlange::einreihen(std::function<void()> schritt)
{
    auto s = std::make_shared<Schritt>();
    s->arbeit = std::move(schritt);
    QFuture<void> zukunft = s->versprechen.future();
    m_schritte.append(std::move(s));
    abarbeiten();
    return zukunft;
}

void Warteschlange::halte()
{
    ++m_gehalten;
}

void Warteschlange::gibFrei()
{
    if (m_gehalten > 0)
        --m_gehalten;
    abarbeiten();
}

void Warteschlange::abarbeiten()
{
    // A step that starts another one (directly or through a signal) appends it; the loop
    // below runs it after the current one, never inside it.
    if (m_laeuft)
        return;
    m_laeuft = true;
    while (!m_schritte.isEmpty() && m_gehalten == 0) {
        const auto s = m_schritte.takeFirst();
        s->versprechen.start();
        try {
            s->arbeit();
        } catch (...) {
            s->versprechen.setException(std::current_exception());
        }
        s->versprechen.finish();
    }
    m_laeuft = false;
}
