// statsolve/core/solver/arc_length.cpp
#include "statsolve/core/solver/arc_length.h"

#include <cmath>

namespace statsolve {

namespace {

// The equation of the record's control DOF, 0 when there is none.
int control_equation(const Array1<dyn::NodeData>& nodes, const LoadStepRecord& record)
{
    // The node number is checked before nodes is indexed; both the node and its DOF count from 1,
    // so 0 in either means no control DOF.
    if (record.control_node < 1 || static_cast<std::size_t>(record.control_node) > nodes.size()) return 0;
    if (record.control_dof < 1 || record.control_dof > 6) return 0;
    const std::int32_t e = nodes(static_cast<std::size_t>(record.control_node)).dof(record.control_dof);
    return e >= 1 ? e : 0;
}

}  // namespace

double VECTOR_ENTRY(Vec1<const double> a, const int& n)
{
    return n >= 0 && static_cast<std::size_t>(n) < a.size() ? a(static_cast<std::size_t>(n) + 1) : 0.0;
}

void LOAD_CONTROL_TARGET(const Array1<dyn::NodeData>& nodes, const LoadStepRecord& record, double& increment1,
                         double& increment2, int& equation, double& control_value)
{
    increment1 = record.increment1;
    increment2 = record.increment2;
    control_value = record.control_value;
    const int e = control_equation(nodes, record);
    // The fallback to 1 hides a missing control equation from the caller; ARC_LENGTH_ROOT_CHOICE
    // is where that case shows, as status 1.
    equation = e >= 1 ? e : 1;
}

void ARC_LENGTH_COEFFICIENTS(const int& n, Vec1<const double> t, Vec1<const double> r, Vec1<const double> d,
                             const double& dlambda, const double& psi, const double& dl, double& A, double& B,
                             double& C, double& D)
{
    double tt = 0.0, tw = 0.0, ww = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double w = d(i) + r(i);
        tt += t(i) * t(i);
        tw += t(i) * w;
        ww += w * w;
    }
    // These are the coefficients of A x² + 2 B x + C = 0 for the load-factor correction x, from |d
    // + r + x t|² + ψ² (Δλ + x)² = Δl². Hence D is the reduced discriminant and the roots are (-B
    // ± √D) / A. With n = 1, t = 1, r = 0, d = 1, Δλ = ψ = 1 and Δl = 2: A = 2, B = 2, C = -2, D =
    // 8.
    A = psi * psi + tt;
    B = dlambda * psi * psi + tw;
    C = (psi * dlambda) * (psi * dlambda) - dl * dl + ww;
    D = B * B - A * C;
}

void ARC_LENGTH_ROOT_CHOICE(const double& root1, const double& root2, Vec1<const double> d, Vec1<const double> t,
                            Vec1<const double> r, const Array1<dyn::NodeData>& nodes, const LoadStepRecord& record,
                            double& chosen, int& status)
{
    chosen = root1;
    const int k = control_equation(nodes, record);
    if (k < 1 || static_cast<std::size_t>(k) > t.size()) {
        status = 1;
        return;
    }
    status = 0;
    const double v = t(k), c = d(k) + r(k);
    // d1 and d2 are the control displacement increments each root would lead to. With root1 = 1,
    // root2 = -3, v = 2 and c = 1 they are 3 and -5: a positive control value keeps root1, a
    // negative one takes root2.
    const double d1 = root1 * v + c, d2 = c + root2 * v;
    const bool second = record.control_value > 0.0 ? (d1 > 0.0 && d2 >= d1) || (d1 <= 0.0 && d2 > 0.0)
                                                   : (d1 <= 0.0 && d2 <= d1) || (d1 > 0.0 && d2 < 0.0);
    if (second) chosen = root2;
}

void ARC_LENGTH_UPDATE(Vec1<double> d, Vec1<const double> t, Vec1<double> r, const double& delta_lambda, const int& n)
{
    // Both vectors change in place, so the coefficients and the root choice must be worked out
    // before this call. A second call would add r to d again.
    for (int i = 1; i <= n; ++i) {
        r(i) += delta_lambda * t(i);
        d(i) += r(i);
    }
}

void ARC_LENGTH_ANGLE(const int& n, double& angle, const double& h, Vec1<const double> d, Vec1<const double> t,
                      Vec1<const double> r)
{
    double dd = 0.0, dw = 0.0, ww = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double w = h * t(i) + d(i) + r(i);
        dd += d(i) * d(i);
        dw += d(i) * w;
        ww += w * w;
    }
    // Taking the two roots separately avoids forming dd * ww, which could overflow or underflow
    // sooner.
    const double norm = std::sqrt(dd) * std::sqrt(ww);
    if (norm == 0.0) {
        angle = 9999999.0;
        return;
    }
    const double c = dw / norm;
    // Rounding can push the cosine of nearly parallel vectors just past 1 in size, where acos has
    // no value; the sign of dw then decides between the two limits.
    if (std::abs(c) <= 1.0) angle = std::acos(c);
    else angle = dw <= 0.0 ? static_cast<double>(3.14159f) : 0.0;
}

}  // namespace statsolve
