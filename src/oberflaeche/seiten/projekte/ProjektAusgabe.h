#pragma once

#include "logik/projektseiten/PdfAuswahl.h"

#include <QHash>
#include <QString>

#include <functional>

class Einstellungen;
class QWidget;
struct ProjektModel;
struct ProjektSeitenDienste;

// The choices of the report dialogs: sections and plots by key, paper size and page format.
struct PdfAusgabe
{
    QHash<QString, bool> wahl;
    QString papierformat = QStringLiteral("A3");
    bool querformat = false;
};

// The output sheet of a project: project file, folder, CAD and BIM, report, order list.
void zeigeAusgabe(QWidget *seite, const ProjektSeitenDienste &dienste, const ProjektModel &projekt);

// "Was soll auf die PDF?", then "PDF-Bericht"; `fertig` only when both were confirmed. Both
// open with what was confirmed in them for the project `projektId` the last time, kept in
// `merken` (none: the first choice every time).
void zeigePdfDialoge(QWidget *seite,
                     const PdfAuswahlLage &lage,
                     Einstellungen *merken,
                     const QString &projektId,
                     std::function<void(const PdfAusgabe &)> fertig);
