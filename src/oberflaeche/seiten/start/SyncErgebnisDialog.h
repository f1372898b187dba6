#pragma once

#include "provider/sync/VollSync.h"

#include <QDialog>

// The outcome of a full sync, module by module, with the errors of those that failed.
class SyncErgebnisDialog final : public QDialog
{
public:
    SyncErgebnisDialog(const SyncErgebnis &ergebnis, QWidget *parent);

    // "14/15 Module · 2.3s gesamt"
    [[nodiscard]] static QString zusammenfassung(const SyncErgebnis &ergebnis);
};
