#include "kern/Auslagerungsdatei.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xxhash.h>

namespace {

std::uint64_t pruefwertVon(const char *bytes, qsizetype laenge)
{
    return XXH3_64bits(bytes, size_t(laenge));
}

// The floors of a large project put their grids aside side by side, thousands of pieces a read,
// each holding the lock for a fraction of a microsecond: meeting there, a thread went to sleep in
// the kernel and was woken again, hundreds of times a read. A short spin first takes the lock as
// it comes free; a long hold (a write) still puts the waiting thread to sleep.
void sperren(QMutex &sperre)
{
    constexpr int versuche = 128;
    for (int i = 0; i < versuche; ++i) {
        if (sperre.tryLock())
            return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    sperre.lock();
}

} // namespace

Auslagerungsdatei::Stelle::Stelle(std::shared_ptr<Auslagerungsdatei> datei,
                                  std::uint64_t nummer,
                                  qsizetype laenge,
                                  std::uint64_t pruefwert)
    : m_datei(std::move(datei))
    , m_nummer(nummer)
    , m_laenge(laenge)
    , m_pruefwert(pruefwert)
{}

Auslagerungsdatei::Stelle::~Stelle()
{
    m_datei->freigeben(*this);
}

Auslagerungsdatei::Auslagerungsdatei(QString ordner, qsizetype sammelnBis)
    : m_ordner(std::move(ordner))
    , m_sammelnBis(sammelnBis)
{}

Auslagerungsdatei::~Auslagerungsdatei()
{
    if (m_datei >= 0)
        ::close(m_datei);
}

std::shared_ptr<const Auslagerungsdatei::Stelle> Auslagerungsdatei::ablegen(QByteArrayView bytes)
{
    // outside the lock: the floors of a large project put their grids aside side by side; the
    // place is made here too and takes its number under the lock (a place not handed out, with
    // no number, frees nothing)
    const std::uint64_t pruefwert = pruefwertVon(bytes.data(), bytes.size());
    const auto stelle = std::make_shared<Stelle>(shared_from_this(), 0, bytes.size(), pruefwert);
    sperren(m_sperre);
    std::unique_lock<QMutex> halt(m_sperre, std::adopt_lock);
    if (m_datei < 0)
        m_datei = neueDatei();
    if (m_datei < 0)
        return nullptr;
    if (m_sammelnBis > 0) {
        stelle->m_nummer = m_naechsteNummer++;
        m_lagen.insert(stelle->m_nummer, {m_ende + m_gesammelt.size(), bytes.size()});
        if (m_gesammelt.capacity() < m_sammelnBis)
            m_gesammelt.reserve(m_sammelnBis);
        m_gesammelt.append(bytes);
        m_lebend += bytes.size();
        if (m_gesammelt.size() >= m_sammelnBis)
            ausschreiben(halt);
        return stelle;
    }
    if (!schreibeBei(m_datei, m_ende, bytes)) {
        // What part of it was written is dead; the next piece goes over it.
        if (::ftruncate(m_datei, m_ende) != 0)
            m_ende = ::lseek(m_datei, 0, SEEK_END);
        return nullptr;
    }
    stelle->m_nummer = m_naechsteNummer++;
    m_lagen.insert(stelle->m_nummer, {m_ende, bytes.size()});
    m_ende += bytes.size();
    m_lebend += bytes.size();
    return stelle;
}

bool Auslagerungsdatei::anhaengen(const Stelle &stelle, QByteArray &ziel)
{
    const QMutexLocker halt(&m_sperre);
    const qsizetype vorher = ziel.size();
    if (const auto behalten = m_imSpeicher.constFind(stelle.m_nummer);
        behalten != m_imSpeicher.cend()) {
        ziel.append(*behalten);
        return true;
    }
    const auto lage = m_lagen.constFind(stelle.m_nummer);
    if (lage == m_lagen.cend() || m_datei < 0)
        return false;
    ziel.resize(vorher + stelle.m_laenge);
    char *anfang = ziel.data() + vorher;
    bool gelesen = true;
    const auto unterwegs = std::ranges::find_if(m_unterwegs, [&lage](const Unterwegs &u) {
        return lage->versatz >= u.versatz && lage->versatz < u.versatz + u.bytes.size();
    });
    if (lage->versatz >= m_ende)
        std::copy_n(m_gesammelt.constData() + (lage->versatz - m_ende), stelle.m_laenge, anfang);
    else if (unterwegs != m_unterwegs.end())
        std::copy_n(unterwegs->bytes.constData() + (lage->versatz - unterwegs->versatz),
                    stelle.m_laenge,
                    anfang);
    else
        gelesen = leseBei(m_datei, lage->versatz, anfang, stelle.m_laenge);
    if (!gelesen || pruefwertVon(anfang, stelle.m_laenge) != stelle.m_pruefwert) {
        ziel.resize(vorher);
        return false;
    }
    return true;
}

qint64 Auslagerungsdatei::lebendeBytes() const
{
    const QMutexLocker halt(&m_sperre);
    return m_lebend + m_lebendImSpeicher;
}

qint64 Auslagerungsdatei::dateiBytes() const
{
    const QMutexLocker halt(&m_sperre);
    return m_ende + m_gesammelt.size();
}

bool Auslagerungsdatei::schreibeBei(int datei, qint64 versatz, QByteArrayView bytes)
{
    const char *von = bytes.data();
    qint64 rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::pwrite(datei, von, size_t(rest), off_t(versatz));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        von += n;
        versatz += n;
        rest -= n;
    }
    return true;
}

