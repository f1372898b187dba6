#include "logik/beleuchtung/Parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace beleuchtung {

int standardThreads()
{
    return std::max(1, QThread::idealThreadCount());
}

void parallelFuer(long long anzahl,
                  long long stueck,
                  int threads,
                  const std::function<void(long long, long long)> &arbeit)
{
    if (anzahl <= 0)
        return;
    stueck = std::max(1LL, stueck);
    const long long stuecke = (anzahl + stueck - 1) / stueck;
    const int n = static_cast<int>(std::min<long long>(std::max(1, threads), stuecke));
    std::atomic<long long> naechstes {0};
    const auto lauf = [&] {
        for (long long k = naechstes++; k < stuecke; k = naechstes++)
            arbeit(k * stueck, std::min(anzahl, (k + 1) * stueck));
    };
    if (n <= 1) {
        lauf();
        return;
    }
    std::vector<std::jthread> helfer;
    helfer.reserve(static_cast<size_t>(n - 1));
    for (int i = 1; i < n; ++i)
        helfer.emplace_back(lauf);
    lauf();
}

} // namespace beleuchtung
