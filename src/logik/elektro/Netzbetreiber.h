#pragma once

#include "models/elemente/HakKonfiguration.h"

#include <QList>
#include <QString>

#include <optional>

namespace elektro {

// The technical connection rules of one distribution grid operator, as far as the house
// connection reads them.
struct NetzbetreiberDaten
{
    QString id;
    QString name;
    // supply area, shown under the name when choosing
    QString gebiet;
    QList<HakNennstrom> nennstroeme;
    // a load strictly above this needs a three-phase connection
    double drehstromSchwelleKw = 0;
    SpdTyp spdTyp = SpdTyp::typ2;
    // never empty
    QList<ZaehlerTyp> zaehlerTypen;
    QString tabVersion;
    int hakKabelMm2 = 0;
    // registering a PV system with the operator
    std::optional<QString> hinweis;

    bool operator==(const NetzbetreiberDaten &) const = default;
};

// The twelve operators in the order the choice lists them.
[[nodiscard]] const QList<NetzbetreiberDaten> &netzbetreiber();
// The entry assumed wherever a site names no operator ("sonstiger").
[[nodiscard]] const NetzbetreiberDaten &bdewStandard();
// Exact, case-sensitive match of the id; none for none or an unknown id.
[[nodiscard]] const NetzbetreiberDaten *netzbetreiberById(const std::optional<QString> &id);

// The configuration after choosing `betreiber`: rated current and meter type kept where the
// operator admits them, else its first; surge protection only ever strengthened.
[[nodiscard]] HakKonfiguration netzbetreiberAnwenden(const HakKonfiguration &konfiguration,
                                                     const NetzbetreiberDaten &betreiber);

} // namespace elektro
