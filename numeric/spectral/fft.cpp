// The radix-2 transform of spectral.h. The twiddle factors depend only on
// the length, the sign and the constant π, so they are made once per such
// triple and kept; the butterflies then read them from a table instead of
// evaluating a sine and a cosine for every one. Each twiddle is formed
// exactly as the plain transform forms it, (cos θ, sin θ) with θ = sign·p·π/h
// in the precision of the data, and each butterfly does the same products
// and sums on the same values, so the result is the plain transform's to the
// last bit: only the order of independent butterflies changes.
//
// With AVX (no fused multiply-add, which would round differently) the
// reordering is folded into the first stages: they gather their inputs from
// the bit-reversed places of the data into a work array, so no value is
// exchanged in place, in an order that writes the array in runs; the stages
// that stay within a block of the cache's size are then done block by
// block, the longer ones two per sweep, the last sweep writing back into
// the caller's array. Where the processor has AVX-512 the sweeps after the
// first stages use its 512-bit registers, still without fusing. Elsewhere a
// scalar loop over the same tables, after the reordering in place.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <numbers>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VARDO_FFT_AVX 1
#define VARDO_AVX __attribute__((target("avx")))
#define VARDO_AVX512 __attribute__((target("avx512f")))
// The sweeps are written once for either register width: they carry no
// target of their own and are always inlined into the entry of each width,
// whose target the register type's operations then share. No copy of them
// is made apart, so the compiler's warning that a register value passed
// outside such a target would change the calling convention does not apply
// and is silenced around them.
#define VARDO_SWEEP [[gnu::always_inline]] inline
#endif

#include "numeric/spectral/spectral.h"

