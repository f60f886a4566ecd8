// presenter/graphs/story_shear.cpp, namespace dynview
#include "presenter/graphs/story_shear.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "appkit/logic/plot.h"
#include "display/member_axes.h"
#include "display/static_display_model.h"
#include "structure/model/member_code.h"
#include "platform/num/convert.h"

namespace dynview {

// Member codes are split into kind, story and grid lines, and story members are selected by them;
// the resulting list drives the shear and drift history. CAL_STORY_SHEAR_DRIFT reads the list
// together with a StoryListing, which says where each story's entries end, and the result arrays
// that story_result_data gathers from the display model. It writes one block of (shear, drift)
// pairs per story. The last two functions serve the drawing of that history, choosing the marker's
// pair and formatting tick labels.
MemberCode split_member_code(std::int32_t code)
{
    const dyn::MemberCodeParts p = dyn::decode_member_code(code);
    MemberCode c;
    // A code that is not composite yields the default MemberCode, with none of its parts filled
    // in.
    if (!p.composite) return c;
    c.kind = p.kind;
    c.story = p.storey;
    c.grid_a = p.x_line;
    c.grid_b = p.y_line;
    c.last_digit = p.last_digit;
    return c;
}

void SPLIT_PACKED_NUMBER(const std::int32_t& code, int& result, const int& mode, const int& grid_b,
                         const int& grid_a, const int& story)
{
    const MemberCode c = split_member_code(code);
    // Modes 1 and 2 test the two grid lines; any other mode tests the story.
    if (mode == 1) result = c.grid_b == grid_b ? 1 : 0;
    else if (mode == 2) result = c.grid_a == grid_a ? 1 : 0;
    else result = c.story == story ? 1 : 0;
}

namespace {

// The kinds of each member class, one bit per kind: columns (1); braces,
// isolators, shear members and walls (4 to 7); both.
constexpr unsigned COLUMNS = 1u << 1;
constexpr unsigned BEARING = (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7);

// Kind k is bit 1u << k, so class 2 is 2 + 240 = 242. An unknown class gives an empty mask.
unsigned class_kinds(int member_class)
{
    if (member_class == 0) return COLUMNS;
    if (member_class == 1) return BEARING;
    if (member_class == 2) return COLUMNS | BEARING;
    return 0;
}

}  // namespace

void SELECT_STORY_MEMBERS(int& mode_count, const int& member_count, std::span<const std::int32_t> codes,
                          std::span<std::int32_t> list, const int& member_class, const int& direction,
                          const int& grid_line, const int& story)
{
    const dyn::StoreyLine line{grid_line != 0, direction, grid_line};
    mode_count = dyn::select_storey_members(codes, member_count, story, class_kinds(member_class), line,
                                            mode_count == 1 ? list : std::span<std::int32_t>{});
}

// For each stored step, sums the members' forces in the chosen direction into a story shear and
// averages their end displacements into a drift. Block r - 1 of the history belongs to ordinal r
// and holds n pairs. The maxima are taken last, so with drift_form 1 max_drift is a drift divided
// by height.
void CAL_STORY_SHEAR_DRIFT(std::span<float> history, float& max_drift, float& max_shear, const int& n,
                           const int& ns, const StoryResultData& d, const StoryListing& listing,
                           std::span<const std::int32_t> list, const int& direction, const int& drift_form)
{
    // The pairs are added to below, and every pair that is skipped must read as zero.
    std::fill(history.begin(), history.end(), 0.0f);
    max_drift = 0.0f;
    max_shear = 0.0f;
    if (n < 2 || ns < 1) return;
    // The blocks are limited by the room in the history: 60 floats with n = 10 hold 3 stories even
    // if ns is 5.
    const std::size_t blocks = std::min<std::size_t>(ns, history.size() / (2 * static_cast<std::size_t>(n)));
    const int comp = direction == 1 ? 1 : 0;
    const std::size_t nodes = d.node_count > 0 ? static_cast<std::size_t>(d.node_count) : 0;
    const std::size_t members = d.member_count > 0 ? static_cast<std::size_t>(d.member_count) : 0;
    const std::size_t disp_steps = nodes ? d.displacement.size() / (nodes * 3) : 0;
    auto stress_steps = [&](std::span<const float> f) { return members ? f.size() / (members * 5) : 0; };
    // The shortest of the five force arrays decides, so that one index is valid in all of them.
    const std::size_t force_steps =
        std::min({stress_steps(d.f1), stress_steps(d.f2), stress_steps(d.f3), stress_steps(d.f5), stress_steps(d.f6)});
    auto height = [&](std::size_t node) { return d.coordinates[3 * node + 2]; };

    for (int t = 1; t < n; ++t) {
        // Pair t shows stored step t - 1; pair 0 stays at zero as the curve's start.
        const std::size_t step = static_cast<std::size_t>(t - 1);
        int start = 0;
        for (int k = 0; k < listing.listed && k < 5; ++k) {
            // The ends are running positions in the list, 0 marking a story without members. Ends
            // of 4, 0 and 9 give the first story entries 0 to 3, the second none and the third 4
            // to 8.
            const int end = listing.ends[k];
            if (end == 0) continue;
            const int r = listing.ordinal[k];
            const int from = start;
            // The start moves on before the checks that may skip this story, or the next one would
            // take over its members.
            start = end;
            if (r < 1 || static_cast<std::size_t>(r) > blocks || step >= disp_steps) continue;
            float drift = 0.0f, shear = 0.0f;
            int counted = 0;
            for (int e = from; e < end && e < static_cast<int>(list.size()); ++e) {
                const std::size_t m = static_cast<std::size_t>(std::abs(list[e]));
                if (m < 1 || m > members || 2 * m > d.end_nodes.size()) continue;
                const std::size_t i = static_cast<std::size_t>(d.end_nodes[2 * (m - 1)]);
                const std::size_t j = static_cast<std::size_t>(d.end_nodes[2 * (m - 1) + 1]);
                if (i < 1 || j < 1 || i > nodes || j > nodes) continue;
                const float* u = d.displacement.data() + step * nodes * 3;
                const float delta = u[3 * (i - 1) + comp] - u[3 * (j - 1) + comp];
                // The drift is upper end minus lower end, whichever way the member was entered. If
                // i is the lower end and moves 1 while j moves 3, delta is -2 and the drift +2. At
                // equal heights i counts as the upper end.
                const bool i_upper = height(j - 1) <= height(i - 1);
                drift += i_upper ? delta : -delta;
                // A negative entry adds its drift but neither shear nor count. Entries 7 and -8
                // with drifts 0.3 and 0.2 thus give 0.5 over one counted member.
                if (list[e] <= 0) continue;
                ++counted;
                // The member is already counted here, so drift is still averaged for steps beyond
                // the end of the forces.
                if (step >= force_steps) continue;
                const std::size_t at = (step * members + (m - 1)) * 5;   // slot 1
                const std::size_t element = static_cast<std::size_t>(d.element_of[m - 1]);
                // A model flag of 2 takes the second and third components from f2 and f3 instead
                // of f5 and f6. An element number outside the table counts as not flagged.
                const bool fibre = element >= 1 && element <= d.model_flag.size() && d.model_flag[element - 1] == 2;
                dyn::disp::Point3 f{i_upper ? -d.f1[at] : d.f1[at], fibre ? d.f2[at] : d.f5[at],
                                    fibre ? d.f3[at] : d.f6[at]};
                dyn::disp::Point3 g{};
                dyn::disp::MULT_MAT3_VEC(std::span<const float, 9>(d.directions.data() + 9 * (m - 1), 9), f, g);
                shear += g[comp];
            }
            // Without a positive entry there is nothing to divide by, so the pair keeps its zeros.
            if (counted == 0) continue;
            // With r = 2, n = 100 and t = 5 this is pair 105, at float 210. Listed stories that
            // share an ordinal add up in the same block.
            float* pair = history.data() + 2 * ((static_cast<std::size_t>(r) - 1) * n + t);
            pair[0] += shear;
            pair[1] += drift / static_cast<float>(counted);
        }
    }
    if (drift_form == 1) {
        for (int k = 0; k < listing.listed && k < 5; ++k) {
            const int r = listing.ordinal[k];
            const float h = listing.height[k];
            // A story with no positive height keeps its undivided drift.
            if (listing.ends[k] == 0 || r < 1 || static_cast<std::size_t>(r) > blocks || !(h > 0.0f)) continue;
            float* block = history.data() + 2 * (static_cast<std::size_t>(r) - 1) * n;
            for (int t = 0; t < n; ++t) block[2 * t + 1] /= h;
        }
    }
    for (std::size_t s = 0; s < blocks; ++s)
        for (int t = 0; t < n; ++t) {
            const float* pair = history.data() + 2 * (s * n + t);
            max_shear = std::max(max_shear, std::fabs(pair[0]));
            max_drift = std::max(max_drift, std::fabs(pair[1]));
        }
}

StoryResultData story_result_data(const dyn::disp::StaticDisplayModel& m, int node_count, int member_count,
                                  std::span<const float> displacement,
                                  const std::array<std::vector<float>, 7>& spring_values)
{
    // The model's arrays and the displacements are viewed, not copied, so they must outlive the
    // result.
    StoryResultData d;
    d.node_count = node_count;
    d.member_count = member_count;
    d.coordinates = {m.node_xyz.data(), m.node_xyz.size()};
    d.end_nodes = {m.member_nodes.data(), m.member_nodes.size()};
    d.directions = {m.member_axis_matrix.data(), m.member_axis_matrix.size()};
    d.element_of = {m.member_element.data(), m.member_element.size()};
    d.model_flag = {m.elem_model_no.data(), m.elem_model_no.size()};
    d.displacement = displacement;
    d.f1 = spring_values[0];
    d.f2 = spring_values[1];
    d.f3 = spring_values[2];
    // The names count from 1 and the array from 0, so f5 is entry 4. Entries 3 and 6 are not
    // passed on.
    d.f5 = spring_values[4];
    d.f6 = spring_values[5];
    return d;
}

int story_marker_pair(float time, float inv_dt, int n)
{
    if (n < 1) return -1;
    const float q = time * inv_dt;
    // The negated test sends NaN to pair 0 along with times up to zero. The upper end is tested
    // before the conversion, so with n = 100 any q from 99 on gives pair 99.
    if (!(q > 0.0f)) return 0;
    if (q >= static_cast<float>(n - 1)) return n - 1;
    return num::pixel_int32(q);
}

std::string story_tick_label(float value, float step)
{
    const int at_least = step < 0.1f ? 2 : step < 1.0f ? 1 : 0;
    const int decimals = appkit::tick_decimals(step, at_least);
    // The width is a minimum that pads short numbers; longer ones are still printed in full.
    const int width = step >= 100.0f ? 5 : 3;
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, static_cast<double>(value));
    return text;
}

}  // namespace dynview
