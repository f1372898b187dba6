// The store of this kind, compiled here once for every reader.
#include "models/belege/ReklamationModel.h"
#include "provider/bereich/BereichsStoreInstanz.h"

template class BereichsStore<ReklamationModel>;
