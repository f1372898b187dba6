#pragma once

#include "logik/austausch/DxfPruefung.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QHash>
#include <QList>
#include <QPointF>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// What a read DXF holds, with a layer filter, the way walls become the outer hull and, on a
// floor that has one, whether they replace it. Changes nothing itself.
class DxfImportDialog final : public DialogRahmen
{
public:
    struct Entscheidung
    {
        // drawing units
        QList<QList<QPointF>> polygone;
        bool bestehendeErsetzen = true;
    };

    DxfImportDialog(const QString &dateiName,
                    const dxf::ImportErgebnis &ergebnis,
                    bool hatBestehendeAussenhuelle,
                    double pixelProMeter,
                    QWidget *parent = nullptr);

    [[nodiscard]] Entscheidung entscheidung() const;
    [[nodiscard]] const dxf::Pruefung &pruefung() const { return m_pruefung; }

private:
    void zeigen();
    void alleUmschalten();

    dxf::Pruefung m_pruefung;
    double m_pixelProMeter;
    QHash<QString, QCheckBox *> m_layer;
    QHash<QString, QLabel *> m_kacheln;
    QPushButton *m_alle = nullptr;
    QLabel *m_wandText = nullptr;
    QRadioButton *m_konvex = nullptr;
    QRadioButton *m_linien = nullptr;
    QCheckBox *m_ersetzen = nullptr;
    QLabel *m_ersetzenText = nullptr;
    QLabel *m_tueren = nullptr;
};
