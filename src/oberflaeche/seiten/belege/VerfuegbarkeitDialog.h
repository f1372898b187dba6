#pragma once

#include "provider/belege/VerfuegbarkeitsQuelle.h"

#include <QDialog>

class QVBoxLayout;
class VerfuegbarkeitsPruefung;

// Where an own article can be bought and at what price, cheapest first; a row's supplier can be
// made the article's standard supplier.
class VerfuegbarkeitDialog final : public QDialog
{
    Q_OBJECT

public:
    VerfuegbarkeitDialog(VerfuegbarkeitsQuelle &quelle,
                         const VerfuegbarkeitsArtikel &artikel,
                         QWidget *parent = nullptr);

private:
    void neuZeichnen();
    [[nodiscard]] QWidget *zeile(const verfuegbarkeit::Treffer &t, bool erste);

    VerfuegbarkeitsPruefung *m_pruefung;
    QVBoxLayout *m_inhalt;
};
