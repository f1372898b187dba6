#pragma once

#include "oberflaeche/design/DialogRahmen.h"
#include "provider/artikel/AppArtikel.h"

class Formular;

// An article of one's own for the master catalogue (a small part, a service item) that no
// wholesaler catalogue holds; once created, every line's article search finds it.
class NeuerArtikelDialog final : public DialogRahmen
{
public:
    explicit NeuerArtikelDialog(QWidget *parent = nullptr);

    // the entered values, trimmed, the price read as cents
    [[nodiscard]] NeuerAppArtikel artikel() const;
    [[nodiscard]] Formular *formular() const { return m_formular; }

protected:
    std::optional<QString> pruefen() override;

private:
    Formular *m_formular;
};
