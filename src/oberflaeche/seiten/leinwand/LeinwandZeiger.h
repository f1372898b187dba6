#pragma once

#include <QPointF>

class ZeichenLeinwand;

// What a tap on the plan does. The full gesture handling plugs in here; until it does, the
// canvas selects the luminaire under the pointer.
class LeinwandZeiger
{
public:
    virtual ~LeinwandZeiger() = default;
    // `weltPunkt` in drawing units.
    virtual void tippen(ZeichenLeinwand &leinwand, const QPointF &weltPunkt) = 0;
};

class LeuchtenTippAuswahl final : public LeinwandZeiger
{
public:
    void tippen(ZeichenLeinwand &leinwand, const QPointF &weltPunkt) override;
};
