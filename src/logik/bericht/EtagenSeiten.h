#pragma once

#include "logik/bericht/BerichtDokument.h"
#include "logik/pdf/Block.h"
#include "models/projekt/ProjektModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The rooms section of the project report: per floor with drawn rooms a separator page with
// its facts, its lighting plan and its rooms' verdicts, the room pages and the floor's
// installation and sensor plans; then the quick-captured rooms in a section of their own.
namespace bericht {

struct BerichtKontext;

// The keys of a floor's plan pictures.
inline const QString planBeleuchtung = QStringLiteral("beleuchtung");
inline const QString planElektro = QStringLiteral("elektroinstallation");
inline const QString planSensor = QStringLiteral("sensor");

// A floor's plan pictures by key, each an encoded PNG so the pages embed the one encoding.
using EtagenPlanBilder = QHash<QString, pdf::Bild>;

// A room captured without a drawing belongs to the quick-capture section, not to its floor's.
[[nodiscard]] bool hatGezeichneteRaeume(const EtageModel &etage);
[[nodiscard]] bool hatSchnellerfassteRaeume(const ProjektModel &projekt);

// The lighting, installation and – when a room of the floor has a sensor – sensor plan,
// 2400 px wide; none for a floor without an outline to draw. Runs on any thread.
[[nodiscard]] EtagenPlanBilder zeichnePlanBilder(const EtageModel &etage);

// The separator with the floor's room pages, then a chapter per plan picture there is:
// installation always, sensors only where a room of the floor has one.
[[nodiscard]] QList<Kapitel> etagenKapitel(const BerichtKontext &kontext,
                                           const GrundstueckModel &grundstueck,
                                           const GebaeudeModel &gebaeude,
                                           const EtageModel &etage,
                                           const EtagenPlanBilder &bilder);

// The overview of every quick-captured room in walk order and their room pages; none without
// such a room.
[[nodiscard]] std::optional<Kapitel> schnellerfasstKapitel(const BerichtKontext &kontext);

// "Haus A -EG"
[[nodiscard]] QString trennseitenTitel(const GebaeudeModel &gebaeude, const EtageModel &etage);

} // namespace bericht
