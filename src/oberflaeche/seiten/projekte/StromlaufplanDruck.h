#pragma once

struct ProjektModel;
struct ProjektSeitenDienste;
class QPushButton;
class QWidget;

// "Als PDF exportieren": the project's circuit diagram set as a PDF away from the window, so
// that a large project does not stall it, and handed to the print dialog; nothing is written
// to disk. None without a print dialog.
[[nodiscard]] QPushButton *stromlaufplanKnopf(const ProjektModel &projekt,
                                              const ProjektSeitenDienste &dienste,
                                              QWidget *parent);
