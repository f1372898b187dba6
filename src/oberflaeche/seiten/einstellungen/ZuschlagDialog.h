#pragma once

#include "oberflaeche/design/DialogRahmen.h"
#include "provider/einstellungen/Zuschlaege.h"

#include <optional>

class NutzerprofilNotifier;
class Formular;

// "Zuschlag anlegen" / "Zuschlag bearbeiten": label, percentage and base; saving stores the
// profile's list at once.
class ZuschlagDialog final : public DialogRahmen
{
public:
    ZuschlagDialog(NutzerprofilNotifier &profil,
                   const std::optional<zuschlaege::Zuschlag> &zuschlag,
                   QWidget *parent = nullptr);

protected:
    std::optional<QString> pruefen() override;

private:
    NutzerprofilNotifier &m_profil;
    std::optional<zuschlaege::Zuschlag> m_zuschlag;
    Formular *m_formular;
};
