#pragma once

#include "provider/start/StartDaten.h"

#include <QAbstractButton>

// A large tile that leads into an area: a symbol in a circle, the title and a one-line status,
// all in the tile's accent colour; the whole tile reacts to a click.
class ToolKachel final : public QAbstractButton
{
public:
    explicit ToolKachel(const Kachel &kachel, QWidget *parent = nullptr);

    void setze(const Kachel &kachel);
    [[nodiscard]] const Kachel &kachel() const { return m_kachel; }

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void enterEvent(QEnterEvent *ereignis) override;
    void leaveEvent(QEvent *ereignis) override;

private:
    Kachel m_kachel;
    bool m_schwebend = false;
};
