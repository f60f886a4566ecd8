// modelwork/app/ui/control/controller_registration.cpp, namespace mw::control_ui
#include "modelwork/app/ui/control/controller_registration.h"

#include <cstdio>

#include <QTreeWidget>

#include "platform/ui/asker.h"

namespace mw::control_ui {

namespace {

constexpr int ID_SEARCH = 1014, ID_RUN = 1015, ID_LIST = 1022, ID_DELAY = 1008;
constexpr int ID_NEW_NAME = 2336, ID_ANALYSIS_NAME = 2337, ID_COUNT = 2342, ID_TITLE = 2347, ID_RESULT = 2346,
              ID_SELECTED = 2350;
constexpr int ID_ADD = 2333, ID_COPY = 2334, ID_DELETE = 2335, ID_DELAY_ALL = 2348, ID_DELAY_ONE = 2349;
// The check marks in the order of marks_.
constexpr std::array<int, 7> MARKS = {2339, 2338, 2343, 2344, 2340, 2341, 2345};
// The values index both MARKS and marks_, so the three must keep one order: setting
// marks_[NEW_FIT] reaches control 2344 because both hold it at index 3.
enum Mark { NEW_MISSING, NEW_NOT_INPUT, NEW_UNFIT, NEW_FIT, ANALYSIS_NOT_OUTPUT, ANALYSIS_NEW, ANALYSIS_EXISTS };

// Statuses of the dialog beside those of REGISTER_CONTROLLER.
constexpr int EDIT_NOTHING_SELECTED = 21;

// Cuts `s` to at most n bytes, never through a double-byte character.
std::string cut(const std::string& s, std::size_t n)
{
    // Walks whole characters: a lead byte in 0x81-0x9F or 0xE0-0xFC counts as two bytes with its
    // follower. With n = 59, a title of 30 double-byte characters keeps 29 of them, 58 bytes,
    // since the next would end at 60. A lead byte that ends the string takes k one past its size,
    // which substr allows because it clamps the length.
    std::size_t k = 0;
    while (k < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[k]);
        const std::size_t w = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
        if (k + w > n) break;
        k += w;
    }
    return s.substr(0, k);
}

}  // namespace

// The statuses come in groups: 0-2 for new registration, 10-13 for appending, 20-21 for editing,
// 30 for an operation that does not fit, 31-32 for deletion. OnRun starts from -1, so an operation
// that sets no status shows an empty result.
std::string registration_result_text(int status)
{
    switch (status) {
    case 0: return "新規登録処理は正常終了しました";
    case 1: return "新規登録処理で登録用ファイルがオープン不可状態か、存在なしです";
    case 2: return "新規登録処理は解析用ファイルがオープンできませんでした";
    case 10: return "追記処理は正常終了しました";
    case 11: return "追記処理で登録用ファイルがオープン不可状態か、存在なしです";
    case 12: return "追記処理で解析用ファイルがオープン不可状態か、存在なしです";
    case 13: return "追記処理は異常終了しました";
    case 20: return "編集処理は正常終了しました";
    case 21: return "編集処理は異常終了しました";
    case 30: return "処理が不適合";
    case 31: return "削除処理が正常終了しました";
    case 32: return "削除処理が異常終了しました";
    default: return "";
    }
}

std::array<std::string, 5> controller_row(const ControllerSummary& s)
{
    std::array<std::string, 5> r;
    r[0] = s.model == 1 ? "モード系" : s.model == 2 ? "仮想質点系" : "";
    switch (s.kind) {
    case 1: r[1] = "AMD"; break;
    case 2: r[1] = "セミアクティブ免震"; break;
    // The brace type is a two-way choice: 1 is the independent brace and any other value reads as
    // the dependent one, so this cell is not left empty as an unlisted kind is.
    case 3: r[1] = s.brace_type == 1 ? "独立型Aブレース" : "依存型Aブレース"; break;
    case 4: r[1] = "連結制御"; break;
    default: break;
    }
    r[2] = s.method == 1 ? "LQ法" : s.method == 2 ? "H∞法" : "";
    r[3] = cut(s.delay, 9);
    // Trailing spaces go before the cut, so that padding does not count towards the 59 bytes.
    std::string title = s.title;
    while (!title.empty() && title.back() == ' ') title.pop_back();
    r[4] = cut(title, 59);
    return r;
}

