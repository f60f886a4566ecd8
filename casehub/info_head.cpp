// casehub/info_head.cpp
#include "casehub/info_head.h"

#include <algorithm>
#include <array>
#include <string>

#include "casehub/input_values.h"
#include "platform/recio/recio.h"

namespace casehub {

namespace {

// The levels of n storeys: a damaged count of 2 147 483 647 storeys keeps
// a count (the file then ends before its labels), never an overflow.
std::int32_t levels_of(std::int32_t storeys)
{
    return storeys < INT32_MAX ? storeys + 1 : INT32_MAX;
}

}  // namespace

void info_head_defaults(InfoHead& h)
{
    if (h.n_level == 0) h.n_level = levels_of(h.n_storey);
    if (h.n_y_span == 0) h.n_y_span = h.n_y_line - 1;
    if (h.n_x_span == 0) h.n_x_span = h.n_x_line - 1;
    if (h.n_x_line == 0) h.n_x_line = 1;
    if (h.n_y_line == 0) h.n_y_line = 1;
    if (h.n_x_line > 1 && h.n_y_line <= 1) h.plane_frame_flag = 1;
    else if (h.n_x_line <= 1 && h.n_y_line > 1) h.plane_frame_flag = 2;
    if (h.n_y_span <= 0) {
        h.n_level = levels_of(h.n_storey);
        h.n_x_span = std::max(h.n_x_line - 1, 0);
        h.n_y_span = std::max(h.n_y_line - 1, 0);
    }
}

void read_info_counts(const int& unit, InfoHead& h)
{
    std::array<std::int32_t, 9> v{};
    recio::read(unit, "*", v);
    // Items 2 and 6, the model option and the model state, are codes, not counts.
    for (std::size_t k = 0; k < v.size(); ++k)
        if (v[k] < 0 && k != 1 && k != 5)
            throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit), "counts of 0 or more");
    h.n_storey = v[0];
    h.info_option = v[1];
    h.n_y_line = v[2];
    h.n_x_line = v[3];
    h.n_section_param = v[4];
    h.model_state = v[5];
    h.n_level = v[6];
    h.n_x_span = v[7];
    h.n_y_span = v[8];
    h.plane_frame_flag = 0;
    info_head_defaults(h);
}

int model_plane(const std::string& path, int unit)
{
    if (path.empty()) return 0;
    const recio::OpenOptions options{recio::Status::Old, recio::Form::Formatted, recio::Access::Read};
    if (!recio::try_open(unit, path, options)) return 0;
    InfoHead h;
    try {
        read_info_counts(unit, h);
    } catch (const recio::Error&) {
        h.plane_frame_flag = 0;
    }
    (void)recio::try_close(unit);
    return h.plane_frame_flag;
}

namespace {

[[noreturn]] void refuse(int unit, long record, const std::string& expected)
{
    throw recio::Error(unit, recio::path_of(unit), record, expected);
}

// The labels grow as their records are read, never ahead of them: a count
// the file does not hold ends at its end, not in an allocation of the count.
void read_labels(int unit, int n, std::vector<std::string>& labels)
{
    labels.clear();
    for (int k = 0; k < n; ++k) {
        std::string t(INFO_LABEL_WIDTH, ' ');
        recio::read(unit, "(A4)", t);
        labels.push_back(std::move(t));
    }
}

// One list-directed read of n reals, sized only once the records from the
// next one on are seen to hold n values; every value finite.
void read_reals(int unit, int n, std::vector<float>& values)
{
    values.clear();
    if (n <= 0) return;
    const long at = recio::record_of(unit);
    const long long present = recio::count_list_values(unit, n);
    back_to_record(unit, at);
    if (present < n)
        refuse(unit, at + 1, std::to_string(n) + " values by the counts of record 1, not " + std::to_string(present));
    values.assign(std::size_t(n), 0.0f);
    recio::read(unit, "*", values);
    if (!finite_item(values)) refuse(unit, recio::record_of(unit), "finite heights and spans");
}

}  // namespace

void read_info_labels(const int& unit, InfoHead& h)
{
    read_labels(unit, h.n_storey, h.storey_labels);
    read_labels(unit, h.n_level, h.level_labels);
    read_labels(unit, h.n_y_line, h.y_line_labels);
    read_labels(unit, h.n_x_line, h.x_line_labels);
    read_reals(unit, h.n_storey, h.storey_heights);
    read_reals(unit, h.n_y_span, h.y_spans);
    read_reals(unit, h.n_x_span, h.x_spans);
}

}  // namespace casehub
