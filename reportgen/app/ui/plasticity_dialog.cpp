// reportgen/app/ui/plasticity_dialog.cpp
#include "reportgen/app/ui/plasticity_dialog.h"

#include <QComboBox>

#include <optional>

#include "platform/proc/proc.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "reportgen/app/ui/name_list.h"
#include "reportgen/app/ui/report_case.h"

namespace rg::app {

namespace {

// Runs the maximum and cumulative plasticity output for two dialogs, one for general members and
// one for shear-type members. In both, take_choice gathers the controls into a PlasticityChoice,
// which goes either to compute_page for printing or to save_plasticity_file for a table or CSV.
// Both helpers call run_plasticity, which returns null on success or the text to show. Printing
// ends the dialog with OK, while a file button leaves it open. The case and the caller's page
// number are held by reference and must outlive the dialog.
constexpr int ID_LIMIT = 1168, ID_MEMBER = 1172, ID_POSITION = 1173, ID_COMMENT = 1174, ID_LINE_LIST = 1178;
constexpr int ID_X = 1033, ID_Y = 1045;
constexpr int FORM_BUTTONS[] = {1158, 1159, 1163, 1164, 1080};
// The same control numbers mean other forms here: 1159 is the per-line table in the first dialog
// and the per-member table in this one, and 1163 is the history. The position in each array is the
// form number.
constexpr int SHEAR_FORM_BUTTONS[] = {1158, 1159, 1163};
// The position, not the control number, is the function number; captions and the legends of
// DrawPageHeader run in the same order.
constexpr int FUNCTION_BUTTONS[] = {1169, 1170, 1171, 1088, 1089, 1090, 1091};
const char* const FUNCTION_CAPTIONS[] = {"関数：１型", "関数：２型", "関数：３型", "軸ひずみ（|εx/εy|)",
                                         "曲げひずみ（|Φy/Φyp|)", "曲げひずみ（|Φz/Φzp|)",
                                         "曲げひずみ（sqrt((Φy/Φyp)**2+\n(Φz/Φzp)**2)"};

}  // namespace

namespace {

// The page of a choice, as a print button computes it.
bool compute_page(const ReportCase& c, const PlasticityChoice& ch, const std::string& comment, bool quiet,
                  PlasticityMembersPage& out, int& report_page)
{
    // Everything is gathered in t first. If run_plasticity refuses, out and report_page keep the
    // values of the last successful run.
    PlasticityMembersPage t;
    int page = 0;
    const char* why =
        run_plasticity(c.results, c.info, c.model, c.clock.n_out_step, c.clock.out_dt, ch, "", false, t.work, page);
    if (why) {
        if (!quiet) ui::message_box(why);
        return false;
    }
    t.choice = ch;
    t.comment = comment;
    t.x_line_names = c.info.xline_name;
    t.y_line_names = c.info.yline_name;
    t.dt = c.clock.out_dt;
    out = std::move(t);
    report_page = page;
    return true;
}

// A file button: the file named and checked, the form's table written, the
// CSV opened; the dialog stays open.
void save_plasticity_file(const ReportCase& c, const PlasticityChoice& ch, bool csv, int& report_page)
{
    // The grid line is checked before the file box opens, so the user is not asked for a name that
    // could not be used.
    if (const char* why = check_plasticity_line(ch, c.info)) {
        ui::message_box(why);
        return;
    }
    ui::FileRequest request;
    request.save = true;
    request.name = csv ? "****.csv" : "****.dat";
    request.default_ext = csv ? "csv" : "dat";
    request.filter = csv ? "Output files (*.csv)|*.csv|All files|*.*||" : "Output files (*.dat)|*.dat|All files|*.*||";
    const std::optional<std::string> path = ui::asker().file(request);
    if (!path) return;
    // Only the part after the last slash is tested, so folders may contain spaces: "/my
    // data/a.csv" passes, "/data/a b.csv" is refused. A path ending in a slash leaves an empty
    // name and counts as blank.
    const std::size_t slash = path->find_last_of('/');
    const std::string name = path->substr(slash == std::string::npos ? 0 : slash + 1);
    if (text::trim(name).empty()) {
        ui::message_box(" エラー：ファイルの名前がブランクです");
        return;
    }
    if (name.find(' ') != std::string::npos) {
        ui::message_box(" エラー");
        return;
    }
    // The table run is framed by a start and an end message; the CSV run shows neither, as the
    // opened spreadsheet marks its end.
    if (!csv) ui::message_box("処理開始");
    // The work data is dropped on return; what remains is the written file and the page number.
    PlasticityWork work;
    int page = 0;
    const char* why = run_plasticity(c.results, c.info, c.model, c.clock.n_out_step, c.clock.out_dt, ch, *path, csv,
                                     work, page);
    if (why) {
        ui::message_box(why);
        return;
    }
    report_page = page;
    if (!csv) {
        ui::message_box("ファイル出力終了");
        return;
    }
    const proc::StartResult opened = proc::open_with_desktop(*path);
    if (!opened.ok)
        ui::message_box(std::string("Error! The system can not start the spreadsheet program.\n") + opened.message);
}

}  // namespace

PlasticityDialog::PlasticityDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(102, "最大塑性率・累積塑性率"), case_(c), report_page_(report_page)
{
    // The counts are only displayed in the line number group; the choice passed to the calculation
    // does not use them.
    m_nXGridCount = c.info.n_xline;
    m_nYGridCount = c.info.n_yline;
    // The two groups of the row side by side.
    groups_beside();
    begin_group("表形式出力条件");
    radio(1158, "全体", true);
    next_row();
    radio(1159, "通り芯毎");
    next_row();
    radio(1163, "部材毎（全体）");
    next_row();
    radio(1164, "部材毎（通り芯毎）");
    end_group();
    begin_group("");
    button(1003, "印刷");
    next_row();
    button(1004, "ファイル出力");
    next_row();
    button(1180, "EXCELファイル");
    next_row();
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    end_group();
    next_row();
    groups_beside();
    begin_group("最大塑性率・累積塑性率時刻歴表示");
    radio(1080, "時刻歴表示");
    next_row();
    edit(ID_MEMBER, "部材番号", 6);
    next_row();
    edit(ID_POSITION, "位置番号", 6);
    end_group();
    begin_group("通り芯の方向選択");
    radio(ID_X, "Ｘ方向", true);
    next_row();
    radio(ID_Y, "Ｙ方向");
    end_group();
    next_row();
    groups_beside();
    begin_group("最大塑性率の出力制限");
    edit(ID_LIMIT, "最大塑性率", 8);
    next_row();
    label("（部材毎の出力に適用）");
    end_group();
    begin_group("通り芯番号");
    edit(1160, "X方向通り芯数", 4, true);
    next_row();
    edit(1161, "Y方向通り芯数", 4, true);
    next_row();
    combo(ID_LINE_LIST, "選択通り芯番号", {});
    end_group();
    next_row();
    span_next(2);
    begin_group("塑性率を評価する関数の選択");
    // Two buttons to a row: the row ends after k = 1, 3 and 5, and the seventh stands alone. Only
    // the first starts the radio group, which lets exchange treat all seven as one value.
    for (int k = 0; k < 7; ++k) {
        radio(FUNCTION_BUTTONS[k], FUNCTION_CAPTIONS[k], k == 0);
        if (k % 2 == 1) next_row();
    }
    end_group();
    next_row();
    span_next(2);
    begin_group("コメントの入力");
    multiline_edit(ID_COMMENT, 40, 4);
    end_group();

    for (int k = 0; k < 5; ++k) on_button(FORM_BUTTONS[k], [this, k] { apply_form(k); });
    on_button(ID_X, [this] { fill_list(0); });
    on_button(ID_Y, [this] { fill_list(1); });
    on_button(1003, [this] {
        if (compute()) end(ui::IDOK);
    });
    on_button(1004, [this] { on_file(false); });
    on_button(1180, [this] { on_file(true); });
}

bool PlasticityDialog::on_init()
{
    const bool r = ui::Dialog::on_init();
    // As the template starts: the direction, limit, member and position
    // disabled, the list empty, until a form is clicked.
    static_cast<QComboBox*>(control(ID_LINE_LIST))->clear();
    // apply_form enables these again as the clicked form needs them. The line list itself is
    // filled by the direction buttons.
    for (int id : {ID_X, ID_Y, ID_LIMIT, ID_MEMBER, ID_POSITION}) enable(id, false);
    return r;
}

void PlasticityDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1160, m_nXGridCount);
    ui::ddx_int(dx, 1161, m_nYGridCount);
    ui::ddx_real(dx, ID_LIMIT, m_fLimit);
    ui::ddx_radio(dx, ID_X, m_nDirection);
    // The five form buttons are one group: 時刻歴表示 lies in its own box.
    if (dx.save()) {
        // The last ticked button wins: with both 1158 (k = 0) and 1080 (k = 4) ticked, the form
        // would be read as 4. This relies on apply_form leaving just one ticked. With none ticked,
        // m_nForm keeps its value.
        for (int k = 0; k < 5; ++k)
            if (checked(FORM_BUTTONS[k])) m_nForm = k;
    } else {
        for (int k = 0; k < 5; ++k) set_check(FORM_BUTTONS[k], k == m_nForm ? 1 : 0);
    }
    ui::ddx_radio(dx, FUNCTION_BUTTONS[0], m_nFunction);
    ui::ddx_int(dx, ID_MEMBER, m_nMember);
    ui::ddx_int(dx, ID_POSITION, m_nPosition);
    ui::ddx_text(dx, ID_COMMENT, m_strComment);
}

