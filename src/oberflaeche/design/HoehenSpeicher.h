#pragma once

#include <QHash>
#include <QWidget>

// Holds one widget whose height follows its width (wrapped texts, flowing rows) and keeps the
// heights it was asked for, per width, until the widget's content changes. A long column of
// such widgets is then laid out again after one of them changed without measuring the text of
// every other one anew: Qt keeps one width per layout, and a scroll area asks two.
class HoehenSpeicher final : public QWidget
{
public:
    explicit HoehenSpeicher(QWidget *inhalt, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *inhalt() const { return m_inhalt; }
    // the held widget's texts were changed in place: its heights are measured anew
    void inhaltGeaendert();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int breite) const override;

protected:
    bool event(QEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    QWidget *m_inhalt;
    mutable QHash<int, int> m_hoehen;
};
