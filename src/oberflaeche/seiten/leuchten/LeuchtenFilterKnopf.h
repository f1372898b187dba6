#pragma once

#include <QPushButton>

class QVariantAnimation;

// A filter chip of the luminaire page: a pill, quiet while not chosen, tinted and outlined in the
// accent when chosen. The change of look runs over 150 ms, also for a chip the page builds anew
// after a tap, which starts from the look it had before.
class LeuchtenFilterKnopf final : public QPushButton
{
public:
    LeuchtenFilterKnopf(const QString &text, bool gewaehlt, bool vorher, QWidget *parent = nullptr);

    // 0 is the look of a chip not chosen, 1 of a chosen one.
    [[nodiscard]] double anteil() const { return m_anteil; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void gleiteZu(double ziel);

    double m_anteil = 0;
    QVariantAnimation *m_animation = nullptr;
};
