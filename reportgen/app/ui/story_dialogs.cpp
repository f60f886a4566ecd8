// reportgen/app/ui/story_dialogs.cpp
#include "reportgen/app/ui/story_dialogs.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>

#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "reportgen/app/ui/name_list.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/app/ui/table_output.h"
#include "reportgen/core/story_steps.h"
#include "reportgen/core/story_tables.h"

namespace rg::app {

namespace {

// Builds the report menu's table and graph dialogs and turns the case's results into pages and
// table files. One class serves the drift table, the shear table and the graphs, told apart by a
// block of control numbers; the floor and damper tables have classes of their own. In each dialog
// a compute step reads the controls, runs the calculation, and only on success replaces the stored
// page and sets the caller's report page number. The file writers read that stored page and not
// the controls, so a computation must come before them.
constexpr StoryDialogIds DRIFT_IDS = {134, "応答最大層間変形角及び層間変位", 1025, 1026, 1154, 1155, 1039, 1040, 1041,
                                      "ブレース", true, 1027, 1156, 1157, PAGE_DRIFT_TABLE};
// The same number means different controls in different dialogs: 1155 is the per-line radio of the
// drift table but the whole-direction radio here, and 1156 is there the X line count and here the
// per-line radio. Shared code must therefore go through ids_ and not use a literal number.
constexpr StoryDialogIds SHEAR_IDS = {133, "応答最大層せん断力及び層せん断力係数", 1013, 1014, 1155, 1156, 1049,
                                      1050, 1051, "ブレース＋耐震壁＋せん断部材", false, 1015, 1157, 1158,
                                      PAGE_SHEAR_TABLE};
// The four trailing numbers follow the order of m_axis_max (drift angle, acceleration, moment,
// shear), because exchange pairs them by index. The two tables leave them at 0, so the code that
// touches them has to stay behind graphs().
constexpr StoryDialogIds GRAPH_IDS = {
    136, "応答最大層間変形角・応答最大加速度・応答最大転倒モーメント・応答最大せん断力のグラフ", 1033, 1045, 1158, 1159,
    1046, 1047, 1048, "ブレース+耐震壁+免震", false, 1038, 1160, 1161, PAGE_GRAPHS, {1037, 1103, 1104, 1105}};

}  // namespace

// The case and the page number are held by reference, so both must outlive the dialog; the control
// numbers are copied. kinds_default is the starting value of all three member kinds at once.
StoryTableDialog::StoryTableDialog(const ReportCase& c, int& report_page, const StoryDialogIds& ids,
                                   int kinds_default)
    : ui::Dialog(ids.resource, ids.caption), m_columns(kinds_default), m_braces(kinds_default),
      m_dampers(kinds_default), case_(c), report_page_(report_page), ids_(ids)
{
    // The two line counts are there to be shown. Neither the line list nor the computation reads
    // them back; both work from case_.info.
    m_x_lines = c.info.n_xline;
    m_y_lines = c.info.n_yline;
    begin_group("方向");
    radio(ids.x_radio, "Ｘ方向", true);
    next_row();
    radio(ids.y_radio, "Ｙ方向");
    end_group();
    begin_group(ids.page == PAGE_SHEAR_TABLE ? "通り芯毎に計算" : "通り芯毎に求める");
    radio(ids.whole_radio, "方向全体", true);
    next_row();
    radio(ids.per_line_radio, "通り芯毎");
    end_group();
    begin_group("");
    button(ID_STORY_PRINT, "印刷");
    next_row();
    button(ID_STORY_FILE, "ファイル出力");
    next_row();
    button(ID_STORY_EXCEL, graphs() ? "Excelファイル" : "EXCELファイル");
    next_row();
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    end_group();
    next_row();
    // Only the graphs have axis maxima; for the tables these edits would all be created with the
    // number 0.
    if (graphs()) {
        span_next(2);
        begin_group("グラフ最大値(X軸)");
        edit(ids.axis_edits[0], "応答最大層間変形角", 10);
        edit(ids.axis_edits[1], "応答最大加速度", 10);
        label("gal");
        next_row();
        edit(ids.axis_edits[2], "応答最大転倒モーメント", 10);
        label("kN･m");
        edit(ids.axis_edits[3], "応答最大せん断力", 10);
        label("kN");
        end_group();
        next_row();
    }
    span_next(2);
    begin_group("せん断力を計算する部材の種類");
    check(ids.column_check, "柱");
    check(ids.brace_check, ids.brace_caption);
    check(ids.damper_check, "制震ダンパー");
    end_group();
    next_row();
    span_next(2);
    begin_group("コメントの入力");
    multiline_edit(ids.comment, 40, 5);
    end_group();
    begin_group("通り芯番号");
    edit(ids.x_count, "X方向通り芯数", 4, true);
    next_row();
    edit(ids.y_count, "Y方向通り芯数", 4, true);
    next_row();
    // The list starts empty, since the names it needs depend on the direction; fill_list supplies
    // them once calculation per grid line is chosen.
    combo(ID_STORY_LINE_LIST, "選択通り芯番号", {});
    end_group();

    on_button(ID_STORY_PRINT, [this] { on_print(); });
    on_button(ID_STORY_FILE, [this] { on_file(false); });
    on_button(ID_STORY_EXCEL, [this] { on_file(true); });
    for (int id : {ids.x_radio, ids.y_radio})
        on_button(id, [this] {
            // The controls are read first, so that fill_list sees the direction just clicked and
            // not the one before it. With the whole direction chosen the list is left as it is.
            update_data(true);
            if (m_per_line == 1) fill_list();
            update_data(false);
        });
    on_button(ids.whole_radio, [this] {
        update_data(true);
        // The list keeps its rows and is only disabled; compute ignores them while m_per_line is
        // 0.
        m_line = 0;
        update_data(false);
        enable(ID_STORY_LINE_LIST, false);
    });
    on_button(ids.per_line_radio, [this] {
        enable(ID_STORY_LINE_LIST, true);
        update_data(true);
        // This has to follow the read above, because the names are picked by m_direction.
        fill_list();
        update_data(false);
    });
}

// Besides being part of an opening, this is called directly by the screenshot code, which then
// sets controls and calls compute without showing the dialog.
bool StoryTableDialog::on_init()
{
    const bool r = ui::Dialog::on_init();
    // The list is made anew at every opening: empty and disabled.
    static_cast<QComboBox*>(control(ID_STORY_LINE_LIST))->clear();
    // The per-line button enables the list again and fills it.
    enable(ID_STORY_LINE_LIST, false);
    // Disabled boxes still take part in exchange, so the drift table goes on computing with the
    // kinds ticked by its constructor argument.
    if (ids_.kinds_fixed)
        for (int id : {ids_.column_check, ids_.brace_check, ids_.damper_check}) enable(id, false);
    return r;
}

// Runs in both directions: update_data(true) brings the controls into the members,
// update_data(false) puts the members into the controls. A radio group is held as the position of
// the chosen button, so direction 0 is X and 1 is Y, and m_per_line 0 is the whole direction and 1
// a single line.
void StoryTableDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_text(dx, ids_.comment, m_comment);
    // The length check comes after the transfer because it tests the member just filled. A comment
    // that is too long makes the read fail, and compute then stops before any calculation.
    ui::ddv_max_chars(dx, m_comment, 400);
    ui::ddx_radio(dx, ids_.x_radio, m_direction);
    ui::ddx_check(dx, ids_.column_check, m_columns);
    ui::ddx_check(dx, ids_.brace_check, m_braces);
    ui::ddx_check(dx, ids_.damper_check, m_dampers);
    ui::ddx_radio(dx, ids_.whole_radio, m_per_line);
    ui::ddx_int(dx, ids_.x_count, m_x_lines);
    ui::ddx_int(dx, ids_.y_count, m_y_lines);
    if (graphs())
        for (std::size_t k = 0; k < 4; ++k) ui::ddx_real(dx, ids_.axis_edits[k], m_axis_max[k]);
}

