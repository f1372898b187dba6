#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QPointer>

class DebugFlags;
struct DebugFlagDef;
class QPushButton;

// Switches the four developer log flags of this device.
class DebugEinstellungenSeite final : public SeitenRahmen
{
public:
    DebugEinstellungenSeite(DebugFlags &flags,
                            std::function<void()> zurueck,
                            QWidget *parent = nullptr);

private:
    QWidget *baueSchalterZeile(const DebugFlagDef &def);
    void aktualisiere();

    DebugFlags &m_flags;
    QPointer<QPushButton> m_alleAus;
};
