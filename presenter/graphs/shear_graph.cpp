// presenter/graphs/shear_graph.cpp, namespace dynview
#include "presenter/graphs/shear_graph.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "appkit/logic/wave_graph.h"
#include "presenter/graphs/step_marker.h"
#include "presenter/section/axis_range.h"
#include "platform/num/convert.h"

namespace dynview {
namespace {

// Stories 1..5 on white: two graded black pens, a thin black, blue, and
// for the fifth a green that differs from all four.
constexpr ui::Colour STORY_PENS[5] = {ui::BLACK, ui::BLACK, ui::BLACK, ui::rgb(0, 0, 255), ui::rgb(0, 160, 0)};
// Runs parallel to STORY_PENS by index. The first three stories are all black, so width alone
// tells them apart.
constexpr int STORY_WIDTHS[5] = {3, 2, 1, 1, 1};

}  // namespace

// Makes two passes over the members: one counts them to size the list, the other fills it. Returns
// the number of members, 0 when no story is chosen, -1 when the chosen stories have no members and
// -2 when memory runs out. The selection is stored at once, whatever the result, while the listing
// and the totals change only on success.
int CDynviewshear::SelectStoryMembers(const StorySelection& s, std::span<const std::int32_t> codes)
{
    selection = s;
    StoryListing l;
    // Closes the gaps between chosen stories: entries 3, 0, 5, 0, 0 become two listed stories, 3
    // and 5, with their heights moved along.
    for (int k = 0; k < 5; ++k)
        if (s.story[k] != 0) {
            l.height[l.listed] = s.height[k];
            l.ends[l.listed] = 0;
            ++l.listed;
        }
    int stories[5] = {};
    for (int k = 0, j = 0; k < 5; ++k)
        if (s.story[k] != 0) stories[j++] = s.story[k];
    if (l.listed == 0) return 0;
    const int member_count = static_cast<int>(codes.size());
    int total = 0;
    for (int k = 0; k < l.listed; ++k) {
        // Going in, c selects the job: 0 counts with no output list, 1 in the second pass also
        // fills one. Coming out, it holds the number of members found.
        int c = 0;
        SELECT_STORY_MEMBERS(c, member_count, codes, {}, s.member_class, s.direction, s.grid_line, stories[k]);
        total += c;
    }
    if (total == 0) return -1;
    members_.clear();
    try {
        members_.assign(static_cast<std::size_t>(total), 0);
    } catch (const std::bad_alloc&) {
        members_.clear();
        return -2;
    }
    int q = 0, r = 0;
    std::fill(std::begin(shown_story), std::end(shown_story), 0);
    stories_without_drift.clear();
    for (int k = 0; k < l.listed; ++k) {
        int c = 1;
        // Each story writes directly behind the previous one, from offset q, so the members of a
        // story lie together.
        SELECT_STORY_MEMBERS(c, member_count, codes, std::span<std::int32_t>(members_).subspan(static_cast<std::size_t>(q)),
                             s.member_class, s.direction, s.grid_line, stories[k]);
        const auto first = members_.begin() + q;
        // Tested only for stories that have members; one without a positive entry is remembered
        // for drift_note.
        if (c > 0 && std::none_of(first, first + c, [](std::int32_t e) { return e > 0; }))
            stories_without_drift.push_back(stories[k]);
        if (c > 0) {
            q += c;
            shown_story[r] = stories[k];
            ++r;
            // The end is cumulative and indexed by listed story, while the ordinal counts only
            // stories with members. Counts of 4, 0 and 3 give ends 4, 0 and 7, with ordinals 1 and
            // 2 for the first and third.
            l.ends[k] = q;
            l.ordinal[k] = r;
        }
    }
    listing = l;
    story_count = r;
    member_total = q;
    return q;
}

// Gives an empty text when each story can be computed. The wording switches between singular and
// plural by the number of stories, which are joined as in "3, 5".
std::string CDynviewshear::drift_note() const
{
    if (stories_without_drift.empty()) return {};
    std::string list;
    for (const int story : stories_without_drift) list += (list.empty() ? "" : ", ") + std::to_string(story);
    const bool one = stories_without_drift.size() == 1;
    return std::string(one ? " No member of story " : " No member of stories ") + list +
           " has a code ending in 1 (the part that carries the story's shear): " +
           (one ? "its shear and drift are" : "their shears and drifts are") + " not computed and stay 0. ";
}

// Needs a successful SelectStoryMembers first, since its story count sizes the history and its
// listing drives the calculation. Returns false when memory runs out.
bool CDynviewshear::PrepareStoryData(int n, float dt, const StoryResultData& data)
{
    history_.clear();
    step_count = 0;
    max_shear = max_drift = 0.0f;
    // A zero time step gives an inverse of 0 instead of a division by zero.
    inv_time_step = dt != 0.0f ? 1.0f / dt : 0.0f;
    time_step = dt;
    try {
        // One block per story, each holding n pairs of shear and drift. Three stories of 100 steps
        // take 600 floats, and the second story starts at 200.
        history_.assign(static_cast<std::size_t>(std::max(story_count, 0)) * std::max(n, 0) * 2, 0.0f);
    } catch (const std::bad_alloc&) {
        history_.clear();
        return false;
    }
    // Set only once the memory is there; after a failure it stays 0 and draw_graph draws no graph.
    step_count = std::max(n, 0);
    CAL_STORY_SHEAR_DRIFT(history_, max_drift, max_shear, step_count, story_count, data, listing, members_,
                          selection.direction, selection.drift_angle);
    return true;
}

int CDynviewshear::Draw(appkit::Canvas& c, int width, int height)
{
    c.fill(0, 0, width, height, ui::WHITE);
    char text[64];
    std::snprintf(text, sizeof text, units ? " Maximum Shear force:[%7.0f] kN" : " Maximum Shear force:[%7.0f]",
                  static_cast<double>(max_shear));
    c.text(20, 0, text, appkit::graph_label_font(), ui::BLACK, ui::WHITE, true);
    return draw_graph(c, width, height);
}

// Puts the origin in the middle, with drift to the right and shear upwards, and stores origin and
// scales for OnStep to place its marker. The return value tells whether a graph, and so a marker,
// is possible.
int CDynviewshear::draw_graph(appkit::Canvas& c, int width, int height)
{
    marker_on = 1;
    c.pen(ui::BLACK, 1);
    // Half the plot width inside margins of 20 pixels: a width of 640 gives W = 300 and the origin
    // at x = 320.
    const int W = num::pixel_int32(static_cast<float>(width - 40) * 0.5f);
    const int H = num::pixel_int32(static_cast<float>(height - 60) * 0.5f);
    // Leaves before any scale is formed when the window is too small or there is nothing to plot.
    if (W <= 0 || H <= 0 || step_count == 0 || story_count == 0) {
        marker_on = 0;
        return 0;
    }
    const ui::Font font = appkit::graph_label_font();
    auto label = [&](int x, int y, const std::string& s) { c.text(x, y, s, font, ui::BLACK, ui::WHITE, true); };
    const int x0 = W + 20, y0 = H + 20;
    extent_x = W;
    extent_y = H;
    origin_x = x0;
    origin_y = y0;
    float top = 0.0f, step = 0.0f;
    AXIS_RANGE(max_shear, top, step);
    // Pixels per unit of shear. Screen y grows downwards, so positive values are subtracted from
    // y0.
    scale_y = static_cast<float>(H) / top;
    for (int i = 1, K = axis_tick_count(top, step); i <= K; ++i) {
        const float d = static_cast<float>(i) * step * scale_y;
        const int y = num::pixel_int32(static_cast<float>(y0) - d), yd = num::pixel_int32(static_cast<float>(y0) + d);
        label(x0 - 45, y, story_tick_label(static_cast<float>(i) * step, step));
        label(x0 - 47, yd, story_tick_label(-static_cast<float>(i) * step, step));
        c.line(x0 - W, y, x0 + W, y);
        c.line(x0 - W, yd, x0 + W, yd);
    }
    // Reuses top and step for the drift axis; the shear scale is already stored by now.
    AXIS_RANGE(max_drift, top, step);
    scale_x = static_cast<float>(W) / top;
    // Drift angles read in thousandths: the labels take the decimals of the
    // step as shown.
    const float g = selection.drift_angle == 1 ? 1000.0f : 1.0f;
    for (int i = 1, K = axis_tick_count(top, step); i <= K; ++i) {
        const float d = static_cast<float>(i) * step * scale_x;
        const int x = num::pixel_int32(static_cast<float>(x0) + d), xd = num::pixel_int32(static_cast<float>(x0) - d);
        // Only the label is multiplied by g; the position stays in the stored unit, so an angle of
        // 0.002 is labelled as 2.
        label(x - 15, y0, story_tick_label(static_cast<float>(i) * step * g, step * g));
        label(xd - 25, y0, story_tick_label(-static_cast<float>(i) * step * g, step * g));
        c.line(x, y0 - H, x, y0 + H);
        c.line(xd, y0 - H, xd, y0 + H);
    }
    c.line(x0, y0 - H, x0, y0 + H);
    c.line(x0 + W, y0, x0 - W, y0);
    label(x0 + 10, y0 - H + 5, units ? "Qy(kN)" : "Qy");
    if (selection.drift_angle == 1) label(x0 + W - 90, y0 - 20, "Gumma*1000");
    else label(x0 + W - 50, y0 - 20, "dv(cm)");
    char text[32];
    for (int i = 0; i < story_count; ++i) {
        std::snprintf(text, sizeof text, "%3d story", shown_story[i]);
        label(x0 - W + 40, y0 - H + 16 * i, text);
    }
    const std::size_t n = static_cast<std::size_t>(step_count);
    // The limit of 5 keeps j inside the pen tables.
    for (int j = 0; j < story_count && j < 5; ++j) {
        c.pen(STORY_PENS[j], STORY_WIDTHS[j]);
        c.line(x0 - W + 20, y0 - H + 16 * j + 5, x0 - W + 40, y0 - H + 16 * j + 5);
        const float* block = history_.data() + 2 * static_cast<std::size_t>(j) * n;
        // Shear comes first in each pair and drift second, so x takes the odd element and y the
        // even one.
        auto px_of = [&](std::size_t t) {
            return num::pixel_int32(block[2 * t + 1] * scale_x + static_cast<float>(x0));
        };
        auto py_of = [&](std::size_t t) { return num::pixel_int32(static_cast<float>(y0) - block[2 * t] * scale_y); };
        // Starts at 1 because each segment needs a predecessor; a history of a single step draws
        // no curve.
        for (std::size_t t = 1; t < n; ++t) c.line(px_of(t - 1), py_of(t - 1), px_of(t), py_of(t));
    }
    // The new picture carries no marker, so the next OnStep must not try to take one off.
    marker_shown = -1;
    return marker_on;
}

void CDynviewshear::OnStep(appkit::Canvas& c, int width, int height, float t, bool restart)
{
    if (!begin_step(c, marker_on, restart, [&] { Draw(c, width, height); })) return;
    const MarkerPlace place{origin_x, origin_y, scale_x, scale_y};
    // Inverting the old place a second time restores the picture there, which is why the last
    // shear and drift are kept. After a restart there is nothing to take off.
    if (!restart && marker_shown != -1) invert_marker(c, place, marker_drift, marker_shear);
    // The index is used without a block offset, so the marker follows the first story shown.
    const int i = story_marker_pair(t, inv_time_step, step_count);
    if (i < 0 || history_.size() < 2 * static_cast<std::size_t>(i) + 2) return;
    marker_shear = history_[2 * static_cast<std::size_t>(i)];
    marker_drift = history_[2 * static_cast<std::size_t>(i) + 1];
    marker_shown = 0;
    invert_marker(c, place, marker_drift, marker_shear);
    // A negative time still places the marker but writes no caption.
    if (t < 0.0f) return;
    const std::string caption =
        load_steps ? graph_text("Load No.:[%6d]   Q:[%14.3f] dv:[%10.4f]",
                                num::pixel_int32(t + 0.1f) * std::max(load_step_interval, 1),
                                double(marker_shear), double(marker_drift))
                   : graph_text("Time:[%6.2f]sec   Q:[%14.3f] dv:[%10.4f]", double(t), double(marker_shear),
                                double(marker_drift));
    c.text(20, height - 20, caption, appkit::graph_label_font(), ui::BLACK, ui::WHITE, true);
}

}  // namespace dynview
