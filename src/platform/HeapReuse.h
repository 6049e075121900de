#pragma once

#include <cstddef>

// Kept because without it the offscreen cold start on 1080x1920, where the window's picture
// lives in the heap, rises by 10 to 22 % and misses its 1.5x budget (bench/README.md); on an X
// screen, whose window picture is shared memory, it measures no gain.
/// @brief How the C library's heap gives freed memory back, set once at start-up.
///
/// Opening a page draws its texts into pictures of a few megabytes, and closing it frees them.
/// By default the C library hands blocks that large straight back to the system, so the next
/// page's pictures land on fresh pages that the system must map and clear one by one: on a
/// 1080-pixel screen that was about half the time a test page took to open. The app keeps up
/// to `keptFreeBytes` of freed memory for its next pages instead; blocks of `ownMappingBytes`
/// and more (a photo of a camera's full size) still come from, and go back to, the system.
///
/// The first frame of a large screen writes about ten megabytes no page has held yet (the
/// window's own picture, the texts' pictures). Mapped 4 kB at a time that is thousands of
/// faults; the heap's first `largePageBytes` are therefore set aside at start and, where the
/// system offers them on request (Linux's transparent huge pages in "madvise" mode), backed by
/// 2 MB pages.
namespace HeapReuse {
inline constexpr std::size_t keptFreeBytes = 32u << 20;
inline constexpr std::size_t ownMappingBytes = 16u << 20;
inline constexpr std::size_t largePageBytes = 24u << 20;

/// Applies the policy; false where the C library offers no such setting.
bool apply();
} // namespace HeapReuse
