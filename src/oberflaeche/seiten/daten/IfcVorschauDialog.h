#pragma once

#include <QDialog>

struct IfcImportErgebnis;

// What a building model holds before it becomes a project: rooms, walls, doors, windows and
// luminaires, and the importer's first warnings. Accepted with "Importieren".
class IfcVorschauDialog final : public QDialog
{
public:
    explicit IfcVorschauDialog(const IfcImportErgebnis &ergebnis, QWidget *parent = nullptr);
};
