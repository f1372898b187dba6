#pragma once

#include <QDialog>

// "DXF-Datei wie importieren?": the drawing as a background plan to draw over, or its entities
// read for the floor's outer hull. Closing it any other way chooses nothing.
class DxfModusBlatt final : public QDialog
{
    Q_OBJECT

public:
    enum class Modus { underlay, pro };

    explicit DxfModusBlatt(QWidget *parent = nullptr);

signals:
    void gewaehlt(DxfModusBlatt::Modus modus);
};
