// reportgen/core/case_readers.cpp, namespace rg
#include "reportgen/core/case_readers.h"

#include <algorithm>
#include <vector>

#include "display/wave_input.h"
#include "platform/num/array.h"
#include "structure/control/static_control_readers.h"
#include "casehub/dcalcl.h"
#include "structure/control/control_data.h"

namespace rg {

void LOCATE_DCALCL(int& status, int& step_count, float& calc_dt, std::array<int32_t, 3>& wave_use,
                   std::array<float, 3>& wave_max_acc, float& incidence_angle)
{
    int error = 0, n_steps = 0, method = 0, I5 = 0, I6 = 0, I7 = 0;
    double t2 = 0, dt = 0, beta = 0, R6 = 0, R7 = 0, R12 = 0;
    std::array<int32_t, 3> ground{};
    std::array<double, 3> factors{};
    std::array<double, 4> filter{};
    dyn::READ_DCALCL(error, n_steps, t2, dt, Vec1<int32_t>(ground.data(), 3), method, beta, R6,
                     Vec1<double>(factors.data(), 3), I5, R7, I6, Vec1<double>(filter.data(), 4), I7, R12);
    if (error != 0) {
        status = 1;
        return;
    }
    status = 0;
    // The reals are single precision on file; the count is the solvers'
    // own (whole steps, a quotient within rounding of one counting as it).
    calc_dt = float(dt);
    step_count = casehub::run_step_count(0.0, double(float(t2)), double(calc_dt));
    wave_use = ground;
    for (std::size_t d = 0; d < 3; ++d) wave_max_acc[d] = float(factors[d]);
    if (method != 1) incidence_angle = float(R12);
}

void GET_SOUTCL(int& status, int& interval, int& count2, int& selector4, int& count3, int& selector5)
{
    int err = 0, step_interval = 0, load_node = 0, load_direction = 0, displacement_node = 0,
        displacement_direction = 0, i16 = 0, i17 = 0, i18 = 0, i19 = 0, i20 = 0, i21 = 0, i22 = 0, i23 = 0, zero = 0,
        i25 = 0, i26 = 0, i27 = 0, i24 = 0;
    double real1 = 0, real2 = 0;
    std::array<int32_t, 11> list{};
    statsolve::READ_SOUTCL(err, step_interval, load_node, load_direction, displacement_node, displacement_direction,
                           real1, Vec1<int32_t>(list.data(), list.size()), i16, i17, i18, i19, real2, i20, i21, i22,
                           i23, zero, i25, i26, i27, i24);
    if (err != 0) {
        status = 1;
        return;
    }
    status = 0;
    interval = step_interval;
    count2 = load_node;
    count3 = displacement_node;
    selector4 = load_direction;
    selector5 = displacement_direction;
}

namespace {

// The stages of scontl through the static core's reader, cut to the
// interval; false when it refuses.
struct ScontlRead {
    int imperfection = 0, i28 = 0, nm_load = 0, nm_disp = 0;
    double amp = 0;
    std::vector<double> amps = std::vector<double>(2 * statsolve::MAX_LOAD_STAGES, 0.0);
    std::vector<int32_t> steps = std::vector<int32_t>(statsolve::MAX_LOAD_STAGES, 0);
    std::vector<int32_t> disp = std::vector<int32_t>(3 * statsolve::MAX_DISP_STAGES, 0);
    std::vector<double> disp_amps = std::vector<double>(statsolve::MAX_DISP_STAGES, 0.0);
};

bool read_scontl(const int& interval, ScontlRead& r)
{
    int err = 0, i30 = 0, it = 0, n_roop = 0, method = 0, jikuzero = 0, i53 = 0;
    double r_eps = 0, beta = 0, jikuzero_alph = 0;
    // Any analysis but linear buckling (5) reads the stages.
    const int analysis_type = 1;
    statsolve::READ_SCONTL(err, analysis_type, r.imperfection, r.amp, r.i28, r.nm_load,
                           Mat1<double>(r.amps.data(), statsolve::MAX_LOAD_STAGES, 2), Vec1<int32_t>(r.steps),
                           r.nm_disp, Mat1<int32_t>(r.disp.data(), statsolve::MAX_DISP_STAGES, 3),
                           Vec1<double>(r.disp_amps), i30, it, r_eps, n_roop, method, beta, jikuzero, jikuzero_alph,
                           i53, interval);
    return err == 0;
}

StaticStageTable load_stages(const ScontlRead& r, int divisor, int& sum)
{
    StaticStageTable stages;
    stages.n_load = r.nm_load;
    stages.n_disp = r.nm_disp;
    sum = 0;
    for (int k = 1; k <= r.nm_load; ++k) {
        const std::size_t s = std::size_t(k - 1);
        stages.steps[s] = r.steps[s] / divisor;
        stages.ratios[s] = {r.amps[s], r.amps[s + statsolve::MAX_LOAD_STAGES]};
        sum += stages.steps[s];
    }
    return stages;
}

}  // namespace

void GET_SCONTL_STEPS(int& status, int& integer1, double& real1, int& integer28, int& stage_sum, int& spare,
                      const int& interval, StaticStageTable& stages)
{
    (void)spare;
    ScontlRead r;
    if (!read_scontl(interval, r)) {
        status = 1;
        return;
    }
    status = 0;
    integer1 = r.imperfection;
    real1 = r.amp;
    integer28 = r.i28;
    stages = load_stages(r, 1, stage_sum);
}

void GET_SOUTCL_QD(int& status, int& interval, int& count2, int& selector4, int& count3, int& selector5)
{
    GET_SOUTCL(status, interval, count2, selector4, count3, selector5);
}

void GET_SCONTL_STEPS_QD(int& integer1, double& real1, int& integer28, int& stage_sum, int& disp_sum,
                         const int& interval, StaticStageTable& stages, DispStageTable& disp_stages, int& status)
{
    ScontlRead r;
    if (!read_scontl(interval, r)) {
        status = 1;
        return;
    }
    status = 0;
    integer1 = r.imperfection;
    real1 = r.amp;
    integer28 = r.i28;
    // Steps cut to multiples of the interval, divided by it: stored steps.
    const int divisor = r.nm_load > 0 || r.nm_disp > 0 ? interval : 1;
    stages = load_stages(r, divisor, stage_sum);
    disp_stages = DispStageTable{};
    disp_sum = 0;
    for (int k = 1; k <= r.nm_disp; ++k) {
        const std::size_t s = std::size_t(k - 1);
        auto& d = disp_stages.stages[s];
        d = {r.disp[s] / divisor, r.disp[s + statsolve::MAX_DISP_STAGES], r.disp[s + 2 * statsolve::MAX_DISP_STAGES]};
        disp_stages.amplitudes[s] = r.disp_amps[s] * double(interval);
        disp_sum += d[0];
    }
}

void READ_CASE_TITLE16(const dyn::disp::DisplayCase& c, const int& direction, std::string& text, const int& length,
                       int& spare, int& status)
{
    (void)spare;
    text.assign(std::size_t(std::max(length, 0)), ' ');
    status = 1;
    std::string title;
    int n = 0;
    float dt = 0.0f;
    const std::array<int32_t, 3> flags{1, 1, 1};
    int read = 1;
    if (direction >= 0 && direction <= 2)
        dyn::disp::READ_WAVE_HEADER(c, direction + 1, n, dt, flags, read, title);
    if (read == 0) {
        status = 0;
        text.replace(0, std::min<std::size_t>({15, title.size(), text.size()}), title, 0,
                     std::min<std::size_t>({15, title.size(), text.size()}));
    }
    std::size_t end = text.find_last_not_of(' ');
    end = end == std::string::npos ? 0 : end + 1;
    if (end < text.size()) text[end] = '\0';
}

}  // namespace rg
