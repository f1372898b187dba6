#pragma once

#include "logik/knx/KnxWizardZustand.h"
#include "logik/knx/RaumSkizze.h"

#include <QWidget>

#include <functional>
#include <optional>

// The room sketch of the wizard's room steps: the largest 3:2 box that fits, the room drawn
// into it, and a press reported as the id of the element it picked.
class RaumSkizzeWidget final : public QWidget
{
public:
    struct Eingaben
    {
        RaumModel raum;
        knx::SkizzeModus modus = knx::SkizzeModus::leuchten;
        knx::Zuordnung leuchteZuGruppe;
        knx::Zuordnung jalousieZuGruppe;
        std::optional<QString> aktiveSchaltstelleId;
    };

    RaumSkizzeWidget(Eingaben eingaben,
                     std::function<void(const QString &)> tippen,
                     QWidget *parent = nullptr);

    // the sketch box inside the widget
    [[nodiscard]] QRectF box() const;
    [[nodiscard]] QSize sizeHint() const override { return {420, 280}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int breite) const override { return breite * 2 / 3; }

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;

private:
    Eingaben m_e;
    std::function<void(const QString &)> m_tippen;
};
