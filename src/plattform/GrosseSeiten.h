#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/mman.h>

// Fresh memory of tens of megabytes, about to be filled at once (the records of a large list):
// asks the kernel to back it with huge pages where it allows them on request, so that its first
// touch takes a few dozen faults instead of one per 4 KiB page. Only advice: memory the kernel
// does not back so stays as it is.
namespace speicher {

inline void grosseSeitenErbitten(void *anfang, std::size_t bytes)
{
    constexpr std::uintptr_t seite = std::uintptr_t(2) << 20;
    const auto von = (reinterpret_cast<std::uintptr_t>(anfang) + seite - 1) & ~(seite - 1);
    const auto bis = (reinterpret_cast<std::uintptr_t>(anfang) + bytes) & ~(seite - 1);
    if (bis > von)
        (void)madvise(reinterpret_cast<void *>(von), bis - von, MADV_HUGEPAGE);
}

} // namespace speicher
