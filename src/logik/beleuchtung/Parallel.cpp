#include "logik/beleuchtung/Parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace beleuchtung {
namespace {

// One loop's chunks. Helpers hold it by shared pointer, so one that wakes after the loop has
// ended finds no chunk left and touches nothing of the caller's.
struct ParallelAuftrag
{
    const std::function<void(long long, long long)> *arbeit = nullptr;
    long long anzahl = 0;
    long long stueck = 1;
    long long stuecke = 0;
    std::atomic<long long> naechstes {0};
    std::atomic<long long> fertig {0};

    // Works chunks until none is left; the caller's `arbeit` is alive while a claimed chunk
    // is unfinished, because the caller waits for all of them.
    void arbeite()
    {
        for (long long k = naechstes++; k < stuecke; k = naechstes++) {
            (*arbeit)(k * stueck, std::min(anzahl, (k + 1) * stueck));
            if (++fertig == stuecke)
                fertig.notify_all();
        }
    }
};

// Threads started once and kept: starting threads for every loop cost more than the loops
// of a small room.
class ParallelPool
{
public:
    explicit ParallelPool(int helfer)
    {
        m_threads.reserve(static_cast<std::size_t>(helfer));
        for (int i = 0; i < helfer; ++i)
            m_threads.emplace_back([this](std::stop_token stopp) { lauf(stopp); });
    }
    ~ParallelPool()
    {
        {
            const std::lock_guard sperre(m_mutex);
            for (auto &t : m_threads)
                t.request_stop();
        }
        m_wecker.notify_all();
    }

    [[nodiscard]] int helfer() const { return static_cast<int>(m_threads.size()); }

    void verteile(const std::shared_ptr<ParallelAuftrag> &auftrag, int anzahl)
    {
        {
            const std::lock_guard sperre(m_mutex);
            for (int i = 0; i < anzahl; ++i)
                m_warteschlange.push_back(auftrag);
        }
        if (anzahl == 1)
            m_wecker.notify_one();
        else
            m_wecker.notify_all();
    }

private:
    void lauf(const std::stop_token &stopp)
    {
        while (true) {
            std::shared_ptr<ParallelAuftrag> auftrag;
            {
                std::unique_lock sperre(m_mutex);
                m_wecker.wait(sperre,
                              [&] { return stopp.stop_requested() || !m_warteschlange.empty(); });
                if (stopp.stop_requested())
                    return;
                auftrag = std::move(m_warteschlange.front());
                m_warteschlange.pop_front();
            }
            auftrag->arbeite();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wecker;
    std::deque<std::shared_ptr<ParallelAuftrag>> m_warteschlange;
    std::vector<std::jthread> m_threads;
};

ParallelPool &parallelPool()
{
    static ParallelPool pool(standardThreads() - 1);
    return pool;
}

} // namespace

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
    if (threads <= 1 || stuecke <= 1) {
        for (long long k = 0; k < stuecke; ++k)
            arbeit(k * stueck, std::min(anzahl, (k + 1) * stueck));
        return;
    }
    ParallelPool &pool = parallelPool();
    const int helfer = static_cast<int>(
        std::min<long long>({threads - 1LL, stuecke - 1, static_cast<long long>(pool.helfer())}));
    auto auftrag = std::make_shared<ParallelAuftrag>();
    auftrag->arbeit = &arbeit;
    auftrag->anzahl = anzahl;
    auftrag->stueck = stueck;
    auftrag->stuecke = stuecke;
    if (helfer > 0)
        pool.verteile(auftrag, helfer);
    auftrag->arbeite();
    for (long long f = auftrag->fertig.load(); f < stuecke; f = auftrag->fertig.load())
        auftrag->fertig.wait(f);
}

} // namespace beleuchtung
