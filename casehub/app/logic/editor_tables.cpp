// casehub/app/logic/editor_tables.cpp
#include "casehub/app/logic/editor_tables.h"

#include <initializer_list>
#include <vector>

namespace casehub::app {

namespace {

using Slots = std::vector<SlotSpec>;

// Builders of the rows: an integer or real edit, a check box, a radio group,
// and a run of edits over consecutive slots.
SlotSpec num(bool real, int slot, int control, FormValue menu_new, FormValue seq_new, double menu_init = 0.0,
             double seq_init = 0.0)
{
    return SlotSpec{real, slot, Coding::number, control, 0, false, menu_new, seq_new, menu_init, seq_init};
}
SlotSpec same(bool real, int slot, Coding coding, int control, FormValue nv, double init = 0.0)
{
    return SlotSpec{real, slot, coding, control, 0, false, nv, nv, init, init};
}
SlotSpec disabled(SlotSpec s)
{
    s.disabled = true;
    return s;
}
SlotSpec ranged(SlotSpec s, double min, double max)
{
    s.ranged = true;
    s.min = min;
    s.max = max;
    return s;
}
SlotSpec two_boxes(int slot, Coding coding, int first, int second, FormValue first_menu, FormValue first_seq,
                   FormValue second_menu, FormValue second_seq)
{
    SlotSpec s{false, slot, coding, first, second, false, first_menu, first_seq, 0.0, 0.0};
    s.second_menu_new = second_menu;
    s.second_seq_new = second_seq;
    return s;
}
// Edits of consecutive slots; `values` gives the first rows' new-file
// values of the menu form (the rest 0), the sequence form taking
// `seq_values` the same way.
void run(Slots& out, bool real, int first_slot, std::initializer_list<int> controls,
         std::initializer_list<double> values = {}, std::initializer_list<double> seq_values = {})
{
    int i = 0;
    for (int c : controls) {
        const double m = i < static_cast<int>(values.size()) ? values.begin()[i] : 0.0;
        const double s = i < static_cast<int>(seq_values.size()) ? seq_values.begin()[i] : 0.0;
        out.push_back(num(real, first_slot + i, c, v(m), v(s)));
        ++i;
    }
}
constexpr bool I = false, R = true;

Slots scontl_slots()
{
    Slots s;
    s.push_back(same(I, 1, Coding::check, 1167, v(0)));
    // A new file loads the structure with its load S1 in one stage of 10
    // steps of 0.1, so that a new case's static analysis runs as it comes.
    s.push_back(same(I, 2, Coding::number, 1215, v(1)));
    s.push_back(same(I, 3, Coding::number, 1216, v(0)));
    run(s, I, 4, {1249, 1069, 1070, 1081, 1071, 1072, 1073, 1082, 1074, 1075, 1076, 1083}, {10}, {10});
    run(s, I, 16, {1077, 1078, 1084, 1085});
    run(s, I, 20, {1235, 1237, 1252, 1255});
    run(s, I, 24, {1236, 1238, 1253, 1256});
    s.push_back(ranged(disabled(same(I, 28, Coding::number, 1251, v(0))), 0, 10000));
    s.push_back(disabled(same(I, 29, Coding::check, 1183, v(0))));
    s.push_back(same(I, 30, Coding::radio, 1258, KEPT, 0));
    s.push_back(same(I, 31, Coding::radio, 1288, KEPT, 0));
    s.push_back(same(I, 32, Coding::number, 1291, KEPT, 10));
    s.push_back(same(I, 33, Coding::radio, 1293, KEPT, 0));
    run(s, I, 34, {1088, 1079, 1080, 1086, 1087, 1089});
    run(s, I, 40, {1263, 1239, 1241, 1257, 1261, 1265});
    run(s, I, 46, {1264, 1240, 1242, 1260, 1262, 1266});
    s.push_back(same(I, 52, Coding::radio, 1302, v(0), 0));
    s.push_back(same(I, 53, Coding::number, 1328, KEPT, 0));
    s.push_back(same(R, 1, Coding::number, 1171, v(0)));
    run(s, R, 2, {1217, 1219, 1221, 1243, 1223, 1225, 1227, 1245, 1229, 1231, 1233, 1247}, {0.1}, {0.1});
    run(s, R, 14, {1218, 1220, 1222, 1244, 1224, 1226, 1228, 1246, 1230, 1232, 1234, 1248});
    run(s, R, 26, {1250, 1188, 1254, 1191});
    s.push_back(same(R, 30, Coding::number, 1292, KEPT, 1.0e-8));
    s.push_back(same(R, 31, Coding::number, 1296, KEPT, 1.0));
    run(s, R, 32, {1194, 1189, 1190, 1192, 1193, 1195});
    s.push_back(same(R, 38, Coding::number, 1305, v(0)));
    return s;
}

Slots seigen_slots()
{
    return {num(I, 1, 1074, v(5), v(5), 5, 5), num(I, 2, 1075, v(100), v(100)),
            num(R, 1, 1076, v(0.001), v(0.001))};
}

Slots soutcl_slots()
{
    Slots s;
    s.push_back(same(I, 1, Coding::number, 1066, v(1), 1));
    s.push_back(disabled(same(I, 2, Coding::number, 1067, v(10))));
    s.push_back(disabled(same(I, 3, Coding::number, 1214, v(10))));
    s.push_back(disabled(same(I, 4, Coding::radio_plus1, 1072, v(3), 0)));
    s.push_back(disabled(same(I, 5, Coding::radio_plus1, 1073, v(3), 0)));
    run(s, I, 6, {1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284});
    s.push_back(same(I, 16, Coding::radio, 1299, v(0), -1));
    s.push_back(same(I, 17, Coding::check, 1324, v(0)));
    s.push_back(same(I, 18, Coding::check, 1325, v(0)));
    s.push_back(same(I, 19, Coding::check, 1326, v(0)));
    s.push_back(same(I, 20, Coding::check, 1328, v(0)));
    s.push_back(two_boxes(21, Coding::either_of_two, 1329, 1336, v(0), v(0), KEPT, KEPT));
    s.push_back(same(I, 22, Coding::check, 1330, v(0)));
    s.push_back(same(I, 23, Coding::check, 1331, v(0)));
    s.push_back(same(I, 24, Coding::combo, 1340, v(0)));
    s.push_back(same(I, 25, Coding::check, 1333, KEPT));
    s.push_back(same(I, 26, Coding::check, 1334, v(0)));
    s.push_back(same(I, 27, Coding::check, 1335, v(0)));
    s.push_back(same(R, 1, Coding::number, 1068, v(500.0)));
    s.push_back(num(R, 2, 1327, KEPT, v(1.05), 1.05, 1.05));
    return s;
}

Slots dcontl_slots()
{
    Slots s;
    s.push_back(same(I, 1, Coding::check, 1101, v(0)));
    run(s, I, 2, {1106, 1109, 1111, 1113, 1115, 1117, 1119, 1121, 1123, 1125}, {2, 1});
    run(s, I, 12, {1127, 1129, 1131, 1133, 1135, 1137, 1139, 1141, 1143, 1145});
    run(s, I, 22, {1147, 1149, 1151, 1153, 1155, 1157, 1159, 1161, 1163, 1165});
    s.push_back(same(I, 32, Coding::radio, 1302, v(0)));
    s.push_back(same(R, 1, Coding::number, 1104, v(0)));
    s.push_back(num(R, 2, 1107, v(2.0), v(0)));
    run(s, R, 3, {1166, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077}, {1.0, 2.0});
    run(s, R, 13, {1105, 1108, 1110, 1112, 1114, 1116, 1118, 1120, 1122, 1124}, {1.0, 1.0});
    run(s, R, 23, {1078, 1079, 1080, 1081, 1082, 1083, 1084, 1085, 1086, 1087});
    run(s, R, 33, {1126, 1128, 1130, 1132, 1134, 1136, 1138, 1140, 1142, 1144});
    run(s, R, 43, {1088, 1089, 1090, 1091, 1092, 1093, 1094, 1095, 1096, 1097});
    run(s, R, 53, {1146, 1148, 1150, 1152, 1154, 1156, 1158, 1160, 1162, 1164});
    s.push_back(same(R, 63, Coding::number, 1305, v(0)));
    return s;
}

Slots dcalcl_slots()
{
    Slots s;
    s.push_back(same(I, 1, Coding::check, 1080, v(0)));
    s.push_back(same(I, 2, Coding::check, 1084, v(0)));
    s.push_back(same(I, 3, Coding::check, 1083, v(0)));
    s.push_back(same(I, 4, Coding::radio_plus1, 1095, v(2), 3));
    s.push_back(same(I, 5, Coding::number, 1100, v(10), 0));
    s.push_back(two_boxes(6, Coding::nested_two, 1265, 1311, v(0), KEPT, v(0), KEPT));
    s.push_back(same(I, 7, Coding::radio, 1288, KEPT, 0));
    s.push_back(num(R, 1, 1078, v(10.0), v(30.0), 10.0, 10.0));
    s.push_back(num(R, 2, 1079, v(0.005), v(0.001), 0.005, 0.001));
    s.push_back(same(R, 3, Coding::number, 1092, v(100.0), 100.0));
    s.push_back(same(R, 4, Coding::number, 1093, v(100.0), 100.0));
    s.push_back(same(R, 5, Coding::number, 1094, v(100.0), 100.0));
    s.push_back(same(R, 6, Coding::number, 1099, v(1.0), 1.0));
    s.push_back(same(R, 7, Coding::number, 1101, v(1.0e-5), 0));
    s.push_back(same(R, 8, Coding::number, 1102, KEPT, 1.0));
    s.push_back(same(R, 9, Coding::number, 1103, KEPT, 0.2));
    s.push_back(same(R, 10, Coding::number, 1104, KEPT, 0.5));
    s.push_back(same(R, 11, Coding::number, 1105, KEPT, 50.0));
    s.push_back(same(R, 12, Coding::number, 1337, KEPT, 0));
    return s;
}

// In the order of the dialog's checks: 1005, 1010, 1012, 1013 to 1022,
// 1011, 1006.
Slots damp_slots()
{
    Slots s;
    s.push_back(disabled(same(I, 1, Coding::check, 1005, v(0))));
    s.push_back(ranged(same(I, 4, Coding::number, 1010, v(1), 1), -99, 100));
    s.push_back(ranged(same(I, 5, Coding::number, 1012, v(2), 2), 0, 100));
    const double factors[] = {1.0, 1.0, 0, 0, 0, 0.02, 0.02, 0, 0, 0};
    for (int k = 1; k <= 10; ++k) {
        SlotSpec f = ranged(same(R, k, Coding::number, 1012 + k, v(factors[k - 1]), factors[k - 1]), 0, 2.0);
        f.disabled = (k >= 3 && k <= 5) || k >= 8;
        s.push_back(f);
    }
    s.push_back(ranged(disabled(same(I, 3, Coding::number, 1011, v(2), 2)), -99, 100));
    s.push_back(same(I, 2, Coding::radio_plus1, 1006, v(3), 3));
    return s;
}

Slots deigen_slots()
{
    Slots s;
    s.push_back(same(I, 1, Coding::number, 1075, v(5), 0));
    s.push_back(same(I, 2, Coding::number, 1076, v(100), 0));
    s.push_back(same(I, 3, Coding::radio, 1287, KEPT, 0));
    s.push_back(same(I, 4, Coding::check, 1341, v(0)));
    SlotSpec problem = same(I, 5, Coding::radio, 1342, v(0), 0);
    problem.seq_initial = 1;
    s.push_back(problem);
    s.push_back(same(I, 6, Coding::radio, 1344, v(0), 0));
    s.push_back(same(R, 1, Coding::number, 1077, v(1.0e-4), 0));
    s.push_back(same(R, 2, Coding::number_zero_is_8, 1351, KEPT, 8.0));
    return s;
}

Slots doutcl_slots()
{
    Slots s;
    s.push_back(same(I, 1, Coding::number, 1064, v(10)));
    run(s, I, 2, {1266, 1267, 1268, 1269, 1270, 1271, 1272, 1273, 1274});
    s.push_back(same(I, 11, Coding::number, 1067, v(10)));
    s.push_back(same(I, 12, Coding::number, 1275, v(0)));
    s.push_back(same(I, 13, Coding::check, 1324, v(0)));
    s.push_back(same(I, 14, Coding::check, 1325, v(0)));
    s.push_back(two_boxes(15, Coding::either_of_two, 1329, 1330, v(0), KEPT, KEPT, KEPT));
    s.push_back(same(I, 16, Coding::check, 1326, v(0)));
    s.push_back(same(I, 17, Coding::check, 1331, v(0)));
    s.push_back(same(I, 18, Coding::combo, 1340, v(0)));
    s.push_back(same(I, 19, Coding::check, 1333, KEPT));
    s.push_back(same(I, 20, Coding::check, 1334, v(0)));
    s.push_back(same(I, 21, Coding::check, 1335, v(0)));
    s.push_back(same(I, 22, Coding::check, 1327, KEPT));
    s.push_back(disabled(same(R, 1, Coding::number, 1065, v(0))));
    s.push_back(ranged(num(R, 2, 1066, v(500.0), v(100.0)), 0, 1000));
    return s;
}

Slots perscl_slots()
{
    Slots s;
    const int origin[] = {1257, 1258, 1259};
    for (int k = 1; k <= 3; ++k) {
        SlotSpec o = same(I, k, Coding::radio_plus1, origin[k - 1], v(2), 2);
        o.seq_initial = 0;   // no button selected
        s.push_back(o);
    }
    const int screen[] = {1173, 1174, 1175};
    for (int k = 1; k <= 3; ++k) s.push_back(disabled(same(R, k, Coding::number, screen[k - 1], v(0))));
    s.push_back(same(R, 4, Coding::number, 1176, v(0)));
    s.push_back(same(R, 5, Coding::number, 1177, v(-1000.0)));
    s.push_back(same(R, 6, Coding::number, 1178, v(0)));
    s.push_back(same(R, 7, Coding::number, 1181, v(0.1)));
    s.push_back(same(R, 8, Coding::number, 1182, v(0.1)));
    s.push_back(same(R, 9, Coding::number, 1069, v(1.0)));
    s.push_back(same(R, 10, Coding::number, 1070, v(10.0)));
    s.push_back(same(R, 11, Coding::number, 1071, v(100.0)));
    const int kept_ids[] = {1261, 1262, 1263, 1264, 1265, 1266};
    const double kept_init[] = {1.0, 1.0, 10.0, 1.0, 10.0, 1000.0};
    for (int k = 0; k < 6; ++k) s.push_back(same(R, 12 + k, Coding::number, kept_ids[k], KEPT, kept_init[k]));
    return s;
}

const Slots& slots_of(int which)
{
    static const Slots all[] = {scontl_slots(), seigen_slots(), soutcl_slots(), dcontl_slots(), dcalcl_slots(),
                                damp_slots(),   deigen_slots(), doutcl_slots(), perscl_slots()};
    return all[which];
}

const EntrySpec SCONTL_ENTRIES[] = {{16, 1168, 1169, 1170, false}, {53, 1184, 1182, 1185, true}};
const EntrySpec DCONTL_ENTRIES[] = {{16, 1100, 1102, 1103, false}};
const EntrySpec DCALCL_ENTRIES[] = {
    {57, 1086, 1089, 1091, false}, {58, 1087, 1090, 1081, false}, {59, 1088, 1082, 1085, false}};

std::vector<EditorSpec> build_specs()
{
    std::vector<EditorSpec> specs = {
        {8, "scontl", 53, 38, 32779, 157, 174, "静的解析用ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control data of static analysis",
         "静的解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control Data of Static Analysis", 1294, 1295, 1297, true, false, {}, SCONTL_ENTRIES},
        {9, "seigen", 2, 1, 32789, 153, 175, "固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control data of static buckling analysis",
         "座屈解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control Data of Buckling Analysis", 1289, 1290, 1291, true, false, {}, {}},
        {10, "soutcl", 27, 2, 32790, 151, 176, "静的解析の出力・解析制御に関するｺﾝﾄﾛｰﾙﾃﾞｰﾀ",
         "Control data for output lists in static analysis", "静的解析条件の選択及び出力ｺﾝﾄﾛｰﾙﾃﾞｰﾀ",
         "Output Control Data of Static Analysis", 1289, 1290, 1291, true, false, {}, {}},
        {11, "dcontl", 32, 63, 32780, 156, 165, "動的解析のｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control data of dynamic analysis",
         "動的解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control Data of Dynamic Analysis", 1289, 1290, 1291, true, true, {}, DCONTL_ENTRIES},
        {12, "dcalcl", 7, 12, 32791, 155, 160, "動的解析ﾊﾟﾗﾒｰﾀ", " Calculation parameters of dynamic analysis",
         "解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control Data for Calculation", 1289, 1290, 1291, true, true, {}, DCALCL_ENTRIES},
        {13, "damp", 5, 10, 32783, 131, 162, "減衰定数", "Damping factor", "減衰ﾃﾞｰﾀ",
         "Damping Ratio for Dynamic Analysis", 1289, 1290, 1291, true, true, {}, {}},
        {14, "deigen", 6, 2, 32792, 154, 161, "固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control data of dynamic Eigenvalue problem",
         "固有値問題ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control Data for Eigen Problem", 1289, 1290, 1291, true, true, {}, {}},
        {15, "doutcl", 22, 2, 32793, 150, 163, "動的解析の出力・解析制御に関するｺﾝﾄﾛｰﾙﾃﾞｰﾀ",
         "Control data for output lists in dynamic analysis", "動的解析条件の選択及び出力ｺﾝﾄﾛｰﾙﾃﾞｰﾀ",
         "Output Control Data of Dynamic Analysis", 1289, 1290, 1291, false, true, {}, {}},
        {17, "perscl", 3, 17, 32794, 158, 166, "ﾊﾟｰｽﾍﾟｸﾃｨﾌﾞｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Perspective control data",
         "3Dｱﾆﾒｰｼｮﾝ用ﾃﾞｰﾀ", "Control Data for 3D Animation", 1289, 1290, 1291, true, true, {}, {}},
    };
    for (std::size_t i = 0; i < specs.size(); ++i) specs[i].slot_specs = slots_of(static_cast<int>(i));
    return specs;
}

}  // namespace

std::span<const EditorSpec> editor_specs()
{
    static const std::vector<EditorSpec> specs = build_specs();
    return specs;
}

const EditorSpec* find_editor(int kind)
{
    for (const EditorSpec& e : editor_specs())
        if (e.kind == kind) return &e;
    return nullptr;
}

const EditorSpec* find_editor_by_command(int command)
{
    for (const EditorSpec& e : editor_specs())
        if (e.menu_command == command) return &e;
    return nullptr;
}

}  // namespace casehub::app
