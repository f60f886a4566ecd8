// statview/ui/dialogs/member_info_dialog.cpp, namespace statview
#include "statview/ui/dialogs/member_info_dialog.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace statview {

namespace {

using ui::pick;
using Ids = std::array<int, 3>;   // left end, centre, right end

// The unit beside each y and z value, in row order: maxima My, Mz,
// capacities Myp, Mzp, current My, Mz.
constexpr std::array<int, 18> UNIT_IDS{1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142, 1143,
                                       1144, 1145, 1146, 1163, 1164, 1165, 1166, 1170, 1171};

}  // namespace

CDIGmempik::CDIGmempik(const dynview::MemberInfo& info, InfoTableWriter write, dynview::CaseFileCheck case_file)
    : ui::Dialog(149, pick("部材情報", "Information of Member")), info_(info)
{
    const auto int_box = [this](int id, std::string_view caption, int v) {
        edit(id, caption, 6, true);
        set_text(id, std::to_string(v));
    };
    std::size_t unit = 0;
    // One row: its label, three values and, for a y or z row, their units.
    const auto row = [&](std::string_view caption, int label_id, const Ids& ids, const dynview::Triple& v,
                         bool with_unit) {
        label(caption, label_id);
        for (std::size_t k = 0; k < 3; ++k) {
            edit(ids[k], {}, 10, true);
            // The results are single precision: six significant digits; a
            // zero of either sign reads 0 (the file's -Mz of a zero moment
            // is a negative zero).
            set_text(ids[k], ui::real_text(v[k] == 0.0f ? 0.0 : double(v[k]), ui::FLOAT_DIGITS));
            // A row without units keeps the columns of those with them.
            if (with_unit)
                label(info_.unit, UNIT_IDS[unit++]);
            else
                label("");
        }
        next_row();
    };
    const auto heading = [this] {
        label("");
        for (const char* at : {pick("左端", "Left end"), pick("中央", "Centre"), pick("右端", "Right end")}) {
            label(at);
            label("");
        }
        next_row();
    };
    int_box(1106, pick("部材番号", "Member"), info_.member);
    label(pick("節点番号", "Nodes"));
    int_box(1107, {}, info_.node_i);
    int_box(1108, {}, info_.node_j);
    next_row();
    edit(1109, pick("部材タイプ", "Type"), 16, true);
    set_text(1109, dynview::member_type_in_language(info_));
    int_box(1169, pick("グループ番号", "Group"), info_.group);
    int_box(1168, pick("要素番号", "Element"), info_.element);
    next_row();
    const dynview::MemberStressSummary& v = info_.values;
    const std::array<std::string, 4> rows = dynview::member_rows_in_language(info_);
    const char* const axial = pick("軸力 N (kN)", "Axial force N (kN)");
    const char* const plastic = pick("塑性関数値", "Plastic function");
    // The largest absolute forces over the loaded steps and the largest
    // plastic function; the present forces below keep their signs.
    begin_group(pick("最大応力（絶対値）", "Maximum stresses (absolute values)"));
    heading();
    row(axial, 0, {1113, 1120, 1121}, v.maximum[0], false);
    row(rows[0], 1131, {1110, 1111, 1112}, v.maximum[1], true);
    row(rows[1], 1132, {1114, 1115, 1116}, v.maximum[2], true);
    row(plastic, 0, {1117, 1118, 1119}, v.maximum[3], false);
    end_group();
    next_row();
    // Capacities the structure file does not give are 1, which the
    // caption says, as the ratios over them would otherwise pass for
    // results.
    begin_group(info_.capacities_given ? pick("塑性耐力", "Plastic capacities")
                                       : pick("塑性耐力（構造データに無く 1.0）",
                                              "Plastic capacities (not in the structure file: 1.0)"));
    heading();
    row("Np (kN)", 0, {1125, 1129, 1130}, v.capacity[0], false);
    row(rows[2], 1133, {1122, 1123, 1124}, v.capacity[1], true);
    row(rows[3], 1134, {1126, 1127, 1128}, v.capacity[2], true);
    end_group();
    next_row();
    begin_group(pick("現在応力", "Present stresses"));
    int_box(1167, pick("荷重番号", "Load No."), int(info_.time));
    next_row();
    heading();
    row(axial, 0, {1151, 1159, 1160}, v.current[0], false);
    row(rows[0], 1147, {1148, 1149, 1150}, v.current[1], true);
    row(rows[1], 1152, {1153, 1154, 1155}, v.current[2], true);
    row(plastic, 0, {1156, 1157, 1158}, v.current[3], false);
    end_group();
    next_row();
    excel_and_ok(*this, "member_info.csv", "Output of member data (*.csv)|*.csv|All files|*.*||", std::move(write),
                 std::move(case_file));
}

}  // namespace statview
