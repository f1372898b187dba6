#include "models/projekt/Gitter.h"

#include <QHashFunctions>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace projekt {

Gitter::Gitter(qsizetype zeilen, qsizetype spalten, double wert)
    : m_zeilen(std::max<qsizetype>(zeilen, 0))
    , m_spalten(m_zeilen > 0 ? std::max<qsizetype>(spalten, 0) : 0)
    , m_werte(m_zeilen * m_spalten, wert)
{}

Gitter::Gitter(QList<double> werte, std::span<const qsizetype> zeilenLaengen)
    : m_werte(std::move(werte))
{
    formAus(zeilenLaengen);
}

Gitter::Gitter(const QList<QList<double>> &zeilen)
{
    QVarLengthArray<qsizetype, 64> laengen;
    qsizetype summe = 0;
    for (const QList<double> &z : zeilen) {
        laengen.append(z.size());
        summe += z.size();
    }
    m_werte.reserve(summe);
    for (const QList<double> &z : zeilen)
        m_werte.append(z);
    formAus(laengen);
}

Gitter::Gitter(std::initializer_list<std::initializer_list<double>> zeilen)
{
    QVarLengthArray<qsizetype, 64> laengen;
    for (const auto &z : zeilen) {
        laengen.append(static_cast<qsizetype>(z.size()));
        m_werte.append(QList<double>(z));
    }
    formAus(laengen);
}

void Gitter::formAus(std::span<const qsizetype> zeilenLaengen)
{
    m_zeilen = static_cast<qsizetype>(zeilenLaengen.size());
    m_spalten = m_zeilen > 0 ? zeilenLaengen.front() : 0;
    m_anfaenge.clear();
    const bool gleichLang =
        std::ranges::all_of(zeilenLaengen, [this](qsizetype n) { return n == m_spalten; });
    if (gleichLang) {
        Q_ASSERT(m_werte.size() == m_zeilen * m_spalten);
        return;
    }
    m_spalten = 0;
    m_anfaenge.reserve(m_zeilen + 1);
    qsizetype anfang = 0;
    for (const qsizetype n : zeilenLaengen) {
        m_anfaenge.append(anfang);
        anfang += n;
    }
    m_anfaenge.append(anfang);
    Q_ASSERT(m_werte.size() == anfang);
}

std::span<const double> Gitter::zeile(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < m_zeilen);
    if (m_anfaenge.isEmpty())
        return {m_werte.constData() + i * m_spalten, static_cast<std::size_t>(m_spalten)};
    const qsizetype anfang = m_anfaenge.at(i);
    return {m_werte.constData() + anfang, static_cast<std::size_t>(m_anfaenge.at(i + 1) - anfang)};
}

std::span<double> Gitter::beschreibbareZeile(qsizetype i)
{
    const std::span<const double> z = zeile(i);
    // taken before data() may copy a shared block elsewhere
    const qsizetype versatz = z.data() - m_werte.constData();
    return {m_werte.data() + versatz, z.size()};
}

size_t qHash(const Gitter &gitter, size_t seed)
{
    return qHashMulti(seed, gitter.m_zeilen, gitter.m_spalten, gitter.m_anfaenge, gitter.m_werte);
}

} // namespace projekt
