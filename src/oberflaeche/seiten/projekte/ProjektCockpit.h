#pragma once

#include <QPointer>

class QWidget;
class Router;
struct ProjektModel;
struct ProjektSeitenDienste;

// Opens the cockpit of the project over `seite`: its task, its documents and its timeline. A
// row that leads to a document closes the cockpit and opens the document's page.
void zeigeProjektCockpit(QWidget *seite,
                         const ProjektSeitenDienste &dienste,
                         const ProjektModel &projekt,
                         QPointer<Router> router);
