#pragma once

#include "models/firma/StundensatzModel.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <functional>
#include <optional>

class Formular;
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
    [[nodiscard]] static Qualifikation qualifikation(const QString &label);

    StundensatzStore &m_store;
    std::optional<StundensatzModel> m_satz;
    std::function<QString()> m_firmenSchluessel;
    Formular *m_formular;
};
