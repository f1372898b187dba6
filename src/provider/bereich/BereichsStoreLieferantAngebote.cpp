// The store of this kind, compiled here once for every reader.
#include "models/belege/LieferantAngebotModel.h"
#include "provider/bereich/BereichsStoreInstanz.h"

template class BereichsStore<LieferantAngebotModel>;
