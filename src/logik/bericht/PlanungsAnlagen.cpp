#include "logik/bericht/PlanungsAnlagen.h"

#include "logik/bericht/Kabellaufplan.h"
#include "logik/bericht/KabellaufplanBlatt.h"
#include "logik/elektro/AfddPflicht.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace bericht {

QList<Stromkreis> PlanungsAnlagen::stromkreise(const ProjektModel &p) const
{
    // "B16", "B32/3p"; bus and data lines ("—") have no breaker of their own
    static const QRegularExpression absicherung(u"^B(\\d+)(/3p)?$"_s);
    QList<Stromkreis> kreise;
    for (const kabellauf::Baum &baum : kabellaufBaeume(p))
        for (const kabellauf::UvKnoten &knoten : baum.knoten) {
            const QString verteiler = knoten.uv.bezeichnung.value_or(u"UV "_s + knoten.etageName);
            for (const kabellauf::FiGruppe &gruppe : knoten.fiGruppen)
                for (const kabellauf::LsKreis &k : gruppe.kreise) {
                    const auto m = absicherung.match(k.absicherung);
                    if (!m.hasMatch())
                        continue;
                    Stromkreis s;
                    s.verteiler = verteiler;
                    s.bezeichnung = k.nummer;
                    s.raum = k.bezeichnung;
                    s.absicherungA = m.captured(1).toInt();
                    s.dreiphasig = m.hasCaptured(2);
                    s.kabel = k.kabel;
                    s.geraet = k.geraet;
                    kreise.append(s);
                }
        }
    return kreise;
}

QList<AfddPflicht> PlanungsAnlagen::afdd(const ProjektModel &p) const
{
    QHash<QString, elektro::AfddEntscheidung> entscheidungen;
    for (const elektro::AfddRaumErgebnis &e : elektro::bewerteProjekt(p))
        entscheidungen.insert(e.raumId, e.entscheidung);
    QList<AfddPflicht> liste;
    for (const GrundstueckModel &g : p.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume) {
                    const auto it = entscheidungen.constFind(r.id);
                    if (it == entscheidungen.cend()
                        || it->pflicht == elektro::AfddPflicht::nichtErforderlich)
                        continue;
                    liste.append({r.bezeichnung,
                                  it->pflicht == elektro::AfddPflicht::pflicht,
                                  it->begruendung,
                                  b.bezeichnung,
                                  e.bezeichnung});
                }
    return liste;
}

} // namespace bericht
