#pragma once

#include "provider/start/StartDaten.h"

#include <QList>
#include <QWidget>

#include <functional>

class ToolKachel;

// A grid of tiles whose columns follow the width it is given (2 to 6, gaps of 12); it is as
// high as its rows. A click on a tile hands its target to `oeffnen`.
class KachelRaster final : public QWidget
{
public:
    explicit KachelRaster(std::function<void(const QString &ziel)> oeffnen,
                          QWidget *parent = nullptr);

    // Keeps the tiles whose key and title stay, so focus and hover survive a redraw.
    void setze(const QList<Kachel> &kacheln);
    [[nodiscard]] QList<ToolKachel *> kacheln() const { return m_kacheln; }
    [[nodiscard]] int spalten() const;
    // Space kept free at the left and right inside the grid's width; the column rule still
    // counts the whole width.
    void setzeRand(int rand);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int breite) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void ordne();

    std::function<void(const QString &)> m_oeffnen;
    QList<ToolKachel *> m_kacheln;
    int m_rand = 0;
};