CDig_makanalys::CDig_makanalys(ui::Asker& asker, ModelCase& c)
    : ui::Dialog(532, "解析用制御器の作成と統合"), asker_(asker), case_(c)
{
    span_next(0);
    label("最初に、右の「制御器関連ファイルの検索ボタン」を押してください");
    next_row();
    button(ID_SEARCH, "制御器関連ファイルの検索");
    next_row();
    begin_group("新規制御器ファイル");
    edit(ID_NEW_NAME, "ファイル名：", 30, true);
    next_row();
    check(MARKS[NEW_MISSING], "ファイルが存在しない");
    check(MARKS[NEW_NOT_INPUT], "入力可能状態になっていない");
    next_row();
    check(MARKS[NEW_UNFIT], "ファイルの内容が適切でない");
    check(MARKS[NEW_FIT], "制御器ファイルが登録可能状態");
    end_group();
    begin_group("解析用制御器ファイル");
    edit(ID_ANALYSIS_NAME, "ファイル名：", 30, true);
    next_row();
    check(MARKS[ANALYSIS_NOT_OUTPUT], "出力状態になっていない");
    check(MARKS[ANALYSIS_NEW], "出力ファイルは新規、そのまま使用する");
    check(MARKS[ANALYSIS_EXISTS], "既存ファイルが存在する");
    next_row();
    label("既存ファイルには");
    edit(ID_COUNT, {}, 4, true);
    label("個の制御器");
    label("が登録されている");
    end_group();
    next_row();
    radio(ID_ADD, "新規の制御器を解析ファイルに追加", true);
    next_row();
    radio(ID_COPY, "新規制御器を解析ファイルにそのままコピー");
    next_row();
    radio(ID_DELETE, "解析ファイル中の選択制御器の削除");
    next_row();
    radio(ID_DELAY_ALL, "全項目の遅延時間変更");
    radio(ID_DELAY_ONE, "選択項目の遅延時間変更");
    edit(ID_DELAY, {}, 8);
    label("秒");
    next_row();
    span_next(0);
    label("制御遅延時間の変更は動的解析時に行います");
    next_row();
    button(ID_RUN, "登録・追加・編集開始処理");
    edit(ID_RESULT, {}, 40, true);
    next_row();
    ui::ListView l = list(ID_LIST, 6);
    l.insert_column(0, "低次元化法", 75, ui::ColumnAlign::centre);
    l.insert_column(1, "制御器種別", 110, ui::ColumnAlign::centre);
    l.insert_column(2, "設計法", 60, ui::ColumnAlign::centre);
    l.insert_column(3, "遅延時間", 60, ui::ColumnAlign::centre);
    l.insert_column(4, "タイトル", 300, ui::ColumnAlign::centre);
    next_row();
    edit(ID_TITLE, "選択制御器", 40, true);
    edit(ID_SELECTED, {}, 4, true);
    next_row();
    ok_cancel();

    on_button(ID_SEARCH, [this] { OnSearch(); });
    on_button(ID_RUN, [this] { OnRun(); });
    on_button(ID_ADD, [this] { OnOperation(0); });
    on_button(ID_COPY, [this] { OnOperation(1); });
    on_button(ID_DELETE, [this] { OnOperation(2); });
    // Qt reports the item that was double-clicked, not its row, so the row is looked up here.
    // fill_list inserts the controllers in file order, which makes this row the controller's index
    // as well.
    if (auto* w = qobject_cast<QTreeWidget*>(control(ID_LIST)))
        QObject::connect(w, &QTreeWidget::itemDoubleClicked, this,
                         [this, w](QTreeWidgetItem* item, int) { OnDblclkList(w->indexOfTopLevelItem(item)); });
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, ID_ADD, operation_);
        ui::ddx_text(dx, ID_NEW_NAME, new_name_);
        ui::ddx_text(dx, ID_ANALYSIS_NAME, analysis_name_);
        ui::ddx_text(dx, ID_COUNT, count_text_);
        ui::ddx_text(dx, ID_TITLE, selected_title_);
        for (std::size_t k = 0; k < MARKS.size(); ++k) ui::ddx_check(dx, MARKS[k], marks_[k]);
        ui::ddx_text(dx, ID_RESULT, result_text_);
        ui::ddx_text(dx, ID_SELECTED, selected_text_);
        // The delay goes to the screen but is not read back: its field is disabled in on_init, and
        // no operation here uses it.
        if (!dx.save()) ui::ddx_real(dx, ID_DELAY, delay_);
    });
}

