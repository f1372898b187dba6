#pragma once

#include "models/firma/MitgliedsEintrag.h"

#include <QDialog>

class FirmenAdminStore;
class FirmenSlotsStore;
class QComboBox;
class QGridLayout;
class QLabel;

// "Rechte verwalten": one member's role and his rights module by module. Every change is
// written at once; the dialog shows the member's record as last read from the company's list.
class RechteDialog final : public QDialog
{
public:
    RechteDialog(const MitgliedsEintrag &eintrag,
                 FirmenSlotsStore &liste,
                 FirmenAdminStore &admin,
                 QWidget *parent = nullptr);

private:
    void zeige();
    [[nodiscard]] MitgliedsEintrag aktuell() const;

    MitgliedsEintrag m_geoeffnet;
    FirmenSlotsStore &m_liste;
    FirmenAdminStore &m_admin;
    QComboBox *m_rolle;
    QLabel *m_hinweis;
    QGridLayout *m_matrix;
};
