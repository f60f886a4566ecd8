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

// gemm('N', transb, ...) for products whose every term must come out the
// same however the product is cut into pieces and whichever thread computes
// a piece: where chained_products() holds, each term of C is one chain of
// multiply-adds over k, in the blocks of k OpenBLAS's driver takes, then
// alpha times it added to beta C. Only the odd last column, which OpenBLAS's
// kernel sums in four chains, is computed by the suite's loops; small
// products inside a team as gemm computes them. Elsewhere it is gemm. The
// caller holds OpenBLAS to its own thread (SerialBlas): OpenBLAS's threads
// would cut the product again, into pieces of odd widths.
void chain_gemm(char transb, int m, int n, int k, double alpha, const double* A, int lda, const double* B, int ldb,
                double beta, double* C, int ldc);

// Whether the BLAS's products are such chains and the suite's loops give
// the same bits (OpenBLAS's Haswell and Zen kernels: every column but the odd
// last one of a call), in an optimised build, whose own loops fuse their
// multiply-adds as the kernels do.
bool chained_products();

// gemm('N', transb, ...) by the suite's own loops, whatever the product's
// size and wherever it is called, in the blocks of k chain_gemm takes.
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
