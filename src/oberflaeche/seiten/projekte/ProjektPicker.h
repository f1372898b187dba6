#pragma once

#include <functional>
#include <optional>

class ProjektListeNotifier;
class QWidget;
struct ProjektModel;

// The one way other areas let the user choose a project: a searchable list of the projects
// held when it opens. `gewaehlt` gets the chosen project, or nothing when it was closed.
void zeigeProjektPicker(QWidget *seite,
                        const ProjektListeNotifier &liste,
                        std::function<void(const std::optional<ProjektModel> &)> gewaehlt);
