#include "models/elemente/KiPlacementFehler.h"

using namespace Qt::StringLiterals;

KiPlacementFehler::KiPlacementFehler(QString meldung)
    : Fehler(std::move(meldung))
{}

QString KiPlacementFehler::text() const
{
    return u"KiPlacementFehler: "_s + meldung();
}
