// dynview/ui/dialogs/info_dialogs.cpp, namespace dynview
#include "dynview/ui/dialogs/info_dialogs.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "dynview/ui/program.h"
#include "dynview/ui/window_parts.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "presenter/ui/output_data.h"

namespace dynview {

namespace {

using ui::pick;

std::string number(float v) { return ui::real_text(v, ui::FLOAT_DIGITS); }

// A read-only box per value, `ids` in the order of `values`.
void boxes(ui::Dialog& d, std::initializer_list<int> ids, const Triple& values)
{
    std::size_t k = 0;
    for (int id : ids) {
        d.edit(id, {}, 10, true);
        d.set_text(id, number(values[k++]));
    }
}

void int_box(ui::Dialog& d, int id, std::string_view caption, int value)
{
    d.edit(id, caption, 6, true);
    d.set_text(id, std::to_string(value));
}

void text_box(ui::Dialog& d, int id, std::string_view caption, const std::string& value, int width = 10)
{
    d.edit(id, caption, width, true);
    d.set_text(id, value);
}

// The last row: "EXCEL出力" (Japanese form) writing the table by `write`
// and opening it, then OK.
void excel_and_ok(ui::Dialog& d, const char* name, const char* filter, std::function<int(const std::string&)> write,
                  CaseFileCheck case_file)
{
    d.button(IDC_EXCEL_OUTPUT, pick("EXCEL出力", "Output to EXCEL"));
    d.button(ui::IDOK, "OK");
    d.on_button(IDC_EXCEL_OUTPUT, [name, filter, write = std::move(write), case_file = std::move(case_file)] {
        ui::FileRequest r;
        r.save = true;
        r.name = name;
        r.filter = filter;
        r.default_ext = "csv";
        SaveAndOpen(r, write, true, case_file);
    });
}

}  // namespace

CDIG_MEMPIK::CDIG_MEMPIK(const MemberInfo& info, CaseFileCheck case_file) : ui::Dialog(151, pick("部材情報", "Information of Member")), info_(info)
{
    int_box(*this, 1106, pick("部材番号", "Member"), info_.member);
    label(pick("節点番号", "Nodes"));
    int_box(*this, 1107, {}, info_.node_i);
    int_box(*this, 1108, {}, info_.node_j);
    next_row();
    text_box(*this, 1109, pick("部材ﾀｲﾌﾟ", "Type"), member_type_in_language(info_), 16);
    int_box(*this, 1143, pick("要素番号", "Element"), info_.element);
    int_box(*this, 1144, pick("ｸﾞﾙｰﾌﾟ番号", "Group"), info_.group);
    int_box(*this, 1145, pick("部材ｺｰﾄﾞ", "Member code"), info_.code);
    next_row();
    edit(1167, pick("現在の時刻", "Time"), 10, true);
    set_text(1167, number(info_.time));
    label(pick("秒", "sec."));
    next_row();
    const MemberStressSummary& v = info_.values;
    // The results hold axial forces in kN in either language.
    const std::string axial_unit = "kN";
    // The y and z rows named in the user interface's language.
    const std::array<std::string, 4> row_labels = member_rows_in_language(info_);
    // Each group: its two y and z rows with their units, axial force and
    // (results only) the plastic function.
    struct Group {
        const char* caption;
        int y_label, z_label;
        std::initializer_list<int> y, z, axial, plastic;
        const Triple *yv, *zv, *nv, *pv;
        std::size_t first_label;
        std::array<int, 6> units;
    };
    const Group groups[] = {
        {pick("現時刻の応力状態", "Present stresses"), 1168, 1169, {1131, 1132, 1133}, {1135, 1136, 1137},
         {1134, 1141, 1142}, {1138, 1139, 1140}, &v.current[1], &v.current[2], &v.current[0], &v.current[3], 0,
         {1155, 1156, 1157, 1158, 1159, 1160}},
        // The largest magnitudes of the steps the files hold, not the
        // solver's own maxima of every step; the plastic function is never
        // negative, so its largest value is its largest magnitude too.
        {pick("部材の最大応力（保存ステップの絶対値の最大）", "Maximum stresses: largest absolute values of the stored steps"), 1151, 1152, {1110, 1111, 1112}, {1114, 1115, 1116},
         {1113, 1120, 1121}, {1117, 1118, 1119}, &v.maximum[1], &v.maximum[2], &v.maximum[0], &v.maximum[3], 0,
         {1161, 1162, 1163, 1164, 1165, 1166}},
        {info_.capacities_given ? pick("部材の塑性ﾃﾞｰﾀ", "Plastic data")
                                : pick("部材の塑性ﾃﾞｰﾀ（構造データに無く 1.0）", "Plastic data (not in the structure file: 1.0)"),
         1153, 1154, {1122, 1123, 1124}, {1126, 1127, 1128},
         {1125, 1129, 1130}, {}, &v.capacity[1], &v.capacity[2], &v.capacity[0], nullptr, 2,
         {1170, 1171, 1172, 1173, 1174, 1175}},
    };
    for (const Group& g : groups) {
        begin_group(g.caption);
        label({});
        label(pick("左端", "Left"));
        label(pick("中央", "Centre"));
        label(pick("右端", "Right"));
        next_row();
        text_box(*this, g.y_label, {}, row_labels[g.first_label], 16);
        boxes(*this, g.y, *g.yv);
        label(info_.unit, g.units[0]);
        next_row();
        text_box(*this, g.z_label, {}, row_labels[g.first_label + 1], 16);
        boxes(*this, g.z, *g.zv);
        label(info_.unit, g.units[1]);
        next_row();
        label(g.pv ? pick("軸力 N", "Axial force N") : pick("軸力 Np", "Axial force Np"));
        boxes(*this, g.axial, *g.nv);
        label(axial_unit);
        if (g.pv) {
            next_row();
            label(pick("塑性関数値", "Plastic function"));
            boxes(*this, g.plastic, *g.pv);
        }
        end_group();
        next_row();
    }
    excel_and_ok(
        *this, "member_info.csv", "Output of member data (*.csv)|*.csv|All files|*.*||",
        [this](const std::string& path) {
            int error = 1;
            WRITE_MEMBER_CSV(path, int(path.size()), error, MemberCsv(info_), table_language(), number);
            return error;
        },
        std::move(case_file));
}

CDIG_nodpik::CDIG_nodpik(const NodeInfo& info, CaseFileCheck case_file) : ui::Dialog(152, pick("節点情報", "Information of Node")), info_(info)
{
    int_box(*this, 1114, pick("節点番号", "Node"), info_.node);
    edit(1167, pick("現時刻", "Time"), 10, true);
    set_text(1167, number(info_.time));
    label(pick("秒", "sec."));
    next_row();
    begin_group(pick("当該節点の境界条件", "Boundary conditions"));
    const int bounds[6] = {1115, 1116, 1084, 1085, 1086, 1087};
    const char* const axes[6] = {"x", "y", "z", "θx", "θy", "θz"};
    for (std::size_t k = 0; k < 6; ++k) text_box(*this, bounds[k], axes[k], info_.boundary[k], 4);
    end_group();
    next_row();
    struct Row { const char* caption; std::initializer_list<int> ids; const Triple* v; int mark; const std::string* m; };
    begin_group(pick("現時刻の状態", "Present state"));
    const Row now[] = {
        {pick("変位 (cm)", "Displacement (cm)"), {1150, 1151, 1152}, &info_.displacement, 0, nullptr},
        {pick("相対加速度 (cm/s2)", "Relative acc. (cm/s2)"), {1156, 1157, 1158}, &info_.relative_acceleration, 1162,
         &info_.current_marks[0]},
        {pick("絶対加速度 (cm/s2)", "Absolute acc. (cm/s2)"), {1153, 1154, 1155}, &info_.absolute_acceleration, 1163,
         &info_.current_marks[1]},
        {pick("速度 (cm/s)", "Velocity (cm/s)"), {1159, 1160, 1161}, &info_.velocity, 1164, &info_.current_marks[2]},
    };
    // The last column says whether the response was read: O read, X not.
    const auto axes_row = [this] {
        label({});
        label(pick("ｘ方向", "x"));
        label(pick("ｙ方向", "y"));
        label(pick("ｚ方向", "z"));
        label(pick("読込", "Read"));
        next_row();
    };
    const auto rows = [&](std::span<const Row> list) {
        axes_row();
        for (const Row& r : list) {
            label(r.caption);
            boxes(*this, r.ids, *r.v);
            if (r.m) text_box(*this, r.mark, {}, *r.m, 2);
            next_row();
        }
    };
    rows(now);
    end_group();
    next_row();
    // The extremes of the stored steps: a run that stores every n-th step
    // may have passed larger values in between, which only the solver's
    // maxima file holds.
    // The displacement's rows name their direction; the others are magnitudes.
    begin_group(pick("保存ステップの最大値（加速度・速度は絶対値）",
                     "Maxima of the stored steps (accelerations, velocity: absolute values)"));
    const Row most[] = {
        {pick("最大変位 負方向", "Displacement, negative"), {1117, 1118, 1119}, &info_.negative, 0, nullptr},
        {pick("最大変位 正方向", "Displacement, positive"), {1123, 1124, 1125}, &info_.positive, 0, nullptr},
        {pick("最大相対加速度", "Relative acceleration"), {1129, 1130, 1131}, &info_.max_relative_acceleration, 1147,
         &info_.maximum_marks[0]},
        {pick("最大絶対加速度", "Absolute acceleration"), {1135, 1136, 1137}, &info_.max_absolute_acceleration, 1148,
         &info_.maximum_marks[1]},
        {pick("最大速度", "Velocity"), {1141, 1142, 1143}, &info_.max_velocity, 1149, &info_.maximum_marks[2]},
    };
    rows(most);
    end_group();
    next_row();
    excel_and_ok(
        *this, "node_info.csv", "Output of node data (*.csv)|*.csv|All files|*.*||",
        [this](const std::string& path) {
            int error = 1;
            WRITE_NODE_CSV(path, int(path.size()), error, NodeCsv(info_), table_language(), number);
            return error;
        },
        std::move(case_file));
}

bool ShowNodeInfo(Program& p, int node) { return ShowNodeInfo(p, node, p.clock.current_step, p.clock.current_time); }

bool ShowNodeInfo(Program& p, int node, int step, float time)
{
    if (!p.loaded.displacements) return false;
    // Every row the case's files hold: the histories a picture has not
    // asked for yet load now (once); a kind the case does not give stays
    // marked "X".
    for (OnDemand r : {OnDemand::velocity, OnDemand::relative_acceleration, OnDemand::absolute_acceleration})
        load_node_results(p, r, false);
    CDIG_nodpik dlg(SetNodeInfo(p.store, p.loaded, node, p.store.loaded_step_count, step, time), case_files_of(p));
    dlg.do_modal();
    return true;
}

bool ShowMemberInfo(Program& p, int member, const MemberResultArrays& values)
{
    return ShowMemberInfo(p, member, values, p.clock.current_step, p.clock.current_time);
}

bool ShowMemberInfo(Program& p, int member, const MemberResultArrays& values, int step, float time)
{
    if (!p.loaded.is_loaded(OnDemand::member_end)) return false;
    MemberInfo info = SetMemberInfo(p.store, values, member, p.loaded.member_end_steps, step, time);
    SHOW_Z_MOMENTS_WITH_THEIR_SIGN(info);
    CDIG_MEMPIK dlg(info, case_files_of(p));
    dlg.do_modal();
    return true;
}

}  // namespace dynview
