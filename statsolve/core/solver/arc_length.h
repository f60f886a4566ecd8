// statsolve/core/solver/arc_length.h, namespace statsolve
// The small routines of the static driver's load steps under arc-length
// control: the load step record, the constraint equation of the load-factor
// correction, the choice of its root and its application.
// Vectors of the iteration, n equations each: t the solution for the
// reference load, r the solution for the unbalanced force, d the step's
// accumulated displacement increment.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace statsolve {

// LoadStepRecord: the driver's record of one load step, six 8-byte words.
struct LoadStepRecord {
    double word1 = 0.0;
    double increment1 = 0.0, increment2 = 0.0;   // load-factor increments of cases 1 and 2
    double word4 = 0.0;
    std::int32_t control_node = 0, control_dof = 0;   // the fifth word: node, DOF 1..6
    double control_value = 0.0;   // > 0: the control displacement is to grow
};

// VECTOR_ENTRY  The double at zero-based position n of a; 0.0 when n lies
// outside it.
double VECTOR_ENTRY(Vec1<const double> a, const int& n);

// LOAD_CONTROL_TARGET  The record's two increments and control value, and
// the equation of its control node's control DOF, 1 when it has none.
void LOAD_CONTROL_TARGET(const Array1<dyn::NodeData>& nodes, const LoadStepRecord& record, double& increment1,
                         double& increment2, int& equation, double& control_value);

// ARC_LENGTH_COEFFICIENTS  A = ψ² + t·t, B = Δλ ψ² + t·(d + r),
// C = (ψ Δλ)² - Δl² + (d + r)·(d + r), D = B² - A C; empty sums for n <= 0.
void ARC_LENGTH_COEFFICIENTS(const int& n, Vec1<const double> t, Vec1<const double> r, Vec1<const double> d,
                             const double& dlambda, const double& psi, const double& dl, double& A, double& B,
                             double& C, double& D);

// ARC_LENGTH_ROOT_CHOICE  With k the control equation, v = t(k), c = d(k) +
// r(k), d1 = root1 v + c, d2 = c + root2 v: a positive control value takes
// root2 when d1 > 0 and d2 >= d1, or d1 <= 0 and d2 > 0; a zero or negative
// one when d1 <= 0 and d2 <= d1, or d1 > 0 and d2 < 0; else root1.
// status  out  0; 1 the control node or DOF has no equation (the record
//              cannot steer the step; chosen = root1, the driver refuses).
void ARC_LENGTH_ROOT_CHOICE(const double& root1, const double& root2, Vec1<const double> d, Vec1<const double> t,
                            Vec1<const double> r, const Array1<dyn::NodeData>& nodes, const LoadStepRecord& record,
                            double& chosen, int& status);

// ARC_LENGTH_UPDATE  r(i) += δλ t(i), then d(i) += r(i), i = 1..n.
void ARC_LENGTH_UPDATE(Vec1<double> d, Vec1<const double> t, Vec1<double> r, const double& delta_lambda,
                       const int& n);

// ARC_LENGTH_ANGLE  The angle between d and w = h t + d + r: 9999999.0 when
// |d||w| is 0, acos(d·w / |d||w|) when that is within [-1, 1], else π (the
// single-precision 3.14159) for d·w <= 0 and 0 otherwise.
void ARC_LENGTH_ANGLE(const int& n, double& angle, const double& h, Vec1<const double> d, Vec1<const double> t,
                      Vec1<const double> r);

}  // namespace statsolve
