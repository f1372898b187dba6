#pragma once

#include <QString>

class QWidget;
struct ProjektSeitenDienste;

// A short note on site, filed with the project as a meeting note.
void zeigeSchnelldoku(QWidget *seite,
                      const ProjektSeitenDienste &dienste,
                      const QString &projektId);
