#include "models/projekt/Gitter.h"

#include "kern/Auslagerungsdatei.h"
#include "kern/Fehler.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QHashFunctions>
#include <QMutex>
#include <QMutexLocker>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <numeric>
#include <span>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace projekt {

namespace {

constexpr qsizetype kopfLaenge = 2;
constexpr double ungleichLang = -1;

// Decimal scales tried for a held-small grid: short lux values are written with a few decimals.
constexpr double zehnHoch[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int meisteStellen = 9;
// Beyond this the scaled integer is no longer exact as a real.
constexpr double groessteGanzeZahl = 9007199254740992.0;
// Packed values below this stay in memory: a piece put aside keeps about a hundred bytes of
// bookkeeping (its place, the file's entry), so a smaller one would save little.
constexpr qsizetype kleinsteAblage = 256;
// A large project's grids are thousands of pieces of a kilobyte: put aside a write each, they
// cost its read as much as all the rest of the read; gathered, a quarter of a megabyte waits
// in memory at most, beside the block of the write before, kept for the next.
constexpr qsizetype ablageSammeln = 256 * 1024;

struct Ablage
{
    QMutex sperre;
    std::shared_ptr<Auslagerungsdatei> datei;
};

Ablage &ablage()
{
    // never destroyed: a worker may still read a project while the program ends
    static auto *const a = new Ablage;
    return *a;
}

// how many `Gitter::ImSpeicher` live on this thread
thread_local int imSpeicher = 0;

std::shared_ptr<Auslagerungsdatei> ablageDatei()
{
    Ablage &a = ablage();
    const QMutexLocker halt(&a.sperre);
    if (!a.datei)
        a.datei = std::make_shared<Auslagerungsdatei>(QDir::tempPath(), ablageSammeln);
    return a.datei;
}

template <typename Zeilen> QVarLengthArray<qsizetype, 64> laengenVon(const Zeilen &zeilen)
{
    QVarLengthArray<qsizetype, 64> laengen;
    laengen.reserve(static_cast<qsizetype>(zeilen.size()));
    for (const auto &z : zeilen)
        laengen.append(static_cast<qsizetype>(z.size()));
    return laengen;
}

qsizetype kopfGroesse(const double *kopf)
{
    const auto zeilen = static_cast<qsizetype>(kopf[0]);
    return kopf[1] >= 0 ? kopfLaenge : kopfLaenge + zeilen + 1;
}

// Where row `i`'s values start among the values and how many it has.
std::pair<qsizetype, qsizetype> zeilenLage(const double *kopf, qsizetype i)
{
    const auto spalten = static_cast<qsizetype>(kopf[1]);
    if (spalten >= 0)
        return {i * spalten, spalten};
    const auto anfang = static_cast<qsizetype>(kopf[kopfLaenge + i]);
    const auto ende = static_cast<qsizetype>(kopf[kopfLaenge + i + 1]);
    return {anfang, ende - anfang};
}

// The one way a held integer becomes a real again: packing checks every value through it.
double entpacke(qint64 ganz, double teiler)
{
    return static_cast<double>(ganz) / teiler;
}

bool gleicheBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// `x` rounded to the nearest integer, ties to even, as std::nearbyint in the default rounding
// mode, for |x| below 2^53: without SSE4.1 nearbyint is a call, and its call in the loop over a
// grid's values kept their divisions from overlapping.
double gerundet(double x)
{
    // at and beyond 2^52 every real is an integer; below, adding 2^52 leaves no fraction bits
    constexpr double ohneBruch = 4503599627370496.0;
    if (!(std::abs(x) < ohneBruch))
        return x;
    const double verschiebung = std::copysign(ohneBruch, x);
    return (x + verschiebung) - verschiebung;
}

// Whether `wert` comes back bit for bit from its integer at the scale `faktor`, through
// `entpacke`. The rounded real is that integer: below 2^53 every integer is exact, and a zero
// comes out unsigned as the integer's does.
bool passt(double wert, double faktor)
{
    const double skaliert = wert * faktor;
    return std::abs(skaliert) < groessteGanzeZahl && gleicheBits(gerundet(skaliert) / faktor, wert);
}

// Whether both values at `w` come back bit for bit from their integers at the scale `faktor`,
// with the integers into `schluessel`, as `passt` and `gerundet` tell each: a grid's millions of
// values are checked two in one division. False for a pair that is not so (or lies at or beyond
// 2^52 once scaled), which is then taken one by one.
bool paarPasst(const double *w, double faktor, qint64 *schluessel)
{
#if defined(__SSE2__)
    const __m128d werte = _mm_loadu_pd(w);
    const __m128d f = _mm_set1_pd(faktor);
    const __m128d vorzeichen = _mm_set1_pd(-0.0);
    const __m128d ohneBruch = _mm_set1_pd(4503599627370496.0);
    const __m128d skaliert = _mm_mul_pd(werte, f);
    // below 2^52 `gerundet` adds and takes away 2^52 of the value's sign; a NaN fails here too
    const __m128d klein = _mm_cmplt_pd(_mm_andnot_pd(vorzeichen, skaliert), ohneBruch);
    const __m128d verschiebung = _mm_or_pd(_mm_and_pd(skaliert, vorzeichen), ohneBruch);
    const __m128d rund = _mm_sub_pd(_mm_add_pd(skaliert, verschiebung), verschiebung);
    const __m128d zurueck = _mm_div_pd(rund, f);
    // equal as reals and of one sign: the same bits, as no NaN is left
    const __m128d gleich = _mm_and_pd(klein, _mm_cmpeq_pd(zurueck, werte));
    if (_mm_movemask_pd(gleich) != 3 || _mm_movemask_pd(_mm_xor_pd(zurueck, werte)) != 0)
        return false;
    schluessel[0] = static_cast<qint64>(_mm_cvtsd_f64(rund));
    schluessel[1] = static_cast<qint64>(_mm_cvtsd_f64(_mm_unpackhi_pd(rund, rund)));
    return true;
#else
    (void)w;
    (void)faktor;
    (void)schluessel;
    return false;
#endif
}

// The first value from `von` on that does not `passt`, or `bis`.
std::size_t
ersterFehler(std::span<const double> werte, std::size_t von, std::size_t bis, double faktor)
{
    for (std::size_t i = von; i < bis; ++i)
        if (!passt(werte[i], faktor))
            return i;
    return bis;
}

} // namespace

// A grid's values: the full block, or packed, each value's key as its distance from the
// smallest key in `bits` bits one after the other. A key is the value times `teiler` as an
// integer, or with `teiler` 0 the value's own bit pattern, which orders reals of one sign as their
// patterns do. A packed grid keeps the head of the full block (rows and columns, and the row
// starts of rows of differing length) and makes the full block on its first read of a row.
// Packed values put aside lie in the spill file (`abgelegt`), and `werte` is empty.
struct Gitter::Daten
{
    mutable QList<double> block;
    bool gepackt = false;
    QByteArray werte;
    std::shared_ptr<const Auslagerungsdatei::Stelle> abgelegt;
    double kurzerKopf[kopfLaenge] = {0, 0};
    QList<double> langerKopf;
    quint64 basis = 0;
    double teiler = 0;
    int bits = 0;

