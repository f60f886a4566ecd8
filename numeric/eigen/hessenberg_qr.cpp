#include "numeric/eigen/hessenberg_qr.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace num {

namespace {

// Imaginary parts at least this large make a complex position.
constexpr double COMPLEX_FLOOR = static_cast<double>(1.0e-6f);

inline double sign_of(double a, double b) { return b >= 0.0 ? std::abs(a) : -std::abs(a); }

// (ar + i ai) / (br + i bi), scaled against overflow.
void cdiv(double ar, double ai, double br, double bi, double& cr, double& ci)
{
    double s = std::abs(br) + std::abs(bi);
    const double ars = ar / s, ais = ai / s, brs = br / s, bis = bi / s;
    s = brs * brs + bis * bis;
    cr = (ars * brs + ais * bis) / s;
    ci = (ais * brs - ars * bis) / s;
}

// The zero pivot of the back-substitution, replaced by the first of
// ref, 0.01 ref, … that no longer changes `ref` when added to it.
double tiny_against(double ref, double start)
{
    double t = start;
    do {
        t *= 0.01;
    } while (ref + t > ref);
    return t;
}

// One double-step transformation of a QR sweep, I − v vᵀ scaled as the
// sweep forms it: v = (1, q, r) times (x, y, zz) on the rows or columns k,
// k + 1 and, unless it is the sweep's last (three), k + 2.
struct Reflector {
    int k;
    bool three;
    double x, y, zz, q, r;
    // Instead the plane rotation of a real pair that deflates: columns k,
    // k + 1 become q a + x b and q b − x a.
    bool rotation = false;
};

// Rows k … k + 2 of h over the columns first … last.
void reflect_rows(Mat1<double> h, const Reflector& f, int first, int last)
{
    const int k = f.k;
    if (!f.three) {
        for (int j = first; j <= last; ++j) {
            const double p = h(k, j) + f.q * h(k + 1, j);
            h(k, j) -= p * f.x;
            h(k + 1, j) -= p * f.y;
        }
        return;
    }
    for (int j = first; j <= last; ++j) {
        const double p = h(k, j) + f.q * h(k + 1, j) + f.r * h(k + 2, j);
        h(k, j) -= p * f.x;
        h(k + 1, j) -= p * f.y;
        h(k + 2, j) -= p * f.zz;
    }
}

// Columns k … k + 2 (a, b, e; e unused for a two-row transformation) over
// count rows. The rows are independent, so they go in vector registers; no
// fused multiply-add, which would round differently on the cores that have
// it.
__attribute__((target_clones("avx", "default"))) void reflect_columns(double* __restrict a, double* __restrict b,
                                                                       double* __restrict e, int count,
                                                                       const Reflector& f)
{
    const double x = f.x, y = f.y, zz = f.zz, q = f.q, r = f.r;
    if (!f.three) {
        for (int i = 0; i < count; ++i) {
            const double p = x * a[i] + y * b[i];
            a[i] -= p;
            b[i] -= p * q;
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const double p = x * a[i] + y * b[i] + zz * e[i];
        a[i] -= p;
        b[i] -= p * q;
        e[i] -= p * r;
    }
}

// Rows first … last of the columns k … k + 2 of m (leading dimension ld,
// data at m0).
void reflect_columns_of(double* m0, std::ptrdiff_t ld, int first, int last, const Reflector& f)
{
    if (last < first) return;
    double* a = m0 + (f.k - 1) * ld + (first - 1);
    reflect_columns(a, a + ld, f.three ? a + 2 * ld : nullptr, last - first + 1, f);
}

__attribute__((target_clones("avx", "default"))) void rotate_columns(double* __restrict a, double* __restrict b,
                                                                      int count, double p, double q)
{
    for (int i = 0; i < count; ++i) {
        const double zz = a[i];
        a[i] = q * zz + p * b[i];
        b[i] = q * b[i] - p * zz;
    }
}

// Rows of z that take the transformations gathered in zops together: 64
// rows of every column stay in the per-core cache while the whole list
// passes over them, where applying each transformation as it comes reads
// its columns from memory each time.
constexpr int Z_BAND_ROWS = 64;
// Transformations gathered before they are applied to z.
constexpr std::size_t Z_PENDING = 4096;

// Applies the transformations gathered for z (rows low … igh, leading
// dimension ld, data at z0), in their order, band by band, and forgets
// them. Every term sees the same operations in the same order as when each
// was applied at once: nothing reads z in between.
void apply_pending(double* z0, std::ptrdiff_t ld, int low, int igh, std::vector<Reflector>& zops)
{
    for (int r = low; r <= igh; r += Z_BAND_ROWS) {
        const int count = std::min(Z_BAND_ROWS, igh - r + 1);
        for (const Reflector& f : zops) {
            double* a = z0 + (f.k - 1) * ld + (r - 1);
            if (f.rotation)
                rotate_columns(a, a + ld, count, f.x, f.q);
            else
                reflect_columns(a, a + ld, f.three ? a + 2 * ld : nullptr, count, f);
        }
    }
    zops.clear();
}

// Columns a sweep's row transformations are applied to at a time after
// the sweep: one column alone would wait on each transformation's result
// before the next; several keep the pipeline full and stay in cache.
constexpr int DEFERRED_COLUMNS = 8;

// The sweep's row transformations fs, in order, applied to the columns
// first … last of h (leading dimension ld, data at h0).
void reflect_columns_down(double* h0, std::ptrdiff_t ld, int first, int last, const std::vector<Reflector>& fs)
{
    for (int j0 = first; j0 <= last; j0 += DEFERRED_COLUMNS) {
        const int count = std::min(DEFERRED_COLUMNS, last - j0 + 1);
        double* const c0 = h0 + (j0 - 1) * ld;
        for (const Reflector& f : fs) {
            double* const t0 = c0 + (f.k - 1);
            if (f.three) {
                for (int c = 0; c < count; ++c) {
                    double* const t = t0 + c * ld;
                    const double p = t[0] + f.q * t[1] + f.r * t[2];
                    t[0] -= p * f.x;
                    t[1] -= p * f.y;
                    t[2] -= p * f.zz;
                }
            } else {
                for (int c = 0; c < count; ++c) {
                    double* const t = t0 + c * ld;
                    const double p = t[0] + f.q * t[1];
                    t[0] -= p * f.x;
                    t[1] -= p * f.y;
                }
            }
        }
    }
}

// Z := Z · (the vectors of the Schur form, over the upper triangle of h),
// columns from the last down, so that each reads only columns not yet
// replaced. Each entry is summed over k in ascending order as a
// row-by-column product would; the sums run down whole columns, a block of
// columns at a time, so that every column of Z read serves the whole block.
// No fused multiply-add, as in reflect_columns.
__attribute__((target_clones("avx", "default"))) void back_transform(Mat1<const double> h, Mat1<double> z, int n,
                                                                      int low, int igh)
{
    constexpr int BLOCK = 8;
    const int rows = igh - low + 1;
    if (rows <= 0) return;
    std::vector<double> sums(static_cast<std::size_t>(rows) * BLOCK);
    for (int j_hi = n; j_hi >= low; j_hi -= BLOCK) {
        const int j_lo = std::max(low, j_hi - BLOCK + 1);
        std::fill(sums.begin(), sums.end(), 0.0);
        const int k_hi = std::min(j_hi, igh);
        for (int k = low; k <= k_hi; ++k) {
            const double* __restrict zk = &z(low, k);
            for (int j = std::max(j_lo, k); j <= j_hi; ++j) {
                if (k > std::min(j, igh)) continue;
                const double hkj = h(k, j);
                double* __restrict sj = sums.data() + static_cast<std::size_t>(j_hi - j) * rows;
                for (int i = 0; i < rows; ++i) sj[i] += zk[i] * hkj;
            }
        }
        for (int j = j_lo; j <= j_hi; ++j) {
            const double* sj = sums.data() + static_cast<std::size_t>(j_hi - j) * rows;
            for (int i = 0; i < rows; ++i) z(low + i, j) = sj[i];
        }
    }
}

}  // namespace

void hqr2(const int& /*nm*/, const int& n, const int& low, const int& igh, Mat1<double> h, Vec1<double> wr,
          Vec1<double> wi, Mat1<double> z, int& ierr)
{
    ierr = 0;
    double norm = 0.0;
    for (int i = 1; i <= n; ++i) {
        for (int j = std::max(1, i - 1); j <= n; ++j) norm += std::abs(h(i, j));
        if (i < low || i > igh) {
            wr(i) = h(i, i);
            wi(i) = 0.0;
        }
    }

    int en = igh;
    double t = 0.0;
    int itn = 50 * n;
    double p = 0.0, q = 0.0, r = 0.0, s = 0.0, w = 0.0, x = 0.0, y = 0.0, zz = 0.0;
    const std::ptrdiff_t ld = static_cast<std::ptrdiff_t>(h.rows()), zld = static_cast<std::ptrdiff_t>(z.rows());
    std::vector<Reflector> deferred, zops;

    while (en >= low) {
        int its = 0;
        const int na = en - 1;
        const int enm2 = na - 1;
        for (;;) {
            int l = low;
            for (int ll = en; ll >= low + 1; --ll) {
                s = std::abs(h(ll - 1, ll - 1)) + std::abs(h(ll, ll));
                if (s == 0.0) s = norm;
                if (s + std::abs(h(ll, ll - 1)) == s) {
                    l = ll;
                    break;
                }
            }
            x = h(en, en);
            if (l == en) {
                h(en, en) = x + t;
                wr(en) = h(en, en);
                wi(en) = 0.0;
                en = na;
                break;
            }
            y = h(na, na);
            w = h(en, na) * h(na, en);
            if (l == na) {
                // Two roots.
                p = (y - x) / 2.0;
                q = p * p + w;
                zz = std::sqrt(std::abs(q));
                h(en, en) = x + t;
                x = h(en, en);
                h(na, na) = y + t;
                if (q >= 0.0) {
                    zz = p + sign_of(zz, p);
                    wr(na) = x + zz;
                    wr(en) = zz != 0.0 ? x - w / zz : wr(na);
                    wi(na) = 0.0;
                    wi(en) = 0.0;
                    x = h(en, na);
                    s = std::abs(x) + std::abs(zz);
                    p = x / s;
                    q = zz / s;
                    r = std::sqrt(p * p + q * q);
                    p /= r;
                    q /= r;
                    for (int j = na; j <= n; ++j) {
                        zz = h(na, j);
                        h(na, j) = q * zz + p * h(en, j);
                        h(en, j) = q * h(en, j) - p * zz;
                    }
                    for (int i = 1; i <= en; ++i) {
                        zz = h(i, na);
                        h(i, na) = q * zz + p * h(i, en);
                        h(i, en) = q * h(i, en) - p * zz;
                    }
                    Reflector g{na, false, p, 0.0, 0.0, q, 0.0};
                    g.rotation = true;
                    zops.push_back(g);
                } else {
                    wr(na) = x + p;
                    wr(en) = x + p;
                    wi(na) = zz;
                    wi(en) = -zz;
                }
                en = enm2;
                break;
            }
            if (itn == 0) {
                apply_pending(z.data(), zld, low, igh, zops);
                ierr = en;
                return;
            }
            if (its == 10 || its == 20) {
                t += x;
                for (int i = low; i <= en; ++i) h(i, i) -= x;
                s = std::abs(h(en, na)) + std::abs(h(na, enm2));
                x = 0.75 * s;
                y = x;
                w = -0.4375 * s * s;
            }
            ++its;
            --itn;

            int m = l;
            for (int mm = enm2; mm >= l; --mm) {
                m = mm;
                zz = h(m, m);
                r = x - zz;
                s = y - zz;
                p = (r * s - w) / h(m + 1, m) + h(m, m + 1);
                q = h(m + 1, m + 1) - zz - r - s;
                r = h(m + 2, m + 1);
                s = std::abs(p) + std::abs(q) + std::abs(r);
                p /= s;
                q /= s;
                r /= s;
                if (m == l) break;
                const double tst1 = std::abs(p) * (std::abs(h(m - 1, m - 1)) + std::abs(zz) + std::abs(h(m + 1, m + 1)));
                if (tst1 + std::abs(h(m, m - 1)) * (std::abs(q) + std::abs(r)) == tst1) break;
            }
            for (int i = m + 2; i <= en; ++i) {
                h(i, i - 2) = 0.0;
                if (i != m + 2) h(i, i - 3) = 0.0;
            }

            // Columns beyond en take only the row transformations of this
            // sweep (its column transformations end at column en): they get
            // them after the sweep, down each column in turn, in the order
            // the sweep made them, so that every term sees the same
            // operations as it would row by row.
            deferred.clear();
            const int row_end = std::min(n, en);
            for (int k = m; k <= na; ++k) {
                const bool notlas = k != na;
                if (k != m) {
                    p = h(k, k - 1);
                    q = h(k + 1, k - 1);
                    r = notlas ? h(k + 2, k - 1) : 0.0;
                    x = std::abs(p) + std::abs(q) + std::abs(r);
                    // Only an exactly zero column is passed over: skipping a
                    // merely small one leaves its terms below the subdiagonal
                    // and moves the eigenvalues by as much, whatever the
                    // scale of the matrix.
                    if (x == 0.0) continue;
                    p /= x;
                    q /= x;
                    r /= x;
                }
                s = sign_of(std::sqrt(p * p + q * q + r * r), p);
                if (k != m) {
                    h(k, k - 1) = -s * x;
                } else if (l != m) {
                    h(k, k - 1) = -h(k, k - 1);
                }
                p += s;
                x = p / s;
                y = q / s;
                zz = r / s;
                q /= p;
                r /= p;
                const Reflector f{k, notlas, x, y, zz, q, r};
                const int jmax = std::min(en, k + 3);
                reflect_rows(h, f, k, row_end);
                if (row_end < n) deferred.push_back(f);
                reflect_columns_of(h.data(), ld, 1, jmax, f);
                zops.push_back(f);
            }
            if (zops.size() >= Z_PENDING) apply_pending(z.data(), zld, low, igh, zops);
            reflect_columns_down(h.data(), ld, row_end + 1, n, deferred);
        }
    }

    apply_pending(z.data(), zld, low, igh, zops);
    if (norm == 0.0) return;

    // Back-substitution on the Schur form.
    for (en = n; en >= 1; --en) {
        p = wr(en);
        q = wi(en);
        const int na = en - 1;
        if (q == 0.0) {
            int m = en;
            h(en, en) = 1.0;
            for (int i = na; i >= 1; --i) {
                w = h(i, i) - p;
                r = 0.0;
                for (int j = m; j <= en; ++j) r += h(i, j) * h(j, en);
                if (wi(i) < 0.0) {
                    zz = w;
                    s = r;
                    continue;
                }
                m = i;
                if (wi(i) == 0.0) {
                    t = w;
                    if (t == 0.0) t = tiny_against(norm, norm);
                    h(i, en) = -r / t;
                } else {
                    x = h(i, i + 1);
                    y = h(i + 1, i);
                    q = (wr(i) - p) * (wr(i) - p) + wi(i) * wi(i);
                    t = (x * s - zz * r) / q;
                    h(i, en) = t;
                    h(i + 1, en) = std::abs(x) > std::abs(zz) ? (-r - w * t) / x : (-s - y * t) / zz;
                }
                t = std::abs(h(i, en));
                if (t != 0.0 && t + 1.0 / t == t)
                    for (int j = i; j <= en; ++j) h(j, en) /= t;
            }
        } else if (q < 0.0) {
            int m = na;
            if (std::abs(h(en, na)) > std::abs(h(na, en))) {
                h(na, na) = q / h(en, na);
                h(na, en) = -(h(en, en) - p) / h(en, na);
            } else {
                cdiv(0.0, -h(na, en), h(na, na) - p, q, h(na, na), h(na, en));
            }
            h(en, na) = 0.0;
            h(en, en) = 1.0;
            for (int i = na - 1; i >= 1; --i) {
                w = h(i, i) - p;
                double ra = 0.0, sa = 0.0;
                for (int j = m; j <= en; ++j) {
                    ra += h(i, j) * h(j, na);
                    sa += h(i, j) * h(j, en);
                }
                if (wi(i) < 0.0) {
                    zz = w;
                    r = ra;
                    s = sa;
                    continue;
                }
                m = i;
                if (wi(i) == 0.0) {
                    cdiv(-ra, -sa, w, q, h(i, na), h(i, en));
                } else {
                    x = h(i, i + 1);
                    y = h(i + 1, i);
                    double vr = (wr(i) - p) * (wr(i) - p) + wi(i) * wi(i) - q * q;
                    const double vi = (wr(i) - p) * 2.0 * q;
                    if (vr == 0.0 && vi == 0.0) {
                        const double tst1 =
                            norm * (std::abs(w) + std::abs(q) + std::abs(x) + std::abs(y) + std::abs(zz));
                        vr = tiny_against(tst1, tst1);
                    }
                    cdiv(x * r - zz * ra + q * sa, x * s - zz * sa - q * ra, vr, vi, h(i, na), h(i, en));
                    if (std::abs(x) > std::abs(zz) + std::abs(q)) {
                        h(i + 1, na) = (-ra - w * h(i, na) + q * h(i, en)) / x;
                        h(i + 1, en) = (-sa - w * h(i, en) - q * h(i, na)) / x;
                    } else {
                        cdiv(-r - y * h(i, na), -s - y * h(i, en), zz, q, h(i + 1, na), h(i + 1, en));
                    }
                }
                t = std::max(std::abs(h(i, na)), std::abs(h(i, en)));
                if (t != 0.0 && t + 1.0 / t == t) {
                    for (int j = i; j <= en; ++j) {
                        h(j, na) /= t;
                        h(j, en) /= t;
                    }
                }
            }
        }
    }

    for (int i = 1; i <= n; ++i)
        if (i < low || i > igh)
            for (int j = i; j <= n; ++j) z(i, j) = h(i, j);

    back_transform(h, z, n, low, igh);
}

void invert_eigenvalues(int n, Vec1<double> wr, Vec1<double> wi)
{
    for (int i = 1; i <= n; ++i) {
        const double d = wr(i) * wr(i) + wi(i) * wi(i);
        if (d == 0.0) continue;
        wr(i) = wr(i) / d;
        wi(i) = -wi(i) / d;
    }
}

void sort_eigenpairs(int /*nm*/, int n, Vec1<double> wr, Vec1<double> wi, Mat1<double> z,
                     Vec1<int> complex_positions)
{
    if (n < 1) return;
    const std::vector<double> wr0(wr.begin(), wr.begin() + n), wi0(wi.begin(), wi.begin() + n);
    std::vector<double> z0(static_cast<std::size_t>(n) * n);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) z0[static_cast<std::size_t>(j - 1) * n + (i - 1)] = z(i, j);

