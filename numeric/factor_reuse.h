// numeric/factor_reuse.h, namespace numeric
// A solver's step whose matrix would be assembled from the very terms of
// the matrix it holds factored (no element changed its state, no geometric
// term moved it) solves with the held factor instead of assembling and
// factoring the same matrix again: the same terms, assembled in the same
// order, give the same matrix to the last bit and so the same factor, and
// the results are those of refactoring byte for byte.
#pragma once

#include <span>
#include <vector>

namespace numeric {

// factor_reuse_allowed  False when the environment variable
// VARDO_FACTOR_REUSE is "off": every step then assembles and factors, for
// the tests and benchmarks that set the two runs side by side; no user
// needs it.
bool factor_reuse_allowed();

// FactoredTerms  The terms the held factor was assembled from (a solver's
// member matrices, in its own order) and its count of negative pivots.
class FactoredTerms {
public:
    // True when reuse is allowed, a factor is held and it was assembled
    // from exactly `terms` (bit for bit, so +0 and -0 differ and a NaN
    // matches only itself).
    bool holds(std::span<const double> terms) const;
    // The factor now held was assembled from `terms`; it has `negative`
    // negative pivots.
    void keep(std::span<const double> terms, int negative);
    // No factor is held (none formed yet, a failed factorisation, or the
    // matrix's storage used for another).
    void forget();
    int negative_pivots() const { return negative_; }
    bool operator==(const FactoredTerms&) const = default;

private:
    std::vector<double> terms_;
    bool held_ = false;
    int negative_ = 0;
};

}  // namespace numeric
