#include "kern/Auslagerungsdatei.h"

#include <QFile>
#include <QMutexLocker>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <xxhash.h>

namespace {

std::uint64_t pruefwertVon(const char *bytes, qsizetype laenge)
{
    return XXH3_64bits(bytes, size_t(laenge));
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

Auslagerungsdatei::Auslagerungsdatei(QString ordner)
    : m_ordner(std::move(ordner))
{}

Auslagerungsdatei::~Auslagerungsdatei()
{
    if (m_datei >= 0)
        ::close(m_datei);
}

std::shared_ptr<const Auslagerungsdatei::Stelle> Auslagerungsdatei::ablegen(QByteArrayView bytes)
{
    const QMutexLocker halt(&m_sperre);
    if (m_datei < 0)
        m_datei = neueDatei();
    if (m_datei < 0)
        return nullptr;
    if (!schreibeBei(m_datei, m_ende, bytes)) {
        // What part of it was written is dead; the next piece goes over it.
        if (::ftruncate(m_datei, m_ende) != 0)
            m_ende = ::lseek(m_datei, 0, SEEK_END);
        return nullptr;
    }
    const std::uint64_t nummer = m_naechsteNummer++;
    m_lagen.insert(nummer, {m_ende, bytes.size()});
    m_ende += bytes.size();
    m_lebend += bytes.size();
    return std::make_shared<const Stelle>(
        shared_from_this(), nummer, bytes.size(), pruefwertVon(bytes.data(), bytes.size()));
}

bool Auslagerungsdatei::anhaengen(const Stelle &stelle, QByteArray &ziel)
{
    const QMutexLocker halt(&m_sperre);
    const auto lage = m_lagen.constFind(stelle.m_nummer);
    if (lage == m_lagen.cend() || m_datei < 0)
        return false;
    const qsizetype vorher = ziel.size();
    ziel.resize(vorher + stelle.m_laenge);
    char *anfang = ziel.data() + vorher;
    if (!leseBei(m_datei, lage->versatz, anfang, stelle.m_laenge)
        || pruefwertVon(anfang, stelle.m_laenge) != stelle.m_pruefwert) {
        ziel.resize(vorher);
        return false;
    }
    return true;
}

qint64 Auslagerungsdatei::lebendeBytes() const
{
    const QMutexLocker halt(&m_sperre);
    return m_lebend;
}

qint64 Auslagerungsdatei::dateiBytes() const
{
    const QMutexLocker halt(&m_sperre);
    return m_ende;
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
    if (!m_lagen.remove(stelle.m_nummer))
        return;
    m_lebend -= stelle.m_laenge;
    // Compacting when the dead bytes outweigh the live ones copies each live byte at most once
    // for every byte written since, and keeps the file below twice what is held.
    if (m_ende - m_lebend > m_lebend)
        verdichten();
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
        return;
    }
    // Into a new file, so that a failure leaves the old one whole.
    const int neu = neueDatei();
    if (neu < 0)
        return;
    QHash<std::uint64_t, Lage> lagen;
    lagen.reserve(m_lagen.size());
    qint64 ende = 0;
    QByteArray puffer;
    for (auto it = m_lagen.cbegin(); it != m_lagen.cend(); ++it) {
        puffer.resize(it->laenge);
        if (!leseBei(m_datei, it->versatz, puffer.data(), it->laenge)
            || !schreibeBei(neu, ende, puffer)) {
            ::close(neu);
            return;
        }
        lagen.insert(it.key(), {ende, it->laenge});
        ende += it->laenge;
    }
    ::close(m_datei);
    m_datei = neu;
    m_ende = ende;
    m_lagen = std::move(lagen);
}
