#include "kern/Speicher.h"

#include <cctype>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long gesamt = 0;
    long resident = 0;
    statm >> gesamt >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

// A worker that built and freed some twenty megabytes in blocks of one leaves little of it
// resident, also after a larger block freed before had lifted the C library's own threshold
// for giving an arena's top back (to twice that block): the trim hands back only the main
// arena's top.
TEST(Speicher, FreieSpitzeEinesFadensGehtZurueck)
{
    speicher::einrichten();
    {
        const auto gross = std::make_unique<char[]>(std::size_t(30) << 20);
        std::memset(gross.get(), 1, std::size_t(30) << 20);
    }
    const long vorher = residentKb();
    std::thread faden([] {
        std::vector<std::unique_ptr<char[]>> bloecke;
        for (int i = 0; i < 24; ++i) {
            bloecke.push_back(std::make_unique<char[]>(std::size_t(1) << 20));
            std::memset(bloecke.back().get(), 1, std::size_t(1) << 20);
        }
    });
    faden.join();
    EXPECT_LT(residentKb() - vorher, 8 * 1024);
}

namespace {

// resident kilobytes of the mappings of `pfad`, as the kernel counts them for this process
long abgebildetKb(const std::string &pfad)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string zeile;
    bool drin = false;
    long kb = 0;
    while (std::getline(smaps, zeile)) {
        if (!zeile.empty() && std::isxdigit(static_cast<unsigned char>(zeile[0]))
            && zeile.find('-') < zeile.find(' ')) {
            drin = zeile.size() >= pfad.size()
                && zeile.compare(zeile.size() - pfad.size(), pfad.size(), pfad) == 0;
        } else if (drin && zeile.rfind("Rss:", 0) == 0) {
            kb += std::stol(zeile.substr(4));
        }
    }
    return kb;
}

struct Abbildung
{
    std::string pfad;
    int fd = -1;
    void *adresse = nullptr;
    std::size_t groesse = 0;

    Abbildung(const std::string &p, std::size_t bytes, int schutz)
        : pfad(p)
        , groesse(bytes)
    {
        fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        std::vector<char> block(bytes);
        for (std::size_t i = 0; i < bytes; ++i)
            block[i] = static_cast<char>(i * 7 + 3);
        if (::write(fd, block.data(), bytes) != static_cast<ssize_t>(bytes))
            return;
        adresse = ::mmap(nullptr, bytes, schutz, MAP_SHARED, fd, 0);
    }
    ~Abbildung()
    {
        if (adresse != MAP_FAILED && adresse)
            ::munmap(adresse, groesse);
        ::close(fd);
        ::unlink(pfad.c_str());
    }
    // reads every byte: the pages are mapped and resident afterwards
    [[nodiscard]] long summe() const
    {
        long s = 0;
        const auto *b = static_cast<const unsigned char *>(adresse);
        for (std::size_t i = 0; i < groesse; ++i)
            s += b[i];
        return s;
    }
};

} // namespace

// The pages of a database file read through SQLite's read-only mapping go back once the process
// is quiet, and what the mapping reads afterwards is the file's content as before. Other
// mappings keep their pages: a file that is no database, and a writable one (the journal index).
TEST(Speicher, GeleseneSeitenEinerDatenbankDateiGehenZurueck)
{
    // in the working folder: pages of a file in memory (tmpfs) go only to swap, if at all
    char ordner[] = "qvspeicherXXXXXX";
    ASSERT_NE(::mkdtemp(ordner), nullptr);
    struct statfs art
    {};
    if (::statfs(ordner, &art) == 0 && art.f_type == TMPFS_MAGIC) {
        ::rmdir(ordner);
        GTEST_SKIP() << "der Arbeitsordner liegt im Speicher";
    }
    const std::size_t bytes = std::size_t(8) << 20;
    const Abbildung db(std::string(ordner) + "/lager.db", bytes, PROT_READ);
    const Abbildung anderes(std::string(ordner) + "/bild.dat", bytes, PROT_READ);
    const Abbildung index(std::string(ordner) + "/lager.db-shm.db", bytes, PROT_READ | PROT_WRITE);
    ASSERT_NE(db.adresse, MAP_FAILED);
    ASSERT_NE(anderes.adresse, MAP_FAILED);
    ASSERT_NE(index.adresse, MAP_FAILED);
    const long inhalt = db.summe();
    (void)anderes.summe();
    (void)index.summe();
    ASSERT_GT(abgebildetKb(db.pfad), 6 * 1024);

    speicher::freiesZurueckgeben();
    // given back a second after the last request, in a thread of its own
    for (int i = 0; i < 50 && abgebildetKb(db.pfad) > 1024; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

    EXPECT_LT(abgebildetKb(db.pfad), 1024);
    EXPECT_GT(abgebildetKb(anderes.pfad), 6 * 1024);
    EXPECT_GT(abgebildetKb(index.pfad), 6 * 1024);
    EXPECT_EQ(db.summe(), inhalt);
    ::rmdir(ordner);
}