bool Auslagerungsdatei::leseBei(int datei, qint64 versatz, char *ziel, qint64 laenge)
{
    while (laenge > 0) {
        const ssize_t n = ::pread(datei, ziel, size_t(laenge), off_t(versatz));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ziel += n;
        versatz += n;
        laenge -= n;
    }
    return true;
}

void Auslagerungsdatei::freigeben(const Stelle &stelle)
{
    const QMutexLocker halt(&m_sperre);
    if (m_imSpeicher.remove(stelle.m_nummer)) {
        m_lebendImSpeicher -= stelle.m_laenge;
        return;
    }
    if (!m_lagen.remove(stelle.m_nummer))
        return;
    m_lebend -= stelle.m_laenge;
    // Compacting when the dead bytes outweigh the live ones copies each live byte at most once
    // for every byte written since, and keeps the file below twice what is held.
    // Not while gathered pieces are being written: the file stays as it is until the next.
    if (m_ende + m_gesammelt.size() - m_lebend > m_lebend && m_unterwegs.empty())
        verdichten();
}

void Auslagerungsdatei::ausschreiben(std::unique_lock<QMutex> &halt)
{
    if (m_gesammelt.isEmpty())
        return;
    // Written outside the lock: a write of a quarter of a megabyte took some 300 microseconds, in
    // which every other thread putting a piece aside waited. Its place in the file is taken
    // first, and its pieces read back from the block until the write is done.
    QByteArray raus = std::move(m_gesammelt);
    m_gesammelt = std::move(m_frei);
    m_frei = QByteArray();
    const qint64 ab = m_ende;
    const int datei = m_datei;
    m_ende += raus.size();
    m_unterwegs.push_back({ab, raus});
    halt.unlock();
    const bool geschrieben = schreibeBei(datei, ab, raus);
    halt.lock();
    m_unterwegs.erase(std::ranges::find(m_unterwegs, ab, &Unterwegs::versatz));
    if (!geschrieben) {
        // the pieces stay where their bytes still are: in memory
        for (auto it = m_lagen.begin(); it != m_lagen.end();) {
            if (it->versatz < ab || it->versatz >= ab + raus.size()) {
                ++it;
                continue;
            }
            m_imSpeicher.insert(it.key(), raus.sliced(it->versatz - ab, it->laenge));
            m_lebend -= it->laenge;
            m_lebendImSpeicher += it->laenge;
            it = m_lagen.erase(it);
        }
        // With nothing placed behind it, the file ends where it did; else its bytes are dead,
        // as a freed piece's, until the file is compacted.
        if (ab + raus.size() == m_ende && m_gesammelt.isEmpty()) {
            m_ende = ab;
            if (::ftruncate(datei, m_ende) != 0)
                m_ende = ::lseek(datei, 0, SEEK_END);
        }
    }
    // the block is kept for the next pieces
    if (m_frei.capacity() < m_sammelnBis) {
        raus.resize(0);
        m_frei = std::move(raus);
    }
}

