#include "provider/kunden/KundenNummern.h"

using namespace Qt::StringLiterals;

KundenNummern::KundenNummern(const QList<KundeModel> &liste)
{
    m_firmen.reserve(liste.size());
    for (const KundeModel &k : liste)
        if (!k.kundennummer.isEmpty() && !m_firmen.contains(k.kundennummer))
            m_firmen.insert(k.kundennummer, k.firma);
}

std::optional<QString> KundenNummern::nimm(const KundeModel &neu)
{
    if (neu.kundennummer.isEmpty())
        return std::nullopt;
    const auto it = m_firmen.constFind(neu.kundennummer);
    if (it != m_firmen.cend())
        return u"Kundennummer "_s + neu.kundennummer + u" ist bereits vergeben ("_s + it.value()
            + u")."_s;
    m_firmen.insert(neu.kundennummer, neu.firma);
    return std::nullopt;
}
