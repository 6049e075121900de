#include "platform/HeapReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace HeapReuse {
namespace {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
// Asks for large pages over the whole 2 MB pieces of [debut, fin).
void adviseLargePages(std::uintptr_t debut, std::uintptr_t fin)
{
    constexpr std::uintptr_t grande = 2u << 20;
    const std::uintptr_t premiere = (debut + grande - 1) & ~(grande - 1);
    const std::uintptr_t derniere = fin & ~(grande - 1);
    if (derniere > premiere)
        madvise(reinterpret_cast<void *>(premiere), derniere - premiere, MADV_HUGEPAGE);
}

// Grows the heap by the reserve, asks for large pages over it and frees it again: the free
// top of the heap stays under keptFreeBytes, so it is kept, and the next allocations are
// carved from it. Nothing is written, so nothing becomes resident until used. Runs while the
// heap serves blocks that large itself.
void reserveLargePages()
{
    static_assert(largePageBytes < keptFreeBytes, "the reserve must be kept once freed");
    if (void *reserve = std::malloc(largePageBytes)) {
        adviseLargePages(std::uintptr_t(reserve), std::uintptr_t(reserve) + largePageBytes);
        std::free(reserve);
    }
}
#endif
} // namespace

bool apply()
{
#if defined(__GLIBC__)
    // Setting either value also stops the library from raising its own thresholds as large
    // blocks come and go, which is what handed each page's pictures back to the system.
    bool reglee = mallopt(M_TRIM_THRESHOLD, int(keptFreeBytes)) == 1;
#if defined(MADV_HUGEPAGE)
    if (reglee && mallopt(M_MMAP_THRESHOLD, int(largePageBytes + (1u << 20))) == 1)
        reserveLargePages();
#endif
    reglee = reglee && mallopt(M_MMAP_THRESHOLD, int(ownMappingBytes)) == 1;
    return reglee;
#else
    return false;
#endif
}
} // namespace HeapReuse
