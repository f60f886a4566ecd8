// casehub/app/logic/editor_layouts.cpp
#include "casehub/app/logic/editor_layouts.h"

#include <cstdio>
#include <cstdlib>


namespace casehub::app {

namespace {

// Builds one dialog's items.
class L {
public:
    // Opens a group that lasts until the matching end(). The list is flat, so nesting exists only
    // as these paired marks, and a group left open would take in the items after it.
    L& group(const char* ja, const char* en = nullptr) { return add(Put::group, 0, ja, en); }
    L& end() { return add(Put::end_group); }
    L& row() { return add(Put::row); }
    // The id stays 0 for fixed text. The three method labels of deigen pass one, because their
    // wording depends on the chosen eigenvalue problem and they have to be found again.
    L& label(const char* ja, const char* en = nullptr, int id = 0) { return add(Put::label, id, ja, en); }
    L& note(const char* ja, const char* en = nullptr) { return add(Put::note, 0, ja, en); }
    // A missing English text (nullptr) falls back to the Japanese one in caption_of, while "" is a
    // real, empty caption. Table cells therefore pass "" to stay bare under their headings.
    L& edit(int id, const char* ja = "", const char* en = nullptr, int width = 8)
    {
        return add(Put::edit, id, ja, en, width);
    }
    L& shown(int id, int width = 18) { return add(Put::shown, id, "", "", width); }
    L& check(int id, const char* ja, const char* en = nullptr) { return add(Put::check, id, ja, en); }
    // `first` starts a new group, and the buttons that follow without it join that group. The
    // order of the calls gives the index kept in EditorState, from 0, so moving a button changes
    // what a stored index means. The first button's number is also the key of the group's value.
    L& radio(int id, const char* ja, const char* en = nullptr, bool first = false)
    {
        return add(first ? Put::radio_first : Put::radio, id, ja, en);
    }
    L& combo(int id, const char* ja, const char* en = nullptr) { return add(Put::combo, id, ja, en); }
    L& button(int id, const char* ja, const char* en = nullptr) { return add(Put::button, id, ja, en); }
    L& slider(int id) { return add(Put::slider, id, "", ""); }
    // A kind entry's row: read box, file name, description.
    L& entry(const EntrySpec& e)
    {
        check(e.read_check, "読み込み可能にする", "Read Available");
        edit(e.name_edit, "ﾌｧｲﾙ名", "File name", 24);
        return shown(e.description_edit);
    }
    std::vector<LayoutItem> items;

private:
    // Appends one item and returns the builder, so the call order is the order of the layout. The
    // texts are kept as pointers, not copied: pass only literals or static tables, since the items
    // outlive the function that builds them.
    L& add(Put put, int id = 0, const char* ja = nullptr, const char* en = nullptr, int width = 8)
    {
        items.push_back(LayoutItem{put, id, ja, en, width});
        return *this;
    }
};

// The controls of `count` consecutive slots from `first`, in slot order.
std::vector<int> controls_of(const EditorSpec& spec, bool real, int first, int count)
{
    std::vector<int> ids(static_cast<std::size_t>(count), 0);
    for (const SlotSpec& s : spec.slot_specs)
        if (s.real == real && s.slot >= first && s.slot < first + count)
            ids[static_cast<std::size_t>(s.slot - first)] = s.control;
    return ids;
}

// Twelve captions for the load stages; the displacement stages use the first ten. A layout with
// more stages needs more entries here, as the index is not checked.
const char* const STAGE_NUMBERS[] = {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "10:", "11:", "12:"};
const char* const COLUMN_NUMBERS[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// The buttons take three consecutive numbers from `first`, but the parameter's edit is fixed at
// 1305. With the 1302 both callers pass, the buttons are 1302 to 1304 and the edit follows
// directly.
void zero_axial_stiffness(L& l, int first)
{
    l.group("軸剛性ゼロ調整", "Control of Zero Axial Stiffness");
    l.radio(first, "調整なし", "No Apply", true).radio(first + 1, "自動調整", "Use of Automatic Control");
    l.radio(first + 2, "係数セット", "Input Control Parameter").edit(1305, "", "", 10).end();
}

// Needs two kind entries in the spec, the first for the row at the top and the second for the
// boundary condition group. Neither index is checked.
void scontl(const EditorSpec& spec, L& l)
{
    l.entry(spec.entries[0]).row();
    l.check(1167, "初期変位ﾌｧｲﾙを使用する", "Using initial displacement files");
    l.edit(1171, "初期変位の最大変位", "Maximum value of initial displacement").row();
    l.edit(1215, "荷重増分用の段階ﾟ数", "Step number for load    incremental method");
    l.edit(1216, "変位増分あるいは弧長法用の段階数",
           "Pattern number for displacement                          incremental method")
        .row();

    // Load stages: three columns of four rows (stages 1-4, 5-8, 9-12).
    const std::vector<int> steps = controls_of(spec, false, 4, 12), s1 = controls_of(spec, true, 2, 12),
                           s2 = controls_of(spec, true, 14, 12);
    l.group("荷重増分段階", "Load Incremental Method");
    // Four labels per column, matching the four things in a stage's cell group: the stage number,
    // the step count and the two load factors. The second heading row names those factors S1 and
    // S2.
    for (int c = 0; c < 3; ++c) l.label("").label("ｽﾃｯﾌﾟ数", "Step number").label("荷重係数", "Load ratio ").label("");
    l.row();
    for (int c = 0; c < 3; ++c) l.label("").label("").label("S1").label("S2");
    for (int r = 0; r < 4; ++r) {
        l.row();
        for (int c = 0; c < 3; ++c) {
            // Rows are emitted across, but stages run down the columns. Row 1 of column 2 gives k
            // = 2 * 4 + 1 = 9: caption "10:", integer slot 13 for the steps, real slots 11 and 23
            // for S1 and S2.
            const int k = c * 4 + r;
            l.edit(steps[k], STAGE_NUMBERS[k], nullptr, 5).edit(s1[k], "", "", 7).edit(s2[k], "", "", 7);
        }
    }
    l.end();

    // Displacement stages: two columns of five rows.
    std::vector<int> dsteps = controls_of(spec, false, 16, 4), nodes = controls_of(spec, false, 20, 4),
                     dofs = controls_of(spec, false, 24, 4), factors = controls_of(spec, true, 26, 4);
    // The slots of stages 5 to 10 do not follow those of stages 1 to 4, so each list is joined
    // from two runs. Stage 5 (index 4) has its steps, node and freedom in integer slots 34, 40 and
    // 46 and its factor in real slot 32. The second runs must be appended after the first, or the
    // stage numbers would no longer match their fields.
    for (int id : controls_of(spec, false, 34, 6)) dsteps.push_back(id);
    for (int id : controls_of(spec, false, 40, 6)) nodes.push_back(id);
    for (int id : controls_of(spec, false, 46, 6)) dofs.push_back(id);
    for (int id : controls_of(spec, true, 32, 6)) factors.push_back(id);
    l.group("変位増分あるいは弧長法段階", "Displacement pattern of incremental method");
    for (int c = 0; c < 2; ++c) {
        l.label("").label("ｽﾃｯﾌﾟ数", "Step number").label("節点番号", "Node number");
        l.label("自由度番号", "Freedom number").label("変位増分係数（弧長）", " Incremental displacement(cm)");
    }
    for (int r = 0; r < 5; ++r) {
        l.row();
        for (int c = 0; c < 2; ++c) {
            // Column by column again, now five stages to a column. Row 2 of column 1 gives k = 7:
            // caption "8:", integer slots 37, 43 and 49, real slot 35.
            const int k = c * 5 + r;
            l.edit(dsteps[k], STAGE_NUMBERS[k], nullptr, 5).edit(nodes[k], "", "", 5).edit(dofs[k], "", "", 5);
            l.edit(factors[k], "", "", 7);
        }
    }
    l.end();

    l.edit(1251, "境界条件を変更するｽﾃｯﾌﾟ数", "Step number which is  chenged boundary conditions");
    l.check(1183, "第２境界条件を使用する", "Using second boundary condition ").row();
    l.group("第２境界条件", "Second boundary condition file").entry(spec.entries[1]).end();

    l.group("変位増分時に増分する荷重", "Load increased with the displacement");
    // The numbers are not in sequence, so the index follows the calls: 1258 is 0, 1172 is 1 and
    // 1259 is 2. Sorting the buttons by number would swap the meaning of the last two.
    l.radio(1258, "S1", nullptr, true).radio(1172, "S2").radio(1259, "S1+S2").end();
    l.group("解析種別", "Analysis Type");
    l.radio(1288, "3次元解析", "3 dimentions analysis", true);
    l.radio(1289, "2次元解析（X-Z平面）", "2 dimentions x - z plan");
    l.radio(1290, "2次元解析（Y-Z平面）", "2 dimentions y - z plan").end();
    l.group("解析手法の選択", "Option of Analytical Methods");
    l.radio(1293, "荷重増分＋変位増分法", "Load Incrimental+Displacement Incrimental Method", true);
    l.radio(1007, "荷重増分＋弧長法", "Load Incrimental+Arc Length Incrimental Method").row();
    l.edit(1291, "反復最大回数", "Max itelation number");
    l.edit(1292, "収束閾値", "Computable error bound for convergence ", 10).row();
    l.edit(1296, "弧長法の荷重スケールファクター", "Load Parameter of Arc Length Method").end();
    zero_axial_stiffness(l, 1302);
    // Control numbers are unique only within one dialog: 1328 is an edit here and a check box in
    // soutcl. Values must therefore stay in the record of their own kind.
    l.edit(1328, "部材耐力再計算：", "Recalculation of member strength:", 6);
}

void seigen(L& l)
{
    l.group("モード数の設定", "Number of modes").edit(1074, "固有値解析で求めるﾓｰﾄﾞ数", "Required mode number").end();
    l.group("固有値解析法のﾊﾟﾗﾒｰﾀ", "Parameter of Jennings method");
    l.edit(1075, "最大反復回数", "Maximum iteration number of Jennings method").row();
    l.edit(1076, "固有値の収束判定用閾値", "Shift quantity of the origin of stiffness matrix", 10).end();
}

// Here the spec serves only to pick the member number fields by kind; the other controls are
// written out by number.
void soutcl(const EditorSpec& spec, L& l)
{
    l.edit(1066, "解析段階における出力間隔", "Interval steps for outputting in analysis", 6);
    l.label("ステップ", "steps").row();
    l.edit(1068, "解析をうち切る為の最大変位", "Error bound for maximum displacement", 10).row();

    // The load-displacement curve: node and direction of the load, then of
    // the displacement.
    const char* const dir_ja[] = {"X方向", "Y方向", "Z方向", "X軸回りの回転", "Y軸回りの回転", "Z軸回りの回転"};
    const char* const dir_en[] = {"X direction",          "Y direction",          "Z direction",
                                  "Rotation of  X axis", "Rotation of  Y axis", "Rotation of  Z axis"};
    // The first direction of each list stands apart from the run of the other five, hence explicit
    // lists in place of a start number. The position in the list is the stored direction index, 0
    // for X up to 5 for the rotation about Z.
    const int load_dirs[] = {1072, 1074, 1075, 1076, 1077, 1078};
    const int disp_dirs[] = {1073, 1079, 1080, 1081, 1082, 1083};
    // One frame holds two independent radio groups, the load's and the displacement's. Only the
    // first button of each loop (k == 0) separates them, which keys their values by 1072 and 1073.
    l.group("");
    l.label("荷重", "Load").edit(1067, "節点番号", "Node number", 5);
    for (int k = 0; k < 6; ++k) l.radio(load_dirs[k], dir_ja[k], dir_en[k], k == 0);
    l.row().label("変位", "Displacement").edit(1214, "節点番号", "Node number", 5);
    for (int k = 0; k < 6; ++k) l.radio(disp_dirs[k], dir_ja[k], dir_en[k], k == 0);
    l.end();

    l.group("断面応力の出力", "Output of section stress").label("部材番号", "No. member");
    // Taken from the same list that reset_member_numbers clears, so the fields shown and the
    // fields reset cannot drift apart.
    for (int id : member_number_controls(spec.kind)) l.edit(id, "", "", 4);
    l.row().button(RESET_MEMBERS_BUTTON, "部材番号リセット", "Reset member numbers").end();

    l.group("SOUTPUT　に応力出力", "Output option of ").label("", "Stresess into SOUTPUT File");
    l.radio(1299, "出力なし", "No output", true).radio(1300, "出力", "Output").end();

    l.group("");
    l.check(1324, "コンクリート圧縮軟化考慮解除", "No compression softening of concrete");
    l.check(1325, "軟化増分剛性制御", "Control of softening incremental stiffness").row();
    l.check(1326, "増分変位制御", "Control of incremental displacement");
    l.check(1328, "せん断変形を考慮しない", "No shear deformation").row();
    l.check(1329, "鉄骨・鉄筋の剛性第2勾配をゼロにする", "Zero second stiffness of steel and bars");
    l.check(1336, "鉄筋のバウシンガー効果を考慮する", "Bauschinger effect of bars").row();
    l.check(1330, "引張強度考慮解除", "No tensile strength of concrete");
    l.check(1331, "コンクリートのファイバー応力出力", "Output of concrete fibre stresses").row();
    l.check(1333, "各種バネの応力出力", "Output of spring stresses");
    l.check(1334, "柱せん断剛性軟化考慮解除", "No shear stiffness softening of columns").row();
    l.check(1335, "壁せん断j剛性軟化考慮解除", "No shear stiffness softening of walls").row();
    // The layout carries only the caption. The choices come from shear_capacity_items, and the
    // value kept is the index into them.
    l.combo(1340, "梁せん断耐力の値選択", "Shear capacity of beams").row();
    l.edit(1327, "最大倍率", "Maximum ratio").end();
}

void dcontl(const EditorSpec& spec, L& l)
{
    l.entry(spec.entries[0]).row();
    l.check(1101, "初期変位ﾌｧｲﾙを使用する", "Using of  initial displacement files");
    l.edit(1104, "初期変位の最大値", "Maximum value of initial displacement").row();
    l.edit(1107, "第１段階の解析時間", "Calculation time on first step").row();
    l.note("ｽﾃｯﾌﾟ : 荷重が増加する時間", "Step : Time at this incremental step").row();
    l.note("荷重係数 : 荷重ﾌｧｲﾙに対する比率",
           "Load ratio : Ratio of load at this time to static loads in basic load files ")
        .row();
    l.note("形式 : 1: 直線  2: sin曲線", "Form : 1: A straight line  2: A sine curve").row();

    // One group per basic load, its ten rows laid out as columns.
    struct Table { const char* ja; const char* en; int step, factor, form; };
    // Each number is the first of ten consecutive slots: step and factor among the reals, form
    // among the integers. The fourth column of D2 thus has its step in real slot 26, its factor in
    // real slot 36 and its form in integer slot 15. The two kinds of slot are counted separately,
    // so equal numbers in them do not clash.
    const Table tables[] = {{"第一荷重 (D1)", "First basic load (D1)", 3, 13, 2},
                            {"第二荷重 (D2)", "Second basic load (D2)", 23, 33, 12},
                            {"第三荷重 (D3)", "Third basic load (D3)", 43, 53, 22}};
    for (const Table& t : tables) {
        l.group(t.ja, t.en).label("");
        for (const char* n : COLUMN_NUMBERS) l.label(n);
        l.row().label("ｽﾃｯﾌﾟ", "Step");
        // One loop fills one table row; the ten positions of controls_of line up with the column
        // numbers 1 to 10 above.
        for (int id : controls_of(spec, true, t.step, 10)) l.edit(id, "", "", 5);
        l.row().label("荷重係数", "Load ratio");
        for (int id : controls_of(spec, true, t.factor, 10)) l.edit(id, "", "", 5);
        l.row().label("形式", "Form");
        for (int id : controls_of(spec, false, t.form, 10)) l.edit(id, "", "", 5);
        l.end();
    }
    zero_axial_stiffness(l, 1302);
}

// Reads three kind entries, in the order X, Y, Z, without checking that the spec has them.
void dcalcl(const EditorSpec& spec, Form form, L& l)
{
    l.group("入力地震波ﾌｧｲﾙ", "Earthquake files");
    l.label("").label("使用する", "Using check").label("最大入力加速度", "Maximum accelaration");
    l.label("読み込み可能", "Read Available").label("ﾌｧｲﾙ名", "File name").label("");
    struct Wave { const char* ja; const char* en; int use, peak; };
    // The "use" boxes are not numbered in axis order (1080, 1084, 1083), so each wave names its
    // own controls and its position picks the kind entry.
    const Wave waves[] = {{"X方向の入力地震波", "Load of X direction", 1080, 1092},
                          {"Y方向の入力地震波", "Load of Y direction", 1084, 1093},
                          {"Z方向の入力地震波", "Load of Z direction", 1083, 1094}};
    for (int k = 0; k < 3; ++k) {
        const EntrySpec& e = spec.entries[static_cast<std::size_t>(k)];
        // The captions are left empty because the heading row names the columns. This is also why
        // the row spells out the entry's three controls and does not call entry(), which would
        // repeat its captions for each wave.
        l.row().label(waves[k].ja, waves[k].en).check(waves[k].use, "").edit(waves[k].peak, "", "", 7);
        l.check(e.read_check, "").edit(e.name_edit, "", "", 24).shown(e.description_edit);
    }
    // Two empty labels move the unit into the third column, under the peak accelerations.
    l.row().label("").label("").label("gal(cm/sec2)").end();

    l.edit(1078, "第２段階の解析時間", "Calculation time of dynamic analysis on second step").row();
    l.edit(1079, "解析増分時間ΔT", "Time interval delta T in incremental step on dynamic analysis").row();
    l.group("Newmarkのβ法の指標", "Newmark method");
    // The index counts the methods in this order: 0 for β = 0, 1 for 1/4, 2 for 1/6 and 3 for
    // 0.3025. It is not ordered by β, so the buttons must not be sorted.
    l.radio(1095, "衝撃加速度法　（β=0）", "Impact accelaration method", true);
    l.radio(1096, "平均加速度法　（β=1/4）", "Average accelaration method").row();
    l.radio(1097, "線形加速度法　（β=1/6）", "Linear accelaration method");
    l.radio(1098, "β=0.3025", "Step accelaration method").end();
    l.edit(1100, "反復法の最大反復回数", "Number of iteration time").row();
    // The English text is "" and not nullptr, so an English dialog shows an empty label here;
    // nullptr would bring up the Japanese text.
    l.label("仮定する増分変位に用いる", "").row().edit(1099, "係数Gamma", "Parameter of Gamma").row();
    l.edit(1101, "収束判定用閾値", "Error bound for convergence of nonlinear analysis", 10).row();
    l.check(1265, "部材分布質量の考慮", "Consideration of distributed  mass for members");
    l.check(1311, "部材回転慣性項の考慮", "Consideration of rotated  mass ").row();

    // In the sequence form the step buttons are 1289 and 1290: the second
    // and third analysis-type buttons stand under numbers of their own, so
    // that choosing a type never ends the step.
    const bool step = form == Form::sequence;
    l.group("解析種別", "Analysis Type");
    l.radio(1288, "３次元解析", "3 dimentions analysis", true);
    // Only the button's number differs between the forms. Its place in the group, and so its
    // index, is the same, and the group is addressed by 1288 in both.
    l.radio(step ? DCALCL_STEP_TYPE2 : 1289, "２次元解析（X-Z平面）", "2 dimentions x - z plan");
    l.radio(step ? DCALCL_STEP_TYPE3 : 1290, "２次元解析（Y-Z平面）", "2 dimentions y - z plan").end();
    l.group("フィルタ（Maxwellモデルで使用）", "Filter (for Maxwell models)");
    l.edit(1102, "①通過域のエッジ周波数", "(1) Edge frequency of the pass band");
    l.edit(1103, "②エッジ周波数の遷移域", "(2) Transition band of the edge frequency").row();
    l.edit(1104, "③通過域の許容偏差", "(3) Allowed ripple of the pass band");
    l.edit(1105, "④阻止域における減衰量", "(4) Attenuation of the stop band").end();
    l.edit(1337, "水平地震波入射角度", "Incident angle of horizontal waves", 6).label("度", "deg.");
}

void damp(L& l)
{
    l.check(1005, "ﾓｰﾄﾞﾌｧｲﾙを使用する", "Using the mode files for calculation").row();
    l.group("減衰の選択", "Selection of damping type");
    // The first three types show a fixed count after the button (1, 1 and 2). The generalized type
    // has an edit in that place, because there the user sets how many damping factors are read.
    l.radio(1006, "質量比例型減衰", "Damping related mass matrix", true).label("1").row();
    l.radio(1007, "剛性比例型減衰", "Damping related stiffness matrix").label("1").row();
    l.radio(1008, "ﾚｰﾘｰ減衰", "Reyleigh damping").label("2").row();
    l.radio(1009, "一般化ﾚｰﾘｰ減衰", "Generalized Reyleigh damping");
    l.edit(1011, "読み込む減衰定数の数", "Used mode number", 5).end();
    l.group("減衰定数", "Damping factors");
    l.label("").label("第１減衰定数", "First").label("第2減衰定数", "Second").row();
    // Only the first two of the five factor columns have a mode number, 1010 and 1012. The number
    // between them, 1011, is the factor count in the group above.
    l.label("ﾓｰﾄﾞ番号", "Mode number").edit(1010, "", "", 6).edit(1012, "", "", 6).row();
    l.label("第１段階", "First step");
    // Five factors per stage, relying on consecutive numbers: 1013 to 1017 for the first stage and
    // 1018 to 1022 for the second. The fields are laid out whatever the damping type;
    // control_disabled decides which of them take input.
    for (int id = 1013; id <= 1017; ++id) l.edit(id, "", "", 6);
    l.row().label("第２段階", "Second step");
    for (int id = 1018; id <= 1022; ++id) l.edit(id, "", "", 6);
    l.end();
}

void deigen(Form form, L& l)
{
    l.edit(1075, "固有値解析で求めるﾓｰﾄﾞ数", "Required mode number").row();
    l.edit(1076, "最大反復回数", "Maximum iteration number of Jennings method").row();
    l.edit(1077, "固有値の収束判定用閾値", "Computable error bound for convergence of Eigen values", 10).row();
    l.group("固有値問題の選択", "Eigenvalue problem");
    l.radio(DEIGEN_MK, "MK型（実数固有値問題）", "MK (real eigenvalue problem)", true);
    l.radio(DEIGEN_MCK, "MCK型（複素固有値問題）", "MCK (complex eigenvalue problem)").end();
    l.group("固有値問題解析手法選択", "Method of the eigenvalue problem");
    // The spans returned are temporaries, but they point into static arrays, so the pointers taken
    // from them stay valid in the items after this function returns.
    const char* const* mk = deigen_method_labels(0).data();
    const char* const* mk_en = deigen_method_labels(0, false).data();
    // The buttons have no text of their own; the label beside each carries it under its own
    // number, so the wording can change with the eigenvalue problem. The layout starts with the MK
    // names whatever the record holds, so a record with MCK chosen needs the labels set from
    // deigen_method_labels(1).
    l.radio(DEIGEN_METHOD1, "", "", true).label(mk[0], mk_en[0], DEIGEN_METHOD_LABELS[0]).row();
    l.radio(DEIGEN_METHOD2, "", "").label(mk[1], mk_en[1], DEIGEN_METHOD_LABELS[1]).row();
    l.radio(DEIGEN_METHOD3, "", "").label(mk[2], mk_en[2], DEIGEN_METHOD_LABELS[2]).end();
    l.note(form == Form::menu ? "ヤコビ法とQZ法は、せん断型モデルにのみ使用して下さい。また、集中質量系のみ有効です。"
                              : "一般化ヤコビ法とQZ法は、せん断型モデルにのみ使用して下さい。また、集中質量系のみ有効です。",
           "Use the Jacobi and QZ methods for shear-type models with lumped masses only.")
        .row();
    l.group("出発反復ベクトルの選択", "Starting vectors");
    l.radio(DEIGEN_START_VECTORS[0], "Jennings", nullptr, true).radio(DEIGEN_START_VECTORS[1], "Bathe");
    l.radio(DEIGEN_START_VECTORS[2], "山本", "Yamamoto").end();
    l.group("免震装置の剛性設定", "Stiffness of isolators");
    l.check(1341, "激震時の固有周期を第2剛性より求める", "Periods in strong motion from the second stiffness").end();
    l.note("ランチョス法とアーノルディ法での打ち切り数（通常求めるモードの8倍を用いる)。",
           "Truncation number of the Lanczos and Arnoldi methods (usually 8 times the modes required).")
        .row();
    // Entered as a multiple of the modes, not as a count: going by the note above, 10 modes and a
    // factor of 8 mean a truncation number of 80. A 0 from the file appears as 8, since
    // slots_to_state replaces it.
    l.edit(1351, "", "", 6).label("倍", "times");
}

void doutcl(const EditorSpec& spec, Form form, L& l)
{
    // The form changes only the Japanese wording of two check boxes; the controls and their order
    // are the same in both.
    const bool step = form == Form::sequence;
    l.edit(1064, "計算結果ﾌｧｲﾙ出力間隔", "Outputting interval number in analysis steps", 6).row();
    l.edit(1067, "画面描画出力間隔", "steps(Graphic output)", 6).row();
    l.edit(1065, "出力ﾃﾞｰﾀの開始時間", "Starting time of output data").row();
    l.edit(1066, "動的解析における崩壊とみなす最大変位", "Error bound for maximum displacement", 10).row();
    l.group("断面応力の出力", "Output of section stress").label("部材番号", "No. member");
    for (int id : member_number_controls(spec.kind)) l.edit(id, "", "", 4);
    l.row().button(RESET_MEMBERS_BUTTON, "部材番号リセット", "Reset member numbers").end();
    l.group("解析条件の変更", "Changes of analysis conditions");
    l.check(1324, step ? "コンクリートの圧縮軟化を考慮しない" : "コンクリート圧縮軟化を考慮しない",
             "No compression softening of concrete");
    // Several of these numbers mean something else in soutcl: 1325 is the shear deformation box
    // here but the softening stiffness box there, and 1326, 1327 and 1330 differ too. Lines cannot
    // be copied between the two functions by number.
    l.check(1325, "せん断変形を考慮しない", "No shear deformation").row();
    l.check(1329, "鉄骨・鉄筋の剛性第2勾配をゼロにする", "Zero second stiffness of steel and bars");
    l.check(1330, "鉄筋のバウシンガー効果を考慮する", "Bauschinger effect of bars").row();
    l.check(1326, step ? "コンクリートの引張強度を考慮しない" : "コンクリート引張強度を考慮しない",
             "No tensile strength of concrete");
    l.check(1327, "軟化増分剛性を制御する", "Control of softening incremental stiffness").row();
    l.check(1334, "柱のせん断剛性軟化を考慮しない", "No shear stiffness softening of columns");
    l.check(1335, "壁のせん断剛性軟化を考慮しない", "No shear stiffness softening of walls").row();
    l.combo(1340, "はりせん断耐力の値選択", "Shear capacity of beams").end();
    l.group("鉄骨・鉄筋コンクリート応力表示", "Stresses of steel and reinforced concrete");
    l.check(1331, "コンクリートのファイバー応力出力", "Output of concrete fibre stresses").row();
    l.note("RC構造で、ここをチェックすると膨大な情報量がファイルに出力されるので注意されたい。",
           "For RC structures this writes a very large amount of output.").row();
    l.check(1333, "各種バネの応力出力", "Output of spring stresses").end();
    l.group("注意", "Note");
    l.note("ファイバーの歪は結果ファイルの「ファイバー・バネのひずみと変位」の項目をチェックすることで出力される。"
           "また、ひずみは応力と同じ条件で出力される。",
           "Fibre strains are written when the item \"Fibre and spring strains and displacements\" of the "
           "result files is checked, under the same conditions as the stresses.")
        .end();
}

void perscl(Form form, L& l)
{
    l.group("図形の原点移動", "Set of origin for a figure");
    const char* const axis_ja[] = {"X方向", "Y方向", "Z方向"};
    const char* const axis_en[] = {"X direction", "Y direction", "Z direction"};
    // Each axis is a two-button group of its own, keyed by its number in `first`: index 0 leaves
    // the origin, 1 centres it. The pairs must be emitted together, since a button joins the group
    // opened last.
    const int first[] = {1257, 1258, 1259}, second[] = {1007, 1008, 1009};
    for (int k = 0; k < 3; ++k) {
        l.label(axis_ja[k], axis_en[k]).radio(first[k], "移動しない", "No option", true);
        l.radio(second[k], "中央", "Center").row();
    }
    l.end();
    l.group("3D表示用ｺﾝﾄﾛｰﾙﾃﾞｰﾀ", "Control data of 3D picture");
    l.label("").label("X").label("Y").label("Z").row();
    l.label("画面の位置", "Position of a screen").edit(1173, "", "").edit(1174, "", "").edit(1175, "", "").row();
    l.label("視点", "Position of a viewpoint ").edit(1176, "", "").edit(1177, "", "").edit(1178, "", "").row();
    l.label("ｽｹｰﾙ", "Scale of a picture").edit(PERSCL_SCALE_EDIT, "", "");
    // The slider is a second way to set the scale and exists only in the menu form; the sequence
    // form has the edit alone. Code that keeps the two in step must allow for a missing slider.
    if (form == Form::menu) l.slider(PERSCL_SLIDER);
    l.end();
    l.group("各ﾊﾟﾗﾒｰﾀにおける初期値の係数", "Initial magnification for displacements of a picture");
    l.edit(1182, "加速度", "Acceleration").edit(1069, "速度", "Velocity").row();
    l.edit(1070, "変位", "Displacement").edit(1071, "ﾓｰﾄﾞ", "Mode").row();
    l.edit(1261, "矢印", "Arrow").edit(1262, "曲げﾓｰﾒﾝﾄ", "Bending Moment").row();
    l.edit(1263, "ｻｰｸﾙ記号", "Graph circle").edit(1264, "せん断力", "Shear Force").row();
    l.edit(1265, "断面の応力", "Stress of Section").edit(1266, "断面の歪", "Strain of Section").end();
}

// The order is that of the fields in the row. The two lists overlap at 1275, the first field here
// and the last in the other dialog, so a number alone does not tell which dialog it belongs to.
const int SOUTCL_MEMBERS[] = {1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284};
const int DOUTCL_MEMBERS[] = {1266, 1267, 1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275};

}  // namespace

// Builds a new list on each call, from the table and the form but not from the field values, so
// what depends on those values has to be applied to the controls afterwards. A kind without an
// editor, such as 16, gives an empty list.
std::vector<LayoutItem> editor_layout(const EditorSpec& spec, Form form)
{
    L l;
    switch (spec.kind) {
    case 8: scontl(spec, l); break;
    case 9: seigen(l); break;
    case 10: soutcl(spec, l); break;
    case 11: dcontl(spec, l); break;
    case 12: dcalcl(spec, form, l); break;
    case 13: damp(l); break;
    case 14: deigen(form, l); break;
    case 15: doutcl(spec, form, l); break;
    case 17: perscl(form, l); break;
    default: break;
    }
    return l.items;
}

std::string caption_of(const LayoutItem& item, bool japanese)
{
    // Takes the other language when the wanted one is a null pointer. "S1" with no English text
    // appears as "S1" in both. Rows and group ends have neither text and give an empty string.
    const char* text = japanese ? (item.ja ? item.ja : item.en) : (item.en ? item.en : item.ja);
    return text ? std::string(text) : std::string();
}

// The position is the combo's value: 0 minimum, 1 maximum, 2 mean. Both languages must keep this
// order, or the same stored index would mean another capacity. The arrays are static, so the
// returned span stays valid.
std::span<const std::string> shear_capacity_items(bool japanese)
{
    static const std::string items[] = {"せん断耐力最小値", "せん断耐力最大値", "せん断耐力平均値"};
    static const std::string items_en[] = {"Minimum shear capacity", "Maximum shear capacity", "Mean shear capacity"};
    if (japanese) return items;
    return items_en;
}

// Other kinds have no member fields and get an empty span, which lets callers loop without testing
// the kind first.
std::span<const int> member_number_controls(int kind)
{
    if (kind == 10) return SOUTCL_MEMBERS;
    if (kind == 15) return DOUTCL_MEMBERS;
    return {};
}

void reset_member_numbers(const EditorSpec& spec, EditorState& state)
{
    // Changes the record only: a field not yet in the map is added with 0, and the file's slots
    // follow when state_to_slots runs. A dialog already on screen has to be refreshed from the
    // record.
    for (int id : member_number_controls(spec.kind)) state.values[id] = 0.0;
}

// Gives the note for an output interval that may not divide a stage's steps: with 10 typed, a
// stage of 25 steps is such a case. An interval of 1 divides any step count and needs no note.
std::optional<std::string> interval_note(const std::string& typed)
{
    const char* begin = typed.c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // The whole text must be a number, apart from blanks after it. "12a" and "5.5" stop the
    // conversion early and give no note, as does an empty text, so a half-typed entry causes no
    // message.
    if (end == begin || !end || *end != '\0' || value == 1) return std::nullopt;
    return std::string(" 注意：各段階のステップで、この出力間隔で割り切れない場合は、解析ステップ数を切り捨てます。");
}

// Problem 1 selects the MCK names and any other value the MK names. Each list has three entries in
// button order, which deigen relies on when it indexes 0 to 2. They must stay static, because
// layout items keep pointers to the texts.
std::span<const char* const> deigen_method_labels(int problem, bool japanese)
{
    static const char* const mk[] = {"サブスペース法", "ランチョス法", "一般化ヤコビ法"};
    static const char* const mck[] = {"アーノルディ法", "双ランチョス法", "QZ法"};
    static const char* const mk_en[] = {"Subspace method", "Lanczos method", "Generalized Jacobi method"};
    static const char* const mck_en[] = {"Arnoldi method", "Bi-Lanczos method", "QZ method"};
    if (problem == 1) return japanese ? std::span<const char* const>(mck) : std::span<const char* const>(mck_en);
    return japanese ? std::span<const char* const>(mk) : std::span<const char* const>(mk_en);
}

// The starting vectors apply to one combination only: the MK problem with its first method, the
// subspace one. Index 0 under MCK is the Arnoldi method, so both values have to be tested.
bool deigen_start_vectors_enabled(int problem, int method) { return problem == 0 && method == 0; }

// Turns a typed scale of 0 to 1 into a slider position of 0 to 100. Text that does not start with
// a number, or has more than blanks after it, gives nothing, so the caller can leave the slider
// where it is.
std::optional<SliderFromScale> slider_of_scale(const std::string& typed)
{
    const char* begin = typed.c_str();
    char* end = nullptr;
    const double scale = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (end == begin || !end || *end != '\0') return std::nullopt;
    const double product = scale * 100.0;
    SliderFromScale out;
    // Both ends count as inside. "1.2" gives 120, is reported as outside and puts the slider at
    // 100; "-0.1" is outside too and puts it at 0.
    out.outside = product > 100.0 || product < 0.0;
    // Cut to an integer, past the representation error of a typed decimal
    // (0.29 * 100 is 28.999...).
    out.position = out.outside ? (product > 100.0 ? 100 : 0) : static_cast<int>(product + 1e-9);
    return out;
}

// The way back from the slider, with two decimals because one position is 0.01: 29 gives "0.29"
// and 100 gives "1.00". Finer digits do not survive the round trip: a typed 0.295 sits at position
// 29 and would return as "0.29".
std::string scale_text_of_slider(int position)
{
    char buf[32];
    // The divisor must be a floating-point number; an integer division would turn each position
    // from 0 to 99 into 0. The decimal sign follows the C locale, as it does for strtod in
    // slider_of_scale, so the two agree while the locale stays the same.
    std::snprintf(buf, sizeof buf, "%.2f", position / 100.0);
    return buf;
}

}  // namespace casehub::app
