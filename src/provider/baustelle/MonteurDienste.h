#pragma once

class FirmaDatenbank;
class Mitarbeiterkreis;
class Uhr;

// What the fitter's site records work with: the company database of the device, the signed-in
// member and his company, and the clock.
struct MonteurDienste
{
    FirmaDatenbank &datenbank;
    Mitarbeiterkreis &kreis;
    Uhr &uhr;
};
