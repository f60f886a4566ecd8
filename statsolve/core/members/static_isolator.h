// statsolve/core/members/static_isolator.h, namespace statsolve
// The static solver's forms of the isolator bearing's spring laws (element
// type 5, the multi-shear-spring bearing of isolator_element.h): one spring
// at a time, its values passed singly, so that the bilinear and modified
// bilinear laws can be driven and checked on their own. The bearing's
// state pass of a static run advances every spring through them (the
// Kikuchi model through the shared KIKUCHI_SPRING_STEP).
//
// A spring's loop: the elastic band between the upper and lower yield
// points (force, deformation), 2 Qy wide, on the first stiffness k1; past a
// band edge the spring runs on the second stiffness k2 (state 1 upward, 2
// downward); a reversal from a yielding branch makes the step's start the
// new band edge and, in ISO_BILINEAR_UPDATE itself, runs the step on with
// the tangent it started with. The bearing's pass (ISOLATOR_SPRINGS_STATIC)
// takes such a step as a reversal and the rest on the band
// (STEP_ON_THE_LAW), so that its springs end on their loops.
#pragma once

#include <cstdint>

#include "structure/arbitrary/arbitrary_isolator.h"
#include "structure/elements/isolator_element.h"
#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace statsolve {

// LINE_INTERSECTION  The point (x, y) where the line through (x1, y1) of
// slope1 meets the line through (x2, y2) of slope2 (y the ordinate, as
// force over deformation). A level second line (slope2 0) is met at y2.
// Returns false, leaving x and y as they are, for parallel lines (equal
// slopes), which meet nowhere or everywhere.
bool LINE_INTERSECTION(const double& y1, const double& x1, const double& slope1, const double& y2,
                       const double& x2, const double& slope2, double& y, double& x);

// ISO_BILINEAR_UPDATE  One step du of one bilinear spring.
// k1, k2, Qy         in      first and second stiffness, yield force (> 0).
// du                 in/out  the step's deformation increment; at a
//                            reversal it becomes k du / k1, the increment
//                            on the k1 line that gives the step's force.
// force, x           in/out  force and deformation: at the step's start in,
//                            at its end out.
// upper_force, upper_def, lower_force, lower_def
//                    in/out  the band edges.
// tangent            in/out  the tangent stiffness k.
// state              in/out  -1 starts the spring at the origin (x taken
//                            as 0); 0 elastic, 1 yielding up, 2 down.
// With Ft = force + k du: from state 0 (or any other value) a rise that
// reaches Ft >= upper_force yields (force = upper + (Ft - upper) k2 / k,
// tangent k2, state 1), a fall that reaches Ft <= lower_force yields down
// (state 2), otherwise force = Ft; in state 1 a rise (du >= 0) and in
// state 2 a fall (du <= 0) continue with force = Ft; the other sense is a
// reversal: the start (x0, F0) becomes the near band edge, the far one
// 2 Qy away on the k1 line, force = F0 + k du, tangent k1, state 0.
void ISO_BILINEAR_UPDATE(const double& k1, const double& k2, const double& Qy, double& du, double& force,
                         double& x, double& upper_force, double& upper_def, double& lower_force, double& lower_def,
                         double& tangent, int32_t& state);

// ISO_HYSTERESIS_STEP  One step of one modified bilinear spring: the
// bilinear step on the spring's current k1, k2, Qy, which the device
// tables rebuild (RUBBER_BILINEAR_PARAMETERS) when a reversal happens at a
// deformation beyond the largest amplitude so far (strictly beyond).
// k1_0, k2_0, Qy_0   in      the bearing's per-spring values: the start of
//                            a spring of state -1 (amplitude Qy_0 / k1_0,
//                            force there Qy_0).
// k1, k2, Qy         in/out  the spring's current values.
// amplitude, amplitude_force  in/out  the largest |deformation| at a
//                            reversal and |force| there.
// the rest as ISO_BILINEAR_UPDATE; devices, Hr, D, device, Kd, Qd, ratio
// and the direction sums go to the rebuild.
void ISO_HYSTERESIS_STEP(const double& k1_0, const double& k2_0, const double& Qy_0, double& k1, double& k2,
                         double& Qy, double& amplitude, double& amplitude_force, double& du, double& force,
                         double& x, double& upper_force, double& upper_def, double& lower_force, double& lower_def,
                         double& tangent, int32_t& state, const dyn::IsolationRecord& devices, const double& Hr,
                         const double& D, const int& device, const double& Kd, const double& Qd,
                         const double& ratio, const double& sum_abs_cos, const double& sum_cos2);

// ISOLATOR_SPRINGS_STATIC  Every spring i of one multi-spring bearing
// through a converged step: du = dy c_i + dz s_i from the start x = y c_i +
// z s_i by `law` (2 ISO_HYSTERESIS_STEP, 3 the Kikuchi model, any other
// ISO_BILINEAR_UPDATE) with the bearing's device values; Fy, Fz out: the
// springs' resultant Σ F_i (c_i, s_i). The bilinear laws (all but 3) end on
// their loops at x + du, a step that reverses from a yielding branch
// included (STEP_ON_THE_LAW).
void ISOLATOR_SPRINGS_STATIC(const std::int32_t& law, dyn::IsolatorState& state, const double& dy, const double& dz,
                             const double& y, const double& z, const dyn::MultiSpringDirections& directions,
                             const dyn::IsolationRecord& devices, const double& Hr, const double& D, const int& device,
                             const double& Kd, const double& Qd, const double& ratio, double& Fy, double& Fz);

// ISOLATOR_SUBELEMENT_LAW_STATIC  ISOLATOR_SPRINGS_STATIC for an isolator
// element of an arbitrary member, with its record's law and values: the
// springs' law the static run gives its arbitrary members
// (dyn::IsolatorSpringLaw).
void ISOLATOR_SUBELEMENT_LAW_STATIC(dyn::IsolatorSubelement& record, const dyn::MultiSpringDirections& directions,
                                    const dyn::IsolationRecord& devices, const double& dy, const double& dz,
                                    const double& y, const double& z);

// UPDATE_STATE_T05_STATIC  The bearing after a converged step of an
// elasto-plastic static run: every spring i takes du = Δy c_i + Δz s_i
// from the start x = y c_i + z s_i (Δy, Δz, y, z the j-end minus i-end
// translations of the increment du and of the totals d at its start, member
// axes) by the element's law (NM_TYPE 2 ISO_HYSTERESIS_STEP, 3 the Kikuchi
// model, any other ISO_BILINEAR_UPDATE); the bearing's shear forces Σ F_i
// (c_i, s_i) go to state_block 2, 3 and 8, 9.
void UPDATE_STATE_T05_STATIC(dyn::MemberData& member, const dyn::ElementData& element, dyn::IsolatorState& state,
                             Vec1<const double> du, Vec1<const double> d,
                             const dyn::MultiSpringDirections& directions, const dyn::IsolationRecord& devices);

}  // namespace statsolve
