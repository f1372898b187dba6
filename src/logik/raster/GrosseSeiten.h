#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace raster {

// Room for `anzahl` elements in a large array kept from frame to frame, on huge pages where the
// system offers them: a frame reaches the screen triangles and their bounds strip by strip, in
// an order far from memory's, and with 4 KiB pages nearly every triangle cost a page-table walk
// (some 5 % of a frame on one core). Asked for whenever the array takes new memory, before its
// pages are first touched; only the whole huge pages inside it are asked for. Not for memory
// taken anew every frame: a huge page is cleared, at times compacted, when first touched.
template <typename T> void reserviereGrossSeitig(std::vector<T> &v, std::size_t anzahl)
{
    if (v.capacity() >= anzahl)
        return;
    v.reserve(anzahl);
#ifdef __linux__
    constexpr std::uintptr_t seite = std::uintptr_t {2} * 1024 * 1024;
    const auto anfang = reinterpret_cast<std::uintptr_t>(v.data());
    const std::uintptr_t von = (anfang + seite - 1) / seite * seite;
    const std::uintptr_t bis = (anfang + v.capacity() * sizeof(T)) / seite * seite;
    if (bis > von)
        (void)madvise(reinterpret_cast<void *>(von), bis - von, MADV_HUGEPAGE);
#endif
}

} // namespace raster
