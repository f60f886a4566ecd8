// reportgen/core/report_model.cpp
#include "reportgen/core/report_model.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "casehub/info_head.h"
#include "casehub/session.h"
#include "display/structure_display.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "reportgen/core/data_listing.h"
#include "reportgen/core/members.h"
#include "structure/casefiles/case_files.h"
#include "structure/model/model_records.h"
#include "structure/model/scom_model.h"

namespace rg {

namespace {

// Unit number shared by the open, both reads and the close in READ_INFO_FILE, which closes it
// again on each path that opened it.
constexpr int INFO_UNIT = 29;

// Keeps the number and order of the labels: a blank one stays as an empty name, so an index into
// the result still matches the index in the file.
std::vector<std::string> trimmed(const std::vector<std::string>& labels)
{
    std::vector<std::string> names;
    for (const std::string& l : labels) names.emplace_back(text::trim(l));
    return names;
}

// The first n entries of a display array (fewer when it holds fewer).
template <class A> auto first(const A& a, std::size_t n)
{
    return std::span(a.data(), std::min(n, a.size()));
}

// Whether the case's initial-displacement file (kind 16) is listed for input
// and opens.
bool inidis_opens(const casehub::Session& s)
{
    if (s.flag_a(dyn::disp::KIND_INIDIS) != 1) return false;
    std::ifstream f(s.path(dyn::disp::KIND_INIDIS));
    return bool(f);
}

}  // namespace

// status out: 0 read; 1 the case does not flag the information file for use; 2 it did not open; 3
// a record could not be read, with the reader's text in `message`. `info` is cleared first and
// filled only after both reads succeed, so a failure leaves it empty rather than half filled.
void READ_INFO_FILE(const dyn::ResultCase& c, ReportInfo& info, int& status, std::string& message)
{
    info = ReportInfo{};
    message.clear();
    if (c.flag(casehub::INFO_KIND) != 1) {
        status = 1;
        return;
    }
    if (!dyn::open_result_file(c, casehub::INFO_KIND, INFO_UNIT, false)) {
        status = 2;
        return;
    }
    casehub::InfoHead h;
    try {
        casehub::read_info_counts(INFO_UNIT, h);
        casehub::read_info_labels(INFO_UNIT, h);
    } catch (const recio::Error& e) {
        recio::try_close(INFO_UNIT);
        status = 3;
        message = e.what();
        return;
    }
    recio::try_close(INFO_UNIT);
    info.n_story = h.n_storey;
    info.model_kind = h.info_option;
    // The x and y lines change places between the file head and the report: the head's y lines
    // become the report's x lines and the reverse. The label copies below make the same exchange,
    // so counts and names must be changed together.
    info.n_xline = h.n_y_line;
    info.n_yline = h.n_x_line;
    info.n_floor = h.n_level;
    info.story_name = trimmed(h.storey_labels);
    info.floor_name = trimmed(h.level_labels);
    info.xline_name = trimmed(h.y_line_labels);
    info.yline_name = trimmed(h.x_line_labels);
    info.story_height = h.storey_heights;
    // Levels are the running sum of the story heights from 0 at the base, one entry more than
    // there are stories: heights 4.0, 3.5, 3.5 give 0, 4.0, 7.5, 11.0. The heights must hold at
    // least n_storey values.
    info.floor_level.assign(std::size_t(h.n_storey) + 1, 0.0f);
    for (std::size_t k = 1; k < info.floor_level.size(); ++k)
        info.floor_level[k] = info.floor_level[k - 1] + info.story_height[k - 1];
    status = 0;
}

// This and the accessors below return views into the display arrays, not copies, so a view must
// not outlive the model or a reallocation of its arrays. The count is raised to 0 before the cast
// because a negative one would turn into a huge size, and `first` would then give the whole array.
std::span<const std::int32_t> ReportModel::codes() const
{
    return first(display.member_code, std::size_t(std::max(member_count(), 0)));
}
std::span<const std::int32_t> ReportModel::ends() const
{
    return first(display.member_nodes, 2 * std::size_t(std::max(member_count(), 0)));
}
std::span<const float> ReportModel::coords() const
{
    return first(display.node_xyz, 3 * std::size_t(std::max(node_count(), 0)));
}
std::span<const float> ReportModel::rotations() const
{
    // Nine values per member, so member i (0-based) starts at 9i; in the same way `ends` has two
    // per member and `coords` three per node.
    return first(display.member_axis_matrix, 9 * std::size_t(std::max(member_count(), 0)));
}
std::span<const std::int32_t> ReportModel::member_element() const
{
    return first(display.member_element, std::size_t(std::max(member_count(), 0)));
}
std::span<const std::int32_t> ReportModel::element_class() const
{
    return first(display.element_class, std::size_t(std::max(element_count(), 0)));
}
std::span<const std::int32_t> ReportModel::point_kind() const
{
    return first(display.element_layout_kind, std::size_t(std::max(element_count(), 0)));
}
std::span<const std::int32_t> ReportModel::m_type() const
{
    return first(display.element_model_type, std::size_t(std::max(element_count(), 0)));
}

// Kinds count from 1 while the arrays start at 0, hence k - 1 for both the name and its input
// flag.
dyn::disp::DisplayCase display_case_of(const casehub::Session& s)
{
    dyn::disp::DisplayCase c;
    c.folder = s.folder;
    for (int k = 1; k <= dyn::disp::CASE_KIND_COUNT; ++k) {
        c.names[std::size_t(k - 1)] = text::fixed(s.name(k), dyn::disp::CASE_NAME_WIDTH);
        c.input_flags[std::size_t(k - 1)] = s.flag_a(k);
    }
    return c;
}

// status out: 0 read; 1 the file is not flagged for input, the case file table did not load, or
// the reader gave error 1; 2 another reader error. `sections` may be null when the caller has no
// use for the largest internal numbers.
void READ_SCOM_M(const casehub::Session& s, std::array<std::int32_t, SCOM_MODEL_ENTRIES>& station_kind,
                 std::array<std::int32_t, SCOM_MODEL_ENTRIES>& value, int& status,
                 std::array<std::int32_t, SCOM_MODEL_ENTRIES>* sections)
{
    // Defaults go in before the early return, so the tables are usable whatever the status:
    // station kind 1 and value 0 for each type the file does not define.
    station_kind.fill(1);
    value.fill(0);
    if (sections) sections->fill(0);
    status = 1;
    if (s.flag_a(dyn::KIND_SCOM_M) != 1 || !dyn::LOAD_CASE_FILE_TABLE(s.control_path)) return;
    int max_index = 0, error = 0;
    dyn::ModelTypeTable types;
    // Two passes: mode 1 with an empty array yields max_index, which sizes `models` for the mode 2
    // call that fills it.
    dyn::READ_SCOM_M(1, max_index, Vec1<dyn::SCompModel>(), types, error);
    if (error == 0) {
        std::vector<dyn::SCompModel> models(std::size_t(std::max(max_index, 0)));
        dyn::READ_SCOM_M(2, max_index, Vec1<dyn::SCompModel>(models), types, error);
        if (error == 0) {
            for (std::size_t row = 0; row < models.size() && row < station_kind.size(); ++row) {
                // Row 0 is model type 51, row 1 type 52 and so on; rows beyond the fixed tables
                // are ignored.
                const int number = int(row) + 51;
                if (types.model_type(number) != number) continue;   // not defined by the file
                const dyn::SCompModel& m = models[row];
                station_kind[row] = m.n_internal >= 1 ? dyn::STATION_KIND_OF_LARGEST_POSITION(m.max_internal_number) : 1;
                value[row] = m.model_param(1);
                if (sections && m.n_internal >= 1) (*sections)[row] = m.max_internal_number;
            }
        }
    }
    status = error == 0 ? 0 : error == 1 ? 1 : 2;
}

// Fills `model` from the case and shifts the caller's `floor_level` in place. The shift comes
// after the last early return, so a failed call leaves the levels as they were, while a second
// successful call on the same levels would shift them again.
void READ_INITIAL_DATA(const casehub::Session& s, const dyn::ResultCase& c, const std::array<int, 3>& origin_options,
                       const int& init_imperfection, const float& amp_imperfection, std::vector<float>& floor_level,
                       ReportModel& model, int& status)
{
    model = ReportModel{};
    // The solvers' reader of the model file takes unit 5, which the
    // structure file holds from its counts on.
    int scom_status = 0;
    // The outcome stays in scom_status and does not stop the read: a case without that file goes
    // on with the default tables.
    READ_SCOM_M(s, model.scom_station_kind, model.scom_value, scom_status, &model.display.arbitrary_sections);
    int n = 0, e = 0, m = 0, b = 0, l = 0, r = 0;
    READ_STRUCT_SIZES(c, n, e, m, b, l, r, status);
    if (status != 0) return;
    // The counts size the arrays in `allocate`, so they are checked before any is stored. The
    // structure unit is still open here and has to be closed on this way out.
    for (int count : {n, e, m, b, l, r})
        if (count < 0 || count > dyn::disp::MAX_DISPLAY_COUNT) {
            recio::try_close(dyn::disp::STRUCT_UNIT);
            status = 1;
            return;
        }
    dyn::disp::StaticDisplayModel& d = model.display;
    d.node_count = n;
    d.element_count = e;
    d.member_count = m;
    d.display_member_count = m;
    d.boundary_count = b;
    d.local_count = l;
    d.rotation_count = r;
    d.allocate();
    // The floor levels move by the very offset the nodes' vertical centring
    // took, reckoned on the heights as read (before the imperfection).
    if (init_imperfection != 0 && !inidis_opens(s))
        std::fputs(" Initial data file is unreadable state. \n", stdout);
    std::array<float, 3> centres{};
    dyn::disp::READ_SOLVER_DISPLAY_MODEL(display_case_of(s), d, origin_options, init_imperfection, amp_imperfection,
                                         nullptr, &centres);
    // Runs after the display reader, so that the station kinds of the model file have the last
    // word for types 51 to 70: type 53 takes entry 2. The element arrays are indexed from 1 with
    // parentheses, the station table from 0.
    for (std::size_t k = 1; k <= std::size_t(std::max(e, 0)); ++k) {
        const std::int32_t type = d.element_model_type(k);
        if (type >= 51 && type <= 70) d.element_layout_kind(k) = model.scom_station_kind[std::size_t(type - 51)];
    }
    for (float& level : floor_level) level -= centres[2];
    // One kind and one story per member, in the order of `codes()`, both unpacked from the
    // member's packed code; the grid lines and digit from the same code are dropped here.
    model.memb_kind.assign(std::size_t(m), 0);
    model.memb_story.assign(std::size_t(m), 0);
    for (int i = 0; i < m; ++i) {
        int x = 0, y = 0, digit = 0;
        SPLIT_PACKED_NUMBER_REPORT(model.codes()[std::size_t(i)], x, y, digit, model.memb_story[std::size_t(i)],
                                   model.memb_kind[std::size_t(i)]);
    }
    status = 0;
}

}  // namespace rg
