// reportgen/core/story.cpp, namespace rg
#include "reportgen/core/story.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/recio/recio.h"
#include "reportgen/core/members.h"
#include "structure/model/mass_damping.h"
#include "structure/model/member_code.h"
#include "structure/model/model_records.h"

namespace rg {

namespace {

// The mass file is read on the unit the model's mass reader reads.
constexpr int MASS_UNIT = 5;
constexpr int MASS_KIND = 2;

// Index conversion for values known not to be negative; a negative one would wrap to a huge index,
// so callers check ranges first.
std::size_t at(int a) { return std::size_t(a); }

// The need comes as long long so that products such as 5 · members · steps are formed without int
// overflow. A negative need never fits.
bool fits(std::size_t have, long long need) { return need >= 0 && have >= std::size_t(need); }

}  // namespace

// mode_count works both ways: on entry 0 asks for the count alone and any other value also fills
// `out`; on return it is the number of members selected. Callers use it twice, first to size a
// table and then to fill it.
void SELECT_STORY_MEMBERS(int& mode_count, const int& member_count, std::span<const int32_t> codes,
                          std::span<int32_t> out, const int& columns, const int& braces, const int& dampers,
                          const int& direction, const int& per_line, const int& line, const int& story)
{
    // Columns are kind 1; braces, isolation devices, shear members and
    // walls 4 to 7; dampers 10.
    unsigned kinds = 0;
    // Bit k of the mask stands for kind k, so columns and dampers together give 2 + 1024 = 1026. A
    // switch counts as on only when it is exactly 1.
    if (columns == 1) kinds |= 1u << 1;
    if (braces == 1) kinds |= (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7);
    if (dampers == 1) kinds |= 1u << 10;
    const dyn::StoreyLine on{per_line == 1, direction, line};
    // The incoming mode_count is read for the argument before the result overwrites it, and an
    // empty span means count only.
    mode_count = dyn::select_storey_members(codes, member_count, story, kinds, on,
                                            mode_count != 0 ? out : std::span<int32_t>{});
}

void BUILD_STORY_MEMBER_TABLE(StoryMemberTable& table, const int& story_count, const int& member_count,
                              std::span<const int32_t> codes, const int& columns, const int& braces,
                              const int& dampers, const int& direction, const int& per_line, const int& line,
                              int& status)
{
    std::vector<int32_t> stories;
    // The list stops one past STORY_ROOM: long enough for the called routine to refuse too many
    // stories with status 2, without building a list of unbounded length.
    for (int e = 1; e <= std::min(story_count, STORY_ROOM + 1); ++e) stories.push_back(e);
    BUILD_CHOSEN_STORY_TABLE(table, stories, member_count, codes, columns, braces, dampers, direction, per_line,
                             line, status);
}

// Works in two passes with the same selection switches, the first to count and the second to fill,
// so the list is sized before anything is written. Status is 0 when built, 1 when no member
// matches and 2 when the number of stories is outside 1..STORY_ROOM. The table is emptied first,
// so a refusal does not leave old entries behind.
void BUILD_CHOSEN_STORY_TABLE(StoryMemberTable& table, std::span<const int32_t> stories, const int& member_count,
                              std::span<const int32_t> codes, const int& columns, const int& braces,
                              const int& dampers, const int& direction, const int& per_line, const int& line,
                              int& status)
{
    table = StoryMemberTable{};
    const int n = int(stories.size());
    if (n < 1 || n > STORY_ROOM) {
        status = 2;
        return;
    }
    table.n_story_sel = n;
    table.n_story_q = n;
    for (const int32_t story : stories) {
        int count = 0;
        SELECT_STORY_MEMBERS(count, member_count, codes, {}, columns, braces, dampers, direction, per_line, line,
                             story);
        table.n_mem_sel += count;
    }
    if (table.n_mem_sel == 0) {
        status = 1;
        return;
    }
    // The ten extra zeros lie past the last cumulative end, and the story sums stop at that end,
    // so they are not read as members.
    table.m_shear_mem.assign(at(table.n_mem_sel) + 10, 0);
    int filled = 0;
    for (int e = 1; e <= n; ++e) {
        // Any value other than 0 asks for filling; it has to be set again for each story because
        // the call replaces it with the count.
        int count = 1;
        SELECT_STORY_MEMBERS(count, member_count, codes, std::span<int32_t>(table.m_shear_mem).subspan(at(filled)),
                             columns, braces, dampers, direction, per_line, line, stories[at(e - 1)]);
        filled += count;
        // Stores the running end of the story's entries and its row. Stories with 3, 0 and 2
        // members give ends 3, 3 and 5, so an empty story repeats the end before it, and one at
        // the start has end 0.
        table.m_shear_story[at(e - 1)] = {filled, e};
    }
    status = 0;
}

// m_shear holds one row per story of S pairs, shear first and drift second. For each step the
// members of a story are walked once: their end forces, turned to the global direction, add up to
// the shear, and their end displacements give the mean drift. The largest absolute values and
// their steps are taken from the finished rows. Status 1 means the input was refused, with the
// maxima at 0.
void CAL_STORY_SHEAR_DRIFT(std::span<float> m_shear, const int& S, const int& member_count, const int& node_count,
                           const int& n_story_q, std::span<const float> coords, std::span<const int32_t> ends,
                           std::span<const float> F_n_spring, std::span<const float> F_my_spring,
                           std::span<const float> F_mz_spring, std::span<const float> F_disp,
                           std::span<const float> rotations, std::span<const std::array<int32_t, 2>> m_shear_story,
                           std::span<const int32_t> m_shear_mem, const int& n_story_sel, const int& direction,
                           std::span<const int32_t> spring_flag, float& d_max_all, float& q_max_all,
                           Vec1<float> d_story_max, Vec1<float> q_story_max, Vec1<float> d_story_step,
                           Vec1<float> q_story_step, std::span<const int32_t> member_element,
                           std::span<const float> F_qy_spring, std::span<const float> F_qz_spring, int& status)
{
    // Set to failure at the start, so each early return below reports it without further code.
    status = 1;
    d_max_all = 0.0f;
    q_max_all = 0.0f;
    const int rows = std::max(0, std::min<int>(n_story_q, int(std::min({d_story_max.size(), q_story_max.size(),
                                                                         d_story_step.size(), q_story_step.size()}))));
    // The maxima are cleared before the checks, so a refused call does not leave values of an
    // earlier one.
    for (int r = 1; r <= rows; ++r) {
        d_story_max(at(r)) = q_story_max(at(r)) = 0.0f;
        d_story_step(at(r)) = q_story_step(at(r)) = 0.0f;
    }
    const long long pairs = 2LL * std::max(n_story_q, 0) * std::max(S, 0);
    if (fits(m_shear.size(), pairs))
        for (long long q = 0; q < pairs; ++q) m_shear[std::size_t(q)] = 0.0f;

    // Everything the loops reach is checked first, so that a bad table is
    // refused whole rather than summed in part.
    const long long forces = 5LL * member_count * S;
    // `n_story_q > rows` refuses result arrays shorter than the number of stories. spring_flag is
    // not in this list because the length it needs depends on the element numbers, which are
    // checked member by member further on.
    if (S < 0 || member_count < 0 || node_count < 0 || n_story_q < 0 || n_story_q > rows || direction < 0 ||
        direction > 2 || n_story_sel < 0 || !fits(m_shear.size(), pairs) || !fits(coords.size(), 3LL * node_count) ||
        !fits(ends.size(), 2LL * member_count) || !fits(rotations.size(), 9LL * member_count) ||
        !fits(member_element.size(), member_count) || !fits(F_disp.size(), 3LL * node_count * S) ||
        !fits(F_n_spring.size(), forces) || !fits(F_my_spring.size(), forces) || !fits(F_mz_spring.size(), forces) ||
        !fits(F_qy_spring.size(), forces) || !fits(F_qz_spring.size(), forces) ||
        !fits(m_shear_story.size(), n_story_sel))
        return;
    int previous_end = 0;
    for (int e = 1; e <= n_story_sel; ++e) {
        const auto [end, row] = m_shear_story[at(e - 1)];
        // An end of 0 marks a story without members ahead of the first filled one; the summing
        // loop skips it in the same way.
        if (end == 0) continue;
        // Ends may repeat but not fall, since each story's entries begin right after the previous
        // end.
        if (end < previous_end || !fits(m_shear_mem.size(), end) || row < 1 || row > n_story_q) return;
        for (int j = previous_end + 1; j <= end; ++j) {
            // Entries may carry a minus sign, so the number itself is the absolute value; a zero
            // entry is refused here.
            const int m = std::abs(m_shear_mem[at(j - 1)]);
            if (m < 1 || m > member_count) return;
            const int a = ends[at(2 * (m - 1))], b = ends[at(2 * (m - 1) + 1)];
            if (a < 1 || a > node_count || b < 1 || b > node_count) return;
            const int el = member_element[at(m - 1)];
            if (el < 1 || !fits(spring_flag.size(), el)) return;
        }
        previous_end = end;
    }

    auto z = [&](int n) { return coords[at(3 * (n - 1) + 2)]; };
    for (int k = 1; k <= S; ++k) {
        // Starts at 1 again for each step and then runs on through the stories, so each story
        // continues where the one before it stopped.
        int j = 1;
        // Displacement of node n at step k in the chosen direction; the 3LL and 1LL make the
        // product 64 bits wide before it is used as an index.
        auto u = [&](int n) { return F_disp[std::size_t(3LL * ((k - 1LL) * node_count + n - 1) + direction)]; };
        for (int e = 1; e <= n_story_sel; ++e) {
            const auto [end, row] = m_shear_story[at(e - 1)];
            if (end == 0) continue;
            float drift = 0.0f;
            int positive = 0;
            // With S = 50, row 2 and step 3 the shear is at 2 · (50 + 2) = 104 and the drift at
            // 105. Adding rather than assigning lets several table entries share one row.
            float& shear = m_shear[std::size_t(2LL * ((row - 1LL) * S + k - 1))];
            for (; j <= end; ++j) {
                const int v = m_shear_mem[at(j - 1)];
                const int m = std::abs(v);
                const int a = ends[at(2 * (m - 1))], b = ends[at(2 * (m - 1) + 1)];
                const bool b_higher = z(b) > z(a);
                // Taken as higher end minus lower end whichever way the member is numbered; at
                // equal heights the first end counts as the higher.
                drift += b_higher ? u(b) - u(a) : u(a) - u(b);
                // A negative entry adds its drift but neither shear nor a count. Entries 4, −5 and
                // 6 with drifts 0.6, 0.4 and 1.0 sum to 2.0 and are divided by 2, which gives 1.0,
                // so members 4 and 5 count together as one.
                if (v <= 0) continue;
                ++positive;
                // Index of the member's first point at this step: with 10 members, step 2 and
                // member 3 it is 5 · (10 + 2) = 60. The other four points are not used.
                const std::size_t f = std::size_t(5LL * ((k - 1LL) * member_count + m - 1));
                // For elements with flag 2 the two transverse forces are taken from the My and Mz
                // arrays, for others from Qy and Qz, so both sets must be filled.
                const bool spring = spring_flag[at(member_element[at(m - 1)] - 1)] == 2;
                // The axial force changes sign when the first end is the higher one, so that it
                // has one sense for all members before it is summed.
                const float local[3] = {b_higher ? F_n_spring[f] : -F_n_spring[f],
                                        spring ? F_my_spring[f] : F_qy_spring[f],
                                        spring ? F_mz_spring[f] : F_qz_spring[f]};
                // Row `direction` of the member's 3 × 3 matrix, whose product with the local
                // forces is their part in that global direction. Direction 1 of member 3 starts at
                // 18 + 3 = 21.
                const float* R = &rotations[at(9 * (m - 1) + 3 * direction)];
                shear += R[0] * local[0] + R[1] * local[1] + R[2] * local[2];
            }
            // With negative entries alone there is nothing to divide by, and the drift stays a
            // plain sum.
            if (positive != 0) drift /= float(positive);
            m_shear[std::size_t(2LL * ((row - 1LL) * S + k - 1) + 1)] += drift;
        }
    }

    for (int r = 1; r <= n_story_q; ++r) {
        for (int k = 1; k <= S; ++k) {
            const std::size_t p = std::size_t(2LL * ((r - 1LL) * S + k - 1));
            // Strictly greater, so the first step that reaches the maximum is kept; a row of zeros
            // keeps step 0.
            if (std::abs(m_shear[p]) > q_story_max(at(r))) {
                q_story_max(at(r)) = std::abs(m_shear[p]);
                q_story_step(at(r)) = float(k);
            }
            if (std::abs(m_shear[p + 1]) > d_story_max(at(r))) {
                d_story_max(at(r)) = std::abs(m_shear[p + 1]);
                d_story_step(at(r)) = float(k);
            }
        }
        q_max_all = std::max(q_max_all, q_story_max(at(r)));
        d_max_all = std::max(d_max_all, d_story_max(at(r)));
    }
    status = 0;
}

// Gives b/a, and 0 where a is below 1e-10, which includes negative a: a = 4 with b = 2 gives 0.5,
// a = −4 gives 0. Entries past the shortest array are left as they are.
void RATIO_OR_ZERO(Vec1<const float> a, Vec1<float> output, const int& n, Vec1<const float> b)
{
    const int count = std::min<int>(n, int(std::min({a.size(), output.size(), b.size()})));
    for (int i = 1; i <= count; ++i) output(at(i)) = a(at(i)) < 1e-10f ? 0.0f : b(at(i)) / a(at(i));
}

// Looks at the first value of each pair in a table of m rows with n pairs each. The flag is only
// ever set to 1 here, so the caller must clear it beforehand.
void ANY_NEGATIVE(int& flag, const int& n, const int& m, std::span<const float> table)
{
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) {
            const std::size_t p = std::size_t(2LL * ((j - 1LL) * n + i - 1));
            if (p >= table.size()) continue;
            if (table[p] < 0.0f) {
                flag = 1;
                return;
            }
        }
}

