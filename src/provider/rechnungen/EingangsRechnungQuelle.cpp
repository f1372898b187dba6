#include "provider/rechnungen/EingangsRechnungQuelle.h"

EingangsRechnungQuelle::~EingangsRechnungQuelle() = default;
