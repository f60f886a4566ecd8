// The transform with its kept twiddle tables against the radix-2 transform
// written out as it is defined (bit-reversed reordering, then butterflies
// with each twiddle evaluated where it is used): the same products and sums,
// so the same bits, in both precisions, both signs, with a caller's π, over
// lengths from the shortest to past the cache blocks; and from several
// threads at once.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <thread>
#include <vector>

#include "numeric/spectral/spectral.h"

namespace {

template <class T>
void defined_radix2(int N, std::vector<std::complex<T>>& x, int sign, T pi)
{
    for (int i = 0, j = 0; i < N; ++i) {
        if (i < j) std::swap(x[std::size_t(i)], x[std::size_t(j)]);
        int m = N / 2;
        while (m >= 1 && (j & m)) {
            j ^= m;
            m /= 2;
        }
        j |= m;
    }
    for (int h = 1; h < N; h *= 2)
        for (int p = 0; p < h; ++p) {
            const T theta = T(sign) * T(p) * pi / T(h);
            const std::complex<T> w(std::cos(theta), std::sin(theta));
            for (int q = p; q < N; q += 2 * h) {
                const std::complex<T> b = x[std::size_t(q + h)];
                const std::complex<T> t(w.real() * b.real() - w.imag() * b.imag(),
                                        w.real() * b.imag() + w.imag() * b.real());
                x[std::size_t(q + h)] = x[std::size_t(q)] - t;
                x[std::size_t(q)] = x[std::size_t(q)] + t;
            }
        }
}

// An irregular signal with exact zeros in places, so that the signs of zero
// parts are compared too.
template <class T>
std::vector<std::complex<T>> signal(int N, int seed)
{
    std::vector<std::complex<T>> x(static_cast<std::size_t>(N));
    for (int m = 0; m < N; ++m) {
        const double r = std::sin(0.37 * m + seed) + 0.1 * std::cos(0.013 * m * m);
        x[std::size_t(m)] = {T(r), m % 5 == 0 ? T(0) : T(std::cos(1.3 * m + seed))};
    }
    return x;
}

template <class T>
bool same_bits(const std::vector<std::complex<T>>& a, const std::vector<std::complex<T>>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}

// Each path's edges: the shortest the vector transform takes (32 single, 8
// double: one register's width of the stages after the first ones in either
// register size), the first gathered in runs (2048 single, 256 double), the
// block (2048 single, 1024 double) and one above, and the long stages.
const int LENGTHS[] = {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 32768, 65536};

// Each case runs with the 512-bit registers allowed (where the processor
// has them, the transform uses them) and forbidden (the 256-bit path).
struct FftWidths : testing::TestWithParam<bool> {
    bool before = true;
    void SetUp() override { before = num::fft_allow_wide_registers(GetParam()); }
    void TearDown() override { num::fft_allow_wide_registers(before); }
};
INSTANTIATE_TEST_SUITE_P(FftKernel, FftWidths, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "wide" : "narrow"; });

TEST_P(FftWidths, SameBitsAsTheDefinedTransform)
{
    struct Kind { const char* name; float pi; bool own_pi; };
    const Kind kinds[] = {{"single, 3.1415925", num::PI_SINGLE, false}, {"single, caller's 3.141593", 3.141593f, true}};
    for (const Kind& k : kinds)
        for (int N : LENGTHS)
            for (int sign : {-1, 1}) {
                SCOPED_TRACE(testing::Message() << k.name << " N=" << N << " sign=" << sign);
                std::vector<std::complex<float>> y = signal<float>(N, 1), ref = y;
                defined_radix2<float>(N, ref, sign, k.pi);
                if (k.own_pi) num::FFT_RADIX2(N, Vec1<std::complex<float>>(y), sign, k.pi);
                else num::FFT_RADIX2(N, Vec1<std::complex<float>>(y), sign);
                EXPECT_TRUE(same_bits(y, ref));
                // The kept tables of the length serve the next transform alike.
                std::vector<std::complex<float>> again = signal<float>(N, 1);
                num::FFT_RADIX2(N, Vec1<std::complex<float>>(again), sign, k.pi);
                EXPECT_TRUE(same_bits(again, ref));
            }
    for (int N : LENGTHS)
        for (int sign : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << "double N=" << N << " sign=" << sign);
            std::vector<std::complex<double>> y = signal<double>(N, 2), ref = y;
            defined_radix2<double>(N, ref, sign, std::numbers::pi);
            num::FFT_RADIX2(N, Vec1<std::complex<double>>(y), sign);
            EXPECT_TRUE(same_bits(y, ref));
        }
}

TEST_P(FftWidths, LengthsBeyondTheLongestSpectrumToo)
{
    // Reportgen's lengths have no upper bound; past the longest spectrum the
    // work array is not kept, and the bits are the same.
    for (int N : {2 * num::FFT_LONGEST, 4 * num::FFT_LONGEST})
        for (int sign : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << "N=" << N << " sign=" << sign);
            std::vector<std::complex<double>> y = signal<double>(N, 5), ref = y;
            defined_radix2<double>(N, ref, sign, std::numbers::pi);
            num::FFT_RADIX2(N, Vec1<std::complex<double>>(y), sign);
            EXPECT_TRUE(same_bits(y, ref));
            std::vector<std::complex<float>> f = signal<float>(N, 6), fref = f;
            defined_radix2<float>(N, fref, sign, num::PI_SINGLE);
            num::FFT_RADIX2(N, Vec1<std::complex<float>>(f), sign);
            EXPECT_TRUE(same_bits(f, fref));
        }
}

TEST(FftKernel, ShortLengthsAndShortViewsChangeNothing)
{
    // N below 2 and a view that holds fewer than N values are left alone.
    std::vector<std::complex<float>> x = signal<float>(16, 3);
    const std::vector<std::complex<float>> before = x;
    num::FFT_RADIX2(1, Vec1<std::complex<float>>(x), -1);
    num::FFT_RADIX2(0, Vec1<std::complex<float>>(x), -1);
    num::FFT_RADIX2(32, Vec1<std::complex<float>>(x), -1);
    EXPECT_TRUE(same_bits(x, before));
}

TEST(FftKernel, ThreadsTransformingAtOnceGetTheSingleThreadedBits)
{
    // More lengths than the tables kept, so tables are made and dropped
    // while other threads read theirs.
    const int lengths[] = {64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};
    std::vector<std::vector<std::complex<float>>> refs;
    for (int N : lengths) {
        refs.push_back(signal<float>(N, 4));
        defined_radix2<float>(N, refs.back(), -1, num::PI_SINGLE);
    }
    std::vector<int> failures(8, 0);
    std::vector<std::thread> team;
    for (int t = 0; t < 8; ++t)
        team.emplace_back([&, t] {
            for (int round = 0; round < 6; ++round)
                for (std::size_t k = 0; k < std::size(lengths); ++k) {
                    const std::size_t which = (k + std::size_t(t)) % std::size(lengths);
                    std::vector<std::complex<float>> y = signal<float>(lengths[which], 4);
                    num::FFT_RADIX2(lengths[which], Vec1<std::complex<float>>(y), -1);
                    if (!same_bits(y, refs[which])) ++failures[std::size_t(t)];
                }
        });
    for (auto& th : team) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(failures[std::size_t(t)], 0) << "thread " << t;
}

}  // namespace