namespace num {

namespace {

// The transform as first written: twiddles evaluated in the butterfly loop.
// It serves the lengths that are not powers of two, whose meaningless result
// is kept as it was.
template <class T>
void plain_radix2(const int N, std::complex<T>* x, const int sign, const T pi)
{
    int j = 1;
    for (int i = 1; i <= N; ++i) {
        if (i < j) std::swap(x[i - 1], x[j - 1]);
        int m = N / 2;
        while (m >= 2 && j > m) {
            j -= m;
            m /= 2;
        }
        j += m;
    }
    for (int h = 1; h < N; h *= 2) {
        const int step = 2 * h;
        for (int p = 0; p < h; ++p) {
            const T theta = T(sign) * T(p) * pi / T(h);
            const std::complex<T> w(std::cos(theta), std::sin(theta));
            for (int q = p + 1; q <= N - h; q += step) {
                const std::complex<T> t = w * x[q + h - 1];
                x[q + h - 1] = x[q - 1] - t;
                x[q - 1] = x[q - 1] + t;
            }
        }
    }
}

template <class T>
struct Plan {
    int n = 0;
    int sign = 0;
    T pi = 0;
    // The h twiddles of the stage of half-length h from index h − 1.
    std::vector<std::complex<T>> twiddles;
    // reversed[t] = t with its bits reversed, t < n/span: the places the first
    // stages gather their spans of values from.
    int span = 0;
    std::vector<std::int32_t> reversed;
};

template <class T>
std::shared_ptr<const Plan<T>> make_plan(const int n, const int sign, const T pi)
{
    auto plan = std::make_shared<Plan<T>>();
    plan->n = n;
    plan->sign = sign;
    plan->pi = pi;
    plan->twiddles.resize(std::size_t(n) - 1);
    for (int h = 1; h < n; h *= 2)
        for (int p = 0; p < h; ++p) {
            const T theta = T(sign) * T(p) * pi / T(h);
            plan->twiddles[std::size_t(h - 1 + p)] = std::complex<T>(std::cos(theta), std::sin(theta));
        }
    plan->span = sizeof(T) == 4 ? 8 : 4;
    const int count = n / plan->span;
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    plan->reversed.resize(std::size_t(std::max(count, 0)));
    for (int t = 0; t < count; ++t) {
        std::int32_t r = 0;
        for (int b = 0; b < bits; ++b)
            if (t & (1 << b)) r |= std::int32_t(1) << (bits - 1 - b);
        plan->reversed[std::size_t(t)] = r;
    }
    return plan;
}

template <class T>
bool same_pi(T a, T b)
{
    if constexpr (sizeof(T) == 4) return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The plans last used, most recent first. A program uses a handful of
// lengths, but a long one's tables are large, so only a few are kept.
template <class T>
std::shared_ptr<const Plan<T>> plan_for(const int n, const int sign, const T pi)
{
    constexpr std::size_t KEPT = 8;
    static std::mutex mutex;
    static std::vector<std::shared_ptr<const Plan<T>>> kept;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (kept[k]->n == n && kept[k]->sign == sign && same_pi(kept[k]->pi, pi)) {
                std::rotate(kept.begin(), kept.begin() + std::ptrdiff_t(k), kept.begin() + std::ptrdiff_t(k) + 1);
                return kept.front();
            }
    }
    // Made outside the lock: another thread's transform of a known length
    // need not wait for a long table.
    std::shared_ptr<const Plan<T>> plan = make_plan<T>(n, sign, pi);
    const std::lock_guard<std::mutex> lock(mutex);
    kept.insert(kept.begin(), plan);
    if (kept.size() > KEPT) kept.pop_back();
    return plan;
}

// One butterfly of the plain transform: t = w·b, (a, b) ← (a + t, a − t),
// the product written out as the complex product forms it.
template <class T>
inline void butterfly(std::complex<T>& a, std::complex<T>& b, const std::complex<T>& w)
{
    const T re = w.real() * b.real() - w.imag() * b.imag();
    const T im = w.real() * b.imag() + w.imag() * b.real();
    const std::complex<T> t(re, im);
    b = a - t;
    a = a + t;
}

template <class T>
void scalar_stages(std::complex<T>* x, const Plan<T>& plan, int h)
{
    const int n = plan.n;
    for (; h < n; h *= 2) {
        const std::complex<T>* w = plan.twiddles.data() + (h - 1);
        for (int s = 0; s < n; s += 2 * h)
            for (int p = 0; p < h; ++p) butterfly(x[s + p], x[s + p + h], w[p]);
    }
}

// The bit-reversed reordering of the plain transform.
template <class T>
void reorder(std::complex<T>* x, const int N)
{
    int j = 1;
    for (int i = 1; i <= N; ++i) {
        if (i < j) std::swap(x[i - 1], x[j - 1]);
        int m = N / 2;
        while (m >= 2 && j > m) {
            j -= m;
            m /= 2;
        }
        j += m;
    }
}

#ifdef VARDO_FFT_AVX

// Four single-precision or two double-precision complex values per register,
// real part first, as std::complex lays them out.
struct AvxFloat {
    using V = __m256;
    using C = std::complex<float>;
    static constexpr int LANES = 4;
    VARDO_AVX static V load(const C* p) { return _mm256_loadu_ps(reinterpret_cast<const float*>(p)); }
    VARDO_AVX static void store(C* p, V v) { _mm256_storeu_ps(reinterpret_cast<float*>(p), v); }
    VARDO_AVX static V add(V a, V b) { return _mm256_add_ps(a, b); }
    VARDO_AVX static V sub(V a, V b) { return _mm256_sub_ps(a, b); }
    // (wr·br − wi·bi, wr·bi + wi·br) in each complex lane.
    VARDO_AVX static V mul(V w, V b)
    {
        const V wr = _mm256_moveldup_ps(w), wi = _mm256_movehdup_ps(w);
        const V swapped = _mm256_permute_ps(b, 0xB1);
        return _mm256_addsub_ps(_mm256_mul_ps(wr, b), _mm256_mul_ps(wi, swapped));
    }
};

struct AvxDouble {
    using V = __m256d;
    using C = std::complex<double>;
    static constexpr int LANES = 2;
    VARDO_AVX static V load(const C* p) { return _mm256_loadu_pd(reinterpret_cast<const double*>(p)); }
    VARDO_AVX static void store(C* p, V v) { _mm256_storeu_pd(reinterpret_cast<double*>(p), v); }
    VARDO_AVX static V add(V a, V b) { return _mm256_add_pd(a, b); }
    VARDO_AVX static V sub(V a, V b) { return _mm256_sub_pd(a, b); }
    VARDO_AVX static V mul(V w, V b)
    {
        const V wr = _mm256_movedup_pd(w), wi = _mm256_permute_pd(w, 0xF);
        const V swapped = _mm256_permute_pd(b, 0x5);
        return _mm256_addsub_pd(_mm256_mul_pd(wr, b), _mm256_mul_pd(wi, swapped));
    }
};

// The sum of two products, each rounded on its own. The processors with
// AVX-512 have fused multiply-adds, and in the functions given that target
// the compiler fuses a product into the sum even with -ffp-contract=off on
// this file: the empty statement, which as far as the compiler knows may
// change the products, keeps them apart at no cost.
VARDO_AVX512 inline __m512 apart_sum(__m512 p, __m512 q)
{
    asm("" : "+v"(p), "+v"(q));
    return _mm512_add_ps(p, q);
}
VARDO_AVX512 inline __m512d apart_sum(__m512d p, __m512d q)
{
    asm("" : "+v"(p), "+v"(q));
    return _mm512_add_pd(p, q);
}

// Eight single-precision or four double-precision complex values per
// register. AVX-512 has no add-and-subtract of alternate lanes: the real
// lanes' difference wr·br − wi·bi is formed as wr·br + (−wi)·bi, which is
// the same number to the bit (a negation is exact, and so is x − y = x + (−y)).
// The lane moves are written in their masked form with all lanes kept: the
// plain forms start from an undefined register that the compiler takes for
// an uninitialised value.
struct Avx512Float {
    using V = __m512;
    using C = std::complex<float>;
    static constexpr int LANES = 8;
    VARDO_AVX512 static V load(const C* p) { return _mm512_loadu_ps(reinterpret_cast<const float*>(p)); }
    VARDO_AVX512 static void store(C* p, V v) { _mm512_storeu_ps(reinterpret_cast<float*>(p), v); }
    VARDO_AVX512 static V add(V a, V b) { return _mm512_add_ps(a, b); }
    VARDO_AVX512 static V sub(V a, V b) { return _mm512_sub_ps(a, b); }
    VARDO_AVX512 static V mul(V w, V b)
    {
        const __m512i real_sign = _mm512_set1_epi64(std::int64_t(0x80000000));
        const V wr = _mm512_mask_moveldup_ps(w, 0xFFFF, w);
        const V wi = _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(_mm512_mask_movehdup_ps(w, 0xFFFF, w)), real_sign));
        const V swapped = _mm512_mask_permute_ps(b, 0xFFFF, b, 0xB1);
        return apart_sum(_mm512_mul_ps(wr, b), _mm512_mul_ps(wi, swapped));
    }
};

