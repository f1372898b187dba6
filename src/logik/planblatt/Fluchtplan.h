#pragma once

#include "models/projekt/ProjektModel.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// The escape and rescue plans of a project (ASR A2.3): one A3 landscape page per floor that
// carries escape routes or safety signs and has room outlines to draw.
namespace planblatt {

// "R-01" … "R-99", "R-100"
[[nodiscard]] QString fluchtplanNummer(int laufendeNummer);

// None when no floor qualifies; throws Fehler when the PDF writer fails.
[[nodiscard]] std::optional<QByteArray> fluchtplanPdf(const ProjektModel &projekt,
                                                      const QDate &erstellt);

} // namespace planblatt
