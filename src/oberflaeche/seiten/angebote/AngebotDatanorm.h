#pragma once

#include <functional>

class DatanormQuelle;
class QWidget;
struct AppArtikel;

namespace angebotdatanorm {

// Finds a trade article in the DATANORM catalogue for a quote line and hands over the own
// article it becomes; says so on `seite` when no catalogue is imported or the take-over fails.
void waehle(QWidget *seite,
            DatanormQuelle *quelle,
            const std::function<void(const AppArtikel &eigen)> &uebernimm);

} // namespace angebotdatanorm
