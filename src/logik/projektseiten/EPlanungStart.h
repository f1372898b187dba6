#pragma once

#include "models/projekt/EtageModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ProjektModel;

// The floor the guided electrical planning goes on with.
struct EPlanungEtage
{
    QString grundstueckId;
    QString gebaeudeId;
    QString etageId;
    // rooms with luminaires, in the floor's order
    QStringList raumIds;
    // boards, outlets or sensors are already placed on the floor
    bool installation = false;

    bool operator==(const EPlanungEtage &) const = default;
};

struct EPlanungLage
{
    enum class Art {
        // no luminaire anywhere in the project
        nichtStartbar,
        // every floor with luminaires is done
        abgeschlossen,
        starten,
    };
    Art art = Art::nichtStartbar;
    std::optional<EPlanungEtage> etage;

    bool operator==(const EPlanungLage &) const = default;
};

// The start dialog: its texts and buttons with their answers (0 start anew, 1 continue,
// 2 reset, 3 keep and continue).
struct EPlanungDialog
{
    QString titel;
    QString text;
    QList<QPair<QString, int>> knoepfe;

    bool operator==(const EPlanungDialog &) const = default;
};

// What "Neu starten" removes from a floor, kept so that it can be put back.
struct EtagenInstallation
{
    QString etageId;
    QList<UnterverteilungInstanz> unterverteilungen;
    QList<KabelstrangModel> kabelstraenge;
    // per room id
    QHash<QString, QList<WandauslassInstanz>> wandauslaesse;
    QHash<QString, QList<SensorInstanz>> sensoren;

    bool operator==(const EtagenInstallation &) const = default;
};

namespace projektseiten {

// The first floor in tree order with luminaires that is not done yet.
[[nodiscard]] EPlanungLage ePlanungLage(const ProjektModel &projekt,
                                        const QStringList &erledigteEtageIds);
// The guided planning's steps: board, outlets, cables.
inline constexpr qint64 ePlanungSchritte = 3;
// `fortschritt`: the stored step the planning was left at, minus one; negative counts as none.
[[nodiscard]] EPlanungDialog ePlanungDialog(const EPlanungEtage &etage,
                                            std::optional<qint64> fortschritt);
// Empties the floor's boards, cable strands and every room's outlets and sensors, rooms without
// luminaires included, and returns what was there.
[[nodiscard]] EtagenInstallation installationLeeren(EtageModel &etage);
// Puts back what `installationLeeren` took; parts added since stay.
void installationWiederherstellen(EtageModel &etage, const EtagenInstallation &gesichert);

} // namespace projektseiten
