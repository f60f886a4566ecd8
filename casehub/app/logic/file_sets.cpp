// casehub/app/logic/file_sets.cpp
#include "casehub/app/logic/file_sets.h"

#include <algorithm>
#include <filesystem>

#include "casehub/checks.h"
#include "casehub/registry.h"
#include "platform/text/text.h"

namespace casehub::app {

namespace {

// Static tables hold the file kinds with their control numbers and labels, and build_forms
// combines them into one fixed list of dialog forms that the lookup functions search. run_file_set
// drives a dialog: it loads the case, copies the case table into a FileSetState, lets the host
// edit that copy, then reloads the case, merges the edits row by row and rewrites it. Form and
// state are tied by position: state.rows[i] belongs to shown_rows(form)[i], so both must come from
// the same form. fill_rows reads the case table as the last load left it, so a load has to come
// first.
const FileRow STRUCTURE_ROWS[] = {
    {1, 1002, 1000, 1024, 1026, "構造ﾃﾞｰﾀﾌｧｲﾙ", "Structure data file"},
    {2, 1003, 1001, 1025, 1027, "質量ﾃﾞｰﾀﾌｧｲﾙ", "Mass data file"},
    {16, 1016, 1015, 1038, 1039, "初期変位ﾌｧｲﾙ", "Initial displacement file"},
    {52, 1020, 1019, 1042, 1043, "初期応力ﾃﾞｰﾀ", "Initial stress file"},
    {54, 1022, 1021, 1044, 1045, "ばね・ファイバー", "Fiber Section"},
    {68, 1341, 1046, 1047, 1048, "免震用データ", nullptr},
    {53, 1018, 1017, 1040, 1041, "R-O履歴特性", "RO Section"},
    {3, 1006, 1005, 1028, 1029, "荷重ﾌｧｲﾙ No.1 (S1)", "Load N0.1 file (S1)"},
    {4, 1008, 1007, 1030, 1031, "荷重ﾌｧｲﾙ No.2 (S2)", "Load No.2 file (S2)"},
    {5, 1010, 1009, 1032, 1033, "荷重ﾌｧｲﾙ No.1 (D1)", "Load No.1 file(D1)"},
    {6, 1012, 1011, 1034, 1035, "荷重ﾌｧｲﾙ No.2 (D2)", "Load No.2  file(D2)"},
    {7, 1014, 1013, 1036, 1037, "荷重ﾌｧｲﾙ No.3 (D3)", "Load No.3  file(D3)"},
    {65, 1306, 1307, 1308, 1309, "静的縮合モデル設定", nullptr},
    {66, 1310, 1311, 1312, 1313, "特殊断面設定", nullptr},
};

// Control numbers are unique only within one dialog: 1030 is the read box of kind 8 here but the
// write box of kind 4 in STRUCTURE_ROWS. Look a number up through the rows of its own form.
const FileRow STATIC_CONTROL_ROWS[] = {
    {8, 1030, 1036, 1033, 1039, "静的解析ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Static control file"},
    {9, 1031, 1037, 1034, 1040, "座屈ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Buckling control file"},
    {10, 1032, 1038, 1035, 1041, "静的解析条件の選択・出力ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Output control file"},
};

// wave_button recognises a form by the address of this array, so a form built on a copy of these
// rows would get no wave buttons.
const FileRow DYNAMIC_CONTROL_ROWS[] = {
    {11, 1052, 1053, 1054, 1055, "動的ｺﾝﾄﾛｰﾙﾃﾞｰﾀﾌｧｲﾙ", "Dynamic control file"},
    {12, 1056, 1058, 1060, 1062, "解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀﾌｧｲﾙ", "Calculation control file"},
    {13, 1057, 1059, 1061, 1063, "減衰ｺﾝﾄﾛｰﾙﾃﾞｰﾀﾌｧｲﾙ", "Damping control file"},
    {14, 1065, 1064, 1066, 1067, "固有値ﾃﾞｰﾀﾌｧｲﾙ", "Eigen value problem"},
    {15, 1069, 1068, 1070, 1071, "動的解析条件の選択・出力ｺﾝﾄﾛｰﾙﾌｧイル", "Output control file"},
    {57, 1074, 1072, 1076, 1078, "X方向入力地震波", "Load of  X direction"},
    {58, 1075, 1073, 1077, 1079, "Y方向入力地震波", "Load of  Y direction"},
    {59, 1081, 1080, 1082, 1083, "UD方向入力地震波", "Load of  UD direction"},
};

// Positions count here as well as kinds: the screen order list of the static results numbers these
// rows from 1, so inserting a row in the middle shifts what the later numbers mean.
const FileRow STATIC_RESULT_ROWS[] = {
    {21, 1129, 1130, 1131, 1132, "部材応力によって計算された反力", "Nodal force calculated by members stress"},
    {22, 1137, 1134, 1135, 1136, "節点変位", "Node displacement "},
    {23, 1141, 1138, 1139, 1140, "不釣合力", "Unbalanced nodal force"},
    {24, 1145, 1142, 1143, 1144, "部材断面ひずみ", "Inner node displacements in members"},
    {25, 1149, 1146, 1147, 1148, "部材材端応力", "Stress of members"},
    {26, 1153, 1150, 1151, 1152, "断面応力", "Section stress of members"},
    {27, 1157, 1154, 1155, 1156, "座屈ﾓｰﾄﾞ", "Buckling modes"},
    {28, 1161, 1158, 1159, 1160, "ひずみエネルギー", "Strain-energy obtained by buckling mode"},
    {29, 1165, 1162, 1163, 1164, "部材座標系の部材両端変位", "Story shear stress"},
    {30, 1133, 1166, 1167, 1168, "ファイバー・バネの応力と力", "Results of linear stress analysis"},
    {31, 1169, 1170, 1171, 1172, "荷重-変位ﾃﾞｰﾀ", "Load-displacement relationship data"},
    {32, 1173, 1174, 1175, 1176, "ファイバー・バネのひずみと変位", "Node data of Plastic hinges"},
    {33, 1177, 1178, 1179, 1180, "Maximum node displacements", "Maximum node displacements"},
    {34, 1181, 1182, 1183, 1184, "Axial stress at maximum load", "Axial stress at maximum load"},
    {35, 1105, 1104, 1106, 1107, "Bending moment at maximum load", "Bending moment at maximum load"},
};

// A row added here must also go into both dynamic screen order lists. Otherwise it is still read
// and stored through shown_rows, but screen_rows leaves it out.
const FileRow DYNAMIC_RESULT_ROWS[] = {
    {36, 1185, 1186, 1187, 1188, "部材応力により計算された反力", "Nodal force calculated by member stress "},
    {37, 1189, 1190, 1191, 1192, "不釣合力", "Unbalanced nodal force"},
    {38, 1193, 1194, 1195, 1196, "節点変位", "Node displacement"},
    {39, 1197, 1198, 1199, 1200, "部材断面ひずみ", "Inner node displacements in members"},
    {40, 1201, 1202, 1203, 1204, "部材材端応力", "Stress of members"},
    {41, 1074, 1205, 1076, 1078, "断面応力", "Section stress of members"},
    {42, 1109, 1108, 1110, 1111, "ﾓｰﾄﾞ変位", "Mode displacements"},
    {43, 1075, 1073, 1077, 1206, "固有周期、振動数、減衰定数、刺激係数", "Natural frequency and period"},
    {44, 1207, 1208, 1209, 1210, "部材座標系の部材両端変位", "Story shear stress"},
    {45, 1113, 1112, 1114, 1115, "相対加速度", "Relative response-Acceleration "},
    {46, 1117, 1116, 1118, 1119, "速度", "Relative response-Velocity "},
    {47, 1085, 1084, 1086, 1087, "最大応答加速度、速度、変位", "Maximum response A., V. ,and D. "},
    {48, 1089, 1088, 1090, 1091, "絶対加速度", "Absolute response-Acceleration "},
    {49, 1094, 1092, 1096, 1098, "応答時の各エネルギー", "Energy  of motion "},
    {50, 1095, 1093, 1097, 1099, "ファイバー・バネの応力と力", "Average displacements on response"},
    {51, 1101, 1100, 1102, 1103, "最大ばね応力", "Maximum spring stress"},
    {67, 1104, 1105, 1106, 1107, "ファイバー・バネのひずみと変位", "Fibre and spring strains and displacements"},
    {69, 1120, 1121, 1122, 1123, "複素固有値・固有ベクトル", "Complex eigenvalues and eigenvectors"},
    {70, 1124, 1125, 1126, 1127, "解析過程の固有値・固有ベクトル", "Eigenvalues and eigenvectors during the analysis"},
};

const FileRow PRESENTATION_ROWS[] = {
    {17, 1064, 1066, 1068, 1070, "ﾊﾟｰｽﾍﾟｸﾃﾞｨﾌﾞｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Perspective Control File"},
    {19, 1065, 1067, 1069, 1071, "ｲﾝﾌｫﾒｰｼｮﾝ用ﾃﾞｰﾀﾌｧｲﾙ", "Output File for Data"},
};

// The active vibration-control files, in the dialog's order; kinds 82 and
// 83 are not shown.
const FileRow ACTIVE_ROWS[] = {
    {75, 1356, 1357, 1358, 1359, "センサー位置・仮想節点位置", nullptr},
    {76, 1360, 1361, 1362, 1363, "アクティブ制御器位置ﾌｧｲﾙ", nullptr},
    {74, 1384, 1385, 1386, 1387, "設計用低次元化モデル", nullptr},
    {77, 1364, 1365, 1366, 1367, "アクティブ制御用低次元モデル", nullptr},
    {78, 1368, 1369, 1370, 1371, "アクティブ制御解析用ファイル", nullptr},
    {79, 1376, 1378, 1380, 1382, "アクティブ低次元モデル変位", nullptr},
    {80, 1377, 1379, 1381, 1383, "アクティブ低次元モデル制御力", nullptr},
    {81, 1388, 1389, 1390, 1391, "減衰定数と電流値", nullptr},
};

// The read and write boxes of the rows of `kinds` (all rows when empty),
// less those of `except`.
std::vector<int> boxes(std::span<const FileRow> rows, std::vector<int> except = {})
{
    // The order of the result carries no meaning, since check_all only tests whether a number is
    // in it.
    std::vector<int> out;
    for (const FileRow& r : rows)
        if (std::find(except.begin(), except.end(), r.kind) == except.end()) out.push_back(r.read_box);
    for (const FileRow& r : rows)
        if (std::find(except.begin(), except.end(), r.kind) == except.end()) out.push_back(r.write_box);
    return out;
}

// The forms are filled by position, so the values must follow the member order of FileSetForm.
// Members near its end are set by name afterwards, on the last form pushed or on a local form
// before it is pushed.
std::vector<FileSetForm> build_forms()
{
    const char* st_ja = "形状ﾃﾞｰﾀのﾌｧｲﾙﾁｪｯｸ";
    const char* st_en = "File Check of structure data";
    const std::vector<int> loads = {3, 4, 5, 6, 7};
    // These kinds are rows 13 to 15 of STATIC_RESULT_ROWS. They are shown disabled, and are kept
    // out of the check-all list so that the button cannot change them.
    const std::vector<int> results_13_15 = {33, 34, 35};
    std::vector<FileSetForm> f;
    // Together the groups name each kind of STRUCTURE_ROWS once. A form that hides kinds shares
    // them unchanged, so in dialog 169, which hides 65 and 66, the last group has no shown row.
    const std::vector<RowGroup> structure_groups = {
        {"形状ﾃﾞｰﾀﾌｧｲﾙ", "Structure data files", {1, 2, 16, 52, 54, 53, 68}},
        {"静的解析に用いる荷重", "Static load fliles", {3, 4}},
        {"動的解析に用いる荷重", "Dynamic load files", {5, 6, 7}},
        {"静的縮合モデル・特殊断面設定ファイル", nullptr, {65, 66}},
    };
    // The empty kind list makes group_of accept any row, so new rows of the table need no entry
    // here.
    const std::vector<RowGroup> static_control_groups = {{"静的解析ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Static Control Data", {}}};
    const std::vector<RowGroup> dynamic_control_groups = {
        {"動的解析ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Dynamic control data", {11, 12, 13, 14, 15}},
        {"入力地震波ﾌｧｲﾙ", "Earthquake files", {57, 58, 59}},
    };
    const std::vector<RowGroup> static_result_groups = {
        {"静的解析の結果ﾃﾞｰﾀ", "Result data of static analysis", {}}};
    const std::vector<RowGroup> dynamic_result_groups = {
        {"動的解析の結果ﾃﾞｰﾀ", "Result data of dynamic analysis", {}}};
    const std::vector<RowGroup> presentation_groups = {
        {"ﾌﾟﾚｾﾞﾝﾃｰｼｮﾝ用ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Presentation Control Data", {}}};
    // The numbers are row positions, not kinds: 12 before 11 puts kind 32 above kind 31.
    const std::vector<int> static_result_order_ja = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13, 14, 15};
    // Japanese swaps rows 2 and 3, so kind 38 stands above kind 37, and moves row 17 (kind 67) up
    // to follow row 15 (kind 50). Row 12 (kind 47) comes after it.
    const std::vector<int> dynamic_result_order_ja = {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 17, 12, 16, 18, 19};
    // English keeps the stored order except for row 12 (kind 47), which moves down to follow row
    // 15 (kind 50).
    const std::vector<int> dynamic_result_order_en = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 12, 16, 17, 18, 19};
    f.push_back({st_ja, st_en, 130, 32782, false, false, 0, true, STRUCTURE_ROWS, {}, {}, {}});
    // The closing true is back_hidden, so this form, like 171 and 172, has no way back. Its
    // disabled kinds can still be read by the user, and run_file_set stores them from the file
    // rather than from the dialog.
    f.push_back({st_ja, st_en, 169, 0, true, true, -2, true, STRUCTURE_ROWS, {68, 65, 66}, {16, 52, 3, 4, 5, 6, 7}, {},
                 true});
    // back() is the form pushed just before, so the label lines must stay directly below their own
    // push_back.
    f.back().labels_ja = {{1, "形状ﾃﾞｰﾀﾌｧｲﾙ"}, {54, "特殊断面"}};
    // Dialog 171 locks the dynamic loads (5 to 7) and leaves the static ones open; dialog 172 does
    // the reverse with 3 and 4.
    f.push_back({st_ja, st_en, 171, 0, true, true, -2, true, STRUCTURE_ROWS, {}, {5, 6, 7}, {}, true});
    f.back().labels_ja = {{1, "形状ﾃﾞｰﾀﾌｧｲﾙ"}};
    f.push_back({st_ja, st_en, 172, 0, true, true, -2, true, STRUCTURE_ROWS, {}, {3, 4}, {}, true});
    f.back().labels_ja = {{1, "形状ﾃﾞｰﾀﾌｧｲﾙ"}};
    // The list holds just the four structure forms at this point. Moved further down, the loop
    // would also overwrite the groups of the other forms.
    for (FileSetForm& form : f) form.groups = structure_groups;
    // The false before the groups is back_hidden, spelled out only because the groups are the next
    // member by position.
    f.push_back({"静的解析ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Static Control Files", 133, 32784, false, false, 0, false, STATIC_CONTROL_ROWS,
                 {}, {}, boxes(STATIC_CONTROL_ROWS), false, static_control_groups});
    f.push_back({"静的解析ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Static Control Files", 170, 0, true, false, -2, false, STATIC_CONTROL_ROWS,
                 {}, {}, boxes(STATIC_CONTROL_ROWS), false, static_control_groups});
    // The wave rows are left out of the check-all list in both dynamic control forms.
    const std::vector<int> waves = {57, 58, 59};
    f.push_back({"動的解析ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Dynamic control files", 139, 32785, false, false, 0, false,
                 DYNAMIC_CONTROL_ROWS, {}, {}, boxes(DYNAMIC_CONTROL_ROWS, waves), false, dynamic_control_groups});
    FileSetForm dynamic_step{"動的解析条件の選択・出力ｺﾝﾄﾛｰﾙﾌｧイル", "Dynamic control files", 164, 0, true, true, -3,
                             false, DYNAMIC_CONTROL_ROWS, {}, {}, boxes(DYNAMIC_CONTROL_ROWS, waves), false,
                             dynamic_control_groups};
    // The write flag of a wave row is fixed in this form, while its name and read flag stay
    // editable.
    dynamic_step.fixed_write_kinds = waves;
    f.push_back(dynamic_step);
    FileSetForm static_result{"静的解析の結果ﾌｧｲﾙ", "Result Files of static analysis", 141, 32808, false, false, 0, false,
                              STATIC_RESULT_ROWS, {}, results_13_15, boxes(STATIC_RESULT_ROWS, results_13_15), false,
                              static_result_groups};
    static_result.screen_order_ja = static_result_order_ja;
    f.push_back(static_result);
    // The sequence form is made by changing the copy left in static_result after the standard one
    // was pushed. Whatever is not reassigned, such as rows, disabled kinds, check-all list and
    // load_c, carries over.
    static_result.dialog = 173;
    static_result.command = 0;
    static_result.sequence = true;
    static_result.no_case_result = -2;
    f.push_back(static_result);
    FileSetForm dynamic_result{"動的解析の結果ﾌｧｲﾙ", "Result files of dynamic analysis", 143, 32786, false, false, 0,
                               false, DYNAMIC_RESULT_ROWS, {}, {}, boxes(DYNAMIC_RESULT_ROWS), false,
                               dynamic_result_groups};
    dynamic_result.screen_order_ja = dynamic_result_order_ja;
    dynamic_result.screen_order_en = dynamic_result_order_en;
    f.push_back(dynamic_result);
    dynamic_result.dialog = 168;
    dynamic_result.command = 0;
    dynamic_result.sequence = true;
    dynamic_result.load_c = true;
    dynamic_result.no_case_result = -2;
    // The sequence form has its own check-all list without kinds 44, 69 and 70; the standard form
    // pushed above keeps them.
    dynamic_result.check_all = boxes(DYNAMIC_RESULT_ROWS, {44, 69, 70});
    f.push_back(dynamic_result);
    f.push_back({"ﾌﾟﾚｾﾞﾝﾃｰｼｮﾝ用ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Presentation Control Files", 140, 32787, false, false, 0, false,
                 PRESENTATION_ROWS, {}, {}, boxes(PRESENTATION_ROWS), false, presentation_groups});
    f.push_back({"ﾌﾟﾚｾﾞﾝﾃｰｼｮﾝ用ｺﾝﾄﾛｰﾙﾌｧｲﾙ", "Presentation Control Files", 167, 0, true, true, -2, false,
                 PRESENTATION_ROWS, {}, {}, boxes(PRESENTATION_ROWS), false, presentation_groups});
    FileSetForm active{"アクティブ制御ファイル", nullptr, ACTIVE_DIALOG, ACTIVE_COMMAND, false, false, 0, false,
                       ACTIVE_ROWS, {}, {}, boxes(ACTIVE_ROWS)};
    active.groups = {{"アクティブ制御用ファイル", nullptr, {}}};
    active.headings = {"読み込み可能にする　", "ファイル名", "書き込みを可能にする", "日付"};
    f.push_back(active);
    return f;
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Does nothing when the outcome has no message or the host has no message function, so callers
// need not test either.
void say(const FileSetHost& host, const CheckOutcome& out)
{
    if (out.message && host.message) host.message(out.message, out.caption);
}

}  // namespace

