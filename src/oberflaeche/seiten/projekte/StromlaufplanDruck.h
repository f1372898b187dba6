#pragma once

struct ProjektModel;
struct ProjektSeitenDienste;
class QPushButton;
class QWidget;

// "Stromlaufplan drucken": the project's circuit diagram as a PDF in the user's documents
// folder, gathered and set away from the window so that a large project does not stall it.
[[nodiscard]] QPushButton *stromlaufplanKnopf(const ProjektModel &projekt,
                                              const ProjektSeitenDienste &dienste,
                                              QWidget *parent);
