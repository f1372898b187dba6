#pragma once

#include "oberflaeche/design/DialogRahmen.h"

class Formular;

// Asks why a document is cancelled; the reason is required and is kept with the document.
// Any kind uses it: the caller names the document and cancels on `bestaetigt`.
class StornoDialog final : public DialogRahmen
{
    Q_OBJECT

public:
    StornoDialog(const QString &beleg, QWidget *parent = nullptr);

    [[nodiscard]] QString grund() const;

signals:
    void bestaetigt(const QString &grund);

protected:
    std::optional<QString> pruefen() override;

private:
    Formular *m_formular;
};
