#pragma once

#include "oberflaeche/design/DialogRahmen.h"
#include "provider/einstellungen/Zuschlaege.h"

#include <optional>

class NutzerprofilNotifier;
class QComboBox;
class QLineEdit;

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
    QLineEdit *m_bezeichnung;
    QLineEdit *m_prozent;
    QComboBox *m_basis;
};
