#pragma once

#include "logik/knx/KnxWizardZustand.h"

#include <QString>

#include <functional>

class QWidget;

// The screens of the KNX/DALI wizard, each built whole from the project and the working state;
// they change the state only through `aendere` and the building only through `gebaeudeAendern`.
namespace knxwizard {

struct Kontext
{
    const ProjektModel &projekt;
    const knx::WizardZustand &z;
    const knx::LeuchtenTypen &typen;
    // runs an operation on the state and shows the result
    std::function<void(const std::function<void(knx::WizardZustand &)> &)> aendere;
    // a field of the building, written into the building as it stands then
    std::function<void(const QString &gebaeudeId, std::function<void(GebaeudeModel &)>)>
        gebaeudeAendern;
    // the push-button point shown in the push-button step
    int &schaltstelle;
    std::function<void(const QString &ort)> oeffne;
};

// the building the analysis and the summary show: the selected one, else the first
[[nodiscard]] const GebaeudeModel *gezeigtesGebaeude(const ProjektModel &projekt,
                                                     const std::optional<QString> &gebaeudeId);

QWidget *gebaeudeSchritt(const Kontext &k, QWidget *eltern);
QWidget *analyseSchritt(const Kontext &k, QWidget *eltern);
QWidget *raumSchritt(const Kontext &k, QWidget *eltern);
QWidget *zusammenfassung(const Kontext &k, QWidget *eltern);

} // namespace knxwizard
