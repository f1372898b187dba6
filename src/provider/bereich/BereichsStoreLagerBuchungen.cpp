// The store of this kind, compiled here once for every reader.
#include "models/lager/LagerModel.h"
#include "provider/bereich/BereichsStoreInstanz.h"

template class BereichsStore<LagerBuchungModel>;