// Makes one form current and enables only the inputs it uses: the limit for the two per-member
// tables, member and position for the history, the direction for the two per-line tables. Inputs
// that become disabled keep their contents.
void PlasticityDialog::apply_form(int form)
{
    // The history button sits in a box of its own: the other four are
    // cleared by hand.
    for (int k = 0; k < 5; ++k) set_check(FORM_BUTTONS[k], k == form ? 1 : 0);
    m_nForm = form;
    const bool limit = form == SOSEI_MEMBER_ALL || form == SOSEI_MEMBER_LINE;
    const bool member = form == SOSEI_HISTORY;
    const bool direction = form == SOSEI_STORY_LINE || form == SOSEI_MEMBER_LINE;
    enable(ID_LIMIT, limit);
    enable(ID_MEMBER, member);
    enable(ID_POSITION, member);
    enable(ID_X, direction);
    enable(ID_Y, direction);
}

void PlasticityDialog::fill_list(int direction)
{
    // Typed values are taken into the members before update_data(false) writes them all back;
    // without this, refilling the list would wipe entries not yet transferred.
    update_data(true);
    const std::vector<std::string>& names = direction == 0 ? case_.info.xline_name : case_.info.yline_name;
    fill_name_list(*this, ID_LINE_LIST, names);
    update_data(false);
}

