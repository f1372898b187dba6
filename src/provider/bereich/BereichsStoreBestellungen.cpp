// The store of this kind, compiled here once for every reader.
#include "models/belege/BestellungModel.h"
#include "provider/bereich/BereichsStoreInstanz.h"

template class BereichsStore<BestellungModel>;
