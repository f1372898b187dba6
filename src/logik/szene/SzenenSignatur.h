#pragma once

#include "logik/szene/Szene3D.h"
#include "models/profil/NutzerprofilModel.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// What a 3D view's scene depends on. Records enter through their stores' version counters, so
// the signature costs the same for a small and a large project and never walks the records.
struct SzenenSchluessel
{
    enum class Ebene { etage, raum, gebaeude, grundstueck };

    Ebene ebene = Ebene::etage;
    std::optional<QString> raumId;
    bool lvkKoerper = false;
    bool lichteffekteAktiv = true;
    DreiDQualitaet qualitaet = DreiDQualitaet::normal;
    // one counter per floor in view, in view order
    QList<quint64> etagenVersionen;
    QString gebaeudeId;
    QString grundstueckId;
    // the site's buildings, at site level
    quint64 gebaeudeVersion = 0;
    quint64 moebelModelleVersion = 0;
    quint64 leuchtenModelleVersion = 0;
    // the colours taken from materials and the sign pictograms: a scene built before a
    // material or pictogram arrived must not outlive it
    quint64 materialVersion = 0;
    quint64 piktogrammVersion = 0;
};

namespace szene {
[[nodiscard]] quint64 signatur(const SzenenSchluessel &schluessel);
} // namespace szene
