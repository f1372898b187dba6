#include "logik/gebaeudetechnik/SchallschutzEngine.h"

#include "kern/Id.h"
#include "models/projekt/ProjektModel.h"

using namespace Qt::StringLiterals;

SchallschutzStufe SchallschutzEngine::stufeVon(const std::optional<QString> &name)
{
    if (!name)
        return SchallschutzStufe::din4109Mindest;
    return namensTabelle(SchallschutzStufe {}).aus(*name, SchallschutzStufe::din4109Mindest);
}

SchallschutzErgebnis SchallschutzEngine::bewerteProjekt(const ProjektModel &projekt)
{
    SchallschutzErgebnis e;
    e.stufe = stufeVon(projekt.schallschutzStufe);
    e.geprueftBauteile = projekt.trennbauteileSchallschutz;
    for (const TrennbauteilSchallschutz &b : projekt.trennbauteileSchallschutz)
        if (!b.erfuellt(e.stufe))
            e.nichtErfuellteBauteile.append(b);
    e.allesErfuellt = e.nichtErfuellteBauteile.isEmpty() && !e.geprueftBauteile.isEmpty();
    return e;
}

QList<TrennbauteilSchallschutz> SchallschutzEngine::defaultBauteileWohnungsbau()
{
    const auto bauteil = [](const QString &name, TrennbauteilTyp typ, double wertDb) {
        TrennbauteilSchallschutz b;
        b.id = ids::uuid();
        b.bezeichnung = name;
        b.typ = typ;
        b.istWertDb = wertDb;
        return b;
    };
    return {
        bauteil(u"Trennwand WE 1 / WE 2"_s, TrennbauteilTyp::wohnungstrennwandLuftschall, 53),
        bauteil(u"Geschossdecke (Luftsch.)"_s, TrennbauteilTyp::wohnungstrenndeckeLuftschall, 54),
        bauteil(u"Geschossdecke (Trittsch.)"_s, TrennbauteilTyp::wohnungstrenndeckeTrittschall, 50),
        bauteil(u"Treppenhauswand"_s, TrennbauteilTyp::treppenhauswand, 53),
    };
}
