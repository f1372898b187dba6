#include "models/projekt/Gitter.h"

#include <QHashFunctions>
#include <QVarLengthArray>

#include <algorithm>
#include <numeric>

namespace projekt {

namespace {

constexpr qsizetype kopfLaenge = 2;
constexpr double ungleichLang = -1;

template <typename Zeilen> QVarLengthArray<qsizetype, 64> laengenVon(const Zeilen &zeilen)
{
    QVarLengthArray<qsizetype, 64> laengen;
    laengen.reserve(static_cast<qsizetype>(zeilen.size()));
    for (const auto &z : zeilen)
        laengen.append(static_cast<qsizetype>(z.size()));
    return laengen;
}

} // namespace

Gitter::Gitter(qsizetype zeilen, qsizetype spalten, double wert)
{
    if (zeilen <= 0)
        return;
    spalten = std::max<qsizetype>(spalten, 0);
    m_block = QList<double>(kopfLaenge + zeilen * spalten, wert);
    double *kopf = m_block.data();
    kopf[0] = static_cast<double>(zeilen);
    kopf[1] = static_cast<double>(spalten);
}

Gitter::Gitter(std::span<const qsizetype> zeilenLaengen)
{
    const auto zeilen = static_cast<qsizetype>(zeilenLaengen.size());
    if (zeilen == 0)
        return;
    const qsizetype spalten = zeilenLaengen.front();
    const bool gleichLang =
        std::ranges::all_of(zeilenLaengen, [spalten](qsizetype n) { return n == spalten; });
    const qsizetype werte =
        std::accumulate(zeilenLaengen.begin(), zeilenLaengen.end(), qsizetype(0));
    const qsizetype kopfGroesse = gleichLang ? kopfLaenge : kopfLaenge + zeilen + 1;
    m_block = QList<double>(kopfGroesse + werte);
    double *kopf = m_block.data();
    kopf[0] = static_cast<double>(zeilen);
    kopf[1] = gleichLang ? static_cast<double>(spalten) : ungleichLang;
    if (gleichLang)
        return;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < zeilen; ++i) {
        kopf[kopfLaenge + i] = static_cast<double>(anfang);
        anfang += zeilenLaengen[static_cast<std::size_t>(i)];
    }
    kopf[kopfLaenge + zeilen] = static_cast<double>(anfang);
}

Gitter::Gitter(const QList<QList<double>> &zeilen)
    : Gitter(std::span<const qsizetype>(laengenVon(zeilen)))
{
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        std::ranges::copy(zeilen[i], beschreibbareZeile(i).begin());
}

Gitter::Gitter(std::initializer_list<std::initializer_list<double>> zeilen)
    : Gitter(std::span<const qsizetype>(laengenVon(zeilen)))
{
    qsizetype i = 0;
    for (const auto &z : zeilen)
        std::ranges::copy(z, beschreibbareZeile(i++).begin());
}

std::span<const double> Gitter::zeile(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    const double *kopf = m_block.constData();
    const auto spalten = static_cast<qsizetype>(kopf[1]);
    if (spalten >= 0)
        return {kopf + kopfLaenge + i * spalten, static_cast<std::size_t>(spalten)};
    const auto zeilen = static_cast<qsizetype>(kopf[0]);
    const auto anfang = static_cast<qsizetype>(kopf[kopfLaenge + i]);
    const auto ende = static_cast<qsizetype>(kopf[kopfLaenge + i + 1]);
    return {kopf + kopfLaenge + zeilen + 1 + anfang, static_cast<std::size_t>(ende - anfang)};
}

std::span<double> Gitter::beschreibbareZeile(qsizetype i)
{
    const std::span<const double> z = zeile(i);
    // taken before data() may copy a shared block elsewhere
    const qsizetype versatz = z.data() - m_block.constData();
    return {m_block.data() + versatz, z.size()};
}

size_t qHash(const Gitter &gitter, size_t seed)
{
    return qHash(gitter.m_block, seed);
}

} // namespace projekt
