#include "platform/HeapReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapReuse {
bool apply()
{
#if defined(__GLIBC__)
    // Setting either value also stops the library from raising its own thresholds as large
    // blocks come and go, which is what handed each page's pictures back to the system.
    return mallopt(M_TRIM_THRESHOLD, int(keptFreeBytes)) == 1 &&
           mallopt(M_MMAP_THRESHOLD, int(ownMappingBytes)) == 1;
#else
    return false;
#endif
}
} // namespace HeapReuse
