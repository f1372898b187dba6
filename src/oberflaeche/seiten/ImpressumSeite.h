#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

// The imprint: the application, its operator, the norms and data sources it follows.
class ImpressumSeite final : public SeitenRahmen
{
public:
    explicit ImpressumSeite(std::function<void()> zurueck, QWidget *parent = nullptr);
};
