// numeric/blas.h, namespace numeric::blas
// The few BLAS calls the kernel makes, through the Fortran interface that
// every BLAS provides (the optimised OpenBLAS the suite links, or the
// reference BLAS). Column-major, 0-based pointers, leading dimensions as
// BLAS defines them; characters as BLAS spells them ('N', 'T', 'L', 'U').
#pragma once

namespace numeric::blas {

// C := alpha op(A) op(B) + beta C, C m x n, op(A) m x k.
void gemm(char transa, char transb, int m, int n, int k, double alpha, const double* A, int lda,
          const double* B, int ldb, double beta, double* C, int ldc);

// B := alpha op(A)⁻¹ B (side 'L') with A triangular (uplo), unit or not
// (diag 'U' / 'N'), B m x n.
void trsm(char side, char uplo, char transa, char diag, int m, int n, double alpha,
          const double* A, int lda, double* B, int ldb);

// x := op(A)⁻¹ x with A n x n triangular (uplo), unit or not (diag).
void trsv(char uplo, char trans, char diag, int n, const double* A, int lda, double* x, int incx);

// y := alpha op(A) x + beta y, A m x n.
void gemv(char trans, int m, int n, double alpha, const double* A, int lda, const double* x,
          int incx, double beta, double* y, int incy);

// SerialBlas  While it lives, OpenBLAS runs every call on its caller's
// thread (its own count set to 1, restored after): the BLAS calls made by
// several threads at once must each stay on their caller's thread, or
// OpenBLAS would start its own team under every one of ours; and the many
// small calls of a sparse factorisation cost more in waking a team than
// they share out. Nothing with a BLAS that has no threads of its own.
class SerialBlas {
public:
    SerialBlas();
    ~SerialBlas();
    SerialBlas(const SerialBlas&) = delete;
    SerialBlas& operator=(const SerialBlas&) = delete;

private:
    int saved_ = 0;
};

}  // namespace numeric::blas
