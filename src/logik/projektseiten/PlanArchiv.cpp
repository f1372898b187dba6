#include "logik/projektseiten/PlanArchiv.h"

#include "kern/json/Json.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace projektseiten {

PlanArchivInhalt planArchiv(const json::Json &archiv)
{
    PlanArchivInhalt inhalt;
    if (!archiv.is_array())
        return inhalt;
    for (const json::Json &o : archiv) {
        try {
            inhalt.plaene.append(plandaten::PlanMetadaten::fromJson(o));
        } catch (const json::LeseFehler &) {
            ++inhalt.unlesbar;
        }
    }
    std::stable_sort(inhalt.plaene.begin(),
                     inhalt.plaene.end(),
                     [](const plandaten::PlanMetadaten &a, const plandaten::PlanMetadaten &b) {
                         return a.aktuellesDatum() > b.aktuellesDatum();
                     });
    return inhalt;
}

QString revisionsZeile(const RevisionsEintrag &revision)
{
    QString z = plandaten::datumFormatiert(revision.datum) + u" · "_s + revision.bearbeiter;
    if (revision.gepruefteVon)
        z += u" · gepr. "_s + *revision.gepruefteVon;
    return z;
}

} // namespace projektseiten