struct Avx512Double {
    using V = __m512d;
    using C = std::complex<double>;
    static constexpr int LANES = 4;
    VARDO_AVX512 static V load(const C* p) { return _mm512_loadu_pd(reinterpret_cast<const double*>(p)); }
    VARDO_AVX512 static void store(C* p, V v) { _mm512_storeu_pd(reinterpret_cast<double*>(p), v); }
    VARDO_AVX512 static V add(V a, V b) { return _mm512_add_pd(a, b); }
    VARDO_AVX512 static V sub(V a, V b) { return _mm512_sub_pd(a, b); }
    VARDO_AVX512 static V mul(V w, V b)
    {
        const std::int64_t s = INT64_MIN;
        const __m512i real_sign = _mm512_set_epi64(0, s, 0, s, 0, s, 0, s);
        const V wr = _mm512_mask_movedup_pd(w, 0xFF, w);
        const V wi = _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(_mm512_mask_permute_pd(w, 0xFF, w, 0xFF)), real_sign));
        const V swapped = _mm512_mask_permute_pd(b, 0xFF, b, 0x55);
        return apart_sum(_mm512_mul_pd(wr, b), _mm512_mul_pd(wi, swapped));
    }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
template <class S>
VARDO_SWEEP void avx_butterfly(typename S::V& a, typename S::V& b, typename S::V w)
{
    const typename S::V t = S::mul(w, b);
    b = S::sub(a, t);
    a = S::add(a, t);
}

