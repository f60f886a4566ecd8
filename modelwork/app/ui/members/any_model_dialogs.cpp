// modelwork/app/ui/members/any_model_dialogs.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/any_model_dialogs.h"

#include <algorithm>

#include "platform/ui/asker.h"

namespace mw::members_ui {

namespace {

// Runs the editing of arbitrary-type member models, from a list of rows down to one model's inner
// elements, and their file output. The list dialog opens the detail dialog for rows marked to be
// added or changed, and the detail writes its slot of the shared table on OK. Both treat their
// grid as the working copy: a handler reads the cells, changes a copy and shows it again, so it
// must read before it shows or typed text is lost. Row r of the list, slot r - 1 and member number
// r are one model.
constexpr const char* kCaption = "VARDO";

void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

// Gives `otherwise` for text that does not parse and for values outside -1000000..1000000, so the
// cast to int cannot overflow. No message is shown.
int integer_in(const ui::Dialog& d, int id, int otherwise)
{
    const auto v = ui::parse_integer(d.text(id));
    return v && *v >= -1000000 && *v <= 1000000 ? static_cast<int>(*v) : otherwise;
}

}  // namespace

// ------------------------------------------------------------ 280, 281, 283

Cdig_member_model_yes::Cdig_member_model_yes() : ui::Dialog(280, "各種任内部要素削除")
{
    edit(IDC_DELETE_ROW_NUMBER, "削除内部要素節点番号", 6);
    next_row();
    edit(IDC_DELETE_ROW_CURRENT, "現在節点数", 6, true);
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, IDC_DELETE_ROW_NUMBER, row);
        ui::ddx_int(dx, IDC_DELETE_ROW_CURRENT, current);
    });
}

// Accepts rows 1..current, where SetRows made current the node count: a model with 4 elements has
// 5 nodes, so 5 passes and 6 is refused. A refusal returns without end(), which keeps the dialog
// open.
void Cdig_member_model_yes::on_ok()
{
    if (!update_data(true)) return;
    if (row < 1 || row > current) {
        ui::asker().message("!! 不適切な削除行番号です。", ui::app_title(), ui::MB_OK);
        return;
    }
    end(ui::IDOK);
}

Cdig_member_model_yes2::Cdig_member_model_yes2() : ui::Dialog(281, "ファイル出力許可")
{
    label("データチェック終了、ファイル出力を実施しますか？");
    next_row();
    button(ui::IDOK, "ファイル出力");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
}

Cdig_any_member_yes3::Cdig_any_member_yes3() : ui::Dialog(283, "警告")
{
    label("設定したデータがファイルに出力されていません。\nよろしいですか");
    next_row();
    button(ui::IDOK, "OK");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
}

// ------------------------------------------------------------ 279 detail

namespace {
constexpr int kDetailColumns = 10;
const char* const kDetailHeaders[kDetailColumns] = {"内部節点番号", "内部要素モデル", "要素長さ", "応力出力", "u",
                                                    "v", "w", "θx", "θy", "θz"};
}  // namespace