bool PlasticityDialog::take_choice(PlasticityChoice& ch)
{
    if (!update_data(true)) return false;
    m_nGridLine = combo_index(ID_LINE_LIST) + 1;
    ch.form = m_nForm;
    ch.direction = m_nDirection;
    ch.line = m_nGridLine;
    ch.function = m_nFunction;
    ch.limit = m_fLimit;
    ch.member = m_nMember;
    ch.position = m_nPosition;
    return true;
}

bool PlasticityDialog::compute(bool quiet)
{
    PlasticityChoice ch;
    // The && chain stops at the first failure: a failed transfer runs no calculation, and false
    // keeps the dialog open.
    return take_choice(ch) && compute_page(case_, ch, m_strComment, quiet, page_, report_page_);
}

void PlasticityDialog::on_file(bool csv)
{
    PlasticityChoice ch;
    if (take_choice(ch)) save_plasticity_file(case_, ch, csv, report_page_);
}

ShearPlasticityDialog::ShearPlasticityDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(148, "せん断型部材の最大塑性率・累積塑性率"), case_(c), report_page_(report_page)
{
    begin_group("表形式出力条件");
    radio(1158, "全体", true);
    next_row();
    radio(1159, "部材毎（全体）");
    next_row();
    radio(1163, "時刻歴表示");
    end_group();
    begin_group("");
    button(1003, "印刷");
    next_row();
    button(1004, "ファイル出力");
    next_row();
    button(1180, "EXCELファイル");
    next_row();
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    end_group();
    next_row();
    begin_group("解析方向の選択（部材座標系）");
    radio(ID_X, "Y方向", true);
    next_row();
    radio(ID_Y, "Ｚ方向");
    end_group();
    begin_group("");
    edit(ID_MEMBER, "部材番号", 6);
    next_row();
    edit(ID_LIMIT, "最大塑性率", 8);
    end_group();
    next_row();
    span_next(2);
    begin_group("コメントの入力");
    multiline_edit(ID_COMMENT, 40, 4);
    end_group();
    for (int k = 0; k < 3; ++k)
        on_button(SHEAR_FORM_BUTTONS[k], [this, k] {
            // k is the form number, so the limit is open only for the per-member table and the
            // member number only for the history.
            enable(ID_LIMIT, k == SOSEI_S_MEMBER);
            enable(ID_MEMBER, k == SOSEI_S_HISTORY);
        });
    on_button(1003, [this] {
        if (compute()) end(ui::IDOK);
    });
    // Each handler captures its own copy of csv, so one loop serves both file buttons.
    for (const bool csv : {false, true})
        on_button(csv ? 1180 : 1004, [this, csv] {
            PlasticityChoice ch;
            if (take_choice(ch)) save_plasticity_file(case_, ch, csv, report_page_);
        });
}

bool ShearPlasticityDialog::on_init()
{
    const bool r = ui::Dialog::on_init();
    // Both inputs start disabled, whatever form is kept, until a form button is clicked.
    enable(ID_LIMIT, false);
    enable(ID_MEMBER, false);
    return r;
}

void ShearPlasticityDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, ID_MEMBER, m_nMember);
    ui::ddx_real(dx, ID_LIMIT, m_fLimit);
    ui::ddx_text(dx, ID_COMMENT, m_strComment);
    // The three form buttons lie in one group here, so ddx_radio can carry them without the loop
    // PlasticityDialog needs.
    ui::ddx_radio(dx, 1158, m_nForm);
    ui::ddx_radio(dx, ID_X, m_nDirection);
}

bool ShearPlasticityDialog::take_choice(PlasticityChoice& ch)
{
    if (!update_data(true)) return false;
    // This flag tells the shared helpers that the form and direction numbers are those of the
    // shear dialog. Line, function and position have no control here and keep the defaults of
    // PlasticityChoice.
    ch.shear = true;
    ch.form = m_nForm;
    ch.direction = m_nDirection;
    ch.member = m_nMember;
    ch.limit = m_fLimit;
    return true;
}

bool ShearPlasticityDialog::compute(bool quiet)
{
    PlasticityChoice ch;
    return take_choice(ch) && compute_page(case_, ch, m_strComment, quiet, page_, report_page_);
}

}  // namespace rg::app
