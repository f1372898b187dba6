#pragma once

#include "logik/planung/SchnellRaumplanungLogik.h"

#include <QList>

#include <functional>

class LeuchtenStore;
class MaterialStore;
class ProjektOperationen;
class ProjektListeNotifier;
class Router;

// The pages of the lighting planning tools.
namespace planungsseiten {

// The lighting tasks quick planning offers, read when its page opens; the active norm table
// when none is given.
using NormaufgabenQuelle = std::function<QList<NormaufgabeEintrag>()>;

void registriereSeiten(Router &router,
                       const ProjektListeNotifier &liste,
                       const LeuchtenStore *leuchten,
                       ProjektOperationen *operationen = nullptr,
                       NormaufgabenQuelle normaufgaben = {},
                       MaterialStore *materialien = nullptr);

} // namespace planungsseiten