// Clears the state of an earlier showing, makes the backup and then lists the analysis file.
// fill_list must come after the clearing, because it sets count_text_, and before
// update_data(false), which puts that count on the screen.
bool CDig_makanalys::on_init()
{
    new_name_.clear();
    analysis_name_.clear();
    count_text_.clear();
    selected_title_.clear();
    selected_text_.clear();
    result_text_.clear();
    marks_.fill(0);
    search_state_ = 0;
    operation_ = 0;
    delay_ = 0.0f;
    int result = 0, count = 0;
    // The calls with -1, -2 and 1 come before any edit of the analysis file. The two path members
    // are handed over again when the dialog closes, with 3 from on_ok and 2 from on_cancel, so
    // they must keep their values while it is open.
    ANALYSIS_CONTROLLER_BACKUP(case_, -1, KIND_ACT_IN, analysis_path_, backup_path_, result, count);
    ANALYSIS_CONTROLLER_BACKUP(case_, -2, KIND_ACT_IN, analysis_path_, backup_path_, result, count);
    ANALYSIS_CONTROLLER_BACKUP(case_, 1, KIND_ACT_IN, analysis_path_, backup_path_, result, count);
    // The delay is changed in the dynamic analysis, not here.
    for (int id : {ID_DELAY_ALL, ID_DELAY_ONE, ID_DELAY}) enable(id, false);
    fill_list();
    selected_ = -1;
    update_data(false);
    return true;
}

void CDig_makanalys::on_ok()
{
    int result = 0, count = 0;
    ANALYSIS_CONTROLLER_BACKUP(case_, 3, KIND_ACT_IN, analysis_path_, backup_path_, result, count);
    end(ui::IDOK);
}

void CDig_makanalys::on_cancel()
{
    int result = 0, count = 0;
    ANALYSIS_CONTROLLER_BACKUP(case_, 2, KIND_ACT_IN, analysis_path_, backup_path_, result, count);
    end(ui::IDCANCEL);
}

// Records the choice and tells the user what it will do; no file changes until OnRun. The
// operation indexes the three messages and selects the case in OnRun, so it must be 0, 1 or 2, as
// the radio handlers pass it.
void CDig_makanalys::OnOperation(int operation)
{
    static const char* const messages[3] = {
        "解析制御器ファイルに新規の制御器を追加する処理が行われます",
        "解析制御器ファイルに新規の制御器をコピーする処理が行われます\n元の解析制御器ファイルの内容がなくなり、\n元へ戻すことはできません",
        "解析制御器ファイル内容が整理されます\n一つの制御器を削除することができます\n一旦削除すると元に戻すことはできません",
    };
    operation_ = operation;
    asker_.message(messages[operation], ui::app_title(), ui::MB_OK);
}

