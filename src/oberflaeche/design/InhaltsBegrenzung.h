#pragma once

#include <QWidget>

// Holds a page body at the top centre of the page, at most `maxBreite` wide; on a narrower
// window the body takes the full width. Pages use 1100 (single column) or 1500 (lists, editors).
class InhaltsBegrenzung final : public QWidget
{
public:
    static constexpr int schmal = 1100;
    static constexpr int breit = 1500;

    InhaltsBegrenzung(QWidget *inhalt, int maxBreite, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *inhalt() const { return m_inhalt; }
    [[nodiscard]] int maxBreite() const { return m_maxBreite; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int breite) const override;

protected:
    bool event(QEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    QWidget *m_inhalt;
    int m_maxBreite;
};