// Sums shear times height from the top story down. Shears 300 and 200 with heights of 400 and 350
// cm give 700 for story 2 and 700 + 1200 = 1900 for story 1.
void overturning_moments(Vec1<const float> q_story_max, Vec1<const float> story_height, const int& N,
                         Vec1<float> h_story_m, Vec1<float> m_overturn)
{
    const int n = std::min<int>(
        N, int(std::min({q_story_max.size(), story_height.size(), h_story_m.size(), m_overturn.size()})));
    if (n < 1) return;
    // Centimetres to metres; the converted heights are also a result for the caller, not only a
    // step on the way.
    for (int i = 1; i <= n; ++i) h_story_m(at(i)) = story_height(at(i)) * 0.01f;
    m_overturn(at(n)) = q_story_max(at(n)) * h_story_m(at(n));
    for (int i = n - 1; i >= 1; --i)
        m_overturn(at(i)) = m_overturn(at(i + 1)) + q_story_max(at(i)) * h_story_m(at(i));
}

// Each member passes the peaks of its two end nodes to floors chosen from its kind and story, and
// a floor keeps the largest it is given. The results are cleared before the checks, so status 1
// comes with zeros in them.
void CAL_STORY_RESPONSE_MAX(const int& node_count, const int& member_count, Vec1<float> disp_floor_max,
                            Vec1<float> vel_floor_max, Vec1<float> acc_floor_max, const int& floor_count,
                            const int& direction, std::span<const float> coords, std::span<const int32_t> ends,
                            std::span<const int32_t> kinds, std::span<const int32_t> stories,
                            std::span<const float> F_disp, std::span<const float> F_vel,
                            std::span<const float> F_accab, const int& S, Vec1<int32_t> disp_floor_step,
                            Vec1<int32_t> vel_floor_step, Vec1<int32_t> acc_floor_step,
                            Vec1<const float> floor_level, int& status)
{
    status = 1;
    const int floors = std::max(
        0, std::min<int>(floor_count, int(std::min({disp_floor_max.size(), vel_floor_max.size(), acc_floor_max.size(),
                                                    disp_floor_step.size(), vel_floor_step.size(),
                                                    acc_floor_step.size()}))));
    for (int f = 1; f <= floors; ++f) {
        disp_floor_max(at(f)) = vel_floor_max(at(f)) = acc_floor_max(at(f)) = 0.0f;
        disp_floor_step(at(f)) = vel_floor_step(at(f)) = acc_floor_step(at(f)) = 0;
    }
    const long long steps = 3LL * std::max(node_count, 0) * std::max(S, 0);
    if (floor_count < 0 || floors < floor_count || S < 0 || node_count < 0 || member_count < 0 || direction < 0 ||
        direction > 2 || !fits(coords.size(), 3LL * node_count) || !fits(ends.size(), 2LL * member_count) ||
        !fits(kinds.size(), member_count) || !fits(stories.size(), member_count) ||
        !fits(floor_level.size(), floor_count) || !fits(F_disp.size(), steps) || !fits(F_vel.size(), steps) ||
        !fits(F_accab.size(), steps))
        return;
    // The floors see each node only through its own largest value over the
    // steps and the first step it occurs, so those are found in one pass
    // along the files' order; folding them member by member then gives what
    // a scan of every member over every step gives, ties included (an equal
    // value never replaces, and within one member the earlier step wins).
    struct Peak { float value = 0.0f; int32_t step = 0; };
    std::array<std::vector<Peak>, 3> peak;   // acceleration, velocity, displacement per node
    const std::array<std::span<const float>, 3> history{F_accab, F_vel, F_disp};
    for (std::size_t q = 0; q < 3; ++q) {
        // One entry more than there are nodes, so that node numbers index it directly and entry 0
        // stays spare.
        peak[q].assign(at(node_count) + 1, Peak{});
        for (int t = 1; t <= S; ++t) {
            // Points at the chosen component of node 1 in step t, from where each further node is
            // 3 floats on.
            const float* step = history[q].data() + std::size_t(3LL * (t - 1LL) * node_count) + direction;
            for (int n = 1; n <= node_count; ++n) {
                const float v = std::abs(step[3 * (n - 1)]);
                Peak& p = peak[q][at(n)];
                if (v > p.value) p = {v, t};
            }
        }
    }
    auto z = [&](int n) { return coords[at(3 * (n - 1) + 2)]; };
    auto on_level = [&](float height) {
        for (int f = 1; f <= floor_count; ++f)
            if (std::abs(height - floor_level(at(f))) < 1e-5f) return true;
        return false;
    };
    // Acceleration, velocity, displacement: the same order as `history` and `peak`, since all four
    // are indexed with the same q.
    const std::array<Vec1<float>, 3> largest{acc_floor_max, vel_floor_max, disp_floor_max};
    const std::array<Vec1<int32_t>, 3> first{acc_floor_step, vel_floor_step, disp_floor_step};
    for (int m = 1; m <= member_count; ++m) {
        int a = ends[at(2 * (m - 1))], b = ends[at(2 * (m - 1) + 1)];
        const int kind = kinds[at(m - 1)], s = stories[at(m - 1)];
        // A member naming a node out of range is passed over here, whereas the shear and drift
        // sums refuse the whole call.
        if (a < 1 || a > node_count || b < 1 || b > node_count) continue;
        int floor_a = 0, floor_b = 0;
        if (kind == 1 || kind == 6) {
            if (!(z(a) > z(b))) std::swap(a, b);   // a the higher end
            floor_a = s + 1;
            // A member of story 2 gives its higher end to floor 3. Its lower end goes to floor 2
            // only if it stands on a floor level; otherwise it counts for floor 3 as well.
            floor_b = on_level(z(b)) ? s : s + 1;
        } else if (kind == 2 || kind == 3) {
            floor_a = floor_b = s;
        } else {
            continue;
        }
        // One floor out of range drops the member for both of its ends.
        if (floor_a < 1 || floor_a > floor_count || floor_b < 1 || floor_b > floor_count) continue;
        for (std::size_t q = 0; q < 3; ++q) {
            Peak pa = peak[q][at(a)], pb = peak[q][at(b)];
            if (floor_a == floor_b) {
                // One floor: the member's own peak, the earlier step on a tie.
                if (pb.value > pa.value || (pb.value == pa.value && pb.step < pa.step)) pa = pb;
                // Emptied so that the one floor is not offered a second peak; a value of 0 can
                // never exceed what is held.
                pb = Peak{};
            }
            for (const auto& [p, floor] : {std::pair{pa, floor_a}, std::pair{pb, floor_b}})
                if (p.value > largest[q](at(floor))) {
                    largest[q](at(floor)) = p.value;
                    first[q](at(floor)) = p.step;
                }
        }
    }
    status = 0;
}

