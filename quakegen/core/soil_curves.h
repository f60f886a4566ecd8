// quakegen/core/soil_curves.h, namespace qg
// The strain dependence of a soil: G/G0 and the damping ratio sampled at up
// to 9 strains, each curve interpolated piecewise by Akima's cubics (with
// his two extra points at each end), and the rules that turn a layer's
// maximum strain into its modulus and damping. Single precision; in the
// tables the site response reads, the abscissae are log10 of the strain in
// percent.
#pragma once

#include <array>

#include "platform/num/array.h"

namespace qg {

inline constexpr int SOIL_CURVE_POINTS = 9;

// One soil's pair of curves: segment i (1..n−1) is
// gA(i) + gB(i)·d + gC(i)·d² + gD(i)·d³, d = x − x(i), and likewise h.
// Indices are 1-based through the accessors.
struct SoilCurveTable {
    int n = 0;
    std::array<float, 9> x{}, g{};
    std::array<float, 8> gA{}, gB{}, gC{}, gD{};
    std::array<float, 9> h{};
    std::array<float, 8> hA{}, hB{}, hC{}, hD{};
    bool operator==(const SoilCurveTable&) const = default;
};

// AKIMA_COEFFICIENTS  c0..c3(1..n−1) of the curve y(x), 3 <= n <= 9 (other
// n leave the coefficients unchanged).
void AKIMA_COEFFICIENTS(const int& n, Vec1<const float> x, Vec1<const float> y, Vec1<float> c0, Vec1<float> c1,
                        Vec1<float> c2, Vec1<float> c3);
// AKIMA_COEFFICIENTS_LOG  The same over the abscissae log10 x(k).
void AKIMA_COEFFICIENTS_LOG(const int& n, Vec1<const float> x, Vec1<const float> y, Vec1<float> c0,
                            Vec1<float> c1, Vec1<float> c2, Vec1<float> c3);

// Both curves of a table from its samples (AKIMA_COEFFICIENTS twice).
void SOIL_CURVE_COEFFICIENTS(SoilCurveTable& table);

// CUBIC_PAIR_VALUE  The two cubics of one segment at x (Horner).
void CUBIC_PAIR_VALUE(const float& x, const float& xi, const float& gA, const float& gB, const float& gC,
                      const float& gD, const float& hA, const float& hB, const float& hC, const float& hD,
                      float& g, float& h);

// SOIL_CURVE_LOOKUP  g = G/G0 and h at x; the end samples outside
// x(1)..x(n). When no segment is found (x not a number, abscissae not
// increasing) the first sample is used.
void SOIL_CURVE_LOOKUP(const float& x, const SoilCurveTable& table, float& g, float& h);

// EFFECTIVE_STRAIN  gamma = C·gammaMax (times *ratio when given); log10 of
// it when logFlag is 1.
void EFFECTIVE_STRAIN(const int& logFlag, const float& gammaMax, const float& C, float& gamma,
                      const float* ratio = nullptr);

// CURVE_LAYER_PROPERTIES  G = g·G, h from the table at x.
void CURVE_LAYER_PROPERTIES(const float& x, const SoilCurveTable& table, float& G, float& h);

// HYPERBOLIC_LAYER_PROPERTIES  G = G0/(γ/γr + 1), h = (1 − G/G0)·hmax.
void HYPERBOLIC_LAYER_PROPERTIES(const float& gamma, const float& G0, const float& hmax, const float& gammaR,
                                 float& G, float& h);

}  // namespace qg