    int nc = 0;
    std::vector<int> real;
    for (int i = 1; i <= n; ++i) {
        if (std::abs(wi0[i - 1]) >= COMPLEX_FLOOR)
            complex_positions(++nc) = i;
        else
            real.push_back(i);
    }
    const int nr = static_cast<int>(real.size());
    for (int l = 0; l + 1 < nr; ++l) {
        int best = l;
        for (int k = l + 1; k < nr; ++k)
            if (wr0[real[k] - 1] < wr0[real[best] - 1]) best = k;
        std::swap(real[l], real[best]);
    }
    // Positive eigenvalues first, the others after, each group ascending.
    std::stable_partition(real.begin(), real.end(), [&](int q) { return wr0[q - 1] > 0.0; });

    // A pair's members are consecutive: sort the first members only. A
    // trailing lone complex position (an odd count) keeps its place.
    const int pairs = nc / 2;
    for (int s = 1; s < pairs; ++s) {
        int best = 2 * s - 1;
        for (int k = 2 * s + 1; k <= 2 * pairs - 1; k += 2)
            if (std::abs(wi0[complex_positions(k) - 1]) < std::abs(wi0[complex_positions(best) - 1])) best = k;
        std::swap(complex_positions(2 * s - 1), complex_positions(best));
    }
    for (int s = 1; s <= pairs; ++s) complex_positions(2 * s) = complex_positions(2 * s - 1) + 1;

    auto put = [&](int to, int from) {
        wr(to) = wr0[from - 1];
        wi(to) = wi0[from - 1];
        for (int i = 1; i <= n; ++i) z(i, to) = z0[static_cast<std::size_t>(from - 1) * n + (i - 1)];
    };
    for (int k = 1; k <= nc; ++k) put(k, complex_positions(k));
    for (int l = 1; l <= nr; ++l) put(nc + l, real[l - 1]);
}

}  // namespace num
