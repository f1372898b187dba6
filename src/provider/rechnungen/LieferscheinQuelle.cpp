#include "provider/rechnungen/LieferscheinQuelle.h"

#include <algorithm>

LieferscheinQuelle::~LieferscheinQuelle() = default;

namespace lieferscheine {

QList<LieferscheinVerweis> zuRechnung(const QList<LieferscheinVerweis> &alle,
                                      const QString &rechnungId)
{
    QList<LieferscheinVerweis> treffer;
    if (rechnungId.isEmpty())
        return treffer;
    for (const LieferscheinVerweis &l : alle)
        if (l.rechnungId == rechnungId)
            treffer << l;
    return treffer;
}

QList<LieferscheinVerweis> kandidaten(QList<LieferscheinVerweis> alle, const QString &rechnungId)
{
    alle.removeIf([&](const LieferscheinVerweis &l) { return l.rechnungId == rechnungId; });
    std::stable_sort(alle.begin(), alle.end(), [](const auto &a, const auto &b) {
        return a.lieferdatum > b.lieferdatum;
    });
    return alle;
}

} // namespace lieferscheine