void StoryTableDialog::fill_list()
{
    // Appended in line order: the list's sorting would put "X10" before "X2".
    const std::vector<std::string>& names = m_direction == 0 ? case_.info.xline_name : case_.info.yline_name;
    // The row order matters beyond looks: compute takes the row position plus one as the grid line
    // number, so a sorted or filtered list would select the wrong line.
    fill_name_list(*this, ID_STORY_LINE_LIST, names);
}

// The page members and report_page_ are assigned only at the very end of each branch, so a failed
// run leaves the last good page in place. `quiet` silences the messages shown here but does not
// change the result.
bool StoryTableDialog::compute(bool quiet)
{
    if (!update_data(true)) return false;
    // A graph maximum is an axis length: 0 lets the page choose it, a
    // negative one would draw every curve outside its box.
    if (graphs())
        for (const float x : m_axis_max)
            if (!(x >= 0.0f) || !std::isfinite(x)) {
                // The test is written as !(x >= 0) so that NaN is refused too; x < 0 would be
                // false for it and let it through. For example 0 and 250 pass, while -1, NaN and
                // infinity are refused.
                if (!quiet) ui::message_box(GRAPH_MAXIMUM_NEGATIVE);
                return false;
            }
    // The whole direction takes no grid line, whatever the list still shows.
    m_line = m_per_line == 1 ? combo_index(ID_STORY_LINE_LIST) + 1 : 0;
    StoryChoice ch;
    ch.direction = m_direction;
    ch.per_line = m_per_line;
    ch.line = m_line;
    ch.columns = m_columns;
    ch.braces = m_braces;
    ch.dampers = m_dampers;
    if (graphs()) {
        GraphMaxima g;
        if (const char* why =
                compute_graph_maxima(case_.results, case_.info, case_.model, case_.clock.n_out_step, ch, g)) {
            // The calculation returns a null pointer on success and otherwise the text of the
            // reason, which is shown here.
            if (!quiet) show_read_refusal(case_, why);
            return false;
        }
        // Missing shears are not a failure: the page is still built and can be printed, with this
        // warning. Only on_file stops for them.
        if (!g.story.shears_written && !quiet) ui::message_box(STORY_NO_SHEARS);
        GraphPage t;
        t.floor_names = case_.info.floor_name;
        t.story_height = case_.info.story_height;
        t.x_line_names = case_.info.xline_name;
        t.y_line_names = case_.info.yline_name;
        t.direction = m_direction;
        t.per_line = m_per_line;
        t.line = m_line;
        t.comment = m_comment;
        t.axis_max = m_axis_max;
        // The maxima are moved, not copied, so g must not be read after this line; the shear flag
        // was tested above for that reason.
        t.maxima = std::move(g);
        // wave_max_acc is indexed by direction, 0 for X and 1 for Y. The clamp keeps any other
        // value, such as -1, from indexing outside those two.
        t.base_acceleration = case_.wave_max_acc[std::size_t(std::clamp(m_direction, 0, 1))];
        graph_ = std::move(t);
        report_page_ = ids_.page;
        return true;
    }
    StoryMaxima r;
    // One calculation serves both tables, with shear() telling it which of them is wanted.
    const char* why =
        compute_story_maxima(case_.results, case_.info, case_.model, case_.clock.n_out_step, ch, shear(), r);
    if (why) {
        if (!quiet) show_read_refusal(case_, why);
        return false;
    }
    // The drift table has no shear columns, so it gives no warning.
    if (shear() && !r.shears_written && !quiet) ui::message_box(STORY_NO_SHEARS);
    StoryTablePage t;
    t.story_names = case_.info.story_name;
    t.x_line_names = case_.info.xline_name;
    t.y_line_names = case_.info.yline_name;
    t.direction = m_direction;
    t.per_line = m_per_line;
    t.line = m_line;
    t.comment = m_comment;
    // Drift and shear results are both carried over whichever table is open; write later picks the
    // set that belongs to the dialog.
    t.drift_ratio_r = r.drift_ratio_r;
    t.d_story_max = r.d_story_max;
    t.d_story_step = r.d_story_step;
    t.q_story_max = r.q_story_max;
    t.q_story_coef = r.q_story_coef;
    t.q_story_step = r.q_story_step;
    t.w_total_above_1f = r.w_total_above_1f;
    t.shears_written = r.shears_written;
    // The page takes its own copy of the clock, which write uses to turn stored step numbers into
    // times.
    t.clock = case_.clock;
    page_ = std::move(t);
    report_page_ = ids_.page;
    return true;
}

