#pragma once

#include <QColor>
#include <QDialog>

class QFrame;
class QSlider;

// Any opaque colour by hue, saturation and value, for the sketch pen. A starting colour's
// opacity is dropped; a grey starts at hue 0.
class FarbAuswahlDialog final : public QDialog
{
public:
    explicit FarbAuswahlDialog(const QColor &start, QWidget *parent = nullptr);

    [[nodiscard]] QColor farbe() const;
    [[nodiscard]] double farbton() const { return m_hue; }
    [[nodiscard]] double saettigung() const { return m_saturation; }
    [[nodiscard]] double helligkeit() const { return m_value; }

private:
    void aktualisieren();

    double m_hue = 0;
    double m_saturation = 1;
    double m_value = 1;
    QFrame *m_vorschau = nullptr;
    QSlider *m_farbton = nullptr;
    QSlider *m_saettigung = nullptr;
    QSlider *m_helligkeit = nullptr;
};