// Built once, on first use, and not changed afterwards, so pointers from find_file_set and the
// returned span stay valid until the program ends.
std::span<const FileSetForm> file_set_forms()
{
    static const std::vector<FileSetForm> forms = build_forms();
    return forms;
}

const FileSetForm* find_file_set(int dialog)
{
    for (const FileSetForm& f : file_set_forms())
        if (f.dialog == dialog) return &f;
    return nullptr;
}

// Returns pointers into the static row tables, so they outlive the call. The order is that of the
// table, and it is the index order of FileSetState::rows.
std::vector<const FileRow*> shown_rows(const FileSetForm& form)
{
    std::vector<const FileRow*> out;
    for (const FileRow& r : form.rows)
        if (!contains(form.hidden_kinds, r.kind)) out.push_back(&r);
    return out;
}

bool row_disabled(const FileSetForm& form, int kind) { return contains(form.disabled_kinds, kind); }

// An English form falls through to the Japanese labels when the row has no English one, so the
// result is not null for the rows in these tables.
const char* row_label(const FileSetForm& form, const FileRow& row, bool japanese)
{
    if (!japanese && row.label_en) return row.label_en;
    for (const auto& [kind, label] : form.labels_ja)
        if (kind == row.kind) return label;
    return row.label_ja;
}

