#include "kern/NamensTabelle.h"

#include <algorithm>

NamensTabellenKern::NamensTabellenKern(Eintraege eintraege, qsizetype anzahlWerte)
    : m_eintraege(std::move(eintraege))
    , m_anzahlWerte(anzahlWerte)
{
    m_nachName.reserve(m_eintraege.size());
    for (const auto &[wert, name] : std::as_const(m_eintraege))
        if (!m_nachName.contains(name))
            m_nachName.insert(name, wert);
    m_nachUtf8.reserve(static_cast<std::size_t>(m_nachName.size()));
    for (auto it = m_nachName.cbegin(); it != m_nachName.cend(); ++it)
        m_nachUtf8.emplace_back(it.key().toStdString(), it.value());
    std::sort(m_nachUtf8.begin(), m_nachUtf8.end());
}

QString NamensTabellenKern::nameVon(qint64 wert) const
{
    const auto i = stelleVon(wert);
    return i ? m_eintraege.at(*i).second : QString();
}

std::optional<qint64> NamensTabellenKern::wertVon(const QString &text) const
{
    const auto it = m_nachName.constFind(text);
    if (it == m_nachName.cend())
        return std::nullopt;
    return *it;
}

std::optional<qint64> NamensTabellenKern::wertVonUtf8(std::string_view utf8) const
{
    const auto it = std::lower_bound(
        m_nachUtf8.cbegin(), m_nachUtf8.cend(), utf8, [](const auto &eintrag, std::string_view t) {
            return std::string_view(eintrag.first) < t;
        });
    if (it == m_nachUtf8.cend() || std::string_view(it->first) != utf8)
        return std::nullopt;
    return it->second;
}

// Tables list values in declaration order, so the value itself is the position and the scan is
// the exception.
std::optional<qsizetype> NamensTabellenKern::stelleVon(qint64 wert) const
{
    if (wert >= 0 && wert < m_anzahlWerte && m_eintraege.at(wert).first == wert)
        return static_cast<qsizetype>(wert);
    for (qsizetype k = 0; k < m_anzahlWerte; ++k)
        if (m_eintraege.at(k).first == wert)
            return k;
    return std::nullopt;
}

QStringList NamensTabellenKern::konflikte() const
{
    QStringList gefunden;
    QHash<QString, qsizetype> namen;
    for (qsizetype k = 0; k < m_eintraege.size(); ++k) {
        const auto &[wert, name] = m_eintraege.at(k);
        if (namen.contains(name))
            gefunden << QStringLiteral("Name \"%1\" doppelt").arg(name);
        namen.insert(name, k);
        const bool eigenerName = k < m_anzahlWerte;
        const auto erster = stelleVon(wert);
        if (eigenerName && erster != k)
            gefunden << QStringLiteral("Wert %1 hat zwei Namen").arg(wert);
        if (!eigenerName && !erster)
            gefunden
                << QStringLiteral("Alter Name \"%1\" für einen Wert ohne eigenen Namen").arg(name);
    }
    return gefunden;
}
