// statsolve/core/solver/increment_region.cpp
#include "statsolve/core/solver/increment_region.h"

#include <vector>

#include <omp.h>

#include "structure/casefiles/message_log.h"
#include "statsolve/core/solver/parallel_solver.h"

namespace statsolve {

void COMMIT_INCREMENT_STATIC(const IncrementModel& md, Vec1<double> disp_total, Vec1<const double> disp_step,
                             const int& n_equations, double& energy_sum, const std::function<void()>& output,
                             const int& n_threads, int& status)
{
    energy_sum = 0.0;
    status = 0;
    const std::int32_t type_analysis = md.control->type_analysis;
    const int threads = n_threads > 0 ? n_threads : 1;
    dyn::SpringFamilyStates none;
    dyn::SpringFamilyStates& two_node = md.two_node ? *md.two_node : none;
    if (!two_node_states_ready(*md.members, md.count, two_node)) {
        dyn::log_list(" Two-node member states not set up: members", md.count);
        status = CODE_TWO_NODE_STATES;
        return;
    }
    // The members left to the update pass, in member order: that pass
    // visits them alone instead of every member's record again.
    std::vector<int> deferred;
    deferred.reserve(static_cast<std::size_t>(md.count > 0 ? md.count : 0));
#pragma omp parallel num_threads(threads)
    {
        const auto update = [&](int m) {
            UPDATE_ELEMENT_STATES_STATIC(m, *md.control, type_analysis, *md.nodes, *md.members, *md.elements,
                                         disp_total, disp_step, md.member_end_axes, md.end_force_committed,
                                         *md.link_state, two_node, &energy_sum);
        };
        // A member whose update touches only its own records is updated
        // right after its stress pass, while its record is still in cache;
        // the others in the pass of their own, in member order.
#pragma omp single
        for (int m = 1; m <= md.count; ++m) {
            CAL_STRESS_ONE_STATIC(m, *md.members, *md.nodes, *md.elements, disp_total, disp_step, md.member_end_axes,
                                  *md.member_matrix, *md.link_state, two_node, energy_sum);
            if (state_update_own_member((*md.members)(m)))
                update(m);
            else
                deferred.push_back(m);
        }
#pragma omp single
        for (const int m : deferred) update(m);
        // The tangent pass below gathers disp_total: the increment is in it
        // before any member is gathered.
#pragma omp single
        ADD_VEC(disp_total, disp_step, n_equations);
#pragma omp sections
        {
#pragma omp section
            {
                if (output) output();
            }
#pragma omp section
            {
                for (int m = 1; m <= md.count; ++m) {
                    if ((*md.members)(m).member_code(5) == -1) continue;
                    int s = 0;
                    ELEMENT_STIFFNESS_ALL_STATIC(m, *md.control, type_analysis, *md.nodes, *md.parameter,
                                                 *md.member_matrix, *md.members, *md.elements, disp_total,
                                                 md.member_end_axes, *md.link_state, two_node, s);
                    if (s != 0) status = s;
                }
            }
        }
    }
}

}  // namespace statsolve
