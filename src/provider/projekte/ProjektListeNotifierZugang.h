#pragma once

#include "provider/projekte/ProjektListeZugang.h"

class ProjektListeNotifier;

// The project list store as the editing operations use it.
class ProjektListeNotifierZugang final : public ProjektListeZugang
{
public:
    explicit ProjektListeNotifierZugang(ProjektListeNotifier &notifier)
        : m_notifier(notifier)
    {}

    [[nodiscard]] const QList<ProjektModel> &projekte() const override;
    [[nodiscard]] bool geladen() const override;
    void uebernehmen(const QList<ProjektModel> &liste,
                     Sicherung sicherung,
                     const std::optional<ProjektModel> &vormerken) override;
    [[nodiscard]] QFuture<bool> konfliktPruefen(const QString &etageId,
                                                const QString &projektId) override;

private:
    ProjektListeNotifier &m_notifier;
};