// Examines both files and adds up search_state_, which OnRun requires to be at least 2. A
// new-controller file that can be read gives 1 and fit contents another 1; an analysis file that
// is absent, or that already holds controllers, adds 1 more. A fit new file with an analysis file
// of two controllers thus ends at 3, while an absent new file with the same analysis file ends at
// 1 and is refused.
void CDig_makanalys::OnSearch()
{
    new_name_.clear();
    analysis_name_.clear();
    count_text_.clear();
    result_text_.clear();
    marks_.fill(0);
    // The emptied fields are shown before the checks, so the messages below do not appear over the
    // marks of an earlier search.
    update_data(false);
    search_state_ = 0;
    GET_KIND_FILE_NAME(case_, new_name_, 51, KIND_ACTMOD);
    GET_KIND_FILE_NAME(case_, analysis_name_, 51, KIND_ACT_IN);
    int r1 = 0;
    CHECK_CONTROLLER_FILES(case_, 1, r1, KIND_ACTMOD);
    if (r1 == 1) {
        marks_[NEW_NOT_INPUT] = 1;
        asker_.message("登録用の制御器ファイルが読込可能状態にありません。\nモデラーを閉じ、可能状態に変更してください",
                       ui::app_title(), ui::MB_OK);
    } else if (r1 == 2) {
        marks_[NEW_MISSING] = 1;
        asker_.message("登録用の制御器ファイルが存在しません。\nこのダイアログを閉じ、先に制御器を設計してください",
                       ui::app_title(), ui::MB_OK);
    } else {
        search_state_ = 1;
    }
    int r2 = 0;
    CHECK_CONTROLLER_FILES(case_, 2, r2, KIND_ACT_IN);
    if (r2 == 1) {
        marks_[ANALYSIS_NOT_OUTPUT] = 1;
    } else if (r2 == 2) {
        marks_[ANALYSIS_NEW] = 1;
        count_text_.clear();
        ++search_state_;
    }
    // The contents are checked only when check 1 found the file present and readable. Unfit
    // contents set the state back to 0, dropping also the point for an absent analysis file; the
    // block after this can then raise it to 1 at most, which still keeps OnRun closed.
    if (r1 == 0) {
        int r3 = 0;
        CHECK_CONTROLLER_FILES(case_, 3, r3, KIND_ACTMOD);
        if (r3 > 0) {
            marks_[NEW_UNFIT] = 1;
            search_state_ = 0;
        } else {
            ++search_state_;
            marks_[NEW_FIT] = 1;
        }
    }
    if (r2 == 0) {
        int n = 0;
        CHECK_CONTROLLER_FILES(case_, 4, n, KIND_ACT_IN);
        // An analysis file that can be opened but holds no controller gets no mark, no count and
        // no point. With a fit new file the state is still 2, so OnRun can register into it.
        if (n != 0) {
            marks_[ANALYSIS_EXISTS] = 1;
            count_text_ = std::to_string(n);
            ++search_state_;
        }
    }
    update_data(false);
    asker_.message("制御器関連ファイルの検索が終了しました", ui::app_title(), ui::MB_OK);
}