// Use this for placing rows on screen only. Its index does not match state.rows when an order list
// is set.
std::vector<const FileRow*> screen_rows(const FileSetForm& form, bool japanese)
{
    const std::vector<int>& order = japanese ? form.screen_order_ja : form.screen_order_en;
    if (order.empty()) return shown_rows(form);
    std::vector<const FileRow*> out;
    for (int n : order) {
        // Numbers outside 1 to rows.size() are skipped. They count the full table, hidden rows
        // included, so hiding a kind does not renumber the others.
        if (n < 1 || static_cast<std::size_t>(n) > form.rows.size()) continue;
        const FileRow& r = form.rows[static_cast<std::size_t>(n - 1)];
        if (!contains(form.hidden_kinds, r.kind)) out.push_back(&r);
    }
    return out;
}

// The first matching group wins, so a group with an empty kind list hides any group placed after
// it.
const RowGroup* group_of(const FileSetForm& form, int kind)
{
    for (const RowGroup& g : form.groups)
        if (g.kinds.empty() || contains(g.kinds, kind)) return &g;
    return nullptr;
}

// Boxes are matched by control number, which also lets a list name just one of a row's two boxes.
// An empty list changes nothing.
void check_all(const FileSetForm& form, FileSetState& state)
{
    const std::vector<const FileRow*> rows = shown_rows(form);
    for (std::size_t i = 0; i < rows.size() && i < state.rows.size(); ++i) {
        if (contains(form.check_all, rows[i]->read_box)) state.rows[i].read = 1;
        if (contains(form.check_all, rows[i]->write_box)) state.rows[i].write = 1;
    }
}

