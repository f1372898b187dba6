#pragma once

class LeuchtenStore;
class WartungsvertragAusProjekt;

namespace wartung {

// Proposals from a project name each group of luminaires after its type in the library (maker
// and model) and take its rated life; types the library lacks stay "Unbekannte Leuchte".
void verbindeLeuchten(WartungsvertragAusProjekt &ausProjekt, const LeuchtenStore &leuchten);

} // namespace wartung
