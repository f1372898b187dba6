#include "logik/szene/SzenenSignatur.h"

#include <QHashFunctions>

namespace szene {

quint64 signatur(const SzenenSchluessel &s)
{
    // a fixed seed: the signature is compared within the process only, but must not depend on
    // Qt's per-process hash seed either
    size_t h = qHashMulti(0x5a17e3d1u,
                          int(s.ebene),
                          s.raumId.has_value(),
                          s.raumId.value_or(QString()),
                          s.lvkKoerper,
                          s.lichteffekteAktiv,
                          int(s.qualitaet));
    h = qHashMulti(h,
                   s.gebaeudeId,
                   s.grundstueckId,
                   s.gebaeudeVersion,
                   s.moebelModelleVersion,
                   s.leuchtenModelleVersion,
                   s.materialVersion,
                   s.piktogrammVersion);
    h = qHashMulti(h, s.etagenVersionen.size());
    for (const quint64 v : s.etagenVersionen)
        h = qHashMulti(h, v);
    return quint64(h);
}

} // namespace szene
