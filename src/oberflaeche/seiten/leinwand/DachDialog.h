#pragma once

#include "models/elemente/DachData.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QList>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;

// What the roof dialog closed with: the roof to store, or the request to remove it.
struct DachDialogErgebnis
{
    bool entfernen = false;
    DachData dach;
};

// The roof of a building: its form by tile, eaves and ridge heights, ridge direction and
// overhang. Editing a stored roof also offers to remove it.
class DachDialog : public DialogRahmen
{
public:
    explicit DachDialog(const std::optional<DachData> &bisher, QWidget *parent = nullptr);

    // After accept: the result; none when the dialog was dismissed.
    [[nodiscard]] const std::optional<DachDialogErgebnis> &ergebnis() const { return m_ergebnis; }
    [[nodiscard]] DachForm form() const { return m_dach.form; }
    void waehleForm(DachForm form);

protected:
    std::optional<QString> pruefen() override;

private:
    DachData m_dach;
    std::optional<DachDialogErgebnis> m_ergebnis;
    QList<QPushButton *> m_kacheln;
    QDoubleSpinBox *m_traufe = nullptr;
    QDoubleSpinBox *m_first = nullptr;
    QComboBox *m_richtung = nullptr;
    QDoubleSpinBox *m_ueberstand = nullptr;
};
