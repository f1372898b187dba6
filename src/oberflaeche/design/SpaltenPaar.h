#pragma once

#include <QWidget>

class QBoxLayout;

namespace design {

// Two sections side by side, each half of the width, while both fit at their least width;
// below that one above the other. So a narrow window never scrolls sideways for a pair of
// forms, and a wide one does not leave half of itself empty.
class SpaltenPaar final : public QWidget
{
public:
    SpaltenPaar(QWidget *links, QWidget *rechts, int abstand, QWidget *eltern = nullptr);

    [[nodiscard]] bool nebeneinander() const;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void ordne(int breite);

    QWidget *m_links;
    QWidget *m_rechts;
    QBoxLayout *m_reihe;
    int m_abstand;
};

} // namespace design
