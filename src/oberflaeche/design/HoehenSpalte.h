#pragma once

#include <QSize>
#include <QWidget>

// A column of `HoehenSpeicher`s whose size hint is measured at the width the column has. Qt
// takes a widget's hinted height at its hinted width, and that width follows the widest child:
// one card growing by a word would measure every other card again at a width nobody lays out.
class HoehenSpalte final : public QWidget
{
public:
    explicit HoehenSpalte(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
};
