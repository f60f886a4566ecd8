// reportgen/core/waves.cpp, namespace rg
#include "reportgen/core/waves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/wave_input.h"
#include "numeric/spectral/sdof.h"
#include "platform/num/array.h"

namespace rg {

namespace {

// The display reader's direction: 1 X, 2 Y, 3 UD.
int display_direction(int direction) { return direction == 1 || direction == 2 ? direction : 3; }

// (axis maximum, tick) of the report's axis table.
constexpr std::array<std::array<float, 2>, 44> AXIS_TABLE{{
    {0.002f, 0.0005f}, {0.005f, 0.001f}, {0.01f, 0.005f}, {0.03f, 0.005f}, {0.05f, 0.01f}, {0.1f, 0.02f},
    {0.2f, 0.05f}, {0.3f, 0.1f}, {0.4f, 0.1f}, {0.5f, 0.1f}, {0.6f, 0.2f}, {0.7f, 0.1f}, {0.8f, 0.2f},
    {0.9f, 0.3f}, {1, 0.2f}, {2, 0.5f}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 1}, {8, 2}, {9, 3}, {10, 5},
    {12, 4}, {15, 5}, {20, 5}, {30, 10}, {40, 10}, {50, 10}, {80, 20}, {100, 20}, {200, 50}, {300, 100},
    {400, 100}, {500, 100}, {700, 100}, {1000, 200}, {2000, 500}, {3000, 1000}, {4000, 1000}, {5000, 1000},
    {8000, 2000}, {10000, 5000},
}};

}  // namespace

// Any direction other than 1 or 2 counts as UD, the same folding as display_direction, so kind and
// reader direction stay in step.
int report_wave_kind(int direction) { return direction == 1 ? 57 : direction == 2 ? 58 : 59; }

// Reads into locals first, so a status of 1 leaves dt and name as the caller had them and N at 0.
void READ_INPUT_WAVE_HEADER_REPORT(const dyn::disp::DisplayCase& c, const int& direction, int& N, float& dt,
                                   const std::array<int32_t, 3>& wave_use, int& status, std::string& name)
{
    N = 0;
    status = 1;
    const int d = display_direction(direction);
    // d is within 1..3 whatever direction holds, which keeps this index inside wave_use.
    if (wave_use[std::size_t(d - 1)] != 1 || c.input_flag(report_wave_kind(direction)) != 1) return;
    std::string title;
    int n = 0, read = 1;
    float step = 0.0f;
    dyn::disp::READ_WAVE_HEADER(c, d, n, step, wave_use, read, title);
    if (read != 0) return;
    N = n;
    dt = step;
    const std::string full = c.name(report_wave_kind(direction));
    // An all-blank name has no last non-blank character and becomes empty; otherwise "x.wav"
    // padded to 50 keeps its first 5 characters.
    name = full.substr(0, full.find_last_not_of(' ') == std::string::npos ? 0 : full.find_last_not_of(' ') + 1);
    // Judged after N, dt and name are set, so that status 2 still hands them over. The negated
    // test also catches a NaN step.
    status = (n > MAX_WAVE_POINTS || !(step > 0.0f)) ? 2 : 0;
}

