// The store of this kind, compiled here once for every reader.
#include "models/lieferanten/LieferantModel.h"
#include "provider/bereich/BereichsStoreInstanz.h"

template class BereichsStore<LieferantModel>;
