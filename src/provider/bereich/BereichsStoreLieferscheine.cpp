// The store of this kind, compiled here once for every reader.
#include "models/belege/AusgangsLieferscheinModel.h"
#include "provider/bereich/BereichsStoreInstanz.h"

template class BereichsStore<AusgangsLieferscheinModel>;
