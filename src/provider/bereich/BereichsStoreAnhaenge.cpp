// The store of this kind, compiled here once for every reader.
#include "models/anhaenge/BelegAnhangModel.h"
#include "provider/bereich/BereichsStoreInstanz.h"

template class BereichsStore<BelegAnhangModel>;
