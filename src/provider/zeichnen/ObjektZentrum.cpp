#include "provider/zeichnen/ObjektZentrum.h"

#include "provider/zeichnen/ZeichenZustand.h"

namespace zeichnen {

std::optional<ObjektZentrum> objektZentrumPlan(const ZeichenZustand &z, const ProjektModel *projekt)
{
    return plan::objektZentrumPlan(z.auswahl, projekt);
}

std::optional<ObjektZentrum> objektZentrumSchnitt(const ZeichenZustand &z,
                                                  const ProjektModel *projekt,
                                                  schnitt::Richtung richtung,
                                                  const plan::Ansicht &ansicht)
{
    return plan::objektZentrumSchnitt(z.auswahl, projekt, richtung, ansicht);
}

TransformWahl transformWahlPlan(const ZeichenZustand &z)
{
    return plan::transformWahlPlan(z.auswahl);
}

TransformWahl transformWahlSchnitt(const ZeichenZustand &z)
{
    return plan::transformWahlSchnitt(z.auswahl);
}

} // namespace zeichnen
