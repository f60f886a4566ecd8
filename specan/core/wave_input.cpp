/*
 * Reads a wave record in two calls steered by one status argument: 1 on entry asks for the values,
 * any other value opens the source and returns N and dt. READ_SYSDAT takes the path and the target
 * from the start-up file and hands the path to READ_WAVE_FILE_SA, which calls the generator's
 * reader. The target waits in kept_target between the calls, so the open step must come first for
 * the scaling to fit the record.
 */
#include "specan/core/wave_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "waves/wave_file.h"

namespace sa {

namespace {

constexpr int SYSDAT_UNIT = 9;

// The target kept between the two steps of READ_SYSDAT (the window thread
// alone calls these routines).
float kept_target = 0.0f;

// A number field: blank reads as 0; anything but one number is refused.
std::optional<double> field_number(std::string_view field, bool integer)
{
    const std::string t(text::trim(field));
    if (t.empty()) return 0.0;
    char* end = nullptr;
    const double v = integer ? double(std::strtol(t.c_str(), &end, 10)) : std::strtod(t.c_str(), &end);
    // The end pointer must have moved and must stand on the terminator: "12x" stops at x, and
    // "1.5" read as an integer stops at the point, so both are refused.
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

void READ_WAVE_FILE_SA(int& status, const std::string& path, const int& path_length, int& n, float& dt,
                       Vec1<float> acc)
{
    int mode = status == 1 ? 1 : 0;
    float maximum = 0.0f;
    if (mode == 0) {
        if (path_length > SA_PATH_WIDTH) {
            status = -1;
            return;
        }
        // A negative length must become 0 before the cast, or it would turn into a huge unsigned
        // count and take the whole path.
        const std::string field = text::fixed(path.substr(0, std::size_t(std::max(path_length, 0))), SA_PATH_WIDTH);
        qg::READ_WAVE_FILE(mode, field, SA_PATH_WIDTH, n, dt, acc, maximum);
    } else {
        qg::READ_WAVE_FILE(mode, std::string(), 0, n, dt, acc, maximum);
    }
    status = mode == 0 ? 0 : -1;
}

void READ_SYSDAT(int& status, std::string& path_out, int& n, float& dt, Vec1<float> acc, std::string& label_out,
                 float& amax_out, int& ivalue_out)
{
    if (status == 1) {
        READ_WAVE_FILE_SA(status, std::string(), 0, n, dt, acc);
        if (status != 0 || n < 1) return;
        float amax = 0.0f;
        for (int i = 1; i <= n; ++i) amax = std::max(amax, std::fabs(acc(i)));
        if (amax == 0.0f) return;
        amax_out = amax;
        if (kept_target == 0.0f) return;
        // With a target of 200 and a peak of 50 the factor is 4; amax_out still holds 50, the peak
        // before scaling.
        const float factor = kept_target / amax;
        for (int i = 1; i <= n; ++i) acc(i) *= factor;
        return;
    }
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (!recio::try_open(SYSDAT_UNIT, "sysdat", o).ok()) {
        status = -1;
        return;
    }
    std::string first, second;
    const bool read = recio::try_read_line(SYSDAT_UNIT, first).ok() && recio::try_read_line(SYSDAT_UNIT, second).ok();
    // Closed before the results are checked, so the early return below does not leave the unit
    // open.
    recio::close(SYSDAT_UNIT);
    const std::optional<double> target = field_number(text::get_field(first, 1, 12), false);
    const std::optional<double> code = field_number(text::get_field(first, 13, 4), true);
    if (!read || !target || !code) {
        status = -1;
        return;
    }
    kept_target = float(*target);
    amax_out = kept_target;
    ivalue_out = int(*code);
    path_out = text::get_field(second, 1, SA_PATH_WIDTH);
    label_out = text::get_field(first, 17, SA_LABEL_WIDTH);
    status = 0;
    READ_WAVE_FILE_SA(status, path_out, SA_PATH_WIDTH, n, dt, acc);
}

}  // namespace sa