    [[nodiscard]] const double *kopf() const
    {
        if (!gepackt)
            return block.constData();
        return langerKopf.isEmpty() ? kurzerKopf : langerKopf.constData();
    }

    // The packed values, read back when they were put aside.
    [[nodiscard]] QByteArray gepackteWerte() const
    {
        if (!abgelegt)
            return werte;
        QByteArray gelesen;
        if (!abgelegt->datei().anhaengen(*abgelegt, gelesen))
            throw Fehler(u"Die berechneten Beleuchtungswerte eines Raums konnten nicht "
                         u"wieder gelesen werden. Bitte das Projekt neu laden."_s);
        return gelesen;
    }

    // Value `i` of the packed values `w`.
    [[nodiscard]] double wert(const QByteArray &w, qsizetype i) const
    {
        quint64 abstand = 0;
        if (bits > 0) {
            const qint64 bit = i * bits;
            abstand = (qFromLittleEndian<quint64>(w.constData() + bit / 8) >> (bit % 8))
                & ((quint64(1) << bits) - 1);
        }
        const quint64 schluessel = basis + abstand;
        return teiler == 0 ? std::bit_cast<double>(schluessel)
                           : entpacke(static_cast<qint64>(schluessel), teiler);
    }

    [[nodiscard]] const QList<double> &voll() const
    {
        if (!gepackt)
            return block;
        std::call_once(m_entpackt, [this] {
            const double *k = kopf();
            const qsizetype vorne = kopfGroesse(k);
            const auto zeilen = static_cast<qsizetype>(k[0]);
            const qsizetype anzahl = k[1] >= 0 ? zeilen * static_cast<qsizetype>(k[1])
                                               : static_cast<qsizetype>(k[kopfLaenge + zeilen]);
            const QByteArray w = gepackteWerte();
            QList<double> voll;
            voll.reserve(vorne + anzahl);
            voll.append(QList<double>(k, k + vorne));
            for (qsizetype i = 0; i < anzahl; ++i)
                voll.append(wert(w, i));
            block = std::move(voll);
            m_voll.store(true, std::memory_order_release);
        });
        return block;
    }

