#pragma once

#include "oberflaeche/design/DialogRahmen.h"

#include <QString>
#include <QStringList>

// The choice of the backed-up DATANORM files to restore: one box per file, all ticked at first.
// The files are imported in the order they were ticked, so that a price file ticked again
// after its master data comes after it; "Wiederherstellen" waits for at least one.
class DatanormBackupAuswahl final : public DialogRahmen
{
public:
    DatanormBackupAuswahl(const QStringList &namen, QWidget *parent);

    // the ticked names in the order they were ticked
    [[nodiscard]] const QStringList &auswahl() const { return m_auswahl; }

private:
    QStringList m_auswahl;
};
