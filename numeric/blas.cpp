// numeric/blas.cpp
#include "numeric/blas.h"

#include <algorithm>
#include <cstddef>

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

void gemm(char transa, char transb, int m, int n, int k, double alpha, const double* A, int lda,
          const double* B, int ldb, double beta, double* C, int ldc)
{
    if (m <= 0 || n <= 0) return;
    dgemm_(&transa, &transb, &m, &n, &k, &alpha, A, &lda, B, &ldb, &beta, C, &ldc, 1, 1);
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