// Closes with OK only after a successful computation, otherwise the dialog stays open. Unlike
// on_file it does not ask shears_missing, so a page without shears still goes to print.
void StoryTableDialog::on_print()
{
    if (compute()) end(ui::IDOK);
}

// Works from the page of the last successful compute and changes nothing in the dialog. The
// returned status is the one the writer routine leaves.
int StoryTableDialog::write(const std::string& path, bool csv) const
{
    if (graphs()) {
        const GraphPage& g = graph_;
        const int n = int(g.story_height.size());
        int status = 1;
        const GraphMaxima& m = g.maxima;
        // The text file also receives the direction and the line choice; the CSV file gets the
        // four curves alone.
        if (csv)
            WRITE_GRAPH_CSV(path, int(path.size()), Vec1<const float>(m.story.drift_ratio_r),
                            Vec1<const float>(m.floors.acc), Vec1<const float>(m.m_overturn),
                            Vec1<const float>(m.story.q_story_max), n, status);
        else
            WRITE_GRAPH_OUT(path, int(path.size()), Vec1<const float>(m.story.drift_ratio_r),
                            Vec1<const float>(m.floors.acc), Vec1<const float>(m.m_overturn),
                            Vec1<const float>(m.story.q_story_max), n, status, g.direction, g.per_line, g.line);
        return status;
    }
    const StoryTablePage& t = page_;
    const int n = t.n_story();
    const int length = int(path.size());
    // The stored steps count the first stage's: no time is added for it.
    const double n0 = t.clock.step_offset, dt = t.clock.out_dt, t0 = 0.0;
    int error = 1;
    if (shear()) {
        if (csv)
            WRITE_SOUSEN_HYO_CSV(path, length, Vec1<const float>(t.q_story_max), Vec1<const float>(t.q_story_coef),
                                 t.w_total_above_1f, Vec1<const float>(t.q_story_step), t.direction, n, n0, dt, t0,
                                 t.per_line, t.line, error);
        else
            WRITE_SOUSEN_HYO_OUT(path, length, Vec1<const float>(t.q_story_max), Vec1<const float>(t.q_story_coef),
                                 t.w_total_above_1f, Vec1<const float>(t.q_story_step), t.direction, n, n0, dt, t0,
                                 t.per_line, t.line, error);
    } else {
        if (csv)
            WRITE_SOUHEN_HYO_CSV(path, length, Vec1<const float>(t.drift_ratio_r), Vec1<const float>(t.d_story_max),
                                 Vec1<const float>(t.d_story_step), t.direction, n, n0, dt, t0, t.per_line, t.line,
                                 error);
        else
            WRITE_SOUHEN_HYO_OUT(path, length, Vec1<const float>(t.drift_ratio_r), Vec1<const float>(t.d_story_max),
                                 Vec1<const float>(t.d_story_step), t.direction, n, n0, dt, t0, t.per_line, t.line,
                                 error);
    }
    return error;
}

