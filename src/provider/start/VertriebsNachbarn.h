#pragma once

#include "provider/firma/EinladungsNachbarn.h"

#include <QList>

class AngebotListeNotifier;
class AuftragListeNotifier;
struct AuftragModel;

// The start screen's and the sales hub's neighbours: the pending invitations, and the quotes
// and orders counted from their lists as they stand, anew whenever a list changes (a sync
// after the sign-in brings them only after the page has been drawn).
class VertriebsNachbarn final : public EinladungsNachbarn
{
public:
    VertriebsNachbarn(EinladungStore &einladungen,
                      const AngebotListeNotifier &angebote,
                      const AuftragListeNotifier &auftraege,
                      QObject *parent = nullptr);

    [[nodiscard]] BereichsZahlen zahlen() const override;

private:
    const AngebotListeNotifier &m_angebote;
    const AuftragListeNotifier &m_auftraege;
};

namespace vertriebsnachbarn {

// All orders and the open ones: every order not invoiced, archived or cancelled.
[[nodiscard]] Zaehlung auftraege(const QList<AuftragModel> &liste);

} // namespace vertriebsnachbarn
