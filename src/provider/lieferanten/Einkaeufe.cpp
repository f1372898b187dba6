#include "provider/lieferanten/Einkaeufe.h"

EinkaufsQuelle::~EinkaufsQuelle() = default;
