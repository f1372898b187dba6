#pragma once

#include "logik/zeichnen/StripeFabrik.h"

#include <QList>
#include <QPointF>
#include <QString>

class ZeichenZustandNotifier;
struct LeuchteModel;

// LED strips: a finished strip and its support placements go into the room as one undo step.
class StripeOperationen
{
public:
    explicit StripeOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // A strip the factory refuses becomes a notice; nothing changes.
    void stripeAbschliessen(const QString &raumId,
                            const zeichnen::StripeAbschluss &abschluss,
                            const QList<QPointF> &punktePx,
                            const LeuchteModel &variante);
    void stripeLoeschen(const QString &raumId, const QString &stripeId);

private:
    ZeichenZustandNotifier &m_n;
};
