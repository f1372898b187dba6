#include "oberflaeche/seiten/leinwand/LeuchtenZwischenablage.h"

#include "provider/zeichnen/ZeichenZustand.h"

using namespace Qt::StringLiterals;

namespace {

// Copies land this far right and down of the copied luminaires, metres.
constexpr double einfuegeVersatzM = 0.5;

} // namespace

LeuchtenZwischenablage &LeuchtenZwischenablage::global()
{
    static LeuchtenZwischenablage ablage;
    return ablage;
}

bool LeuchtenZwischenablage::kopieren(const QString &projektId, const ZeichenZustand &z)
{
    Inhalt neu {projektId, {}, {}};
    const auto sammle = [&](auto passt) {
        for (auto it = z.leuchtenProRaum.cbegin(); it != z.leuchtenProRaum.cend(); ++it)
            for (const LeuchtenInstanz &l : it.value())
                if (passt(l)) {
                    if (neu.leuchten.isEmpty())
                        neu.raumId = it.key();
                    neu.leuchten.append(l);
                }
    };
    if (const auto leuchte = z.auswahl.von(ElementArt::leuchte)) {
        for (const LeuchtenInstanz &l : z.leuchtenProRaum.value(leuchte->ortId))
            if (l.id == leuchte->id) {
                neu.raumId = leuchte->ortId;
                neu.leuchten = {l};
            }
    } else if (const auto gruppe = z.auswahl.id(ElementArt::leuchtenGruppe)) {
        sammle([&](const LeuchtenInstanz &l) { return l.gruppenId == gruppe; });
    } else if (!z.ausgewaehlteLeuchtenIds.isEmpty()) {
        sammle([&](const LeuchtenInstanz &l) { return z.ausgewaehlteLeuchtenIds.contains(l.id); });
    }
    if (neu.leuchten.isEmpty())
        return false;
    m_inhalt = neu;
    return true;
}

std::optional<QString> LeuchtenZwischenablage::zielraum(const QString &projektId) const
{
    if (!m_inhalt || m_inhalt->projektId != projektId)
        return std::nullopt;
    return m_inhalt->raumId;
}

QList<LeuchtenInstanz> LeuchtenZwischenablage::kopien(const QList<LeuchtenInstanz> &quelle,
                                                      qint64 jetztUs)
{
    const std::optional<QString> gruppe =
        quelle.size() >= 2 ? std::optional(u"kopie_"_s + QString::number(jetztUs)) : std::nullopt;
    QList<LeuchtenInstanz> ergebnis;
    for (qsizetype i = 0; i < quelle.size(); ++i) {
        LeuchtenInstanz k = quelle[i];
        k.id = QString::number(jetztUs) + u'_' + QString::number(i);
        k.position += QPointF(einfuegeVersatzM, einfuegeVersatzM);
        k.eigendrehungGrad = 0;
        k.gruppenId = gruppe;
        k.istStripeStuetzstelle = false;
        k.montageArtInstanz.reset();
        k.lichtbandGruppenId.reset();
        k.lichtbandMontageArt.reset();
        k.rettungswegId.reset();
        ergebnis.append(k);
    }
    return ergebnis;
}