    // Whether the full block is made, so that a row is read from it.
    [[nodiscard]] bool vollGemacht() const { return m_voll.load(std::memory_order_acquire); }

private:
    mutable std::once_flag m_entpackt;
    mutable std::atomic<bool> m_voll {false};
};

std::shared_ptr<const Gitter::Daten> Gitter::mitBlock(QList<double> block)
{
    auto d = std::make_shared<Daten>();
    d->block = std::move(block);
    return d;
}

Gitter::Gitter(qsizetype zeilen, qsizetype spalten, double wert)
{
    if (zeilen <= 0)
        return;
    spalten = std::max<qsizetype>(spalten, 0);
    QList<double> block(kopfLaenge + zeilen * spalten, wert);
    double *kopf = block.data();
    kopf[0] = static_cast<double>(zeilen);
    kopf[1] = static_cast<double>(spalten);
    m_daten = mitBlock(std::move(block));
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
    QList<double> block(kopfGroesse + werte);
    double *kopf = block.data();
    kopf[0] = static_cast<double>(zeilen);
    kopf[1] = gleichLang ? static_cast<double>(spalten) : ungleichLang;
    if (!gleichLang) {
        qsizetype anfang = 0;
        for (qsizetype i = 0; i < zeilen; ++i) {
            kopf[kopfLaenge + i] = static_cast<double>(anfang);
            anfang += zeilenLaengen[static_cast<std::size_t>(i)];
        }
        kopf[kopfLaenge + zeilen] = static_cast<double>(anfang);
    }
    m_daten = mitBlock(std::move(block));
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

const double *Gitter::kopf() const
{
    return m_daten->kopf();
}

qsizetype Gitter::size() const
{
    return m_daten ? static_cast<qsizetype>(kopf()[0]) : 0;
}

bool Gitter::isEmpty() const
{
    return !m_daten;
}

bool Gitter::verdichtet() const
{
    return m_daten && m_daten->gepackt;
}

bool Gitter::ausgelagert() const
{
    return m_daten && m_daten->abgelegt;
}

Gitter::ImSpeicher::ImSpeicher()
{
    ++imSpeicher;
}

Gitter::ImSpeicher::~ImSpeicher()
{
    --imSpeicher;
}

void Gitter::auslagernIn(std::shared_ptr<Auslagerungsdatei> datei)
{
    Ablage &a = ablage();
    const QMutexLocker halt(&a.sperre);
    a.datei = std::move(datei);
}

std::span<const double> Gitter::zeile(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    const double *b = m_daten->voll().constData();
    const auto [anfang, laenge] = zeilenLage(b, i);
    return {b + kopfGroesse(b) + anfang, static_cast<std::size_t>(laenge)};
}

std::span<const double> Gitter::zeileLesen(qsizetype i, Puffer &puffer) const
{
    if (!verdichtet() || m_daten->vollGemacht())
        return zeile(i);
    return zeileAus(m_daten->gepackteWerte(), i, puffer);
}

std::span<const double> Gitter::zeileAus(const QByteArray &werte, qsizetype i, Puffer &puffer) const
{
    Q_ASSERT(i >= 0 && i < size());
    const auto [anfang, laenge] = zeilenLage(kopf(), i);
    puffer.resize(laenge);
    for (qsizetype j = 0; j < laenge; ++j)
        puffer[j] = m_daten->wert(werte, anfang + j);
    return {puffer.constData(), static_cast<std::size_t>(laenge)};
}

Gitter::Leser::Leser(const Gitter &gitter)
    : m_gitter(gitter)
{
    if (gitter.verdichtet() && !gitter.m_daten->vollGemacht())
        m_werte = gitter.m_daten->gepackteWerte();
}

std::span<const double> Gitter::Leser::zeile(qsizetype i)
{
    if (!m_gitter.verdichtet() || m_gitter.m_daten->vollGemacht())
        return m_gitter.zeile(i);
    return m_gitter.zeileAus(m_werte, i, m_puffer);
}

std::span<double> Gitter::beschreibbareZeile(qsizetype i)
{
    // written only where this grid is the one holder of its values, and never packed
    if (m_daten.use_count() != 1 || m_daten->gepackt)
        m_daten = mitBlock(m_daten->voll());
    QList<double> &block = const_cast<Daten &>(*m_daten).block;
    const std::span<const double> z = zeile(i);
    // taken before data() may copy a shared block elsewhere
    const qsizetype versatz = z.data() - block.constData();
    return {block.data() + versatz, z.size()};
}

void Gitter::verdichten()
{
    if (!m_daten || m_daten->gepackt)
        return;
    const QList<double> &block = m_daten->block;
    const qsizetype vorne = kopfGroesse(block.constData());
    if (std::shared_ptr<const Daten> v =
            gepackt(std::span<const double>(block.constData(), static_cast<std::size_t>(vorne)),
                    std::span<const double>(block.constData() + vorne,
                                            static_cast<std::size_t>(block.size() - vorne))))
        m_daten = std::move(v);
}

Gitter Gitter::verdichtetAus(std::span<const qsizetype> zeilenLaengen,
                             std::span<const double> werte)
{
    Gitter g;
    const auto zeilen = static_cast<qsizetype>(zeilenLaengen.size());
    if (zeilen == 0)
        return g;
    const qsizetype spalten = zeilenLaengen.front();
    const bool gleichLang =
        std::ranges::all_of(zeilenLaengen, [spalten](qsizetype n) { return n == spalten; });
    QVarLengthArray<double, 64> kopf;
    kopf.append(static_cast<double>(zeilen));
    kopf.append(gleichLang ? static_cast<double>(spalten) : ungleichLang);
    if (!gleichLang) {
        qsizetype anfang = 0;
        for (const qsizetype n : zeilenLaengen) {
            kopf.append(static_cast<double>(anfang));
            anfang += n;
        }
        kopf.append(static_cast<double>(anfang));
    }
    Q_ASSERT(static_cast<qsizetype>(werte.size())
             == std::accumulate(zeilenLaengen.begin(), zeilenLaengen.end(), qsizetype(0)));
    const std::span<const double> k(kopf.constData(), static_cast<std::size_t>(kopf.size()));
    if (std::shared_ptr<const Daten> v = gepackt(k, werte)) {
        g.m_daten = std::move(v);
        return g;
    }
    QList<double> block;
    block.reserve(kopf.size() + static_cast<qsizetype>(werte.size()));
    block.append(QList<double>(kopf.cbegin(), kopf.cend()));
    block.append(QList<double>(werte.begin(), werte.end()));
    g.m_daten = mitBlock(std::move(block));
    return g;
}

std::shared_ptr<const Gitter::Daten> Gitter::gepackt(std::span<const double> kopf,
                                                     std::span<const double> werte)
{
    const qsizetype n = static_cast<qsizetype>(werte.size());
    if (n == 0)
        return nullptr;
    // The fewest decimals every value needs, with each value's key at that scale, in one pass:
    // a value that needs more decimals raises them for all, and more decimals keep a value exact
    // that fewer did, so only the values before it are checked again (and their keys made anew).
    // Any value that is no finite real leaves the grid as it is.
    QVarLengthArray<qint64, 1024> schluesselPlatz(n);
    // through the pointer: each checked access cost a compare and a branch per value
    qint64 *const schluessel = schluesselPlatz.data();
    int stellen = 0;
    bool dezimal = true;
    double faktor = 1.0;
    // the smallest and largest key so far
    qint64 kleinsterSchluessel = std::numeric_limits<qint64>::max();
    qint64 groessterSchluessel = std::numeric_limits<qint64>::min();
    qsizetype i = 0;
    for (; i < n; ++i) {
        if (i + 1 < n && paarPasst(werte.data() + i, faktor, schluessel + i)) {
            kleinsterSchluessel = std::min({kleinsterSchluessel, schluessel[i], schluessel[i + 1]});
            groessterSchluessel = std::max({groessterSchluessel, schluessel[i], schluessel[i + 1]});
            ++i;
            continue;
        }
        const double w = werte[static_cast<std::size_t>(i)];
        if (!std::isfinite(w))
            return nullptr;
        const double skaliert = w * faktor;
        const double rund = gerundet(skaliert);
        if (std::abs(skaliert) < groessteGanzeZahl && gleicheBits(rund / faktor, w)) {
            const auto k = static_cast<qint64>(rund);
            schluessel[i] = k;
            kleinsterSchluessel = std::min(kleinsterSchluessel, k);
            groessterSchluessel = std::max(groessterSchluessel, k);
            continue;
        }
        do
            ++stellen;
        while (stellen <= meisteStellen && !passt(w, zehnHoch[stellen]));
        if (stellen > meisteStellen
            || ersterFehler(werte, 0, static_cast<std::size_t>(i), zehnHoch[stellen])
                < static_cast<std::size_t>(i)) {
            dezimal = false;
            break;
        }
        faktor = zehnHoch[stellen];
        kleinsterSchluessel = std::numeric_limits<qint64>::max();
        groessterSchluessel = std::numeric_limits<qint64>::min();
        for (qsizetype j = 0; j <= i; ++j) {
            const auto k =
                static_cast<qint64>(gerundet(werte[static_cast<std::size_t>(j)] * faktor));
            schluessel[j] = k;
            kleinsterSchluessel = std::min(kleinsterSchluessel, k);
            groessterSchluessel = std::max(groessterSchluessel, k);
        }
    }
    if (!dezimal
        && !std::all_of(werte.begin() + i, werte.end(), [](double w) { return std::isfinite(w); }))
        return nullptr;
    const auto muster = [&werte](qsizetype j) {
        return std::bit_cast<qint64>(werte[static_cast<std::size_t>(j)]);
    };
    qint64 basis = 0;
    quint64 weite = ~quint64(0);
    double teiler = 0;
    if (dezimal) {
        basis = kleinsterSchluessel;
        weite =
            static_cast<quint64>(groessterSchluessel) - static_cast<quint64>(kleinsterSchluessel);
        teiler = faktor;
    }
    // the bit patterns may lie closer, as reals of full precision in one range do
    if (weite > std::numeric_limits<quint32>::max()) {
        qint64 kleinster = muster(0);
        qint64 groesster = kleinster;
        for (qsizetype j = 1; j < n; ++j) {
            kleinster = std::min(kleinster, muster(j));
            groesster = std::max(groesster, muster(j));
        }
        if (const quint64 w = static_cast<quint64>(groesster) - static_cast<quint64>(kleinster);
            w < weite) {
            basis = kleinster;
            weite = w;
            teiler = 0;
            for (qsizetype j = 0; j < n; ++j)
                schluessel[j] = muster(j);
        }
    }
    // packed only where it saves a byte a value at least
    constexpr int meisteBits = 56;
    const int bits = static_cast<int>(std::bit_width(weite));
    if (bits > meisteBits)
        return nullptr;
    auto v = std::make_shared<Daten>();
    v->gepackt = true;
    if (kopf.size() == static_cast<std::size_t>(kopfLaenge))
        std::copy_n(kopf.data(), kopfLaenge, v->kurzerKopf);
    else
        v->langerKopf = QList<double>(kopf.begin(), kopf.end());
    v->basis = static_cast<quint64>(basis);
    v->teiler = teiler;
    v->bits = bits;
    // of its own size (resizing an empty array rounds the block up to a power of two), and a
    // word longer, so that every value is read as one word
    const qsizetype bytes = (n * bits + 7) / 8;
    // Packed on the stack first: most grids' values are put aside, and a block of their own made
    // for each only to be copied there and let go cost an allocation that sorted the heap's
    // small free blocks each time.
    const qsizetype gepackteGroesse = bytes + qsizetype(sizeof(quint64));
    QVarLengthArray<char, 4096> packung(gepackteGroesse);
    std::memset(packung.data(), 0, std::size_t(gepackteGroesse));
    // Value `i` takes the bits from `i * bits` on, lowest first. They are gathered in a word that
    // is stored whole after each value, and the place moves on by the bytes completed: or-ing
    // each value into the bytes at its place made every load wait for the store before it, and
    // a branch on a full word or byte was mispredicted every few values. Fewer than 8 bits wait
    // and at most 56 come, so the word never overflows; the last store ends within the word
    // the buffer holds beyond the values.
    char *ort = packung.data();
    qsizetype j = 0;
    const auto abstandVon = [schluessel, basis](qsizetype k) {
        return static_cast<quint64>(schluessel[k]) - static_cast<quint64>(basis);
    };
    // Eight keys of up to 16 bits fill `bits` whole bytes: such a group is gathered in words of
    // its own and stored whole, with no chain of shifts from one value to the next, which held
    // the loop below to a value every few cycles (most grids' keys are that narrow). The bytes a
    // store writes past its group are zeros, which the next group's store overwrites; the last
    // ends within the word the buffer holds beyond the values.
    if (bits > 0 && bits <= 8) {
        for (; j + 8 <= n; j += 8) {
            quint64 gruppe = 0;
            for (int m = 0; m < 8; ++m)
                gruppe |= abstandVon(j + m) << (m * bits);
            qToLittleEndian(gruppe, ort);
            ort += bits;
        }
    } else if (bits > 8 && bits <= 16) {
        // four keys in each of two words; the second's bits start at `4 * bits`, which is
        // `vorne` bytes and `rest` bits into the group, and the two stores overlap there
        const int vorne = 4 * bits / 8;
        const int rest = 4 * bits % 8;
        for (; j + 8 <= n; j += 8) {
            quint64 erste = 0;
            quint64 zweite = 0;
            for (int m = 0; m < 4; ++m) {
                erste |= abstandVon(j + m) << (m * bits);
                zweite |= abstandVon(j + 4 + m) << (m * bits);
            }
            qToLittleEndian(erste, ort);
            const quint64 uebrig = vorne < 8 ? erste >> (8 * vorne) : 0;
            qToLittleEndian(uebrig | (zweite << rest), ort + vorne);
            ort += bits;
        }
    }
    // the rest from the byte the groups ended at
    quint64 gesammelt = 0;
    int gesammelteBits = 0;
    for (; j < n && bits > 0; ++j) {
        gesammelt |= abstandVon(j) << gesammelteBits;
        gesammelteBits += bits;
        qToLittleEndian(gesammelt, ort);
        const int fertig = gesammelteBits / 8;
        ort += fertig;
        gesammelt >>= 8 * fertig;
        gesammelteBits -= 8 * fertig;
    }
    const QByteArrayView stueck(packung.constData(), gepackteGroesse);
    if (bytes >= kleinsteAblage && imSpeicher == 0)
        v->abgelegt = ablageDatei()->ablegen(stueck);
    if (!v->abgelegt)
        v->werte = stueck.toByteArray();
    return v;
}

bool Gitter::operator==(const Gitter &anderes) const
{
    if (isEmpty() || anderes.isEmpty())
        return isEmpty() == anderes.isEmpty();
    // a packed grid holds no NaN, so the same values packed the same way are equal
    const Daten &v = *m_daten;
    const Daten &w = *anderes.m_daten;
    if (&v == &w && v.gepackt)
        return true;
    const double *k1 = kopf();
    const double *k2 = anderes.kopf();
    const qsizetype n1 = kopfGroesse(k1);
    if (n1 != kopfGroesse(k2) || !std::equal(k1, k1 + n1, k2))
        return false;
    // Packing is a function of the values: packed alike, equal values are equal bytes. Bytes put
    // aside whose check values differ are not read back to tell so.
    if (v.gepackt && w.gepackt && v.basis == w.basis && v.teiler == w.teiler && v.bits == w.bits) {
        if (v.abgelegt && w.abgelegt
            && (v.abgelegt->laenge() != w.abgelegt->laenge()
                || v.abgelegt->pruefwert() != w.abgelegt->pruefwert()))
            return false;
        if (!v.vollGemacht() || !w.vollGemacht())
            return v.gepackteWerte() == w.gepackteWerte();
    }
    Leser l1(*this);
    Leser l2(anderes);
    for (qsizetype i = 0, n = size(); i < n; ++i)
        if (!std::ranges::equal(l1.zeile(i), l2.zeile(i)))
            return false;
    return true;
}

size_t qHash(const Gitter &gitter, size_t seed)
{
    // as the hash of the full block, whichever way it is held
    const QtPrivate::QHashCombine verbinde;
    if (gitter.isEmpty())
        return seed;
    const double *kopf = gitter.kopf();
    for (qsizetype i = 0, n = kopfGroesse(kopf); i < n; ++i)
        seed = verbinde(seed, kopf[i]);
    gitter.zeilenLesen([&](std::span<const double> z) {
        for (const double w : z)
            seed = verbinde(seed, w);
    });
    return seed;
}

} // namespace projekt
