#pragma once

#include "oberflaeche/design/DialogRahmen.h"

#include <QString>

#include <optional>

class QLineEdit;

// "Maßzahl überschreiben": the text a dimension shows instead of its first span's measure.
// Opened with `open()`; after accept, `text()` is the text to store, or none for the measure.
class MasszahlDialog final : public DialogRahmen
{
public:
    explicit MasszahlDialog(const QString &bisher, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<QString> &text() const { return m_text; }

protected:
    std::optional<QString> pruefen() override;

private:
    QLineEdit *m_feld = nullptr;
    std::optional<QString> m_text;
};
