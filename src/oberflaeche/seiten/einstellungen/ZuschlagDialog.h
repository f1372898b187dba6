#pragma once

#include "provider/einstellungen/Zuschlaege.h"

#include <QDialog>

#include <optional>

class NutzerprofilNotifier;

// "Zuschlag anlegen" / "Zuschlag bearbeiten": label, percentage and base; saving stores the
// profile's list at once.
class ZuschlagDialog final : public QDialog
{
public:
    ZuschlagDialog(NutzerprofilNotifier &profil,
                   const std::optional<zuschlaege::Zuschlag> &zuschlag,
                   QWidget *parent = nullptr);
};