int Auslagerungsdatei::neueDatei() const
{
    const QByteArray ordner = QFile::encodeName(m_ordner);
    // Without a name from the start: nothing is left behind when the process dies.
    int datei = ::open(ordner.constData(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    if (datei >= 0)
        return datei;
    // A file system without unnamed files: a named one, unlinked at once.
    QByteArray muster = ordner + "/quorvane-auslagerung-XXXXXX";
    datei = ::mkostemp(muster.data(), O_CLOEXEC);
    if (datei >= 0)
        ::unlink(muster.constData());
    return datei;
}

void Auslagerungsdatei::verdichten()
{
    if (m_lebend == 0) {
        ::close(m_datei);
        m_datei = -1;
        m_ende = 0;
        m_gesammelt.resize(0);
        return;
    }
    // Into a new file, so that a failure leaves the old one whole.
    const int neu = neueDatei();
    if (neu < 0)
        return;
    struct Stueck
    {
        qint64 versatz;
        std::uint64_t nummer;
        qsizetype laenge;
    };
    std::vector<Stueck> stuecke;
    stuecke.reserve(static_cast<std::size_t>(m_lagen.size()));
    for (auto it = m_lagen.cbegin(); it != m_lagen.cend(); ++it)
        stuecke.push_back({it->versatz, it.key(), it->laenge});
    std::ranges::sort(stuecke, {}, &Stueck::versatz);
    // Pieces that lay side by side in the file are copied together, a megabyte at most at a
    // time: pieces of a few hundred bytes copied one by one took two calls each.
    constexpr qint64 hoechstensAufEinmal = 1 << 20;
    QHash<std::uint64_t, Lage> lagen;
    lagen.reserve(m_lagen.size());
    QByteArray gesammelt;
    QByteArray puffer;
    qint64 ende = 0;
    for (std::size_t i = 0; i < stuecke.size();) {
        if (stuecke[i].versatz >= m_ende) {
            // gathered, not yet written: gathered again behind the copied ones
            for (; i < stuecke.size(); ++i) {
                lagen.insert(stuecke[i].nummer, {ende + gesammelt.size(), stuecke[i].laenge});
                gesammelt.append(m_gesammelt.constData() + (stuecke[i].versatz - m_ende),
                                 stuecke[i].laenge);
            }
            break;
        }
        const qint64 anfang = stuecke[i].versatz;
        qint64 lauf = 0;
        for (; i < stuecke.size() && stuecke[i].versatz == anfang + lauf
             && stuecke[i].versatz < m_ende
             && (lauf == 0 || lauf + stuecke[i].laenge <= hoechstensAufEinmal);
             ++i) {
            lagen.insert(stuecke[i].nummer, {ende + lauf, stuecke[i].laenge});
            lauf += stuecke[i].laenge;
        }
        puffer.resize(lauf);
        if (!leseBei(m_datei, anfang, puffer.data(), lauf) || !schreibeBei(neu, ende, puffer)) {
            ::close(neu);
            return;
        }
        ende += lauf;
    }
    ::close(m_datei);
    m_datei = neu;
    m_ende = ende;
    m_lagen = std::move(lagen);
    m_gesammelt = std::move(gesammelt);
}
