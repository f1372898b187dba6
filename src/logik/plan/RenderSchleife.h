#pragma once

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "logik/plan/DreiDTakt.h"
#include "plattform/Fortsetzung.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace dreid {

// The iso view's render loop over a renderer that answers with a future: one frame in flight,
// requests during it give one more frame from the newest inputs. A renderer that fails ends the
// loop with its error reported here, on the interface thread, so the next request starts a new
// loop and nothing escapes the asynchronous chain.
template <typename Bild> class RenderSchleife
{
public:
    struct Dienste
    {
        // answers arrive on its thread, and none once it is gone
        QObject *kontext = nullptr;
        // the iso view is shown
        std::function<bool()> aktiv;
        // a frame from the inputs as they are now; none without a scene
        std::function<std::optional<QFuture<Bild>>()> rendere;
        std::function<void(Bild)> zeige;
        std::function<void(const QString &)> fehler;
    };

    explicit RenderSchleife(Dienste dienste)
        : m_d(std::move(dienste))
    {}

    void anfordern()
    {
        if (!m_d.aktiv())
            return;
        if (m_takt.anfordern())
            durchlauf();
    }
    [[nodiscard]] bool laeuft() const { return m_takt.laeuft(); }

private:
    void durchlauf()
    {
        std::optional<QFuture<Bild>> bild = m_d.rendere();
        if (!bild) {
            m_takt.beenden();
            return;
        }
        fortsetzung::wennFertig(
            *bild, m_d.kontext, [this](QFuture<Bild> fertig) { angekommen(fertig); });
    }

    void angekommen(QFuture<Bild> bild)
    {
        if (!m_d.aktiv()) {
            m_takt.beenden();
            return;
        }
        try {
            // rethrows what the renderer threw
            bild.waitForFinished();
            if (bild.isCanceled() || bild.resultCount() == 0)
                throw Fehler(QStringLiteral("Kein Bild geliefert"));
            m_d.zeige(bild.result());
        } catch (...) {
            m_takt.beenden();
            const QString text = fehlerText(std::current_exception());
            logbuch::zeile(QStringLiteral("[3D] Rendern fehlgeschlagen: ") + text);
            if (m_d.fehler)
                m_d.fehler(text);
            return;
        }
        if (m_takt.fertig())
            durchlauf();
    }

    Dienste m_d;
    RenderTakt m_takt;
};

} // namespace dreid
