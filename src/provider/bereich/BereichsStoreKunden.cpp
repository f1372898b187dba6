// The store of this kind, compiled here once for every reader.
#include "models/kunden/KundeModel.h"
#include "provider/bereich/BereichsStoreInstanz.h"

template class BereichsStore<KundeModel>;
