// statsolve/core/model/loads_geometry.h, namespace statsolve
// The last steps of the static input stage: nodal masses, member axes and
// end axes, the skyline profile and the point-load vector (the point loads
// of the static load cases themselves are read by
// structure/model/static_loads.h). Matrices are 3 x 3, nine reals column by
// column; a member axes matrix holds the member's local axes as rows.
#pragma once

#include <cstdint>
#include <span>

#include "structure/model/model_records.h"
#include "numeric/skyline_order.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace statsolve {

// GET_MASS_STATIC  The mass file open on unit 5: a count, then node number
// and two weights per record (mass = weight / 980, g = 980 cm/s²).
// code  out  0 read; 1 a malformed or missing record, or a node number
//            outside 1..n_point (logged, nothing stored for it); records
//            before it stay stored.
void GET_MASS_STATIC(int& code, Vec1<dyn::NodeData> Node_data, const ParameterRecord& counts);

// MEMBER_DIRECTION_ANGLES_STATIC  Elevation and azimuth (degrees) of the
// vector j-node - i-node, formed in degrees in double precision
// (numeric::member_direction_degrees): exact multiples of 90 for a member
// along a global axis. A member rising towards j has a negative
// elevation; a vertical one -90 (dz > 0) or 90 with azimuth 0.
void MEMBER_DIRECTION_ANGLES_STATIC(const double& dx, const double& dy, const double& dz,
                                    double& elevation, double& azimuth);

// SET_MEMBER_AXES_STATIC  Axes matrix of every member (9 reals per member)
// from its end nodes and its principal-axis rotation.
void SET_MEMBER_AXES_STATIC(Vec1<double> member_axes, const ParameterRecord& counts,
                            const Array1<dyn::NodeData>& Node_data, const Array1<dyn::MemberData>& Member_data);

// MEMBER_END_AXES_STATIC  Two end matrices per member (18 reals): member
// axes x the end node's local system, or the member axes where the node has none.
void MEMBER_END_AXES_STATIC(Vec1<double> end_axes, Vec1<const double> member_axes,
                            Vec1<const double> node_axes, const ParameterRecord& counts,
                            const Array1<dyn::MemberData>& Member_data);

// SKYLINE_STATISTICS_STATIC  Diagonal addresses of the skyline storage
// (n_unknown + 1 entries, [0] = 0), n_skyline and mean_width (n_skyline /
// n_unknown; 0 when there are no unknowns), logged under
// "スカイライン行列の情報".
void SKYLINE_STATISTICS_STATIC(std::span<std::int32_t> diag, ParameterRecord& counts,
                               const Array1<dyn::MemberData>& Member_data);
// The same in the kernel's order and kernel of the unknowns
// (dyn::SKYLINE_PROFILE with an order: the supernodal kernel where its
// factor stores fewer terms than the best profile): the drivers hold their
// skyline matrices in the layout of diag with `order`.
void SKYLINE_STATISTICS_STATIC(std::span<std::int32_t> diag, ParameterRecord& counts,
                               const Array1<dyn::MemberData>& Member_data, numeric::SkylineOrder& order);

// PSEUDO_STATIC_LOAD_STATIC  Load vector of the three cases (3 reals per
// equation, the case fastest), cleared and then summed from the load table
// of the active cases: loads of a node with a local system are turned into
// global components (Lᵀ F); loads of a rigid-floor slave are moved to its
// master (Mz + o1 Fx + o2 Fy); restrained freedoms take nothing.
void PSEUDO_STATIC_LOAD_STATIC(const dyn::LoadPointTable& table, const ParameterRecord& counts,
                               const ControlRecord& control, const Array1<dyn::NodeData>& Node_data,
                               Vec1<double> load_vector, Vec1<const double> node_axes);

}  // namespace statsolve