Cdig_any_member_model_set::Cdig_any_member_model_set(AnyModelTable& t)
    : ui::Dialog(279, "各種任意型部材モデルの詳細設定"), table_(t)
{
    label({}, IDC_DETAIL_MODE);
    next_row();
    edit(IDC_DETAIL_TITLE, "任意型要素のタイトル", 40, true);
    edit(IDC_DETAIL_MEMBER, "部材番号", 6, true);
    next_row();
    edit(IDC_DETAIL_N, "内部要素数", 6);
    button(IDC_DETAIL_INITIAL_SET, "初期セット・追加");
    button(IDC_DETAIL_DELETE_ROW, "行削除");
    edit(IDC_DETAIL_SERIAL, "連続番号", 6);
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_DETAIL_GRID, 1, kDetailColumns, 1, 1);
    for (int c = 0; c < kDetailColumns; ++c) g.set_text(0, c, kDetailHeaders[c]);
    std::vector<std::string> kinds(std::begin(kInnerKindNames), std::end(kInnerKindNames));
    // Column 1 is the sole listed column, so the handler needs the row alone and drops the column.
    lists_.attach(g, {{1, kinds}}, [this](int row, int) { OnModelCloseUp(row); });
    next_row();
    edit(IDC_DETAIL_OUTPUT_COUNT, "出力数", 4);
    // The five output fields take consecutive ids, 1481 to 1485; the next id, 1486, is already the
    // grid's, so a sixth field would collide with it.
    for (int k = 0; k < 5; ++k) edit(IDC_DETAIL_OUTPUT_1 + k, {}, 4);
    next_row();
    span_next(0);
    label("ファイバーデータをファイルに出力するには、下のボックスに要素番号を設定する必要があります。（弾性要素以外）\n"
          "出力要素の第一番目の要素が部材ソリッド表示に使用されます。");
    next_row();
    begin_group("注意事項");
    // The freedom codes as the note explains them: 1 is free, 0 fixed, 32 shares freedom 2 of
    // inner node 3, -2 is freedom 2 of the i end and -8 freedom 2 of the j end.
    label("要素長さは、合計で1となるように比率で設定する。\nバネ要素は長さゼロとする。\n"
          "自由度： 1 自由、0 固定、10以上 他の内部節点と同一視（1の位が自由度、10で割った値が節点番号）、\n"
          "-1～-6 i端節点の自由度1～6、-7～-12 j端節点の自由度1～6\n"
          "応力出力：１：　i 端位置　２：　j 端位置　３： 中央位置");
    end_group();
    next_row();
    ok_cancel();
    on_button(IDC_DETAIL_INITIAL_SET, [this] { OnInitialSet(); });
    on_button(IDC_DETAIL_DELETE_ROW, [this] { OnDeleteRow(); });
    on_change(IDC_DETAIL_OUTPUT_COUNT, [this] { OnOutputCountChange(); });
    // The exchange covers the edit fields but not the grid; cells travel through grid_detail and
    // show_detail, so a handler that needs both has to call both.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, IDC_DETAIL_MODE, mode_text_);
        ui::ddx_text(dx, IDC_DETAIL_TITLE, title_);
        ui::ddx_int(dx, IDC_DETAIL_MEMBER, member_number_);
        ui::ddx_int(dx, IDC_DETAIL_N, n_);
        ui::ddx_int(dx, IDC_DETAIL_SERIAL, serial_);
        ui::ddx_int(dx, IDC_DETAIL_OUTPUT_COUNT, output_count_);
        for (int k = 0; k < 5; ++k) ui::ddx_int(dx, IDC_DETAIL_OUTPUT_1 + k, outputs_[k]);
    });
}

// Must run before the dialog is opened, since on_init picks the slot and the mode from what is set
// here.
void Cdig_any_member_model_set::Prepare(int new_mode, int row, const std::string& title)
{
    new_mode_ = new_mode;
    mode_text_ = new_mode == 1 ? "新規作成" : "要素変更";
    member_number_ = row;
    title_ = title;
}

// One dialog object serves row after row of the list, so the fields are cleared first; otherwise a
// new model would open with the previous model's numbers.
bool Cdig_any_member_model_set::on_init()
{
    serial_ = 0;
    n_ = 0;
    output_count_ = 0;
    std::fill(std::begin(outputs_), std::end(outputs_), 0);
    ModelDetail d;
    const int slot = member_number_ - 1;
    if (new_mode_ == 0 && slot >= 0 && slot < MODEL_SLOTS) {
        d = detail_from_slot(table_.models[std::size_t(slot)]);
        n_ = d.n;
        serial_ = d.serial;
        output_count_ = d.output_count;
        // Entries past the stored count are shown as 0 rather than as whatever the slot holds
        // there.
        for (int k = 0; k < 5; ++k) outputs_[k] = k < d.output_count ? d.output_elements[std::size_t(k)] : 0;
    }
    show_detail(d);
    // The element count can be typed for a new model only; an existing one grows by one element
    // per press of the set button and shrinks through row deletion.
    enable(IDC_DETAIL_N, new_mode_ == 1);
    update_data(false);
    enable_outputs(new_mode_ == 1 ? 0 : output_count_);
    return true;
}