// Stages h and 2h in one sweep: four values at distance h, h ≥ LANES, read
// from x and written to the same places of y (which may be x).
template <class S>
VARDO_SWEEP void avx_two_stages(const typename S::C* x, typename S::C* y, const int n, const int h,
                              const typename S::C* wh, const typename S::C* w2h)
{
    using V = typename S::V;
    for (int s = 0; s < n; s += 4 * h)
        for (int p = 0; p < h; p += S::LANES) {
            const std::ptrdiff_t q = s + p;
            V a0 = S::load(x + q), a1 = S::load(x + q + h), a2 = S::load(x + q + 2 * h), a3 = S::load(x + q + 3 * h);
            const V w = S::load(wh + p);
            avx_butterfly<S>(a0, a1, w);
            avx_butterfly<S>(a2, a3, w);
            avx_butterfly<S>(a0, a2, S::load(w2h + p));
            avx_butterfly<S>(a1, a3, S::load(w2h + p + h));
            S::store(y + q, a0);
            S::store(y + q + h, a1);
            S::store(y + q + 2 * h, a2);
            S::store(y + q + 3 * h, a3);
        }
}

template <class S>
VARDO_SWEEP void avx_one_stage(const typename S::C* x, typename S::C* y, const int n, const int h,
                             const typename S::C* wh)
{
    using V = typename S::V;
    for (int s = 0; s < n; s += 2 * h)
        for (int p = 0; p < h; p += S::LANES) {
            const std::ptrdiff_t q = s + p;
            V a0 = S::load(x + q), a1 = S::load(x + q + h);
            avx_butterfly<S>(a0, a1, S::load(wh + p));
            S::store(y + q, a0);
            S::store(y + q + h, a1);
        }
}

// The 4×4 transpose of complex values held four to a register.
VARDO_AVX inline void transpose4(__m256& r0, __m256& r1, __m256& r2, __m256& r3)
{
    const __m256d t0 = _mm256_unpacklo_pd(_mm256_castps_pd(r0), _mm256_castps_pd(r1));
    const __m256d t1 = _mm256_unpackhi_pd(_mm256_castps_pd(r0), _mm256_castps_pd(r1));
    const __m256d t2 = _mm256_unpacklo_pd(_mm256_castps_pd(r2), _mm256_castps_pd(r3));
    const __m256d t3 = _mm256_unpackhi_pd(_mm256_castps_pd(r2), _mm256_castps_pd(r3));
    r0 = _mm256_castpd_ps(_mm256_permute2f128_pd(t0, t2, 0x20));
    r1 = _mm256_castpd_ps(_mm256_permute2f128_pd(t1, t3, 0x20));
    r2 = _mm256_castpd_ps(_mm256_permute2f128_pd(t0, t2, 0x31));
    r3 = _mm256_castpd_ps(_mm256_permute2f128_pd(t1, t3, 0x31));
}

