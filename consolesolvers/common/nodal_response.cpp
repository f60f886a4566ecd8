/*
 * Writes one step's nodal response from the solution vectors to whichever result files are open.
 * Displacement, velocity and acceleration are handled in turn; in each pass a node's three
 * components are gathered through its freedom numbers, rotated if the node has its own axes, and
 * narrowed to 32 bits. The absolute acceleration has no vector of its own and is formed in the
 * acceleration pass.
 */
#include "consolesolvers/common/nodal_response.h"

#include "platform/recio/recio.h"

namespace con {

namespace {
// Unit of the open result file of a kind, 0 when it is not open.
int unit_of(const ResultUnits& units, int kind)
{
    // Slots start at kind 36, so kind 38 is index 2 and kind 48 index 12. A kind below 36 would
    // wrap to a huge index.
    const std::size_t i = static_cast<std::size_t>(kind - 36);
    return units.open[i] == 1 ? units.unit[i] : 0;
}
}  // namespace

void NODAL_RESPONSE_RECORDS_CON(const Array1<NodeData>& nodes, const int& n_point,
                                const ParameterRecord& parameter, Vec1<const double> d,
                                Vec1<const double> v, Vec1<const double> a,
                                const std::vector<double>& local_systems, const ResultUnits& units,
                                const std::array<double, 3>& ag, const int& skip)
{
    if (skip != 0) return;
    const int disp = unit_of(units, 38), vel = unit_of(units, 46), acc = unit_of(units, 45),
              absa = unit_of(units, 48);
    const Vec1<const double> vectors[3] = {d, v, a};
    const int files[3] = {disp, vel, acc};
    for (int q = 0; q < 3; ++q) {
        for (int node = 1; node <= n_point; ++node) {
            const NodeData& nd = nodes(node);
            double x[3], g[3];
            for (int c = 0; c < 3; ++c) {
                const int u = nd.dof[static_cast<std::size_t>(c)];
                // A freedom number of 0 or below has no entry in the vectors, so that component is
                // written as 0.
                x[c] = u > 0 ? vectors[q](u) : 0.0;
            }
            const bool local = parameter.n_local_coord != 0 && nd.local_coord != 0;
            if (local) MAT3_VEC_CON(mat3(local_systems, nd.local_coord), x, g);
            else std::copy(x, x + 3, g);
            const std::array<float, 3> out{static_cast<float>(g[0]), static_cast<float>(g[1]),
                                           static_cast<float>(g[2])};
            if (files[q] != 0) recio::write_record(files[q], out);
            if (q == 2 && absa != 0) {
                std::array<float, 3> sum;
                // ag is added after the rotation, so it must be in global axes. A rotated node is
                // rounded to 32 bits once, after the sum; any other adds ag to the already rounded
                // value and rounds again, so last digits can differ.
                for (int c = 0; c < 3; ++c)
                    sum[static_cast<std::size_t>(c)] =
                        local ? static_cast<float>(g[c] + ag[static_cast<std::size_t>(c)])
                              : static_cast<float>(out[static_cast<std::size_t>(c)] + ag[static_cast<std::size_t>(c)]);
                recio::write_record(absa, sum);
            }
        }
    }
}

}  // namespace con
