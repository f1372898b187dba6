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

// The last scene of a view, rebuilt only when its signature changes.
class SzenenCache
{
public:
    // `bauen` is called without arguments and returns the new Szene3D
    template <typename Bauen>
    const Szene3D &szene(const SzenenSchluessel &schluessel, Bauen &&bauen)
    {
        const quint64 neu = szene::signatur(schluessel);
        if (!m_signatur || *m_signatur != neu) {
            m_szene = std::forward<Bauen>(bauen)();
            m_signatur = neu;
        }
        return m_szene;
    }
    void verwerfen() { m_signatur.reset(); }

private:
    std::optional<quint64> m_signatur;
    Szene3D m_szene;
};