// The grid holds a header, one row per element and a last row for the closing node, so n is rows -
// 2: 5 grid rows mean 3 elements and 4 nodes. A grid with just its header gives n = 0 and one
// blank node row.
ModelDetail Cdig_any_member_model_set::grid_detail() const
{
    const ui::Grid g = grid_view(IDC_DETAIL_GRID);
    ModelDetail d;
    d.n = std::max(g.rows() - 2, 0);
    d.rows.resize(std::size_t(d.n) + 1);
    for (int r = 1; r < g.rows(); ++r) {
        DetailRow& row = d.rows[std::size_t(r - 1)];
        // The last node has no element behind it, so its kind, length and stress stay blank and
        // only its six freedoms are read.
        if (r <= d.n) {
            row.kind = g.text(r, 1);
            row.length = g.text(r, 2);
            row.stress = g.text(r, 3);
        }
        for (int f = 0; f < 6; ++f) row.dof[std::size_t(f)] = g.text(r, 4 + f);
    }
    return d;
}

void Cdig_any_member_model_set::show_detail(const ModelDetail& d)
{
    // Without the mute, writing column 1 would run OnModelCloseUp, which reads the half-filled
    // grid and calls this method again.
    Muted quiet(lists_);
    ui::Grid g = grid_view(IDC_DETAIL_GRID);
    // Needs d.rows to hold n + 1 entries unless it is empty: n = 3 gives 5 grid rows, and the loop
    // reads d.rows[0] to d.rows[3].
    const int rows = d.rows.empty() ? 1 : d.n + 2;
    g.set_size(rows, kDetailColumns, 1, 1);
    for (int c = 0; c < kDetailColumns; ++c) g.set_text(0, c, kDetailHeaders[c]);
    for (int r = 1; r < rows; ++r) {
        const DetailRow& row = d.rows[std::size_t(r - 1)];
        g.set_text(r, 0, std::to_string(r));
        g.set_text(r, 1, r <= d.n ? row.kind : "");
        g.set_text(r, 2, r <= d.n ? row.length : "");
        g.set_text(r, 3, r <= d.n ? row.stress : "");
        for (int f = 0; f < 6; ++f) g.set_text(r, 4 + f, row.dof[std::size_t(f)]);
    }
}

// A count of 2 enables the first two fields, 0 or less disables all five, and a count above 5
// enables the five there are.
void Cdig_any_member_model_set::enable_outputs(int count)
{
    for (int k = 0; k < 5; ++k) enable(IDC_DETAIL_OUTPUT_1 + k, k < std::min(count, 5));
}

// The button has two roles. In change mode it appends one element to the cells as typed; for a new
// model it builds n_ initial rows in place of whatever the grid held.
void Cdig_any_member_model_set::OnInitialSet()
{
    if (!update_data(true)) return;
    ModelDetail d = grid_detail();
    if (new_mode_ == 0) {
        if (d.n + 1 > MAX_INTERNAL) {
            say("!! 内部要素は50個までです。");
            return;
        }
        // The former last node row becomes an element row to be filled in.
        d.rows.emplace_back();
        // The count grows together with the row just appended, which keeps rows at n + 1: 3
        // elements with 4 rows become 4 with 5.
        d.n += 1;
        n_ = d.n;
    } else {
        if (n_ <= 0) return;
        if (n_ > MAX_INTERNAL) {
            say("!! 内部要素は50個までです。");
            return;
        }
        d = initial_detail(n_);
    }
    show_detail(d);
    update_data(false);
}

// Works on a local copy of the grid: when delete_node_row answers with a message, the cells on
// screen stay as they were.
void Cdig_any_member_model_set::OnDeleteRow()
{
    if (!update_data(true)) return;
    ModelDetail d = grid_detail();
    deletion_.SetRows(d.n);
    if (ui::asker().dialog(deletion_) != ui::IDOK) return;
    const std::string message = delete_node_row(d, deletion_.row);
    if (!message.empty()) {
        say(message);
        return;
    }
    n_ = d.n;
    show_detail(d);
    update_data(false);
}

void Cdig_any_member_model_set::OnOutputCountChange()
{
    // Read as it is typed: a field half typed enables nothing.
    enable_outputs(integer_in(*this, IDC_DETAIL_OUTPUT_COUNT, 0));
}

// Rewrites the grid after kind_chosen has adjusted the detail for the chosen row. The edit fields
// are not exchanged here, so half-typed text in them is left alone.
void Cdig_any_member_model_set::OnModelCloseUp(int row)
{
    ModelDetail d = grid_detail();
    kind_chosen(d, row);
    show_detail(d);
}

