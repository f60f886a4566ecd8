// statview/shell/scontl_stages.cpp, namespace statview
#include "statview/shell/scontl_stages.h"

#include "structure/control/static_control_readers.h"

namespace statview {

// Reads into locals and fills `stages` only once the reader has reported success, which is how a
// failed read leaves the caller's earlier stages alone. Reader outputs without a field in
// ScontlStages are dropped here.
int read_scontl_stages(int interval, ScontlStages& stages)
{
    int err = 0, init = 0, pattern = 0, nm_load = 0, nm_disp = 0, integer30 = 0, it = 0, n_roop = 0, method = 0,
        jikuzero = 0, integer53 = 0;
    double amp = 0.0, r_eps = 0.0, beta = 0.0, jikuzero_alph = 0.0;
    // Sized to the stage limits before the call, since the reader is handed views of these arrays
    // and fills them in place.
    Matrix1<double> load_amps(statsolve::MAX_LOAD_STAGES, 2, 0.0);
    std::vector<std::int32_t> load_steps(statsolve::MAX_LOAD_STAGES, 0);
    Matrix1<std::int32_t> disp_stages(statsolve::MAX_DISP_STAGES, 3, 0);
    std::vector<double> disp_amps(statsolve::MAX_DISP_STAGES, 0.0);
    // Any analysis type but linear buckling: the stages are read as written.
    const int analysis_type = 1;
    statsolve::READ_SCONTL(err, analysis_type, init, amp, pattern, nm_load, load_amps.view(),
                           Vec1<std::int32_t>(load_steps.data(), load_steps.size()), nm_disp, disp_stages.view(),
                           Vec1<double>(disp_amps.data(), disp_amps.size()), integer30, it, r_eps, n_roop, method,
                           beta, jikuzero, jikuzero_alph, integer53, interval);
    if (err != 0) return err;
    stages.init_imperfection = init;
    stages.amp_imperfection = amp;
    stages.pattern = pattern;
    stages.load_count = nm_load;
    // The arrays keep their full sizes after the move, so load_count and disp_count, not the array
    // sizes, tell how many stages are in use.
    stages.load_amps = std::move(load_amps);
    stages.load_steps = std::move(load_steps);
    stages.disp_count = nm_disp;
    stages.disp_stages = std::move(disp_stages);
    stages.disp_amps = std::move(disp_amps);
    return 0;
}

}  // namespace statview