// Lengths are counted in bytes, not characters: 50 bytes pass and 51 are refused. The title is
// tested first, then the rows in stored order, and the edit number returned tells the caller where
// the fault is.
std::optional<int> first_too_long(const FileSetForm& form, const FileSetState& state)
{
    if (form.title && state.title.size() > NAME_LIMIT) return TITLE_EDIT;
    const std::vector<const FileRow*> rows = shown_rows(form);
    for (std::size_t i = 0; i < rows.size() && i < state.rows.size(); ++i)
        if (state.rows[i].name.size() > NAME_LIMIT) return rows[i]->name_edit;
    return std::nullopt;
}

namespace {

// Title records are passed over before the lookup, so they cannot count as a record of a file
// kind.
bool has_record(int kind)
{
    const CaseTable& t = CaseFileTable;
    return std::any_of(t.records.begin(), t.records.end(), [&](const std::string& r) {
        return !is_title_record(r) && t.kinds->find(record_kind(r)) == kind;
    });
}

}  // namespace

// Mode 0 of CTL_KIND_ENTRY reads an entry, and kind 0 is the title. The rows are replaced as a
// whole, so anything typed into the state before is lost.
void fill_rows(const FileSetForm& form, FileSetState& state)
{
    auto get = [](int kind, RowField& row) {
        // The flags start at -1, so an entry that the call leaves unset shows as unchecked.
        int m = 0, fa = -1, fb = -1, length = 0;
        std::string name, description;
        CTL_KIND_ENTRY(m, kind, fa, name, length, fb, description);
        row.kind = kind;
        row.read = fa == 1 ? 1 : 0;
        row.write = fb == 1 ? 1 : 0;
        // The length is clamped before the cut: with a 50-byte name, 12 keeps the first 12 bytes,
        // 80 keeps all 50 and -1 gives an empty name.
        row.name = name.substr(0, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(name.size()))));
        row.date = description;
    };
    if (form.title) {
        RowField t;
        get(0, t);
        state.title = t.name;
    }
    const std::vector<const FileRow*> rows = shown_rows(form);
    state.rows.assign(rows.size(), RowField{});
    for (std::size_t i = 0; i < rows.size(); ++i) get(rows[i]->kind, state.rows[i]);
}

