/*
 * Solves A x = λ B x for a general real square pair by orthogonal transformations from the left
 * and the right, in four stages that must run in order on the same arrays. The pair is reduced to
 * Hessenberg and triangular form, iterated until A has only 1 x 1 and 2 x 2 diagonal blocks, split
 * into quotients α/β, and back-substituted for eigenvectors. Only the right-hand transformations
 * are gathered, in z, since they alone carry the vectors back. The iteration leaves its tolerance
 * for B in the otherwise unused corner b(n, 1), where the two later stages read it, so that term
 * must survive between calls.
 */
#include "numeric/eigen/qz.h"

#include <algorithm>
#include <cmath>

namespace num {

namespace {

// |x| with the sign of y, a zero y counting as positive.
double sign_of(double x, double y) { return y >= 0.0 ? std::abs(x) : -std::abs(x); }

// The elementary reflection of every stage: from (a1, a2[, a3]) scaled by
// s = Σ|ai| > 0, r = ±‖u‖ with the sign of u1, g1 = −(u1 + r)/r,
// gk = −uk/r and the multipliers uk = gk/g1; applied to (x1, x2[, x3]) as
// t = x1 + u2 x2 [+ u3 x3], xk += t gk.
struct Reflection2 {
    double u2 = 0.0, g1 = 0.0, g2 = 0.0;
    Reflection2(double a1, double a2, double s)
    {
        // Callers must rule out s = 0, which would divide by zero here. For (3, 4) and s = 7: r =
        // 5/7, g1 = -1.6, g2 = -0.8 and u2 = 0.5; applied to (3, 4) itself, t = 5 and the result
        // is (-5, 0), so the second entry is the one annihilated.
        const double u1 = a1 / s;
        u2 = a2 / s;
        const double r = sign_of(std::sqrt(u1 * u1 + u2 * u2), u1);
        // r carries the sign of u1, so the sum cannot cancel and g1 lies between -2 and -1, a
        // sound divisor for the multipliers.
        g1 = -(u1 + r) / r;
        g2 = -u2 / r;
        u2 = g2 / g1;
    }
    void apply(double& x1, double& x2) const
    {
        const double t = x1 + u2 * x2;
        x1 += t * g1;
        x2 += t * g2;
    }
};

struct Reflection3 {
    double u2 = 0.0, u3 = 0.0, g1 = 0.0, g2 = 0.0, g3 = 0.0;
    Reflection3(double a1, double a2, double a3, double s)
    {
        const double u1 = a1 / s;
        u2 = a2 / s;
        u3 = a3 / s;
        const double r = sign_of(std::sqrt(u1 * u1 + u2 * u2 + u3 * u3), u1);
        g1 = -(u1 + r) / r;
        g2 = -u2 / r;
        g3 = -u3 / r;
        u2 = g2 / g1;
        u3 = g3 / g1;
    }
    void apply(double& x1, double& x2, double& x3) const
    {
        const double t = x1 + u2 * x2 + u3 * x3;
        x1 += t * g1;
        x2 += t * g2;
        x3 += t * g3;
    }
};

// A complex rotation (c real, s = sr + i si, c² + |s|² = 1) formed from the
// entries a1 + i a1i and a2 + i a2i of a complex 2 x 2 block, as the
// eigenvalue stage forms both its column and its row rotation; (0, 1, 0)
// when the first entry is zero.
void complex_rotation(double a1, double a1i, double a2, double a2i, double& c, double& sr, double& si)
{
    c = std::sqrt(a1 * a1 + a1i * a1i);
    if (c == 0.0) {
        sr = 1.0;
        si = 0.0;
        return;
    }
    // s is the conjugate of the first entry times the second, over the modulus of the first; the
    // common division by r then makes the rotation unitary. The real entries 3 and 4 give c = 3,
    // sr = 4, r = 5 and so 0.6 and 0.8.
    sr = (a1 * a2 + a1i * a2i) / c;
    si = (a1 * a2i - a1i * a2) / c;
    const double r = std::sqrt(c * c + sr * sr + si * si);
    c /= r;
    sr /= r;
    si /= r;
}

}  // namespace

void qz_reduce(int nm, int n, Mat1<double> a, Mat1<double> b, bool accumulate, Mat1<double> z)
{
    (void)nm;
    if (accumulate) {
        for (int j = 1; j <= n; ++j)
            for (int i = 1; i <= n; ++i) z(i, j) = i == j ? 1.0 : 0.0;
    }
    if (n <= 1) return;

    // B to upper triangular form, column by column, A taking the same rows.
    for (int l = 1; l <= n - 1; ++l) {
        double s = 0.0;
        for (int i = l + 1; i <= n; ++i) s += std::abs(b(i, l));
        // Tested before the diagonal term joins the sum, so a column that is already triangular is
        // left alone.
        if (s == 0.0) continue;
        s += std::abs(b(l, l));
        double r = 0.0;
        for (int i = l; i <= n; ++i) {
            b(i, l) /= s;
            r += b(i, l) * b(i, l);
        }
        r = sign_of(std::sqrt(r), b(l, l));
        b(l, l) += r;
        // Column l now holds the reflection vector v itself, and rho is half of v·v. For a column
        // (3, 4): s = 7, r = 5/7, v = (8/7, 4/7), rho = 40/49, and the new diagonal term -s r is
        // -5.
        const double rho = r * b(l, l);
        for (int j = l + 1; j <= n; ++j) {
            double t = 0.0;
            for (int i = l; i <= n; ++i) t += b(i, l) * b(i, j);
            t = -t / rho;
            for (int i = l; i <= n; ++i) b(i, j) += t * b(i, l);
        }
        // B needed only the columns right of l, as the earlier ones are zero in these rows; A is
        // still full and takes all of them. The vector in column l of B must stay until this loop
        // is done, and only then is the column overwritten with its final values.
        for (int j = 1; j <= n; ++j) {
            double t = 0.0;
            for (int i = l; i <= n; ++i) t += b(i, l) * a(i, j);
            t = -t / rho;
            for (int i = l; i <= n; ++i) a(i, j) += t * b(i, l);
        }
        b(l, l) = -s * r;
        for (int i = l + 1; i <= n; ++i) b(i, l) = 0.0;
    }
    if (n == 2) return;

    // A to Hessenberg form column by column from the bottom, each row
    // rotation followed by the column rotation that restores B.
    for (int k = 1; k <= n - 2; ++k) {
        // Going upwards, rows l and l + 1 clear a(l + 1, k) but fill b(l + 1, l). The column step
        // that clears it again touches columns l and l + 1 only, both right of k, so the zeros
        // already made in A survive.
        for (int l = n - 1; l >= k + 1; --l) {
            const int l1 = l + 1;
            double s = std::abs(a(l, k)) + std::abs(a(l1, k));
            if (s == 0.0) continue;
            const Reflection2 rows(a(l, k), a(l1, k), s);
            for (int j = k; j <= n; ++j) rows.apply(a(l, j), a(l1, j));
            a(l1, k) = 0.0;
            for (int j = l; j <= n; ++j) rows.apply(b(l, j), b(l1, j));

            s = std::abs(b(l1, l1)) + std::abs(b(l1, l));
            if (s == 0.0) continue;
            // The diagonal term comes first in the pair, so column l + 1 keeps the weight and the
            // term in column l vanishes; the apply calls keep that order of columns.
            const Reflection2 cols(b(l1, l1), b(l1, l), s);
            for (int i = 1; i <= l1; ++i) cols.apply(b(i, l1), b(i, l));
            b(l1, l) = 0.0;
            for (int i = 1; i <= n; ++i) cols.apply(a(i, l1), a(i, l));
            if (accumulate)
                for (int i = 1; i <= n; ++i) cols.apply(z(i, l1), z(i, l));
        }
    }
}

// The control flow follows the published routine label by label (deflation,
// the small-B step that may move the block top, the single-shift search for
// a lower start): its jumps re-enter the middle of the deflation test, which
// structured loops would only restate less plainly.
void qz_iterate(int nm, int n, Mat1<double> a, Mat1<double> b, double eps1, bool accumulate, Mat1<double> z,
                int& ierr)
{
    (void)nm;
    ierr = 0;
    double anorm = 0.0, bnorm = 0.0;
    for (int i = 1; i <= n; ++i) {
        double ani = i != 1 ? std::abs(a(i, i - 1)) : 0.0, bni = 0.0;
        for (int j = i; j <= n; ++j) {
            ani += std::abs(a(i, j));
            bni += std::abs(b(i, j));
        }
        anorm = std::max(anorm, ani);
        bnorm = std::max(bnorm, bni);
    }
    // A zero matrix would give a zero tolerance; 1 keeps epsa and epsb positive, and epsb also
    // serves as a substitute divisor.
    if (anorm == 0.0) anorm = 1.0;
    if (bnorm == 0.0) bnorm = 1.0;
    const double ep = eps1 > 0.0 ? eps1 : 0x1p-52;
    const double epsa = ep * anorm, epsb = ep * bnorm;

    // itn is the budget of sweeps for the whole matrix, while its counts those since the last
    // deflation. The column limit enorn and the row limit lor1 span everything while vectors are
    // wanted; otherwise they shrink to the active block, and the terms outside it go stale.
    int lor1 = 1, enorn = n, en = n, itn = 50 * n;
    int its = 0, na = 0, enm2 = 0, ish = 0, l = 0, lm1 = 0, l1 = 0, ld = 0;
    double a11 = 0, a21 = 0, a1 = 0, a2 = 0, a3 = 0, sh = 0, t = 0, r = 0, s = 0;
    double b22 = 0, b33 = 0, b44 = 0, a33 = 0, a34 = 0, a43 = 0, a44 = 0, b34 = 0;

L60:
    // Blocks of order one or two need no iteration; qz_values splits them.
    if (en <= 2) goto L1001;
    if (!accumulate) enorn = en;
    its = 0;
    na = en - 1;
    enm2 = na - 1;
L70:
    ish = 2;
    for (int ll = 1; ll <= en; ++ll) {
        lm1 = en - ll;
        l = lm1 + 1;
        // Row 1 has no subdiagonal term, so the scan stops here before a(1, 0) could be read.
        if (l == 1) goto L95;
        if (std::abs(a(l, lm1)) <= epsa) break;
    }
L90:
    a(l, lm1) = 0.0;
    // The block from l to en has order one or two and is finished. With en = 5 and a(4, 3)
    // negligible, l = 4 = na and the work goes on with en = 3.
    if (l >= na) {
        en = lm1;
        goto L60;
    }
L95:
    ld = l;
L100:
    l1 = l + 1;
    if (std::abs(b(l, l)) <= epsb) {
        b(l, l) = 0.0;
        // s cannot be zero: a(l1, l) lies below the last negligible subdiagonal, so it is larger
        // than epsa. The reflection clears it, which splits off a 1 x 1 block with a zero on the
        // diagonal of B, and the top of the block moves down by one.
        s = std::abs(a(l, l)) + std::abs(a(l1, l));
        {
            const Reflection2 rows(a(l, l), a(l1, l), s);
            for (int j = l; j <= enorn; ++j) {
                rows.apply(a(l, j), a(l1, j));
                rows.apply(b(l, j), b(l1, j));
            }
        }
        if (l != 1) a(l, lm1) = -a(l, lm1);
        lm1 = l;
        l = l1;
        goto L90;
    }
    a11 = a(l, l) / b(l, l);
    a21 = a(l1, l) / b(l, l);
    if (ish == 1) goto L140;
    // Terms past en have been split off already, so ierr names the last position still unresolved.
    if (itn == 0) {
        ierr = en;
        goto L1001;
    }
    // After ten sweeps without a deflation, one sweep starts from a fixed vector instead of the
    // shifts, to break a cycle.
    if (its == 10) {
        a1 = 0.0;
        a2 = 1.0;
        a3 = 1.1605;
        goto L160;
    }
    b22 = b(l1, l1);
    // The shifts need quotients by the diagonal of B, so a tiny divisor is replaced by the
    // tolerance; the matrix itself is not changed.
    if (std::abs(b22) < epsb) b22 = epsb;
    b33 = b(na, na);
    if (std::abs(b33) < epsb) b33 = epsb;
    b44 = b(en, en);
    if (std::abs(b44) < epsb) b44 = epsb;
    a33 = a(na, na) / b33;
    a34 = a(na, en) / b44;
    a43 = a(en, na) / b33;
    a44 = a(en, en) / b44;
    b34 = b(na, en) / b44;
    // -t is half the trace of the trailing 2 x 2 block of A times the inverse of B, and r is t²
    // less its determinant, so the block's eigenvalues are -t ± √r.
    t = 0.5 * (a43 * b34 - a33 - a44);
    r = t * t + a34 * a43 - a33 * a44;
    if (r < 0.0) {
        // A complex pair of shifts is used at once in real arithmetic: a1, a2, a3 are the first
        // column of the doubly shifted product, divided by a21. It has just three terms because A
        // is Hessenberg.
        const double a12 = a(l, l1) / b22, a22 = a(l1, l1) / b22, b12 = b(l, l1) / b22;
        a1 = ((a33 - a11) * (a44 - a11) - a34 * a43 + a43 * b34 * a11) / a21 + a12 - a11 * b12;
        a2 = (a22 - a11) - a21 * b12 - (a33 - a11) - (a44 - a11) + a43 * b34;
        a3 = a(l1 + 1, l1) / b22;
        goto L160;
    }
    // Real shifts need a single-shift sweep, with the root nearer to a44. For a33 = 2, a34 = 4,
    // a43 = 1, a44 = 5 and b34 = 0: t = -3.5, √r = 2.5, the roots are 6 and 1, and sh = 6.
    ish = 1;
    r = std::sqrt(r);
    sh = -t + r;
    s = -t - r;
    if (std::abs(s - a44) < std::abs(sh - a44)) sh = s;
    // A lower start of the single-shift sweep when a subdiagonal term is
    // negligible against the shifted diagonal.
    for (int ll = ld; ll <= enm2; ++ll) {
        l = enm2 + ld - ll;
        if (l == ld) break;
        lm1 = l - 1;
        l1 = l + 1;
        t = a(l, l);
        if (std::abs(b(l, l)) > epsb) t -= sh * b(l, l);
        // The jump re-enters with ish = 1, so a11 and a21 are formed anew for this l and the shift
        // just chosen is kept. The divisor a(l1, l) is above epsa, having failed the deflation
        // test.
        if (std::abs(a(l, lm1)) <= std::abs(t / a(l1, l)) * epsa) goto L100;
    }
L140:
    a1 = a11 - sh;
    a2 = a21;
    // The row loop for k = l begins at column l, so column l - 1 misses the reflection. Its effect
    // there is a change of sign, up to terms that the test above found negligible.
    if (l != ld) a(l, lm1) = -a(l, lm1);
L160:
    ++its;
    --itn;
    if (!accumulate) lor1 = ld;
    for (int k = l; k <= na; ++k) {
        const bool notlas = k != na && ish == 2;
        // ll is the lowest row in which the columns being mixed have terms of A. With ish = 2, k =
        // 1 and en = 6 that is row 4, where a(4, 3) is the subdiagonal term of column 3.
        const int k1 = k + 1, k2 = k + 2, km1 = std::max(k - 1, l), ll = std::min(en, k1 + ish);
        if (!notlas) {
            // The first step takes its vector from the shift; each later one takes it from column
            // k - 1, where the step before left its bulge, and so pushes the bulge one place down.
            if (k != l) {
                a1 = a(k, km1);
                a2 = a(k1, km1);
            }
            s = std::abs(a1) + std::abs(a2);
            // Nothing is left to chase, so the subdiagonal is already broken here and the
            // deflation test will find the gap.
            if (s == 0.0) goto L70;
            const Reflection2 rows(a1, a2, s);
            for (int j = km1; j <= enorn; ++j) {
                rows.apply(a(k, j), a(k1, j));
                rows.apply(b(k, j), b(k1, j));
            }
            if (k != l) a(k1, km1) = 0.0;
        } else {
            if (k != l) {
                a1 = a(k, km1);
                a2 = a(k1, km1);
                a3 = a(k2, km1);
            }
            s = std::abs(a1) + std::abs(a2) + std::abs(a3);
            if (s == 0.0) continue;
            const Reflection3 rows(a1, a2, a3, s);
            for (int j = km1; j <= enorn; ++j) {
                rows.apply(a(k, j), a(k1, j), a(k2, j));
                rows.apply(b(k, j), b(k1, j), b(k2, j));
            }
            if (k != l) {
                a(k1, km1) = 0.0;
                a(k2, km1) = 0.0;
            }
            // b(k+2, k+1) and b(k+2, k) from the right.
            s = std::abs(b(k2, k2)) + std::abs(b(k2, k1)) + std::abs(b(k2, k));
            if (s != 0.0) {
                // Row k + 2 is cleared first, with its diagonal term leading. This mixes columns k
                // to k + 2, so b(k + 1, k) can only be cleared afterwards.
                const Reflection3 cols(b(k2, k2), b(k2, k1), b(k2, k), s);
                for (int i = lor1; i <= ll; ++i) {
                    cols.apply(a(i, k2), a(i, k1), a(i, k));
                    cols.apply(b(i, k2), b(i, k1), b(i, k));
                }
                b(k2, k) = 0.0;
                b(k2, k1) = 0.0;
                if (accumulate)
                    for (int i = 1; i <= n; ++i) cols.apply(z(i, k2), z(i, k1), z(i, k));
            }
        }
        // b(k+1, k) from the right.
        s = std::abs(b(k1, k1)) + std::abs(b(k1, k));
        if (s == 0.0) continue;
        const Reflection2 cols(b(k1, k1), b(k1, k), s);
        for (int i = lor1; i <= ll; ++i) {
            cols.apply(a(i, k1), a(i, k));
            cols.apply(b(i, k1), b(i, k));
        }
        b(k1, k) = 0.0;
        if (accumulate)
            for (int i = 1; i <= n; ++i) cols.apply(z(i, k1), z(i, k));
    }
    goto L70;

L1001:
    // Hands the tolerance for B to the later stages. With n = 1 the corner would be the diagonal
    // term itself, hence the test.
    if (n > 1) b(n, 1) = epsb;
}

void qz_values(int nm, int n, Mat1<double> a, Mat1<double> b, Vec1<double> alfr, Vec1<double> alfi,
               Vec1<double> beta, bool accumulate, Mat1<double> z)
{
    (void)nm;
    if (n < 1) return;
    const double epsb = n > 1 ? b(n, 1) : 0.0;
    // One 1 x 1 block at a diagonal position: its (α, β) with β >= 0.
    auto single = [&](int j) {
        // Changing both signs keeps the quotient: a = 6 and b = -2 give α = -6 and β = 2, still
        // -3. β = 0 stands for an infinite eigenvalue.
        alfr(j) = b(j, j) < 0.0 ? -a(j, j) : a(j, j);
        beta(j) = std::abs(b(j, j));
        alfi(j) = 0.0;
    };
    bool skip = false;
    for (int en = n; en >= 1; --en) {
        const int na = en - 1;
        if (skip) {
            skip = false;
            continue;
        }
        if (en == 1 || a(en, na) == 0.0) {
            single(en);
            continue;
        }
        // The block covers en and en - 1, so the next pass of the loop has to be passed over.
        skip = true;
        double an = 0.0, bn = 0.0, e = 0.0, a1 = 0.0, a2 = 0.0;
        bool z_step = true, q_from_a = false;
        double a11 = 0, a12 = 0, a21 = 0, a22 = 0, b11 = 0, b12 = 0, b22 = 0, c = 0, d = 0;
        if (std::abs(b(na, na)) <= epsb) {
            // Column na of B is negligible in both rows, so rows alone can clear a(en, na) without
            // disturbing the triangle.
            z_step = false;
            q_from_a = true;
        } else if (std::abs(b(en, en)) <= epsb) {
            // Row en of B is negligible, so columns alone clear a(en, na); bn = 0 also switches
            // off the row step below.
            a1 = a(en, en);
            a2 = a(en, na);
            bn = 0.0;
        } else {
            an = std::abs(a(na, na)) + std::abs(a(na, en)) + std::abs(a(en, na)) + std::abs(a(en, en));
            bn = std::abs(b(na, na)) + std::abs(b(na, en)) + std::abs(b(en, en));
            a11 = a(na, na) / an;
            a12 = a(na, en) / an;
            a21 = a(en, na) / an;
            a22 = a(en, en) / an;
            b11 = b(na, na) / bn;
            b12 = b(na, en) / bn;
            b22 = b(en, en) / bn;
            e = a11 / b11;
            double ei = a22 / b22;
            const double s = a21 / (b11 * b22);
            double t = (a22 - e * b22) / b22;
            if (std::abs(e) > std::abs(ei)) {
                e = ei;
                t = (a11 - e * b11) / b11;
            }
            // The eigenvalues are e + c ± √d, taken about the smaller diagonal quotient. For A =
            // (2 4; 1 5) and B the identity, an = 12 and bn = 2, so e = 1/3, c = 1/4 and √d =
            // 5/12; the roots 1 and 1/6 times an/bn = 6 give 6 and 1.
            c = 0.5 * (t - s * b12);
            d = c * c + s * (a12 - e * b12);
            if (d < 0.0) {
                // A complex pair: the rotations that would triangularise the
                // block are formed, not applied; only the diagonal values
                // they would give are needed.
                e += c;
                ei = std::sqrt(-d);
                const double a11r = a11 - e * b11, a11i = ei * b11;
                const double a12r = a12 - e * b12, a12i = ei * b12;
                const double a22r = a22 - e * b22, a22i = ei * b22;
                double a1i = 0.0, a2i = 0.0;
                // The shifted block is singular, so either row yields its null vector; the one
                // with the larger sum suffers less from rounding.
                if (std::abs(a11r) + std::abs(a11i) + std::abs(a12r) + std::abs(a12i) <
                    std::abs(a21) + std::abs(a22r) + std::abs(a22i)) {
                    a1 = a22r;
                    a1i = a22i;
                    a2 = -a21;
                    a2i = 0.0;
                } else {
                    a1 = a12r;
                    a1i = a12i;
                    a2 = -a11r;
                    a2i = -a11i;
                }
                double cz = 0.0, szr = 0.0, szi = 0.0;
                complex_rotation(a1, a1i, a2, a2i, cz, szr, szi);
                // The row rotation is formed from A when the eigenvalue is large against an/bn and
                // from B otherwise.
                if (an < (std::abs(e) + ei) * bn) {
                    a1 = cz * a11 + szr * a12;
                    a1i = szi * a12;
                    a2 = cz * a21 + szr * a22;
                    a2i = szi * a22;
                } else {
                    a1 = cz * b11 + szr * b12;
                    a1i = szi * b12;
                    a2 = szr * b22;
                    a2i = szi * b22;
                }
                double cq = 0.0, sqr = 0.0, sqi = 0.0;
                complex_rotation(a1, a1i, a2, a2i, cq, sqr, sqi);
                const double ssr = sqr * szr + sqi * szi, ssi = sqr * szi - sqi * szr;
                for (int member = 1; member <= 2; ++member) {
                    double tr, ti, dr, di;
                    if (member == 1) {
                        tr = cq * cz * a11 + cq * szr * a12 + sqr * cz * a21 + ssr * a22;
                        ti = cq * szi * a12 - sqi * cz * a21 + ssi * a22;
                        dr = cq * cz * b11 + cq * szr * b12 + ssr * b22;
                        di = cq * szi * b12 + ssi * b22;
                    } else {
                        tr = ssr * a11 - sqr * cz * a12 - cq * szr * a21 + cq * cz * a22;
                        ti = -ssi * a11 - sqi * cz * a12 + cq * szi * a21;
                        dr = ssr * b11 - sqr * cz * b12 + cq * cz * b22;
                        di = -ssi * b11 - sqi * cz * b12;
                    }
                    // tt has the sign of the imaginary part of the quotient, so a negative one
                    // goes to en and a positive one to na. Multiplying by the conjugate of the
                    // divisor and dividing by its modulus leaves β real and not negative.
                    const double tt = ti * dr - tr * di;
                    const int j = tt < 0.0 ? en : na;
                    const double rr = std::sqrt(dr * dr + di * di);
                    beta(j) = bn * rr;
                    alfr(j) = an * (tr * dr + ti * di) / rr;
                    alfi(j) = an * tt / rr;
                }
                continue;
            }
            // Two real eigenvalues: split the block.
            e += c + sign_of(std::sqrt(d), c);
            a11 -= e * b11;
            a12 -= e * b12;
            a22 -= e * b22;
            if (std::abs(a11) + std::abs(a12) < std::abs(a21) + std::abs(a22)) {
                a1 = a22;
                a2 = a21;
            } else {
                a1 = a12;
                a2 = a11;
            }
        }
        if (z_step) {
            const double s = std::abs(a1) + std::abs(a2);
            const Reflection2 cols(a1, a2, s);
            for (int i = 1; i <= en; ++i) {
                cols.apply(a(i, en), a(i, na));
                cols.apply(b(i, en), b(i, na));
            }
            if (accumulate)
                for (int i = 1; i <= n; ++i) cols.apply(z(i, en), z(i, na));
            // Same choice as for a complex pair: a large eigenvalue takes the rows from A, a small
            // one from B.
            if (bn != 0.0) q_from_a = an < std::abs(e) * bn;
        }
        if (!z_step || bn != 0.0) {
            if (q_from_a) {
                a1 = a(na, na);
                a2 = a(en, na);
            } else {
                a1 = b(na, na);
                a2 = b(en, na);
            }
            const double s = std::abs(a1) + std::abs(a2);
            if (s != 0.0) {
                const Reflection2 rows(a1, a2, s);
                for (int j = na; j <= n; ++j) {
                    rows.apply(a(na, j), a(en, j));
                    rows.apply(b(na, j), b(en, j));
                }
            }
        }
        a(en, na) = 0.0;
        b(en, na) = 0.0;
        single(na);
        single(en);
    }
    if (n > 1) b(n, 1) = epsb;
}

namespace {

// (tr + i ti) / (dr + i di) by the ratio of the smaller to the larger part
// of the divisor.
void divide(double tr, double ti, double dr, double di, double& t1, double& t2)
{
    // Dividing by the larger part keeps the ratio at most 1 in size, and no squares that could
    // overflow are formed.
    if (std::abs(di) > std::abs(dr)) {
        const double rr = dr / di, d = dr * rr + di;
        t1 = (tr * rr + ti) / d;
        t2 = (ti * rr - tr) / d;
    } else {
        const double rr = di / dr, d = dr + di * rr;
        t1 = (tr + ti * rr) / d;
        t2 = (ti - tr * rr) / d;
    }
}

// Vector of the real eigenvalue at position en of the triangular pair, into
// column en of b (rows 1..en).
void real_vector(Mat1<const double> a, Mat1<double> b, int en, double alfm, double betm, double epsb)
{
    // Back substitution in (betm A - alfm B) x = 0 with the last component set to 1. Writing into
    // b works because row i is read before its own component is stored, and columns right of en
    // are no longer needed as matrix terms.
    b(en, en) = 1.0;
    int m = en;
    bool lower_row_done = false;   // row i + 1 was the lower row of a 2 x 2 block
    double zz = 0.0, s = 0.0;
    for (int i = en - 1; i >= 1; --i) {
        const double w = betm * a(i, i) - alfm * b(i, i);
        double r = 0.0;
        for (int j = m; j <= en; ++j) r += (betm * a(i, j) - alfm * b(i, j)) * b(j, en);
        // A nonzero subdiagonal term makes row i the lower row of a 2 x 2 block. Its equation
        // holds two unknowns, so it is put aside until row i - 1 supplies the second; m stays put
        // and keeps both out of the sums.
        if (i != 1 && !lower_row_done && betm * a(i, i - 1) != 0.0) {
            zz = w;
            s = r;
            lower_row_done = true;
            continue;
        }
        m = i;
        if (!lower_row_done) {
            // w vanishes when this eigenvalue is repeated; the tolerance then stands in as
            // divisor.
            b(i, en) = -r / (w != 0.0 ? w : epsb);
            continue;
        }
        const double x = betm * a(i, i + 1) - alfm * b(i, i + 1), y = betm * a(i + 1, i);
        const double q = w * zz - x * y;
        // Cramer's rule for the two rows (w, x | -r) and (y, zz | -s). With w = 2, x = 1, y = 1,
        // zz = 3, r = -4 and s = -7: q = 5, t = 1, and the second unknown from the lower row is (7
        // - 1) / 3 = 2.
        const double t = (x * s - zz * r) / q;
        b(i, en) = t;
        b(i + 1, en) = std::abs(x) > std::abs(zz) ? (-r - w * t) / x : (-s - y * t) / zz;
        lower_row_done = false;
    }
}

// Vector of the complex pair at positions na, en = na + 1, for the eigenvalue
// of position na: real parts into column na, imaginary parts into column en.
void complex_vector(Mat1<const double> a, Mat1<double> b, int na, double almr, double almi, double betm,
                    double epsb)
{
    const int en = na + 1;
    int m = na;
    // The last component purely imaginary, so that the vector matrix stays
    // triangular.
    double y = betm * a(en, na);
    // Row en of the system gives component na once component en is set to i. Both lines read the
    // matrix term b(en, en), so it may be overwritten only after them.
    b(na, na) = -almi * b(en, en) / y;
    b(na, en) = (almr * b(en, en) - betm * a(en, en)) / y;
    b(en, na) = 0.0;
    b(en, en) = 1.0;
    bool lower_row_done = false;
    double zz = 0.0, z1 = 0.0, r = 0.0, s = 0.0;
    for (int i = na - 1; i >= 1; --i) {
        const double w = betm * a(i, i) - almr * b(i, i), w1 = -almi * b(i, i);
        double ra = 0.0, sa = 0.0;
        for (int j = m; j <= en; ++j) {
            const double x = betm * a(i, j) - almr * b(i, j), x1 = -almi * b(i, j);
            ra += x * b(j, na) - x1 * b(j, en);
            sa += x * b(j, en) + x1 * b(j, na);
        }
        if (i != 1 && !lower_row_done && betm * a(i, i - 1) != 0.0) {
            zz = w;
            z1 = w1;
            r = ra;
            s = sa;
            lower_row_done = true;
            continue;
        }
        m = i;
        double t1 = 0.0, t2 = 0.0;
        if (!lower_row_done) {
            divide(-ra, -sa, w, w1, t1, t2);
        } else {
            const double x = betm * a(i, i + 1) - almr * b(i, i + 1), x1 = -almi * b(i, i + 1);
            y = betm * a(i + 1, i);
            // The lower unknown of the block comes first here, by Cramer's rule in complex terms;
            // the upper one then follows from whichever row has the larger coefficient for it.
            const double tr = y * ra - w * r + w1 * s, ti = y * sa - w * s - w1 * r;
            double dr = w * zz - w1 * z1 - x * y;
            const double di = w * z1 + w1 * zz - x1 * y;
            if (dr == 0.0 && di == 0.0) dr = epsb;
            divide(tr, ti, dr, di, t1, t2);
            b(i + 1, na) = t1;
            b(i + 1, en) = t2;
            lower_row_done = false;
            if (std::abs(y) > std::abs(w) + std::abs(w1)) {
                t1 = (-r - zz * b(i + 1, na) + z1 * b(i + 1, en)) / y;
                t2 = (-s - zz * b(i + 1, en) - z1 * b(i + 1, na)) / y;
            } else {
                divide(-ra - x * b(i + 1, na) + x1 * b(i + 1, en), -sa - x * b(i + 1, en) - x1 * b(i + 1, na), w,
                       w1, t1, t2);
            }
        }
        b(i, na) = t1;
        b(i, en) = t2;
    }
}

}  // namespace

void qz_vectors(int nm, int n, Mat1<const double> a, Mat1<double> b, Vec1<const double> alfr,
                Vec1<const double> alfi, Vec1<const double> beta, Mat1<double> z)
{
    (void)nm;
    if (n < 1) return;
    // Read before any vector is stored: with n = 2 a complex pair sets this very corner to zero.
    const double epsb = n > 1 ? b(n, 1) : 0.0;
    for (int en = n; en >= 1; --en) {
        if (alfi(en) == 0.0 || en == 1) {
            real_vector(a, b, en, alfr(en), beta(en), epsb);
        } else {
            const int na = en - 1;
            // The pair is solved once, for the eigenvalue at na, which qz_values gave the positive
            // imaginary part; the other vector is its conjugate.
            complex_vector(a, b, na, alfr(na), alfi(na), beta(na), epsb);
            --en;
        }
    }
    // Back to the original coordinates: z := z · (upper triangle of b).
    for (int j = n; j >= 1; --j)
        for (int i = 1; i <= n; ++i) {
            double zz = 0.0;
            // Column j of the product needs the old columns 1 to j of z, so running j downwards
            // allows the work to be done in place.
            for (int k = 1; k <= j; ++k) zz += z(i, k) * b(k, j);
            z(i, j) = zz;
        }
    for (int j = 1; j <= n; ++j) {
        double d = 0.0;
        if (alfi(j) == 0.0 || j == n) {
            // Real vectors are scaled to a largest component of size 1; the complex pairs below
            // get the same by modulus.
            for (int i = 1; i <= n; ++i) d = std::max(d, std::abs(z(i, j)));
            for (int i = 1; i <= n; ++i) z(i, j) /= d;
            continue;
        }
        for (int i = 1; i <= n; ++i) {
            const double p = z(i, j), q = z(i, j + 1);
            double r = std::abs(p) + std::abs(q);
            // Modulus without squaring the raw values, which might overflow: for 3 and 4, r = 7
            // times √(25/49) gives 5.
            if (r != 0.0) r *= std::sqrt((p / r) * (p / r) + (q / r) * (q / r));
            d = std::max(d, r);
        }
        for (int i = 1; i <= n; ++i) {
            z(i, j) /= d;
            z(i, j + 1) /= d;
        }
        // Column j + 1 held the imaginary parts and is already scaled.
        ++j;
    }
}

}  // namespace num
