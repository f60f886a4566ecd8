// reportgen/app/ui/report_case.h, namespace rg::app
// What the reporter knows of its case, read once at start-up from the case
// of the hand-off file: the file flags of every kind, the case path line
// of the page titles, the result files in use, the stories and grid lines
// of the information file, the model of the structure file, the clock of
// the stored result steps and the natural periods with their participation
// factors. The reports read it and never change it;
// at the end the case control file is written back through the session.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "casehub/session.h"
#include "display/display_case.h"
#include "reportgen/app/logic/report_rules.h"
#include "reportgen/core/report_model.h"
#include "structure/casefiles/result_case.h"

namespace rg::app {

struct ReportCase {
    casehub::Session session;
    bool loaded = false;                 // the case control file was read
    std::array<int, 100> case_kind_flag{};   // kind k at [k − 1]: 1, 0 ("*"), −1 not listed
    std::string case_ctl_path;           // the first 100 characters of the control file's path
    std::string case_title;              // the control file's title, its blanks trimmed
    dyn::ResultCase results;             // the kinds in use with their paths
    dyn::disp::DisplayCase files;        // the same as the display readers reach them
    int model_kind = 0;                  // 1 shear-type, 2 frame (0 without the information file)
    int n_story = 0;
    rg::ReportInfo info;                 // stories, floors, grid lines (empty without the file)
    rg::ReportModel model;               // the structure file's model (empty without it)
    std::array<int, 3> persp_origin = {1, 1, 1};   // perscl's origin options
    // perscl's view of the frame figures: the screen position (the point
    // looked at), the viewpoint (the eye), the scale (60 for 0) and the
    // start-up magnifications; all as they are without the file.
    std::array<float, 3> persp_screen{}, persp_viewpoint{};
    float persp_scale = 60.0f;
    std::array<float, 4> persp_magnify{};
    int init_disp_use = 0;               // dcontl I(1), else scontl I(1): the initial imperfection added
    float init_disp_max = 0.0f;          // dcontl R(1), else scontl R(1): its factor
    float first_step_time = 0.0f;        // dcontl R(2) [s]
    StepClock clock;                     // the stored steps of the results (all 0 without the control data)
    // Modes of omeg_d: n_mode rows of mode number, natural period [s] and
    // participation factors with their signs.
    int n_mode = 0;
    std::vector<int32_t> mode_no;
    std::vector<float> mode_period, mode_beta_x, mode_beta_y, mode_beta_z;
    // Per direction X, Y, UD: the input wave's title and its maximum
    // acceleration "%5.1f gal", empty for a direction without a wave.
    std::array<std::string, 3> wave_title_text;
    std::array<std::string, 3> wave_acc_text;
    std::array<float, 3> wave_max_acc{};   // [gal], 0 for a direction without a wave
    std::array<int32_t, 3> wave_use{};     // dcalcl's wave switches X, Y, UD (0 off)
    float incidence_angle = 0.0f;
    std::array<std::string, 3> dir_label = {"Ｘ方向", "Ｙ方向", "UD方向"};

    // Of mode index `mode` from 0; direction 0 X, 1 Y, 2 Z.
    float period(int mode) const { return mode_period[std::size_t(mode)]; }
    float beta(int direction, int mode) const
    {
        const std::vector<float>& b = direction == 0 ? mode_beta_x : direction == 1 ? mode_beta_y : mode_beta_z;
        return b[std::size_t(mode)];
    }
};

// load_report_case  Reads the case of the hand-off file into `c`; what
// cannot be read is said in a message box and left empty, so the menu
// still opens on what there is. False when there is no case at all.
bool load_report_case(ReportCase& c);

// close_report_case  Writes the case control file back as it stands,
// loaded afresh under a hold of the file (nothing when no case was loaded);
// false with a message when it failed.
bool close_report_case(ReportCase& c);

// Shows the refusal `why` of a report's read, with the case's stamps where
// the result file was written before the control data that give its steps
// (rg::app::stored_steps_refusal), in the user interface's language.
void show_read_refusal(const ReportCase& c, std::string_view why);

}  // namespace rg::app