// Returns an index into the shown rows, not a kind. It looks up records in the case table as
// currently loaded.
std::optional<int> first_unrecorded_name(const FileSetForm& form, const FileSetState& loaded,
                                         const FileSetState& state)
{
    const std::vector<const FileRow*> rows = shown_rows(form);
    for (std::size_t i = 0; i < rows.size() && i < state.rows.size() && i < loaded.rows.size(); ++i) {
        const std::string& name = state.rows[i].name;
        // Disabled rows cannot have been edited, a cleared name has nothing to lose, and an
        // unchanged name was not typed by the user, so none of them is refused.
        if (row_disabled(form, rows[i]->kind) || name.empty() || name == loaded.rows[i].name) continue;
        if (!has_record(rows[i]->kind)) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string no_record_message(int kind, const std::string& name)
{
    return " Sorry! The case control file has no line for the file kind \"" +
           std::string(text::rtrim(CaseFileTable.kinds->kind(kind))) + "\".\nThe file name \"" + name +
           "\" can not be kept.";
}

// Returns the form's no_case_result without a control file, 2 when a standard dialog is not
// confirmed, -4 when the drive check refuses and -3 when the reload fails. After that a standard
// form gives 0 and a sequence form the dialog's own result.
int run_file_set(const FileSetForm& form, CaseView& view, FileSetState& state, const FileSetHost& host)
{
    if (const CheckOutcome need = require_control_file(view.ctl_state); need.refused) {
        say(host, need);
        return form.no_case_result;
    }
    // Mode 0 loads the case. The variable is used again below with 1 for the rewrite.
    int mode = 0;
    registry_call(form.load_c, mode, view);

    fill_rows(form, state);
    const std::vector<const FileRow*> rows = shown_rows(form);
    // This copy is the reference for what the user changed, so it must be taken before the dialog
    // can touch the state.
    const FileSetState loaded = state;

    int result = 0;
    for (;;) {
        if (!form.sequence) {
            // Anything but 1 leaves before the rewrite, so a cancelled standard dialog changes
            // nothing in the file.
            if (!host.show || host.show(form, state) != 1) return 2;
        } else {
            // A silent run shows no dialog and gives -5; a host without a show function counts as
            // 2.
            result = view.silent ? -5 : (host.show ? host.show(form, state) : 2);
            // Both results drop the edits but still go on to the rewrite. With the state equal to
            // the loaded one, no name can be refused and the loop ends.
            if (result == 2 || result == -5) state = loaded;
        }
        const std::optional<int> lost = first_unrecorded_name(form, loaded, state);
        if (!lost) break;
        const RowField& row = state.rows[static_cast<std::size_t>(*lost)];
        if (host.message) host.message(no_record_message(row.kind, row.name), "");
    }
    if (const CheckOutcome drive = check_case_drive(CaseFileTable.folder()); drive.refused) {
        say(host, drive);
        return -4;
    }
    // What the dialog changed goes into the case as it stands now.
    const CaseControlHold hold(view.ctl_path);
    // The case is read again here because the dialog may have been open for long. The hold is a
    // local object that lives to the end of the function, so it spans the reload, the merge and
    // the rewrite.
    if (!reload_for_rewrite(hold, form.load_c, view, host.message)) return -3;

    // Mode 1 stores an entry in the case table. The call gets local copies, so the caller's name
    // and flags are left alone.
    auto set = [](int kind, const std::string& name, int fa, int fb) {
        int m = 1, a = fa, b = fb, length = static_cast<int>(name.size());
        std::string n = name, unused;
        CTL_KIND_ENTRY(m, kind, a, n, length, b, unused);
    };
    // Every row is stored, and a row the user left as it was shown (or
    // could not change) as the file holds it now: another program may
    // have written it (a wave registered) while the dialog was open.
    FileSetState now;
    // This must come after the reload: `loaded` is the file before the dialog, `now` the file
    // after it.
    fill_rows(form, now);
    if (form.title) {
        int fa = 0, fb = 0;
        set(0, state.title != loaded.title ? state.title : now.title, fa, fb);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowField& typed = state.rows[i];
        const RowField& was = loaded.rows[i];
        // For a fixed write box the loaded flag replaces the typed one, so it can never count as a
        // change by itself.
        const int typed_write = contains(form.fixed_write_kinds, rows[i]->kind) ? was.write : typed.write;
        // The choice is made per row, not per field. If a row was loaded as "A" and the file now
        // says "B", an untouched row stores "B", while a row with only its read flag changed
        // stores "A" with the new flag.
        const bool changed = !row_disabled(form, rows[i]->kind) &&
                             (typed.name != was.name || typed.read != was.read || typed_write != was.write);
        const RowField& r = changed ? typed : now.rows[i];
        const int write = changed ? typed_write : r.write;
        set(rows[i]->kind, r.name, r.read == 1 ? 1 : 0, write == 1 ? 1 : 0);
        // The view's flags are kept equal to what was just stored. at() throws if a kind lies
        // outside the array.
        view.read_flags.at(static_cast<std::size_t>(rows[i]->kind)) = r.read == 1 ? 1 : 0;
    }
    mode = 1;
    // The call reports back through mode, where -1 means the rewrite failed. The entries set above
    // reach the file only here.
    registry_call(form.load_c, mode, view);
    if (mode == -1 && host.message) host.message(rewrite_failed_message(CaseFileTable.error), "");
    return result;
}

}  // namespace casehub::app

namespace casehub::app {

// The table test comes first, so a form on other rows gives 0 whatever the kind.
int wave_button(const FileSetForm& form, int kind)
{
    if (form.rows.data() != std::span<const FileRow>(DYNAMIC_CONTROL_ROWS).data()) return 0;
    for (const WaveButton& w : WAVE_BUTTONS)
        if (w.kind == kind) return w.button;
    return 0;
}

std::optional<std::string> choose_wave_file(const std::string& case_folder, bool sequence_form,
                                            const std::function<std::optional<std::string>()>& pick,
                                            const std::function<void(const std::string&, const std::string&)>& message)
{
    std::optional<std::string> stored;
    // Without a pick function the loop is skipped and the result is empty, as after a cancel.
    while (pick) {
        const std::optional<std::string> path = pick();
        // Leaves the loop rather than the function, so that the folder is still set below.
        if (!path) break;
        if (path->empty()) continue;
        std::string form = MakeCaseRelativePath(*path, case_folder);
        // The limit applies to the stored, relative form and not to the path picked, so a long
        // absolute path can still fit. Exactly 512 bytes is accepted.
        if (form.size() > WAVE_PATH_LIMIT) {
            if (message) message(sequence_form ? WAVE_TOO_LONG_STEP : WAVE_TOO_LONG, "VARDO");
            continue;
        }
        stored = std::move(form);
        break;
    }
    if (!case_folder.empty()) {
        // With an error code the call does not throw. A folder that cannot be entered is ignored
        // and the chosen file is still returned.
        std::error_code ec;
        std::filesystem::current_path(text::os_path(case_folder), ec);
    }
    return stored;
}

}  // namespace casehub::app
