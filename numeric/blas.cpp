// numeric/blas.cpp
#include "numeric/blas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include <omp.h>

#include "numeric/team.h"
#include "numeric/wide_vectors.h"

// The hidden length arguments of the character arguments follow the
// arguments, as gfortran passes them; a BLAS written in C ignores them.
extern "C" {
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* A, const int* lda, const double* B, const int* ldb,
            const double* beta, double* C, const int* ldc, std::size_t, std::size_t);
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const double* alpha, const double* A, const int* lda, double* B,
            const int* ldb, std::size_t, std::size_t, std::size_t, std::size_t);
void dtrsv_(const char* uplo, const char* trans, const char* diag, const int* n, const double* A, const int* lda,
            double* x, const int* incx, std::size_t, std::size_t, std::size_t);
void dgemv_(const char* trans, const int* m, const int* n, const double* alpha, const double* A,
            const int* lda, const double* x, const int* incx, const double* beta, double* y,
            const int* incy, std::size_t);
}

// Absent from a BLAS that has no threads of its own.
extern "C" int openblas_get_num_threads() __attribute__((weak));
extern "C" void openblas_set_num_threads(int) __attribute__((weak));
extern "C" char* openblas_get_corename() __attribute__((weak));

namespace numeric::blas {

BlasThreads::BlasThreads(int threads)
{
    // Never more than OpenBLAS's own count: a user's or a benchmark's
    // OPENBLAS_NUM_THREADS=1 stands.
    if (openblas_get_num_threads && openblas_set_num_threads) {
        const int own = openblas_get_num_threads();
        const int team = std::clamp(threads, 1, std::max(own, 1));
        if (team != own) {
            saved_ = own;
            openblas_set_num_threads(team);
        }
    }
}

BlasThreads::~BlasThreads()
{
    if (saved_ > 0) openblas_set_num_threads(saved_);
}

namespace {

// OpenBLAS takes one lock around its work buffers on every call, whatever
// its thread count: products called from several threads at once queue on
// it, and for the small ones of a sparse factorisation's subtrees the wait
// costs more than the product (two threads of a team each ran a 16 x 16 x 16
// product at a quarter of one thread's speed). Inside a team (the kernel's
// own, numeric/team.h, or an OpenMP parallel region) the products of at
// most this many multiply-adds are computed here instead; on
// one thread OpenBLAS's own kernels are as fast or faster, and stay.
constexpr double OWN_PRODUCT_LIMIT = 32768.0;

// Whether OpenBLAS runs on one of `cores` (its names for them).
bool core_is_one_of(std::initializer_list<const char*> cores)
{
    if (openblas_get_corename == nullptr) return false;
    const char* name = openblas_get_corename();
    if (name == nullptr) return false;
    for (const char* core : cores)
        if (std::strcmp(name, core) == 0) return true;
    return false;
}

// Whether OpenBLAS computes small products without taking that lock: for
// the cores of its AVX-512 kernels (SkylakeX, Cooperlake) it has kernels of
// their own for them, called from its entry with no work buffer. Two
// threads there each ran 16 x 16 x 16 products at nearly one thread's
// speed, well above the suite's own loops, which have no 512-bit form; on
// its other cores (Haswell, Zen) they each ran at a quarter of it.
bool small_products_unlocked()
{
    static const bool unlocked = core_is_one_of({"SkylakeX", "Cooperlake"});
    return unlocked;
}

// c(0 .. 3) := beta c + alpha acc, c not read when beta is 0.
#define VARDO_PUT4(c, acc) NUMERIC_STORE4((c), beta == 0.0 ? alpha * (acc) : beta * NUMERIC_LOAD4(c) + alpha * (acc))

// C := beta C + alpha A op(B) for A m x k (not transposed) and op(B) k x n,
// B transposed when `bt`: blocks of 8 x 4 terms of C summed in registers
// over the whole of k, then 4 x 4, 1 x 4 and single columns at the edges.
// Every term is one chain of multiply-adds in the order of k, as OpenBLAS's
// kernels sum it; the single terms say so by fma, or the compiler would
// sum their products in a vector and add them one by one, each rounded.
// C is not read when beta is 0, as BLAS defines it.
__attribute__((target_clones("arch=x86-64-v3", "default")))
void own_product(bool bt, int m, int n, int k, double alpha, const double* A, int lda, const double* B, int ldb,
                 double beta, double* C, int ldc)
{
    const auto step = [](int index, int ld) { return static_cast<std::ptrdiff_t>(index) * ld; };
    const auto b_at = [&](int l, int j) { return bt ? B[j + step(l, ldb)] : B[l + step(j, ldb)]; };
    const auto put_one = [&](double* c, double acc) { *c = beta == 0.0 ? alpha * acc : beta * *c + alpha * acc; };
    int j = 0;
    for (; j + 4 <= n; j += 4) {
        int i = 0;
        for (; i + 8 <= m; i += 8) {
            v4 a00{}, a01{}, a02{}, a03{}, a10{}, a11{}, a12{}, a13{};
            for (int l = 0; l < k; ++l) {
                const double* a = A + i + step(l, lda);
                const v4 x0 = NUMERIC_LOAD4(a), x1 = NUMERIC_LOAD4(a + 4);
                const double b0 = b_at(l, j), b1 = b_at(l, j + 1), b2 = b_at(l, j + 2), b3 = b_at(l, j + 3);
                a00 += x0 * b0;
                a01 += x0 * b1;
                a02 += x0 * b2;
                a03 += x0 * b3;
                a10 += x1 * b0;
                a11 += x1 * b1;
                a12 += x1 * b2;
                a13 += x1 * b3;
            }
            double* c = C + i + step(j, ldc);
            VARDO_PUT4(c, a00);
            VARDO_PUT4(c + 4, a10);
            VARDO_PUT4(c + ldc, a01);
            VARDO_PUT4(c + ldc + 4, a11);
            VARDO_PUT4(c + 2 * ldc, a02);
            VARDO_PUT4(c + 2 * ldc + 4, a12);
            VARDO_PUT4(c + 3 * ldc, a03);
            VARDO_PUT4(c + 3 * ldc + 4, a13);
        }
        for (; i + 4 <= m; i += 4) {
            v4 a0{}, a1{}, a2{}, a3{};
            for (int l = 0; l < k; ++l) {
                const v4 x = NUMERIC_LOAD4(A + i + step(l, lda));
                a0 += x * b_at(l, j);
                a1 += x * b_at(l, j + 1);
                a2 += x * b_at(l, j + 2);
                a3 += x * b_at(l, j + 3);
            }
            double* c = C + i + step(j, ldc);
            VARDO_PUT4(c, a0);
            VARDO_PUT4(c + ldc, a1);
            VARDO_PUT4(c + 2 * ldc, a2);
            VARDO_PUT4(c + 3 * ldc, a3);
        }
        for (; i < m; ++i)
            for (int c = j; c < j + 4; ++c) {
                double acc = 0.0;
                for (int l = 0; l < k; ++l) acc = std::fma(A[i + step(l, lda)], b_at(l, c), acc);
                put_one(C + i + step(c, ldc), acc);
            }
    }
    for (; j < n; ++j) {
        int i = 0;
        // Sixteen rows a pass: two whole cache lines of each column of A,
        // where four rows would take half a line at every step of k.
        for (; i + 16 <= m; i += 16) {
            v4 a0{}, a1{}, a2{}, a3{};
            for (int l = 0; l < k; ++l) {
                const double* a = A + i + step(l, lda);
                const double b = b_at(l, j);
                a0 += NUMERIC_LOAD4(a) * b;
                a1 += NUMERIC_LOAD4(a + 4) * b;
                a2 += NUMERIC_LOAD4(a + 8) * b;
                a3 += NUMERIC_LOAD4(a + 12) * b;
            }
            double* c = C + i + step(j, ldc);
            VARDO_PUT4(c, a0);
            VARDO_PUT4(c + 4, a1);
            VARDO_PUT4(c + 8, a2);
            VARDO_PUT4(c + 12, a3);
        }
        for (; i + 4 <= m; i += 4) {
            v4 acc{};
            for (int l = 0; l < k; ++l) acc += NUMERIC_LOAD4(A + i + step(l, lda)) * b_at(l, j);
            VARDO_PUT4(C + i + step(j, ldc), acc);
        }
        for (; i < m; ++i) {
            double acc = 0.0;
            for (int l = 0; l < k; ++l) acc = std::fma(A[i + step(l, lda)], b_at(l, j), acc);
            put_one(C + i + step(j, ldc), acc);
        }
    }
}

#undef VARDO_PUT4

}  // namespace

void gemm(char transa, char transb, int m, int n, int k, double alpha, const double* A, int lda,
          const double* B, int ldb, double beta, double* C, int ldc)
{
    if (m <= 0 || n <= 0) return;
    if ((transa == 'N' || transa == 'n') && static_cast<double>(m) * n * std::max(k, 0) <= OWN_PRODUCT_LIMIT &&
        (omp_in_parallel() || in_team()) && !small_products_unlocked()) {
        own_gemm(transb, m, n, k, alpha, A, lda, B, ldb, beta, C, ldc);
        return;
    }
    dgemm_(&transa, &transb, &m, &n, &k, &alpha, A, &lda, B, &ldb, &beta, C, &ldc, 1, 1);
}

// OpenBLAS's driver sums k in blocks: the whole of it up to its depth
// (256 on the Haswell and Zen kernels), else that depth while twice it is
// left, then the rest in two near halves rounded up to the kernel's four
// rows; each block's chains are added to C in turn.
constexpr int DEPTH_BLOCK = 256, DEPTH_ROUND = 4;

void own_gemm(char transb, int m, int n, int k, double alpha, const double* A, int lda, const double* B, int ldb,
              double beta, double* C, int ldc)
{
    if (m <= 0 || n <= 0) return;
    const bool bt = transb != 'N' && transb != 'n';
    if (k <= 0) {
        own_product(bt, m, n, 0, alpha, A, lda, B, ldb, beta, C, ldc);
        return;
    }
    for (int ls = 0; ls < k;) {
        int depth = k - ls;
        if (depth >= 2 * DEPTH_BLOCK) depth = DEPTH_BLOCK;
        else if (depth > DEPTH_BLOCK) depth = (depth / 2 + DEPTH_ROUND - 1) / DEPTH_ROUND * DEPTH_ROUND;
        const std::ptrdiff_t along = bt ? static_cast<std::ptrdiff_t>(ls) * ldb : ls;
        own_product(bt, m, n, depth, alpha, A + static_cast<std::ptrdiff_t>(ls) * lda, lda, B + along, ldb,
                    ls == 0 ? beta : 1.0, C, ldc);
        ls += depth;
    }
}

bool chained_products()
{
#if defined(__OPTIMIZE__)
    static const bool chained = core_is_one_of({"Haswell", "Zen"});
#else
    // Unoptimised, the compiler fuses none of the own loops' vector
    // multiply-adds, so their terms are not the kernels' chains.
    static const bool chained = false;
#endif
    return chained;
}

void chain_gemm(char transb, int m, int n, int k, double alpha, const double* A, int lda, const double* B, int ldb,
                double beta, double* C, int ldc)
{
    if (m <= 0 || n <= 0) return;
    if (n % 2 == 0 || !chained_products()) {
        gemm('N', transb, m, n, k, alpha, A, lda, B, ldb, beta, C, ldc);
        return;
    }
    const bool bt = transb != 'N' && transb != 'n';
    if (n > 1) gemm('N', transb, m, n - 1, k, alpha, A, lda, B, ldb, beta, C, ldc);
    const std::ptrdiff_t last = bt ? n - 1 : static_cast<std::ptrdiff_t>(n - 1) * ldb;
    own_gemm(transb, m, 1, k, alpha, A, lda, B + last, ldb, beta, C + static_cast<std::ptrdiff_t>(n - 1) * ldc, ldc);
}

void trsm(char side, char uplo, char transa, char diag, int m, int n, double alpha,
          const double* A, int lda, double* B, int ldb)
{
    if (m <= 0 || n <= 0) return;
    dtrsm_(&side, &uplo, &transa, &diag, &m, &n, &alpha, A, &lda, B, &ldb, 1, 1, 1, 1);
}

void trsv(char uplo, char trans, char diag, int n, const double* A, int lda, double* x, int incx)
{
    if (n <= 0) return;
    dtrsv_(&uplo, &trans, &diag, &n, A, &lda, x, &incx, 1, 1, 1);
}

void gemv(char trans, int m, int n, double alpha, const double* A, int lda, const double* x,
          int incx, double beta, double* y, int incy)
{
    if (m <= 0 || n <= 0) return;
    dgemv_(&trans, &m, &n, &alpha, A, &lda, x, &incx, &beta, y, &incy, 1);
}

}  // namespace numeric::blas
