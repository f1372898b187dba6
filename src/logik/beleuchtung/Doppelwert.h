#pragma once

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Two doubles side by side for the loops that run over every patch: the compiler's vector
// extension (GCC and Clang) keeps them in one SSE2 register, which every x86-64 processor has.
// Each lane does exactly the operations of the scalar code, so a value comes out the same bit
// for bit whether it went through a lane or through the scalar rest of a loop.
// A loop over all patches also built for AVX2 and chosen at load time where the processor has
// it: written on vectors of four (two SSE2 registers otherwise), the same lanes in the same
// order give the same bits in either build, in half the instructions with AVX2.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QV_AUCH_AVX2 __attribute__((target_clones("avx2", "default")))
// The same with a build for AVX-512 processors (x86-64-v4) as well, where a vector of eight
// doubles fits one register: the same operations lane by lane, so the same bits. Its AVX2 build
// is x86-64-v3, chosen only where the processor has fused multiply-add too, for the loops that
// ask for it by name (the files are built without contraction).
#define QV_AUCH_AVX512 __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define QV_AUCH_AVX2
#define QV_AUCH_AVX512
#endif

namespace beleuchtung {

using Doppelwert = double __attribute__((vector_size(16)));
// a comparison of two Doppelwerte: all bits set where it holds
using Doppelmaske = long long __attribute__((vector_size(16)));

[[nodiscard]] inline Doppelwert ladeDoppel(const double *p)
{
    Doppelwert v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// `v` where the mask holds, else 0; NaN and infinity in the masked lanes do not pass. On SSE2
// one AND: written as a plain `&` the compiler turns it into a select, which SSE2 lacks for
// 64-bit lanes and which then costs a dozen scalar instructions.
[[nodiscard]] inline Doppelwert nurWo(Doppelmaske maske, Doppelwert v)
{
#if defined(__SSE2__)
    return _mm_and_pd(reinterpret_cast<__m128d>(maske), v);
#else
    return Doppelwert {maske[0] ? v[0] : 0.0, maske[1] ? v[1] : 0.0};
#endif
}

[[nodiscard]] inline Doppelwert wurzel(Doppelwert v)
{
#if defined(__SSE2__)
    return _mm_sqrt_pd(v);
#else
    return Doppelwert {std::sqrt(v[0]), std::sqrt(v[1])};
#endif
}

} // namespace beleuchtung
