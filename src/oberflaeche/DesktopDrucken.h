#pragma once

#include "plattform/Drucken.h"

#include <optional>

class QPrinter;

// Qt's print dialog, opened beside the active window; an accepted dialog prints every page of
// the PDF at the printer's resolution.
class DesktopDrucken final : public Drucken
{
public:
    void drucke(const QString &auftrag, const QByteArray &pdf) override;
};

namespace desktopdrucken {

// Prints the PDF on the printer the dialog set up; "print to file" as PDF writes the document
// itself, with its text and vector pages, instead of pictures of its pages. What went wrong,
// or none.
[[nodiscard]] std::optional<QString> gib(QPrinter &drucker, const QByteArray &pdf);

} // namespace desktopdrucken
