// modelwork/app/ui/generators/generator_dialogs.cpp, namespace mw::app
#include "modelwork/app/ui/generators/generator_dialogs.h"

#include <algorithm>
#include <string>

#include "modelwork/drawing/plane.h"
#include "modelwork/generators/new_model.h"
#include "platform/ui/asker.h"

namespace mw::app {

namespace {

constexpr const char* CAPTION = "VARDO";
constexpr const char* WEIGHT_GROUP = "１節点当りの重量（kN/1節点)質量として使用";
constexpr const char* WEIGHT_HEADING = "動的的解析用  静的解析用_１  _2 ";
constexpr const char* MISSING_DATA_ONE_LINE = "!! 基本データが設定されていません。設定して下さい。";
constexpr const char* WEIGHT_NOTE =
    "\n１節点当りの重量として、\n動的解析用１：擬似静的解析時の質量、及び動的荷重１\n"
    "動的解析用２：応答解析時の質量、及び動的荷重２\n静的解析用：静的荷重ファイル１";

// Returns nothing, so that a void handler can refuse and leave in one statement, as on_ok and
// lower_grid_lines do with "return say(...)".
void say(const char* text) { ui::message_box(text, ui::MB_OK, CAPTION); }

// Rows of three weights (dynamic, static 1, static 2) from `first` on.
struct WeightRow { const char* label; int first; };
// Each row takes the control numbers first, first + 1 and first + 2, so the starts of two rows in
// one dialog must lie at least three apart: 1227 covers 1227 to 1229, and the next row can begin
// at 1230. The empty label before the heading fills the column of the row labels, which puts the
// heading over the three edits.
void weight_rows(ui::Dialog& d, std::initializer_list<WeightRow> rows)
{
    d.begin_group(WEIGHT_GROUP);
    d.label("");
    d.span_next(3);
    d.label(WEIGHT_HEADING);
    d.next_row();
    for (const WeightRow& r : rows) {
        d.label(r.label);
        for (int k = 0; k < 3; ++k) d.edit(r.first + k, {}, 8);
        d.next_row();
    }
    d.end_group();
}

// The counterpart of one row of weight_rows, with the same `first`. `w` must point at three floats
// or more; the dome passes values.w and values.w + 3, so its array holds the dome's weights in 0
// to 2 and the lower structure's in 3 to 5.
void exchange_weights(ui::DataExchange& dx, int first, float* w)
{
    for (int k = 0; k < 3; ++k) ui::ddx_real(dx, first + k, w[k]);
}

// A radio group of `captions` on the ids given, one to a row.
void radio_column(ui::Dialog& d, const char* heading, std::initializer_list<int> ids,
                  std::initializer_list<const char*> captions)
{
    if (heading) {
        d.label(heading);
        d.next_row();
    }
    // The captions are walked in step with the ids without a check of their number, so a call must
    // give at least as many captions as ids. Only the first button is flagged as the start of a
    // group; the exchange later names the whole group by that button's id.
    auto c = captions.begin();
    bool first = true;
    for (int id : ids) {
        d.radio(id, *c++, first);
        first = false;
        d.next_row();
    }
}

// The same group in one row: its heading, then its buttons.
void radio_row(ui::Dialog& d, const char* heading, std::initializer_list<int> ids,
               std::initializer_list<const char*> captions)
{
    // Without a heading an empty label still takes the first column, so the buttons stand under
    // those of the rows that have one.
    d.label(heading ? heading : "");
    auto c = captions.begin();
    bool first = true;
    for (int id : ids) {
        d.radio(id, *c++, first);
        first = false;
    }
    d.next_row();
}

void enable_all(ui::Dialog& d, std::initializer_list<int> ids, bool on)
{
    for (int id : ids) d.enable(id, on);
}

// ---- the lower structure of the vaults and the double-layer grids ----------

constexpr int LOWER_NONE = 1243, LOWER_GRID_BUTTON = 1245;
// The controls that mean something only with a lower structure: the counts, the lines and offsets
// of the roof's position, and the orientation radios. The radios 1243 and 1244 are left out
// because they do the switching, and so is the button 1245, which therefore stays enabled in both
// states.
constexpr std::initializer_list<int> LOWER_CONTROLS = {1045, 1046, 1047, 1048, 1049, 1050,
                                                       1051, 1052, 1053, 1246, 1247};

void lower_structure_controls(ui::Dialog& d)
{
    d.begin_group("下部構造");
    d.radio(1243, "下部構造なし", true);
    d.radio(1244, "下部構造あり");
    d.button(LOWER_GRID_BUTTON, "下部構造通り芯座標");
    d.next_row();
    d.edit(1045, "ｘ方向スパン数", 5);
    d.edit(1046, "Ｙ方向スパン数", 5);
    d.edit(1047, "階数", 5);
    d.next_row();
    d.radio(1246, "正位置", true);
    d.radio(1247, "x座標とy座標を反転");
    d.span_next(2);
    d.label("屋根部基準位置は左下");
    d.next_row();
    d.span_next(0);
    d.label("屋根部の接合基準通り芯位置　　基準通り芯位置からの座標");
    d.next_row();
    d.edit(1048, "X方向番号", 5);
    d.edit(1051, "X方向座標(cm)", 8);
    d.next_row();
    d.edit(1049, "Y方向番号", 5);
    d.edit(1052, "Y方向座標(cm)", 8);
    d.next_row();
    d.edit(1050, "床番号", 5);
    d.edit(1053, "Z方向座標(cm)", 8);
    d.end_group();
}

// Must name the controls lower_structure_controls makes. `lower` becomes 0 for button 1243 and 1
// for 1244, which is what the tests for 0 in lower_grid_lines and on_init rely on. The three
// offsets run x, y, z on 1051 to 1053, while the line and floor numbers they belong to are on 1048
// to 1050.
void exchange_lower(ui::DataExchange& dx, RoofPlacement& p)
{
    ui::ddx_radio(dx, 1243, p.lower);
    ui::ddx_int(dx, 1045, p.x_spans);
    ui::ddx_int(dx, 1046, p.y_spans);
    ui::ddx_int(dx, 1047, p.storeys);
    ui::ddx_radio(dx, 1246, p.orientation);
    ui::ddx_int(dx, 1048, p.x_line);
    ui::ddx_int(dx, 1049, p.y_line);
    ui::ddx_int(dx, 1050, p.floor);
    for (int k = 0; k < 3; ++k) ui::ddx_real(dx, 1051 + k, p.offset[k]);
}

// The lower-structure controls on, the support radios off, or the reverse.
void show_lower(ui::Dialog& d, bool lower, const std::vector<int>& support_ids)
{
    // The support radios describe a roof standing on its own, so exactly one of the two sets is
    // enabled at a time. Disabling does not clear anything: the values of the set switched off are
    // still exchanged.
    enable_all(d, LOWER_CONTROLS, lower);
    for (int id : support_ids) d.enable(id, !lower);
}

// The grid of the lower structure, set before the roof is generated. The
// grid block and the tables change together or not at all: with no lower
// structure, or a storey or span count of 0, nothing is written, so that a
// Cancel afterwards never leaves counts the tables cannot hold.
void lower_grid_lines(ui::Dialog& d, ModelStore& s, const RoofPlacement& p, const GridLineStep& step,
                      const char* zero_message)
{
    // The button that leads here can be pressed while "下部構造なし" is chosen; the press then ends
    // without a message and without touching the store.
    if (p.lower == 0) return;
    if (p.storeys <= 0 || p.x_spans <= 0 || p.y_spans <= 0) return say(zero_message);
    // Checked before the first write to the store, so a refusal for size here needs nothing put
    // back.
    if (p.storeys > MAX_FRAME_STOREYS || p.x_spans > MAX_FRAME_SPANS || p.y_spans > MAX_FRAME_SPANS)
        return say(MSG_FRAME_SIZE);
    ModelCounts& c = s.counts;
    // The whole block is copied, not just the six counts, because grid_node_state is overwritten
    // below as well and has to return with them if the tables cannot be had.
    const ModelCounts before = c;
    c.n_storey = p.storeys;
    c.n_x_span = p.x_spans;
    c.n_y_span = p.y_spans;
    // Levels and grid lines are one more than the storeys and spans between them: 3 storeys with 2
    // by 4 spans give 4 levels, 3 x lines and 5 y lines. The counts are set before the allocation,
    // which is handed only the store and a mode.
    c.n_level = p.storeys + 1;
    c.n_x_line = p.x_spans + 1;
    c.n_y_line = p.y_spans + 1;
    // Cleared so that the test at the end can tell whether the step has set the state itself.
    c.grid_node_state = 0;
    (void)alloc_grid_arrays(s, -2);
    // Any result but 0 is a failure. The former counts then go back first and the tables are
    // allocated again after them, so that the second call works from the restored block.
    if (alloc_grid_arrays(s, 0) != 0) {
        c = before;
        (void)alloc_grid_arrays(s, 0);
        return say(MSG_FRAME_SIZE);
    }
    d.update_data(false);
    // The step is optional and its result is not used; what counts afterwards is grid_node_state.
    // If that is still 0, because there was no step or it left the state alone, the node
    // coordinates are computed here from the line and storey tables.
    if (step) (void)step(s, 3);
    if (c.grid_node_state == 0)
        GRID_NODE_COORDS(c, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 1);
}

}  // namespace

// ---- the common frame ----------------------------------------------------------

GeneratorDialog::GeneratorDialog(int resource, std::string_view caption, ModelStore& s)
    : ui::Dialog(resource, caption), store_(s)
{
}

// The sequence shared by the generator dialogs: read the controls, ask the derived class for
// missing data, generate, show the note on the elements to set next, close. Each refusal returns
// before end(), so the dialog stays open with the user's input. The note comes only after a
// successful generation, as it speaks of the next step.
void GeneratorDialog::on_ok()
{
    // A value that does not read would leave the one held before in its
    // place: nothing is generated from it.
    if (!update_data(true)) return;
    // missing_data returns null when nothing is missing, otherwise the text to show. It looks at
    // `values`, so it has to follow update_data(true).
    if (const char* m = missing_data()) return say(m);
    const GeneratorResult r = generate();
    if (!r.ok) return say(r.message.c_str());
    if (const char* note = element_note()) say(note);
    end(ui::IDOK);
}

// ---- paraboloid shells -----------------------------------------------------------

ShellDialog::ShellDialog(ModelStore& s, int kind)
    : GeneratorDialog(kind == ELLIPTIC ? 151 : kind == HYPERBOLIC ? 149 : 188,
                      kind == ELLIPTIC      ? "Single EP Shell パラメータ入力"
                      : kind == HYPERBOLIC  ? "Single HP Shell のパラメータ入力"
                                            : "Single HP Shell B のパラメータ入力",
                      s),
      kind_(kind)
{
    // The diagonal HP shell shares the input structure of the other shells and is told apart there
    // by this flag.
    values.diagonal = kind == HYPERBOLIC_DIAGONAL ? 1 : 0;
    // Control numbers: nx ny C S Lx Ly, then the first boundary radio.
    struct Ids { int nx, ny, C, S, Lx, Ly, radios; };
    // The order of the numbers differs between the three resources, so none can be derived from
    // another: C is 1192 for the elliptic shell and 1194 for the diagonal one. Only the six radios
    // run on from `radios`: 1196 gives the positions 1196 to 1198 and the conditions 1199 to 1201.
    // An ny of 0 means that the dialog has no such control.
    const Ids ids = kind == ELLIPTIC     ? Ids{1190, 1191, 1192, 1195, 1193, 1194, 1196}
                    : kind == HYPERBOLIC ? Ids{1176, 1177, 1178, 1181, 1179, 1180, 1182}
                                         : Ids{1190, 0, 1194, 1193, 1191, 1192, 1182};
    if (kind == HYPERBOLIC_DIAGONAL) {
        edit(ids.nx, "対角線分割線", 6);
    } else {
        edit(ids.nx, "Ｘ方向分割数", 6);
        next_row();
        edit(ids.ny, "Ｙ方向分割数", 6);
    }
    next_row();
    edit(ids.C, "中央高さ", 8);
    next_row();
    edit(ids.S, "側高さ", 8);
    next_row();
    edit(ids.Lx, "全体Ｘ方向長さ", 8);
    next_row();
    edit(ids.Ly, "全体Ｙ方向長さ", 8);
    next_row();
    span_next(0);
    begin_group("境界");
    const int r = ids.radios;
    radio_column(*this, "境界節点位置", {r, r + 1, r + 2}, {"平面での上下の節点", "平面での左右の節点", "四隅の節点"});
    radio_column(*this, "境界条件", {r + 3, r + 4, r + 5}, {"ピン", "Ｘ方向ローラー", "Ｙ方向ローラー"});
    end_group();
    next_row();
    span_next(0);
    ok_cancel();
    // `ids` is captured by value because the exchange runs long after the constructor's local is
    // gone. The ny control is skipped where its number is 0, which leaves values.ny as it was; the
    // diagonal shell is divided by nx alone.
    set_exchange([this, ids](ui::DataExchange& dx) {
        ui::ddx_int(dx, ids.nx, values.nx);
        if (ids.ny != 0) ui::ddx_int(dx, ids.ny, values.ny);
        ui::ddx_real(dx, ids.C, values.C);
        ui::ddx_real(dx, ids.S, values.S);
        ui::ddx_real(dx, ids.Lx, values.Lx);
        ui::ddx_real(dx, ids.Ly, values.Ly);
        ui::ddx_radio(dx, ids.radios, values.support_position);
        ui::ddx_radio(dx, ids.radios + 3, values.support_condition);
    });
}

// ---- single-layer barrel vaults ------------------------------------------------------

namespace {
struct VaultIds { int nx, ny, H, Lx, Ly, picture; int position[3], condition[3]; };
// The two vault dialogs differ in their numbers but not in their controls, so one constructor
// serves both. The position and condition ids are listed one by one because they do not run on:
// the truss has 1121, 1153, 1154. The constructor and on_init both call this, and must pass the
// same `truss`.
VaultIds vault_ids(int truss)
{
    if (truss != 0) return {1148, 1160, 1149, 1150, 1151, 1158, {1121, 1153, 1154}, {1124, 1156, 1157}};
    return {1135, 1136, 1137, 1138, 1139, 1146, {1121, 1141, 1142}, {1124, 1144, 1145}};
}
// Joins both radio groups into the one list show_lower switches, as the supports' position and
// condition are enabled or disabled together.
std::vector<int> support_ids(const int (&position)[3], const int (&condition)[3])
{
    return {position[0], position[1], position[2], condition[0], condition[1], condition[2]};
}
}  // namespace

// Lays out the controls row by row, then ties them to `values`, then sets the buttons. The support
// radios and the lower-structure controls exclude each other; the handlers of 1243 and 1244 switch
// between them on a press, and on_init does so for the state the dialog opens in.
SingleVaultDialog::SingleVaultDialog(ModelStore& s, int truss)
    : GeneratorDialog(truss != 0 ? 148 : 152,
                      truss != 0 ? "Single Layer Cylinder(Truss)パラメータ入力"
                                 : "Single Layer Cylinder (Rectangle)のパラメータ入力",
                      s),
      truss_(truss)
{
    const VaultIds ids = vault_ids(truss);
    edit(ids.nx, "Ｘ方向分割数", 6);
    edit(ids.ny, "Ｙ方向分割数", 6);
    next_row();
    edit(ids.H, "屋根部高さ", 8);
    next_row();
    edit(ids.Lx, "全体Ｘ方向長さ", 8);
    edit(ids.Ly, "全体Ｙ方向長さ", 8);
    next_row();
    span_next(0);
    weight_rows(*this, {{"ドーム部", 1227}});
    next_row();
    span_next(0);
    lower_structure_controls(*this);
    next_row();
    span_next(0);
    begin_group("境界");
    radio_column(*this, "境界節点位置", {ids.position[0], ids.position[1], ids.position[2]},
                 {"平面での上下の節点", "平面での左右の節点", "四隅の節点"});
    radio_column(*this, "境界条件", {ids.condition[0], ids.condition[1], ids.condition[2]},
                 {"ピン", "Ｘ方向ローラー", "Ｙ方向ローラー"});
    end_group();
    next_row();
    span_next(0);
    ok_cancel();
    set_exchange([this, ids](ui::DataExchange& dx) {
        ui::ddx_int(dx, ids.nx, values.nx);
        ui::ddx_int(dx, ids.ny, values.ny);
        ui::ddx_real(dx, ids.H, values.H);
        ui::ddx_real(dx, ids.Lx, values.Lx);
        ui::ddx_real(dx, ids.Ly, values.Ly);
        // The vault keeps its three weights in separate fields, not in an array, so they are
        // exchanged one by one on the ids weight_rows made from 1227.
        ui::ddx_real(dx, 1227, values.w_dyn);
        ui::ddx_real(dx, 1228, values.w_st1);
        ui::ddx_real(dx, 1229, values.w_st2);
        exchange_lower(dx, values.place);
        ui::ddx_radio(dx, ids.position[0], values.support_position);
        ui::ddx_radio(dx, ids.condition[0], values.support_condition);
    });
    const std::vector<int> supports = support_ids(ids.position, ids.condition);
    // The list is copied into each handler, since the local one ends with the constructor. The
    // handlers only enable and disable; values.place.lower itself changes at the next
    // update_data(true).
    on_button(1243, [this, supports] { show_lower(*this, false, supports); });
    on_button(1244, [this, supports] { show_lower(*this, true, supports); });
    on_button(LOWER_GRID_BUTTON, [this] { lower_grid_lines(); });
}

bool SingleVaultDialog::on_init()
{
    const bool ok = GeneratorDialog::on_init();
    const VaultIds ids = vault_ids(truss_);
    // No button has been pressed yet when the dialog opens, so the enabled state is set here from
    // the stored choice. Without this a dialog opened with a lower structure would not show the
    // matching set of controls enabled.
    show_lower(*this, values.place.lower != 0, support_ids(ids.position, ids.condition));
    return ok;
}

void SingleVaultDialog::lower_grid_lines()
{
    // The counts must come from the edits as they stand now, not from the last exchange; if one
    // does not read, the grid is left alone.
    if (!update_data(true)) return;
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function. `grid_lines` is passed on as the optional step.
    mw::app::lower_grid_lines(*this, store_, values.place, grid_lines, " !! 先にスパン数と階数を入力して下さい。");
}

const char* SingleVaultDialog::missing_data() const
{
    const VaultInput& v = values;
    return v.nx == 0 || v.ny == 0 || v.H == 0 || v.Lx == 0 || v.Ly == 0 ? MISSING_DATA_ONE_LINE : nullptr;
}

const char* SingleVaultDialog::element_note() const
{
    return "***** 注意 次のステップで1要素を設定して下さい *****\n 1:屋根部材 ";
}

// ---- double-layer flat grid and barrel vault -------------------------------------------

namespace {
// An H of 0 marks the flat grid, which has no height control; the exchange tests it before using
// the number.
struct DoubleIds { int d, nx, ny, H, Lx, Ly; int position[3], condition[3]; };
DoubleIds double_ids(int vault)
{
    if (vault != 0) return {1097, 1092, 1093, 1094, 1095, 1096, {1100, 1101, 1102}, {1103, 1104, 1105}};
    return {1118, 1114, 1115, 0, 1116, 1117, {1121, 1122, 1123}, {1124, 1125, 1126}};
}
}  // namespace

// One constructor for the flat grid and the barrel vault, chosen by `vault`, which also goes into
// `values` for the generator. The vault adds a height row and has its own ids and texts. The joint
// radios 1098, 1099, 1236 and 1237 are in neither set that show_lower switches, so they stay
// enabled with and without a lower structure.
DoubleLayerDialog::DoubleLayerDialog(ModelStore& s, int vault)
    : GeneratorDialog(vault != 0 ? 150 : 147,
                      vault != 0 ? "Double Layer Cylinderパラメータ入力" : "Double Layer Flat パラメータ入力", s),
      vault_(vault)
{
    values.vault = vault;
    const DoubleIds ids = double_ids(vault);
    edit(ids.d, "上下弦距離", 8);
    next_row();
    edit(ids.nx, "Ｘ方向分割数", 6);
    edit(ids.ny, "Ｙ方向分割数", 6);
    next_row();
    if (vault != 0) {
        edit(ids.H, "屋根部高さ(cm)", 8);
        next_row();
    }
    edit(ids.Lx, "全体Ｘ方向長さ", 8);
    edit(ids.Ly, "全体Ｙ方向長さ", 8);
    next_row();
    span_next(0);
    weight_rows(*this, {{"ドーム部上弦材", 1227}, {"ドーム部下弦材", 1230}});
    next_row();
    span_next(0);
    lower_structure_controls(*this);
    next_row();
    // The joint choices and the supports side by side.
    groups_beside();
    span_next(2);
    begin_group("下部構造がある場合");
    radio_column(*this, "下部構造との接合あるいは境界節点位置", {1098, 1099}, {"上弦材節点", "下弦材節点"});
    radio_column(*this, "屋根部接合状態", {1236, 1237}, {"ピン接合", "剛接合"});
    end_group();
    span_next(2);
    begin_group(vault != 0 ? "下部構造がない場合の境界" : "境界");
    radio_column(*this, "屋根支持位置", {ids.position[0], ids.position[1], ids.position[2]},
                 {"平面で上下の節点", "平面での左右の節点", "四隅の節点"});
    radio_column(*this, "境界条件", {ids.condition[0], ids.condition[1], ids.condition[2]},
                 {"ピン", "Ｘ方向ローラー", "Ｙ方向ローラー"});
    end_group();
    next_row();
    span_next(0);
    begin_group("注意");
    label(vault != 0 ? "「下部構造あり」を指定した場合、屋根部と下部構造の接合は自動的に設定されません。ユーザーが設定"
                       "して下さい。また、下部構造も通り芯を用いてユーザーが設定することになります。"
                     : "\n下部構造がある場合のデータ設定方法は、マニュアルで十分に理解したうえで設定してください。\n");
    if (vault == 0) {
        next_row();
        label(WEIGHT_NOTE);
    }
    end_group();
    next_row();
    span_next(0);
    ok_cancel();
    set_exchange([this, ids](ui::DataExchange& dx) {
        ui::ddx_real(dx, ids.d, values.d);
        ui::ddx_int(dx, ids.nx, values.nx);
        ui::ddx_int(dx, ids.ny, values.ny);
        if (ids.H != 0) ui::ddx_real(dx, ids.H, values.H);
        ui::ddx_real(dx, ids.Lx, values.Lx);
        ui::ddx_real(dx, ids.Ly, values.Ly);
        // The rows made above at 1227 and 1230: the upper chord's three weights, then the lower
        // chord's.
        exchange_weights(dx, 1227, values.upper_w);
        exchange_weights(dx, 1230, values.lower_w);
        exchange_lower(dx, values.place);
        ui::ddx_radio(dx, 1098, values.joint_layer);
        ui::ddx_radio(dx, ids.position[0], values.support_position);
        ui::ddx_radio(dx, ids.condition[0], values.support_condition);
        ui::ddx_radio(dx, 1236, values.roof_joints);
    });
    const std::vector<int> supports = support_ids(ids.position, ids.condition);
    on_button(1243, [this, supports] { show_lower(*this, false, supports); });
    on_button(1244, [this, supports] { show_lower(*this, true, supports); });
    on_button(LOWER_GRID_BUTTON, [this] { lower_grid_lines(); });
}

bool DoubleLayerDialog::on_init()
{
    const bool ok = GeneratorDialog::on_init();
    const DoubleIds ids = double_ids(vault_);
    show_lower(*this, values.place.lower != 0, support_ids(ids.position, ids.condition));
    return ok;
}

void DoubleLayerDialog::lower_grid_lines()
{
    if (!update_data(true)) return;
    mw::app::lower_grid_lines(*this, store_, values.place, grid_lines,
                              vault_ != 0 ? " !! 先に、スパン数と階数を入力して下さい。"
                                          : " !! 先に、スパン数と階数を入力して下さい");
}

const char* DoubleLayerDialog::missing_data() const
{
    const DoubleLayerInput& v = values;
    // The height counts as missing only for the vault. The flat grid never asks for one, so
    // testing it there could refuse input the user has no control to complete.
    const bool zero = v.nx == 0 || v.ny == 0 || v.d == 0 || v.Lx == 0 || v.Ly == 0 || (vault_ != 0 && v.H == 0);
    return zero ? MSG_BAD_BASIC_DATA : nullptr;
}

const char* DoubleLayerDialog::element_note() const
{
    return vault_ != 0 ? "***** 注意 次のステップで２要素を設定して下さい。*****\n １:上・下弦材 ２:斜材"
                       : "***** 注意 次のステップで１要素を設定して下さい。 *****\n 1:屋根ラチス部材 ";
}

// ---- domes ---------------------------------------------------------------------------

namespace {

// The numbers leave exactly ten places for each series: heights 1196 to 1205, then the span count
// 1206, spans 1207 to 1216, positions 1217 to 1226, and the weights from 1227. An eleventh height
// would fall on the span count, so the loops over these controls stop at ten.
constexpr int STOREY_COUNT = 1195, FIRST_HEIGHT = 1196, SPAN_COUNT = 1206, FIRST_SPAN = 1207, FIRST_POSITION = 1217;

const char* dome_caption(int pattern)
{
    switch (pattern) {
    case DOME_LAMELLA: return "単層ラチスドーム(ラメラ)と下部構造 パラメータ入力";
    case DOME_NETWORK: return "単層ラチスドーム(ネットワーク)と下部構造 パラメータ入力";
    case DOME_DOUBLE_LAYER: return "Dluble　Layer Dome パラメータ入力";
    default: return "単層ラチスドーム(パラレルラメラ)と下部構造 パラメータ入力";
    }
}

int dome_resource(int pattern)
{
    switch (pattern) {
    case DOME_LAMELLA: return 233;
    case DOME_NETWORK: return 234;
    case DOME_DOUBLE_LAYER: return 232;
    default: return 146;
    }
}

// "１階" .. "10階", "１通り" .. "10通り".
std::string column_label(int k, const char* unit)
{
    // k counts from 0 and the table has nine entries, so k = 8 gives the full-width "９" and k = 9
    // goes to to_string and gives "10".
    static const char* const digits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    return (k < 9 ? std::string(digits[k]) : std::to_string(k + 1)) + unit;
}

// The count typed into an edit, 0 while it is no number.
int typed_count(const ui::Dialog& d, int id)
{
    // Reads the edit's text directly, so that the enabling can follow the typing without an
    // exchange into `values`. The clamp is done on the long long, before the cast, so a very long
    // number cannot overflow the int: 12 gives 10 and -3 gives 0.
    const auto v = ui::parse_integer(d.text(id));
    return v ? int(std::clamp<long long>(*v, 0, 10)) : 0;
}

}  // namespace

DomeDialog::DomeDialog(ModelStore& s, int pattern)
    : GeneratorDialog(dome_resource(pattern), dome_caption(pattern), s), pattern_(pattern)
{
    values.pattern = pattern;
    // `layered` and `rings` select the rows and ids that differ between the four patterns. The
    // parallel lamella is neither: it has no ring count and no chord distance.
    const bool layered = pattern == DOME_DOUBLE_LAYER;
    const bool rings = pattern == DOME_LAMELLA || pattern == DOME_NETWORK;
    edit(layered ? 1233 : 1078, "稜線分割数", 6);
    label("直径方向全分割");
    next_row();
    if (rings) {
        edit(1080, "リング分割数", 6);
        next_row();
    }
    edit(layered ? 1234 : 1008, "ドーム高さ", 8);
    label("cm");
    next_row();
    edit(layered ? 1235 : 1079, "ドーム底部直径", 8);
    label("cm");
    next_row();
    if (layered) {
        edit(1080, "上・下弦材間隔", 8);
        label("cm");
        next_row();
    }
    span_next(0);
    if (layered)
        weight_rows(*this, {{"上弦材", 1227}, {"下弦材", 1240}, {"下部構造", 1230}});
    else
        weight_rows(*this, {{"ドーム部", 1227}, {"下部構造", 1230}});
    next_row();
    span_next(0);
    begin_group("下部構造との境界");
    // The support-node choice belongs to the parallel lamella alone; the
    // others keep its radios hidden. Each choice takes one row, so that the
    // double-layer dome's five of them leave the dialog short enough.
    radio_row(*this, pattern == DOME_PARALLEL_LAMELLA ? "境界節点位置" : nullptr, {1082, 1083},
              {"最下全節点", "最下稜線節点のみ"});
    radio_row(*this, "境界条件", {1084, 1085, 1088}, {"ピン", "法線方向ローラー", "免震部材等（下部構造なしは境界なし）"});
    if (layered) {
        radio_row(*this, "ドーム一般部材", {1236, 1237}, {"ピン接合", "剛接合"});
        radio_row(*this, "リング支持部材", {1238, 1239}, {"ピン接合", "剛接合"});
        radio_row(*this, "下部構造との接合あるいは境界節点位置", {1098, 1099}, {"上弦材節点", "下弦材節点"});
    }
    end_group();
    next_row();
    span_next(0);
    begin_group("下部構造");
    radio(1089, "なし", true);
    radio(1090, "あり");
    edit(STOREY_COUNT, "階数", 4);
    edit(SPAN_COUNT, "スパン数", 4);
    end_group();
    next_row();
    span_next(0);
    begin_group("下部構造階高");
    label("階高(cm)");
    for (int k = 0; k < 10; ++k) label(column_label(k, "階"));
    next_row();
    label("");
    for (int k = 0; k < 10; ++k) edit(FIRST_HEIGHT + k, {}, 5);
    next_row();
    label("スパン長(cm)");
    for (int k = 0; k < 10; ++k) label(column_label(k, "通り"));
    next_row();
    label("");
    for (int k = 0; k < 10; ++k) edit(FIRST_SPAN + k, {}, 5);
    next_row();
    label("上部構造位置");
    // The ten buttons have no captions, as the labels two rows above name their columns. Only the
    // first starts a group, so they form one choice, exchanged as a whole through FIRST_POSITION.
    for (int k = 0; k < 10; ++k) radio(FIRST_POSITION + k, "", k == 0);
    end_group();
    next_row();
    span_next(0);
    begin_group("注意");
    label(layered ? "\n下部構造最上階の階高とは、テンションリング図芯位置から最上階のはり図芯位置までの距離を表します。\n"
                  : "\n下部構造最上階の階高とは、テンションリング図芯位置から最上階のはり図芯位置までの距離を示します。\n");
    next_row();
    label(WEIGHT_NOTE);
    end_group();
    next_row();
    span_next(0);
    ok_cancel();
    if (pattern != DOME_PARALLEL_LAMELLA) {
        // The radios are made for every pattern and then hidden, which lets the exchange of
        // support_nodes on 1082 run without asking for the pattern.
        for (int id : {1082, 1083}) {
            show_control(id, false);
            enable(id, false);
        }
    }
    set_exchange([this, layered, rings](ui::DataExchange& dx) {
        ui::ddx_int(dx, layered ? 1233 : 1078, values.ndiv);
        // Control 1080 has two meanings: the whole number of ring divisions for the lamella and
        // network domes, and the real distance between the chords for the double-layer dome.
        // `rings` and `layered` are never both true, so just one of the two exchanges uses it.
        if (rings) ui::ddx_int(dx, 1080, values.n);
        ui::ddx_real(dx, layered ? 1234 : 1008, values.H);
        ui::ddx_real(dx, layered ? 1235 : 1079, values.D);
        if (layered) ui::ddx_real(dx, 1080, values.chord);
        exchange_weights(dx, 1227, values.w);
        // The second half of values.w belongs to the lower structure. The double-layer dome's
        // lower chord has its own array and sits on 1240, although its row stands between these
        // two.
        exchange_weights(dx, 1230, values.w + 3);
        if (layered) {
            exchange_weights(dx, 1240, values.inner_w);
            ui::ddx_radio(dx, 1236, values.general_joints);
            ui::ddx_radio(dx, 1238, values.ring_joints);
            ui::ddx_radio(dx, 1098, values.joint_layer);
        }
        ui::ddx_radio(dx, 1082, values.support_nodes);
        ui::ddx_radio(dx, 1084, values.support_condition);
        ui::ddx_radio(dx, 1089, values.lower);
        ui::ddx_int(dx, STOREY_COUNT, values.storeys);
        ui::ddx_int(dx, SPAN_COUNT, values.spans);
        for (int k = 0; k < 10; ++k) ui::ddx_real(dx, FIRST_HEIGHT + k, values.heights[k]);
        for (int k = 0; k < 10; ++k) ui::ddx_real(dx, FIRST_SPAN + k, values.span_lengths[k]);
        ui::ddx_radio(dx, FIRST_POSITION, values.position);
    });
    // Only the two counts follow this choice. The height, span and position controls follow the
    // counts typed, through the change handlers below.
    on_button(1089, [this] { enable_all(*this, {STOREY_COUNT, SPAN_COUNT}, false); });
    on_button(1090, [this] { enable_all(*this, {STOREY_COUNT, SPAN_COUNT}, true); });
    on_change(STOREY_COUNT, [this] { storeys_changed(); });
    on_change(SPAN_COUNT, [this] { spans_changed(); });
}

bool DomeDialog::on_init()
{
    const bool ok = GeneratorDialog::on_init();
    enable_all(*this, {STOREY_COUNT, SPAN_COUNT}, values.lower != 0);
    // Both read the texts of the count edits, so they come after the base class's on_init. They
    // are called here because the handlers otherwise run only when a count changes.
    storeys_changed();
    spans_changed();
    return ok;
}

// The storey-height edits of the storeys counted, at most ten.
void DomeDialog::storeys_changed()
{
    const int k = typed_count(*this, STOREY_COUNT);
    for (int i = 0; i < 10; ++i) enable(FIRST_HEIGHT + i, i < k);
}

// k spans offer their k span edits and k + 1 positions, at most ten.
void DomeDialog::spans_changed()
{
    const int k = typed_count(*this, SPAN_COUNT);
    for (int i = 0; i < 10; ++i) {
        enable(FIRST_SPAN + i, i < k);
        // Positions are the lines between and beside the spans, hence one more than the spans: k =
        // 3 enables spans 0 to 2 and positions 0 to 3. With k = 0 the first position stays
        // enabled, and with k = 10 the loop ends at the tenth.
        enable(FIRST_POSITION + i, i <= k);
    }
}

const char* DomeDialog::missing_data() const
{
    const DomeInput& v = values;
    if (pattern_ == DOME_DOUBLE_LAYER)
        return v.ndiv == 0 || v.H == 0 || v.D == 0 || v.chord == 0 ? MSG_BAD_BASIC_DATA : nullptr;
    // The parallel lamella has no ring control, so its n is not asked for; the double-layer dome
    // has returned above, with the chord distance tested in place of n.
    const bool zero = v.ndiv == 0 || v.H == 0 || v.D == 0 || (pattern_ != DOME_PARALLEL_LAMELLA && v.n == 0);
    if (!zero) return nullptr;
    return pattern_ == DOME_LAMELLA ? "基本データが設定されていません。設定してください。" : MISSING_DATA_ONE_LINE;
}

// Reached from on_ok after the controls were read and found complete. The cut counts are written
// back to the controls before the generation, so that the dialog shows the numbers the dome is
// made from even if the generator refuses them.
GeneratorResult DomeDialog::generate()
{
    // Counts above ten are cut to ten in the dialog too.
    values.storeys = std::min(values.storeys, MAX_DOME_STOREYS);
    values.spans = std::min(values.spans, MAX_DOME_SPANS);
    update_data(false);
    return generate_dome(store_, values);
}

const char* DomeDialog::element_note() const
{
    // Picks the note by the number of elements to set: row 0 has two, row 1 four, row 2 five. The
    // support condition 2 (radio 1088) adds the shear element of the joint, but only with a lower
    // structure: lower = 1 with condition 2 gives row 2, while lower = 0 gives row 0 whatever the
    // condition.
    const int row = values.lower == 0 ? 0 : values.support_condition == 2 ? 2 : 1;
    if (pattern_ == DOME_DOUBLE_LAYER) {
        static const char* const notes[] = {
            "***** 注意 次のステップで2要素を設定して下さい。 *****\n 1:ドーム内部部材　2:ドームテンションリング ",
            "***** 注意 次のステップで4要素を設定して下さい。 *****\n 1:ドーム内部部材　2:ドームテンションリング\n"
            " 3:下部構造はり　4:下部構造柱  ",
            "***** 注意 次のステップで5要素を設定して下さい。 *****\n 1:ドーム内部部材　2:ドームテンションリング\n"
            " 3:下部構造はり　4:下部構造柱\n 5:接合せん断部材  ",
        };
        return notes[row];
    }
    if (pattern_ == DOME_PARALLEL_LAMELLA) {
        static const char* const notes[] = {
            "***** 注意 次のステップで2要素を設定して下さい *****\n 1:ドーム内部部材　2:ドームテンションリング ",
            "***** 注意 次のステップで4要素を設定して下さい *****\n 1:ドーム内部部材　2:ドームテンションリング\n"
            " 3:下部構造はり　4:下部構造柱  ",
            "***** 注意 次のステップで5要素を設定して下さい *****\n 1:ドーム内部部材　2:ドームテンションリング\n"
            " 3:下部構造はり　4:下部構造柱\n 5:接合せん断部材  ",
        };
        return notes[row];
    }
    // The lamella and network domes number the ring members 1 and the inner members 2, the reverse
    // of the two patterns above, so the tables cannot be merged.
    static const char* const notes[] = {
        "***** 注意 次のステップで2要素を設定して下さい *****\n 1:ドームリング材　2:ドーム内部部材 ",
        "***** 注意 次のステップで4要素を設定して下さい *****\n 1:ドームリング材　2:ドーム内部部材\n"
        " 3:下部構造はり　4:下部構造柱  ",
        "***** 注意 次のステップで5要素を設定して下さい *****\n 1:ドームリング材　2:ドーム内部部材\n"
        " 3:下部構造はり　4:下部構造柱\n 5:接合せん断部材  ",
    };
    return notes[row];
}

}  // namespace mw::app
