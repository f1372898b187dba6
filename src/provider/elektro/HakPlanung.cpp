#include "provider/elektro/HakPlanung.h"

#include "logik/elektro/HakInKraft.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/TechnikOperationen.h"

#include <cmath>
#include <memory>

namespace {

AenderungsArt hakSofort(std::optional<QString> konfliktEtage = std::nullopt)
{
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    art.konfliktEtageId = std::move(konfliktEtage);
    return art;
}

void hakNurEndlich(HakKonfiguration &k)
{
    if (k.pvLeistungKWp && !std::isfinite(*k.pvLeistungKWp))
        k.pvLeistungKWp.reset();
}

QFuture<SpeicherAusgang> hakAusgang(QFuture<Aenderung> zukunft)
{
    return zukunft.then([](const Aenderung &a) { return speicherAusgang(a); });
}

} // namespace

SpeicherAusgang speicherAusgang(const Aenderung &a)
{
    switch (a.ausgang) {
    case Ausgang::angewendet:
        return SpeicherAusgang::geschrieben;
    case Ausgang::konflikt:
    case Ausgang::keinZiel:
        return SpeicherAusgang::uebersprungen;
    case Ausgang::fehlgeschlagen:
        break;
    }
    return SpeicherAusgang::fehlgeschlagen;
}

const elektro::HakVorschlag &
HakVorschlagSpeicher::vorschlag(const GrundstueckModel &g,
                                const elektro::LeuchtenLeistungen &leistungen)
{
    auto it = m_eintraege.find(g.id);
    if (it != m_eintraege.end() && it->grundstueck == g && it->leistungen == leistungen)
        return it->vorschlag;
    ++m_berechnungen;
    Eintrag e {g, leistungen, elektro::berechneVorschlagAusGrundstueck(g, leistungen)};
    it = m_eintraege.insert(g.id, std::move(e));
    return it->vorschlag;
}

QFuture<SpeicherAusgang>
HakOperationen::gebaeudeKonfigurationSpeichern(const QString &projektId,
                                               const QString &grundstueckId,
                                               const QString &gebaeudeId,
                                               HakKonfiguration konfiguration)
{
    hakNurEndlich(konfiguration);
    const projekte::KnotenPfad gebaeudePfad {projektId, grundstueckId, gebaeudeId};
    const GebaeudeModel *gebaeude = projekte::findeGebaeude(m_rahmen.projekte(), gebaeudePfad);
    const UnterverteilungInstanz *kombi = gebaeude ? elektro::findeHakErsatzUv(*gebaeude) : nullptr;
    if (kombi) {
        QString etageId;
        for (const auto &etage : gebaeude->etagen)
            for (const auto &uv : etage.unterverteilungen)
                if (&uv == kombi)
                    etageId = etage.id;
        projekte::KnotenPfad pfad = gebaeudePfad;
        pfad.etageId = etageId;
        const QString uvId = kombi->id;
        // the board that is combined when the write runs, found anew on the floor as stored
        return hakAusgang(
            m_rahmen.aendereEtage(pfad, hakSofort(etageId), [uvId, konfiguration](EtageModel &e) {
                for (auto &uv : e.unterverteilungen)
                    if (uv.id == uvId) {
                        uv.hakKonfiguration = konfiguration;
                        return;
                    }
            }));
    }
    return hakAusgang(
        m_rahmen.aendereGebaeude(gebaeudePfad, hakSofort(), [konfiguration](GebaeudeModel &b) {
            b.hakKonfiguration = konfiguration;
        }));
}

QFuture<SpeicherAusgang> HakOperationen::grundstueckKonfigurationSpeichern(
    const QString &projektId, const QString &grundstueckId, HakKonfiguration konfiguration)
{
    hakNurEndlich(konfiguration);
    return hakAusgang(m_rahmen.aendereGrundstueck(
        {projektId, grundstueckId}, hakSofort(), [konfiguration](GrundstueckModel &g) {
            g.hakKonfiguration = konfiguration;
        }));
}

QFuture<SpeicherAusgang>
HakOperationen::sonderverbraucherZuweisen(const QString &projektId,
                                          const QString &raumId,
                                          const QString &verbraucherId,
                                          const std::optional<QString> &ziel)
{
    TechnikOperationen technik(m_rahmen);
    return hakAusgang(
        technik.sonderverbraucherZuweisungAktualisieren(projektId, raumId, verbraucherId, ziel));
}