namespace {

// The second-stage weight of every node [kN] from the mass file, through the
// model's mass reader. 0 read; 1 not listed or not opened; 2 malformed.
int read_node_weights(const dyn::ResultCase& c, const int& node_count, std::vector<double>& weight)
{
    if (node_count < 0) return 2;
    if (!dyn::open_result_file(c, MASS_KIND, MASS_UNIT, false)) return 1;
    // At least one element, so the array is never empty even when the case has no nodes.
    Array1<dyn::NodeData> nodes(std::size_t(std::max(node_count, 1)));
    dyn::ParameterC p;
    p.node = node_count;
    int error = 0;
    // A record error is caught here rather than passed on, so that the unit is closed on this path
    // too.
    try {
        dyn::Get_mass(error, Vec1<dyn::NodeData>(nodes.data(), std::size_t(node_count)), p);
    } catch (const recio::Error&) {
        error = 1;
    }
    recio::close(MASS_UNIT);
    if (error != 0) return 2;
    weight.assign(at(node_count) + 1, 0.0);
    // The second mass value times 980 is the weight, so 0.5 becomes 490. Entry 0 is left unused to
    // match the node numbers.
    for (int n = 1; n <= node_count; ++n) weight[at(n)] = nodes(at(n)).node_mass(2) * 980.0;
    return 0;
}

}  // namespace

