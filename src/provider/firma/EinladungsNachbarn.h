#pragma once

#include "provider/start/StartNachbarn.h"

class EinladungStore;

// The start screen's pending invitations, taken from the invitations of shared records; the
// other neighbouring areas are still absent.
class EinladungsNachbarn : public KeineNachbarn
{
public:
    explicit EinladungsNachbarn(EinladungStore &einladungen, QObject *parent = nullptr);

    [[nodiscard]] QList<Einladung> einladungen() const override;
    [[nodiscard]] QFuture<std::optional<QString>> annehmen(const Einladung &e) override;
    [[nodiscard]] QFuture<std::optional<QString>> ablehnen(const Einladung &e) override;

private:
    EinladungStore &m_einladungen;
};
