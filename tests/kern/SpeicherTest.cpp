#include "kern/Speicher.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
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
