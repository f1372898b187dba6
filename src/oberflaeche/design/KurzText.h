#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>

class QPaintEvent;
class QResizeEvent;

// One line of text that, where space runs short, ends in "…" and shows itself whole as a
// tooltip, instead of pushing its row wider than the window. It asks for no more than a few
// letters' width.
class KurzText final : public QLabel
{
public:
    explicit KurzText(const QString &text, QWidget *eltern = nullptr, int mindestZeichen = 6);

    [[nodiscard]] QSize minimumSizeHint() const override;
    // `text` as it shows in `breite`: cut with "…", and no separator left before it
    [[nodiscard]] static QString gekuerzt(const QFontMetrics &fm, const QString &text, int breite);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void merkeTooltip();

    int m_mindestZeichen;
};
