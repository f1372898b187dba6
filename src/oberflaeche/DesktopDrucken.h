#pragma once

#include "plattform/Drucken.h"

// Qt's print dialog, opened beside the active window; an accepted dialog prints every page of
// the PDF at the printer's resolution.
class DesktopDrucken final : public Drucken
{
public:
    void drucke(const QString &auftrag, const QByteArray &pdf) override;
};