// The order in which the first stages take their groups t = 0 … count − 1
// (count a power of two): t = hi·count/A + mid·L + lo, mid outermost, then
// hi < A, lo < L innermost. The gathered values go to the places
// reversed[t] = rev(lo)·count/L + rev(mid)·A + rev(hi), so for each lo the
// A groups of one mid land on A neighbouring places: the stores fill runs
// of whole lines, where in the plain order each went to a line of its own
// far from the last, and the reads still take whole lines of each of the
// gathered spans. A = L = 2^bits_each; below count = A·L the plain order.
// The sizes that ran fastest: 16 in single precision, 8 in double.
struct GatherOrder {
    int A = 1, L = 1, high = 0, middle = 0;
    GatherOrder(const int count, const int bits_each)
    {
        int bits = 0;
        while ((1 << bits) < count) ++bits;
        const int la = bits >= 2 * bits_each ? bits_each : 0;
        const int lb = bits >= 2 * bits_each ? bits_each : bits;
        A = 1 << la;
        L = 1 << lb;
        high = count >> la;
        middle = count >> (la + lb);
    }
};

// The reordering and the stages of half-length 1, 2 and 4 in single
// precision, n ≥ 32: the eight values y(8t .. 8t + 7) of the reordered data
// are x(t' + r·n/8), t' = t with its bits reversed, r = 0, 4, 2, 6, 1, 5, 3, 7.
// Four consecutive t' are read at once from each of the eight places.
VARDO_AVX void avx_first_stages(const std::complex<float>* x, std::complex<float>* y, const Plan<float>& plan)
{
    using S = AvxFloat;
    const int n = plan.n, q = n / 8;
    const std::complex<float>* tw = plan.twiddles.data();
    const __m256 w1 = _mm256_castpd_ps(_mm256_broadcast_sd(reinterpret_cast<const double*>(tw)));
    const __m128 w2half = _mm_loadu_ps(reinterpret_cast<const float*>(tw + 1));
    const __m256 w2 = _mm256_set_m128(w2half, w2half);
    const __m256 w4 = S::load(tw + 3);
    const GatherOrder order(q, 4);
    for (int mid = 0; mid < order.middle; ++mid)
    for (int hi = 0; hi < order.A; ++hi)
    for (int lo = 0; lo < order.L; lo += 4) {
        const int t = hi * order.high + mid * order.L + lo;
        __m256 a[4], b[4];
        for (int k = 0; k < 4; ++k) {
            a[k] = S::load(x + t + k * q);
            b[k] = S::load(x + t + (k + 4) * q);
            // Half-length 1 pairs the place k with k + 4, alike for all four t'.
            avx_butterfly<S>(a[k], b[k], w1);
        }
        transpose4(a[0], a[1], a[2], a[3]);
        transpose4(b[0], b[1], b[2], b[3]);
        for (int u = 0; u < 4; ++u) {
            // a[u], b[u]: values (0, 4, 2, 6) and (1, 5, 3, 7) of one block.
            __m256 u0 = _mm256_castpd_ps(_mm256_unpacklo_pd(_mm256_castps_pd(a[u]), _mm256_castps_pd(b[u])));
            __m256 u1 = _mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(a[u]), _mm256_castps_pd(b[u])));
            // Half-length 2: (0, 1, 4, 5) against (2, 3, 6, 7).
            __m256 c = _mm256_permute2f128_ps(u0, u1, 0x20);
            __m256 d = _mm256_permute2f128_ps(u0, u1, 0x31);
            avx_butterfly<S>(c, d, w2);
            u0 = _mm256_permute2f128_ps(c, d, 0x20);
            u1 = _mm256_permute2f128_ps(c, d, 0x31);
            // Half-length 4: (0 .. 3) against (4 .. 7).
            avx_butterfly<S>(u0, u1, w4);
            std::complex<float>* out = y + 8 * std::ptrdiff_t(plan.reversed[std::size_t(t + u)]);
            S::store(out, u0);
            S::store(out + 4, u1);
        }
    }
}

