#pragma once

#include "models/leuchte/LeuchteModel.h"

#include <QWidget>

#include <optional>

// The strip over the canvas that names the selected luminaire's type: its polar intensity
// diagram in small, the model name, the kind of construction and how it is mounted.
class LeuchteInfoLeiste final : public QWidget
{
public:
    explicit LeuchteInfoLeiste(QWidget *parent);

    void zeige(const LeuchteModel &leuchte);
    [[nodiscard]] const std::optional<LeuchteModel> &leuchte() const { return m_leuchte; }
    // The title as cut to the strip's width, then the second line.
    [[nodiscard]] QStringList texte() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    [[nodiscard]] QString zweiteZeile() const;

    std::optional<LeuchteModel> m_leuchte;
};