// The leading zeros are written before anything can fail, so a refusal still clears them; the rest
// of values and dt change only on success.
void READ_INPUT_WAVE_REPORT(const dyn::disp::DisplayCase& c, int& status, const int& direction,
                            std::span<double> values, const int& z, float& dt, int& code)
{
    status = 1;
    code = 0;
    // A negative z counts as 0 and one past the end as the whole array, which keeps the fill in
    // bounds.
    const std::size_t lead = std::size_t(std::clamp<long long>(z, 0, (long long)values.size()));
    std::fill(values.begin(), values.begin() + std::ptrdiff_t(lead), 0.0);
    const int d = display_direction(direction);
    // The caller's direction switches play no part here, so all three are passed as on.
    const std::array<int32_t, 3> all{1, 1, 1};
    std::string title;
    int n = 0, header = 1;
    float step = 0.0f;
    dyn::disp::READ_WAVE_HEADER(c, d, n, step, all, header, title);
    if (header != 0) {
        code = c.input_flag(report_wave_kind(direction)) != 1 ? 1 : 2;
        return;
    }
    // With 1000 places, z = 200 and n = 900 the sum 1100 does not fit and gives code 3. The sign
    // is tested first because a negative n would turn into a huge size_t.
    if (n < 0 || lead + std::size_t(n) > values.size()) {
        code = 3;
        return;
    }
    // One extra element keeps the buffer from being empty when n is 0.
    std::vector<float> buffer(std::size_t(n) + 1, 0.0f);
    int read = 1, open_error = 0;
    dyn::disp::READ_WAVE_NORMALISED(c, read, d, Vec1<float>(buffer), n, 0, step, open_error);
    // An open error is looked at before read, so a file that cannot be opened is not reported as
    // code 3.
    if (open_error != 0) {
        code = open_error == 1 ? 1 : 2;
        return;
    }
    if (read != 0) {
        code = 3;
        return;
    }
    // With z = 200 the first value goes to values[200], directly after the zeros.
    for (int i = 1; i <= n; ++i) values[lead + std::size_t(i - 1)] = double(buffer[std::size_t(i - 1)]);
    dt = step;
    status = 0;
}

void NICE_SCALE_REPORT(std::span<const float> values, const int& n, const int& stride, const int& index,
                       float& maximum, float& axis_max, float& tick)
{
    maximum = 0.0f;
    // The long long counter makes index + k * stride a 64-bit sum, so a large stride cannot
    // overflow int.
    for (long long k = 0; k < n; ++k) {
        const long long at = index + k * stride;
        if (at < 0 || at >= (long long)values.size()) continue;
        // A NaN entry compares false and leaves the maximum as it was.
        maximum = std::max(maximum, std::fabs(values[std::size_t(at)]));
    }
    if (maximum > 1.0f) {
        // The tops ascend, so the first one not below the maximum is the tightest: 350 gives (400,
        // 100), and exactly 400 stays at 400.
        for (const auto& [top, step] : AXIS_TABLE)
            if (top >= maximum) {
                axis_max = top;
                tick = step;
                return;
            }
        // Reached when no top is large enough: 12000 gives an axis to 12000 with ticks of 2400.
        axis_max = maximum;
        tick = maximum / 5.0f;
    } else if (maximum > 0.6f) {
        axis_max = 1.0f;
        tick = 0.5f;
    } else {
        // Also taken for a maximum of 0, as with no entries, so the axis never has zero length.
        axis_max = 0.6f;
        tick = 0.3f;
    }
}

void REPORT_RESPONSE_SPECTRUM(const double& h, std::span<const double> wave, const float& dt, const int& N,
                              const double& start, const double& end, std::vector<double>& T, std::vector<double>& f,
                              std::vector<double>& Sa, std::vector<double>& Sv, std::vector<double>& Sd, int& status)
{
    // Sized before the views below are made, since resizing a vector afterwards could leave them
    // pointing at freed storage.
    for (auto* v : {&T, &f, &Sa, &Sv, &Sd}) v->assign(std::size_t(REPORT_SPECTRUM_POINTS), 0.0);
    const double step = dt;
    // n counts intervals, one fewer than the points: from 0.02 to 5.02 s, 200 steps of 0.025 s
    // give 201 periods.
    const int n = REPORT_SPECTRUM_POINTS - 1, period_axis = 0, linear = 0;
    num::MAKE_PERIOD_AXIS(h, Vec1<const double>(wave.data(), wave.size()), step, N, Vec1<double>(T), Vec1<double>(f),
                          Vec1<double>(Sa), Vec1<double>(Sv), Vec1<double>(Sd), start, end, n, period_axis, linear,
                          status);
}

}  // namespace rg
