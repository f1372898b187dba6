#pragma once

#include "models/firma/StundensatzModel.h"

#include <QDialog>

#include <functional>
#include <optional>

class StundensatzStore;

// "Stundensatz anlegen" / "Stundensatz bearbeiten": qualification, label, article number,
// purchase and sale rate. Saving hands the rate to the store and closes.
class StundensatzDialog final : public QDialog
{
public:
    StundensatzDialog(StundensatzStore &store,
                      const std::optional<StundensatzModel> &satz,
                      std::function<QString()> firmenSchluessel,
                      QWidget *parent = nullptr);
};