// Reads the flags of the stored page, so it is meaningful only after compute has succeeded. For
// the drift table it is false in every case.
bool StoryTableDialog::shears_missing() const
{
    if (graphs()) return !graph_.maxima.story.shears_written;
    return shear() && !page_.shears_written;
}

void StoryTableDialog::on_file(bool csv)
{
    // A file of zeros for shears the results do not hold is not written;
    // the message has said why.
    if (!compute() || shears_missing()) return;
    save_report_table(csv, [this, csv](const std::string& path) { return write(path, csv); });
    // Reached whatever became of the saving, as its outcome is not looked at here; only a failed
    // computation or missing shears keep the dialog open.
    end(ui::IDCANCEL);
}

// The button numbers are shared with the story dialogs, which causes no clash because each dialog
// looks up its own controls.
FloorTableDialog::FloorTableDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(132, "応答最大加速度・速度・変位（表）"), case_(c), report_page_(report_page)
{
    begin_group("方向");
    radio(1008, "Ｘ方向", true);
    next_row();
    radio(1009, "Ｙ方向");
    next_row();
    radio(1010, "Z方向");
    end_group();
    begin_group("");
    button(ID_STORY_PRINT, "印刷");
    next_row();
    button(ID_STORY_FILE, "ファイル出力");
    next_row();
    button(ID_STORY_EXCEL, "EXCELファイル");
    next_row();
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    end_group();
    next_row();
    span_next(2);
    begin_group("コメントの入力");
    multiline_edit(1012, 40, 5);
    end_group();
    on_button(ID_STORY_PRINT, [this] {
        if (compute()) end(ui::IDOK);
    });
    // csv is captured by value because the handler runs long after this loop has ended.
    for (const bool csv : {false, true})
        on_button(csv ? ID_STORY_EXCEL : ID_STORY_FILE, [this, csv] {
            if (!compute()) return;
            save_report_table(csv, [this, csv](const std::string& path) { return write(path, csv); });
            end(ui::IDCANCEL);
        });
}

