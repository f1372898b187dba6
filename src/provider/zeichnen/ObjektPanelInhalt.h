#pragma once

#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/PanelInhalt.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class PiktogrammCache;
class ZeichenZustandNotifier;

// The property panel's contents for objects placed on a floor: a piece of furniture, a sanitary
// object and a fire-safety sign. They are read from the project on every build; every edit is
// one write of the floor the selection names (in a building's section that may be another floor
// than the open one) that changes the object as stored when the write runs, so quick steps add
// up and never bring back a value another edit just wrote.
namespace panel {

struct ObjektDienste
{
    QPointer<ZeichenZustandNotifier> notifier;
    // the canvas's delete of the selected object, with its notice
    std::function<void()> auswahlLoeschen;
    // the host's editors, with the id of the floor that holds the object; they write the edited
    // object through `moebelAendern` and `sanitaerAendern` on that floor
    std::function<void(const QString &etageId, const MoebelInstanz &)> moebelBearbeiten;
    std::function<void(const QString &etageId, const SanitaerInstanz &)> sanitaerBearbeiten;
    // the host's entry of a sign's note; it writes through `schildAendern`
    std::function<void(const QString &etageId, const BrandschutzSymbolInstanz &)> notizBearbeiten;
    // the host's choice among labelled values (types of stairs, lifts, railings and shafts)
    std::function<void(const AuswahlFrage &)> auswahl;
    // the safety-sign pictures for a sign's preview; without them it shows its coloured box
    QPointer<PiktogrammCache> piktogramme;
};

// The labels of the architecture types as the panel offers them, in the enumerations' order.
[[nodiscard]] QString typText(TreppenTyp t);
[[nodiscard]] QString typText(TreppenRichtung r);
[[nodiscard]] QString typText(AufzugTyp t);
[[nodiscard]] QString typText(GelaenderTyp t);
[[nodiscard]] QString typText(SchachtTyp t);
[[nodiscard]] QString typText(StuetzenQuerschnitt q);
[[nodiscard]] QString typText(SchornsteinBrennstoff b);

// One step of a position or height, kept to the centimetre so ten steps of 0.05 m make 0.50.
inline constexpr double objektSchrittM = 0.05;
inline constexpr double schildGroesseMinM = 0.2;
inline constexpr double schildGroesseMaxM = 1.2;
inline constexpr double schildGroesseSchrittM = 0.1;

[[nodiscard]] double aufZentimeter(double m);
// The code a sign's name carries in parentheses ("Notausgang links (E001)" → "E001").
[[nodiscard]] QString iso7010Code(const QString &anzeige);
// A confirmed note: blanks around it go, and an empty one clears the note.
[[nodiscard]] std::optional<QString> notizAus(const QString &eingabe);

// One change of the object `id` on the floor `etageId`, found where the project holds the floor
// when the write runs (an empty id: the open floor); `nichtGefunden` when floor or object are
// gone.
[[nodiscard]] QFuture<SchreibErgebnis> moebelAendern(ZeichenZustandNotifier &n,
                                                     const QString &etageId,
                                                     const QString &id,
                                                     std::function<void(MoebelInstanz &)> f);
[[nodiscard]] QFuture<SchreibErgebnis> sanitaerAendern(ZeichenZustandNotifier &n,
                                                       const QString &etageId,
                                                       const QString &id,
                                                       std::function<void(SanitaerInstanz &)> f);
[[nodiscard]] QFuture<SchreibErgebnis>
schildAendern(ZeichenZustandNotifier &n,
              const QString &etageId,
              const QString &id,
              std::function<void(BrandschutzSymbolInstanz &)> f);

[[nodiscard]] std::optional<QList<PanelZeile>> moebelInhalt(const Kontext &k,
                                                            const ObjektDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> sanitaerInhalt(const Kontext &k,
                                                              const ObjektDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> schildInhalt(const Kontext &k,
                                                            const ObjektDienste &d);

// Stairs, lifts, railings and shafts: type, dimensions, delete.
[[nodiscard]] std::optional<QList<PanelZeile>> treppenInhalt(const Kontext &k,
                                                             const ObjektDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> aufzugInhalt(const Kontext &k,
                                                            const ObjektDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> gelaenderInhalt(const Kontext &k,
                                                               const ObjektDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> stuetzenInhalt(const Kontext &k,
                                                              const ObjektDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> schornsteinInhalt(const Kontext &k,
                                                                 const ObjektDienste &d);
[[nodiscard]] std::optional<QList<PanelZeile>> schachtInhalt(const Kontext &k,
                                                             const ObjektDienste &d);

// The rows of the priority table: the sign first of all contents, furniture and sanitary
// objects after the devices of a room's wall.
[[nodiscard]] Eintrag schildEintrag(ObjektDienste dienste);
[[nodiscard]] QList<Eintrag> moebelEintraege(ObjektDienste dienste);
// after furniture and sanitary objects: stair, lift, railing, column, chimney, shaft
[[nodiscard]] QList<Eintrag> architekturEintraege(ObjektDienste dienste);

} // namespace panel