// The same in double precision with the stages of half-length 1 and 2,
// n ≥ 8: y(4t .. 4t + 3) = x(t' + r·n/4), r = 0, 2, 1, 3, two t' at once.
VARDO_AVX void avx_first_stages(const std::complex<double>* x, std::complex<double>* y, const Plan<double>& plan)
{
    using S = AvxDouble;
    const int n = plan.n, q = n / 4;
    const std::complex<double>* tw = plan.twiddles.data();
    const __m256d w1 = _mm256_broadcast_pd(reinterpret_cast<const __m128d*>(tw));
    const __m256d w2 = S::load(tw + 1);
    const GatherOrder order(q, 3);
    for (int mid = 0; mid < order.middle; ++mid)
    for (int hi = 0; hi < order.A; ++hi)
    for (int lo = 0; lo < order.L; lo += 2) {
        const int t = hi * order.high + mid * order.L + lo;
        __m256d a0 = S::load(x + t), a1 = S::load(x + t + q);
        __m256d b0 = S::load(x + t + 2 * q), b1 = S::load(x + t + 3 * q);
        // Half-length 1: place 0 with 2, 1 with 3.
        avx_butterfly<S>(a0, b0, w1);
        avx_butterfly<S>(a1, b1, w1);
        const __m256d a[2] = {_mm256_permute2f128_pd(a0, a1, 0x20), _mm256_permute2f128_pd(a0, a1, 0x31)};
        const __m256d b[2] = {_mm256_permute2f128_pd(b0, b1, 0x20), _mm256_permute2f128_pd(b0, b1, 0x31)};
        for (int u = 0; u < 2; ++u) {
            // a[u], b[u]: values (0, 2) and (1, 3) of one block.
            __m256d u0 = _mm256_permute2f128_pd(a[u], b[u], 0x20);
            __m256d u1 = _mm256_permute2f128_pd(a[u], b[u], 0x31);
            // Half-length 2: (0, 1) against (2, 3).
            avx_butterfly<S>(u0, u1, w2);
            std::complex<double>* out = y + 4 * std::ptrdiff_t(plan.reversed[std::size_t(t + u)]);
            S::store(out, u0);
            S::store(out + 2, u1);
        }
    }
}

// Bytes of the blocks done whole before the long stages: well inside the
// first-level data cache.
constexpr std::size_t BLOCK_BYTES = 16384;

template <class S>
VARDO_SWEEP void avx_transform(typename S::C* x, typename S::C* y, const Plan<typename S::C::value_type>& plan)
{
    using C = typename S::C;
    const int n = plan.n;
    const C* tw = plan.twiddles.data();
    avx_first_stages(x, y, plan);
    // The stages of half-length below the block's touch one block at a time:
    // all of them are done block by block while the block is in the cache.
    const int block = std::min(n, int(BLOCK_BYTES / sizeof(C)));
    const int after_first = plan.span;
    for (int s = 0; s < n; s += block) {
        C* b = y + s;
        int h = after_first;
        for (; 2 * h < block; h *= 4) avx_two_stages<S>(b, b, block, h, tw + (h - 1), tw + (2 * h - 1));
        if (h < block) avx_one_stage<S>(b, b, block, h, tw + (h - 1));
    }
    // The longer stages sweep the whole work array, the last one back into x.
    int h = std::max(block, after_first);
    if (h >= n) {
        std::copy(y, y + n, x);
        return;
    }
    for (;; h *= 4) {
        if (2 * h < n) {
            const bool last = 4 * h >= n;
            avx_two_stages<S>(y, last ? x : y, n, h, tw + (h - 1), tw + (2 * h - 1));
            if (last) return;
        } else {
            avx_one_stage<S>(y, x, n, h, tw + (h - 1));
            return;
        }
    }
}

#pragma GCC diagnostic pop

// The entries of either width.
VARDO_AVX void avx_transform(std::complex<float>* x, std::complex<float>* y, const Plan<float>& plan)
{
    avx_transform<AvxFloat>(x, y, plan);
}
VARDO_AVX void avx_transform(std::complex<double>* x, std::complex<double>* y, const Plan<double>& plan)
{
    avx_transform<AvxDouble>(x, y, plan);
}
VARDO_AVX512 void avx512_transform(std::complex<float>* x, std::complex<float>* y, const Plan<float>& plan)
{
    avx_transform<Avx512Float>(x, y, plan);
}
VARDO_AVX512 void avx512_transform(std::complex<double>* x, std::complex<double>* y, const Plan<double>& plan)
{
    avx_transform<Avx512Double>(x, y, plan);
}