void Cdig_any_member_model_set::on_ok()
{
    if (!update_data(true)) return;
    ModelDetail d = grid_detail();
    d.output_count = output_count_;
    // All five numbers are handed over, those in disabled fields too; output_count tells how many
    // count.
    for (int k = 0; k < 5; ++k) d.output_elements[std::size_t(k)] = outputs_[k];
    d.serial = serial_;
    const std::string message = store_model_detail(d, member_number_, table_);
    if (!message.empty()) {
        say(message);
        return;
    }
    end(ui::IDOK);
}

// ------------------------------------------------------------ 278 list

namespace {

const char* const kListHeaders[4] = {"番号", "変更・削除", "特殊部材番号", "名称"};

std::vector<ModelListRow> list_rows(const ui::Grid& g)
{
    std::vector<ModelListRow> rows;
    for (int r = 1; r < g.rows(); ++r) rows.push_back({g.text(r, 1), g.text(r, 2), g.text(r, 3)});
    return rows;
}

}  // namespace

Cdig_any_member_model::Cdig_any_member_model(ModelCase& mc, AnyModelTable& t, AnyModelListState& kept)
    : ui::Dialog(278, "任意型部材モデルの設定"), case_(mc), table_(t), kept_(kept), detail_(t)
{
    begin_group("注意");
    label("要素番号は、連続で、51から70を使用してください。\n\n最大要素数は20です。\n\n"
          "要素削除を行う場合は、要素番号の付け替えを手動で行ってください。");
    end_group();
    edit(IDC_MODEL_ROW_COUNT, "設定部材数", 6, true);
    next_row();
    span_next(0);
    begin_group("任意型部材モデルのタイトル");
    edit(IDC_MODEL_TITLE_1, {}, 60);
    next_row();
    edit(IDC_MODEL_TITLE_2, {}, 60);
    end_group();
    next_row();
    span_next(0);
    ui::Grid g = grid(IDC_MODEL_LIST_GRID, 1, 4, 1, 1);
    for (int c = 0; c < 4; ++c) g.set_text(0, c, kListHeaders[c]);
    // No handler is attached: choosing a status changes the cell alone, and the update button acts
    // on it later.
    lists_.attach(g, {{1, {"有効", "変更", "削除", "追加"}}}, {});
    next_row();
    button(IDC_MODEL_ADD_ROW, "追加");
    button(IDC_MODEL_UPDATE_ROWS, "更新・追加");
    button(IDC_MODEL_FILE_OUTPUT, "ファイル出力");
    button(ui::IDOK, "処理終了");
    on_button(IDC_MODEL_ADD_ROW, [this] { OnAddRow(); });
    on_button(IDC_MODEL_UPDATE_ROWS, [this] { OnUpdateRows(); });
    on_button(IDC_MODEL_FILE_OUTPUT, [this] { OnFileOutput(); });
    set_exchange([this](ui::DataExchange& dx) {
        // The count is a local derived from the rows, so reading the fields back cannot alter it;
        // the titles go straight into the kept state.
        int count = static_cast<int>(kept_.rows.size());
        ui::ddx_int(dx, IDC_MODEL_ROW_COUNT, count);
        ui::ddx_text(dx, IDC_MODEL_TITLE_1, kept_.title_1);
        ui::ddx_text(dx, IDC_MODEL_TITLE_2, kept_.title_2);
    });
}

bool Cdig_any_member_model::on_init()
{
    output_done_ = 0;
    show_rows();
    return true;
}

// Copies the user's edits from the grid into the kept rows. Callers do this before changing the
// rows, because show_rows overwrites the grid from them.
bool Cdig_any_member_model::take_rows()
{
    if (!update_data(true)) return false;
    kept_.rows = list_rows(grid_view(IDC_MODEL_LIST_GRID));
    return true;
}

void Cdig_any_member_model::show_rows()
{
    ui::Grid g = grid_view(IDC_MODEL_LIST_GRID);
    const int rows = static_cast<int>(kept_.rows.size());
    g.set_size(rows + 1, 4, 1, 1);
    for (int c = 0; c < 4; ++c) g.set_text(0, c, kListHeaders[c]);
    for (int r = 1; r <= rows; ++r) {
        const ModelListRow& row = kept_.rows[std::size_t(r - 1)];
        g.set_text(r, 0, std::to_string(r));
        g.set_text(r, 1, row.status);
        g.set_text(r, 2, row.number);
        g.set_text(r, 3, row.name);
    }
    update_data(false);
}

