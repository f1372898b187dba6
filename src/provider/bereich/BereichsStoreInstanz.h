#pragma once

// The member definitions of BereichsStore<T>. Included by the one file per record kind that
// instantiates its store (`template class BereichsStore<KundeModel>;`) and by tests of their
// own kinds; every other reader sees only the declarations, so a unity batch that uses five
// kinds' stores compiles none of them again.

#include "provider/bereich/BereichsStore.h"
#include "provider/bereich/BereichsStoreAbgleich.h"
#include "provider/bereich/BereichsStoreLesen.h"
#include "provider/bereich/BereichsStoreSchreiben.h"
