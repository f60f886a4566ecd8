// modelwork/store/model_files.cpp, namespace mw
#include "modelwork/store/model_files.h"

#include <functional>

#include "modelwork/store/arb_sections.h"
#include "modelwork/store/info_file.h"
#include "modelwork/store/model_compaction.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/section_files.h"
#include "modelwork/store/structure_data.h"

namespace mw {

namespace {

constexpr int VALUE_KINDS[] = {KIND_MASS, KIND_INIDIS, KIND_INISTR, 3, 4, 5, 6, 7};

// Writes one kind's file whole: records go to a file beside the old one that
// replaces it only when the close commits every record.
bool write_kind(const ModelCase& c, int kind, const std::function<void()>& body, WriteReport& report)
{
    const std::string path = project_file_path(c, kind);
    if (path.empty()) {
        report.result = 1;
        report.message = "no file name for the kind " + std::string(casehub::FileKindTable.kind(kind));
        return false;
    }
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    const recio::Result opened = recio::try_open(OUTPUT_UNIT, path, o);
    if (!opened.ok()) {
        report.result = 1;
        report.message = opened.message.empty() ? path : opened.message;
        return false;
    }
    try {
        body();
    } catch (const recio::Error& e) {
        recio::try_close(OUTPUT_UNIT, recio::Dispose::Delete);
        report.result = 1;
        report.message = e.what();
        return false;
    }
    const recio::Result closed = recio::try_close(OUTPUT_UNIT);
    if (!closed.ok()) {
        report.result = 1;
        report.message = closed.message.empty() ? path : closed.message;
        return false;
    }
    report.written.push_back(kind);
    return true;
}

// Removes a kind's stale file; true when there is none left.
bool remove_kind(const ModelCase& c, int kind)
{
    const std::string path = project_file_path(c, kind);
    if (path.empty() || !recio::exists(path)) return true;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (!recio::try_open(OUTPUT_UNIT, path, o).ok()) return false;
    return recio::try_close(OUTPUT_UNIT, recio::Dispose::Delete).ok();
}

// The sensor or actuator file beside the structure file: written and
// stamped when the kind is flagged and there is something to write,
// removed when there is nothing (a stale file would give the solver
// sensors the model lost). A stamp says when a file was written: a kind
// without a file gets none.
bool side_file(ModelCase& c, const ModelStore& s, int kind, int count, int& stamped, WriteReport& report)
{
    if (count == 0) {
        if (!remove_kind(c, kind)) {
            report.result = 1;
            report.message = project_file_path(c, kind);
            return false;
        }
        return true;
    }
    if (c.output_flag(kind) != 1) return true;
    auto body = [&] {
        if (kind == KIND_SENSORS) WRITE_SENSOR_DATA(OUTPUT_UNIT, s);
        else WRITE_ACTUATOR_DATA(OUTPUT_UNIT, s);
    };
    if (!write_kind(c, kind, body, report)) return false;
    STAMP_KIND_NOTE(c, kind, stamped);
    return true;
}

}  // namespace

bool model_file_writable_kind(int kind)
{
    if (kind == KIND_STRUCT || kind == KIND_INFO || kind == KIND_FIBERM || kind == KIND_TOKU_D) return true;
    for (int k : VALUE_KINDS)
        if (k == kind) return true;
    return false;
}

namespace {

// Counts the arrays cannot hold: nothing can be written or compacted.
std::string count_fault(const ModelStore& s)
{
    const ModelCounts& c = s.counts;
    if (c.n_node < 0 || c.n_node > std::int64_t(s.node_array.size()) || c.n_member < 0 ||
        c.n_member > std::int64_t(s.member_array.size()) || c.n_element < 0 ||
        c.n_element > std::int64_t(s.element_array.size()) || c.n_element_ref < 0 ||
        c.n_element_ref > std::int64_t(s.element_ref_array.size()))
        return "counts beyond the arrays of the store";
    auto within = [](std::int32_t count, std::size_t size) { return count >= 0 && std::uint64_t(count) <= size; };
    if (!within(c.n_storey, s.storey_table.size()) || !within(c.n_level, s.storey_table.size()) ||
        !within(c.n_x_line, s.grid_x_lines.size()) || !within(c.n_x_span, s.grid_x_lines.size()) ||
        !within(c.n_y_line, s.grid_y_lines.size()) || !within(c.n_y_span, s.grid_y_lines.size()) ||
        !within(c.grid_node_state, s.grid_nodes.size()) || !within(c.n_section_param, s.section_param_array.size()) ||
        !within(c.n_floor, s.floor_array.size()) || !within(c.n_floor_node, s.floor_node_list.size()) ||
        !within(c.n_member_model, s.member_model_array.size()) ||
        !within(c.n_fiber_section, s.fiber_section_array.size()) || !within(c.n_fiber_part, s.fiber_part_array.size()) ||
        !within(c.n_arb_section, s.arb_section_array.size()) || !within(c.n_arb_name, s.arb_section_names.size()) ||
        !within(c.n_arb_param, s.arb_section_params.size()))
        return "grid, section or floor counts beyond the arrays of the store";
    return {};
}

}  // namespace

std::string unwritable_reason(const ModelStore& s)
{
    std::string why = count_fault(s);
    if (!why.empty()) return why;
    const ModelCounts& c = s.counts;
    for (int n = 1; n <= c.n_node; ++n)
        if (s.node(n).state == -1) return "deleted node " + std::to_string(n);
    for (int e = 1; e <= c.n_element; ++e) {
        const ElementRecord& r = s.element(e);
        if (r.state == -1) return "deleted element " + std::to_string(e);
        if (r.m_type >= 51 && r.m_type <= 70 && r.refs[1] > 0 &&
            (r.refs[0] < 1 || std::int64_t(r.refs[0]) + r.refs[1] - 1 > c.n_element_ref))
            return "element " + std::to_string(e) + " names section entries beyond the list";
    }
    for (int m = 1; m <= c.n_member; ++m) {
        const MemberRecord& r = s.member(m);
        if (r.state == -1) return "deleted member " + std::to_string(m);
        if (r.i_node < 1 || r.i_node > c.n_node || r.j_node < 1 || r.j_node > c.n_node)
            return "member " + std::to_string(m) + " ends at a node outside 1 to " + std::to_string(c.n_node);
        if (r.element < 0 || r.element > c.n_element)
            return "member " + std::to_string(m) + " names an element outside 0 to " + std::to_string(c.n_element);
    }
    return {};
}

OutputDefects output_defects(const ModelStore& s)
{
    OutputDefects d;
    if (!count_fault(s).empty()) return d;
    const ModelCounts& c = s.counts;
    std::vector<char> connected(std::size_t(c.n_node) + 1, 0);
    for (int m = 1; m <= c.n_member; ++m) {
        const MemberRecord& r = s.member(m);
        if (r.state == -1) continue;
        for (int n : {r.i_node, r.j_node})
            if (n >= 1 && n <= c.n_node) connected[std::size_t(n)] = 1;
        // A deleted element a member still uses is revived by the output.
        if ((r.element < 1 || r.element > c.n_element) && r.group != 99) d.members_without_element.push_back(m);
    }
    for (int n = 1; n <= c.n_node; ++n)
        if (s.node(n).state != -1 && !connected[std::size_t(n)]) d.unconnected_nodes.push_back(n);
    return d;
}

std::string unread_file_refusal(const ModelCase& c, const ModelStore& s)
{
    for (const auto& [kind, file] : s.unread_files) {
        const bool flagged = c.output_flags[std::size_t(kind - 1)] == 1 && model_file_writable_kind(kind);
        if (!flagged || project_file_path(c, kind) != file.path) continue;
        return file.path + " was not read at the start (" + file.why +
               "), so it is not written over; build the model anew or write it under another name";
    }
    return {};
}

void WRITE_MODEL_FILES(ModelCase& c, ModelStore& s, WriteReport& report)
{
    report = {};
    // Before anything is compacted or written: the files stay as they are.
    if (std::string why = unread_file_refusal(c, s); !why.empty()) {
        report.result = 2;
        report.message = std::move(why);
        return;
    }
    // The structure file is written from the compacted store, so that the
    // files number nodes, members, elements and sections as the solvers
    // will. Without it the store is written as it stands and must hold no
    // deleted record: the other files would number past the structure file.
    if (c.output_flag(KIND_STRUCT) == 1 && count_fault(s).empty()) COMPACT_MODEL_DATA(s);
    const std::string why = unwritable_reason(s);
    if (!why.empty()) {
        report.result = 2;
        report.message = why;
        return;
    }
    c.written.fill(false);
    int stamped = 0;
    for (int k = 1; k <= casehub::KIND_COUNT; ++k)
        if (c.output_flag(k) == 1 && !model_file_writable_kind(k) && k != KIND_SENSORS && k != KIND_ACTUATORS)
            report.not_written.push_back(k);
    if (c.output_flag(KIND_STRUCT) == 1) {
        auto body = [&] {
            const std::int32_t titles = static_cast<std::int32_t>(s.structure_title.size());
            recio::write(OUTPUT_UNIT, "(I4)", titles);
            for (const std::string& t : s.structure_title) recio::write(OUTPUT_UNIT, "(A)", t);
            WRITE_STRUCTURE_DATA(OUTPUT_UNIT, s);
        };
        if (!write_kind(c, KIND_STRUCT, body, report)) return;
        STAMP_KIND_NOTE(c, KIND_STRUCT, stamped);
        if (!side_file(c, s, KIND_SENSORS, s.counts.sensor_count, stamped, report)) return;
        if (!side_file(c, s, KIND_ACTUATORS, s.counts.actuator_count, stamped, report)) return;
    }
    if (c.output_flag(KIND_INFO) == 1) {
        if (!write_kind(c, KIND_INFO, [&] { WRITE_INFORMATION_DATA(OUTPUT_UNIT, s); }, report)) return;
        STAMP_KIND_NOTE(c, KIND_INFO, stamped);
    }
    for (int kind : VALUE_KINDS) {
        if (c.output_flag(kind) != 1 || !node_value_file_has_records(s, kind)) continue;
        if (!write_kind(c, kind, [&] { WRITE_NODE_VALUE_FILE(OUTPUT_UNIT, s, kind); }, report)) return;
        STAMP_KIND_NOTE(c, kind, stamped);
    }
    // No sections: the file is left as it is, as a file with nothing to hold.
    if (c.output_flag(KIND_FIBERM) == 1 && s.counts.n_fiber_section > 0) {
        if (!write_kind(c, KIND_FIBERM, [&] { WRITE_SPECIAL_SECTION_DATA(OUTPUT_UNIT, s); }, report)) return;
        STAMP_KIND_NOTE(c, KIND_FIBERM, stamped);
    }
    if (c.output_flag(KIND_TOKU_D) == 1) {
        if (!write_kind(c, KIND_TOKU_D, [&] { WRITE_ARB_SECTION_DATA(OUTPUT_UNIT, s); }, report)) return;
        STAMP_KIND_NOTE(c, KIND_TOKU_D, stamped);
    }
    const recio::Result r = UPDATE_CTL_FILE(c, stamped);
    if (!r.ok()) {
        report.result = 1;
        report.message = r.message;
    }
}

}  // namespace mw
