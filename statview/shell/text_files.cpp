/*
 * Fills the static result store from text files and counts the load steps a stopped run left
 * behind. Each load_ function returns at once when its flag in the store is set; otherwise it
 * calls its READ_ function and sets the flag only on status 0. The readers start from status 1 and
 * lower it to 0 only after a whole read, so an early return reports failure by itself. Files are
 * reached through fixed unit numbers, and READ_PD_S and WrittenStepCount share PD_UNIT, so a unit
 * opened here is closed again before its function returns.
 */
#include "statview/shell/text_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "presenter/shell/result_files.h"
#include "platform/recio/recio.h"
#include "structure/output/maxima_files.h"
#include "structure/output/result_layout.h"
#include "statview/shell/step_files.h"

namespace statview {

// Works on a local curve and local extremes and hands them over only at the end. With N = 3 and
// the lines (1, 0) and (2, -4), the peak is 4, the curve becomes 0.25, 0.5, 0 for S1 and 0, -1, 0
// for S2, and pd_stats becomes -1, 0.5, 4, 4.
void READ_PD_S(const dynview::DynCase& c, const int& N, std::vector<float>& pd_curve, int& status,
               std::array<float, 4>& pd_stats, std::string* why)
{
    status = 1;
    const auto fault = [&](long record) {
        if (why) *why = kind_file_fault(c, KIND_PD_S, record, "the step and the two load factors S1, S2");
    };
    if (!open_kind_file(c, KIND_PD_S, PD_UNIT, false)) return fault(0);
    const auto n = static_cast<std::size_t>(std::max(N, 0));
    std::vector<float> curve(2 * n, 0.0f);
    // Both extremes start at 0, so the range handed out includes zero even when the factors all
    // have one sign: factors from 1 to 3 give a smallest value of 0, not 1.
    float smallest = 0.0f, largest = 0.0f;
    for (std::size_t j = 0; j < n; ++j) {
        float s1 = 0.0f, s2 = 0.0f;
        const int o = statsolve::READ_LOAD_FACTOR_LINE_STATIC(PD_UNIT, s1, s2);
        // The end of the file is no fault: the steps after it keep the zeros the curve was filled
        // with, and the read still ends with status 0.
        if (o == -1) break;
        if (o != 0 || !std::isfinite(s1) || !std::isfinite(s2)) {
            // The record number is asked for before the close, while the unit still has a position
            // in the file.
            const long record = recio::record_of(PD_UNIT);
            (void)recio::try_close(PD_UNIT);
            // Kept at 1 or above, because record 0 is what the branch for a file that did not open
            // passes.
            return fault(std::max(record, 1L));
        }
        curve[j] = s1;
        curve[n + j] = s2;
        smallest = std::min({smallest, s1, s2});
        largest = std::max({largest, s1, s2});
    }
    (void)recio::try_close(PD_UNIT);
    status = 0;
    const float peak = std::max(std::fabs(smallest), std::fabs(largest));
    pd_stats[2] = peak;
    // Dividing by a peak of 0 would turn a curve of zeros into NaN.
    if (peak != 0.0f) {
        pd_stats[3] = peak;
        for (float& v : curve) v /= peak;
        smallest /= peak;
        largest /= peak;
    }
    pd_stats[0] = smallest;
    pd_stats[1] = largest;
    pd_curve = std::move(curve);
}

int load_pd_curve(const dynview::DynCase& c, int n_result_steps, StaticResultStore& store, std::string* why)
{
    // A loaded curve is returned whatever n_result_steps is now, so a new step count takes effect
    // only once the flag has been cleared.
    if (store.pd_loaded) return 0;
    int status = 1;
    READ_PD_S(c, n_result_steps, store.pd_curve, status, store.pd_stats, why);
    store.pd_loaded = status == 0;
    return status;
}

int WrittenStepCount(const dynview::DynCase& c, int planned)
{
    const bool pd = open_kind_file(c, KIND_PD_S, PD_UNIT, false);
    // The second file is tried only when the first did not open, so PD_UNIT is never asked to hold
    // both.
    if (!pd && !open_kind_file(c, KIND_ENGY_S, PD_UNIT, false)) return -1;
    int written = 0;
    // A plan of 0 or less reads no line and gives 0, which stays distinct from the -1 for no file.
    while (written < planned) {
        float s1 = 0.0f, s2 = 0.0f;
        std::array<float, 6> line{};
        const int o = pd ? statsolve::READ_LOAD_FACTOR_LINE_STATIC(PD_UNIT, s1, s2)
                         : statsolve::READ_ENERGY_LINE_STATIC(PD_UNIT, line);
        if (o != 0) break;
        ++written;
    }
    (void)recio::try_close(PD_UNIT);
    return written;
}

void READ_MODE_S(const dynview::DynCase& c, std::vector<float>& mode_shape, const int& n_point, float& scale,
                 const int& g, int& status, double& load_factor, std::string* why)
{
    status = 1;
    if (g < 1) return;
    scale = 0.1f;
    if (!open_kind_file(c, KIND_MODE_S, MODE_UNIT, false)) {
        if (why) *why = kind_file_fault(c, KIND_MODE_S, 0, {});
        return;
    }
    const auto nodes = static_cast<std::size_t>(std::max(n_point, 0));
    // The table grows but never shrinks: one that is already large enough keeps its size and
    // whatever stands beyond the first 3 x n_point values.
    if (mode_shape.size() < 3 * nodes) mode_shape.assign(3 * nodes, 0.0f);
    double factor = 0.0;
    long line = 0;
    // The lambda lets a failure leave both loops with one return, so that the unit is closed in a
    // single place below.
    const bool whole = [&] {
        for (int i = 1; i <= g; ++i) {
            std::int32_t number = 0;
            ++line;
            const recio::Result head = recio::try_read(MODE_UNIT, "*", number, factor);
            // An end of file counts as "too few modes" only here, at a heading; an end among the
            // node lines is reported as a damaged line.
            if (head.end()) {
                if (why)
                    *why = dynview::MAKE_FILE_PATH(c, KIND_MODE_S) + ": the file holds " + std::to_string(i - 1) +
                           " modes; mode " + std::to_string(g) + " was asked for";
                return false;
            }
            if (!head.ok() || !std::isfinite(factor)) {
                if (why) *why = kind_file_fault(c, KIND_MODE_S, line, "the mode number and its finite load factor");
                return false;
            }
            for (std::size_t j = 0; j < nodes; ++j) {
                std::int32_t node = 0;
                std::array<float, 3> v{};
                ++line;
                if (!recio::try_read(MODE_UNIT, "(I5,3F10.5)", node, v).ok()) {
                    if (why)
                        *why = kind_file_fault(c, KIND_MODE_S, line,
                                               "node " + std::to_string(j + 1) + " of mode " + std::to_string(i) +
                                                   ": its number (5 columns) and three translations (10 columns "
                                                   "each)");
                    return false;
                }
                // The row follows from the line's place within the mode, not from the node number
                // read, so the lines must come in the order of the table.
                std::copy(v.begin(), v.end(), mode_shape.begin() + static_cast<std::ptrdiff_t>(3 * j));
            }
        }
        return true;
    }();
    (void)recio::try_close(MODE_UNIT);
    if (!whole) return;
    status = 0;
    load_factor = factor;
}

void READ_BETA_D_STATIC(const dynview::DynCase& c, std::vector<float>& A, std::vector<float>& B,
                        std::vector<float>& C, int& status, const int& n, std::string* why)
{
    status = 1;
    const auto rows = static_cast<std::size_t>(std::max(n, 0));
    // The caller must size the tables for n members beforehand, as load_member_maxima does;
    // smaller ones never reach the reader and leave status at 1.
    if (A.size() >= 5 * rows && B.size() >= 2 * rows && C.size() >= 20 * rows) {
        std::array<float, 10> extremes{};
        dyn::READ_MAX_SPRING_STRESS(dynview::result_case_of(c.files), A, B, C, status, n, extremes);
    }
    if (status == 0 || !why) return;
    // The reader says no more than that it failed: whether the file is
    // there to open tells a missing file from a damaged one.
    if (!open_kind_file(c, KIND_BETA_D, BETA_UNIT, false)) {
        *why = kind_file_fault(c, KIND_BETA_D, 0, {});
        return;
    }
    (void)recio::try_close(BETA_UNIT);
    char expected[160];
    std::snprintf(expected, sizeof expected,
                  ": the plastic functions, axial forces and bending moments of members 1 to %d are not all there", n);
    *why = dynview::MAKE_FILE_PATH(c, KIND_BETA_D) + expected;
}

int load_member_maxima(const dynview::DynCase& c, int n_member, StaticResultStore& store, std::string* why)
{
    if (store.max_stress_loaded) return 0;
    const auto n = static_cast<std::size_t>(std::max(n_member, 0));
    std::vector<float> A, B, C;
    // The tables are allocated and filled as locals and moved into the store only after a good
    // read, so neither a lack of memory nor a bad file disturbs what the store holds.
    try {
        A.assign(5 * n, 0.0f);
        B.assign(2 * n, 0.0f);
        C.assign(20 * n, 0.0f);
    } catch (const std::bad_alloc&) {
        return 2;
    }
    int status = 1;
    READ_BETA_D_STATIC(c, A, B, C, status, n_member, why);
    if (status != 0) return status;
    store.max_plastic = std::move(A);
    store.max_axial = std::move(B);
    store.max_bending = std::move(C);
    store.max_stress_loaded = true;
    return 0;
}

std::string StaticStoppedRunText(int written, int planned, int output_interval)
{
    const int k = std::max(output_interval, 1);
    char text[240];
    // The -1 that WrittenStepCount gives when no file opens would take this branch as well.
    if (written < 1)
        std::snprintf(text, sizeof text, "The analysis stopped before its first load step (of %d) was written.",
                      planned * k);
    else if (k == 1)
        std::snprintf(text, sizeof text, "The analysis stopped at load step %d of %d: the windows show the %d steps "
                      "written.", written, planned, written);
    else
        std::snprintf(text, sizeof text,
                      "The analysis stopped at load step %d of %d (stored step %d of %d): the windows show the %d "
                      "steps written.",
                      written * k, planned * k, written, planned, written);
    return text;
}

}  // namespace statview