// The three radios give 0, 1 and 2 for X, Y and Z; the same number goes to the calculation and
// selects the wave's acceleration in write.
void FloorTableDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_radio(dx, 1008, m_direction);
    ui::ddx_text(dx, 1012, m_comment);
    ui::ddv_max_chars(dx, m_comment, 400);
}

bool FloorTableDialog::compute(bool quiet)
{
    if (!update_data(true)) return false;
    FloorMaxima r;
    const char* why = compute_floor_maxima(case_.results, case_.info, case_.model, case_.clock.n_out_step,
                                           m_direction, r);
    if (why) {
        if (!quiet) show_read_refusal(case_, why);
        return false;
    }
    FloorTablePage t;
    t.floor_names = case_.info.floor_name;
    t.direction = m_direction;
    t.comment = m_comment;
    // r is given away here and must not be used below.
    t.maxima = std::move(r);
    t.clock = case_.clock;
    page_ = std::move(t);
    report_page_ = PAGE_RESPONSE_TABLE;
    return true;
}

int FloorTableDialog::write(const std::string& path, bool csv) const
{
    const FloorTablePage& t = page_;
    // The base floor lists the input wave's largest acceleration, in the
    // file only: the page and a later file keep the computed maxima.
    std::vector<float> acc = t.maxima.acc;
    // Entry 0 is the base floor. The change is made to the local copy, and an empty array is left
    // alone. The clamp reaches 2 here, where the graphs stop at 1, because this table also has the
    // Z direction.
    if (!acc.empty()) acc[0] = case_.wave_max_acc[std::size_t(std::clamp(t.direction, 0, 2))];
    // The base level is not counted: with 6 levels n is 5, while the arrays still hold the base at
    // index 0.
    const int n = t.n_level() - 1;
    // The stored steps count the first stage's: no time is added for it.
    const double n0 = t.clock.step_offset, dt = t.clock.out_dt, t0 = 0.0;
    int status = -1;
    // The CSV and text writers take the same arguments, so the choice is made once and a single
    // call serves both.
    const auto writer = csv ? rg::WRITE_KASOKU_HYO_CSV : rg::WRITE_KASOKU_HYO_OUT;
    writer(path, int(path.size()), Vec1<const float>(acc), Vec1<const float>(t.maxima.vel),
           Vec1<const float>(t.maxima.disp), t.direction, n, status, n0, dt, t0,
           Vec1<const int32_t>(t.maxima.acc_step), Vec1<const int32_t>(t.maxima.vel_step),
           Vec1<const int32_t>(t.maxima.disp_step));
    return status;
}

namespace {

constexpr const char* NO_DAMPER = "選択された制振装置に関する部材は存在しません";

}  // namespace

DamperTableDialog::DamperTableDialog(const ReportCase& c, int& report_page)
    : ui::Dialog(138, "制振装置応答最大相対速度・変位（表）"), case_(c), report_page_(report_page)
{
    begin_group("コメントの入力");
    multiline_edit(1058, 40, 5);
    end_group();
    begin_group("");
    button(ID_STORY_PRINT, "印刷");
    next_row();
    button(ID_STORY_FILE, "ファイル出力");
    next_row();
    button(ID_STORY_EXCEL, "EXCELファイル");
    next_row();
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    end_group();
    on_button(ID_STORY_PRINT, [this] {
        if (compute()) end(ui::IDOK);
    });
    for (const bool csv : {false, true})
        on_button(csv ? ID_STORY_EXCEL : ID_STORY_FILE, [this, csv] {
            // Without damper members the file buttons say so once more.
            const int status = run(false);
            // run has already shown its own message by this point, so status 1 brings up a second
            // one. It needs run and not compute, which would reduce the status to true or false.
            if (status == 1) ui::message_box(csv ? "選択された制振装置に関する部材は存在しません。excel" : NO_DAMPER);
            // Any other nonzero status also ends here, leaving the dialog open with no file
            // written.
            if (status != 0) return;
            save_report_table(csv, [this, csv](const std::string& path) { return write(path, csv); });
            end(ui::IDCANCEL);
        });
}

void DamperTableDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_text(dx, 1058, m_strComment);
    ui::ddv_max_chars(dx, m_strComment, 400);
}

bool DamperTableDialog::compute(bool quiet)
{
    return run(quiet) == 0;
}

// Status 0 is the only one that stores a page; all others return before page_ and report_page_ are
// touched.
int DamperTableDialog::run(bool quiet)
{
    if (!update_data(true)) return -1;
    rg::DamperMaxima r;
    int status = 0;
    const rg::ReportModel& m = case_.model;
    // Read only for status 5, where it goes into the text about the failed allocation.
    const char* failed_array = nullptr;
    rg::CAL_DAMPER_REPORT(case_.results, case_.info.n_floor, case_.clock.n_out_step, m.member_count(), m.codes(),
                          m.display.element_layout_kind.view(), m.display.member_element.view(),
                          m.display.element_model_type.view(), r, status, &failed_array);
    if (status != 0) {
        // Statuses without a text of their own, such as 4, fall through to the last one, about
        // contradictory input parameters.
        const char* why = status == 1   ? NO_DAMPER
                          : status == 2 ? " Sorry! System did not open this file.[stsp_d]"
                          : status == 3 ? "Sorry! The file ends before the stored steps.[stsp_d]"
                          : status == 5 ? rg::allocation_failure_message(failed_array)
                                        : "入力パラメータに矛盾がある";
        if (!quiet) show_read_refusal(case_, why);
        return status;
    }
    DamperTablePage t;
    t.floor_names = case_.info.floor_name;
    t.n_story = case_.info.n_story;
    t.comment = m_strComment;
    // The maxima are moved only after the status check, so an incomplete result never reaches the
    // page.
    t.maxima = std::move(r);
    t.clock = case_.clock;
    page_ = std::move(t);
    report_page_ = PAGE_DAMPER_TABLE;
    return 0;
}

int DamperTableDialog::write(const std::string& path, bool csv) const
{
    const DamperTablePage& t = page_;
    const rg::DamperMaxima& m = t.maxima;
    // The stored steps count the first stage's: no time is added for it.
    const double n0 = t.clock.step_offset, dt = t.clock.out_dt, t0 = 0.0;
    int status = 1;
    const auto writer = csv ? rg::WRITE_VD_CSV : rg::WRITE_VD_OUT;
    // The steps of the largest velocity and displacement go in along with n0 and dt, so the writer
    // has what it needs to give their times.
    writer(path, int(path.size()), Vec1<const float>(m.vmax_vd), Vec1<const float>(m.dmax_vd), t.n_story,
           Vec1<const int32_t>(m.m_nn_mem_vd2), status, n0, dt, t0, Vec1<const int32_t>(m.vmax_vd_s),
           Vec1<const int32_t>(m.dmax_vd_S));
    return status;
}

// The 1 ticks all three member kinds, and DRIFT_IDS disables their boxes, so the user cannot
// change them.
std::unique_ptr<StoryTableDialog> make_drift_dialog(const ReportCase& c, int& report_page)
{
    return std::make_unique<StoryTableDialog>(c, report_page, DRIFT_IDS, 1);
}

// The 0 leaves all member kinds unticked at first; the boxes are enabled, and the user chooses
// whose shear is counted.
std::unique_ptr<StoryTableDialog> make_shear_dialog(const ReportCase& c, int& report_page)
{
    return std::make_unique<StoryTableDialog>(c, report_page, SHEAR_IDS, 0);
}

// Starts with no member kind ticked, like the shear table; the kinds are passed on with the rest
// of the choice to compute_graph_maxima.
std::unique_ptr<StoryTableDialog> make_graph_dialog(const ReportCase& c, int& report_page)
{
    return std::make_unique<StoryTableDialog>(c, report_page, GRAPH_IDS, 0);
}

}  // namespace rg::app
