#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeitenDienste.h"

class QComboBox;
class QToolButton;
class Router;

// The bonus the company can expect from each supplier for one year: totals, one card per
// supplier, the CSV file. Shown to those who may see the invoices, as the bookkeeping hub is.
class LieferantenboniSeite final : public SeitenRahmen
{
public:
    LieferantenboniSeite(const LieferantenSeitenDienste &dienste,
                         Router *router,
                         QWidget *parent = nullptr);

    [[nodiscard]] int jahr() const { return m_jahr; }

private:
    void aktualisiere();
    void exportiere();

    LieferantenSeitenDienste m_dienste;
    int m_jahr;
    QComboBox *m_jahre = nullptr;
    QToolButton *m_export = nullptr;
    QWidget *m_koerper = nullptr;
};