void Cdig_any_member_model::OnAddRow()
{
    if (!take_rows()) return;
    // The store holds 20 models: a 21st row could never be detailed.
    if (kept_.rows.size() >= std::size_t(MODEL_SLOTS)) {
        say("!! 任意型部材モデルは20個までです。");
        return;
    }
    const int r = static_cast<int>(kept_.rows.size()) + 1;
    // The number proposed follows the position: the third row gets 53, and rows 1 to 20 cover the
    // 51 to 70 named in the note.
    kept_.rows.push_back({"追加", std::to_string(50 + r), ""});
    // A model left in this slot from earlier must not pass as the new row's; OnUpdateRows sets the
    // mark again once the detail is accepted.
    table_.models[std::size_t(r - 1)].defined = 0;
    show_rows();
}

void Cdig_any_member_model::OnUpdateRows()
{
    if (!take_rows()) return;
    if (kept_.rows.empty()) {
        say("!! 内部要素データが存在しません");
        return;
    }
    const bool any = std::any_of(kept_.rows.begin(), kept_.rows.end(),
                                 [](const ModelListRow& r) { return r.status == "追加" || r.status == "変更"; });
    if (!any) {
        say("!! 追加・変更データが存在しません");
        return;
    }
    // The slot follows from the row's position, not from the number typed in its cell.
    for (std::size_t r = 0; r < kept_.rows.size() && r < std::size_t(MODEL_SLOTS); ++r) {
        ModelListRow& row = kept_.rows[r];
        if (row.status == "追加") detail_.Prepare(1, int(r) + 1, row.name);
        else if (row.status == "変更") detail_.Prepare(0, int(r) + 1, table_.models[r].name);
        else continue;
        // A cancelled detail keeps the row's status, so the next press offers it again; an
        // accepted one turns to \"有効\" and is skipped from then on. Either way the loop goes on to
        // the next row.
        if (ui::asker().dialog(detail_) == ui::IDOK) {
            table_.models[r].defined = 1;
            row.status = "有効";
        }
    }
    show_rows();
}

void Cdig_any_member_model::OnFileOutput()
{
    if (!take_rows()) return;
    std::vector<int> numbers;
    const std::string message = check_model_list(kept_.rows, kept_.title_1, kept_.title_2, table_, numbers);
    if (!message.empty()) {
        // The missing number is said with the program's own caption.
        const bool missing = message.find("」が存在しません") != std::string::npos;
        ui::asker().message(message, missing ? ui::app_title() : std::string(kCaption), ui::MB_OK);
        return;
    }
    if (ui::asker().dialog(confirm_) != ui::IDOK) {
        say("!! ファイルが出力をキャンセルしました。");
        return;
    }
    // Starts as a failure, so success is reported only if the writer sets 0.
    int status = -1;
    std::string why;
    write_model_list(case_, kept_.rows, kept_.title_1, kept_.title_2, table_, status, why);
    if (status == 0) {
        output_done_ = 1;
        say("正常にファイル出力されました。\n 一端モデラーを終了する必要があります。");
    } else {
        say("!! ファイルが書き込み状態になっていません");
    }
}

void Cdig_any_member_model::on_ok()
{
    if (!take_rows()) return;
    // The warning is skipped once a file has been written in this opening. Declining it returns to
    // the list with the rows already taken.
    if (output_done_ == 0 && ui::asker().dialog(warning_) != ui::IDOK) return;
    end(ui::IDOK);
}

void Cdig_any_member_model::on_cancel()
{
    // The rows are kept for the next opening; the titles as last taken (a
    // field that cannot be read asks nothing on the way out).
    kept_.rows = list_rows(grid_view(IDC_MODEL_LIST_GRID));
    end(ui::IDCANCEL);
}

void run_any_member_models(ui::Asker& asker, ModelCase& c, AnyModelTable& t, AnyModelListState& kept)
{
    // File kinds count from 1 and the flags from 0, hence the - 1; a flag other than 1 refuses the
    // command before a dialog is built.
    if (c.flag_b[std::size_t(KIND_SCOM_M - 1)] != 1) {
        asker.message("!! 任意型モデル設定ファイルが書き込み許可状態になっていません。\n"
                      " 一端モデラーを抜けた後書き込み許可状態にして下さい。",
                      kCaption, ui::MB_OK);
        return;
    }
    Cdig_any_member_model d(c, t, kept);
    asker.dialog(d);
}

}  // namespace mw::members_ui
