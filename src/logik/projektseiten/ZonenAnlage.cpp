#include "logik/projektseiten/ZonenAnlage.h"

namespace projektseiten {

namespace {

constexpr double standardMesshoeheM = 0.75;
constexpr double standardZonenHoeheM = 3.0;
constexpr double standardWartungsfaktor = 0.8;
constexpr int standardEmSoll = 500;
constexpr int standardUgrMax = 19;
// the uniformity a zone is held to, whatever its task asks for the whole room
constexpr double zonenUoMin = 0.6;

} // namespace

std::optional<NormEintrag> normWahlAus(const QString &normBereich,
                                       const QList<NormEintrag> &aufgaben)
{
    if (normBereich.isEmpty())
        return std::nullopt;
    QString text = normBereich;
    if (const qsizetype klammer = text.lastIndexOf(u'('); klammer >= 0)
        text = text.left(klammer);
    text = text.trimmed();
    for (const NormEintrag &e : aufgaben)
        if (normen::label(e.bereich, e.aufgabe) == text)
            return e;
    return std::nullopt;
}

double zonenMesshoehe(const std::optional<ZonenModel> &bestehende,
                      const std::optional<RaumModel> &raum)
{
    if (bestehende)
        return bestehende->parameter.nutzebeneM;
    if (raum)
        return raum->nutzebeneM;
    return standardMesshoeheM;
}

ZonenModel zoneAusEingaben(const ZonenEingaben &e,
                           const QString &projektId,
                           const std::optional<ZonenModel> &bestehende,
                           const std::optional<RaumModel> &raum,
                           const QList<QPointF> &geometrie,
                           const QString &neueId)
{
    ZonenModel z;
    if (bestehende) {
        z = *bestehende;
    } else {
        z.id = neueId;
        z.geometrie = geometrie;
        z.parameter.hoeheM =
            raum && raum->deckenhoehe > 0 ? raum->deckenhoehe : standardZonenHoeheM;
        z.parameter.wartungsfaktor = raum ? raum->wartungsfaktor : standardWartungsfaktor;
        if (raum) {
            z.parameter.reflexionDecke = raum->reflexionsgradDecke;
            z.parameter.reflexionWaende = raum->reflexionsgradWand;
            z.parameter.reflexionBoden = raum->reflexionsgradBoden;
        } else {
            z.parameter.reflexionDecke = 0.7;
            z.parameter.reflexionWaende = 0.5;
            z.parameter.reflexionBoden = 0.2;
        }
        z.emSoll = standardEmSoll;
        z.ugrMax = standardUgrMax;
        z.normBereich.clear();
        z.letzteBerechnung.reset();
        z.gruppenId.reset();
    }
    z.projektId = projektId;
    z.name = e.name.trimmed();
    z.parameter.nutzebeneM = e.messhoeheM;
    if (e.norm) {
        z.normBereich = normen::label(e.norm->bereich, e.norm->aufgabe);
        z.emSoll = static_cast<int>(e.norm->aufgabe.emSoll);
        z.ugrMax = static_cast<int>(e.norm->aufgabe.ugrMax);
    }
    z.uoMin = zonenUoMin;
    z.emMittelwert.reset();
    z.emMinimum.reset();
    z.emMaximum.reset();
    z.uniformitaet.reset();
    z.ugrBerechnet.reset();
    return z;
}

} // namespace projektseiten
