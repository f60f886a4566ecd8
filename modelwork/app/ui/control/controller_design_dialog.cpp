// modelwork/app/ui/control/controller_design_dialog.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/controller_design_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QComboBox>
#include <QTreeWidget>

#include "modelwork/control/design_readers.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "structure/model/member_code.h"

namespace mw::control_ui {

namespace {

// Prepares a reduced-order model for active control and has it written to a file. on_init checks
// the eigenvalue results and loads sensors and controllers from the store into points_, which the
// two lower lists display. A double click copies a row into the edit controls, and the matching
// set button writes them back to that row and refills the list. OnModelSettings has to run before
// OnMakeReducedModel, because it derives the sizes c, s, m, q and n and raises model_set_. on_ok
// returns points_ to the store; closing by Cancel skips that step.
constexpr int ID_NAME = 2352, ID_METHOD = 2311, ID_AUX = 2318, ID_NONLINEAR = 2320, ID_REDUCTION = 2315;
constexpr int ID_MODE_COUNT = 2350, ID_MAX_MODES = 2371, ID_NODES = 2351, ID_MODE_LIST = 2365;
constexpr int ID_MODE_NUMBER = 2360, ID_SET_MODE = 2359, ID_MODEL_SET = 2358, ID_C = 2353, ID_S = 2354;
constexpr int ID_M = 2355, ID_Q = 2356, ID_N = 2357, ID_MAKE = 2317, ID_SENSOR_LIST = 2363;
constexpr int ID_SENSOR_NODE = 2366, ID_SENSOR_DIR = 2349, ID_SENSOR_KIND = 2367, ID_SET_SENSOR = 2361;
constexpr int ID_ACTUATOR_LIST = 2364, ID_MEMBER = 2372, ID_STOREY = 2375, ID_X_LINE = 2376, ID_Y_LINE = 2377;
constexpr int ID_I_NODE = 2368, ID_J_NODE = 2369, ID_KIND = 2096, ID_FORCE_DIR = 2097, ID_ANGLE = 2370;
constexpr int ID_GROUP = 2373, ID_SERIAL = 2374, ID_SET_ACTUATOR = 2362, ID_RESET_GROUPS = 1014;
constexpr int ID_GROUP_NOTE = 2378, ID_NONLINEAR_NOTE = 1117, ID_SELECTION_LABEL = 1119, ID_SELECTION = 2098;
constexpr int ID_SELECTION_NUMBER = 2380;

// Both tables are indexed by the controller's kind, 0 to 4; a kind outside that range must not
// reach them.
const char* const KIND_LIST_LABELS[] = {"不定", "AMD", "SA免震", "Aブレース", "連結制振"};
const char* const KIND_BOX_LABELS[] = {"不定", "AMD", "SM免震", "Aブレース", "連結制振"};

std::string number(int v) { return std::to_string(v); }

// Directions count from 1, so 2 gives "Y方向". A value outside 1..3 gets a placeholder instead of
// reading past the table.
std::string direction_label(int d)
{
    static const char* const labels[] = {"X方向", "Y方向", "Z方向"};
    return d >= 1 && d <= 3 ? labels[d - 1] : "**方向";
}

std::string kind_label(int k)
{
    static const char* const labels[] = {"変位", "速度", "変位・速度"};
    return k >= 1 && k <= 3 ? labels[k - 1] : "***";
}

// Unlike the two functions above, an unknown direction is shown as its number, so the stored value
// stays visible in the list.
std::string force_label(int d)
{
    static const char* const labels[] = {"u方向", "ｖ方向", "w方向"};
    return d >= 1 && d <= 3 ? labels[d - 1] : number(d);
}

// Null when the control is absent or is no tree widget, which is why the result is tested before a
// signal is connected.
QTreeWidget* tree(const ui::Dialog& d, int id) { return qobject_cast<QTreeWidget*>(d.control(id)); }

}  // namespace

CDIG_MAKACT::CDIG_MAKACT(ui::Asker& asker, ModelCase& c, ModelStore& s)
    : ControlDialog(asker, 515, "アクティブ制御用低次元化モデルの作成"), case_(c), store_(s)
{
    edit(ID_NAME, "解析モデル名", 40);
    next_row();
    begin_group("(1)アクティブ制御法の選択");
    // The id of the first radio stands for the whole group in the exchange, and the field holds
    // the position: 0 for this one, 1 for 2312, up to 3 for 2314.
    radio(ID_METHOD, "AMD", true);
    radio(2312, "セミアクティブ免振");
    radio(2313, "アクティブブレース");
    radio(2314, "連結制振");
    end_group();
    begin_group("(2)制御法の補助選択");
    radio(ID_AUX, "制御力依存型", true);
    radio(2319, "制御力独立型");
    next_row();
    radio(ID_NONLINEAR, "LQR型線形制御", true);
    radio(2321, "FF非線形制御");
    radio(2322, "SRβ非線形制御");
    radio(2323, "SRα非線形制御");
    next_row();
    label("制御対象モード番号\nあるいは仮想節点番号\n        選択番号：", ID_SELECTION_LABEL);
    // Starts empty; FillModeList enters the modes in use.
    combo(ID_SELECTION, {}, {});
    edit(ID_SELECTION_NUMBER, {}, 4, true);
    next_row();
    span_next(0);
    label("同じグループ番号のアクティブブレースは、層毎に独立して制御モードの変形を抑制します。"
          "必要な情報は自動的に作成されます。",
          ID_GROUP_NOTE);
    next_row();
    span_next(0);
    label("SRβ・SRα非線形制御では、フィードバック項を非線形とするモード（あるいは仮想節点）を選択します。",
          ID_NONLINEAR_NOTE);
    end_group();
    begin_group("(3)低次元化手法の選択");
    radio(ID_REDUCTION, "LQR制御系低次元化モデル", true);
    radio(2316, "仮想質点系低次元化モデル");
    radio(2324, "H∞制御系低次元化モデル");
    next_row();
    span_next(0);
    label("注意：集中質量系ではセンサーの数sがモデル自由度cとなります");
    end_group();
    next_row();

    begin_group("(4)使用モード数とモード番号");
    edit(ID_MODE_COUNT, "使用モード数", 5);
    edit(ID_MAX_MODES, "最大固有\nモード数", 5, true);
    edit(ID_NODES, "構造物\n節点数", 6, true);
    next_row();
    span_next(3);
    ui::ListView modes = list(ID_MODE_LIST, 5);
    modes.insert_column(0, "モード番号", 65);
    next_row();
    edit(ID_MODE_NUMBER, {}, 5);
    button(ID_SET_MODE, "セット");
    end_group();
    begin_group("(5)制御モデルの設定と低次元化モデルファイルの作成");
    button(ID_MODEL_SET, "モデル設定");
    next_row();
    begin_group("制御モデルの記号");
    edit(ID_C, "c", 4, true);
    edit(ID_S, "s", 4, true);
    edit(ID_M, "m", 4, true);
    edit(ID_Q, "q", 4, true);
    edit(ID_N, "n", 4, true);
    end_group();
    next_row();
    button(ID_MAKE, "低次元化モデル作成");
    end_group();
    next_row();

    begin_group("センサー位置や制御器情報の表示と変更");
    span_next(4);
    ui::ListView sensors = list(ID_SENSOR_LIST, 6);
    sensors.insert_column(0, "節点番号", 60);
    sensors.insert_column(1, "方向", 60);
    sensors.insert_column(2, "変位・速度", 70);
    span_next(0);
    ui::ListView actuators = list(ID_ACTUATOR_LIST, 6);
    const std::pair<const char*, int> columns[] = {{"部材番号", 60}, {"制御器名", 70}, {"階", 40},       {"X通番号", 55},
                                                   {"Y通番号", 55},  {"i端節点", 55},  {"j端節点", 55},   {"制御力方向", 75},
                                                   {"角度", 50},     {"G番号", 50},    {"通し番号", 60}};
    // This column order is relied on twice more: FillActuatorList builds its cells in it, and
    // OnDblclkActuatorList reads cells back by column number. All three must change together.
    for (int k = 0; k < 11; ++k) actuators.insert_column(k, columns[k].first, columns[k].second);
    next_row();
    edit(ID_SENSOR_NODE, "節点", 5, true);
    combo(ID_SENSOR_DIR, {}, {"x方向", "y方向", "z方向"});
    combo(ID_SENSOR_KIND, {}, {"変位", "速度", "変位・速度"});
    button(ID_SET_SENSOR, "セット");
    next_row();
    edit(ID_MEMBER, "部材", 5, true);
    edit(ID_STOREY, "階", 4, true);
    edit(ID_X_LINE, "X通", 4, true);
    edit(ID_Y_LINE, "Y通", 4, true);
    edit(ID_I_NODE, "i端", 5, true);
    edit(ID_J_NODE, "j端", 5, true);
    next_row();
    // The two pointers form a range, so the box takes all five labels. "不定" is the first, which
    // makes the index equal to the kind with no shift by 1.
    combo(ID_KIND, "制御器", {KIND_BOX_LABELS, KIND_BOX_LABELS + 5});
    combo(ID_FORCE_DIR, "制御力方向", {"u方向", "v方向", "w方向"});
    edit(ID_ANGLE, "角度", 7);
    edit(ID_GROUP, "G番号", 4);
    edit(ID_SERIAL, "通し番号", 4);
    button(ID_SET_ACTUATOR, "セット");
    next_row();
    button(ID_RESET_GROUPS, "アクチュエータグループ番号リセット");
    end_group();
    next_row();
    ok_cancel();

    const int methods[] = {ID_METHOD, 2312, 2313, 2314};
    for (int k = 0; k < 4; ++k) on_button(methods[k], [this, k] { OnMethod(k); });
    // Only the first reduction method has a handler; on_init disables the other two radios.
    on_button(ID_REDUCTION, [this] { OnReduction(0); });
    on_button(ID_AUX, [this] { auxiliary_ = 0; });
    on_button(2319, [this] { auxiliary_ = 1; });
    const int laws[] = {ID_NONLINEAR, 2321, 2322, 2323};
    for (int k = 0; k < 4; ++k) on_button(laws[k], [this, k] { nonlinear_ = k; });
    // selection_ is the position in the box counted from 1, not the mode number. With modes 1 and
    // 3 in use, picking "モード：3" gives 2.
    on_change(ID_SELECTION, [this] {
        selection_ = combo_index(ID_SELECTION) + 1;
        set_text(ID_SELECTION_NUMBER, number(selection_));
    });
    on_change(ID_MODE_COUNT, [this] { OnChangeModeCount(); });
    on_change(ID_MODE_NUMBER, [this] { OnChangeModeNumber(); });
    on_button(ID_SET_MODE, [this] { OnSetModeNumber(); });
    on_button(ID_SET_SENSOR, [this] { OnSetSensor(); });
    on_button(ID_SET_ACTUATOR, [this] { OnSetActuator(); });
    on_button(ID_RESET_GROUPS, [this] { OnResetGroups(); });
    on_button(ID_MODEL_SET, [this] { OnModelSettings(); });
    on_button(ID_MAKE, [this] { OnMakeReducedModel(); });
    // Each flag records whether the user touched its combo box since a row was loaded: -1 for
    // untouched, 1 for changed. The set buttons write back only the touched ones.
    const std::pair<int, int*> flags[] = {{ID_SENSOR_DIR, &direction_changed_},
                                          {ID_SENSOR_KIND, &kind_changed_},
                                          {ID_KIND, &controller_changed_},
                                          {ID_FORCE_DIR, &force_changed_}};
    // "flag = flag" copies the pointer into the lambda, because before C++20 a structured binding
    // cannot be captured by its plain name.
    for (const auto& [id, flag] : flags)
        on_change(id, [this, flag = flag] {
            // While a row is being loaded the boxes are set by the program, and such a change must
            // not count as the user's.
            if (!restoring_) *flag = 1;
        });
    const std::pair<int, void (CDIG_MAKACT::*)(int)> lists[] = {{ID_MODE_LIST, &CDIG_MAKACT::OnDblclkModeList},
                                                                {ID_SENSOR_LIST, &CDIG_MAKACT::OnDblclkSensorList},
                                                                {ID_ACTUATOR_LIST, &CDIG_MAKACT::OnDblclkActuatorList}};
    // The lists must already exist here, as they are looked up by id. The clicked item is turned
    // into its row; an item that is not at top level gives -1, which the handlers turn away.
    for (const auto& [id, handler] : lists)
        if (QTreeWidget* w = tree(*this, id))
            QObject::connect(w, &QTreeWidget::itemDoubleClicked, this,
                             [this, w, h = handler](QTreeWidgetItem* item, int) { (this->*h)(w->indexOfTopLevelItem(item)); });
    set_exchange([this](ui::DataExchange& dx) { exchange_values(dx); });
}

// The combo boxes are left out on purpose of this exchange's users to know: sensor direction and
// kind, controller kind and force direction are read and set directly by the row handlers, so
// update_data does not carry them.
void CDIG_MAKACT::exchange_values(ui::DataExchange& dx)
{
    ui::ddx_text(dx, ID_NAME, name_);
    ui::ddx_radio(dx, ID_METHOD, method_);
    ui::ddx_radio(dx, ID_AUX, auxiliary_);
    ui::ddx_radio(dx, ID_NONLINEAR, nonlinear_);
    ui::ddx_radio(dx, ID_REDUCTION, reduction_);
    ui::ddx_int(dx, ID_MODE_COUNT, mode_count_);
    ui::ddx_int(dx, ID_MAX_MODES, max_modes_);
    ui::ddx_int(dx, ID_NODES, nodes_);
    ui::ddx_int(dx, ID_MODE_NUMBER, mode_number_);
    for (auto [id, v] : {std::pair{ID_C, &c_}, {ID_S, &s_}, {ID_M, &m_}, {ID_Q, &q_}, {ID_N, &n_}}) ui::ddx_int(dx, id, *v);
    ui::ddx_int(dx, ID_SENSOR_NODE, sensor_node_);
    ui::ddx_int(dx, ID_MEMBER, member_);
    ui::ddx_int(dx, ID_STOREY, storey_);
    ui::ddx_int(dx, ID_X_LINE, x_line_);
    ui::ddx_int(dx, ID_Y_LINE, y_line_);
    ui::ddx_int(dx, ID_I_NODE, i_node_);
    ui::ddx_int(dx, ID_J_NODE, j_node_);
    ui::ddx_real(dx, ID_ANGLE, angle_);
    ui::ddx_int(dx, ID_GROUP, group_);
    ui::ddx_int(dx, ID_SERIAL, serial_);
    ui::ddx_int(dx, ID_SELECTION_NUMBER, selection_);
}

// The checks do not stop at the first failure: each shows its message and sets close, so several
// boxes can follow one another. The dialog is ended only at the bottom, once the fields and lists
// are filled.
bool CDIG_MAKACT::on_init()
{
    mode_count_ = c_ = s_ = m_ = q_ = n_ = 0;
    model_set_ = 0;
    name_ = "Active_control_Model_1";
    mode_row_ = sensor_row_ = actuator_row_ = -1;
    bool close = false;
    int result = 0, a = 0, b = 0;
    CHECK_EIGEN_FILE(case_, KIND_MODE_D, result, a, b);
    // refuse returns false, so negating it shows the message and sets close to true in one
    // statement.
    if (result == 1)
        close = !refuse(" !! 振動モードファイルが読込許可となっていません。\nダイアログは表示されずに終了します。", 0, "VARDO");
    if (result == 2)
        close = !refuse(" !! 固有値解析が実施されていません。\n先に、ソルバーで一般固有値解析を実施し、固有周期と振動モードを"
                        "求めてください。\n\nダイアログは表示されずに終了します。",
                        0, "VARDO");
    // The second check also supplies max_modes_ and nodes_, the limits shown in the dialog; the
    // sizes from the first call go into a and b and are not used further.
    CHECK_EIGEN_FILE(case_, KIND_OMEG_D, result, max_modes_, nodes_);
    if (result == 1)
        close = !refuse(" !! 振動数、減衰定数ファイルが読込許可となっていません。\nダイアログは表示されずに終了します。", 0,
                        "VARDO");
    if (result == 2)
        close = !refuse(" !! 固有値解析が実施されていません。\n先に、ソルバーで一般固有値解析を実施し、固有周期と振動モードを"
                        "求めてください。\nダイアログは表示されずに終了します。",
                        0, "VARDO");
    int status = 0;
    BUILD_CONTROLLER_LISTS(store_, points_, status);
    sensors_found_ = int(points_.sensors.size());
    actuators_found_ = int(points_.controllers.size());
    // Both are needed: having sensors without controllers, or the reverse, closes the dialog too.
    if (points_.sensors.empty() || points_.controllers.empty())
        close = !refuse(" !! センサー位置あるいは制御器位置が設定されていません。両者を設定した後、低次元化モデルを設計して"
                        "ください。\nダイアログは表示されずに終了します。",
                        0, "VARDO");
    if (status != 0)
        close = !refuse(" !! センサーあるいは制御器が100個を超えています。100個以内にしてください。\n"
                        "ダイアログは表示されずに終了します。",
                        0, "VARDO");
    // By default the modes are taken in order, so a count of 3 lists modes 1, 2 and 3.
    for (int k = 0; k < 99; ++k) modes_[std::size_t(k)] = k + 1;
    direction_changed_ = kind_changed_ = controller_changed_ = force_changed_ = -1;
    // These controls belong to particular methods and stay hidden until OnMethod runs
    // show_auxiliary.
    for (int id : {ID_AUX, 2319, ID_NONLINEAR, 2321, 2322, 2323, ID_GROUP_NOTE, ID_RESET_GROUPS, ID_NONLINEAR_NOTE,
                   ID_SELECTION_LABEL, ID_SELECTION, ID_SELECTION_NUMBER})
        show_control(id, false);
    enable(2316, false);
    enable(2324, false);
    update_data(false);
    FillModeList();
    FillSensorList();
    FillActuatorList();
    if (close) end(ui::IDCANCEL);
    return true;
}

void CDIG_MAKACT::FillModeList()
{
    ui::ListView l = list_view(ID_MODE_LIST);
    l.delete_all_items();
    // At most 100 rows are listed, whatever count was typed. The handlers that index modes_ by row
    // apply the same limit.
    const int count = std::min(mode_count_, 100);
    for (int k = 0; k < count; ++k) l.insert_item(k, number(modes_[std::size_t(k)]));
    // The selection box repeats the modes in use and is rebuilt with the list; with a count of 0
    // it keeps its entries.
    if (QComboBox* box = qobject_cast<QComboBox*>(control(ID_SELECTION)); box && mode_count_ != 0) {
        box->clear();
        char text[32];
        for (int k = 0; k < count; ++k) {
            std::snprintf(text, sizeof text, "モード：%d", modes_[std::size_t(k)]);
            box->addItem(ui::to_q(text));
        }
    }
}

void CDIG_MAKACT::FillSensorList()
{
    ui::ListView l = list_view(ID_SENSOR_LIST);
    l.delete_all_items();
    // Rows follow the order of points_.sensors, so a row number is also the index that
    // OnDblclkSensorList and OnSetSensor use.
    for (std::size_t k = 0; k < points_.sensors.size(); ++k) {
        const SensorEntry& e = points_.sensors[k];
        const int row = l.insert_item(int(k), number(e.node));
        l.set_item_text(row, 1, direction_label(e.direction));
        l.set_item_text(row, 2, kind_label(e.kind));
    }
}

void CDIG_MAKACT::FillActuatorList()
{
    ui::ListView l = list_view(ID_ACTUATOR_LIST);
    l.delete_all_items();
    for (std::size_t k = 0; k < points_.controllers.size(); ++k) {
        const ControllerEntry& e = points_.controllers[k];
        int y = 0, x = 0, last = 0, storey = 0, kind = 0;
        // Storey and grid lines are not taken from the entry but decoded from the member code.
        // member_codes and angles run parallel to controllers, so index k must mean the same
        // member in all three.
        dyn::DECODE_MEMBER_CODE(points_.member_codes[k], y, x, last, storey, kind);
        char angle[32];
        std::snprintf(angle, sizeof angle, "%7.2f", double(points_.angles[k]));
        // A kind without a label is shown as its number. The kind comes from the entry, not from
        // the value decoded above.
        const std::string cells[] = {number(e.member), e.kind >= 0 && e.kind <= 4 ? KIND_LIST_LABELS[e.kind] : number(e.kind),
                                     number(storey), number(x), number(y), number(e.i_node), number(e.j_node),
                                     force_label(e.direction), angle, number(e.group), number(e.layer)};
        const int row = l.insert_item(int(k), cells[0]);
        for (int col = 1; col < 11; ++col) l.set_item_text(row, col, cells[col]);
    }
}

// Method 2 shows the force options and the group controls, method 1 the control laws and the
// selection; the other two methods hide both sets.
void CDIG_MAKACT::show_auxiliary()
{
    const bool brace = method_ == 2, semi = method_ == 1;
    for (int id : {ID_AUX, 2319, ID_GROUP_NOTE, ID_RESET_GROUPS}) show_control(id, brace);
    for (int id : {ID_NONLINEAR, 2321, 2322, 2323, ID_NONLINEAR_NOTE, ID_SELECTION_LABEL, ID_SELECTION,
                   ID_SELECTION_NUMBER})
        show_control(id, semi);
}

void CDIG_MAKACT::OnMethod(int method)
{
    method_ = method;
    // Tens digit for the reduction, ones digit for the method: reduction 0 with method 1 gives 0 +
    // 11 + 1 = 12, and reduction 1 with method 1 gives 22. OnReduction repeats the formula, so the
    // two must stay equal.
    code_ = 10 * reduction_ + 11 + method_;
    show_auxiliary();
    if (method_ == 2) number_groups_if_needed();
}

void CDIG_MAKACT::number_groups_if_needed()
{
    // A controller that has a group but serial number 0 is still unnumbered; group 0 means no
    // group and does not count. A single such entry starts the renumbering of the whole list.
    const bool unnumbered = std::any_of(points_.controllers.begin(), points_.controllers.end(),
                                        [](const ControllerEntry& e) { return e.group != 0 && e.layer == 0; });
    if (!unnumbered) return;
    asker_.message("アクティブブレース選択時の表示\nグループ内の通り番号が設定されていません。\n自動的に通り番号を指定します\n"
                   "設定後は全てのデータを出力し、内容を更新してください",
                   "VARDO", ui::MB_OK);
    RENUMBER_BRACE_LAYERS(points_.controllers, store_);
    FillActuatorList();
}

void CDIG_MAKACT::OnReduction(int choice)
{
    reduction_ = choice;
    code_ = 10 * reduction_ + 11 + method_;
}

void CDIG_MAKACT::OnChangeModeCount()
{
    if (!update_data(true)) return;
    if (mode_count_ > max_modes_)
        return void(asker_.message("エラー：採用モード数が解析された最大モード数を超えています。", ui::app_title(), ui::MB_OK));
    // Reached only when the count is within max_modes_; otherwise the list keeps its present rows.
    FillModeList();
}

void CDIG_MAKACT::OnDblclkModeList(int row)
{
    if (row < 0 || row >= std::min(mode_count_, 100)) return;
    // Set before the text, since the text change can run OnChangeModeNumber, which must leave this
    // row out of its search for duplicates.
    mode_row_ = row;
    set_text(ID_MODE_NUMBER, number(modes_[std::size_t(row)]));
}

void CDIG_MAKACT::OnChangeModeNumber()
{
    if (restoring_) return;
    // Taken before update_data overwrites the field, as it is the value to return to when the new
    // one is refused.
    const int previous = mode_number_;
    if (!update_data(true)) return;
    const auto put_back = [&](const char* message) {
        asker_.message(message, ui::app_title(), ui::MB_OK);
        // Setting the text can call this handler again; restoring_ makes that inner call return at
        // once.
        restoring_ = true;
        mode_number_ = previous;
        set_text(ID_MODE_NUMBER, number(previous));
        restoring_ = false;
    };
    if (mode_number_ > max_modes_)
        return put_back("エラー：指定したモード番号は最大固有モード数を超えています。\nモード番号を設定し直してください。");
    // The picked row is skipped, since its own number is no duplicate. With modes 1, 2, 3 and row
    // 0 picked, typing 3 meets row 2 and is put back.
    for (int k = 0; k < std::min(mode_count_, 100); ++k)
        if (k != mode_row_ && modes_[std::size_t(k)] == mode_number_)
            return put_back("エラー：他のモード番号と同一です。\nモード番号を設定し直してください。");
}

void CDIG_MAKACT::OnSetModeNumber()
{
    if (!update_data(true)) return;
    // Without a picked row, or with a number of 0 or less, nothing is stored and the controls are
    // just shown again.
    if (mode_row_ >= 0 && mode_number_ > 0) {
        modes_[std::size_t(mode_row_)] = mode_number_;
        FillModeList();
    }
    update_data(false);
}

void CDIG_MAKACT::OnDblclkSensorList(int row)
{
    if (row < 0 || std::size_t(row) >= points_.sensors.size()) return;
    sensor_row_ = row;
    const SensorEntry& e = points_.sensors[std::size_t(row)];
    sensor_node_ = e.node;
    // Keeps the two combo changes below from raising the changed flags. The indices are one less
    // than the stored values: direction 1 is index 0.
    restoring_ = true;
    set_combo_index(ID_SENSOR_DIR, e.direction - 1);
    set_combo_index(ID_SENSOR_KIND, e.kind - 1);
    restoring_ = false;
    direction_changed_ = kind_changed_ = -1;
    update_data(false);
}

void CDIG_MAKACT::OnSetSensor()
{
    if (!update_data(true)) return;
    if (sensor_row_ < 0 || std::size_t(sensor_row_) >= points_.sensors.size()) return;
    SensorEntry& e = points_.sensors[std::size_t(sensor_row_)];
    // Only a box the user changed is written. An entry whose direction lies outside 1..3 therefore
    // keeps it when just the kind is edited.
    if (direction_changed_ != -1) e.direction = combo_index(ID_SENSOR_DIR) + 1;
    if (kind_changed_ != -1) e.kind = combo_index(ID_SENSOR_KIND) + 1;
    FillSensorList();
    update_data(false);
}

void CDIG_MAKACT::OnDblclkActuatorList(int row)
{
    if (row < 0 || std::size_t(row) >= points_.controllers.size()) return;
    actuator_row_ = row;
    const ControllerEntry& e = points_.controllers[std::size_t(row)];
    const ui::ListView l = list_view(ID_ACTUATOR_LIST);
    // The numbers are read from the displayed row, which already holds the decoded storey and grid
    // lines. The angle thus comes with the two decimals shown. Columns 1 and 7 hold labels, so
    // kind and direction are taken from the entry instead.
    const auto cell = [&](int col) { return std::atoi(l.item_text(row, col).c_str()); };
    member_ = cell(0);
    storey_ = cell(2);
    x_line_ = cell(3);
    y_line_ = cell(4);
    i_node_ = cell(5);
    j_node_ = cell(6);
    angle_ = float(std::atof(l.item_text(row, 8).c_str()));
    group_ = cell(9);
    serial_ = cell(10);
    restoring_ = true;
    // Kind is used as the index directly because it starts at 0; direction starts at 1 and is
    // shifted.
    set_combo_index(ID_KIND, e.kind);
    set_combo_index(ID_FORCE_DIR, e.direction - 1);
    restoring_ = false;
    controller_changed_ = force_changed_ = -1;
    update_data(false);
}

void CDIG_MAKACT::OnSetActuator()
{
    if (!update_data(true)) return;
    if (actuator_row_ < 0 || std::size_t(actuator_row_) >= points_.controllers.size()) return;
    // The group tables are indexed by these numbers: none below 0.
    if (group_ < 0 || serial_ < 0)
        return void(refuse("!! グループ番号と通し番号は0以上にしてください。", group_ < 0 ? ID_GROUP : ID_SERIAL, "VARDO"));
    const std::size_t k = std::size_t(actuator_row_);
    ControllerEntry& e = points_.controllers[k];
    if (controller_changed_ != -1) e.kind = combo_index(ID_KIND);
    if (force_changed_ != -1) e.direction = combo_index(ID_FORCE_DIR) + 1;
    // Angle, group and serial number are stored on each press, touched or not. Member, storey,
    // grid lines and end nodes are for display only and are not written back.
    points_.angles[k] = angle_;
    e.group = group_;
    e.layer = serial_;
    FillActuatorList();
    update_data(false);
}

// Renumbers without testing whether it is needed, unlike number_groups_if_needed. The box has only
// an OK button, so it announces the step and offers no way out.
void CDIG_MAKACT::OnResetGroups()
{
    asker_.message("アクティブブレース番号のリセット処理を行います", ui::app_title(), ui::MB_OK);
    RENUMBER_BRACE_LAYERS(points_.controllers, store_);
    FillActuatorList();
}

void CDIG_MAKACT::OnModelSettings()
{
    if (!update_data(true)) return;
    if (mode_count_ < 1)
        return void(asker_.message("使用モード数が設定されていません。", ui::app_title(), ui::MB_OK));
    // Calculated after update_data(true), which would otherwise overwrite the results with the old
    // contents of the boxes. Five modes give c = 5 and q = n = 10; s and m are the numbers of
    // listed sensors and controllers.
    c_ = mode_count_;
    q_ = n_ = 2 * c_;
    s_ = int(points_.sensors.size());
    m_ = int(points_.controllers.size());
    FillSensorList();
    FillActuatorList();
    update_data(false);
    asker_.message("低次元化モデルの情報設定が終了しました", ui::app_title(), ui::MB_OK);
    // Opens the way for OnMakeReducedModel. The sizes are derived nowhere else, so a changed mode
    // count takes effect in them only when this button is pressed again.
    model_set_ = 1;
}

void CDIG_MAKACT::OnMakeReducedModel()
{
    if (model_set_ == 0)
        return void(refuse("低次元モデルの設定が行われていません。\n適切なパラメータを設定した後、低次元モデル作成してください。", 0,
                           "VARDO"));
    if (!update_data(true)) return;
    ReducedOrderRequest r;
    r.code = code_;
    r.c = c_;
    r.s = s_;
    r.m = m_;
    r.q = q_;
    r.n = n_;
    // fifth carries q except in the semi-active case below, where the selected position takes its
    // place and the control law replaces the auxiliary choice.
    r.fifth = q_;
    r.auxiliary = auxiliary_;
    // Both codes mean method 1, with reduction 0 and 1. This case needs a selection, so 0 is
    // refused before anything is written.
    if (code_ == 12 || code_ == 22) {
        if (selection_ <= 0)
            return void(refuse("セミアクティブ免震では非線形制御を行うセンサー位置が必要です。\nこの節点が指定されていません。"
                               "指定した後、ファイルを出力してください。",
                               0, "VARDO"));
        r.auxiliary = nonlinear_;
        r.fifth = selection_;
    }
    r.name = name_;
    // The first c_ modes go into the request; the clamp keeps the end of the copy between 0 and
    // 100 entries, the same limit as the list.
    r.modes.assign(modes_.begin(), modes_.begin() + std::clamp(c_, 0, 100));
    // Starts as a value other than a result of the call, and the message below starts as a
    // failure, so success is never reported by default.
    int result = -1;
    std::string why;
    WRITE_REDUCED_ORDER_MODEL(case_, store_, r, points_, result, why);
    // Only a written file is reported as written.
    const char* message = " !! エラー：低次元化モデルが作成できませんでした\n処理を中止します";
    if (result == ROM_WRITTEN) message = " !! 解析用制御器データが正常に出力されました。";
    if (result == ROM_MODE_FILE) message = " !! エラー：振動モードファイルがオープンできませんでした\n処理を中止します";
    if (result == ROM_NO_CONVERGENCE) message = " !! 集中質量系モデルの解が収束しませんでした\n処理を中止します";
    if (result == ROM_OUTPUT_FILE) message = " !! エラー：出力用ファイルがオープンできませんでした\n処理を中止します";
    // message then points into why, so why must stay alive and unchanged until the box has been
    // shown.
    if (result == ROM_REFUSED || result == ROM_ZERO_AMPLITUDE) message = why.c_str();
    asker_.message(message, "VARDO", ui::MB_OK);
}

// The store receives the rows as the set buttons left them; values typed but not set are not in
// points_ and are lost. The result of update_data is not tested, so an unreadable box does not
// keep the dialog open.
void CDIG_MAKACT::on_ok()
{
    // The rows found at opening go back into the model.
    STORE_CONTROL_SETUP(points_, store_);
    update_data(true);
    end(ui::IDOK);
}

// Nothing is returned to the caller: accepted edits are found in the store after OK, and the
// reduced model is in the file written by its button.
void run_controller_design(ui::Asker& asker, ModelCase& c, ModelStore& s)
{
    CDIG_MAKACT d(asker, c, s);
    asker.dialog(d);
}

}  // namespace mw::control_ui
