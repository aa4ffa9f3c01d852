// Run-time choice between a baseline and an AVX2 build of a hot loop. The
// loop is written once as an always-inlined template; `TW_AVX2` marks the
// copy compiled for AVX2, picked when the processor has it. No fused
// multiply-add is enabled, so both copies give the same bits. Not exported:
// the library's loops and the program's own pixel loops share it in-tree.
#ifndef TARNWICK_SIMD_H
#define TARNWICK_SIMD_H

#include <cstdint>

#define TW_INLINE inline __attribute__((always_inline))
#define TW_AVX2 __attribute__((target("avx2")))
// The same for loops built on table lookups: the generic tuning emulates
// vector gathers one element at a time, which costs more than it saves there.
#define TW_AVX2_GATHER __attribute__((target("avx2,tune=haswell")))

// The widest copy, for loops whose 512-bit form does fewer steps than two
// 256-bit ones; with the fused 16-bit dot product (VNNI) and the byte
// permutes (VBMI) that the processors with 512-bit vectors since Ice Lake
// and Zen 4 all have.
#define TW_AVX512 \
    __attribute__((target("avx2,avx512f,avx512bw,avx512vl,avx512vnni,avx512vbmi,prefer-vector-width=512")))

namespace tw {

inline bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

inline bool HasAvx512() {
    static const bool has = HasAvx2() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vnni") &&
                            __builtin_cpu_supports("avx512vbmi");
    return has;
}

// A 32-bit pixel read or written through a byte pointer.
typedef uint32_t __attribute__((may_alias, aligned(1))) PixelWord;

} // namespace tw

#endif
