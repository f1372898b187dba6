#pragma once

#include "models/leuchte/LeuchteModel.h"

#include <QDialog>

#include <functional>

class DateiWahl;
class QLabel;
class QWidget;

// The data sheet of one luminaire type: polar diagram, identity, electrical, light and
// geometric data, the glare rating, trade data and the reader's warnings. It shows the type as
// it was when opened; only its product photo can be chosen here.
class LeuchteDatenblattDialog final : public QDialog
{
public:
    explicit LeuchteDatenblattDialog(const LeuchteModel &leuchte, QWidget *parent = nullptr);

    // Offers choosing and removing the product photo; `speichern` stores the changed type and
    // answers whether it was stored.
    using Speichern = std::function<bool(const LeuchteModel &)>;
    void erlaubeFoto(DateiWahl &wahl, Speichern speichern);
    // Reads, scales and stores the photo in `pfad`; what went wrong is shown in the dialog.
    void nimmFoto(const QString &pfad);

private:
    void fuelleFoto();

    LeuchteModel m_leuchte;
    DateiWahl *m_wahl = nullptr;
    Speichern m_speichern;
    QWidget *m_fotoZeile = nullptr;
    QLabel *m_fotoBild = nullptr;
    QLabel *m_fotoHinweis = nullptr;
};
