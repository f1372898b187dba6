#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/reisen/ReisekostenSammelKarte.h"

class Router;

// "/buchhaltung/reisekosten": the collective card for the current month and the workflow.
class BuchhaltungReisekostenSeite final : public SeitenRahmen
{
public:
    using Dienste = ReisekostenSammelKarte::Dienste;

    BuchhaltungReisekostenSeite(Dienste dienste, Router *router, QWidget *parent = nullptr);

private:
    ReisekostenSammelKarte *m_karte;
};
