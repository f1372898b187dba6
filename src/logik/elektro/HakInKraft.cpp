#include "logik/elektro/HakInKraft.h"

#include <QHash>

#include <cstdlib>

namespace elektro {

const UnterverteilungInstanz *findeHakErsatzUv(const GebaeudeModel &gebaeude)
{
    for (const auto &etage : gebaeude.etagen)
        for (const auto &uv : etage.unterverteilungen)
            if (uv.istHakErsatz)
                return &uv;
    return nullptr;
}

std::optional<HakKonfiguration> effektiveHakKonfiguration(const GrundstueckModel &grundstueck,
                                                          const GebaeudeModel &gebaeude)
{
    if (const auto *uv = findeHakErsatzUv(gebaeude); uv && uv->hakKonfiguration)
        return uv->hakKonfiguration;
    if (gebaeude.hakKonfiguration)
        return gebaeude.hakKonfiguration;
    return grundstueck.hakKonfiguration;
}

QList<UvRaeume> zuordnungRaumZuUv(const GebaeudeModel &gebaeude)
{
    QList<UvRaeume> liste;
    QList<int> nummern;
    QHash<QString, qsizetype> stelle;
    for (const auto &etage : gebaeude.etagen)
        for (const auto &uv : etage.unterverteilungen) {
            // a board id twice keeps its first place
            if (stelle.contains(uv.id))
                continue;
            stelle.insert(uv.id, liste.size());
            liste.append({uv.id, {}});
            nummern.append(etage.etageNummer);
        }
    if (liste.isEmpty())
        return liste;

    QHash<int, qsizetype> standardJeNummer;
    const auto standard = [&](int nummer) {
        if (const auto it = standardJeNummer.constFind(nummer); it != standardJeNummer.cend())
            return *it;
        qsizetype beste = 0;
        for (qsizetype i = 1; i < nummern.size(); ++i) {
            const int d = std::abs(nummern[i] - nummer);
            const int dBeste = std::abs(nummern[beste] - nummer);
            if (d < dBeste || (d == dBeste && nummern[i] < nummern[beste]))
                beste = i;
        }
        standardJeNummer.insert(nummer, beste);
        return beste;
    };

    for (const auto &etage : gebaeude.etagen)
        for (const auto &raum : etage.raeume) {
            qsizetype ziel = -1;
            if (raum.zustaendigeUvId)
                ziel = stelle.value(*raum.zustaendigeUvId, -1);
            if (ziel < 0)
                ziel = standard(etage.etageNummer);
            liste[ziel].raeume.append(&raum);
        }
    return liste;
}

} // namespace elektro
