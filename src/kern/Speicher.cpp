#include "kern/Speicher.h"

#include "kern/Nachrang.h"

#include <QThreadPool>

#include <atomic>
#include <malloc.h>

namespace speicher {

namespace {

std::atomic<bool> wartet {false};

} // namespace

void freiesZurueckgeben()
{
    if (wartet.exchange(true))
        return;
    nachrang::pool()->start([] {
        nachrang::eintreten();
        // cleared first: what is freed while it trims asks for a run of its own
        wartet = false;
        malloc_trim(0);
    });
}

} // namespace speicher
