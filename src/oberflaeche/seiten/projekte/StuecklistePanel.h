#pragma once

#include "logik/projektseiten/Stueckliste.h"
#include "oberflaeche/design/Karte.h"

// The live bill of materials of a whole project: a section per kind with its lines and counts,
// and the total of luminaires. Built from the project and the catalogue; writes nothing.
class StuecklistePanel final : public Karte
{
public:
    StuecklistePanel(const ProjektModel &projekt,
                     const QList<LeuchteModel> &katalog,
                     QWidget *parent = nullptr);
};
