/*
 * Prepares the member axes, the skyline profile and the point-load vector, and passes the mass
 * read on. The mass, end-axes and profile routines hand over to the shared dyn code, while the
 * axes loop and the load summation do their work here. Member axes must exist before the end axes
 * are combined from them, and the load vector needs n_unknown and the nodes' equation numbers
 * already set. The functions keep no state of their own; results go into the caller's records.
 */
#include "statsolve/core/model/loads_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "numeric/transforms.h"
#include "structure/beams/member_transforms.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/mass_damping.h"
#include "structure/setup/member_geometry.h"
#include "structure/setup/numbering.h"

namespace statsolve {

void GET_MASS_STATIC(int& code, Vec1<dyn::NodeData> Node_data, const ParameterRecord& counts)
{
    dyn::Get_mass(code, Node_data, counts);
}

void MEMBER_DIRECTION_ANGLES_STATIC(const double& dx, const double& dy, const double& dz, double& elevation,
                                    double& azimuth)
{
    const numeric::MemberDirection<double> d = numeric::member_direction_degrees(dx, dy, dz);
    elevation = d.tilt;
    azimuth = d.azimuth;
}

// node_i and node_j index Node_data directly, so they must be valid node numbers before this runs.
void SET_MEMBER_AXES_STATIC(Vec1<double> member_axes, const ParameterRecord& counts,
                            const Array1<dyn::NodeData>& Node_data, const Array1<dyn::MemberData>& Member_data)
{
    for (int m = 1; m <= counts.memb; ++m) {
        const dyn::MemberData& mb = Member_data(m);
        const dyn::NodeData& a = Node_data(mb.node_i);
        const dyn::NodeData& b = Node_data(mb.node_j);
        double elevation = 0.0, azimuth = 0.0;
        MEMBER_DIRECTION_ANGLES_STATIC(b.x - a.x, b.y - a.y, b.z - a.z, elevation, azimuth);
        // Member m owns nine reals from 9 (m - 1) + 1, so member 2 fills 10 to 18.
        dyn::MEMBER_AXES_FROM_ANGLES(mb.rotation, elevation, azimuth, member_axes.sub(9 * (m - 1) + 1, 9));
    }
}

void MEMBER_END_AXES_STATIC(Vec1<double> end_axes, Vec1<const double> member_axes, Vec1<const double> node_axes,
                            const ParameterRecord& counts, const Array1<dyn::MemberData>& Member_data)
{
    dyn::COMBINE_NODE_LOCAL_AXES(end_axes, member_axes, node_axes, counts, Member_data);
}

namespace {

void log_profile(const ParameterRecord& counts)
{
    dyn::log_format("(/,A,/,A)", std::string(33, '-'), "スカイライン行列の情報");
    dyn::log_list("未知数：", counts.n_unknown);
    dyn::log_list("全項数：", counts.n_skyline);
    dyn::log_list("平均幅：", counts.mean_half_band);
}

}  // namespace

void SKYLINE_STATISTICS_STATIC(std::span<std::int32_t> diag, ParameterRecord& counts,
                               const Array1<dyn::MemberData>& Member_data)
{
    // The profile comes first because the log prints the counts this call leaves in the record.
    dyn::SKYLINE_PROFILE(diag, counts, Member_data);
    log_profile(counts);
}

void SKYLINE_STATISTICS_STATIC(std::span<std::int32_t> diag, ParameterRecord& counts,
                               const Array1<dyn::MemberData>& Member_data, numeric::SkylineOrder& order)
{
    dyn::SKYLINE_PROFILE(diag, counts, Member_data, order);
    log_profile(counts);
}

void PSEUDO_STATIC_LOAD_STATIC(const dyn::LoadPointTable& table, const ParameterRecord& counts,
                               const ControlRecord& control, const Array1<dyn::NodeData>& Node_data,
                               Vec1<double> load_vector, Vec1<const double> node_axes)
{
    // A negative n_unknown counts as 0; cast unclamped to an unsigned type it would become a huge
    // length.
    const std::size_t n = static_cast<std::size_t>(3) * static_cast<std::size_t>(std::max(counts.n_unknown, 0));
    for (std::size_t i = 1; i <= n && i <= load_vector.size(); ++i) load_vector(i) = 0.0;
    for (int c = 1; c <= 3; ++c) {
        if (control.load_point(c) == 0) continue;
        for (int j = 1; j <= counts.node; ++j) {
            const dyn::NodeData& nd = Node_data(j);
            double v[6];
            for (int d = 1; d <= 6; ++d) v[d - 1] = table(c, d, j);
            // A local system takes precedence: a node that has one is only turned, even when it
            // also belongs to a floor group.
            if (nd.local_system != 0) {
                const Vec1<const double> L = node_axes.sub(9 * (nd.local_system - 1) + 1, 9);
                double f[3], m[3];
                // Forces and moments turn separately, into f and m, so that v stays whole until
                // both products are formed.
                dyn::VEC3_BY_TRANSPOSE(Vec1<const double>(v, 3), Vec1<double>(f, 3), L);
                dyn::VEC3_BY_TRANSPOSE(Vec1<const double>(v + 3, 3), Vec1<double>(m, 3), L);
                for (int d = 0; d < 3; ++d) {
                    v[d] = f[d];
                    v[3 + d] = m[d];
                }
            } else if (nd.floor_group != 0) {
                const int carry_to_master = 2;
                dyn::RIGID_FLOOR_FORCE(carry_to_master, Vec1<double>(v, 6), nd.floor_offset(1), nd.floor_offset(2));
            }
            for (int d = 1; d <= 6; ++d) {
                const int e = nd.dof(d);
                // Only positive entries are equation numbers.
                if (e <= 0) continue;
                // Equation 4 in case 2 lands at 3 x 3 + 2 = 11. The values add up, so nodes
                // sharing an equation each contribute.
                load_vector(3 * static_cast<std::size_t>(e - 1) + static_cast<std::size_t>(c)) += v[d - 1];
            }
        }
    }
}

}  // namespace statsolve
