#pragma once

// The bytes the program holds on its heap now: glibc's count, or the address
// sanitizer's when it owns the heap.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define MOPSEL_HEAP_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOPSEL_HEAP_ASAN 1
#endif
#endif

#ifdef MOPSEL_HEAP_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace harness {

constexpr bool kUnderAddressSanitizer =
#ifdef MOPSEL_HEAP_ASAN
    true;
#else
    false;
#endif

inline std::size_t HeapInUse() {
#ifdef MOPSEL_HEAP_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

}  // namespace harness
