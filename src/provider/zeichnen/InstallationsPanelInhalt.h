#pragma once

#include "models/elemente/SchaltgruppeModel.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/StripeGruppeModel.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/KabelVerlegungsWahl.h"
#include "provider/zeichnen/PanelInhalt.h"
#include "provider/zeichnen/UvKonfiguration.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct EtageModel;
struct RaumModel;
class ZeichenZustandNotifier;

// The property panel's contents for a room's installation: wall outlets, sensors, LED strips
// and the tunable-white settings of a luminaire's switching group. They read the project as the
// drawing state's notifier holds it and write one element of a room as the room is stored when
// the write runs, so an edit made behind a dialog never puts back a list read before it.
namespace panel {

// A small choice the host asks in a dialog; the intent of the picked option then runs as any
// other. Closing the dialog without a pick runs nothing.
struct AuswahlFrage
{
    QString titel;
    QStringList optionen;
    // the option shown as current; none when the value is none of them
    std::optional<int> aktuell;
    std::function<Absicht(int)> gewaehlt;
};

// What the host of the panel does for these contents.
struct InstallationsRueckrufe
{
    // the canvas's deletes with their notice and undo, by (room id, element id)
    std::function<void(const QString &, const QString &)> wandauslassLoeschen;
    std::function<void(const QString &, const QString &)> sensorLoeschen;
    std::function<void(const QString &, const QString &)> stripeLoeschen;
    // opens the outlet's configuration dialog for (room id, outlet id, title, upper row, lower
    // row); its confirm runs `wandauslassFelderSpeichern`
    std::function<void(const QString &,
                       const QString &,
                       const QString &,
                       const QList<WandauslassFeldTyp> &,
                       const QList<WandauslassFeldTyp> &)>
        wandauslassKonfigurieren;
    std::function<void(const AuswahlFrage &)> auswahl;
    // the canvas's deletes of a floor's board and heating-circuit distributor, by id
    std::function<void(const QString &)> uvLoeschen;
    // opens the board editor on the board with that id
    std::function<void(const QString &)> uvBestuecken;
    std::function<void(const QString &)> hkvLoeschen;
    // opens the board's configuration dialog; its "Speichern" runs the intent made of the result
    std::function<void(const UvKonfigEingabe &, std::function<Absicht(const UvKonfigErgebnis &)>)>
        uvKonfigurieren;
    // the canvas's delete of a whole cable strand, by its id
    std::function<void(const QString &)> kabelstrangLoeschen;
    // opens the cable laying dialog at the branch's values; its confirm runs the intent made of
    // the choice
    std::function<void(const KabelVerlegungsWahl &,
                       std::function<Absicht(const KabelVerlegungsWahl::Ergebnis &)>)>
        kabelVerlegungWaehlen;
    // the luminaire catalogue, for strip names and the tunable-white channels
    std::function<QList<LeuchteModel>()> katalog;
};

// The room as the project holds it now, on whichever floor; none when it is gone.
[[nodiscard]] const RaumModel *raumImProjekt(const ZeichenZustandNotifier &n,
                                             const QString &raumId);

// The panel's short name of an outlet field.
[[nodiscard]] QString wandauslassKurzLabel(WandauslassFeldTyp typ);

// The outlet with new rows. Everything kept by field position (the push-button maps of the
// upper row, the names of unknown fields) follows its field to where it now stands, the n-th
// field of a kind taking what the n-th of that kind had; a field that is gone takes its entries
// along.
[[nodiscard]] WandauslassInstanz mitNeuenFeldern(const WandauslassInstanz &wa,
                                                 const QList<WandauslassFeldTyp> &oben,
                                                 const QList<WandauslassFeldTyp> &unten);

// Changes one element of a room as the room is stored when the write runs. `aenderung` answers
// false when the element is no longer there: nothing is written and the answer is
// `nichtGefunden`, as it is when the room has gone.
[[nodiscard]] QFuture<SchreibErgebnis> schreibeInRaum(ZeichenZustandNotifier &n,
                                                      const QString &raumId,
                                                      std::function<bool(RaumModel &)> aenderung);

// The same for one element of the floor that holds it.
[[nodiscard]] QFuture<SchreibErgebnis> schreibeInEtage(ZeichenZustandNotifier &n,
                                                       const projekte::KnotenPfad &etage,
                                                       std::function<bool(EtageModel &)> aenderung);

// The confirm of the outlet's configuration dialog.
[[nodiscard]] Absicht wandauslassFelderSpeichern(ZeichenZustandNotifier &n,
                                                 const QString &raumId,
                                                 const QString &waId,
                                                 const QList<WandauslassFeldTyp> &oben,
                                                 const QList<WandauslassFeldTyp> &unten);

[[nodiscard]] std::optional<QList<PanelZeile>>
wandauslassInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r);
[[nodiscard]] std::optional<QList<PanelZeile>>
sensorInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r);
[[nodiscard]] std::optional<QList<PanelZeile>>
uvInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r);
[[nodiscard]] std::optional<QList<PanelZeile>>
hkvInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r);
[[nodiscard]] std::optional<QList<PanelZeile>>
verteilerdoseInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r);
// the strand, or its branch when one is selected with it
[[nodiscard]] std::optional<QList<PanelZeile>>
kabelstrangInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r);
[[nodiscard]] std::optional<QList<PanelZeile>>
stripeInhalt(const Kontext &k, ZeichenZustandNotifier &n, const InstallationsRueckrufe &r);

// The tunable-white settings of the switching group that holds the luminaire, for the
// luminaire's "Parameter" row; none unless the group is a tunable-white channel.
[[nodiscard]] std::optional<QList<Steuerung>> twHclSteuerungen(const Kontext &k,
                                                               ZeichenZustandNotifier &n,
                                                               const InstallationsRueckrufe &r,
                                                               const QString &raumId,
                                                               const QString &leuchteId);

// The delete callbacks the host leaves empty filled with the canvas's own deletes, each one
// undo step of its own (so "Rückgängig" right after takes back exactly that delete) that also
// empties the selection: wall outlet, sensor, board, distributor, LED strip and cable strand.
[[nodiscard]] InstallationsRueckrufe mitLoeschSchritten(ZeichenZustandNotifier &n,
                                                        InstallationsRueckrufe r);

// The table rows of these contents in their order of precedence: strip group, wall outlet,
// sensor, junction box, board, heating-circuit distributor, cable strand. The strip group comes
// right after the fire-safety sign; the wall outlet and the sensor come before furniture,
// sanitary objects and architecture; the junction box, board and distributor after them and
// before the luminaire rows; the cable strand after the luminaire rows.
[[nodiscard]] QList<Eintrag> installationsEintraege(ZeichenZustandNotifier &n,
                                                    const InstallationsRueckrufe &r);

} // namespace panel
