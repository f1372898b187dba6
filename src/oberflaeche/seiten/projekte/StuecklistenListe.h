#pragma once

#include "logik/stueckliste/Zeilen.h"

#include <QWidget>

// Lines of a bill of materials painted in one widget: a project's bill has hundreds of lines,
// and a widget with its layout and style per line cost more to build than the whole take-off.
// Heights come from the fonts alone, so building lays out no text; a paint lays out only the
// lines it shows. The project page's card and every tab of the bill-of-materials page use it.
class StuecklistenListe final : public QWidget
{
public:
    StuecklistenListe(stueckliste::Zeilen zeilen, QWidget *parent);

    [[nodiscard]] const stueckliste::Zeilen &zeilen() const { return m_zeilen; }
    QSize sizeHint() const override { return {240, m_hoehe}; }
    QSize minimumSizeHint() const override { return {120, m_hoehe}; }

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    bool event(QEvent *ereignis) override;

private:
    int hoeheVon(qsizetype i) const;
    qsizetype zeileBei(int y) const;
    int abstandVor(qsizetype i) const;
    void male(QPainter &maler,
              const stueckliste::Zeile &z,
              const QRect &r,
              const QColor &text,
              const QColor &leise) const;

    stueckliste::Zeilen m_zeilen;
    // the top of each line, and the end of the last one
    QList<int> m_oben;
    int m_hoehe = 0;
    QFont m_titel;
    QFont m_klein;
    QFont m_kopf;
    QFont m_fett;
};
