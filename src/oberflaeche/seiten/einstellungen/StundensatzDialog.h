#pragma once

#include "models/firma/StundensatzModel.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class StundensatzStore;

// "Stundensatz anlegen" / "Stundensatz bearbeiten": qualification, label, article number,
// purchase and sale rate. Saving hands the rate to the store and closes.
class StundensatzDialog final : public DialogRahmen
{
public:
    StundensatzDialog(StundensatzStore &store,
                      const std::optional<StundensatzModel> &satz,
                      std::function<QString()> firmenSchluessel,
                      QWidget *parent = nullptr);

protected:
    std::optional<QString> pruefen() override;

private:
    StundensatzStore &m_store;
    std::optional<StundensatzModel> m_satz;
    std::function<QString()> m_firmenSchluessel;
    QComboBox *m_quali;
    QLineEdit *m_bezeichnung;
    QLineEdit *m_artikel;
    QLineEdit *m_ek;
    QLineEdit *m_vk;
};
