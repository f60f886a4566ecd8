// numeric/wide_vectors.h
// What the kernels written in the compiler's vector extension share: the
// second version of a hot routine for the AVX2/FMA cores, and the loads and
// stores of four reals it makes.
#pragma once

// The build targets the baseline x86-64, so the hot routines also come in a
// version for the AVX2/FMA cores the suite runs on, chosen at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define NUMERIC_WIDE_VECTORS __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define NUMERIC_WIDE_VECTORS
#endif

namespace numeric {

// Four reals in one register.
typedef double v4 __attribute__((vector_size(32)));

}  // namespace numeric

// Unaligned loads and stores of four reals. Macros, not functions or
// lambdas: one taking or returning v4 is compiled for the default target,
// whose ABI passes v4 otherwise than the wide clone that would call it
// (unoptimised, where nothing is inlined, the terms come out wrong).
#define NUMERIC_LOAD4(p) ({ ::numeric::v4 v_; __builtin_memcpy(&v_, (p), sizeof v_); v_; })
#define NUMERIC_STORE4(p, v)                                                                                      \
    do {                                                                                                         \
        const ::numeric::v4 w_ = (v);                                                                            \
        __builtin_memcpy((p), &w_, sizeof w_);                                                                   \
    } while (0)
