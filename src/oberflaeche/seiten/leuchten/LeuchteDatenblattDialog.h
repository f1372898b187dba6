#pragma once

#include <QDialog>

struct LeuchteModel;

// The data sheet of one luminaire type: polar diagram, identity, electrical, light and
// geometric data, the glare rating, trade data and the reader's warnings. Read-only; it shows
// the type as it was when opened.
class LeuchteDatenblattDialog final : public QDialog
{
public:
    explicit LeuchteDatenblattDialog(const LeuchteModel &leuchte, QWidget *parent = nullptr);
};