void CDig_makanalys::OnRun()
{
    // Reads the chosen operation first, then blanks the result on the screen, so that a refused
    // run does not leave the text of the previous one standing.
    update_data(true);
    result_text_.clear();
    update_data(false);
    if (search_state_ < 2) {
        asker_.message("解析用制御ファイルを作成及び編集する状況にありません。\n制御器関連ファイルの検索ボタンを押して、"
                       "その内容を確認してください",
                       ui::app_title(), ui::MB_OK);
        return;
    }
    int status = -1;
    switch (operation_) {
    case 0: {
        // A file that holds no controller is registered anew; a damaged one
        // goes to the append, which refuses it and leaves it for the user.
        ControllerFile f;
        std::string why;
        const int read = read_controller_file(project_file_path(case_, KIND_ACT_IN), f, why);
        // Read result 1 counts as no controllers, 0 takes the file's own count, and anything else
        // becomes -1. Only a count of 0 selects registration anew (1): a file with 3 controllers
        // and a damaged one with -1 both take the append (2).
        const int n = read == 1 ? 0 : read == 0 ? f.count : -1;
        if (n == 0) {
            char text[200];
            std::snprintf(text, sizeof text, "解析用制御ファイルの制御器個数が「%d」です。\n新規登録を実施します", 0);
            asker_.message(text, ui::app_title(), ui::MB_OK);
        }
        REGISTER_CONTROLLER(case_, n == 0 ? 1 : 2, status, KIND_ACTMOD, KIND_ACT_IN);
        fill_list();
        break;
    }
    case 1:
        // Copying always registers anew, whatever the analysis file holds, so the controllers
        // already in it are replaced.
        REGISTER_CONTROLLER(case_, 1, status, KIND_ACTMOD, KIND_ACT_IN);
        fill_list();
        break;
    case 2:
        if (selected_ < 0) {
            asker_.message("解析制御器ファイル項目が選択されていません\nダブルクリックして、削除項目を選択してください",
                           ui::app_title(), ui::MB_OK);
            status = EDIT_NOTHING_SELECTED;
        } else {
            // For a deletion status works both ways: it carries the selected row in and brings the
            // result out. The row must therefore be put in just before the call.
            status = selected_;
            REGISTER_CONTROLLER(case_, 3, status, KIND_ACTMOD, KIND_ACT_IN);
            fill_list();
        }
        break;
    // The two delay radios are disabled in on_init and have no case here; status would stay -1 and
    // the result text empty.
    default:
        break;
    }
    result_text_ = registration_result_text(status);
    update_data(false);
    asker_.message("制御器解析ファイルの登録・編集処理が終了しました", ui::app_title(), ui::MB_OK);
}

void CDig_makanalys::OnDblclkList(int row)
{
    ui::ListView l = list_view(ID_LIST);
    // A double-click outside the rows drops the selection, and the field then shows -1. OnRun
    // refuses a deletion while selected_ is negative.
    if (row < 0 || row >= l.item_count()) {
        selected_ = -1;
        selected_title_.clear();
    } else {
        selected_ = row;
        selected_title_ = l.item_text(row, 4);
    }
    selected_text_ = std::to_string(selected_);
    update_data(false);
}

// Rebuilds the list from the file and sets the count text; the caller must still call
// update_data(false) to show that text.
void CDig_makanalys::fill_list()
{
    ui::ListView l = list_view(ID_LIST);
    l.delete_all_items();
    CHECK_CONTROLLER_FILES(case_, 4, count_, KIND_ACT_IN);
    count_text_ = std::to_string(count_);
    for (int i = 0; i < count_; ++i) {
        ControllerSummary s;
        int error = 0;
        READ_ANALYSIS_CONTROLLER_ENTRY(case_, i, KIND_ACT_IN, error, count_, s);
        // Stops at the first entry that cannot be read instead of skipping it. A skipped entry
        // would shift the later rows, and a row would no longer be the index that the deletion
        // passes on. The count text keeps the file's count even when fewer rows are listed.
        if (error != 0) break;
        const std::array<std::string, 5> cells = controller_row(s);
        const int row = l.insert_item(i, cells[0]);
        for (int col = 1; col < 5; ++col) l.set_item_text(row, col, cells[std::size_t(col)]);
    }
}

void run_controller_integration(ui::Asker& asker, ModelCase& c)
{
    CDig_makanalys d(asker, c);
    // Cancel returns before the notice and the deletion, so the run files stay. After OK the
    // message offers no choice, and the deletion follows it.
    if (asker.dialog(d) != ui::IDOK) return;
    asker.message("アクティブ解析の環境に変更がありました。\n解析時の制限ファイル並びにセミアクティブ免振用設定ファイルを"
                  "消去します。\n 必要な場合は、アクティブ動的解析時に設定しなおしてください。",
                  ui::app_title(), ui::MB_OK);
    DELETE_ACTIVE_RUN_FILES(c);
}

}  // namespace mw::control_ui
