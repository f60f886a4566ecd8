// structure/elements/hinge_chain.cpp
#include "structure/elements/hinge_chain.h"

#include <new>

#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/band.h"
#include "structure/members/condensation.h"
#include "structure/members/division.h"
#include "structure/members/subelement_matrices.h"

namespace dyn {

// Builds a member's chain of sub-elements and reduces it to the member's end freedoms. make_chain
// sizes the arrays around the division, and assembly then sorts each sub-element's terms into end
// block, band and coupling block. From there a stiffness call condenses the chain on a copy of the
// band, while a state update recovers the internal increments, gathers them per sub-element and
// condenses the internal forces with the factor left in the band. The work object carries all of
// this between the steps, so their order matters.
bool ChainWork::allocate_chain(int nmax)
{
    if (nmax < 1) return false;
    try {
        // Six entries per node and one node more than sub-elements: 3 sub-elements need 24.
        map.assign(6 * (static_cast<std::size_t>(nmax) + 1), 0);
        kinds.assign(static_cast<std::size_t>(nmax), 0);
        lengths.assign(static_cast<std::size_t>(nmax), 0.0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ChainWork::allocate_blocks(bool keep)
{
    const std::size_t nn = static_cast<std::size_t>(N > 0 ? N : 0);
    try {
        // assign also zeroes the blocks, which the assembly relies on when it adds neighbouring
        // sub-elements into the same terms.
        band.assign((static_cast<std::size_t>(MU) + 1) * nn, 0.0);
        coupling.assign(12 * nn, 0.0);
        work.assign(nn, 0.0);
        if (keep) {
            matrices.assign(144 * static_cast<std::size_t>(n), 0.0);
            du_int.assign(nn, 0.0);
            f_int.assign(nn, 0.0);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

std::span<const int32_t> ChainWork::entries_of(int k) const
{
    // Neighbours overlap by the six entries of their common node: sub-element 1 reads words 0 to
    // 11, sub-element 2 words 6 to 17.
    return std::span<const int32_t>(map.data() + 6 * static_cast<std::size_t>(k - 1), 12);
}

void clear12(Mat1<double> K)
{
    for (std::size_t c = 1; c <= 12; ++c)
        for (std::size_t r = 1; r <= 12; ++r) K(r, c) = 0.0;
}

bool make_chain(ChainWork& w, int nmax, bool keep, const std::function<int(ChainWork&)>& divide, int& status)
{
    status = 0;
    // Tested ahead of allocate_chain, which also returns false for nmax < 1, so that its false can
    // only mean refused memory here.
    if (nmax < 1) {
        status = CODE_MEMBER_CHAIN;
        return false;
    }
    if (!w.allocate_chain(nmax)) {
        log_text(" エラー：解析用の配列を確保できない。");
        status = CODE_ALLOCATION;
        return false;
    }
    w.n = nmax;
    if (divide(w) != CHAIN_OK) {
        status = CODE_MEMBER_CHAIN;
        return false;
    }
    // Must follow the division, which supplies the N and MU that size these blocks.
    if (!w.allocate_blocks(keep)) {
        log_text(" エラー：解析用の配列を確保できない。");
        status = CODE_ALLOCATION;
        return false;
    }
    return true;
}

void assemble_chain(ChainWork& w, int k, Mat1<double> S, Mat1<double> E)
{
    ASSEMBLE_SUBELEMENT_BAND(k, S, w.map, E, w.band, w.coupling_view(), w.MU, w.N);
}

void assemble_each(ChainWork& w, Mat1<double> K, const std::function<void(int, Mat1<double>)>& sub)
{
    Scratch12 S{};
    for (int k = 1; k <= w.n; ++k) {
        clear12(view12(S));
        sub(k, view12(S));
        assemble_chain(w, k, view12(S), K);
    }
}

void half_chain_spring(ChainWork& w, Mat1<double> K, const int& NE, int& status)
{
    condense_chain(w, K, NE, status);
    // Skipped on failure, when K still holds the uncondensed end block.
    if (status == 0) AXIAL_SPRING_MATRIX(K);
}

bool recover_chain(ChainWork& w, const std::function<void(int, Mat1<double>)>& tangent, Vec1<const double> du,
                   int& status)
{
    // Takes the end block that assembly produces; the recovery needs only the band and the
    // coupling block. The chain must have been made with keep, or matrix_of, f_int and du_int have
    // no storage.
    Scratch12 ends{};
    for (int k = 1; k <= w.n; ++k) {
        Mat1<double> Kk = w.matrix_of(k);
        tangent(k, Kk);
        assemble_chain(w, k, Kk, view12(ends));
    }
    int error = 0;
    RECOVER_INTERNAL_DISP(w.band, Mat1<const double>(w.coupling.data(), static_cast<std::size_t>(w.N), 12),
                          Vec1<const double>(w.f_int), w.N, w.N, w.MU, w.MU, error, du, Vec1<double>(w.du_int));
    if (error != 0) {
        status = CODE_MEMBER_SINGULAR;
        return false;
    }
    return true;
}

void condense_forces(ChainWork& w, Vec1<double> dF)
{
    // Valid only after recover_chain has succeeded and before anything is assembled again, since
    // it reads the band as a factor.
    CONDENSE_MEMBER_FORCES(w.band, Mat1<const double>(w.coupling.data(), static_cast<std::size_t>(w.N), 12),
                           Vec1<double>(w.f_int), dF, w.N, w.N, w.MU, w.MU);
}

void condense_chain(ChainWork& w, Mat1<double> K, const int& NE, int& status)
{
    status = 0;
    if (w.N <= 0) return;
    const std::size_t N = static_cast<std::size_t>(w.N);
    // Factoring a copy leaves w.band as assembled. For the same reason this must not follow
    // recover_chain, whose band is already a factor.
    std::vector<double> B = w.band;
    const Mat1<const double> C(w.coupling.data(), N, 12);
    // Columns X(:, e) = B⁻¹ C(:, e), e = 1..NE.
    std::vector<double> X(N * static_cast<std::size_t>(NE), 0.0);
    for (int e = 1; e <= NE; ++e)
        for (std::size_t r = 1; r <= N; ++r) X[(r - 1) + N * static_cast<std::size_t>(e - 1)] = C(r, static_cast<std::size_t>(e));
    const std::size_t MB1 = static_cast<std::size_t>(w.MU) + 1;
    if (w.MU == 0 || w.N == 1) {
        // A diagonal internal matrix: each unknown on its own.
        for (std::size_t r = 1; r <= N; ++r) {
            // The diagonal is the first word of each band column of MU + 1 words.
            const double d = B[MB1 * (r - 1)];
            // Written as a negated test so that a NaN pivot also counts as singular. K is
            // untouched until all the solves are done, so an early return leaves it whole.
            if (!(d > BAND_PIVOT_TOLERANCE || d < -BAND_PIVOT_TOLERANCE)) {
                status = CODE_MEMBER_SINGULAR;
                return;
            }
            for (int e = 1; e <= NE; ++e) X[(r - 1) + N * static_cast<std::size_t>(e - 1)] /= d;
        }
    } else {
        double tolerance = BAND_PIVOT_TOLERANCE;
        int error = 0;
        BAND_DECOMP(B, w.N, w.MU, w.MU, tolerance, Vec1<double>(w.work), error);
        if (error != 0) {
            status = CODE_MEMBER_SINGULAR;
            return;
        }
        for (int e = 1; e <= NE; ++e)
            BAND_SOLVE(B, w.N, w.MU, w.MU, Vec1<double>(X.data() + N * static_cast<std::size_t>(e - 1), N));
    }
    // Only the lower triangle of K is read, and each result is mirrored to keep K symmetric. With
    // one unknown, B = 4, C = 2 and K = 3 give X = 0.5, s = 1 and a new K of 2.
    for (int b = 1; b <= NE; ++b)
        for (int a = b; a <= NE; ++a) {
            double s = 0.0;
            for (std::size_t r = 1; r <= N; ++r)
                s += C(r, static_cast<std::size_t>(a)) * X[(r - 1) + N * static_cast<std::size_t>(b - 1)];
            const double v = K(static_cast<std::size_t>(a), static_cast<std::size_t>(b)) - s;
            K(static_cast<std::size_t>(a), static_cast<std::size_t>(b)) = v;
            K(static_cast<std::size_t>(b), static_cast<std::size_t>(a)) = v;
        }
}

void gather_chain_disp(const ChainWork& w, const int& k, Vec1<const double> du, Vec1<double> d)
{
    const std::span<const int32_t> m = w.entries_of(k);
    for (std::size_t i = 1; i <= 12; ++i) {
        const int32_t e = m[i - 1];
        // du_int is filled by recover_chain, which must come first. Entry 3 reads the third
        // internal increment, entry -7 reads du(7).
        d(i) = e > 0 ? w.du_int[static_cast<std::size_t>(e - 1)] : e < 0 ? du(static_cast<std::size_t>(-e)) : 0.0;
    }
}

double OFFSET_FACTOR_T18(const double& lambda)
{
    struct Row { double bound; float f; };
    static constexpr Row rows[] = {
        {20, 0.1f},   {30, 0.1f},   {40, 0.1f},   {50, 0.1f},   {60, 0.1f},   {70, 0.1f},   {80, 0.2f},
        {90, 0.25f},  {100, 0.2f},  {110, 0.15f}, {120, 0.01f}, {130, 0.01f}, {140, 0.01f}, {150, 0.01f},
        {160, 0.01f}, {170, 0.07f}, {180, 0.05f}, {190, 0.01f}, {200, 0.01f}, {210, 0.01f},
    };
    // Bounds are exclusive and the rows must stay ascending: 79.9 gives 0.2, 80 already gives
    // 0.25. From 210 upwards, and for NaN, no row matches.
    for (const Row& r : rows)
        if (lambda < r.bound) return static_cast<double>(r.f);
    return static_cast<double>(0.0001f);
}

}  // namespace dyn