bool have_avx()
{
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

std::atomic<bool> wide_allowed{true};

bool have_avx512()
{
    static const bool avx512 = __builtin_cpu_supports("avx512f");
    return avx512 && wide_allowed.load(std::memory_order_relaxed);
}

#endif

// The work array of the transforms of this thread: kept up to the longest
// spectrum's length, for longer transforms only while they run.
template <class T>
std::vector<std::complex<T>>& kept_work()
{
    static thread_local std::vector<std::complex<T>> work;
    return work;
}

// The first stages store each group of values they gather as one whole
// cache line of the work array: the array starts on a line, so that no
// store splits over two lines, each of which would be fetched first.
constexpr std::size_t LINE_BYTES = 64;
template <class C>
C* on_line(C* p)
{
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p);
    return reinterpret_cast<C*>((at + LINE_BYTES - 1) / LINE_BYTES * LINE_BYTES);
}

template <class T>
void transform(const int N, Vec1<std::complex<T>> x, const int sign, const T pi)
{
    if (N < 2 || x.size() < std::size_t(N)) return;
    std::complex<T>* data = x.data();
    if ((N & (N - 1)) != 0) {
        plain_radix2<T>(N, data, sign, pi);
        return;
    }
    // Tables and work array are a help, not a need: where the memory for
    // them cannot be had, the plain transform gives the same values.
    std::shared_ptr<const Plan<T>> plan;
    try {
        plan = plan_for<T>(N, sign, pi);
    } catch (const std::bad_alloc&) {
        plain_radix2<T>(N, data, sign, pi);
        return;
    }
#ifdef VARDO_FFT_AVX
    // The first stages read four (single) or two (double) spans at once.
    constexpr int shortest = sizeof(T) == 4 ? 32 : 8;
    if (N >= shortest && have_avx()) {
        // Room for the work array from its first line on.
        constexpr std::size_t LINE_VALUES = LINE_BYTES / sizeof(std::complex<T>);
        std::vector<std::complex<T>>& kept = kept_work<T>();
        std::vector<std::complex<T>> once;
        try {
            if (N <= FFT_LONGEST && kept.size() < std::size_t(N) + LINE_VALUES) kept.resize(std::size_t(N) + LINE_VALUES);
            if (N > FFT_LONGEST) once.resize(std::size_t(N) + LINE_VALUES);
        } catch (const std::bad_alloc&) {
            plain_radix2<T>(N, data, sign, pi);
            return;
        }
        std::complex<T>* work = on_line(N <= FFT_LONGEST ? kept.data() : once.data());
        if (have_avx512()) avx512_transform(data, work, *plan);
        else avx_transform(data, work, *plan);
        return;
    }
#endif
    reorder(data, N);
    scalar_stages(data, *plan, 1);
}

}  // namespace

void FFT_RADIX2(const int& N, Vec1<std::complex<float>> x, const int& sign)
{
    transform<float>(N, x, sign, PI_SINGLE);
}

void FFT_RADIX2(const int& N, Vec1<std::complex<double>> x, const int& sign)
{
    transform<double>(N, x, sign, std::numbers::pi);
}

void FFT_RADIX2(const int& N, Vec1<std::complex<float>> x, const int& sign, const float& pi)
{
    transform<float>(N, x, sign, pi);
}

bool fft_allow_wide_registers(const bool allowed)
{
#ifdef VARDO_FFT_AVX
    return wide_allowed.exchange(allowed);
#else
    static std::atomic<bool> unused{true};
    return unused.exchange(allowed);
#endif
}

}  // namespace num
