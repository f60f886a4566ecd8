// reportgen/app/ui/report_case.cpp
#include "reportgen/app/ui/report_case.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "casehub/case_lock.h"
#include "casehub/dcalcl.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "presenter/shell/result_fit.h"
#include "presenter/shell/result_fit_text.h"
#include "reportgen/app/logic/story_maxima.h"
#include "reportgen/core/case_readers.h"
#include "reportgen/core/modes.h"
#include "structure/casefiles/case_files.h"

namespace rg::app {

namespace {

int kind_of(std::string_view kind)
{
    return casehub::FileKindTable.find(kind);
}

// A time-history run that ended before its first stored step leaves its
// displacement file stamped and empty: every report over the steps would
// find nothing in it, which the start-up says once, naming the file.
void say_when_no_step_stored(const ReportCase& c)
{
    const int disp = kind_of("disp_d");
    // A file left out as not fitting the model has been said.
    if (c.results.flag(disp) != 1) return;
    const std::string path(text::rtrim(c.session.path(disp)));
    std::error_code e;
    if (path.empty() || !std::filesystem::is_regular_file(path, e) || std::filesystem::file_size(path, e) != 0 || e)
        return;
    ui::message_box(path + ui::pick("：結果には保存されたステップがありません（解析は最初の保存ステップの前に終わりました）。"
                                    "ステップによる報告には表示するものがありません。",
                                    ": the results hold no stored step (the analysis ended before its first stored "
                                    "step); the reports over the steps have nothing to show."));
}

// The step files the reports read, checked against the model before any
// report reads one: a file that does not fit it (stamped before the
// structure file, or of records that are not whole stored steps of the
// model) is said, with both files, and left out of the files in use, so
// that no report draws from it.
void leave_out_misfits(ReportCase& c)
{
    const dyn::disp::DisplayModel& m = c.model.display;
    const dynview::StepLayout nodes = dynview::node_step_layout(m);
    const struct {
        const char* kind;
        dynview::StepLayout layout;
    } steps[] = {{"disp_d", nodes}, {"vel_d", nodes},  {"acc_d", nodes},  {"absa_d", nodes},
                 {"stsp_d", dynview::stsp_d_step_layout(m)}, {"disp_s", nodes}, {"nofc_s", nodes}};
    std::string said;
    for (const auto& f : steps) {
        const int k = kind_of(f.kind);
        if (c.results.flag(k) != 1) continue;
        const dynview::ResultMisfit fit = dynview::RESULT_FILE_FIT(c.session, k, f.layout);
        if (fit.fits()) continue;
        said += (said.empty() ? "" : "\n\n") + dynview::result_misfit_text(fit, ui::language() == ui::Language::japanese);
        c.results.flag_a[std::size_t(k - 1)] = 0;
        c.results.paths[std::size_t(k - 1)].clear();
        c.case_kind_flag[std::size_t(k - 1)] = 0;
    }
    if (!said.empty()) ui::message_box(said);
}

void read_modes(ReportCase& c)
{
    int status = 0;
    rg::READ_OMEG_D(c.results, c.mode_no, c.mode_period, c.mode_beta_x, c.mode_beta_y, c.mode_beta_z, status);
    if (status != 0) {
        ui::message_box("omeg_dファイルが読み込める状態か確認してください");
        return;
    }
    c.n_mode = int(c.mode_no.size());
}

// The static control data: scontl's imperfection switch and amplitude,
// which dcontl's replace where the case has one (its load stages read
// through soutcl's output interval).
void read_static_control(ReportCase& c)
{
    int status = 0, interval = 1, count2 = 0, selector4 = 0, count3 = 0, selector5 = 0;
    rg::GET_SOUTCL(status, interval, count2, selector4, count3, selector5);
    interval = std::max(interval, 1);
    int integer1 = 0, integer28 = 0, stage_sum = 0, spare = 0;
    double real1 = 0.0;
    rg::StaticStageTable stages;
    rg::GET_SCONTL_STEPS(status, integer1, real1, integer28, stage_sum, spare, interval, stages);
    if (status != 0) return;
    c.init_disp_use = integer1;
    c.init_disp_max = float(real1);
}

// The clock of the stored steps from dcontl, dcalcl and doutcl; all 0 when
// any of them cannot be read, so that no report reads steps it cannot time.
// The dynamic result files hold the steps of the dynamic run alone, its
// first stage's and its earthquake stage's: the load stages of the static
// control data are the static runs', in their own result files, and
// offset no stored step here (a new case's data-entry sequence writes
// them to every frame case).
void read_clock(ReportCase& c)
{
    int s = 0, d = 0, o = 0;
    dyn::disp::READ_DCONTL_DISPLAY(c.files, s, c.init_disp_use, c.init_disp_max, c.first_step_time);
    // The dynamic stage: its steps and step, the waves in use with their
    // largest accelerations, and the horizontal incidence angle the page
    // headers print.
    int steps = 0;
    float dt = 0.0f;
    std::array<int32_t, 3> waves{};
    std::array<float, 3> accelerations{};
    rg::LOCATE_DCALCL(d, steps, dt, waves, accelerations, c.incidence_angle);
    int interval = 1, drawing = 0;
    float start = 0.0f, displacement_bound = 0.0f;
    dyn::disp::READ_DOUTCL_DISPLAY(c.files, o, interval, start, displacement_bound, drawing);
    for (std::size_t k = 0; k < 3; ++k) c.wave_use[k] = d == 0 ? waves[k] : 0;
    // The run's steps, as the solvers count them: the first stage's whole
    // steps, then the earthquake stage's.
    const int run_steps = casehub::run_step_count(c.first_step_time, 0.0, dt) + steps;
    c.clock = make_step_clock(s == 0 && d == 0 && o == 0, run_steps, interval, dt, 0);
    // The input waves of the page headers: a direction's largest
    // acceleration where the case lists its wave file, and the file's title.
    for (std::size_t k = 0; k < 3; ++k) {
        c.wave_title_text[k].clear();
        c.wave_acc_text[k].clear();
        c.wave_max_acc[k] = c.session.flag_a(dyn::disp::KIND_XEATHF + int(k)) == 1 ? accelerations[k] : 0.0f;
        if (c.wave_max_acc[k] == 0.0f) continue;
        if (d == 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%5.1f gal", c.wave_max_acc[k]);
            c.wave_acc_text[k] = text;
        }
        std::string title(16, ' ');
        int spare = 0, read = 0;
        rg::READ_CASE_TITLE16(c.files, int(k), title, 16, spare, read);
        if (read == 0) c.wave_title_text[k] = title.substr(0, title.find('\0'));
    }
}

// What keeps the information file from the reports, naming it: not
// listed in the case control file, listed with "*", not there or not
// readable, or what its reader said of its head.
std::string info_refusal(const ReportCase& c, int status, const std::string& why)
{
    const int info = kind_of("info");
    const std::string path = c.session.path(info);
    if (status == 3 && !why.empty()) return why;
    if (c.session.flag_a(info) == -1 || path.empty())
        return "ケース制御ファイル " + c.session.control_path + " に info（情報ファイル）の行がありません";
    if (c.session.flag_a(info) == 0)
        return path + " はケース制御ファイルで「*」（読み込まない）とされています";
    std::error_code ec;
    if (!std::filesystem::exists(text::os_path(path), ec)) return path + " がありません";
    return why.empty() ? path + " を読み込めません" : why;
}

}  // namespace

bool load_report_case(ReportCase& c)
{
    c.case_kind_flag.fill(-1);
    const casehub::CaseLoad load = c.session.load_from_handoff();
    if (!load.result.ok()) {
        ui::message_box(load.result.message, ui::MB_ICONEXCLAMATION);
        return false;
    }
    c.loaded = true;
    c.case_ctl_path = c.session.control_path.substr(0, 100);
    c.case_title = std::string(text::trim(c.session.title));
    for (int k = 1; k <= casehub::KIND_COUNT; ++k) {
        c.case_kind_flag[std::size_t(k - 1)] = c.session.flag_a(k);
        if (c.session.flag_a(k) == 1) c.results.set(k, c.session.path(k));
    }
    c.files = rg::display_case_of(c.session);
    // The static control readers reach their files through the case table.
    dyn::LOAD_CASE_FILE_TABLE(c.session.control_path);
    std::array<float, 6> magnify2{};
    dyn::disp::READ_PERSCL(c.files, c.persp_origin[0], c.persp_origin[1], c.persp_origin[2], c.persp_screen,
                           c.persp_viewpoint, c.persp_scale, c.persp_magnify, magnify2);
    // The model information: the reports that list stories and grid lines
    // need it; without it they find none.
    int status = 0;
    std::string why;
    // A file whose counts ask for more memory than there is stops the load
    // with a message; the program goes on with what was read before it.
    try {
        rg::READ_INFO_FILE(c.results, c.info, status, why);
        if (status != 0) ui::message_box("infoファイルが読み込める状態か確認してください\n" + info_refusal(c, status, why));
        c.model_kind = c.info.model_kind;
        c.n_story = c.info.n_story;
        read_static_control(c);
        read_clock(c);
        std::vector<float> levels = c.info.floor_level;
        rg::READ_INITIAL_DATA(c.session, c.results, c.persp_origin, c.init_disp_use, c.init_disp_max, levels,
                              c.model, status);
        if (status != 0) ui::message_box("structファイルが読み込める状態か確認してください");
        c.info.floor_level = levels;
        if (c.session.flag_a(kind_of("omeg_d")) == 1) read_modes(c);
        leave_out_misfits(c);
        say_when_no_step_stored(c);
    } catch (const std::bad_alloc&) {
        c.info = rg::ReportInfo{};
        c.model_kind = c.n_story = 0;
        c.model = rg::ReportModel{};
        ui::message_box("Sorry! Memory allocation failure. You should stop this application.\n" +
                        std::string(text::rtrim(c.case_ctl_path)));
    }
    return true;
}

bool close_report_case(ReportCase& c)
{
    if (!c.loaded) return true;
    // The file goes back as it stands now, loaded afresh and held to the
    // rewrite: what a solver stamped while the report was open stays.
    const casehub::CaseControlHold hold(c.session.control_path);
    recio::Result r = hold.result();
    if (r.ok()) {
        casehub::Session now(*c.session.kinds, c.session.base);
        const casehub::CaseLoad load = now.load(c.session.control_path);
        r = load.result.ok() ? now.rewrite() : load.result;
    }
    if (!r.ok()) {
        ui::message_box(r.message, ui::MB_ICONEXCLAMATION);
        return false;
    }
    c.loaded = false;
    return true;
}

void show_read_refusal(const ReportCase& c, std::string_view why)
{
    ui::message_box(rg::app::stored_steps_refusal(c.session, why, ui::language() == ui::Language::japanese));
}

}  // namespace rg::app