// Gives each weighted node to one floor by way of the members that end on it, then turns the floor
// weights into the weight carried from each floor upwards. FF_mass needs n + 1 entries, one more
// than the stories. Status 1 and 2 come from the mass file, 3 from sizes that do not agree.
void READ_FLOOR_WEIGHTS(const dyn::ResultCase& c, Vec1<float> FF_mass, const int& n, const int& member_count,
                        const int& node_count, float& w_total_above_1f, std::span<const int32_t> ends,
                        std::span<const float> coords, std::span<const int32_t> codes, int& status)
{
    if (n < 1 || n > STORY_ROOM || member_count < 0 || node_count < 0 || !fits(FF_mass.size(), n + 1LL) ||
        !fits(ends.size(), 2LL * member_count) || !fits(coords.size(), 3LL * node_count) ||
        !fits(codes.size(), member_count)) {
        status = 3;
        return;
    }
    std::vector<double> weight;
    status = read_node_weights(c, node_count, weight);
    if (status != 0) return;
    double total = 0.0;
    for (int p = 1; p <= node_count; ++p) total += weight[at(p)];
    // Floors run to n + 1 and index 0 is spare, hence n + 2 entries.
    std::vector<double> level(at(n) + 2, 0.0);
    std::vector<char> placed(at(node_count) + 1, 0);
    auto z = [&](int p) { return coords[at(3 * (p - 1) + 2)]; };
    for (int m = 1; m <= member_count; ++m) {
        int x_grid = 0, y_grid = 0, end_digit = 0, s = 0, kind = 0;
        SPLIT_PACKED_NUMBER_REPORT(codes[at(m - 1)], x_grid, y_grid, end_digit, s, kind);
        // Members without a story and those of kind 4 place no node; a node reached by these alone
        // is given to no floor.
        if (s == 0 || kind == 4) continue;
        const int a = ends[at(2 * (m - 1))], b = ends[at(2 * (m - 1) + 1)];
        for (const auto& [p, other] : {std::pair{a, b}, std::pair{b, a}}) {
            // A node shared by several members is placed once, by the first member that can, so
            // its weight is not counted twice and the order of the members matters.
            if (p < 1 || p > node_count || placed[at(p)] || weight[at(p)] == 0.0) continue;
            int f = s;
            const bool spans = kind == 1 || kind == 5 || kind == 6;
            // For these kinds the end more than 0.1 above the other belongs to the floor over the
            // story: story 2 puts it on floor 3 and the lower end on floor 2.
            if (spans && other >= 1 && other <= node_count && z(p) - z(other) > 0.1f) f = s + 1;
            // Tested before the node is marked, so a later member can still place it on a floor in
            // range.
            if (f < 1 || f > n + 1) continue;
            placed[at(p)] = 1;
            level[at(f)] += weight[at(p)];
        }
    }
    // Must come before the running sums, while level[1] still holds the first floor alone. Weights
    // that no member placed remain in this total.
    total -= level[1];
    // From the top down, so floor weights of 100, 80 and 60 become 240, 140 and 60.
    for (int f = n; f >= 1; --f) level[at(f)] += level[at(f + 1)];
    for (int f = 1; f <= n + 1; ++f) FF_mass(at(f)) = float(level[at(f)]);
    w_total_above_1f = float(total);
    status = 0;
}

void CAL_SHEAR_COEFF(Vec1<const float> FF_mass, Vec1<const float> q_story_max, Vec1<float> q_story_coef,
                     const int& story_count)
{
    // The size is compared with 0 first, as subtracting 1 from an unsigned 0 would give a huge
    // count.
    const int n = std::min<int>(story_count,
                                int(std::min({FF_mass.size() == 0 ? 0 : FF_mass.size() - 1, q_story_max.size(),
                                              q_story_coef.size()})));
    for (int i = 1; i <= n; ++i) {
        // Story i carries the floors from i + 1 up, so a shear of 28 under a weight of 140 gives
        // 0.2; with no weight above, the coefficient is 0.
        const float w = FF_mass(at(i + 1));
        q_story_coef(at(i)) = w == 0.0f ? 0.0f : q_story_max(at(i)) / w;
    }
}

}  // namespace rg
