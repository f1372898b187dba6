#pragma once

#include <QStringList>
#include <QTableWidget>

class QEvent;

// The read-only position table of a stored document. The figures take what they need and the
// description the rest, wrapped onto more lines; where the window is too narrow for the figure
// headers as well, the figures keep their room and their headers are shortened, so no figure
// column grows wider than the description. Rows grow with the description's wrapped lines
// whenever the columns change.
class BelegPositionsTabelle final : public QTableWidget
{
public:
    BelegPositionsTabelle(const QStringList &kopf, int textSpalte, QWidget *parent);

    // Call once the cells are filled: their widths decide the columns.
    void verteileSpalten();

protected:
    void changeEvent(QEvent *ereignis) override;
    bool viewportEvent(QEvent *ereignis) override;

private:
    int m_textSpalte;
};
