#pragma once

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace dreid {

// The scene of the last layout, built off the interface thread. The view keeps what it shows
// until the new scene is there, so a layout change never blocks a frame or a pick; at most one
// build runs, and layouts that arrive during it collapse into one build of the newest. A build
// that fails is remembered for its layout, so an unchanged layout does not retry the expensive
// build on every frame, and shows nothing rather than a scene of another layout.
template <typename Szene, typename Signatur> class SzenenBau
{
public:
    struct Dienste
    {
        // answers arrive on its thread, and none once it is gone
        QObject *kontext = nullptr;
        // starts the build of a layout's scene, off the caller's thread
        std::function<QFuture<Szene>(const Signatur &)> starte;
        // a new scene is there, or the newest layout's build failed
        std::function<void()> fertig;
    };

    explicit SzenenBau(Dienste dienste)
        : m_d(std::move(dienste))
        , m_lebt(std::make_shared<bool>(true))
    {}
    ~SzenenBau() { *m_lebt = false; }
    SzenenBau(const SzenenBau &) = delete;
    SzenenBau &operator=(const SzenenBau &) = delete;

    // Asks for the scene of `signatur`: nothing when it is shown or being built, else a build
    // now or right after the one under way.
    void verlange(const Signatur &signatur)
    {
        if (m_imBau) {
            // only the newest layout waits; asking again for the one under way drops it
            if (*m_imBau == signatur)
                m_wartet.reset();
            else
                m_wartet = signatur;
            return;
        }
        if (m_fuer && *m_fuer == signatur)
            return;
        starte(signatur);
    }

    // The newest scene built; none before the first one and after a failed build.
    [[nodiscard]] const Szene *szene() const { return m_szene ? m_szene.get() : nullptr; }
    [[nodiscard]] bool baut() const { return m_imBau.has_value(); }
    // finished builds, failed ones included
    [[nodiscard]] int bauten() const { return m_bauten; }

private:
    void starte(const Signatur &signatur)
    {
        m_imBau = signatur;
        m_wartet.reset();
        QFuture<Szene> zukunft;
        try {
            zukunft = m_d.starte(signatur);
        } catch (...) {
            angekommen(std::nullopt, std::current_exception());
            return;
        }
        std::weak_ptr<bool> lebt = m_lebt;
        fortsetzung::wennFertig(zukunft, m_d.kontext, [this, lebt](QFuture<Szene> f) {
            if (lebt.expired())
                return;
            try {
                f.waitForFinished();
                if (f.isCanceled() || f.resultCount() == 0)
                    throw std::runtime_error("kein Ergebnis");
                angekommen(f.result(), nullptr);
            } catch (...) {
                angekommen(std::nullopt, std::current_exception());
            }
        });
    }

    void angekommen(std::optional<Szene> szene, std::exception_ptr fehler)
    {
        ++m_bauten;
        m_fuer = std::move(m_imBau);
        m_imBau.reset();
        if (szene) {
            m_szene = std::make_shared<const Szene>(std::move(*szene));
        } else {
            m_szene.reset();
            logbuch::zeile(QStringLiteral("[3D] Szene nicht gebaut: ") + fehlerText(fehler));
        }
        if (m_wartet) {
            // a newer layout came during the build: its scene replaces this one soon
            const Signatur naechste = *m_wartet;
            starte(naechste);
        }
        if (m_d.fertig)
            m_d.fertig();
    }

    Dienste m_d;
    // lets a continuation that outlives this object do nothing
    std::shared_ptr<bool> m_lebt;
    std::shared_ptr<const Szene> m_szene;
    // the layout of what `m_szene` shows (or of the failed build)
    std::optional<Signatur> m_fuer;
    std::optional<Signatur> m_imBau;
    std::optional<Signatur> m_wartet;
    int m_bauten = 0;
};

} // namespace dreid
