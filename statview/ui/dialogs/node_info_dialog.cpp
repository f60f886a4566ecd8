// statview/ui/dialogs/node_info_dialog.cpp, namespace statview
#include "statview/ui/dialogs/node_info_dialog.h"

#include <algorithm>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "presenter/ui/output_data.h"

namespace statview {

namespace {

using ui::pick;

// A displacement of the single-precision results: six significant digits.
void value_box(ui::Dialog& d, int id, float v, bool enabled = true)
{
    d.edit(id, {}, 10, true);
    d.set_text(id, ui::real_text(v == 0.0f ? 0.0 : double(v), ui::FLOAT_DIGITS));   // no "-0"
    if (!enabled) d.enable(id, false);
}

}  // namespace

// Both information dialogs end with this row. The writer and the file check are moved into the
// button's handler, which keeps them for as long as the dialog keeps the handler.
void excel_and_ok(ui::Dialog& d, const char* name, const char* filter, InfoTableWriter write,
                  dynview::CaseFileCheck case_file)
{
    d.button(IDC_INFO_EXCEL, pick("EXCEL出力", "Output to EXCEL"));
    d.button(ui::IDOK, "OK");
    // name and filter are captured as bare pointers, so they must outlive the handler; the callers
    // pass string literals.
    d.on_button(IDC_INFO_EXCEL, [name, filter, write = std::move(write), case_file = std::move(case_file)] {
        // A new request is built at each click, so a second export starts again from the table's
        // own name.
        ui::FileRequest r;
        r.save = true;
        r.name = name;
        r.filter = filter;
        r.default_ext = "csv";
        dynview::SaveAndOpen(r, write, true, case_file);
    });
}

StaticNodeInfo SetNodeInfo(const dyn::disp::DisplayModel& model, std::span<const float> disp, int node, int steps,
                           int step, int load_number)
{
    StaticNodeInfo n;
    n.node = node;
    n.load_number = float(load_number);
    // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge number;
    // with 0 nodes the range test below rejects each node.
    const std::size_t nodes = std::size_t(std::max(0, model.node_count));
    for (std::size_t k = 0; k < 6; ++k) {
        // The bounds are tested before the table is read, whose rows (freedoms) and columns
        // (nodes) count from 1. A node or freedom the table does not cover reads Free.
        const bool fixed = node >= 1 && k + 1 <= model.node_restraints.rows() &&
                           std::size_t(node) <= model.node_restraints.cols() &&
                           model.node_restraints(k + 1, std::size_t(node)) == -1;
        n.boundary[k] = fixed ? "Fix" : "Free";
    }
    // A node outside the model returns here with its number, load number and boundary texts set
    // and its displacements still 0.
    if (node < 1 || std::size_t(node) > nodes) return n;
    const auto at = [&](int s, std::size_t d) {
        // Steps and nodes count from 1, directions from 0. With 10 nodes, step 2, node 3,
        // direction Y: (1 * 10 + 2) * 3 + 1 = 37. An index past the end of a short array reads 0.
        const std::size_t i = (std::size_t(s - 1) * nodes + std::size_t(node - 1)) * 3 + d;
        return i < disp.size() ? disp[i] : 0.0f;
    };
    // With no loaded steps the loop does not run and the extremes stay 0. A missing value read as
    // 0 cannot move them either, as they already enclose 0.
    for (int s = 1; s <= steps; ++s)
        for (std::size_t d = 0; d < 3; ++d) {
            n.minimum[d] = std::min(n.minimum[d], at(s, d));
            n.maximum[d] = std::max(n.maximum[d], at(s, d));
        }
    // A step beyond the loaded ones keeps 0, even if the array holds data there, so the current
    // values come from the same steps as the extremes.
    if (step >= 1 && step <= steps)
        for (std::size_t d = 0; d < 3; ++d) n.current[d] = at(step, d);
    return n;
}

CDIG_nodpik::CDIG_nodpik(const StaticNodeInfo& info, InfoTableWriter write, dynview::CaseFileCheck case_file)
    : ui::Dialog(150, pick("節点情報", "Information of Node")), info_(info)
{
    edit(1114, pick("節点番号", "Node"), 8, true);
    set_text(1114, std::to_string(info_.node));
    edit(1147, pick("荷重番号", "Load No."), 8, true);
    set_text(1147, ui::real_text(info_.load_number));
    next_row();
    begin_group(pick("境界条件", "Boundary condition"));
    static const char* const freedoms[6] = {"X", "Y", "Z", "θx", "θy", "θz"};
    // Matched by position with freedoms and info_.boundary; the numbers are not consecutive, so
    // they cannot be computed from k.
    static const int boundary_ids[6] = {1115, 1116, 1084, 1085, 1086, 1087};
    for (std::size_t k = 0; k < 6; ++k) {
        edit(boundary_ids[k], freedoms[k], 5, true);
        set_text(boundary_ids[k], info_.boundary[k]);
    }
    end_group();
    next_row();
    begin_group(pick("解析結果の最大値（方向別）", "Extremes over the loaded steps, by direction"));
    // The empty label fills the column of the row captions, so that the axis names stand over
    // their values.
    label("");
    for (const char* axis : {"X", "Y", "Z", "θx", "θy", "θz"}) label(axis);
    next_row();
    // The smallest displacement of each direction over the loaded steps
    // (never above 0), then the largest (never below 0), in cm.
    label(pick("負方向", "Negative direction"));
    // X, Y and Z go to 1117, 1118 and 1119.
    for (std::size_t d = 0; d < 3; ++d) value_box(*this, 1117 + int(d), info_.minimum[d]);
    // The record holds no rotations, so their three boxes show a disabled 0 and only keep the
    // columns in line.
    for (int id : {1120, 1121, 1122}) value_box(*this, id, 0.0f, false);
    label("cm");
    next_row();
    label(pick("正方向", "Positive direction"));
    value_box(*this, 1123, info_.maximum[0]);
    value_box(*this, 1124, info_.maximum[1]);
    value_box(*this, 1125, info_.maximum[2]);
    for (int id : {1126, 1127, 1128}) value_box(*this, id, 0.0f, false);
    label("cm");
    end_group();
    next_row();
    begin_group(pick("現在の変位", "Displacements at the load step"));
    for (std::size_t d = 0; d < 3; ++d) value_box(*this, 1129 + int(d), info_.current[d]);
    label("cm");
    end_group();
    next_row();
    excel_and_ok(*this, "node_info.csv", "Output of node data (*.csv)|*.csv|All files|*.*||", std::move(write),
                 std::move(case_file));
}

}  // namespace statview
