// numeric/blas.h, namespace numeric::blas
// The few BLAS calls the kernel makes, through the Fortran interface that
// every BLAS provides (the optimised OpenBLAS the suite links, or the
// reference BLAS). Column-major, 0-based pointers, leading dimensions as
// BLAS defines them; characters as BLAS spells them ('N', 'T', 'L', 'U').
#pragma once

namespace numeric::blas {

// C := alpha op(A) op(B) + beta C, C m x n, op(A) m x k. Small products
// with A not transposed, called inside a team, are computed by
// the suite's own loops where OpenBLAS would queue the threads on its lock
// (blas.cpp says why and where).
void gemm(char transa, char transb, int m, int n, int k, double alpha, const double* A, int lda,
          const double* B, int ldb, double beta, double* C, int ldc);

// gemm('N', transb, ...) by the suite's own loops, whatever the product's
// size and wherever it is called.
void own_gemm(char transb, int m, int n, int k, double alpha, const double* A, int lda, const double* B, int ldb,
              double beta, double* C, int ldc);

// B := alpha op(A)⁻¹ B (side 'L') with A triangular (uplo), unit or not
// (diag 'U' / 'N'), B m x n.
void trsm(char side, char uplo, char transa, char diag, int m, int n, double alpha,
          const double* A, int lda, double* B, int ldb);

// x := op(A)⁻¹ x with A n x n triangular (uplo), unit or not (diag).
void trsv(char uplo, char trans, char diag, int n, const double* A, int lda, double* x, int incx);

// y := alpha op(A) x + beta y, A m x n.
void gemv(char trans, int m, int n, double alpha, const double* A, int lda, const double* x,
          int incx, double beta, double* y, int incy);

// BlasThreads  While it lives, OpenBLAS runs every call on at most
// `threads` threads, and on no more than its own count (set, restored
// after). Nothing with a BLAS that has no threads of its own.
class BlasThreads {
public:
    explicit BlasThreads(int threads);
    ~BlasThreads();
    BlasThreads(const BlasThreads&) = delete;
    BlasThreads& operator=(const BlasThreads&) = delete;

private:
    int saved_ = 0;
};

// SerialBlas  OpenBLAS on its caller's thread alone: the BLAS calls made
// by several threads at once must each stay on their caller's thread, or
// OpenBLAS would start its own team under every one of ours; and the many
// small calls of a sparse factorisation or solution cost more in waking a
// team than they share out.
class SerialBlas : public BlasThreads {
public:
    SerialBlas() : BlasThreads(1) {}
};

}  // namespace numeric::blas
