#pragma once

#include "models/leuchte/LeuchteEnums.h"
#include "provider/zeichnen/PanelInhalt.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The property panel's content for one selected exit-sign luminaire: pictogram, recognition
// distance, mounting, height, operating duration and angles, the linear placement of more of
// its type, and delete. Every edit changes the sign in the drawing state and in its room in the
// project.
namespace panel {

struct RzlDienste
{
    // the host's delete of the sign with its notice
    std::function<void(const QString &raumId, const QString &id)> loeschen;
    // the host's notice on the central-battery duration
    std::function<void()> zentralbatterieHinweis;
    // a short notice while the panel is shown
    std::function<void(const QString &text)> hinweis;
};

// The pictograms offered: the sign's own first when it is not one of the eight escape signs.
[[nodiscard]] QList<RettungszeichenPiktogramm>
piktogrammAuswahl(std::optional<RettungszeichenPiktogramm> jetzt);
[[nodiscard]] QString piktogrammLabel(RettungszeichenPiktogramm p);
// Recognition distances offered, in metres.
inline constexpr std::array<int, 11> erkennungsweiten {10, 15, 16, 20, 24, 25, 28, 30, 32, 40, 50};
// A height step of the sign, kept within 0.3 … 5 m.
[[nodiscard]] double rzlHoeheSchritt(double hoeheM, double schrittM);

[[nodiscard]] std::optional<QList<PanelZeile>> rzlInhalt(const Kontext &k, const RzlDienste &d);
[[nodiscard]] Eintrag rzlEintrag(RzlDienste dienste);

} // namespace panel
