#pragma once

// The vector instructions the pixel loops may use: on x86, the SSSE3 byte shuffle, when the
// processor running the program has it. Code using it sits inside
// `#if defined(__x86_64__) || defined(__i386__)` and asks haveSsse3 before it runs.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace gfx {
inline const bool haveSsse3 = __builtin_cpu_supports("ssse3");
} // namespace gfx
#endif
