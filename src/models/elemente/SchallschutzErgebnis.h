#pragma once

#include "models/elemente/TrennbauteilSchallschutz.h"

#include <QList>

// The outcome of the sound-insulation check of one project; never stored.
struct SchallschutzErgebnis
{
    // `din4109Mindest` when the project has none
    SchallschutzStufe stufe = SchallschutzStufe::din4109Mindest;
    // all components assessed, in project order
    QList<TrennbauteilSchallschutz> geprueftBauteile;
    // those that miss their requirement, in the same order
    QList<TrennbauteilSchallschutz> nichtErfuellteBauteile;
    // no component misses its requirement and at least one was assessed
    bool allesErfuellt = false;

    [[nodiscard]] qsizetype anzahlGesamt() const { return geprueftBauteile.size(); }
    [[nodiscard]] qsizetype anzahlErfuellt() const
    {
        return geprueftBauteile.size() - nichtErfuellteBauteile.size();
    }

    bool operator==(const SchallschutzErgebnis &) const = default;
};
