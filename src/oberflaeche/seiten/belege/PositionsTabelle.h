#pragma once

#include "models/belege/RechnungPosition.h"

#include <QTableView>

class PositionsModell;

// The position table of a document: a click on a line asks to edit it, a click on its delete
// mark to remove it. Lines are a model, so long documents cost no widget per line.
class PositionsTabelle final : public QTableView
{
    Q_OBJECT

public:
    explicit PositionsTabelle(QWidget *parent = nullptr);

    void setzePositionen(const QList<RechnungPosition> &positionen);
    // Whether the lines can be edited and removed.
    void setzeBearbeitbar(bool bearbeitbar);

signals:
    void bearbeiten(int zeile);
    void loeschen(int zeile);

protected:
    void changeEvent(QEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void passeHoeheAn();

    PositionsModell *m_modell;
    bool m_bearbeitbar = true;
};
