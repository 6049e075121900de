#pragma once

#include <cstddef>

// Kept because opening a test page on a 1080x1920 X screen takes about 8 % longer without
// it (median of the processor time; bench/README.md), and the test page's 4 ms budget there is
// missed without it.
/// @brief How the C library's heap gives freed memory back, set once at start-up.
///
/// Opening a page draws its texts into pictures of a few megabytes, and closing it frees them.
/// By default the C library hands blocks that large straight back to the system, so the next
/// page's pictures land on fresh pages that the system must map and clear one by one. The app
/// keeps up to `keptFreeBytes` of freed memory for its next pages instead; blocks of
/// `ownMappingBytes` and more (a photo of a camera's full size) still come from, and go back
/// to, the system.
namespace HeapReuse {
inline constexpr std::size_t keptFreeBytes = 32u << 20;
inline constexpr std::size_t ownMappingBytes = 16u << 20;

/// Applies the policy; false where the C library offers no such setting.
bool apply();
} // namespace HeapReuse
